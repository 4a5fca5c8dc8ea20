// The fitting rules: one table of cars against the spare put on them, the
// order parts come off in, and the price a spare is offered at.
#include "career/garage/TalliSaannot.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"

using namespace ura;
using namespace luokka;

namespace {

using Osat = std::map<int, std::string>;

// Builds a car with the given parts in their slots and the given spares. Slots missing from the
// map keep their default.
Pelitilanne auto_(const Osat& osat, std::vector<std::string> varaosat = {}) {
  Pelitilanne t;
  for (const auto& [k, osa] : osat) t.Osa[k] = osa;
  t.Varaosat = std::move(varaosat);
  return t;
}

// One fitting case: the parts already fitted, the spare to fit, the expected result and the
// expected message. The message is empty unless set.
struct Asennustapaus {
  const char* nimi;
  Osat kiinni;
  const char* varaosa;
  Asennus tulos;
  const char* viesti = "";
};

// A car with only a four-cylinder engine, used where a rule depends on the cylinder count.
const Osat nelonen = {{Moottori, "1.6l-s4"}};
// Where the slot is already taken, the result is always EiPaikkaa with no message, even where a
// rule would refuse. A name no catalogue knows is also EiPaikkaa.
const Asennustapaus asennukset[] = {
    {"engine on a bare body", {}, "1.6l-s4", Asennus::Asennettu},
    {"every engine of the catalogue is one", {}, "5.5l-v6", Asennus::Asennettu},
    {"a second engine is silently kept", nelonen, "2.0l-s4", Asennus::EiPaikkaa},
    {"head without engine", {}, "8-venttiilinen", Asennus::Kielletty,
     "Asenna ensin moottori johon voit kiinnittää kannen"},
    {"four cylinders take the twin-cam head", nelonen, "16-venttiilinen", Asennus::Asennettu},
    {"four cylinders refuse a six's head", nelonen, "12-venttiilinen", Asennus::Kielletty,
     "Sinulla on 4 sylinterinen moottori eikä 12-venttiilinen kansi sovi siihen"},
    {"five", {{Moottori, "2.5l-s5"}}, "10-venttiilinen", Asennus::Asennettu},
    {"six", {{Moottori, "3.0l-v6"}}, "24-venttiilinen", Asennus::Asennettu},
    {"eight refuse forty valves", {{Moottori, "5.0l-v8"}}, "40-venttiilinen", Asennus::Kielletty,
     "Sinulla on 8 sylinterinen moottori eikä 40-venttiilinen kansi sovi siihen"},
    {"ten", {{Moottori, "8.0l-v10"}}, "20-venttiilinen", Asennus::Asennettu},
    {"twelve", {{Moottori, "11.0l-v12"}}, "48-venttiilinen", Asennus::Asennettu},
    {"an engine the old model missed has its cylinders", {{Moottori, "4.5l-v8"}},
     "32-venttiilinen", Asennus::Asennettu},
    {"camshaft without head", nelonen, "240-nokka", Asennus::Kielletty,
     "Asenna ensin kansi johon voit kiinnittää nokka-akselin"},
    {"camshaft on a head", {{Kansi, "8-venttiilinen"}}, "240-nokka", Asennus::Asennettu},
    {"carburettor without intake", {}, "40mm 1-k", Asennus::Kielletty,
     "Asenna ensin imusarja johon voit kiinnittää kaasuttimen"},
    {"twins without intake", {}, "2x40mm tuplat", Asennus::Kielletty,
     "Asenna ensin imusarja johon voit kiinnittää kaasuttimen"},
    {"injection without intake", {}, "Monipisteruisku", Asennus::Kielletty,
     "Asenna ensin imusarja johon voit kiinnittää ruiskun"},
    {"single on standard intake", {{Imusarja, "Vakio imusarja"}}, "50mm 2-k", Asennus::Asennettu},
    {"twins on standard intake", {{Imusarja, "Vakio imusarja"}}, "2x40mm tuplat",
     Asennus::Kielletty, "2x40mm tuplat ja Vakio imusarja eivät ole yhteensopivia."},
    {"twins on twin intake", {{Imusarja, "Tupla imusarja"}}, "2x40mm tuplat", Asennus::Asennettu},
    {"single on twin intake", {{Imusarja, "Tupla imusarja"}}, "30mm 1-k", Asennus::Kielletty,
     "30mm 1-k ja Tupla imusarja eivät ole yhteensopivia."},
    {"single on turbo intake", {{Imusarja, "Turbon imusarja"}}, "30mm 1-k", Asennus::Asennettu},
    {"twins on turbo intake", {{Imusarja, "Turbon imusarja"}}, "2x60mm 2-k tuplat",
     Asennus::Kielletty, "2x60mm 2-k tuplat ja Turbon imusarja eivät ole yhteensopivia."},
    {"injection on turbo intake", {{Imusarja, "Turbon imusarja"}}, "Monipisteruisku",
     Asennus::Asennettu},
    {"injection on injection intake", {{Imusarja, "Ruiskun imusarja"}}, "Monipisteruisku",
     Asennus::Asennettu},
    {"injection on injection-turbo intake", {{Imusarja, "Ruiskuturbon imusarja"}},
     "Monipisteruisku", Asennus::Asennettu},
    {"injection on standard intake", {{Imusarja, "Vakio imusarja"}}, "Monipisteruisku",
     Asennus::Kielletty, "Monipisteruisku ja Vakio imusarja eivät ole yhteensopivia."},
    {"single on injection intake", {{Imusarja, "Ruiskun imusarja"}}, "40mm 1-k",
     Asennus::Kielletty, "40mm 1-k ja Ruiskun imusarja eivät ole yhteensopivia."},
    {"gearbox", {}, "6-a sport", Asennus::Asennettu},
    {"every gearbox of the catalogue is one", {}, "6-auto", Asennus::Asennettu},
    {"rear axle", {}, "5-p lyhyt", Asennus::Asennettu},
    {"turbo without exhaust manifold", nelonen, "1-turbo", Asennus::Kielletty,
     "Asenna ensin pakosarja johon voit kiinnittää turbon"},
    {"turbo on a tin manifold", {{Pakosarja, "Sports peltisarja"}}, "1-turbo",
     Asennus::Kielletty, "Turboa ei voi yhdistää peltisarjojen kanssa."},
    {"turbo on the turbo manifold", {{Pakosarja, "Turbon pakosarja"}}, "3-twinturbo",
     Asennus::Asennettu},
    {"cooler without turbo", {}, "Iso cooler", Asennus::Kielletty,
     "Asenna ensin turbo, jotta välijäähdyttimestä on jotain hyötyä"},
    {"cooler on a turbo", {{Turbo, "1-turbo"}}, "Iso cooler", Asennus::Asennettu},
    {"exhaust manifold without engine", {}, "Vakio pakosarja", Asennus::Kielletty,
     "Asenna ensin moottori johon voit kiinnittää pakosarjan"},
    {"tin manifold under a turbo is allowed", {{Moottori, "1.6l-s4"}, {Turbo, "1-turbo"}},
     "Rally peltisarja", Asennus::Asennettu},
    {"exhaust pipe", {}, "5.0'x1 putki", Asennus::Asennettu},
    {"intake manifold", {}, "Tupla imusarja", Asennus::Asennettu},
    {"rims", {}, "18' hiilikuitu", Asennus::Asennettu},
    {"tyres without rims", {}, "505 slicks", Asennus::Kielletty,
     "Asenna ensin vanteet johon voit asentaa kumet"},
    {"tyres on rims", {{Vanteet, "13' peltivanteet"}}, "145 normaali", Asennus::Asennettu},
    {"an occupied slot says nothing even where the rule would refuse",
     {{Kumit, "145 normaali"}}, "165 normaali", Asennus::EiPaikkaa},
    {"chassis", {}, "Säädettävä alusta", Asennus::Asennettu},
    {"a name no catalogue knows", {}, "Höyrykone", Asennus::EiPaikkaa},
};

// Each case puts the tested spare at index 1 behind "145 slicks", so the check also shows that the
// right index is used and the other spare stays. When fitting succeeds, the spare goes into its
// category's slot and leaves the list. Otherwise the list and every fitted part are as before.
TEST(Asennus, TableOfCarsAndSpares) {
  for (const Asennustapaus& c : asennukset) {
    SCOPED_TRACE(c.nimi);
    Pelitilanne t = auto_(c.kiinni, {"145 slicks", c.varaosa});
    laskeTekniikka(t);  // cylinders of an earlier engine must not leak in
    Rnd r;
    AsennusTulos tulos = asennaVaraosa(t, 1, r);
    EXPECT_EQ(tulos.tulos, c.tulos);
    EXPECT_EQ(tulos.viesti, c.viesti);
    // The expected slot comes from the name's title and then that title's category, so the same
    // lookup the rules use is checked here.
    const int k = nimikkeenLuokka(osanNimike(c.varaosa));
    if (c.tulos == Asennus::Asennettu) {
      EXPECT_EQ(t.Osa[k], c.varaosa);
      EXPECT_EQ(t.Varaosat, std::vector<std::string>{"145 slicks"});
    } else {
      EXPECT_EQ(t.Varaosat, (std::vector<std::string>{"145 slicks", c.varaosa}));
      for (const auto& [slot, osa] : c.kiinni) EXPECT_EQ(t.Osa[slot], osa);
    }
  }
}

// Every catalogue name must map back to the category it was listed under and have a picture. Names
// of injection and twin carburettors share the carburettor's title and picture. A name that
// differs only in case is unknown and has no picture.
TEST(Asennus, EveryCatalogueNameHasItsCategoryAndPicture) {
  for (int k = 0; k < OsaLuokkia; ++k)
    for (const std::string& osa : tunnetutOsat(k)) {
      SCOPED_TRACE(osa);
      EXPECT_EQ(nimikkeenLuokka(osanNimike(osa)), k);
      EXPECT_FALSE(nimikkeenKuva(osanNimike(osa)).empty());
    }
  EXPECT_EQ(osanNimike("1-piste ruisku"), "Ruisku");
  EXPECT_EQ(osanNimike("2x60mm 2-k tuplat"), "Kaasutin");
  EXPECT_EQ(nimikkeenKuva("Ruisku"), "kuvat\\osat\\kaasutin.jpg");
  EXPECT_EQ(nimikkeenKuva("Vaihteisto"), "kuvat\\osat\\laatikko.jpg");
  EXPECT_EQ(osanNimike("1.6L-S4"), TuntematonOsa);  // names compare exactly
  EXPECT_EQ(nimikkeenKuva(TuntematonOsa), "");
}

// A second engine is kept in the spares and the fitted engine stays, yet the ignition is drawn
// again on every call. Over 200 seeds each of the ten values from -5 to 4 appears, and 99 never
// survives.
TEST(Asennus, SpareEngineRedrawsIgnitionEvenWhenKept) {
  Pelitilanne t = auto_(nelonen, {"2.0l-s4"});
  std::set<int> nahdyt;
  for (std::uint64_t siemen = 1; siemen <= 200; ++siemen) {
    Rnd r(siemen);
    t.Sytytys = 99;
    EXPECT_EQ(asennaVaraosa(t, 0, r).tulos, Asennus::EiPaikkaa);
    EXPECT_GE(t.Sytytys, -5);
    EXPECT_LE(t.Sytytys, 4);
    nahdyt.insert(t.Sytytys);
  }
  EXPECT_EQ(nahdyt.size(), 10u);
  EXPECT_EQ(t.Osa[Moottori], "1.6l-s4");
  EXPECT_EQ(t.Varaosat, std::vector<std::string>{"2.0l-s4"});
}

// Fitting the chassis at index 1 leaves the gearbox setting at 3. That leaves the gearbox spare
// alone at index 0, and fitting it resets the setting to 0 while the ignition keeps 2.
TEST(Asennus, SpareGearboxResetsTheAdjustableSettingOnly) {
  Pelitilanne t = auto_({{Vaihteisto, "5-manual"}}, {"6-v säädettävä", "Vakio alusta"});
  t.Vaihteistosäätö = 3;
  t.Sytytys = 2;
  Rnd r;
  asennaVaraosa(t, 1, r);
  EXPECT_EQ(t.Vaihteistosäätö, 3);
  asennaVaraosa(t, 0, r);
  EXPECT_EQ(t.Vaihteistosäätö, 0);
  EXPECT_EQ(t.Sytytys, 2);
}

// Choosing a spare restores its category's wear value to 100 and leaves the others at 40. A head
// and an unknown name have no wear value, which the null member pointer stands for, so nothing
// changes.
TEST(Valinta, RestoresTheConditionOfItsCategory) {
  struct Tapaus {
    const char* osa;
    int Pelitilanne::*kunto;
  };
  const Tapaus tapaukset[] = {{"505 slicks", &Pelitilanne::RenkHaj},
                              {"1.0l-s4", &Pelitilanne::MootHaj},
                              {"4-auto", &Pelitilanne::VaihtHaj},
                              {"2-kompressor", &Pelitilanne::TurbHaj},
                              {"8-venttiilinen", nullptr},
                              {"Höyrykone", nullptr}};
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(c.osa);
    Pelitilanne t;
    t.MootHaj = t.VaihtHaj = t.TurbHaj = t.RenkHaj = 40;
    valitseVaraosa(t, c.osa);
    for (auto k : {&Pelitilanne::RenkHaj, &Pelitilanne::MootHaj, &Pelitilanne::VaihtHaj,
                   &Pelitilanne::TurbHaj})
      EXPECT_EQ(t.*k, k == c.kunto ? 100 : 40);
  }
}

// ---- taking off ---------------------------------------------------------------------------

const Osat taysi = {{Moottori, "1.6l-s4"},   {Kansi, "8-venttiilinen"},  {Nokka, "200-nokka"},
                    {Kaasutin, "40mm 1-k"},  {Vaihteisto, "5-manual"},   {Perä, "5-p vakio"},
                    {Turbo, "1-turbo"},      {Cooler, "Pieni cooler"},   {Pakosarja, "Turbon pakosarja"},
                    {Putkisto, "1.5'x1 putki"}, {Imusarja, "Turbon imusarja"},
                    {Vanteet, "14' peltivanteet"}, {Kumit, "165 normaali"}, {Alusta, "Vakio alusta"}};

// Works on a copy of the parts, so the shared full car stays whole for the other cases.
Osat ilman(Osat o, std::initializer_list<int> pois) {
  for (int k : pois) o.erase(k);
  return o;
}

// Each case lists the slots in the order they come off and the pause after each. Only parts
// actually fitted appear, and the last part of a row has no pause. The chassis row uses short
// pauses and takes the tyres before the rims.
TEST(Irrotus, OrdersAndPauses) {
  using enum Tauko;
  struct Tapaus {
    const char* nimi;
    Osat kiinni;
    int klikattu;
    std::vector<std::pair<int, Tauko>> askeleet;
  };
  const Tapaus tapaukset[] = {
      {"engine takes its dependants, no pause after the turbo", taysi, Moottori,
       {{Moottori, Pitka}, {Kansi, Pitka}, {Nokka, Pitka}, {Imusarja, Pitka}, {Kaasutin, Pitka},
        {Turbo, Ei}}},
      {"engine alone still pauses", {{Moottori, "1.6l-s4"}}, Moottori, {{Moottori, Pitka}}},
      {"only the fitted dependants", ilman(taysi, {Kansi, Imusarja}), Moottori,
       {{Moottori, Pitka}, {Nokka, Pitka}, {Kaasutin, Pitka}, {Turbo, Ei}}},
      {"the row's last comes off without a pause", ilman(taysi, {Turbo}), Imusarja,
       {{Imusarja, Pitka}, {Kaasutin, Pitka}}},
      {"head", taysi, Kansi, {{Kansi, Pitka}, {Nokka, Ei}}},
      {"intake", taysi, Imusarja, {{Imusarja, Pitka}, {Kaasutin, Pitka}, {Turbo, Ei}}},
      {"exhaust manifold takes the turbo, not the cooler", taysi, Pakosarja,
       {{Pakosarja, Pitka}, {Turbo, Ei}}},
      {"rims", taysi, Vanteet, {{Vanteet, Pitka}, {Kumit, Ei}}},
      {"chassis: tyres first, short pauses", taysi, Alusta,
       {{Alusta, Lyhyt}, {Kumit, Lyhyt}, {Vanteet, Ei}}},
      {"turbo leaves the cooler on", taysi, Turbo, {{Turbo, Ei}}},
      {"a part without dependants", taysi, Perä, {{Perä, Ei}}},
      {"an empty slot ignores the click", ilman(taysi, {Moottori}), Moottori, {}},
  };
  // Each step is applied with irrotaOsa and must empty its slot. The removed part is appended to
  // the spares after "vanha", so the spares end up in step order.
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(c.nimi);
    Pelitilanne t = auto_(c.kiinni, {"vanha"});
    std::vector<std::pair<int, Tauko>> saatu;
    std::vector<std::string> odotetutVaraosat = {"vanha"};
    for (IrrotusAskel a : irrotusAskeleet(t, c.klikattu)) {
      saatu.emplace_back(a.luokka, a.tauko);
      odotetutVaraosat.push_back(t.Osa[a.luokka]);
      irrotaOsa(t, a.luokka);
      EXPECT_EQ(t.Osa[a.luokka], "");
    }
    EXPECT_EQ(saatu, c.askeleet);
    EXPECT_EQ(t.Varaosat, odotetutVaraosat);
    // Removing the turbo or the exhaust manifold must leave the cooler fitted.
    if (c.klikattu == Turbo || c.klikattu == Pakosarja) {
      EXPECT_EQ(t.Osa[Cooler], "Pieni cooler");
    }
  }
}

// ---- offering for sale ----------------------------------------------------------------------

TEST(Myynti, PriceIsTheLineWithinTheAcceptedLines) {
  // The price is the name's place in the accepted list times 400. The first line gives 400, the
  // third gives 1200, and a name not in the list gives 0.
  const std::vector<std::string> hyvaksytyt = {"8-venttiilinen", "10-venttiilinen",
                                               "12-venttiilinen"};
  EXPECT_EQ(myyntiHinta(hyvaksytyt, "8-venttiilinen"), 400);
  EXPECT_EQ(myyntiHinta(hyvaksytyt, "12-venttiilinen"), 1200);
  EXPECT_EQ(myyntiHinta(hyvaksytyt, "16-venttiilinen"), 0);
  EXPECT_EQ(myyntiKysymys(1200), "Sopiva hinta kyseiselle osalle olisi 1200");
}

// The accepted lines are the first OsaRaja lines of the category's catalogue file. The head's
// limit of 3 puts the fourth line out, injection is read from the carburettor file, and an engine
// limit of 0 gives 0 without reading a file. The camshaft limit is 2 but its file is absent, so
// the guard records one code, 53.
TEST(Myynti, ReadsTheCategorysCatalogueUpToTheLimit) {
  TestInstallation asennus;
  asennus.write("Data/kansi.txt", "8-venttiilinen\r\n10-venttiilinen\r\n12-venttiilinen\r\n"
                                  "16-venttiilinen\r\n");
  asennus.write("Data/kaasutin.txt", "30mm 1-k\r\nMonipisteruisku\r\n");
  Pelitilanne t;
  t.OsaRaja[Kansi] = 3;
  t.OsaRaja[Kaasutin] = 2;
  t.OsaRaja[Nokka] = 2;
  RecordingGuard g;
  EXPECT_EQ(myyntiHinta(t, "10-venttiilinen", g), 800);
  EXPECT_EQ(myyntiHinta(t, "16-venttiilinen", g), 0);  // beyond the car's limit
  EXPECT_EQ(myyntiHinta(t, "Monipisteruisku", g), 800);  // injection is the carburettor's
  EXPECT_EQ(myyntiHinta(t, "Höyrykone", g), 0);
  EXPECT_EQ(myyntiHinta(t, "1.6l-s4", g), 0);  // no car: limit 0, no file read
  EXPECT_TRUE(g.codes.empty());
  EXPECT_EQ(myyntiHinta(t, "180-nokka", g), 0);  // the catalogue is missing
  EXPECT_EQ(g.codes, std::vector<int>{53});
}

// The spare at the given index moves to the sale list, with its price stored as text. An index
// past the end changes nothing.
TEST(Myynti, PutsThePairOnSaleAndTakesTheSpare) {
  Pelitilanne t = auto_({}, {"a", "b", "c"});
  t.MyytavatOsat = {{"x", "400"}};
  laitaMyyntiin(t, 1, 1200);
  EXPECT_EQ(t.Varaosat, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(t.MyytavatOsat, (std::vector<NimiJaHinta>{{"x", "400"}, {"b", "1200"}}));
  laitaMyyntiin(t, 5, 1);
  EXPECT_EQ(t.Varaosat.size(), 2u);
}

}  // namespace
