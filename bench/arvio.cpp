// Speed of the estimated quarter-mile times (career/arvio/Arvio.h), which
// run the race headless: one estimate of the player's car (the technical
// panel, every part and operation shown before buying), one rival (the
// standings' sixteen, the challenge screen), and the dealer's whole car park
// the first time and once remembered. Goals: the player's car within a frame
// (16 ms), the dealer's first opening under 0.3 s and a remembered one under
// a frame.
//
//   cmake --build build --target bench_arvio && build/bench/bench_arvio
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "career/arvio/Arvio.h"
#include "career/market/AutotSaannot.h"
#include "career/model/Pelitilanne.h"
#include "common/CarFiles.h"
#include "common/Rnd.h"
#include "platform/files.h"

namespace {

// The installed car park of the build.
struct Autopuisto {
  std::vector<std::pair<std::string, AutoTiedot>> autot;
  Autopuisto() {
    files::setInstallDir(PELVANTO2_GAME_DIR);
    for (const std::string& nimi : tarjolla()) {
      AutoTiedot a;
      if (tarjottavaAuto(nimi, a)) autot.emplace_back(nimi, a);
    }
  }
};

const Autopuisto& puisto() {
  static const Autopuisto p;
  return p;
}

// The first car of the park in use, as bought.
Pelitilanne kaytossa() {
  Pelitilanne t;
  Rnd r(1);
  const auto& [nimi, a] = puisto().autot.front();
  otaAutoKayttoon(t, nimi, a, Kuva::tavuista("BM"), r);
  return t;
}

void OmaAuto(benchmark::State& state) {
  const Pelitilanne t = kaytossa();
  for (auto _ : state) benchmark::DoNotOptimize(omaArvio(t));
}
BENCHMARK(OmaAuto)->Unit(benchmark::kMillisecond);

void Vastus(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kisaVastuksenAika(250));
}
BENCHMARK(Vastus)->Unit(benchmark::kMillisecond);

void AutokaupanEnsimmainen(benchmark::State& state) {
  for (auto _ : state) {
    ArvioMuisti muisti;
    for (const auto& [nimi, a] : puisto().autot) benchmark::DoNotOptimize(muisti.kauppaAuto(nimi, a));
  }
  state.counters["autoja"] = static_cast<double>(puisto().autot.size());
}
BENCHMARK(AutokaupanEnsimmainen)->Unit(benchmark::kMillisecond);

void AutokauppaMuistista(benchmark::State& state) {
  ArvioMuisti muisti;
  for (const auto& [nimi, a] : puisto().autot) muisti.kauppaAuto(nimi, a);
  for (auto _ : state)
    for (const auto& [nimi, a] : puisto().autot) benchmark::DoNotOptimize(muisti.kauppaAuto(nimi, a));
}
BENCHMARK(AutokauppaMuistista)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
