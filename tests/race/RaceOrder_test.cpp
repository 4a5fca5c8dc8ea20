// Reading the race order into the panel (AlkuMääritykset), the start-up
// sequence with bad order files, and the result files of ExitRace.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "FakeRace.h"
#include "common/PrintForm.h"

using namespace kisa;

namespace {

using Files = std::map<std::string, std::vector<std::string>>;

TEST(AlkuMaaritykset, SampleOrderFillsThePanel) {
  fake::Rig rig;
  rig.race.alkuMääritykset();
  const fake::Panel p{rig.race};
  EXPECT_TRUE(rig.faults.empty());
  EXPECT_TRUE(rig.race.lukematta.empty());
  const std::pair<const char*, const char*> fields[] = {
      {"hp2z", "300"},   {"gear2", "5"},       {"pito2z", "40"},       {"Turbo2z", "True"},
      {"Putki2z", "12"}, {"RPHMax2z", "30"},   {"Väli2z", "6"},        {"tehoz", "60"},
      {"Väliz", "10"},   {"pitoz", "20"},      {"Tyhjäkäyntiz", "6"},  {"kiihtyvyysz", "2"},
      {"gear", "5"},     {"vaihteenvaihtoz", "5"}, {"rphmaxz", "26"},  {"moottorihajoz", "100"},
      {"putkistoz", "10"}, {"huonosäätöz", "0"}, {"Sytkäz", "0"}};
  for (auto [field, shown] : fields) EXPECT_EQ(p[field], shown) << field;
  EXPECT_EQ(Paneeli::laatikko(rig.race.tilaus), 1);
  EXPECT_EQ(Paneeli::turbo(rig.race.tilaus), 0);
  EXPECT_EQ(Paneeli::ahtosäätö(rig.race.tilaus), 13);  // 0.7 bar
  EXPECT_EQ(rig.race.engineSound, "v8");
  EXPECT_EQ(rig.race.engineSound2, "v62");
  EXPECT_EQ(rig.race.scene.ownMarkPair, 3);
  EXPECT_TRUE(rig.race.soundOn);
  EXPECT_TRUE(rig.race.s.opponentShown);
  EXPECT_TRUE(rig.race.scene.car2Visible);
  EXPECT_EQ(rig.host.calls, (std::vector<std::string>{"auto2 Kuplavolkkari", "fileääni", "auto1"}));
}

// One line of tiedot.tmp and what it does to the panel and the state.
struct LineRow {
  int line;  // 1-based
  const char* text;
  std::function<void(const RaceSimulation&)> check;
};

TEST(AlkuMaaritykset, OwnCarLines) {
  auto ahto = [](const RaceSimulation& r) { return Paneeli::ahtosäätö(r.tilaus); };
  auto laatikko = [](const RaceSimulation& r) { return Paneeli::laatikkoz(r.tilaus); };
  const LineRow rows[] = {
      {10, " 4 ", [&](const RaceSimulation& r) { EXPECT_EQ(ahto(r), 30); }},
      {10, " 9,5 ", [&](const RaceSimulation& r) { EXPECT_EQ(ahto(r), 30); }},
      {10, " 0 ", [&](const RaceSimulation& r) { EXPECT_EQ(ahto(r), 10); }},
      {10, " 3.9 ", [&](const RaceSimulation& r) { EXPECT_EQ(ahto(r), 29); }},
      // The Single the career writes, read as the race reads it: 1,4 x 5 is 7.
      {10, " 1,4 ", [&](const RaceSimulation& r) { EXPECT_EQ(ahto(r), 17); }},
      {8, "Manual", [&](const RaceSimulation& r) { EXPECT_EQ(laatikko(r), "Manuaali"); }},
      {8, "auto", [&](const RaceSimulation& r) { EXPECT_EQ(laatikko(r), "Automaatti"); }},
      {8, "manual", [&](const RaceSimulation& r) { EXPECT_EQ(laatikko(r), "Automaatti"); }},
      {9, "True",
       [](const RaceSimulation& r) {
         EXPECT_EQ(Paneeli::turbo(r.tilaus), 1);
         EXPECT_TRUE(r.s.hasTurbo);
       }},
      {9, "true", [](const RaceSimulation& r) { EXPECT_EQ(Paneeli::turbo(r.tilaus), 0); }},
      {5, " 2,5 ", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.teksti(Paneeli::kenttä("kiihtyvyysz"), r.tilaus, r.lukematta), "2,5"); }},
      {1, " 12,5 ", [](const RaceSimulation& r) { EXPECT_EQ(r.tilaus.auto_.Hp, 12); }},  // halves to even
      {18, "r5", [](const RaceSimulation& r) { EXPECT_EQ(r.scene.ownMarkPair, 5); }},
      {18, "R5", [](const RaceSimulation& r) { EXPECT_EQ(r.scene.ownMarkPair, 1); }},
      {18, " r2 ", [](const RaceSimulation& r) { EXPECT_EQ(r.scene.ownMarkPair, 1); }},
      {19, "True", [](const RaceSimulation& r) { EXPECT_TRUE(r.s.lockedRear); }},
      {19, "Tosi", [](const RaceSimulation& r) { EXPECT_FALSE(r.s.lockedRear); }},
      {17, "s42", [](const RaceSimulation& r) { EXPECT_EQ(r.engineSound, "s42"); }},
  };
  for (const LineRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.line) + ": '" + row.text + "'");
    fake::Rig rig;
    rig.host.files["tiedot.tmp"][row.line - 1] = row.text;
    rig.race.alkuMääritykset();
    EXPECT_TRUE(rig.faults.empty());
    row.check(rig.race);
  }
}

// A bad line is reported and left empty; every other line of the order is
// still read into the race's values.
TEST(AlkuMaaritykset, OneBadLineLeavesTheRestRead) {
  fake::Rig rig;
  rig.host.files["tiedot.tmp"][3] = "kuusi";  // the idle speed
  rig.host.files["vastus.tmp"][6] = "1E+30";  // the opponent's limiter
  rig.race.alkuMääritykset();
  EXPECT_EQ(rig.faults, (std::vector<int>{fault::Overflow, fault::TypeMismatch}));
  const fake::Panel p{rig.race};
  EXPECT_EQ(p["Tyhjäkäyntiz"], "");
  EXPECT_EQ(p["RPHMax2z"], "");
  EXPECT_TRUE(rig.race.lukematta.onko("tiedot.tmp", 4));
  EXPECT_TRUE(rig.race.lukematta.onko("vastus.tmp", 7));

  // Everything else is what the order says.
  RaceOrder expected = RaceOrder::read(fake::sampleOrder());
  expected.auto_.Tyhjäkäynti = rig.race.tilaus.auto_.Tyhjäkäynti;
  expected.vastus.rajoitin = rig.race.tilaus.vastus.rajoitin;
  DataFiles got = rig.race.tilaus.files(), want = expected.files();
  for (const char* alku : {"hajo.tmp", "ratatiedot.tmp"}) {  // the track is Alku's
    got.erase(alku);
    want.erase(alku);
  }
  EXPECT_EQ(got, want);
  EXPECT_EQ(rig.race.engineSound, "v8");
  EXPECT_EQ(rig.race.engineSound2, "v62");
  EXPECT_EQ(rig.race.scene.ownMarkPair, 3);

  // Typed in on the panel, the value is read again and Alku takes it.
  fake::Panel{rig.race}.set("Tyhjäkäyntiz", "7");
  fake::Panel{rig.race}.set("RPHMax2z", "29");
  EXPECT_TRUE(rig.race.lukematta.empty());
  rig.race.alkuAsetukset();
  EXPECT_EQ(rig.race.s.idleRph, 7);
  EXPECT_EQ(rig.race.s.rphMax2, 29);
}

// The boost switch moved on the panel sets the pressure it stands for; left
// alone it keeps the pressure read.
TEST(Paneeli, BoostSwitchAndPressure) {
  RaceOrder o = Paneeli::oletus();
  for (int n = 10; n <= 30; ++n) {
    Paneeli::asetaAhto(o, n);
    EXPECT_EQ(Paneeli::ahtosäätö(o), n);
  }
  o.auto_.Ahtopaine = 0.7;
  Paneeli::asetaAhto(o, 13);
  EXPECT_DOUBLE_EQ(o.auto_.Ahtopaine, 0.7);
  EXPECT_EQ(Paneeli::ahtosäätö(Paneeli::oletus()), 20);
}

TEST(AlkuMaaritykset, OpponentEngineByPower) {
  const std::pair<double, const char*> rows[] = {
      {0, "s4"},     {109, "s4"},   {109.9, "s4"}, {110, "s42"},  {154, "s42"},
      {155, "s6"},   {200, "s62"},  {250, "v6"},   {300, "v62"},  {400, "v8"},
      {599, "v8"},   {600, "v10"},  {800, "v102"}, {999, "v102"}, {1000, "v12"}};
  for (auto [hp, name] : rows) EXPECT_EQ(RaceSimulation::opponentEngine(hp), name) << hp;
}

TEST(AlkuMaaritykset, TestDriveHasNoShownOpponent) {
  fake::Rig rig;
  rig.host.files["vastus.tmp"] = {"", " 50 ", " 4 ", " 35 ", "False", " 0 ", " 26 ", " 5 "};
  rig.race.alkuMääritykset();
  EXPECT_FALSE(rig.race.s.opponentShown);
  EXPECT_FALSE(rig.race.scene.car2Visible);
  EXPECT_EQ(rig.race.engineSound2, "s4");
  EXPECT_EQ(rig.race.tilaus.vastus.hp, 50);
}

TEST(AlkuMaaritykset, SponsorStickerOnlyOnTrue) {
  for (const char* line : {"True", "true", "False", " True"}) {
    fake::Rig rig;
    rig.host.files["sponssi.tmp"] = {line};
    rig.race.alkuMääritykset();
    bool loaded = rig.host.calls.back() == "spon1";
    EXPECT_EQ(loaded, std::string(line) == "True") << line;
  }
}

TEST(AlkuMaaritykset, CarNameLeavingItsFolderIsRefused) {
  // The opponent's name comes from a file: the screen refuses separators and
  // "..", and the fake stands in for that with a missing picture.
  fake::Rig rig;
  rig.host.missingPictures.insert("Kuplavolkkari");
  rig.race.alkuMääritykset();
  EXPECT_EQ(rig.faults, std::vector<int>{fault::FileNotFound});
  // The car is drawn empty but the race goes on with the opponent.
  EXPECT_TRUE(rig.race.s.opponentShown);
  EXPECT_TRUE(rig.race.scene.car2Visible);
}

// ---- bad order files, through the whole start-up ------------------------------------

struct BadOrder {
  const char* what;
  std::function<void(Files&, fake::Host&)> spoil;
  std::vector<int> faults;           // codes handed to the fault handler, in order
  std::vector<std::string> messages; // the race program's own messages
  bool raceRan;
};
// ctest shows the row by its name.
void PrintTo(const BadOrder& row, std::ostream* os) { *os << row.what; }

class StartUp : public testing::TestWithParam<BadOrder> {};

TEST_P(StartUp, ExplainsAndEnds) {
  const BadOrder& row = GetParam();
  fake::Rig rig;
  row.spoil(rig.host.files, rig.host);
  bool looped = false;
  rig.host.onPause = [&](double) {
    looped = true;
    rig.race.s.keyState[27] = -1;  // Esc on the first tick
  };
  EXPECT_TRUE(fake::runProgram(rig.race, rig.host));
  EXPECT_EQ(rig.faults, row.faults);
  EXPECT_EQ(rig.host.messages, row.messages);
  EXPECT_EQ(looped, row.raceRan);
  // Whatever happened, the career program is told the race was lost.
  // A race that ran (and was abandoned) leaves its time slip first.
  std::vector<std::string> written{"voitto.tmp", "ajettu.tmp", "voitto.tmp", "ajettu.tmp", "hajo.tmp"};
  if (row.raceRan) written.insert(written.begin() + 2, "aikalappu.tmp");
  EXPECT_EQ(rig.host.written, written);
  EXPECT_EQ(rig.host.files["voitto.tmp"], std::vector<std::string>{"False"});
  EXPECT_EQ(rig.host.files["ajettu.tmp"], std::vector<std::string>{"True"});
}

const std::string Alun = kisaviesti::AlunVika;
const std::string Hajo = kisaviesti::HajoHäiriö;

INSTANTIATE_TEST_SUITE_P(
    Table, StartUp,
    testing::Values(
        BadOrder{"good order", [](Files&, fake::Host&) {}, {}, {}, true},
        BadOrder{"missing opponent file", [](Files& f, fake::Host&) { f.erase("vastus.tmp"); },
                 {53, 13}, {Alun}, false},
        BadOrder{"missing own car file", [](Files& f, fake::Host&) { f.erase("tiedot.tmp"); },
                 {53, 13}, {Alun}, false},
        BadOrder{"missing track file", [](Files& f, fake::Host&) { f.erase("ratatiedot.tmp"); },
                 {53}, {Alun}, false},
        // The sticker only: the race goes on without it.
        BadOrder{"missing sponsor file", [](Files& f, fake::Host&) { f.erase("sponssi.tmp"); },
                 {53}, {}, true},
        BadOrder{"own car file one line short",
                 [](Files& f, fake::Host&) { f["tiedot.tmp"].pop_back(); }, {62, 13}, {Alun},
                 false},
        BadOrder{"opponent file three lines short",
                 [](Files& f, fake::Host&) { f["vastus.tmp"].resize(5); }, {62, 62, 62, 13},
                 {Alun}, false},
        BadOrder{"letter for the power",
                 [](Files& f, fake::Host&) { f["tiedot.tmp"][0] = "kuusikymmentä"; }, {13, 13},
                 {Alun}, false},
        BadOrder{"letter for the opponent's gears",
                 [](Files& f, fake::Host&) { f["vastus.tmp"][2] = " 4x "; }, {13, 13}, {Alun},
                 false},
        BadOrder{"letter in the track's scenery line",
                 [](Files& f, fake::Host&) { f["ratatiedot.tmp"][0] = "a"; }, {13}, {Alun},
                 false},
        BadOrder{"two durabilities above 10000",
                 [](Files& f, fake::Host&) {
                   f["tiedot.tmp"][11] = " 10001 ";
                   f["tiedot.tmp"][14] = " 99999 ";
                 },
                 {}, {Hajo, Hajo}, true},
        BadOrder{"durability of exactly 10000",
                 [](Files& f, fake::Host&) { f["tiedot.tmp"][12] = " 10000 "; }, {}, {}, true},
        BadOrder{"boost below the switch",
                 [](Files& f, fake::Host&) { f["tiedot.tmp"][9] = "-1 "; }, {380}, {}, true},
        BadOrder{"missing scenery picture",
                 [](Files&, fake::Host& h) { h.missingPictures.insert("tausta3"); }, {53},
                 {Alun}, false},
        BadOrder{"missing own car picture",
                 [](Files&, fake::Host& h) { h.missingPictures.insert("OmaAuto.tmp"); }, {53},
                 {}, true}),
    fake::rowName);

TEST(ExitRace, WritesTheResultInOrderAndFreesTheSound) {
  fake::Rig rig;
  rig.race.soundOn = true;
  rig.race.won = true;
  rig.race.exitRace();
  EXPECT_TRUE(rig.host.written.empty());  // the program writes the result, not the race
  EXPECT_TRUE(fake::ended(rig.race));
  EXPECT_EQ(rig.host.written, (std::vector<std::string>{"voitto.tmp", "ajettu.tmp", "hajo.tmp"}));
  EXPECT_EQ(rig.host.files["voitto.tmp"], std::vector<std::string>{"True"});
  EXPECT_EQ(rig.host.files["ajettu.tmp"], std::vector<std::string>{"True"});
  EXPECT_EQ(rig.host.files["hajo.tmp"], std::vector<std::string>(4, printform::whole(0)));
  EXPECT_EQ(rig.sound.calls.back(), "shutdown");
  EXPECT_TRUE(rig.race.resultWritten());
}

TEST(ExitRace, AFailedResultWriteLeavesALossNotTheLastRacesWin) {
  fake::Rig rig;
  rig.host.files["voitto.tmp"] = {"True"};  // the previous race was won
  rig.host.onPause = [&](double) { rig.race.s.keyState[27] = -1; };
  rig.race.won = true;
  rig.host.failWrites = {"voitto.tmp"};
  rig.host.failAfter = 1;  // the start's "False" is written, the result is not
  EXPECT_TRUE(fake::runProgram(rig.race, rig.host));
  EXPECT_EQ(rig.host.files["voitto.tmp"], std::vector<std::string>{"False"});
  EXPECT_EQ(rig.host.files["ajettu.tmp"], std::vector<std::string>{"True"});
  EXPECT_EQ(rig.faults, std::vector<int>{75});
}

}  // namespace
