// CPU time of one race tick at 800 x 600: the simulation of both cars plus
// the screen's frame (controls from the race state, skid marks and crowd in
// the race canvas, the canvas uploaded and every form drawn). Reported as the
// median and the worst tick of a long run; the goal is well under 2 ms, so
// the shortest tick period (0.03 s) is never stretched.
//
//   cmake --build build --target bench_race_tick && build/bench/bench_race_tick
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "common/Rnd.h"
#include "platform/forms/forms.h"
#include "race/Kisa.h"
#include "tests/race/RaceFixture.h"

using namespace kisa;

namespace {

// CPU time of the whole process, the renderer's threads included.
double processMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void report(benchmark::State& state, const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double m : ms) sum += m;
  state.counters[std::string(name) + "_mean_ms"] = sum / ms.size();
  state.counters[std::string(name) + "_median_ms"] = ms[ms.size() / 2];
  state.counters[std::string(name) + "_p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters[std::string(name) + "_worst_ms"] = ms.back();
}

void RaceTick(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("PELVANTO2_WINDOWED", "1", 1);
  forms::setTestMode(true);
  if (!forms::App::get().initialized()) forms::App::get().init("kisa");
  char dir[] = "/tmp/pelvanto2-bench-XXXXXX";
  mkdtemp(dir);
  racefixture::pictures(dir);
  racefixture::order(dir, racefixture::sampleOrder());
  files::setInstallDir(dir);

  Pohja pohja;
  NoSound sound;
  Rnd rnd(1);
  Kisa kisa(pohja, sound, rnd);
  RaceSimulation& r = kisa.simulation();
  r.scene.panelVisible = true;  // the start-up stops before the race
  kisa.load();
  r.alkuAsetukset();
  r.yleisö();
  r.s.running = true;
  r.s.lightCount = 5;
  r.s.greenGiven = true;
  r.s.engineOn = true;
  r.s.keyState[38] = -1;

  forms::App::get().redraw();  // the first frame makes the renderer's textures
  std::vector<double> tick, frame, wall;
  for (auto _ : state) {
    auto w0 = std::chrono::steady_clock::now();
    double c0 = processMs();
    if (r.scene.car1Top > 8000 || r.scene.car2Top > 8000) {
      // Round again from the start line, spinning, before the finish.
      r.scene.car1Top = r.scene.car2Top = 100;
      r.s.launched = false;
      r.s.keyState[32] = -1;
    } else {
      r.s.keyState[32] = 0;
    }
    r.pressed();
    r.ownCarTick();
    r.opponentTick();
    r.engineTick();
    kisa.syncScene();
    double c1 = processMs();
    forms::App::get().redraw();
    double c2 = processMs();
    tick.push_back(c1 - c0);
    frame.push_back(c2 - c0);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
  }
  report(state, "tick", tick);    // simulation and the controls from the state
  report(state, "frame", frame);  // the same plus the frame drawn and presented
  report(state, "wall", wall);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(RaceTick)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
