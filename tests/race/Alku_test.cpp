// Alku: the panel turned into the race state, and the tables it uses.
#include <gtest/gtest.h>

#include <ostream>

#include "FakeRace.h"

using namespace kisa;

namespace {

// Each row holds the panel texts written into the fields of the same names, and the powerFactor
// and revRate that Alku must derive from them.
struct FigureRow {
  const char* what;
  const char* tehoz;
  const char* gear;
  const char* vaihteenvaihtoz;
  const char* kiihtyvyysz;
  const char* Väliz;
  const char* huonosäätöz;
  int powerFactor;
  float revRate;
};
// ctest shows the row by its name.
void PrintTo(const FigureRow& row, std::ostream* os) { *os << row.what; }

class AlkuFigures : public testing::TestWithParam<FigureRow> {};

TEST_P(AlkuFigures, PowerFactorAndRevRate) {
  const FigureRow& row = GetParam();
  // The rig owns the race with its fake host and sound; the panel writes field texts into that
  // race.
  fake::Rig rig;
  fake::Panel p{rig.race};
  p.set("tehoz", row.tehoz);
  p.set("gear", row.gear);
  p.set("vaihteenvaihtoz", row.vaihteenvaihtoz);
  p.set("kiihtyvyysz", row.kiihtyvyysz);
  p.set("Väliz", row.Väliz);
  p.set("huonosäätöz", row.huonosäätöz);
  // Alku reads the panel only here, so every field is set first.
  rig.race.alkuAsetukset();
  EXPECT_EQ(rig.race.s.powerFactor, row.powerFactor);
  EXPECT_FLOAT_EQ(rig.race.s.revRate, row.revRate);
}

// In "half to even twice", kiihtyvyysz "2,5" is read with a comma as the decimal point, which
// gives the revRate of 2.5.
INSTANTIATE_TEST_SUITE_P(
    Table, AlkuFigures,
    testing::Values(
        // a = 60 - 10 = 50, b = round(27.5) = 28, c = 38, round(3.8) = 4
        FigureRow{"worked example", "60", "5", "5", "2", "0", "0", 4, 2.0f},
        // b = round(50 - 13.5) = round(36.5) = 36 (halves to even), c = 46
        FigureRow{"half to even down", "60", "5", "3", "2", "0", "0", 5, 2.0f},
        // c = round(28 + 2.5 * 5) = round(40.5) = 40, round((40 - 15) * 0.1) = round(2.5) = 2
        FigureRow{"half to even twice", "60", "5", "5", "2,5", "15", "0", 2, 2.5f},
        // bad tuning above 10 slows the revs by one: c = 28 + 5
        FigureRow{"bad tuning 11", "60", "5", "5", "2", "0", "11", 3, 1.0f},
        FigureRow{"bad tuning 10 is not above 10", "60", "5", "5", "2", "0", "10", 4, 2.0f},
        FigureRow{"rev rate 1 is not lowered", "60", "5", "5", "1", "0", "25", 3, 1.0f},
        // negative power figures stay negative: a = -10, b = round(-32.5) = -32, c = -22
        FigureRow{"weak car", "0", "5", "5", "2", "0", "0", -2, 2.0f}),
    fake::rowName);

// Each durability has its own scale: turbo 100 becomes 10000 (×100), gearbox 37 becomes 185 (×5)
// and tyres 12000 become 120000 (×10).
TEST(Alku, DurabilitiesAreScaledIntoCounters) {
  fake::Rig rig;
  fake::Panel p{rig.race};
  p.set("moottorihajoz", "0");
  p.set("turbohajoz", "100");
  p.set("lootahajoz", "37");
  p.set("RengasHajoz", "12000");
  rig.race.alkuAsetukset();
  EXPECT_EQ(rig.race.s.engineLife, 0);
  EXPECT_EQ(rig.race.s.turboLife, 10000);
  EXPECT_EQ(rig.race.s.gearboxLife, 185);
  EXPECT_FLOAT_EQ(rig.race.s.tyreLife, 120000.0f);
}

TEST(Alku, ResetsTheScreenForTheStart) {
  fake::Rig rig;
  // The scene starts with mid-race values, so the checks below show that Alku reset them.
  rig.race.scene.car1Top = 5000;
  rig.race.scene.lamps = {Lamppu::Puna, Lamppu::Puna, Lamppu::Puna, Lamppu::Viher};
  rig.race.scene.panelVisible = true;
  rig.race.alkuAsetukset();
  const RaceScene& sc = rig.race.scene;
  EXPECT_EQ(sc.car1Top, 100);
  EXPECT_EQ(sc.car2Top, 100);
  EXPECT_TRUE(sc.treeVisible);
  EXPECT_EQ(sc.treeTop, -2055);
  EXPECT_EQ(sc.lamps, (std::array<Lamppu, 4>{Lamppu::Puna2, Lamppu::Puna2, Lamppu::Puna2,
                                             Lamppu::Viher2}));
  EXPECT_EQ(sc.lampBack[0], 128u);
  EXPECT_FALSE(sc.panelVisible);
  EXPECT_FALSE(sc.panelEnabled);
  EXPECT_EQ(sc.timer3Interval, 45);
  EXPECT_EQ(rig.race.s.drive, 1);
  EXPECT_EQ(rig.race.s.drive2, 1);
  EXPECT_EQ(rig.race.s.fadeVolume2, 45);
  // markSide is picked at random, but it is always 1 or 2.
  EXPECT_TRUE(rig.race.s.markSide == 1 || rig.race.s.markSide == 2);
  // Scenery 3 from ratatiedot.tmp, then the drawing is cleared.
  EXPECT_EQ(rig.host.calls, (std::vector<std::string>{"tausta3", "cls"}));
}

TEST(Alku, SceneryOutsideOneToEightStaysEmpty) {
  for (const char* line : {" 0 ", " 9 ", "-1 "}) {
    fake::Rig rig;
    // The file gets three lines, because two lines stop Alku with InputPastEnd (see
    // ShortTrackFileStopsIt).
    rig.host.files["ratatiedot.tmp"] = {line, " 1 ", " 10 "};
    rig.race.alkuAsetukset();
    // Only "cls" is called, so no scenery is loaded for 0, 9 or -1.
    EXPECT_EQ(rig.host.calls, std::vector<std::string>{"cls"}) << line;
  }
}

TEST(Alku, OpponentSettingsAndSkidMarkPair) {
  fake::Rig rig;
  fake::Panel p{rig.race};
  p.set("hp2z", "700");
  p.set("gear2", "6");
  p.set("pito2z", "33");
  p.set("Turbo2z", "False");
  p.set("Väli2z", "7");
  p.set("Putki2z", "0");
  p.set("RPHMax2z", "31");
  rig.race.alkuAsetukset();
  const RaceState& s = rig.race.s;
  EXPECT_EQ(s.hp2, 700);
  EXPECT_EQ(s.gears2, 6);
  EXPECT_EQ(s.grip2, 33);
  EXPECT_FALSE(s.turbo2);
  EXPECT_EQ(s.ratio2, 7);
  EXPECT_EQ(s.exhaust2, 0);
  EXPECT_EQ(s.rphMax2, 31);
  // hp2 700 is at the last boundary of the table below, which gives pair 5.
  EXPECT_EQ(rig.race.scene.opponentMarkPair, 5);
}

TEST(Alku, SkidMarkPairByOpponentPower) {
  // The pair steps up at 130, 250, 400 and 700, and anything from 700 on stays at 5.
  const std::pair<int, int> rows[] = {{0, 1},   {129, 1}, {130, 2}, {249, 2}, {250, 3},
                                      {399, 3}, {400, 4}, {699, 4}, {700, 5}, {5000, 5}};
  for (auto [hp, pair] : rows) EXPECT_EQ(RaceSimulation::opponentMarkPair(hp), pair) << hp;
}

TEST(Alku, GearboxTurboAndBoostFromThePanel) {
  fake::Rig rig;
  // Separate temporary panels all write into the same race, so the three settings add up.
  fake::Panel{rig.race}.scroll(2);
  fake::Panel{rig.race}.turboz(1);
  fake::Panel{rig.race}.ahtosäätöz(27);
  rig.race.alkuAsetukset();
  EXPECT_EQ(rig.race.s.gearboxType, "Manuaali");
  EXPECT_TRUE(rig.race.s.hasTurbo);
  EXPECT_EQ(rig.race.s.boostSetting, 27);
}

TEST(Alku, OpponentSoundsStartOnlyWithAShownOpponent) {
  fake::Rig shown;
  shown.race.soundOn = true;
  shown.race.s.opponentShown = true;
  fake::Panel{shown.race}.set("Turbo2z", "True");
  fake::Panel{shown.race}.set("Putki2z", "12");
  shown.race.alkuAsetukset();
  // Sound 21 always loops, 22 comes with the turbo, and 23 carries the exhaust of 12. Sound 4 is
  // set and played after them.
  EXPECT_EQ(shown.sound.calls,
            (std::vector<std::string>{"set 21 2000 60 80", "loop 21", "set 22 2000 10 70",
                                      "loop 22", "set 23 2000 12 60", "loop 23",
                                      "set 4 -1 50 0", "play 4"}));

  fake::Rig quiet;
  quiet.race.soundOn = true;
  fake::Panel{quiet.race}.set("Putki2z", "1");  // an exhaust of 1 or less stays silent
  quiet.race.s.opponentShown = true;
  fake::Panel{quiet.race}.set("Turbo2z", "False");
  quiet.race.alkuAsetukset();
  EXPECT_EQ(quiet.sound.calls, (std::vector<std::string>{"set 21 2000 60 80", "loop 21",
                                                         "set 4 -1 50 0", "play 4"}));

  // opponentShown is left unset, so no sound call is made at all, not even the one for 4.
  fake::Rig testDrive;
  testDrive.race.soundOn = true;
  testDrive.race.alkuAsetukset();
  EXPECT_TRUE(testDrive.sound.calls.empty());
}

// A field that cannot be converted stops Alku with the fault of its kind:
// the tester's text written back through the panel leaves the value unread
// (an empty field), or a value outside the race's field overflows.
TEST(Alku, BadFieldsStopIt) {
  struct Row {
    const char* field;
    const char* value;
    int code;
  };
  const Row rows[] = {
      {"Tyhjäkäyntiz", "", fault::TypeMismatch},
      {"pitoz", "x", fault::TypeMismatch},
      {"tehoz", "40000", fault::Overflow},    // 16-bit
      {"gear", "256", fault::Overflow},       // a byte
      {"gear2", "-1", fault::Overflow},
      {"Turbo2z", "Joo", fault::TypeMismatch},
      {"moottorihajoz", "300000000", fault::Overflow},  // x 10 leaves 32 bits
      {"kiihtyvyysz", "1E+300", fault::Overflow},      // beyond a Single
  };
  for (const Row& row : rows) {
    // A fresh rig for each row makes its bad field the only bad input.
    fake::Rig rig;
    fake::Panel{rig.race}.set(row.field, row.value);
    try {
      rig.race.alkuAsetukset();
      ADD_FAILURE() << "no fault for '" << row.value << "'";
    } catch (const Fault& f) {
      EXPECT_EQ(f.code(), row.code) << row.value;
    }
  }
}

TEST(Alku, ShortTrackFileStopsIt) {
  fake::Rig rig;
  // The file has two lines, one short of the three that Alku reads.
  rig.host.files["ratatiedot.tmp"] = {" 3 ", " 2 "};
  try {
    rig.race.alkuAsetukset();
    ADD_FAILURE();
  } catch (const Fault& f) {
    EXPECT_EQ(f.code(), fault::InputPastEnd);
  }
}

TEST(TickPeriod, FollowsTheGameSpeedOption) {
  EXPECT_DOUBLE_EQ(RaceSimulation::tickPeriodFor(0), 0.06);
  EXPECT_DOUBLE_EQ(RaceSimulation::tickPeriodFor(1), 0.04);
  EXPECT_DOUBLE_EQ(RaceSimulation::tickPeriodFor(2), 0.03);
  // Options other than 0 to 2, such as 7, get the same period as option 1.
  EXPECT_DOUBLE_EQ(RaceSimulation::tickPeriodFor(7), 0.04);
}

}  // namespace
