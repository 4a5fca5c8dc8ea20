// Roster files, the points sort and its tie rule, the player's row.
#include "career/season/Rosters.h"

#include <gtest/gtest.h>

#include "career/model/Pelitilanne.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"

namespace {

SarjaTaulukko taulukko(const std::vector<std::string>& pisteet) {
  SarjaTaulukko t{};
  for (int r = 0; r < SarjanKuljettajat; ++r)
    t[r] = {"r" + std::to_string(r), pisteet[r], "auto" + std::to_string(r), std::to_string(100 + r)};
  return t;
}

std::vector<std::string> nimet(const SarjaTaulukko& t) {
  std::vector<std::string> n;
  for (const auto& rivi : t) n.push_back(rivi[sarake::Nimi]);
  return n;
}

// Lines of a roster file, found under any letter case; always 16 entries so a
// short file fails the comparison instead of the test.
std::vector<std::string> tiedostonRivit(const TestInstallation&, const std::string& nimi) {
  std::vector<std::string> rivit = files::readLines(files::resolve("Data\\nimet\\" + nimi));
  rivit.resize(std::max<std::size_t>(rivit.size(), 16));
  return rivit;
}

TEST(Rosters, ExchangeSortOrdersByPointsWithItsOwnTieRule) {
  struct Tapaus {
    std::vector<std::string> pisteet;
    std::vector<std::string> jarjestys;
  };
  const Tapaus tapaukset[] = {
      {{"3", "5", "3", "0", "5", "1", "0", "0", "3", "0", "0", "0", "0", "0", "0", "2"},
       {"r1", "r4", "r0", "r2", "r8", "r15", "r5", "r7", "r3", "r9", "r10", "r11", "r12", "r13",
        "r14", "r6"}},
      // Already in descending order, yet equal rows change places.
      {{"9", "7", "7", "7", "5", "5", "3", "3", "3", "1", "1", "1", "0", "0", "0", "0"},
       {"r0", "r2", "r3", "r1", "r5", "r4", "r7", "r8", "r6", "r10", "r11", "r9", "r12", "r13",
        "r14", "r15"}},
      // Whole parts count; blanks and decimals do no harm; text counts as 0.
      {{" 12 ", "12,9", "x", "13", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-1"},
       {"r3", "r0", "r1", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12", "r13", "r14",
        "r2", "r15"}},
  };
  for (const Tapaus& c : tapaukset) {
    SarjaTaulukko t = taulukko(c.pisteet);
    jarjestaSarja(t);
    EXPECT_EQ(nimet(t), c.jarjestys);
    for (const auto& rivi : t)  // whole rows move together
      EXPECT_EQ(rivi[sarake::Hp], std::to_string(100 + std::stoi(rivi[sarake::Nimi].substr(1))));
  }
}

TEST(Rosters, LoadsAllSeriesFromTheirFilesAndSortsThem) {
  TestInstallation inst;
  Pelitilanne t;
  for (int s = 0; s < SarjojenMaara; ++s) {
    std::vector<std::string> p(16, "0");
    p[5] = std::to_string(s + 1);
    kirjoitaRosteri(s, taulukko(p), s % 2 == 0);  // either spelling of the names
  }
  RecordingGuard g;
  LataaSarjat(t, g);
  EXPECT_TRUE(g.codes.empty());
  for (int s = 0; s < SarjojenMaara; ++s) {
    EXPECT_EQ(t.Kilpailijat[s][0][sarake::Nimi], "r5") << s;
    EXPECT_EQ(t.Kilpailijat[s][0][sarake::Pisteet], std::to_string(s + 1)) << s;
    EXPECT_EQ(t.Kilpailijat[s][0][sarake::Auto], "auto5") << s;
  }
  // Sorting is in memory only.
  EXPECT_EQ(tiedostonRivit(inst, "mmnimet.div")[0], "r0");
}

TEST(Rosters, MissingOrShortFilesAreReportedAndKeepTheRest) {
  TestInstallation inst;
  for (int s = 0; s < SarjojenMaara; ++s) kirjoitaRosteri(s, taulukko(std::vector<std::string>(16, "1")));
  std::filesystem::remove(inst.dir / "Data/nimet/euroautot.div");
  inst.write("Data/nimet/d3hpt.div", "1\r\n2\r\n");

  Pelitilanne t;
  t.Kilpailijat[1][15][sarake::Auto] = "ennallaan";
  t.Kilpailijat[6][15][sarake::Hp] = "ennallaan";
  RecordingGuard g;
  LataaSarjat(t, g);
  EXPECT_EQ(g.codes, (std::vector<int>{fault::FileNotFound, fault::InputPastEnd}));
  EXPECT_EQ(t.Kilpailijat[1][15][sarake::Auto], "ennallaan");
  EXPECT_EQ(t.Kilpailijat[1][15][sarake::Nimi], "r15");
  EXPECT_EQ(t.Kilpailijat[6][1][sarake::Hp], "2");
  EXPECT_EQ(t.Kilpailijat[6][15][sarake::Hp], "ennallaan");
}

TEST(Rosters, PlayersCarGoesIntoEveryRowWithTheirName) {
  TestInstallation inst;
  for (int s = 0; s < SarjojenMaara; ++s) kirjoitaRosteri(s, taulukko(std::vector<std::string>(16, "0")));
  SarjaTaulukko d1 = taulukko({"0", "4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "9"});
  d1[3][sarake::Nimi] = "Pelaaja";
  d1[15][sarake::Nimi] = "Pelaaja";  // a driver who happens to share the name
  d1[7][sarake::Nimi] = "pelaaja";   // not the same name: case counts
  kirjoitaRosteri(sarjaNimella("1 Divisioona"), d1);

  Pelitilanne t;
  t.PelaajanNimi = "Pelaaja";
  t.Divisioona = "1 Divisioona";
  t.AutoTiedosto = "Testivaunu";
  PaivitaOmaAuto(t);
  std::vector<std::string> autot = tiedostonRivit(inst, "d1autot.div");
  EXPECT_EQ(files::readLines(files::resolve("Data\\nimet\\d1autot.div")).size(), 16u);
  EXPECT_EQ(autot[3], "Testivaunu");
  EXPECT_EQ(autot[15], "Testivaunu");
  EXPECT_EQ(autot[7], "auto7");
  EXPECT_EQ(tiedostonRivit(inst, "d1nimet.div")[1], "r1");  // file order kept
  EXPECT_EQ(t.Kilpailijat[4][0][sarake::Nimi], "Pelaaja");  // tables were loaded and sorted

  t.AutoTiedosto = "";  // no car in use
  PaivitaOmaAuto(t);
  EXPECT_EQ(tiedostonRivit(inst, "d1autot.div")[3], "");
  EXPECT_EQ(files::readLines(files::resolve("Data\\nimet\\d1autot.div")).size(), 16u);
}

TEST(Rosters, PlayersRowIsNotRewrittenFromAFileThatCannotBeRead) {
  TestInstallation inst;
  for (int s = 0; s < SarjojenMaara; ++s) kirjoitaRosteri(s, taulukko(std::vector<std::string>(16, "0")));
  inst.write("Data/nimet/d3nimet.div", "r0\r\n");
  Pelitilanne t;
  t.Divisioona = "3 Divisioona";
  t.PelaajanNimi = "r0";
  t.AutoTiedosto = "Uusi";
  try {
    PaivitaOmaAuto(t);
    ADD_FAILURE();
  } catch (const Fault& f) {
    EXPECT_EQ(f.code(), fault::InputPastEnd);
  }
  EXPECT_EQ(tiedostonRivit(inst, "d3autot.div")[0], "auto0");
}

TEST(Rosters, TablesToFiles) {
  TestInstallation inst;
  Pelitilanne t = taysiTilanne();
  RecordingGuard g;
  Tiedostoon(t, g);
  EXPECT_TRUE(g.codes.empty());
  int tiedostoja = 0;
  for (const auto& e : std::filesystem::directory_iterator(inst.dir / "Data/nimet")) {
    ++tiedostoja;
    EXPECT_EQ(files::readLines(e.path()).size(), 16u);
  }
  EXPECT_EQ(tiedostoja, 28);
  EXPECT_EQ(tiedostonRivit(inst, "scandinimet.div")[4], "Kuski 2-4");
  EXPECT_EQ(tiedostonRivit(inst, "d3pisteet.div")[15], "15");
  EXPECT_EQ(tiedostonRivit(inst, "d3hpt.div")[15], "615");
  EXPECT_EQ(tiedostonRivit(inst, "mmautot.div")[6], "auto1");

  Pelitilanne luettu;
  LataaSarjat(luettu, g);
  EXPECT_EQ(luettu.Kilpailijat, t.Kilpailijat);  // these tables are sorted already
}

}  // namespace

// The series word and any other jump between series: the player's row goes
// along, exchanged with the last driver of the new series.
TEST(Rosters, MovingThePlayerTakesTheirRowIntoTheNewSeries) {
  TestInstallation asennus;
  SarjaTaulukko d3 = taulukko(std::vector<std::string>(16, "0"));
  d3[15] = {"Pelaaja", "7", "Kaara", "120"};
  std::vector<std::string> sm(16, "5");
  sm[4] = "1";  // the last of SM by points
  for (int s = 0; s < SarjojenMaara; ++s) kirjoitaRosteri(s, s == 6 ? d3 : taulukko(sm));
  Pelitilanne t;
  t.PelaajanNimi = "Pelaaja";
  t.Divisioona = "3 Divisioona";

  siirraPelaajaSarjaan(t, sarjaNimella("SM"));
  EXPECT_EQ(t.Divisioona, "SM");
  const auto smNimet = tiedostonRivit(asennus, "smnimet.div");
  EXPECT_EQ(smNimet[15], "Pelaaja");
  EXPECT_EQ(tiedostonRivit(asennus, "smautot.div")[15], "Kaara");
  EXPECT_EQ(tiedostonRivit(asennus, "smpisteet.div")[15], "7");
  EXPECT_EQ(tiedostonRivit(asennus, "d3nimet.div")[15], "r4");
  EXPECT_EQ(std::count(smNimet.begin(), smNimet.end(), "r4"), 0);

  // Already there: nothing moves.
  siirraPelaajaSarjaan(t, sarjaNimella("SM"));
  EXPECT_EQ(tiedostonRivit(asennus, "smnimet.div")[15], "Pelaaja");

  // A roster that cannot be read: nothing is written and the fault is thrown.
  std::filesystem::remove(asennus.dir / "Data/nimet/mmhpt.div");
  const std::string ennen = asennus.read("Data/nimet/smnimet.div");
  EXPECT_THROW(siirraPelaajaSarjaan(t, sarjaNimella("MM")), Fault);
  EXPECT_EQ(asennus.read("Data/nimet/smnimet.div"), ennen);
  EXPECT_EQ(t.Divisioona, "SM");
}
