// The player's car and engine tick by tick.
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeRace.h"
#include "race/Luvut.h"

using namespace kisa;

namespace {

int count(const std::vector<std::string>& calls, const std::string& call) {
  return int(std::count(calls.begin(), calls.end(), call));
}

TEST(OwnCar, SpeedFromDriveGearsAndWheelspin) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  s.launched = s.engineOn = true;
  s.powerFactor = 4;
  s.gears = 5;
  s.gearNo = 0;
  s.drive = 6;
  s.wheelspin = 24;
  s.shiftCounter = 0;
  rig.race.ownCarTick();
  // round((6 + 5 - 0 - 1.2) * 0.5) = round(4.9) = 5, shown as floor(5 * 0.8) = 4 km/h
  EXPECT_EQ(s.speedStep, 5);
  EXPECT_EQ(rig.race.scene.speed, "4");
  EXPECT_EQ(rig.race.scene.car1Top, 105);
}

TEST(OwnCar, NothingMovesBeforeTheLaunch) {
  fake::GreenRig rig;
  rig.race.s.drive = 50;
  rig.race.ownCarTick();
  EXPECT_EQ(rig.race.scene.car1Top, 100);
}

// On the limiter the drive holds from tick to tick and every tick tries a
// backfire (about half of them bang with advanced ignition).
TEST(OwnCar, LimiterHoldsTheDriveAndBangs) {
  fake::GreenRig rig([](fake::Panel& p) {
    p.set("Väliz", "20");
    p.set("Sytkäz", "-1");
  });
  RaceState& s = rig.race.s;
  s.launched = s.engineOn = true;
  s.gearNo = s.gears;  // top gear: no more changes
  s.shiftCounter = 0;
  s.wheelspin = 0;
  s.rph = 26;
  s.prevRph = 25;
  s.prevDrive = 100;
  s.drive = 100;
  std::vector<int> drives;
  for (int i = 0; i < 200; ++i) {
    rig.race.ownCarTick();
    drives.push_back(s.drive);
  }
  EXPECT_TRUE(std::all_of(drives.begin() + 1, drives.end(), [&](int d) { return d == drives[1]; }));
  int bangs = count(rig.sound.calls, "play 6") + count(rig.sound.calls, "play 7");
  EXPECT_GT(bangs, 70);
  EXPECT_LT(bangs, 130);
}

// Revs held up above the limiter at standstill (Up held long enough makes
// them overshoot it): on the launch tick the limiter puts back the last revs
// under it, and the engine runs on.
TEST(OwnCar, ALaunchFromAboveTheLimiterKeepsTheLastRevs) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  for (int i = 0; i < 5; ++i) rig.race.ylös();
  ASSERT_TRUE(s.engineOn);
  ASSERT_LT(s.rph, s.rphMax);
  const float viimeiset = float(luvut::int32(s.rph));
  s.rph = float(s.rphMax + 1);
  rig.race.välilyönti();
  rig.race.ownCarTick();
  // Put back, then grown by one tick's step (well under one rev).
  EXPECT_GE(s.rph, viimeiset);
  EXPECT_LT(s.rph, viimeiset + 1);
  rig.race.engineTick();
  EXPECT_TRUE(s.engineOn);
}

// The player's way: Up held for a while, let go, and Space a moment later
// (the revs keep climbing on their momentum meanwhile). No launch stalls.
TEST(OwnCar, LaunchesAfterRevvingNeverStall) {
  int sammuneet = 0, yliRajan = 0;
  for (int pito = 20; pito < 80; ++pito)
    for (int tauko = 0; tauko < 4; ++tauko) {
      fake::GreenRig rig;
      RaceState& s = rig.race.s;
      rig.hold(38);
      for (int i = 0; i < pito; ++i) fake::tick(rig.race);
      rig.release(38);
      for (int i = 0; i < tauko; ++i) fake::tick(rig.race);
      if (s.rph >= s.rphMax) ++yliRajan;
      rig.hold(32);
      for (int i = 0; i < 3; ++i) fake::tick(rig.race);
      if (!s.engineOn) ++sammuneet;
    }
  EXPECT_GT(yliRajan, 0);  // the case the limiter has to handle does come up
  EXPECT_EQ(sammuneet, 0);
}

TEST(OwnCar, ManualGearboxChangesOnlyWhenSpaceIsReleased) {
  fake::GreenRig rig([](fake::Panel& p) { p.scroll(2); });
  RaceState& s = rig.race.s;
  rig.atTheLimiterInFirst();
  for (int i = 0; i < 50; ++i) fake::tick(rig.race);
  EXPECT_EQ(s.gearNo, 1);

  rig.hold(32);
  for (int i = 0; i < 2 * s.shiftTicks; ++i) fake::tick(rig.race);
  EXPECT_EQ(s.gearNo, 1);
  EXPECT_GT(s.shiftCounter, 0);
  rig.release(32);
  for (int i = 0; i < s.shiftTicks; ++i) fake::tick(rig.race);
  EXPECT_EQ(s.gearNo, 2);
}

// A manual car held at the limiter in gear: the shift light is lit at once,
// the hint comes after a moment and goes with the change; an automatic
// box never shows either.
TEST(OwnCar, AManualCarAtTheLimiterShowsTheShiftLightAndTheHint) {
  for (int scroll : {2, 1}) {
    SCOPED_TRACE(scroll == 2 ? "manual" : "automatic");
    fake::GreenRig rig([&](fake::Panel& p) { p.scroll(scroll); });
    RaceState& s = rig.race.s;
    const RaceScene& sc = rig.race.scene;
    rig.atTheLimiterInFirst();
    rig.hold(38);
    fake::tick(rig.race);
    EXPECT_EQ(sc.shiftLight, scroll == 2);
    EXPECT_FALSE(sc.shiftHintVisible);
    for (int i = 1; i < RaceSimulation::ShiftHintTicks; ++i) fake::tick(rig.race);
    EXPECT_EQ(sc.shiftHintVisible, scroll == 2);
    if (scroll == 1) continue;
    rig.race.keyDown(32);
    fake::tick(rig.race);
    rig.release(32);
    EXPECT_FALSE(sc.shiftLight);
    EXPECT_FALSE(sc.shiftHintVisible);
  }
}

TEST(OwnCar, AutomaticGearboxChangesAtTheLimiter) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  rig.atTheLimiterInFirst();
  for (int i = 0; i <= s.shiftTicks + 1; ++i) fake::tick(rig.race);
  EXPECT_EQ(s.gearNo, 2);
}

TEST(Engine, StartsWithUpAndRevsAtStandstill) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  rig.race.ylös();
  EXPECT_TRUE(s.engineOn);
  // revRate 2: (0 + 2 + 0) / 2 = 1, then the start adds idle 6 / 3.
  EXPECT_FLOAT_EQ(s.rph, 3.0f);
  rig.hold(38);
  EXPECT_EQ(rig.sound.calls[0], "set 3 -1 50 -80");
  EXPECT_EQ(count(rig.sound.calls, "loop 20"), 1);
  for (int i = 0; i < 40; ++i) fake::tick(rig.race);
  EXPECT_GT(s.rph, 20);
  EXPECT_LE(s.rph, s.rphMax);
  rig.release(38);
  for (int i = 0; i < 60; ++i) fake::tick(rig.race);
  EXPECT_LT(s.rph, 12);  // back toward idle
}

// An idle setting below 5 lets the revs wander by one a tick until it stalls.
TEST(Engine, LowIdleWandersAndStalls) {
  fake::GreenRig rig([](fake::Panel& p) { p.set("Tyhjäkäyntiz", "3"); });
  RaceState& s = rig.race.s;
  s.engineOn = true;
  s.rph = 4;
  int ticks = 0;
  float before = s.rph;
  while (s.engineOn && ticks < 10000) {
    rig.race.engineTick();
    // One step of the wander, and at most one more of the fall toward idle.
    if (s.engineOn) EXPECT_LE(std::abs(s.rph - before), 2.0f);
    before = s.rph;
    ++ticks;
  }
  EXPECT_FALSE(s.engineOn);
  EXPECT_EQ(s.rph, 0);
  for (const char* stop : {"stop 12", "stop 13", "stop 15", "stop 20"})
    EXPECT_EQ(count(rig.sound.calls, stop), 1) << stop;
}

TEST(Engine, BadTuningJumpsTheRevsAndMisfires) {
  fake::GreenRig rig([](fake::Panel& p) { p.set("huonosäätöz", "20"); });
  RaceState& s = rig.race.s;
  s.engineOn = true;
  s.upHeld = true;  // no fall toward idle
  int jumps = 0, misfires = 0;
  for (int i = 0; i < 300; ++i) {
    s.rph = 15;
    rig.sound.calls.clear();
    rig.race.engineTick();
    // floor(20 / 2 * rnd) - 20 / 3: from -6.67 up to +2.33
    EXPECT_GE(s.rph, 15 - 20 / 3.0f - 0.001f);
    EXPECT_LE(s.rph, 15 + 9 - 20 / 3.0f + 0.001f);
    if (s.rph != 15) ++jumps;
    for (const auto& c : rig.sound.calls)
      if (c.rfind("set 15 ", 0) == 0) ++misfires;
  }
  EXPECT_GT(jumps, 120);     // three draws in five
  EXPECT_GT(misfires, 80);   // two in five
  EXPECT_LT(misfires, 160);
}

TEST(Engine, BoostWearsTheTurbo) {
  const std::pair<int, int> rows[] = {{30, 250}, {20, 1000}};
  for (auto [boost, ticks] : rows) {
    fake::GreenRig rig([&](fake::Panel& p) {
      p.turboz(1);
      p.ahtosäätöz(boost);
    });
    for (int i = 0; i < ticks - 1; ++i) rig.race.engineTick();
    EXPECT_GT(rig.race.s.turboLife, 0) << boost;
    rig.race.engineTick();
    EXPECT_EQ(rig.race.s.turboLife, 0) << boost;
  }
  fake::GreenRig none([](fake::Panel& p) {
    p.turboz(1);
    p.ahtosäätöz(10);
  });
  for (int i = 0; i < 1000; ++i) none.race.engineTick();
  EXPECT_EQ(none.race.s.turboLife, 10000);
}

TEST(Engine, RevNeedleTurnsWithTheRevs) {
  fake::GreenRig rig;
  rig.race.s.rph = 0;
  rig.race.laskeMittarit();
  // 210 degrees from straight up, clockwise: down and to the left.
  const double x = layout::NeedleX_px, y = layout::NeedleY_px;
  EXPECT_NEAR(rig.race.scene.needleTipX, x - 16.5, 1e-9);
  EXPECT_NEAR(rig.race.scene.needleTipY, y + 33 * 0.8660254037844386, 1e-9);
  rig.race.s.rph = 40 / 8.5 * 6;  // 240 degrees further: 90, straight right
  rig.race.laskeMittarit();
  EXPECT_NEAR(rig.race.scene.needleTipX, x + 33, 1e-4);
  EXPECT_NEAR(rig.race.scene.needleTipY, y, 1e-4);
}

TEST(Engine, GearLabelShowsHDuringAChangeOrWithTheEngineOff) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  rig.race.engineTick();
  EXPECT_EQ(rig.race.scene.gearLabel, "H");
  s.engineOn = true;
  s.rph = 10;
  rig.race.engineTick();
  EXPECT_EQ(rig.race.scene.gearLabel, "0");
  s.shiftCounter = 2;
  rig.race.engineTick();
  EXPECT_EQ(rig.race.scene.gearLabel, "H");
}

TEST(Engine, FlameLastsOneTick) {
  fake::GreenRig rig([](fake::Panel& p) { p.set("Sytkäz", "-1"); });
  RaceState& s = rig.race.s;
  int shown = 0;
  for (int i = 0; i < 200 && !shown; ++i) {
    rig.race.pauketta();
    if (rig.race.scene.flameVisible) shown = i + 1;
  }
  ASSERT_GT(shown, 0);
  s.engineOn = false;
  rig.race.engineTick();  // the tick it was lit in
  EXPECT_TRUE(rig.race.scene.flameVisible);
  rig.race.engineTick();
  EXPECT_FALSE(rig.race.scene.flameVisible);
}

TEST(Wheelspin, WearsTheTyresAndLeavesMarks) {
  fake::GreenRig rig([](fake::Panel& p) { p.set("RengasHajoz", "1"); });
  RaceState& s = rig.race.s;
  s.launched = s.engineOn = true;
  s.shiftCounter = 0;
  s.gearNo = 1;
  s.rph = 10;
  s.wheelspin = 500;
  s.markSide = 1;
  rig.race.ownCarTick();
  // The revs first grow to 10 + 10 * 0.05 + 2 * 0.05 + 4 * 0.15 = 11.2, so
  // 500 - (20 * 0.2 + 11.2 * 0.1 + 1 * 2) = 492.88; the tyres lose 492.88 * 0.03.
  EXPECT_NEAR(s.wheelspin, 492.88, 0.001);
  EXPECT_NEAR(s.tyreLife, 10 - 14.7864, 0.001);
  ASSERT_EQ(rig.host.painted.size(), 1u);
  EXPECT_EQ(rig.host.painted[0].name, "Raita1");
  // The default car box: 50 px centred on 340 px, left 4725 units;
  // round((4725 + 150) * 0.0655) = round(319.31)
  EXPECT_EQ(rig.host.painted[0].x, 319);
  rig.race.ownCarTick();
  EXPECT_TRUE(s.punctured);
  EXPECT_EQ(rig.race.scene.vikalista, std::vector<std::string>{"Kumi puhkesi"});
}

TEST(Wheelspin, LockedRearLeavesNoMarks) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  s.launched = s.engineOn = s.lockedRear = true;
  s.wheelspin = 500;
  rig.race.ownCarTick();
  EXPECT_TRUE(rig.host.painted.empty());
}

}  // namespace
