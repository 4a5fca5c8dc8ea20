// The dyno chart is the race's own: its strongest point is the strongest
// drive a headless race of the same car put through in gear.
#include "career/arvio/Dyno.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/arvio/Arvio.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/season/KisaTilaus.h"
#include "common/Rnd.h"
#include "race/HeadlessRace.h"
#include "tests/support/CareerFixture.h"

namespace {

// The standard driver, and what the race did in gear each tick.
struct Kirjaaja : kisa::Driver {
  kisa::Kuljettaja kuski;
  std::vector<std::pair<float, int>> vedot;  // revs, drive step
  kisa::RaceInput input(const kisa::RaceSimulation& race) override {
    const kisa::RaceState& s = race.s;
    if (s.launched && s.engineOn && s.shiftCounter == 0 && s.gearNo > 0 && s.running)
      vedot.emplace_back(s.rph, s.gearDriveStep);
    return kuski.input(race);
  }
};

TEST(Dyno, ThePeakIsTheStrongestDriveOfAHeadlessRaceOfTheSameCar) {
  for (const char* moottori : {"1.6l-s4", "2.0l-s4"}) {
    SCOPED_TRACE(moottori);
    AutoTiedot a = testiAuto();
    a.Osa[luokka::Moottori] = moottori;
    Pelitilanne t = ostettuTestiauto(a);
    const std::optional<Dyno> d = dyno(t);
    ASSERT_TRUE(d);

    laskeTekniikka(t);
    Kirjaaja kirjaaja;
    Rnd r(1);
    const kisa::HeadlessOutcome out =
        kisa::runHeadless(arvioTilaus(kisaAuto(t)).files(), kirjaaja, r, ArvioJakso);
    ASSERT_TRUE(out.finished);
    const auto vahvin = *std::max_element(kirjaaja.vedot.begin(), kirjaaja.vedot.end(),
                                          [](auto x, auto y) { return x.second < y.second; });
    EXPECT_DOUBLE_EQ(d->huippu().veto, dynoVeto(vahvin.second));
    EXPECT_EQ(d->pisteet.size(), kirjaaja.vedot.size());
    EXPECT_LE(d->huippu().rpm, d->rajoitin);
    EXPECT_EQ(d->rajoitin, 250 * t.Rajoitin);
    // The same car's estimated time is the board time of races like it.
    EXPECT_TRUE(omaArvio(t));
  }
}

TEST(Dyno, AStrongerEngineDrivesHarder) {
  AutoTiedot a = testiAuto();
  a.Osa[luokka::Moottori] = "2.0l-s4";
  EXPECT_GT(dyno(ostettuTestiauto(a))->huippu().veto, dyno(ostettuTestiauto())->huippu().veto);
}

TEST(Dyno, ACarThatCannotRaceHasNoChart) {
  Pelitilanne t = ostettuTestiauto();
  t.Osa[luokka::Kansi].clear();
  EXPECT_FALSE(dyno(t));
}

TEST(Dyno, TheDecidingFiguresCarryTheirUnits) {
  // Grip 3 from the tyres, and 6 more from a pressure never set (0 bar).
  Pelitilanne t = ostettuTestiauto();
  EXPECT_EQ(ratkaisevatLuvut(t), "5 vaihdetta (Manual), vaihto 1,0 s, pito 9, raja 6500 rpm, ahto ei turboa");
}

}  // namespace
