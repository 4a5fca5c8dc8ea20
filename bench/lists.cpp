// Speed of the lists that grow with the player's folders: the saved games'
// file list (FileList::refresh over Data\tilanteet) and the car park
// (autoLista over Autot, which the dealer and the new career's draw use).
// Goal: linear growth; 10,000 saves or 4,000 cars under 50 ms.
//
//   cmake --build build --target bench_lists && build/bench/bench_lists
//
// The folders are made under $PELVANTO2_BENCH_DIR, else the system's
// temporary folder; the names mix cases so that the case-folded order matters.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/CarFiles.h"
#include "platform/files.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace fs = std::filesystem;

namespace {

// A scratch installation with `n` files named like the player's.
class Kansio {
 public:
  Kansio(const char* alikansio, const char* paate, int n) {
    const char* pohja = getenv("PELVANTO2_BENCH_DIR");
    std::string malli = ((pohja ? fs::path(pohja) : fs::temp_directory_path()) / "pelvanto2-lists-XXXXXX").string();
    if (!mkdtemp(malli.data())) throw std::runtime_error("mkdtemp");
    polku_ = malli;
    const fs::path kansio = polku_ / alikansio;
    fs::create_directories(kansio);
    for (int i = 0; i < n; ++i) {
      // Scattered order and mixed case: "Tilanne_4711" next to "tilanne_12".
      const int k = (i * 7919) % (n * 3 + 1);
      std::ofstream(kansio / ((i % 2 ? "Tilanne_" : "tilanne_") + std::to_string(k) + paate)) << "x";
    }
    files::setInstallDir(polku_);
  }
  ~Kansio() {
    std::error_code ec;
    fs::remove_all(polku_, ec);
  }

 private:
  fs::path polku_;
};

void BM_Tallennukset(benchmark::State& state) {
  Kansio k("Data/tilanteet", ".sav", static_cast<int>(state.range(0)));
  forms::Form lomake("Tilanne");
  auto& lista = lomake.add<forms::FileList>("File");
  lista.path = "Data\\tilanteet";
  lista.pattern = "*.sav";
  for (auto _ : state) {
    lista.refresh();
    benchmark::DoNotOptimize(lista.listCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Tallennukset)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_AutoLista(benchmark::State& state) {
  Kansio k("Autot", ".car", static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(autoLista().size());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AutoLista)->RangeMultiplier(10)->Range(10, 10000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
