// The technical model: one table of cars against the figures they must give.
#include "career/model/TechnicalModel.h"

#include <gtest/gtest.h>

#include <functional>

#include "career/model/Pelitilanne.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

// The worked example's car: 1.6-litre, 5-speed, no turbo, nothing machined.
Pelitilanne esimerkki() {
  // Each call builds a fresh state, so the table's rows never see each other's changes. Parts come
  // from the fixture's test car. Ignition 0, feed 1 and tyre pressure 2 are the settings that the
  // cases move away from.
  Pelitilanne t;
  t.Osa = testiAuto().Osa;
  t.Vetotapa = "Takaveto";
  t.Rengaspaine = 2;
  t.Sytytys = 0;
  t.Bensansyotto = 1;
  // A boost of 0.7 is set with no turbo fitted. The "boost without turbo" row shows that the model
  // still folds this boost into power and fuel need.
  t.Ahtopaine = 0.7f;
  return t;
}

// The figures one car must give, in the order the loop checks them. Kiihtyvyys is compared as a
// double, so rows can expect fractional accelerations such as 3.5.
struct Odotus {
  int Hp, Bensantarve, Bensansaanti, HuonoSäätö, Vaihteistoarvo, Pitoarvo;
  double Kiihtyvyys;
};

// One row: a name streamed into every failure message, a change applied to the worked-example car,
// and the figures expected afterwards.
struct Tapaus {
  const char* nimi;
  std::function<void(Pelitilanne&)> muuta;
  Odotus odotus;
};

// Each expected figure is the worked example's value moved by the row's change. For example,
// economy feed takes need from 13 to 9 (minus 4) and strong feed takes supply from 7 to 12 (plus
// 5).
const Tapaus tapaukset[] = {
    // 50+15+1+3+4 = 73; need 6+4 -> round(10.7) = 11 -> +2 = 13; supply 7;
    // raw bad tuning 6 -> power 73+1-6, stored floor(6/2) = 3 -> 0.
    {"worked example", [](Pelitilanne&) {}, {68, 13, 7, 0, 6, 3, 1}},
    // No turbo: still round(10 + 1.5) = 12 (half to even) and floor(4.5) = 4.
    {"boost without turbo", [](Pelitilanne& t) { t.Ahtopaine = 1.5f; }, {65, 16, 7, 4, 6, 3, 1}},
    // 2-turbo (B 25) at 0.25 bar: 73 + 12.5 = 85.5 -> 86; need 14 + 0.25 -> 14.
    {"turbo product rounds half to even",
     [](Pelitilanne& t) {
       t.Osa[luokka::Turbo] = "2-turbo";
       t.Ahtopaine = 0.25f;
     },
     {80, 14, 7, 0, 6, 3, 1}},
    {"pressure never adjusted",
     [](Pelitilanne& t) { t.Rengaspaine = 0; },
     {64, 13, 7, 0, 6, 9, 1}},
    // 3 + 5 - 9 = -1 -> 0 before doubling; power + 6.
    {"grip clamped before the locking differential",
     [](Pelitilanne& t) {
       // Pressure 5 would give grip 3 + 5 - 9 = -1. The expected 0 shows the clamp comes before
       // the differential doubles grip, since doubling -1 would give -2 and then clamp.
       t.Rengaspaine = 5;
       t.Tyostetty[tyosto::TeetaLukkopera] = true;
     },
     {74, 13, 7, 0, 6, 0, 1}},
    // 6-manual + short axle = 10, then round(10 + 2.5) = 12 and round(10 - 2.5) = 8.
    {"ignition +5 halves to even",
     [](Pelitilanne& t) {
       // The short axle with the 6-speed box makes a gearing base of 10. At ignition +5 and -5 the
       // halves then round to even: 12 and 8.
       t.Osa[luokka::Vaihteisto] = "6-manual";
       t.Osa[luokka::Perä] = "5-p lyhyt";
       t.Sytytys = 5;
     },
     {58, 13, 7, 5, 12, 3, 1}},
    {"ignition -5 halves to even",
     [](Pelitilanne& t) {
       t.Osa[luokka::Vaihteisto] = "6-manual";
       t.Osa[luokka::Perä] = "5-p lyhyt";
       t.Sytytys = -5;
     },
     {68, 13, 7, 5, 8, 3, 1}},
    {"raw bad tuning 7 stored as 0", [](Pelitilanne& t) { t.Sytytys = 1; }, {66, 13, 7, 0, 6, 3, 1}},
    {"raw bad tuning 8 stored as 4", [](Pelitilanne& t) { t.Sytytys = 2; }, {64, 13, 7, 4, 7, 3, 1}},
    {"raw bad tuning 9 stored as 4", [](Pelitilanne& t) { t.Sytytys = 3; }, {62, 13, 7, 4, 8, 3, 1}},
    {"raw bad tuning 50 stored as 25", [](Pelitilanne& t) { t.Sytytys = 44; }, {-20, 13, 7, 25, 28, 3, 1}},
    {"raw bad tuning 51 capped at 25", [](Pelitilanne& t) { t.Sytytys = 45; }, {-22, 13, 7, 25, 28, 3, 1}},
    // Economy feed lowers the need by 4; strong feed adds 5 supply.
    {"economy fuel feed", [](Pelitilanne& t) { t.Bensansyotto = 0; }, {71, 9, 7, 0, 6, 3, 1}},
    {"strong fuel feed", [](Pelitilanne& t) { t.Bensansyotto = 2; }, {74, 13, 12, 0, 6, 3, 1}},
    // +44 power, +16 supply, +2 need, +7 grip doubled, +5 gearing, +2.5 acceleration.
    {"every machining operation",
     [](Pelitilanne& t) { t.Tyostetty.fill(true); },
     {110, 15, 23, 4, 11, 20, 3.5}},
    // 50+310+1+25+4 = 390; need 30+8+3 -> round(41.7) = 42 -> 44; raw 37.
    {"hot camshaft and big engine",
     [](Pelitilanne& t) {
       t.Osa[luokka::Moottori] = "5.0l-v8";
       t.Osa[luokka::Nokka] = "300-nokka";
     },
     {354, 44, 7, 18, 6, 3, 4.5}},
    // Rally manifold's need comes after the boost rounding: 10 -> 11 -> 13 -> 15.
    {"twin carburettor, rally manifold, big pipe, wide rims",
     [](Pelitilanne& t) {
       t.Osa[luokka::Kaasutin] = "2x40mm tuplat";
       t.Osa[luokka::Pakosarja] = "Rally peltisarja";
       t.Osa[luokka::Putkisto] = "5.0'x1 putki";
       t.Osa[luokka::Imusarja] = "Tupla imusarja";
       t.Osa[luokka::Vanteet] = "18' aluvanteet";
       t.Osa[luokka::Alusta] = "Säädettävä alusta";
     },
     {116, 15, 37, 11, 3, 13, 1}},
    {"unknown names add nothing",
     [](Pelitilanne& t) {
       // These names replace the test car's head and tyres with names the model does not know. The
       // car loses what those parts gave: power falls from 68 to 67 and grip from 3 to 0.
       t.Osa[luokka::Kansi] = "99-venttiilinen";
       t.Osa[luokka::Kumit] = "165 Normaali";
     },
     {67, 13, 7, 0, 6, 0, 1}},
};

// Every row runs the same steps: fresh car, row change, one model run, then each figure compared
// with the row name attached.
TEST(TechnicalModel, FiguresOfEachCar) {
  for (const Tapaus& c : tapaukset) {
    Pelitilanne t = esimerkki();
    c.muuta(t);
    laskeTekniikka(t);
    const Odotus& o = c.odotus;
    EXPECT_EQ(t.Hp, o.Hp) << c.nimi;
    EXPECT_EQ(t.Bensantarve, o.Bensantarve) << c.nimi;
    EXPECT_EQ(t.Bensansaanti, o.Bensansaanti) << c.nimi;
    EXPECT_EQ(t.HuonoSäätö, o.HuonoSäätö) << c.nimi;
    EXPECT_EQ(t.Vaihteistoarvo, o.Vaihteistoarvo) << c.nimi;
    EXPECT_EQ(t.Pitoarvo, o.Pitoarvo) << c.nimi;
    EXPECT_DOUBLE_EQ(t.Kiihtyvyys, o.Kiihtyvyys) << c.nimi;
  }
}

// The figures that the table leaves out, taken from the unchanged worked example: idle, gear count
// and type, shift time, cylinders, sound and tyre class.
TEST(TechnicalModel, WorkedExampleSetsEveryOtherFigure) {
  Pelitilanne t = esimerkki();
  laskeTekniikka(t);
  EXPECT_EQ(t.Tyhjäkäynti, 6);
  EXPECT_EQ(t.Vaihteita, 5);
  EXPECT_EQ(t.Vaihteistotyyppi, "Manual");
  EXPECT_EQ(t.Vaihtoaika, 5);
  EXPECT_EQ(t.Sylinterit, 4);
  EXPECT_EQ(t.AaniTiedosto, "s4");
  EXPECT_EQ(t.Rengasluokka, "r1");
  EXPECT_EQ(t.Putkistoarvo, 0);
  EXPECT_FALSE(t.Turbollinen);
  EXPECT_FALSE(t.Ruisku);

  laskeTekniikka(t);  // runs from scratch: a second run gives the same figures
  EXPECT_EQ(t.Hp, 68);
  EXPECT_EQ(t.Pitoarvo, 3);
}

// A first run with turbo, V10, slicks and an automatic box sets the figures below. The second run
// then empties those parts to show which figures a run leaves untouched.
TEST(TechnicalModel, FiguresThatAreNotResetKeepTheirLastValue) {
  Pelitilanne t = esimerkki();
  t.Osa[luokka::Turbo] = "3-twinturbo";
  t.Osa[luokka::Moottori] = "7.0l-v10";
  t.Osa[luokka::Kumit] = "455 slicks";
  t.Osa[luokka::Vaihteisto] = "6-a sport";
  t.Osa[luokka::Kaasutin] = "Monipisteruisku";
  laskeTekniikka(t);
  EXPECT_FLOAT_EQ(t.MaxAhtopaine, 5.0f);
  EXPECT_TRUE(t.Turbollinen);
  EXPECT_TRUE(t.Ruisku);
  EXPECT_EQ(t.Rengasluokka, "r5");
  EXPECT_EQ(t.AaniTiedosto, "v10");
  EXPECT_EQ(t.Vaihteistotyyppi, "Auto");

  // The adjustable box keeps the type it finds and adds its setting.
  t.Osa[luokka::Vaihteisto] = "5-v säädettävä";
  t.Vaihteistosäätö = 3;
  t.Osa[luokka::Turbo] = "";
  t.Osa[luokka::Kumit] = "";
  t.Osa[luokka::Moottori] = "";
  // A large starting power makes a reset visible. If the run started from the base of 50, the
  // result would drop below 950.
  t.Hp = 1000;
  laskeTekniikka(t);
  EXPECT_EQ(t.Vaihteistotyyppi, "Auto");
  EXPECT_EQ(t.Vaihteita, 5);
  EXPECT_EQ(t.Vaihteistoarvo, 10 + 1 + 3);
  EXPECT_FLOAT_EQ(t.MaxAhtopaine, 5.0f);
  // Turbollinen is recomputed on every run and falls back to false. MaxAhtopaine, tyre class,
  // sound file and cylinder count keep the values from the first run.
  EXPECT_FALSE(t.Turbollinen);
  EXPECT_EQ(t.Rengasluokka, "r5");
  EXPECT_EQ(t.AaniTiedosto, "v10");
  EXPECT_EQ(t.Sylinterit, 10);
  EXPECT_GT(t.Hp, 1000 - 50);  // no engine: power is not reset to 50
}

TEST(TechnicalModel, EveryCatalogueEngineHasARow) {
  // Every name that the catalogue lists for engines must find a row, because moottoriRivi gives
  // nullptr for a name it lacks.
  for (const std::string& m : tunnetutOsat(luokka::Moottori)) EXPECT_NE(moottoriRivi(m), nullptr) << m;
  const MoottoriRivi* v8 = moottoriRivi("4.0l-v8");
  EXPECT_EQ(v8->sylinterit, 8);
  EXPECT_STREQ(v8->perhe, "v8");
  // The power of the 4.0 V8 lies between the 4.0 and 4.5 V6s.
  EXPECT_GT(v8->teho, moottoriRivi("4.0l-v6")->teho);
  EXPECT_LT(v8->teho, moottoriRivi("4.5l-v6")->teho);
  EXPECT_EQ(moottoriRivi("2.2l-s4")->sylinterit, 4);
}

TEST(TechnicalModel, ReadinessNamesTheFirstMissingPartInOrder) {
  TestInstallation inst;
  Pelitilanne t = esimerkki();
  // A missing picture is reported before any part.
  EXPECT_EQ(valmiusPuute(t), "Ei ole autoa!");
  t.AutoKuva = testiKuva(4, 4);
  EXPECT_EQ(valmiusPuute(t), "");

  // Emptied one by one in the order of the check: each gives its message.
  const std::pair<int, const char*> jarjestys[] = {
      {luokka::Alusta, "Sinulla ei ole alustaa!"},
      {luokka::Kumit, "Sinulla ei ole kumeja!"},
      {luokka::Vanteet, "Sinulla ei ole vanteita!"},
      {luokka::Pakosarja, "Sinulla ei ole pakosarjaa!"},
      {luokka::Imusarja, "Sinulla ei ole imusarjaa!"},
      {luokka::Perä, "Sinulla ei ole Perää!"},
      {luokka::Kaasutin, "Sinulla ei ole kaasutinta!"},
      {luokka::Nokka, "Sinulla ei ole nokka-akselia!"},
      {luokka::Kansi, "Sinulla ei ole kantta!"},
      {luokka::Vaihteisto, "Sinulla ei ole Vaihdelaatikkoa!"},
      {luokka::Moottori, "Sinulla ei ole moottoria!"},
  };
  // The emptied parts stay empty, so each message proves that its part is checked before every
  // part emptied ahead of it. The engine, emptied last, is therefore checked first.
  for (const auto& [k, viesti] : jarjestys) {
    t.Osa[k] = "";
    EXPECT_EQ(valmiusPuute(t), viesti) << k;
  }

  // A front-wheel-drive car is ready without a rear axle, turbo, cooler or pipe. tarkistaValmius
  // returns the same message as valmiusPuute and sets AutoKesken to match it.
  Pelitilanne etuveto = esimerkki();
  etuveto.AutoKuva = t.AutoKuva;
  etuveto.Vetotapa = "Etuveto";
  etuveto.Osa[luokka::Perä] = "";
  etuveto.Osa[luokka::Turbo] = etuveto.Osa[luokka::Cooler] = etuveto.Osa[luokka::Putkisto] = "";
  EXPECT_EQ(tarkistaValmius(etuveto), "");
  EXPECT_FALSE(etuveto.AutoKesken);

  etuveto.Osa[luokka::Kumit] = "";
  EXPECT_EQ(tarkistaValmius(etuveto), "Sinulla ei ole kumeja!");
  EXPECT_TRUE(etuveto.AutoKesken);
}

TEST(TechnicalModel, PanelTexts) {
  Pelitilanne t = esimerkki();
  t.AutoNimi = "Testivaunu";
  t.Rajoitin = 26;
  t.MootHaj = 80;
  t.VaihtHaj = 100;
  t.TurbHaj = 55;
  t.RenkHaj = 90;
  TekniikkaPaneeli p = tekniikkaPaneeli(t);
  EXPECT_EQ(p.otsikko, "Testivaunu");
  EXPECT_EQ(p.tekniikka, "1.6l-s4");
  EXPECT_EQ(p.vaihteita, "5-manual");
  // Rajoitin 26 reads as 6500 rpm. The table at the end of this test fits 250 rpm per step from
  // code 22 (5500) to code 40 (10000), and codes 20 and 41 give no number.
  EXPECT_EQ(p.maxKierrokset, "6500/RPM");
  EXPECT_EQ(p.bensansaanti, "Sopiva");
  EXPECT_EQ(p.hpIlmanTurboa, "68 Hp");
  EXPECT_EQ(p.hpTurbonKanssa, "68 Hp");
  // Without a turbo the panel shows 0 bar, even though Ahtopaine holds 0.7.
  EXPECT_EQ(p.ahtopaineet, "0 Bar");
  EXPECT_EQ(p.moottorinKestavyys, "80");
  EXPECT_EQ(p.turbonKestavyys, "Ei turboa");
  EXPECT_EQ(p.renkaidenPito, "90");

  t.Osa[luokka::Turbo] = "1-turbo";
  t.Ahtopaine = 1.5f;
  t.Rajoitin = 33;
  t.Sytytys = 10;
  t.Osa[luokka::Moottori] = "";
  t.Osa[luokka::Vaihteisto] = "";
  t.Osa[luokka::Kumit] = "";
  p = tekniikkaPaneeli(t);
  EXPECT_EQ(p.maxKierrokset, "/RPM");
  // Bar values use a decimal comma, as singleNaytolla also shows for 0.7.
  EXPECT_EQ(p.ahtopaineet, "1,5 Bar");
  // At 1.5 bar the turbo estimate is (Rajoitin - 20) plus power times the boost, as in
  // turboHpArvio.
  EXPECT_EQ(p.hpTurbonKanssa, std::to_string((33 - 20) + t.Hp * 3 / 2) + " Hp");
  EXPECT_EQ(p.bensansaanti, "Tukehtuu");
  EXPECT_EQ(p.moottorinKestavyys, "Ei moottoria");
  EXPECT_EQ(p.vaihteistonKestavyys, "Ei laatikkoa");
  EXPECT_EQ(p.turbonKestavyys, "55");
  EXPECT_EQ(p.renkaidenPito, "Ei kumeja");

  const std::pair<int, const char*> kierrokset[] = {{22, "5500/RPM"}, {40, "10000/RPM"},
                                                    {41, "/RPM"},     {20, "/RPM"}};
  for (const auto& [koodi, teksti] : kierrokset) EXPECT_EQ(kierroksetTekstina(koodi), teksti);
  EXPECT_EQ(singleNaytolla(0.7f), "0,7");
}

TEST(TechnicalModel, TurboEstimateNeverBelowPower) {
  Pelitilanne t;
  t.Hp = 100;
  t.Rajoitin = 22;
  t.Ahtopaine = 0.5f;  // below 1 bar the factor is 1
  // Code 22 adds 22 - 20 = 2 to power times 1, giving 102. Code 10 would give 100 - 10 = 90, but
  // the estimate is held at the power of 100. At 2.25 bar with code 26 the result is 6 + 100 ×
  // 2.25.
  EXPECT_EQ(turboHpArvio(t), 102);
  t.Rajoitin = 10;
  EXPECT_EQ(turboHpArvio(t), 100);
  t.Ahtopaine = 2.25f;
  t.Rajoitin = 26;
  EXPECT_EQ(turboHpArvio(t), 6 + 225);
}

}  // namespace
