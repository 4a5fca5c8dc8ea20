// Drawing a sponsor offer: the chance, the logo, the fee by series.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "career/market/Sponsoritarjous.h"
#include "career/model/Pelitilanne.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Faults.h"

namespace {

// Creates three logo files plus a .txt file. Beeta.kuva.jpg checks that the name is cut at the
// first dot. The fixed seed 77 makes the draws repeat from run to run.
struct SponsoriTest : ::testing::Test {
  TestInstallation asennus;
  Pelitilanne t;
  Rnd r{77};
  SponsoriTest() {
    for (const char* logo : {"Alfa.jpg", "Beeta.kuva.jpg", "Gamma.jpg"}) asennus.write(std::string("kuvat/sponsorit/") + logo, "x");
    asennus.write("kuvat/sponsorit/selite.txt", "x");
  }
  // The fees of many offers drawn onto an empty list, which always gets one.
  std::vector<std::string> maksut(const char* sarja, int n = 400) {
    // The list is cleared before each draw, and an empty list always gets an offer, so every draw
    // yields a fee.
    std::vector<std::string> m;
    t.Divisioona = sarja;
    for (int i = 0; i < n; ++i) {
      t.Sponsorit.clear();
      EXPECT_TRUE(arvoSponsoritarjous(t, r));
      m.push_back(t.Sponsorit.at(0).hinta);
    }
    return m;
  }
};

// Only an exact series name gets its factor. Lowercase "mm", an empty name and a bare "Divisioona"
// all fall to 0.5.
TEST(Sarjakerroin, ByTheSeriesOfThePlayer) {
  const std::pair<const char*, double> tapaukset[] = {
      {"MM", 5},   {"Euro", 4},         {"Scandi", 3},         {"SM", 2.5}, {"1 Divisioona", 2},
      {"2 Divisioona", 1.5}, {"3 Divisioona", 1}, {"", 0.5}, {"mm", 0.5}, {"Divisioona", 0.5}};
  for (auto [sarja, kerroin] : tapaukset) EXPECT_EQ(sarjakerroin(sarja), kerroin) << sarja;
}

struct Maksualue {
  const char* sarja;
  double pienin, suurin, askel;
};

// The fee is the series factor times a whole number from 10 to 99. For MM the range is 5×10 = 50
// to 5×99 = 495 in steps of 5. The 400 draws are expected to hit both ends.
TEST_F(SponsoriTest, FeeIsTheSeriesFactorTimesTenToNinetyNine) {
  const Maksualue alueet[] = {{"3 Divisioona", 10, 99, 1}, {"MM", 50, 495, 5}, {"SM", 25, 247.5, 2.5},
                              {"2 Divisioona", 15, 148.5, 1.5}, {"Jotain muuta", 5, 49.5, 0.5}};
  for (const Maksualue& a : alueet) {
    double pienin = 1e9, suurin = -1;
    for (const std::string& maksu : maksut(a.sarja)) {
      const double m = printform::toNumber(maksu);
      // The shown form must round-trip through toNumber without change.
      EXPECT_EQ(printform::shown(m), maksu);
      EXPECT_EQ(std::fmod(m, a.askel), 0) << a.sarja << " " << maksu;
      pienin = std::min(pienin, m);
      suurin = std::max(suurin, m);
    }
    EXPECT_EQ(pienin, a.pienin) << a.sarja;
    EXPECT_EQ(suurin, a.suurin) << a.sarja;
  }
}

TEST_F(SponsoriTest, HalfFeesAreWrittenWithTheComma) {
  bool puolikas = false;
  // SM's factor 2.5 turns odd multipliers into halves, e.g. 2.5×11 = 27.5, written "27,5".
  for (const std::string& maksu : maksut("SM")) puolikas = puolikas || maksu.find(",5") != std::string::npos;
  EXPECT_TRUE(puolikas);
}

// Over 200 draws each of the three logos is named, and the .txt file never is. The returned line
// is always one of tarjousIlmoitukset, and every one of them comes up.
TEST_F(SponsoriTest, TheSponsorIsALogoNamedUpToItsFirstDot) {
  std::set<std::string> nimet;
  std::set<std::string> rivit;
  for (int i = 0; i < 200; ++i) {
    t.Sponsorit.clear();
    auto rivi = arvoSponsoritarjous(t, r);
    ASSERT_TRUE(rivi);
    rivit.insert(*rivi);
    nimet.insert(t.Sponsorit.at(0).nimi);
  }
  EXPECT_EQ(nimet, (std::set<std::string>{"Alfa", "Beeta", "Gamma"}));
  EXPECT_EQ(rivit, (std::set<std::string>(tarjousIlmoitukset.begin(), tarjousIlmoitukset.end())));
}

// With n offers already held, a new offer comes about 1/n of the time, within 0.03 over 4000
// draws. When it comes it is appended, and otherwise the list is unchanged.
TEST_F(SponsoriTest, ANewOfferComesWithChanceOneInTheNumberOfOffers) {
  t.Divisioona = "3 Divisioona";
  for (int n : {1, 2, 4}) {
    int tuli = 0;
    const int kertoja = 4000;
    for (int i = 0; i < kertoja; ++i) {
      t.Sponsorit.assign(static_cast<std::size_t>(n), {"Vanha", "10"});
      if (arvoSponsoritarjous(t, r)) {
        ++tuli;
        EXPECT_EQ(t.Sponsorit.size(), static_cast<std::size_t>(n + 1));
      } else {
        EXPECT_EQ(t.Sponsorit.size(), static_cast<std::size_t>(n));
      }
    }
    EXPECT_NEAR(double(tuli) / kertoja, 1.0 / n, 0.03) << n;
  }
}

// With no logo folder the draw raises PathNotFound, and with an empty folder InvalidProperty.
// Either way no offer is added.
TEST_F(SponsoriTest, WithoutLogosNoOfferIsMade) {
  std::filesystem::remove_all(asennus.dir / "kuvat/sponsorit");
  EXPECT_EQ(faultOf([&] { arvoSponsoritarjous(t, r); }), fault::PathNotFound);
  asennus.dir.mkdir("kuvat/sponsorit");
  EXPECT_EQ(faultOf([&] { arvoSponsoritarjous(t, r); }), fault::InvalidProperty);
  EXPECT_TRUE(t.Sponsorit.empty());
  // The folder is not looked at when no offer comes.
  t.Sponsorit.assign(1000, {"Vanha", "10"});
  int viat = 0;
  // With 1000 offers an offer comes about one draw in a thousand, so fewer than 3 faults in 50
  // draws shows the folder is only read when an offer comes.
  for (int i = 0; i < 50; ++i) viat += faultOf([&] { arvoSponsoritarjous(t, r); }) != 0;
  EXPECT_LT(viat, 3);
}

}  // namespace
