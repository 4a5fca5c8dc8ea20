// The opponent, the finish and the result, the breakdowns.
#include <gtest/gtest.h>

#include <ostream>

#include "FakeRace.h"

using namespace kisa;

namespace {

TEST(Opponent, TakesOffOnTheFirstTickWhenOnItsLimiterAtGreen) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  s.rph2 = 30;  // limiter 30
  rig.race.opponentTick();
  EXPECT_EQ(s.gearNo2, 1);
  // gears 5: (5 - 1) + 30 * 0.02 = 4.6, then the spin moves it by one at most;
  // wheelspin 300 * 5 + 6, less the grip's first bite.
  EXPECT_NEAR(s.rph2, 4.6f, 1.0001);
  EXPECT_NEAR(s.wheelspin2, 1506 - (40 * 0.5 + 4.6 + 3) - 12, 1e-3);
}

TEST(Opponent, BelowItsLimiterItClimbsFirst) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  s.rph2 = 20;
  rig.race.opponentTick();
  EXPECT_EQ(s.gearNo2, 0);
  EXPECT_FLOAT_EQ(s.rph2, 20 + 6 * 0.05f + 5 * 0.5f);
}

TEST(Opponent, ChangeDropsTheRevs) {
  fake::GreenRig rig([](fake::Panel& p) {
    p.set("gear2", "4");
    p.set("RPHMax2z", "30");
    p.set("hp2z", "0");  // no wheelspin to move the revs after the change
  });
  rig.race.s.rph2 = 30;
  rig.race.opponentTick();
  EXPECT_NEAR(rig.race.s.rph2, 3.6, 1e-6);  // 3 + 2 % of 30
}

TEST(Opponent, RevsBeforeGreenOnlyOnceTheLightsRun) {
  fake::Rig rig;
  rig.race.alkuMääritykset();
  rig.race.alkuAsetukset();
  RaceState& s = rig.race.s;
  for (int i = 0; i < 100; ++i) rig.race.opponentRevving();
  EXPECT_EQ(s.rph2, 0);
  s.lightCount = 1;
  float top = 0;
  for (int i = 0; i < 100; ++i) {
    rig.race.opponentRevving();
    top = std::max(top, s.rph2);
  }
  EXPECT_GT(top, 10);
  // It may stand above its limiter: the blips stop at limiter + hp/100 + 5.
  EXPECT_LT(top, 30 + 3 + 5 + 3 + 3);
}

// Who wins, by the positions when the cars cross.
struct FinishRow {
  const char* what;
  double ownTop, opponentTop;   // before the finishing tick
  bool opponentFinishedFirst;
  bool falseStart;
  bool won;
  const char* title;
  bool cheer;  // the crowd cheered when the player crossed
};
// ctest shows the row by its name.
void PrintTo(const FinishRow& row, std::ostream* os) { *os << row.what; }

class Finish : public testing::TestWithParam<FinishRow> {};

TEST_P(Finish, DecidesTheWinner) {
  const FinishRow& row = GetParam();
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  s.launched = s.engineOn = true;
  s.falseStart = row.falseStart;
  s.drive = 100;
  s.drive2 = 100;
  s.gearNo = s.gears;
  s.gearNo2 = s.gears2;
  s.rph2 = 1;
  s.raceTicks = 80;
  rig.race.scene.car1Top = row.ownTop;
  rig.race.scene.car2Top = row.opponentTop;
  if (row.opponentFinishedFirst) {
    rig.race.opponentTick();
    ASSERT_NE(rig.race.panel.Aika2z, "0");
  }
  rig.race.ownCarTick();
  ASSERT_FALSE(s.running);
  rig.race.opponentTick();  // the same tick goes on with the opponent
  EXPECT_EQ(rig.race.won, row.won);
  EXPECT_EQ(rig.race.taulu.otsikko, row.title);
  EXPECT_EQ(rig.race.taulu.ownCarWins, row.won);
  EXPECT_EQ(rig.race.panel.Voititko, row.won ? "True" : "False");
  bool cheered = std::count(rig.sound.calls.begin(), rig.sound.calls.end(), "play 5") > 0;
  EXPECT_EQ(cheered, row.cheer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Finish,
    testing::Values(
        FinishRow{"ahead", 8990, 8000, false, false, true, "Voitit kilpailun", true},
        FinishRow{"opponent first", 8990, 8990, true, false, false, "Hävisit kilpailun", false},
        // Both cross in one tick: the player's finish first, then decided
        // again from the positions after both moved.
        FinishRow{"both in one tick, opponent further", 8960, 8970, false, false, false,
                  "Hävisit kilpailun", true},
        FinishRow{"both in one tick, player further", 8990, 8955, false, false, true,
                  "Voitit kilpailun", true},
        // Level when the player crosses (the opponent standing on the line).
        FinishRow{"equal positions lose", 8960, 9010, false, false, false,
                  "Hävisit kilpailun", false},
        FinishRow{"false start ahead still loses", 8990, 100, false, true, false,
                  "Otit varaslähdön ja hävisit kisan", true},
        FinishRow{"false start after the opponent", 8990, 8990, true, true, false,
                  "Otit varaslähdön ja hävisit kisan", false}),
    fake::rowName);

TEST(Finish, TimesAndTheBoard) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  s.launched = s.engineOn = true;
  s.drive = 100;
  s.raceTicks = 61;
  s.reactionTicks = 3;
  rig.race.scene.car1Top = 8990;
  rig.race.ownCarTick();
  EXPECT_EQ(rig.race.panel.aikaz, "12,2");
  EXPECT_EQ(rig.race.panel.reaktioz, "0,6");
  EXPECT_TRUE(rig.race.scene.ajatVisible);
  EXPECT_EQ(rig.race.scene.ajat, "Reaktio 0,6   Loppuaika 12,2");
  EXPECT_EQ(rig.host.boards, 1);
  EXPECT_FALSE(rig.host.raceScreen);
  EXPECT_EQ(rig.host.files["äänentaso.tmp"], std::vector<std::string>{"True"});
  EXPECT_EQ(std::count(rig.sound.calls.begin(), rig.sound.calls.end(), "stopAll"), 1);
  EXPECT_EQ(rig.race.scene.timer3Interval, 0);
}

TEST(Finish, DebugModeKeepsThePanelInsteadOfTheBoard) {
  fake::GreenRig rig;
  rig.race.debugMode = true;
  rig.race.s.launched = rig.race.s.engineOn = true;
  rig.race.s.drive = 100;
  rig.race.scene.car1Top = 8990;
  rig.race.ownCarTick();
  EXPECT_TRUE(rig.race.scene.panelVisible);
  EXPECT_EQ(rig.host.boards, 0);
  EXPECT_EQ(rig.host.files.count("äänentaso.tmp"), 0u);
}

TEST(Finish, DurabilityLeftInPercent) {
  fake::GreenRig rig;
  RaceState& s = rig.race.s;
  s.launched = s.engineOn = true;
  s.drive = 100;
  s.engineLife = -5;
  s.turboLife = 5049;
  s.gearboxLife = 37;
  s.tyreLife = -0.5f;  // worn below 0.1 %: the figure goes negative
  rig.race.scene.car1Top = 8990;
  rig.race.ownCarTick();
  EXPECT_EQ(fake::Panel{rig.race}["moottorihajoz"], "0");
  EXPECT_EQ(fake::Panel{rig.race}["turbohajoz"], "50");
  EXPECT_EQ(fake::Panel{rig.race}["lootahajoz"], "7");
  EXPECT_EQ(fake::Panel{rig.race}["RengasHajoz"], "-1");
}

TEST(Breakdowns, EachNoticeOnceAndTheRaceGoesOn) {
  fake::GreenRig rig([](fake::Panel& p) {
    p.set("moottorihajoz", "0");
    p.turboz(1);
    p.ahtosäätöz(30);
    p.set("lootahajoz", "0");
  });
  RaceState& s = rig.race.s;
  rig.race.lightTick();
  EXPECT_EQ(rig.race.scene.vikalista,
            (std::vector<std::string>{"Moottori leikkasi", "Vaihteistosi hajosi"}));
  EXPECT_TRUE(rig.race.scene.vikalistaVisible);
  EXPECT_TRUE(s.engineCut);
  for (int i = 0; i < 250; ++i) rig.race.engineTick();
  rig.race.lightTick();
  rig.race.lightTick();
  EXPECT_EQ(rig.race.scene.vikalista.back(), "Turbosi hajosi");
  EXPECT_EQ(rig.race.scene.vikalista.size(), 3u);
  EXPECT_FALSE(s.hasTurbo);
  EXPECT_EQ(s.boostGauge, 0);
  EXPECT_EQ(std::count(rig.sound.calls.begin(), rig.sound.calls.end(), "stop 13"), 1);
  // A cut engine still drives.
  s.launched = s.engineOn = true;
  s.drive = 20;
  rig.race.ownCarTick();
  EXPECT_GT(rig.race.scene.car1Top, 100);
}

TEST(Keys, EscBeforeTheFinishIsALoss) {
  fake::GreenRig rig;
  rig.race.won = false;
  rig.race.s.keyState[27] = -1;
  rig.race.pressed();
  EXPECT_TRUE(fake::ended(rig.race));
  EXPECT_EQ(rig.host.files["voitto.tmp"], std::vector<std::string>{"False"});
  EXPECT_EQ(rig.host.files.count("äänentaso.tmp"), 0u);
  EXPECT_EQ(rig.host.boards, 1);
}

TEST(Keys, AKeyAfterTheFinishBringsTheBreakdownsToTheBoard) {
  fake::GreenRig rig;
  rig.race.debugMode = true;
  rig.race.scene.vikalista = {"Kumi puhkesi"};
  rig.race.s.launched = rig.race.s.engineOn = true;
  rig.race.s.drive = 100;
  rig.race.scene.car1Top = 8990;
  rig.race.ownCarTick();
  rig.race.keyDown('A');
  EXPECT_EQ(rig.race.taulu.vikaLista, std::vector<std::string>{"Kumi puhkesi"});
  EXPECT_EQ(rig.host.boards, 1);
}

// After the finish: with breakdowns the first key on the board shows them
// and the next ends the race; without any the first key ends it.
TEST(Board, FirstKeyShowsTheBreakdownsNextKeyCloses) {
  fake::GreenRig broken;
  broken.race.scene.vikalista = {"Turbosi hajosi", "Kumi puhkesi"};
  broken.race.scene.ajatVisible = true;
  broken.race.taulu.visible = true;  // the finish showed the board
  broken.race.boardKey();
  EXPECT_EQ(broken.race.taulu.vikaLista, broken.race.scene.vikalista);
  EXPECT_EQ(broken.host.boards, 1);
  EXPECT_TRUE(broken.host.written.empty());
  broken.race.boardKey();
  EXPECT_TRUE(fake::ended(broken.race));
  EXPECT_EQ(broken.host.files["ajettu.tmp"], std::vector<std::string>{"True"});

  fake::GreenRig whole;
  whole.race.scene.ajatVisible = true;
  whole.race.taulu.visible = true;
  whole.race.boardKey();
  EXPECT_TRUE(fake::ended(whole.race));
  EXPECT_EQ(whole.host.boards, 0);
}

TEST(Board, CloseEndsTheRaceUnlessInDebugMode) {
  fake::GreenRig normal;
  normal.race.closeBoard();
  EXPECT_TRUE(fake::ended(normal.race));
  fake::GreenRig debug;
  debug.race.debugMode = true;
  debug.race.closeBoard();
  EXPECT_FALSE(debug.race.over());
  EXPECT_TRUE(debug.host.raceScreen);
  EXPECT_TRUE(debug.host.written.empty());
}

// A test drive: no opponent name, 50 hp, invisible and silent, but it
// drives, finishes and can win.
// A launch with the revs at the limiter can stall the engine; the screen
// says so until Up starts it again.
TEST(Stall, TheHintShowsWhileTheEngineIsStalledAfterTheLaunch) {
  fake::GreenRig rig;
  rig.race.s.engineOn = true;
  rig.race.s.launched = true;
  rig.race.s.rph = 0;
  rig.race.engineTick();
  EXPECT_FALSE(rig.race.s.engineOn);
  EXPECT_TRUE(rig.race.scene.stallHintVisible);
  rig.race.keyDown(38);
  for (int i = 0; i < 20 && !rig.race.s.engineOn; ++i) fake::tick(rig.race);
  EXPECT_TRUE(rig.race.s.engineOn);
  EXPECT_FALSE(rig.race.scene.stallHintVisible);

  fake::GreenRig standing;  // not launched: no hint
  standing.race.engineTick();
  EXPECT_FALSE(standing.race.scene.stallHintVisible);
}

TEST(TestDrive, TheInvisibleOpponentStillRaces) {
  fake::Rig rig;
  rig.host.files["vastus.tmp"] = {"", " 50 ", " 4 ", " 35 ", "False", " 0 ", " 26 ", " 5 "};
  rig.race.alkuMääritykset();
  rig.race.alkuAsetukset();
  rig.race.s.lightCount = 5;
  rig.race.s.greenGiven = true;
  rig.sound.calls.clear();
  int ticks = 0;
  while (rig.race.panel.Aika2z == "0" && ticks < 1000) {
    fake::tick(rig.race);
    ++ticks;
  }
  EXPECT_LT(ticks, 1000);
  EXPECT_FALSE(rig.race.won);  // the player never launched
  EXPECT_EQ(rig.race.panel.Voititko, "False");
  EXPECT_TRUE(rig.host.painted.empty());
  for (const auto& c : rig.sound.calls) {
    EXPECT_NE(c, "play 25");
    EXPECT_NE(c, "play 24");
  }
}

}  // namespace
