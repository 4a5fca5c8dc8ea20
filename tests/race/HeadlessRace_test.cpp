// A whole race without a window from a typed race order, and the same race
// in the race screen with the same driver and seed: they finish on the same
// tick with the same result.
#include <gtest/gtest.h>

#include "common/FaultHandler.h"
#include "common/RaceOrder.h"
#include "common/Rnd.h"
#include "platform/forms/forms.h"
#include "race/HeadlessRace.h"
#include "race/Kisa.h"
#include "tests/race/Kuljettajat.h"
#include "tests/support/ScratchDir.h"

using namespace kisa;

namespace {

RaceOrder order(const char* gearbox, int hp2) {
  RaceOrder o = RaceOrder::read(racefixture::sampleOrder());
  o.auto_.Vaihteistotyyppi = gearbox;
  o.vastus.hp = hp2;
  return o;
}

TEST(HeadlessRace, ADriverLaunchesOnGreenAndFinishes) {
  for (const char* box : {"Auto", "Manual"}) {
    SCOPED_TRACE(box);
    Kuljettaja driver;
    Rnd rnd(7);
    HeadlessOutcome out = runHeadless(order(box, 50).files(), driver, rnd);
    EXPECT_TRUE(out.finished);
    EXPECT_FALSE(out.falseStart);
    EXPECT_EQ(out.faults, 0);
    EXPECT_TRUE(out.result.ended);
    EXPECT_EQ(out.result.won, out.won);
    // Five seconds of lights at 25 ticks a second come before the launch.
    EXPECT_GT(out.finishTick, 5 * 25);
    // The reaction the board shows is the driver's: 6 ticks of 0.2 s.
    EXPECT_EQ(out.reaktio, "1,2");
  }
}

TEST(HeadlessRace, StrongerOpponentsWinMoreOften) {
  auto wins = [](int hp2) {
    int n = 0;
    for (int seed = 1; seed <= 20; ++seed) {
      Kuljettaja driver;
      Rnd rnd(seed);
      n += runHeadless(order("Auto", hp2).files(), driver, rnd).won;
    }
    return n;
  };
  const int weak = wins(20), strong = wins(2000);
  EXPECT_GT(weak, strong);
  EXPECT_EQ(strong, 0);
}

TEST(HeadlessRace, LaunchingBeforeGreenLoses) {
  Kuljettaja driver;
  driver.reactionTicks = -60;  // long before green
  struct Early : Driver {
    Kuljettaja& inner;
    explicit Early(Kuljettaja& k) : inner(k) {}
    RaceInput input(const RaceSimulation& r) override {
      RaceInput in = inner.input(r);
      if (r.s.lightCount == 3 && r.s.engineOn) in.space = true;
      return in;
    }
  } early(driver);
  Rnd rnd(3);
  HeadlessOutcome out = runHeadless(order("Auto", 20).files(), early, rnd);
  EXPECT_TRUE(out.falseStart);
  EXPECT_FALSE(out.won);
  EXPECT_FALSE(out.result.won);
}

TEST(HeadlessRace, EscAbandonsTheRaceAsALoss) {
  struct Quitter : Driver {
    RaceInput input(const RaceSimulation& r) override {
      RaceInput in;
      in.up = true;
      in.esc = r.ticks() == 40;
      return in;
    }
  } quitter;
  Rnd rnd(3);
  HeadlessOutcome out = runHeadless(order("Auto", 20).files(), quitter, rnd);
  EXPECT_FALSE(out.finished);
  EXPECT_EQ(out.ticks, 41);
  EXPECT_FALSE(out.result.won);
  EXPECT_TRUE(out.result.ended);
}

// The race screen, in-process, driven tick by tick by the same driver.
TEST(HeadlessRace, TheWindowedProgramFinishesOnTheSameTick) {
  for (const char* box : {"Auto", "Manual"}) {
    SCOPED_TRACE(box);
    const DataFiles files = order(box, 120).files();
    Kuljettaja headlessDriver;
    Rnd headlessRnd(42);
    const HeadlessOutcome headless = runHeadless(files, headlessDriver, headlessRnd);
    ASSERT_TRUE(headless.finished);

    ScratchDir dir;
    kuljettajat::ikkunassa(dir.path(), files);
    Pohja pohja;
    NoSound sound;
    Rnd rnd(42);
    Kisa kisa(pohja, sound, rnd);
    Kuljettaja driver;
    RaceInput held;
    kisa.onTick = [&](RaceSimulation& race) {
      const RaceInput in = driver.input(race);
      forms::App& app = forms::App::get();
      const std::pair<int, bool RaceInput::*> keys[] = {
          {forms::keys::Up, &RaceInput::up}, {forms::keys::Space, &RaceInput::space}};
      for (auto [code, key] : keys) {
        if (in.*key && !(held.*key)) app.keyDown(code, 0);
        if (!(in.*key) && held.*key) app.keyUp(code, 0);
      }
      held = in;
    };
    // The board closes on a key once the race has finished.
    auto& close = kisa.add<forms::Timer>("testClose");
    close.onTimer = [&] {
      if (kisa.simulation().finishTick() == 0) return;
      forms::App::get().keyDown(forms::keys::Return, 0);
      forms::App::get().keyUp(forms::keys::Return, 0);
    };
    close.setInterval(500);
    EXPECT_THROW(kisa.runProgram(), forms::ProgramEnded);
    EXPECT_EQ(kisa.simulation().finishTick(), headless.finishTick);
    EXPECT_EQ(kisa.simulation().won, headless.won);
    EXPECT_EQ(kisa.simulation().panel.aikaz, headless.aika);
    EXPECT_EQ(dir.read("Data/voitto.tmp"), headless.won ? "True\r\n" : "False\r\n");
  }
}

}  // namespace
