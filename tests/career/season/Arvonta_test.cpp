// The rival drivers of a new career, drawn with a seeded generator over a
// small car park of our own.
#include "career/season/Arvonta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "career/season/Rosters.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"

namespace {

// Seven prices spread across the tiers' price windows, from 3000 to 250000.
const std::map<std::string, int> autopuisto = {
    {"Halpa", 3000},  {"Pikku", 12000},  {"Keski", 25000},     {"Iso", 35000},
    {"Nopea", 60000}, {"Kallis", 100000}, {"Superauto", 250000}};

void asenna(const TestInstallation& inst, const std::map<std::string, int>& autot) {
  for (const auto& [nimi, hinta] : autot) asennaAuto(inst, nimi, hinta);
}

// Reads one column of a series' roster file, resolved from its roster path.
std::vector<std::string> levyRivit(int sarja, int sarake) {
  return files::readLines(files::resolve(rosterinPolku(sarja, sarake)));
}

// Checks a name against the lists: the first word must be among the first 53 first names. An
// optional single initial from Keskikirjaimet followed by a space is stripped, and the rest must
// be a surname. With no space, v + 1 wraps to 0, so the whole name is checked as both first name
// and surname.
bool nimiListoilta(const std::string& nimi) {
  std::size_t v = nimi.find(' ');
  std::string etu = nimi.substr(0, v), loput = nimi.substr(v + 1);
  bool etuOk = std::find(etunimet.begin(), etunimet.begin() + 53, etu) != etunimet.begin() + 53;
  if (loput.size() > 2 && loput[1] == ' ' && std::string(Keskikirjaimet).find(loput[0]) != std::string::npos)
    loput = loput.substr(2);
  return etuOk && std::find(sukunimet.begin(), sukunimet.end(), loput) != sukunimet.end();
}

TEST(Arvonta, PriceWindowsWidenWithEachDraw) {
  struct Tapaus {
    int taso;
    long long hinta, toleranssi;
    bool sopii;
  };
  // These rows show the windows: tier 1 is at most 8000 with no lower bound, tier 2 runs from 5000
  // to 20000, tier 4 starts at 20000, and tier 7 starts at 190000 with no upper bound. Tolerance
  // widens both ends, so at tier 2 with 400 the window is 4600 to 20400.
  const Tapaus tapaukset[] = {
      {1, 8000, 0, true},        {1, 8001, 400000, false}, {1, -5, 0, true},
      {2, 5000, 0, true},        {2, 4999, 0, false},      {2, 4600, 400, true},
      {2, 20400, 400, true},     {2, 20401, 400, false},   {3, 30000, 0, true},
      {4, 19999, 0, false},      {5, 90800, 800, true},    {6, 69600, 400, true},
      {6, 120001, 0, false},     {7, 190000, 0, true},     {7, 189600, 400, true},
      {7, 189599, 400, false},   {7, 9000000, 0, true},
  };
  for (const Tapaus& c : tapaukset)
    EXPECT_EQ(hintaSopii(c.taso, c.hinta, c.toleranssi), c.sopii)
        << c.taso << " " << c.hinta << " " << c.toleranssi;
  // Distance to the window, or 0 inside it. At tier 1, 9000 is 1000 above 8000. At tier 7, 100000
  // is 90000 below 190000. At tier 4, 10000 is 10000 below 20000.
  EXPECT_EQ(hinnanEtaisyys(1, 9000), 1000);
  EXPECT_EQ(hinnanEtaisyys(7, 100000), 90000);
  EXPECT_EQ(hinnanEtaisyys(4, 30000), 0);
  EXPECT_EQ(hinnanEtaisyys(4, 10000), 10000);
}

TEST(Arvonta, NewCareerWritesSevenSeriesOfSixteen) {
  TestInstallation inst;
  asenna(inst, autopuisto);
  Rnd r(42);
  RecordingGuard g;
  int rivit = 0;
  Kilpailijataulukot taulut = Arvonta("Pelaaja", r, g, [&] { ++rivit; });
  EXPECT_TRUE(g.codes.empty());
  // Seven series of 16 drivers make 112 rows, one callback each.
  EXPECT_EQ(rivit, 112);

  int d3 = sarjaNimella("3 Divisioona");
  // The player fills the last row of the third division, with no car.
  EXPECT_EQ(levyRivit(d3, sarake::Nimi).back(), "Pelaaja");
  EXPECT_EQ(levyRivit(d3, sarake::Auto).back(), "");
  for (int s = 0; s < SarjojenMaara; ++s) {
    int taso = sarjat[s].taso;
    // Base power per tier. A tier-t driver has power from pohja[t] up to pohja[t] + 100·t,
    // exclusive; at tier 3 that is 100 to 399.
    static const int pohja[] = {0, 50, 100, 200, 300, 450, 600, 750};
    for (int c = 0; c < 4; ++c) {
      std::vector<std::string> levy = levyRivit(s, c);
      ASSERT_EQ(levy.size(), 16u);
      // Each column on disk matches the returned table row by row.
      for (int k = 0; k < 16; ++k) EXPECT_EQ(levy[k], taulut[s][k][c]);
    }
    for (int k = 0; k < 16; ++k) {
      const KuljettajaRivi& rivi = taulut[s][k];
      bool pelaaja = s == d3 && k == 15;
      EXPECT_EQ(rivi[sarake::Pisteet], "0");
      if (!pelaaja) {
        EXPECT_TRUE(nimiListoilta(rivi[sarake::Nimi])) << rivi[sarake::Nimi];
        ASSERT_TRUE(autopuisto.count(rivi[sarake::Auto])) << rivi[sarake::Auto];
        if (taso == 1) EXPECT_LE(autopuisto.at(rivi[sarake::Auto]), 8000);
      }
      int hp = std::stoi(rivi[sarake::Hp]);
      EXPECT_GE(hp, pohja[taso]);
      EXPECT_LT(hp, pohja[taso] + 100 * taso);
    }
  }
  // The generator's capitalised spelling is what lands on disk.
  EXPECT_TRUE(std::filesystem::exists(inst.dir / "Data/nimet/d3Nimet.div"));
  EXPECT_TRUE(std::filesystem::exists(inst.dir / "Data/nimet/scandiHpt.div"));
}

TEST(Arvonta, SameSeedSameDrivers) {
  TestInstallation inst;
  asenna(inst, autopuisto);
  Rnd a(7), b(7);
  RecordingGuard g;
  // The draw depends only on the generator: two generators with the same seed give equal tables.
  EXPECT_EQ(Arvonta("P", a, g), Arvonta("P", b, g));
}

TEST(Arvonta, CarParksThatCannotFillEveryWindow) {
  struct Tapaus {
    const char* nimi;
    std::map<std::string, int> autot;
    std::string d3Auto;  // "" = any car of the park
  };
  const Tapaus tapaukset[] = {
      // The upper tiers widen their window until a cheap car fits.
      {"only cheap cars", {{"Halpa", 3000}, {"Toinen", 6000}}, ""},
      // Nothing fits the lowest tier: it settles for the car nearest its window.
      {"nothing under 8000", {{"Kallis", 50000}, {"Kalliimpi", 90000}}, "Kallis"},
  };
  for (const Tapaus& c : tapaukset) {
    TestInstallation inst;
    asenna(inst, c.autot);
    Rnd r(5);
    RecordingGuard g;
    Kilpailijataulukot taulut = Arvonta("P", r, g);
    for (int s = 0; s < SarjojenMaara; ++s)
      for (int k = 0; k < 16; ++k) {
        const std::string& a = taulut[s][k][sarake::Auto];
        // Row 15 of series 6 is left out. Every other row must hold a car from the park, and with
        // a d3Auto set, series 6 must hold exactly that car.
        if (s == 6 && k == 15) continue;
        EXPECT_TRUE(c.autot.count(a)) << c.nimi << " " << a;
        if (s == 6 && !c.d3Auto.empty()) EXPECT_EQ(a, c.d3Auto) << c.nimi;
      }
  }
}

TEST(Arvonta, NoCarsAtAllGivesEmptyCars) {
  TestInstallation inst;
  Rnd r(1);
  RecordingGuard g;
  // With no cars installed the draw still succeeds without a fault. Every car is empty, and the
  // roster files still get 16 lines.
  Kilpailijataulukot taulut = Arvonta("P", r, g);
  EXPECT_TRUE(g.codes.empty());
  for (const auto& taulu : taulut)
    for (const auto& rivi : taulu) EXPECT_EQ(rivi[sarake::Auto], "");
  EXPECT_EQ(levyRivit(0, sarake::Auto).size(), 16u);
}

TEST(Arvonta, BrokenCarIsReportedOnceAndNeverDrawn) {
  TestInstallation inst;
  asenna(inst, {{"Halpa", 3000}});
  // A car file holding only "BM" is counted once as FileNotFound and never drawn, so every rival
  // gets the one good car.
  inst.write("Autot/Rikki.car", "BM");
  inst.write("Data/nimet/d3nimet.div", "vanha\r\n");  // replaced, whatever its case
  Rnd r(9);
  RecordingGuard g;
  Kilpailijataulukot taulut = Arvonta("P", r, g);
  EXPECT_EQ(g.codes, std::vector<int>{fault::FileNotFound});
  for (const auto& taulu : taulut)
    for (int k = 0; k < 15; ++k) EXPECT_EQ(taulu[k][sarake::Auto], "Halpa");
  // Because a lower-case d3nimet.div already exists, the capitalised file is not created, and
  // series 6's name list read back holds 16 lines.
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "Data/nimet/d3Nimet.div"));
  EXPECT_EQ(levyRivit(6, sarake::Nimi).size(), 16u);
}

}  // namespace
