// Speed of the race day's rules: one series' simulated race day in memory
// (draw, four rounds, points), and the end of a race day's work for the six
// other series with their roster files read and written. Goal: the six
// other series' days < 5 ms together.
//
//   cmake --build build --target bench_race_day && build/bench/bench_race_day
//
// Files go to a scratch installation under $PELVANTO2_BENCH_DIR, else the
// system's temporary folder; pointing it at a tmpfs (/dev/shm) separates
// the code's own time from the disk's flushes (each file is replaced
// through a flushed temporary file).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "career/season/Kisakaavio.h"
#include "career/season/Kisapaiva.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

SarjaTaulukko sarja(int s) {
  SarjaTaulukko taulu;
  for (int i = 0; i < SarjanKuljettajat; ++i)
    taulu[i] = {"Kuski " + std::to_string(s) + "-" + std::to_string(i), std::to_string(i % 7),
                "auto" + std::to_string(i), std::to_string(100 + 60 * s + 13 * i)};
  return taulu;
}

class Asennus {
 public:
  Asennus() {
    const char* pohja = getenv("PELVANTO2_BENCH_DIR");
    std::string malli =
        ((pohja ? fs::path(pohja) : fs::temp_directory_path()) / "pelvanto2-bench-XXXXXX").string();
    if (!mkdtemp(malli.data())) throw std::runtime_error("mkdtemp");
    polku_ = malli;
    fs::create_directories(polku_ / "Data" / "nimet");
    files::setInstallDir(polku_);
    // Spelled as a new career's draw writes them ("d3Nimet.div").
    for (int s = 0; s < SarjojenMaara; ++s) kirjoitaRosteri(s, sarja(s), true);
  }
  ~Asennus() {
    std::error_code ec;
    fs::remove_all(polku_, ec);
  }

 private:
  fs::path polku_;
};

void YhdenSarjanKisapaiva(benchmark::State& state) {
  Rnd r(1);
  Kisakaavio k;
  const SarjaTaulukko taulu = sarja(3);
  for (auto _ : state) {
    k.asetaKentta(taulu);
    simuloiKisapaiva(k, r);
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(YhdenSarjanKisapaiva);

void KuudenSarjanKisapaivatTiedostoineen(benchmark::State& state) {
  Asennus asennus;
  Rnd r(2);
  Guard g([](const Fault& f) { throw f; });
  for (auto _ : state) muidenSarjojenKisapaivat("3 Divisioona", r, g);
}
BENCHMARK(KuudenSarjanKisapaivatTiedostoineen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
