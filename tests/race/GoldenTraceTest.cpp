// A whole seeded race with a scripted driver, tick by tick, against its
// recorded trace. The first ticks are worked out by hand below; the rest
// guards the whole race against unintended change. To record the trace
// anew after a deliberate change: PELVANTO2_UPDATE_GOLDEN=1 test_race.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "FakeRace.h"

using namespace kisa;

namespace {

constexpr std::uint64_t Seed = 2026;
const char* const Golden = PELVANTO2_FIXTURES "/race/golden-trace.txt";

struct Trace {
  std::vector<std::string> lines;
  std::vector<float> rph, rph2;
};

// The driver: Up held from the first tick, green on tick 20, Space on tick 22
// for one tick, Up released with it; the automatic gearbox does the rest.
Trace drive() {
  fake::Rig rig;
  rig.rnd.seed(Seed);
  RaceSimulation& r = rig.race;
  r.alkuMääritykset();
  r.alkuAsetukset();
  r.s.running = true;
  r.s.lightCount = 1;
  Trace t;
  for (int tick = 1; tick <= 400 && r.s.running; ++tick) {
    if (tick == 1) r.keyDown(38);
    if (tick == 20) {
      r.s.lightCount = 5;
      r.s.greenGiven = true;
    }
    if (tick == 22) {
      r.keyUp(38);
      r.keyDown(32);
    }
    if (tick == 23) r.keyUp(32);
    fake::tick(r);
    const RaceState& s = r.s;
    char line[256];
    std::snprintf(line, sizeof line,
                  "%3d rph %.4f drive %d step %d gear %d shift %d spin %.3f top %.0f | "
                  "rph2 %.4f drive2 %d gear2 %d top2 %.0f",
                  tick, s.rph, s.drive, s.speedStep, s.gearNo, s.shiftCounter, s.wheelspin,
                  r.scene.car1Top, s.rph2, s.drive2, s.gearNo2, r.scene.car2Top);
    t.lines.push_back(line);
    t.rph.push_back(s.rph);
    t.rph2.push_back(s.rph2);
  }
  t.lines.push_back(std::string("won ") + (r.won ? "True" : "False") + " aika " + r.panel.aikaz +
                    " reaktio " + r.panel.reaktioz + " vastus " + r.panel.Aika2z);
  return t;
}

TEST(GoldenTrace, FirstTicksByHand) {
  Trace t = drive();
  // The same draws in the same order: markSide at Alku, then per tick the
  // idle wander (below 6 revs) and the opponent's blip (the lights run).
  Rnd mirror(Seed);
  mirror.draw(2, 1);
  // Tick 1: Up revs (0 + 2 + 0) / 2 = 1 and starts the engine: + idle 6 / 3.
  float rph = 1 + 2, m = 0.1f, rph2 = 0;
  for (int tick = 1; tick <= 15; ++tick) {
    if (tick > 1) {
      // Up with the engine running: + (revRate + momentum) / 2, momentum + 0.1.
      rph = float(rph + (2 + m) / 2.0);
      m = float(m + 0.1);
    }
    if (rph < 6) rph = rph + (mirror.draw(3) - 1);  // the idle wander
    // The opponent: down by one above 7, down by 300 * 0.003 above 10, and a
    // blip of 300 * 0.01 + 3 when its draw is 1 (below 30 + 3 + 5).
    if (rph2 > 7) rph2 = rph2 - 1;
    int r = mirror.draw(4, 1);
    if (rph2 > 10) rph2 = float(rph2 - 300 * 0.003);
    if (rph2 < 38 && r == 1) rph2 = float(rph2 + 6);
    EXPECT_NEAR(t.rph[tick - 1], rph, 1e-4) << "tick " << tick;
    EXPECT_NEAR(t.rph2[tick - 1], rph2, 1e-4) << "tick " << tick;
  }
}

TEST(GoldenTrace, WholeRaceAsRecorded) {
  Trace t = drive();
  std::ostringstream now;
  for (const auto& l : t.lines) now << l << '\n';
  if (std::getenv("PELVANTO2_UPDATE_GOLDEN")) {
    std::ofstream(Golden) << now.str();
    GTEST_SKIP() << "recorded " << Golden;
  }
  std::ifstream in(Golden);
  ASSERT_TRUE(in) << "no recorded trace: run with PELVANTO2_UPDATE_GOLDEN=1";
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_EQ(now.str(), recorded.str());
}

}  // namespace
