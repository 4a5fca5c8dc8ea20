// What a part or an operation would do, before the money is spent: tried on
// a copy with the garage's and the workshop's own rules, the record left as
// it was.
#include "career/arvio/Vaikutus.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/arvio/Arvio.h"
#include "career/garage/TyostoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

// A career state with the test car bought and the money then set to 1000; each call makes a fresh
// state, so one case's changes never reach the next.
Pelitilanne autollinen(const AutoTiedot& a = testiAuto()) {
  Pelitilanne t = ostettuTestiauto(a);
  t.Raha = 1000;
  return t;
}

// True when any effect line begins with the given text, so a check can name the start of a line
// and ignore whatever follows it.
bool sisaltaa(const Vaikutus& v, const std::string& alku) {
  return std::any_of(v.rivit.begin(), v.rivit.end(),
                     [&](const std::string& r) { return r.starts_with(alku); });
}

// The name must be one of tyostot, since the found iterator is dereferenced without a check
// against end.
const Tyosto& tyostoNimelta(const char* nimi) {
  return *std::find_if(tyostot.begin(), tyostot.end(),
                       [&](const Tyosto& o) { return std::string(o.nimi) == nimi; });
}

TEST(Vaikutus, APartTheCarRefusesSaysWhyInShort) {
  // One refused part: its name, a change made to the fresh state before trying it, and the exact
  // refusal text expected in este.
  struct Tapaus {
    const char* osa;
    void (*muuta)(Pelitilanne&);
    const char* este;
  };
  const Tapaus tapaukset[] = {
      {"12-venttiilinen", [](Pelitilanne&) {}, "ei sovi: 4-sylinterinen moottori"},
      {"2x40mm tuplat", [](Pelitilanne&) {}, "ei sovi: Vakio imusarja"},
      {"1-turbo", [](Pelitilanne& t) { t.Osa[luokka::Pakosarja] = "Sports peltisarja"; },
       "ei sovi: Sports peltisarja"},
      {"Pieni cooler", [](Pelitilanne&) {}, "ei sovi: ei turboa"},
      {"5.0l-v8", [](Pelitilanne& t) { t.AutoKuva = {}; }, "ei sovi: ei autoa"},
  };
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(c.osa);
    Pelitilanne t = autollinen();
    c.muuta(t);
    const Vaikutus v = osanVaikutus(t, c.osa);
    EXPECT_EQ(v.este, c.este);
    // A refused part gives only the reason, never any effect lines.
    EXPECT_TRUE(v.rivit.empty());
  }
}

TEST(Vaikutus, ABiggerEngineShowsMorePowerAndAShorterTimeAndBuysNothing) {
  Pelitilanne t = autollinen();
  // A full copy taken before the preview, to show afterwards that the preview left the record as
  // it was.
  const Pelitilanne ennen = t;
  const Vaikutus v = osanVaikutus(t, "2.0l-s4");
  EXPECT_EQ(v.este, "");
  // The expected values come from recomputing both cars here: t as it is, and jalkeen with only
  // the engine swapped by hand.
  laskeTekniikka(t);
  Pelitilanne jalkeen = t;
  jalkeen.Osa[luokka::Moottori] = "2.0l-s4";
  laskeTekniikka(jalkeen);
  EXPECT_GT(jalkeen.Hp, t.Hp);
  // With t.Hp of 90 and jalkeen.Hp of 110, the line looked for is "Teho : 90 Hp → 110 Hp".
  EXPECT_NE(std::find(v.rivit.begin(), v.rivit.end(),
                      "Teho : " + std::to_string(t.Hp) + " Hp → " + std::to_string(jalkeen.Hp) + " Hp"),
            v.rivit.end());
  // The time before and after, from the headless race of each car.
  EXPECT_EQ(v.rivit.back(), std::string(ArvioOtsake) + " : " + aikaTekstina(omaArvio(t)) + " → " +
                                aikaTekstina(omaArvio(jalkeen)));
  EXPECT_LT(*omaArvio(jalkeen), *omaArvio(t));
  // Fitted parts, spares and ignition must match the copy, so the preview bought and fitted
  // nothing.
  EXPECT_EQ(t.Osa, ennen.Osa);
  EXPECT_EQ(t.Varaosat, ennen.Varaosat);
  EXPECT_EQ(t.Sytytys, ennen.Sytytys);
}

TEST(Vaikutus, APartThatNoLongerFitsTheNewEngineStaysOffAndTheCarCannotRace) {
  // A six-cylinder engine: the 8-valve head of the four stays off.
  const Vaikutus v = osanVaikutus(autollinen(), "3.0l-s6");
  EXPECT_EQ(v.este, "");
  // The first line names the part left off and why, before any change in the figures.
  EXPECT_EQ(v.rivit.front(), "8-venttiilinen jää irti (6-sylinterinen moottori)");
  // The time after the change is a dash, because a car missing that part has no race time.
  EXPECT_TRUE(v.rivit.back().ends_with("→ –")) << v.rivit.back();
}

TEST(Vaikutus, TheSamePartAgainChangesNothing) {
  const Vaikutus v = osanVaikutus(autollinen(), "1.6l-s4");
  // The engine already fitted gives exactly two lines: the no-change note and a time line with no
  // arrow.
  ASSERT_EQ(v.rivit.size(), 2u);
  EXPECT_EQ(v.rivit[0], "Ei muutosta lukuihin");
  EXPECT_EQ(v.rivit[1].find("→"), std::string::npos);
}

TEST(Vaikutus, EachOperationIsDoneNotPossibleOrShowsItsEffect) {
  Pelitilanne t = autollinen();
  const Tyosto& tasapainotus = tyostoNimelta("Moottorin tasapainotus");
  // Computed first so that t.Hp holds the car's current power before it is read.
  laskeTekniikka(t);
  const int hp = t.Hp;
  const Vaikutus avoin = tyostonVaikutus(t, tasapainotus);
  EXPECT_EQ(avoin.este, "");
  // Balancing adds 8 Hp, so from 100 Hp the line is "Teho : 100 Hp → 108 Hp".
  EXPECT_EQ(avoin.rivit.front(),
            "Teho : " + std::to_string(hp) + " Hp → " + std::to_string(hp + 8) + " Hp");
  EXPECT_TRUE(sisaltaa(avoin, "Kiihtyvyys : 1 → 1,5"));
  // The preview leaves the done flag unset.
  EXPECT_FALSE(t.Tyostetty[tasapainotus.lippu]);

  // With the flag set by hand, the same operation is refused as already done; the other two are
  // refused for this car's lack of a turbo and of injection.
  t.Tyostetty[tasapainotus.lippu] = true;
  EXPECT_EQ(tyostonVaikutus(t, tasapainotus).este, "tehty jo");
  EXPECT_EQ(tyostonVaikutus(t, tyostoNimelta("Hukkaportin säätö")).este, "ei mahdollinen: ei turboa");
  EXPECT_EQ(tyostonVaikutus(t, tyostoNimelta("Asennuta teho lastu")).este, "ei mahdollinen: ei ruiskua");
}

}  // namespace
