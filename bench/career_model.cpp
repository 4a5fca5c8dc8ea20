// Speed of the career's data rules: the technical model, the roster draw of a
// new career over the installed car park, and a save and a load of a full
// career. Goals: model < 20 us, Arvonta < 50 ms, save and load < 5 ms each.
//
//   cmake --build build --target benchmarks && build/bench/bench_career_model
//
// Files go to a scratch installation (the car park is linked in from
// build/game/Autot) under $PELVANTO2_BENCH_DIR, else the system's temporary
// folder; pointing it at a tmpfs (/dev/shm) separates the code's own time
// from the disk's flushes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "common/CarFiles.h"
#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/model/TechnicalModel.h"
#include "career/season/Arvonta.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "platform/WriteBatch.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

void ohita(const Fault&) {}

// A scratch installation: Data of its own, Autot from the real build.
class Asennus {
 public:
  Asennus() {
    const char* pohja = getenv("PELVANTO2_BENCH_DIR");
    std::string malli = ((pohja ? fs::path(pohja) : fs::temp_directory_path()) / "pelvanto2-bench-XXXXXX").string();
    if (!mkdtemp(malli.data())) throw std::runtime_error("mkdtemp");
    polku_ = malli;
    fs::create_directories(polku_ / "Data" / "tilanteet");
    fs::path autot = fs::path(PELVANTO2_GAME_DIR) / "Autot";
    if (fs::is_directory(autot)) fs::create_directory_symlink(autot, polku_ / "Autot");
    files::setInstallDir(polku_);
  }
  ~Asennus() {
    std::error_code ec;
    fs::remove_all(polku_, ec);
  }

 private:
  fs::path polku_;
};

// A career with a car of many parts and every list and table filled.
Pelitilanne taysiUra() {
  Pelitilanne t;
  aloitaUusiTilanne(t, "Benchmark Ajaja", 10000);
  t.AutoKuva = Kuva::tavuista("BM");
  t.Vetotapa = "Takaveto";
  t.Osa = {"5.0l-v8",          "32-venttiilinen",   "300-nokka",       "Monipisteruisku sport",
           "6-v säädettävä",   "6-p lyhyt",         "2-twinturbo",     "Iso cooler",
           "Rally peltisarja", "4.0'x2 putki",      "Ruiskuturbon imusarja", "17' hiilikuitu",
           "305 slicks",       "Säädettävä alusta"};
  t.Tyostetty.fill(true);
  t.Ahtopaine = 2.3f;
  t.Rengaspaine = 1.8f;
  t.Sytytys = 3;
  t.Bensansyotto = 2;
  t.Vaihteistosäätö = 2;
  for (int s = 0; s < SarjojenMaara; ++s)
    for (int r = 0; r < SarjanKuljettajat; ++r)
      t.Kilpailijat[s][r] = {"Kuljettaja " + std::to_string(s * 16 + r), std::to_string(r),
                             "Auto" + std::to_string(r), std::to_string(300 + r)};
  for (int i = 0; i < 20; ++i) t.Varaosat.push_back("Osa " + std::to_string(i));
  for (int i = 0; i < 10; ++i) t.MyytavatOsat.push_back({"Myyntiosa " + std::to_string(i), "1000"});
  for (int i = 0; i < 5; ++i) t.MyytavatAutot.push_back({"Myyntiauto " + std::to_string(i), "9000"});
  for (int i = 0; i < 5; ++i) t.Sponsorit.push_back({"Sponsori " + std::to_string(i), "500"});
  for (int i = 0; i < 8; ++i) t.TalliAutot.push_back(std::to_string(4711) + "-" + std::to_string(i));
  return t;
}

void BM_Tekniikka(benchmark::State& state) {
  Pelitilanne t = taysiUra();
  for (auto _ : state) {
    laskeTekniikka(t);
    benchmark::DoNotOptimize(t.Hp);
  }
}
BENCHMARK(BM_Tekniikka);

bool autopuisto(benchmark::State& state) {
  try {
    if (!autoLista().empty()) return true;
  } catch (const Fault&) {
  }
  state.SkipWithError("no car park in build/game/Autot");
  return false;
}

// The whole new-career draw: names, cars by tier, hp, and the 28 roster files.
void BM_Arvonta(benchmark::State& state) {
  Asennus asennus;
  if (!autopuisto(state)) return;
  Rnd r(1990);
  for (auto _ : state) {
    Guard g(ohita);
    benchmark::DoNotOptimize(Arvonta("Benchmark Ajaja", r, g));
  }
  state.counters["autoja"] = static_cast<double>(autoLista().size());
}
BENCHMARK(BM_Arvonta)->Unit(benchmark::kMillisecond);

// Only the car draws of the 111 computer drivers, reading each description
// once per run as the generator does: the part that grows with the car park.
void BM_ArvontaAutot(benchmark::State& state) {
  Asennus asennus;
  if (!autopuisto(state)) return;
  Rnd r(1990);
  for (auto _ : state) {
    Guard g(ohita);
    AutoArvonta arvonta(autoLista(), g);
    for (int taso = 1; taso <= 7; ++taso)
      for (int k = 0; k < (taso == 1 ? 15 : 16); ++k) benchmark::DoNotOptimize(arvonta.arvo(taso, r));
  }
}
BENCHMARK(BM_ArvontaAutot)->Unit(benchmark::kMillisecond);

void BM_Tallennus(benchmark::State& state) {
  Asennus asennus;
  Pelitilanne t = taysiUra();
  for (auto _ : state) {
    Guard g(ohita);
    benchmark::DoNotOptimize(kirjoitaTilanne(t, "Bench", g));
  }
}
BENCHMARK(BM_Tallennus)->Unit(benchmark::kMillisecond);

void BM_Lataus(benchmark::State& state) {
  Asennus asennus;
  Guard kirjoitus(ohita);
  kirjoitaTilanne(taysiUra(), "Bench", kirjoitus);
  for (auto _ : state) {
    Pelitilanne t;
    Guard g(ohita);
    benchmark::DoNotOptimize(lueTilanne("Bench", t, g));
  }
}
BENCHMARK(BM_Lataus)->Unit(benchmark::kMillisecond);

// The 28 roster files alone, flushed one by one (each file written,
// flushed, renamed and its folder flushed) against flushed together.
std::vector<std::string> rosteriSarake() { return std::vector<std::string>(16, "Kuljettaja"); }

void BM_Rosterit28Yksitellen(benchmark::State& state) {
  Asennus asennus;
  fs::create_directories(files::installDir() / "Data" / "nimet");
  for (auto _ : state)
    for (int i = 0; i < 28; ++i)
      files::writeLines(files::installDir() / "Data" / "nimet" / std::to_string(i), rosteriSarake());
}
BENCHMARK(BM_Rosterit28Yksitellen)->Unit(benchmark::kMillisecond);

void BM_Rosterit28Yhdessa(benchmark::State& state) {
  Asennus asennus;
  fs::create_directories(files::installDir() / "Data" / "nimet");
  for (auto _ : state) {
    files::WriteBatch era;
    for (int i = 0; i < 28; ++i)
      era.add(files::installDir() / "Data" / "nimet" / std::to_string(i), rosteriSarake());
    era.commit();
  }
}
BENCHMARK(BM_Rosterit28Yhdessa)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
