// Speed of the race canvas's mask painting: the crowd and the roadside are
// some two thousand sprites, each painted as its mask by AND and its image
// by OR into the 800 x 600 canvas before the race's first tick. Measured on
// the installation's own crowd sprites at spread positions, some of them
// over the canvas's edges.
//
//   cmake --build build --target bench_canvas && build/bench/bench_canvas
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/forms/Canvas.h"
#include "platform/forms/Picture.h"

namespace {

void BM_Yleiso(benchmark::State& state) {
  files::setInstallDir(PELVANTO2_GAME_DIR);
  std::vector<forms::Picture> maskit, kuvat;
  for (int n = 1; n <= 14; ++n) {
    const std::string nimi = "kuvat\\kisa\\Ukko" + std::to_string(n);
    maskit.push_back(forms::LoadPicture(nimi + "_0.bmp"));
    kuvat.push_back(forms::LoadPicture(nimi + "_1.bmp"));
  }
  forms::Canvas c;
  c.resize(800, 600);
  for (auto _ : state) {
    unsigned r = 1;
    for (int i = 0; i < 2000; ++i) {
      r = r * 1103515245u + 12345u;
      const int n = int(r >> 16) % 14, x = int(r >> 8) % 840 - 20, y = int(r >> 3) % 640 - 20;
      c.paint(maskit[n], x, y, forms::Rop::And);
      c.paint(kuvat[n], x, y, forms::Rop::Or);
    }
    benchmark::DoNotOptimize(c.pixels());
  }
}
BENCHMARK(BM_Yleiso)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
