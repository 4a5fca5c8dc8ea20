// Sound: how long the race program takes to open its 26 effect slots, and
// how much processor time the audio threads take while 8 looped channels
// (and then also a music module) play.
//
//   cmake --build build --target bench_sound && build/bench/bench_sound
//
// The race sounds are the installation's own when build/game/äänet holds
// them, otherwise tones made here.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "common/Ini.h"
#include "common/äänet.h"
#include "platform/audio/audio.h"
#include "platform/files.h"
#include "tests/support/Tones.h"

namespace fs = std::filesystem;

namespace {

const char* const RaceSounds[] = {"Valo1",  "Valo2",     "Startti1",  "Startti2",   "Yleisö1",
                                  "Yleisö2", "Pauke1",   "Pauke2",    "Vaihde",     "Ahto",
                                  "Leikkaus", "Kumi1",   "Humina",    "Turbo",      "Nakutus",
                                  "Pätkiminen", "Tyhjäkumi", "Räjähdys", "v8",      "s42"};

// An installation folder with the race sounds and options with sound on.
fs::path installation() {
  static fs::path dir;
  if (!dir.empty()) return dir;
  fs::path game = PELVANTO2_GAME_DIR;
  dir = fs::temp_directory_path() / ("pelvanto2-bench-sound-" + std::to_string(::getpid()));
  fs::create_directories(dir / "Data");
  fs::create_directories(dir / "äänet");
  double hz = 80;
  for (const char* name : RaceSounds) {
    fs::path own = game / "äänet" / (std::string(name) + ".wav");
    fs::path to = dir / "äänet" / (std::string(name) + ".wav");
    if (fs::exists(own)) fs::copy_file(own, to, fs::copy_options::overwrite_existing);
    else tones::writeTone(to, hz += 7, 22050, 1.0);
  }
  files::setInstallDir(dir);
  for (auto [key, value] : {std::pair{"MusaPäällä", "1"}, {"TehostePäällä", "1"}, {"hz", "44100"},
                            {"wavevolume", "90"}, {"8bit", "0"}, {"mono", "0"}})
    ini::writeString(ini::setupFile(), "Musat", key, value);
  std::atexit([] { fs::remove_all(dir); });
  return dir;
}

void OpenRaceSlots(benchmark::State& state) {
  installation();
  for (auto _ : state) {
    Äänet kisa(ÄäniOhjelma::Kisa);
    kisa.asetaMoottoriäänet("v8", "s42");
    kisa.ÄäniMääritykset();
    state.PauseTiming();
    int open = 0;
    for (int i = 1; i <= kisa.TehosteMaara; ++i) open += kisa.TehosteKanavat[i] != 0;
    state.counters["slots_open"] = open;
    kisa.SammutaMasiina();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenRaceSlots)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Processor seconds used so far by every thread of the process but the
// calling one: OpenAL's mixer and the library's refill thread. schedstat
// counts in nanoseconds, where stat counts in 10 ms ticks.
double otherThreadsCpu() {
  const std::string self = std::to_string(::gettid());
  double total = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    if (task.path().filename() == self) continue;
    std::ifstream in(task.path() / "schedstat");
    unsigned long long ns = 0;
    in >> ns;
    total += ns / 1e9;
  }
  return total;
}

void AudioThreadCpu(benchmark::State& state) {
  installation();
  const bool withMusic = state.range(0) != 0;
  for (auto _ : state) {
    Äänet kisa(ÄäniOhjelma::Kisa);
    kisa.asetaMoottoriäänet("v8", "s42");
    kisa.ÄäniMääritykset();
    for (int slot : {20, 21, 22, 23, 12, 13, 14, 15}) {
      kisa.Asetukset(slot, 2000 + slot * 600, 60, slot % 2 ? 60 : -60);
      kisa.SoitaLoopWav(slot);
    }
    const std::string music = tones::tinyModule(64);  // a module of 64 rows
    if (withMusic) {
      audio::Handle module = audio::musicFromMemory(music.data(), music.size());
      audio::play(module, audio::flag::Loop);
    }
    const double before = otherThreadsCpu();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = otherThreadsCpu() - before;
    state.SetIterationTime(wall);
    state.counters["audio_cpu_percent_of_a_core"] = 100 * cpu / wall;
    state.counters["output_is_device"] = audio::output() == audio::Output::Device;
    kisa.SammutaMasiina();
  }
}
BENCHMARK(AudioThreadCpu)->Arg(0)->Arg(1)->ArgName("with_module")->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // No sound card is needed: OpenAL's null backend mixes in real time all the same.
  ::setenv("ALSOFT_DRIVERS", "null", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
