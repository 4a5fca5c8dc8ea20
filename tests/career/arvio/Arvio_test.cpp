// Estimated quarter-mile times come from the race itself: the estimate of a
// car is the board time of headless races of that car, a rival's the time
// the race's opponent sets from its horsepower; what cannot race shows "–".
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "career/arvio/Arvio.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/season/KisaTilaus.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "race/HeadlessRace.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

// The board times of the estimate's own races, run here one by one.
std::vector<double> lahtojenAjat(const KisaAuto& a) {
  std::vector<double> ajat;
  for (int siemen = 1; siemen <= ArvioAjoja; ++siemen) {
    Rnd r(static_cast<std::uint64_t>(siemen));
    kisa::Kuljettaja kuski;
    const kisa::HeadlessOutcome out = kisa::runHeadless(arvioTilaus(a).files(), kuski, r, ArvioJakso);
    EXPECT_TRUE(out.finished);
    ajat.push_back(printform::toNumber(out.aika));
  }
  std::sort(ajat.begin(), ajat.end());
  return ajat;
}

TEST(Arvio, TheCarsEstimateIsTheMedianBoardTimeOfItsHeadlessRaces) {
  for (const char* laatikko : {"5-manual", "5-auto"}) {
    SCOPED_TRACE(laatikko);
    AutoTiedot a = testiAuto();
    a.Osa[luokka::Vaihteisto] = laatikko;
    Pelitilanne t = ostettuTestiauto(a);
    laskeTekniikka(t);
    const std::vector<double> ajat = lahtojenAjat(kisaAuto(t));
    const std::optional<double> arvio = omaArvio(t);
    ASSERT_TRUE(arvio);
    EXPECT_DOUBLE_EQ(*arvio, ajat[ajat.size() / 2]);
    // A quarter mile of the race's seconds, not a made-up figure.
    EXPECT_GT(*arvio, 3);
    EXPECT_LT(*arvio, 60);
  }
}

TEST(Arvio, MorePowerGivesAShorterTime) {
  Pelitilanne heikko = ostettuTestiauto();
  AutoTiedot v = testiAuto();
  v.Osa[luokka::Moottori] = "5.0l-v8";
  v.Osa[luokka::Kansi] = "16-venttiilinen";
  Pelitilanne vahva = ostettuTestiauto(v);
  ASSERT_TRUE(omaArvio(heikko) && omaArvio(vahva));
  EXPECT_LT(*omaArvio(vahva), *omaArvio(heikko));
}

TEST(Arvio, ACarThatCannotRaceHasNoEstimate) {
  struct Tapaus {
    const char* nimi;
    void (*muuta)(Pelitilanne&);
  };
  const Tapaus tapaukset[] = {
      {"no car", [](Pelitilanne& t) { t.AutoKuva = {}; }},
      {"no engine", [](Pelitilanne& t) { t.Osa[luokka::Moottori].clear(); }},
      {"no tyres", [](Pelitilanne& t) { t.Osa[luokka::Kumit].clear(); }},
      // Figures the race cannot hold: its own overflow fault, never a time.
      {"a limiter beyond the race", [](Pelitilanne& t) { t.Rajoitin = 40000; }},
  };
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(c.nimi);
    Pelitilanne t = ostettuTestiauto();
    c.muuta(t);
    EXPECT_FALSE(omaArvio(t));
  }
  EXPECT_EQ(aikaTekstina(std::nullopt), "–");
}

TEST(Arvio, TheEstimateLeavesTheRecordAsItWas) {
  Pelitilanne t = ostettuTestiauto();
  t.Hp = 7;  // figures from before, not yet recomputed
  omaArvio(t);
  EXPECT_EQ(t.Hp, 7);
}

TEST(Arvio, ARivalsTimeIsTheMedianOpponentTimeOfItsDraws) {
  // The opponent alone, each run with the season race's draws of its seed.
  std::vector<double> ajat;
  for (int siemen = 1; siemen <= VastusAjoja; ++siemen) {
    Rnd r(static_cast<std::uint64_t>(siemen));
    RaceOrder o = arvioTilaus(kisaAuto(ostettuTestiauto()));
    o.vastus = kisaVastustaja("", 150, r);
    kisa::Katsoja katsoja;
    const kisa::HeadlessOutcome out = kisa::runHeadless(o.files(), katsoja, r, ArvioJakso);
    ASSERT_NE(out.vastusAika, "0");
    ajat.push_back(printform::toNumber(out.vastusAika));
  }
  std::sort(ajat.begin(), ajat.end());
  const std::optional<double> arvio = kisaVastuksenAika(150);
  ASSERT_TRUE(arvio);
  EXPECT_DOUBLE_EQ(*arvio, ajat[ajat.size() / 2]);
}

TEST(Arvio, ARivalsDrawThatNeverFinishesCountsAsTheSlowest) {
  // Of the draws for 145 hp, seed 15's opponent never reaches the line.
  Rnd r(15);
  RaceOrder o = arvioTilaus(kisaAuto(ostettuTestiauto()));
  o.vastus = kisaVastustaja("", 145, r);
  kisa::Katsoja katsoja;
  EXPECT_EQ(kisa::runHeadless(o.files(), katsoja, r, ArvioJakso).vastusAika, "0");
  // The others still give the rival a time.
  EXPECT_TRUE(kisaVastuksenAika(145));
}

TEST(Arvio, StrongerRivalsAreFaster) {
  const std::optional<double> heikko = kisaVastuksenAika(60), vahva = kisaVastuksenAika(600);
  ASSERT_TRUE(heikko && vahva);
  EXPECT_LT(*vahva, *heikko);
}

TEST(Arvio, ARivalTheRaceCannotHoldHasNoEstimate) {
  // 40000 hp overflows the race's 16-bit horsepower: its fault, no time.
  EXPECT_FALSE(kisaVastuksenAika(40000));
}

TEST(Arvio, DealerCarsAreRememberedByNameAndContent) {
  ArvioMuisti muisti;
  AutoTiedot a = testiAuto();
  const std::optional<double> eka = muisti.kauppaAuto("Testivaunu", a).aika;
  ASSERT_TRUE(eka);
  EXPECT_EQ(muisti.kauppaAuto("Testivaunu", a).aika, eka);
  EXPECT_EQ(muisti.laskettuja(), 1);
  // The same description under another file, and an edited description.
  muisti.kauppaAuto("Toinen", a);
  EXPECT_EQ(muisti.laskettuja(), 2);
  a.Osa[luokka::Moottori] = "3.0l-s6";
  a.Osa[luokka::Kansi] = "12-venttiilinen";
  const std::optional<double> muutettu = muisti.kauppaAuto("Testivaunu", a).aika;
  EXPECT_EQ(muisti.laskettuja(), 3);
  ASSERT_TRUE(muutettu);
  EXPECT_LT(*muutettu, *eka);
}

TEST(Arvio, ADealerCarWithoutAnEngineShowsADash) {
  ArvioMuisti muisti;
  AutoTiedot a = testiAuto();
  a.Osa[luokka::Moottori].clear();
  const KauppaArvio k = muisti.kauppaAuto("Kori", a);
  EXPECT_EQ(aikaTekstina(k.aika), "–");
  EXPECT_FALSE(k.teho);
}

TEST(Arvio, TimesShowWithADecimalCommaAndTheirUnit) {
  EXPECT_EQ(aikaTekstina(12.4), "12,4 s");
  EXPECT_EQ(aikaTekstina(9.0), "9,0 s");
}

}  // namespace
