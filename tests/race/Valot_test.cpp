// The light tree, the keys and the access code.
#include <gtest/gtest.h>

#include "FakeRace.h"

using namespace kisa;

namespace {

// Alku's set-up without green: the tree above the screen, lightCount 0.
struct LightRig : fake::Rig {
  LightRig() {
    race.alkuMääritykset();
    race.alkuAsetukset();
    race.s.running = true;
    sound.calls.clear();
  }
  // Timer3 events until the light count reaches n; the number of events.
  int lightsUntil(int n) {
    int events = 0;
    while (race.s.lightCount < n && events < 1000) {
      race.lightTick();
      ++events;
    }
    return events;
  }
};

// The tree's timer runs on race time, so green comes after the same race
// seconds whatever the game speed: the slide at 45 ms, then four counts of a
// second, checked at every tick period the settings offer.
TEST(Lights, GreenComesAfterTheSameRaceTimeAtEveryGameSpeed) {
  for (double period : {0.03, 0.04, 0.06}) {
    SCOPED_TRACE(period);
    fake::Rig rig;
    rig.race.tickPeriod = period;
    rig.race.startUp();
    int ticks = 0;
    while (!rig.race.s.greenGiven && ticks < 1000) {
      rig.race.tick();
      ++ticks;
    }
    // 31 slide steps (each at least a tick), then 4 seconds of counting.
    const double seconds = ticks * period;
    EXPECT_GE(seconds, 4 + 31 * 0.045);
    EXPECT_LE(seconds, 4 + 31 * std::max(0.045, period) + 2 * period);
    EXPECT_EQ(rig.race.s.lightCount, 5);
  }
}

TEST(Lights, SlideInThenOneStepASecond) {
  LightRig rig;
  EXPECT_EQ(rig.lightsUntil(1), 31);  // 30 steps of 70 units bring it past 0
  EXPECT_EQ(rig.race.scene.timer3Interval, 1000);
  EXPECT_EQ(rig.race.scene.treeTop, 45);
  const Lamppu dark = Lamppu::Puna2, red = Lamppu::Puna;
  const std::array<std::array<Lamppu, 4>, 3> steps = {{{red, dark, dark, Lamppu::Viher2},
                                                       {red, red, dark, Lamppu::Viher2},
                                                       {red, red, red, Lamppu::Viher2}}};
  const int leds[] = {led::NumLock, led::CapsLock, led::ScrollLock};
  for (int i = 0; i < 3; ++i) {
    rig.race.lightTick();
    EXPECT_EQ(rig.race.s.lightCount, 2 + i);
    EXPECT_EQ(rig.race.scene.lamps, steps[i]);
    EXPECT_EQ(rig.race.s.ledState[leds[i]], 1);
    EXPECT_FALSE(rig.race.s.greenGiven);
  }
  EXPECT_EQ(std::count(rig.sound.calls.begin(), rig.sound.calls.end(), "play 1"), 3);
  rig.race.lightTick();
  EXPECT_TRUE(rig.race.s.greenGiven);
  EXPECT_EQ(rig.race.scene.lamps[3], Lamppu::Viher);
  EXPECT_EQ(rig.race.s.ledState[led::NumLock], 0);
  EXPECT_EQ(rig.sound.calls.back(), "play 2");
}

TEST(Lights, TreeHidesOnceTheCarHasCoveredAnEighth) {
  LightRig rig;
  rig.lightsUntil(5);
  rig.race.scene.car1Top = 1125;
  rig.race.lightTick();
  EXPECT_TRUE(rig.race.scene.treeVisible);
  rig.race.scene.car1Top = 1126;
  rig.race.lightTick();
  EXPECT_FALSE(rig.race.scene.treeVisible);
}

// Launching on a tick that begins before green is a false start; on the
// first tick after green the reaction is 0, and every tick of waiting adds 0.2 s.
TEST(Lights, ReactionTimeAndFalseStart) {
  for (int wait : {-1, 0, 1, 4}) {
    LightRig rig;
    rig.race.s.engineOn = true;
    rig.race.s.rph = 10;
    rig.lightsUntil(4);
    if (wait >= 0) rig.race.lightTick();  // green
    for (int i = 0; i < wait; ++i) fake::tick(rig.race);
    rig.race.s.keyState[32] = -1;
    fake::tick(rig.race);
    EXPECT_EQ(rig.race.s.falseStart, wait < 0) << wait;
    EXPECT_EQ(rig.race.s.reactionTicks, std::max(wait, 0)) << wait;
    if (wait < 0) {
      // All red, then blinking every tick; the tree stays for the race.
      EXPECT_EQ(rig.race.scene.lamps[0], Lamppu::Puna2);
      fake::tick(rig.race);
      EXPECT_EQ(rig.race.scene.lamps[3], Lamppu::Puna);
      EXPECT_EQ(rig.race.s.ledState[led::CapsLock], 1);
      rig.race.scene.car1Top = 5000;
      rig.race.lightTick();
      EXPECT_TRUE(rig.race.scene.treeVisible);
    }
  }
}

TEST(AccessCode, RightCodeOpensThePanelAndFreezesTheLights) {
  LightRig rig;
  rig.lightsUntil(2);
  rig.host.answers = {"vorka"};
  rig.race.keyDown(16);
  EXPECT_EQ(rig.host.messages, std::vector<std::string>{"Tarvitset huijaukseen oikean koodin"});
  EXPECT_TRUE(rig.race.scene.panelVisible);
  EXPECT_TRUE(rig.race.scene.panelEnabled);
  EXPECT_TRUE(rig.race.debugMode);
  EXPECT_EQ(rig.race.scene.timer3Interval, 0);
  EXPECT_FALSE(rig.race.s.sceneryDrawn);
}

// The screen's light timer is stopped before the box opens, so no light
// comes on while the player types; a wrong code starts it again.
TEST(AccessCode, ThePromptHoldsTheLights) {
  for (const char* answer : {"vorka", "väärä"}) {
    LightRig rig;
    rig.lightsUntil(2);
    int applied = -1;  // the timer interval the screen last applied
    rig.host.onSceneChanged = [&] { applied = rig.race.scene.timer3Interval; };
    int whileOpen = -1;
    rig.host.onInputBox = [&] { whileOpen = applied; };
    rig.host.answers = {answer};
    rig.race.keyDown(16);
    EXPECT_EQ(whileOpen, 0) << answer;
    EXPECT_EQ(applied, std::string(answer) == "vorka" ? 0 : 1000) << answer;
    EXPECT_EQ(rig.race.s.lightCount, 2) << answer;
  }
}

TEST(AccessCode, TheCodeComesFromTheSettingAndIsExact) {
  for (const char* answer : {"Vorka", "", "vorka "}) {
    LightRig rig;
    rig.lightsUntil(2);
    rig.host.answers = {answer};
    rig.race.keyDown(16);
    EXPECT_FALSE(rig.race.debugMode) << answer;
    EXPECT_EQ(rig.host.messages.back(), "Annettu salasana oli väärä");
    EXPECT_EQ(rig.race.scene.timer3Interval, 1000);  // the countdown goes on
  }
  LightRig own;
  own.race.accessCode = "salainen";
  own.host.answers = {"salainen"};
  own.race.keyDown(16);
  EXPECT_TRUE(own.race.debugMode);
}

TEST(AccessCode, ShiftAfterGreenDoesNothing) {
  LightRig rig;
  rig.lightsUntil(5);
  rig.race.keyDown(16);
  EXPECT_TRUE(rig.host.messages.empty());
  EXPECT_EQ(rig.race.scene.timer3Interval, 1000);
}

}  // namespace

namespace {

// A press and release that both fall between two ticks still reach the
// next tick; a held key keeps reading as held.
TEST(Keys, ATapInsideOneTickIsSeenByTheNextTick) {
  {
    fake::GreenRig rig;
    rig.race.keyDown(38);
    rig.race.keyUp(38);
    fake::tick(rig.race);
    EXPECT_TRUE(rig.race.s.engineOn);   // Up started the engine
    EXPECT_FALSE(rig.race.s.upHeld);    // and the throttle is released again
  }
  {
    fake::GreenRig rig;
    rig.race.s.engineOn = true;
    rig.race.s.rph = 10;
    rig.race.keyDown(32);
    rig.race.keyUp(32);
    fake::tick(rig.race);
    EXPECT_TRUE(rig.race.s.launched);
  }
  {
    fake::GreenRig rig;
    rig.race.keyDown(27);
    rig.race.keyUp(27);
    fake::tick(rig.race);
    EXPECT_TRUE(fake::ended(rig.race));
    EXPECT_EQ(rig.host.files["voitto.tmp"], std::vector<std::string>{"False"});
  }
}

TEST(Keys, ATapCountsOnceAndAHeldKeyEveryTick) {
  fake::GreenRig rig;
  rig.race.keyDown(38);
  rig.race.keyUp(38);
  fake::tick(rig.race);
  const float afterTap = rig.race.s.rph;
  rig.race.s.engineOn = true;
  fake::tick(rig.race);  // nothing pressed: the revs do not climb
  EXPECT_LE(rig.race.s.rph, afterTap);
  rig.race.keyDown(38);
  fake::tick(rig.race);
  const float held1 = rig.race.s.rph;
  fake::tick(rig.race);
  EXPECT_GT(rig.race.s.rph, held1);  // still held: still revving
  EXPECT_TRUE(rig.race.s.upHeld);
}

}  // namespace
