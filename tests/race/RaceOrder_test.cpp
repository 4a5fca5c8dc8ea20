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
  const Paneeli& p = rig.race.panel;
  EXPECT_TRUE(rig.faults.empty());
  EXPECT_EQ(p.hp2z, "300");
  EXPECT_EQ(p.gear2, "5");
  EXPECT_EQ(p.pito2z, "40");
  EXPECT_EQ(p.Turbo2z, "True");
  EXPECT_EQ(p.Putki2z, "12");
  EXPECT_EQ(p.RPHMax2z, "30");
  EXPECT_EQ(p.Väli2z, "6");
  EXPECT_EQ(p.tehoz, "60");
  EXPECT_EQ(p.Väliz, "10");
  EXPECT_EQ(p.pitoz, "20");
  EXPECT_EQ(p.Tyhjäkäyntiz, "6");
  EXPECT_EQ(p.kiihtyvyysz, "2");
  EXPECT_EQ(p.gear, "5");
  EXPECT_EQ(p.vaihteenvaihtoz, "5");
  EXPECT_EQ(p.scroll, 1);
  EXPECT_EQ(p.turboz, 0);
  EXPECT_EQ(p.ahtosäätöz, 13);  // 0.7 bar
  EXPECT_EQ(p.rphmaxz, "26");
  EXPECT_EQ(p.moottorihajoz, "100");
  EXPECT_EQ(p.putkistoz, "10");
  EXPECT_EQ(p.huonosäätöz, "0");
  EXPECT_EQ(p.Sytkäz, "0");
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
  const LineRow rows[] = {
      {10, " 4 ", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.ahtosäätöz, 30); }},
      {10, " 9,5 ", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.ahtosäätöz, 30); }},
      {10, " 0 ", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.ahtosäätöz, 10); }},
      {10, " 3.9 ", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.ahtosäätöz, 29); }},
      {8, "Manual", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.laatikkoz(), "Manuaali"); }},
      {8, "auto", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.laatikkoz(), "Automaatti"); }},
      {8, "manual", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.laatikkoz(), "Automaatti"); }},
      {9, "True",
       [](const RaceSimulation& r) {
         EXPECT_EQ(r.panel.turboz, 1);
         EXPECT_TRUE(r.s.hasTurbo);
       }},
      {9, "true", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.turboz, 0); }},
      {5, " 2,5 ", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.kiihtyvyysz, "2,5"); }},
      {1, " 12,5 ", [](const RaceSimulation& r) { EXPECT_EQ(r.panel.tehoz, "12"); }},  // halves to even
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
  EXPECT_EQ(rig.race.panel.hp2z, "50");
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
