// The adjustments: what the car allows, and each setting's range and cycle.
#include <gtest/gtest.h>

#include "career/garage/SaadotSaannot.h"
#include "career/model/Pelitilanne.h"

namespace {

// Each case builds a car from one slot description and checks the text of the obstacle saadonEste
// returns for a menu item; a case with no obstacle expects the empty string.
TEST(Saadot, MenuItemsTheCarAllows) {
  struct Tapaus {
    SaatoKohta kohta;
    const char* osa;     // slot value set, "k:value"
    const char* este;    // "" = allowed
  };
  // Builds a game state from a description: an empty string leaves the default state, a slot
  // number below 100 sets that part slot, and one of 100 or more marks work item number minus 100
  // as done. For example, "3:40mm 1-k" sets Osa[3] to "40mm 1-k", and "108:" sets Tyostetty[8].
  auto tee = [](const char* kuvaus) {
    Pelitilanne t;
    std::string s = kuvaus;
    if (s.empty()) return t;
    const int k = std::stoi(s.substr(0, s.find(':')));
    if (k >= 100) t.Tyostetty[k - 100] = true;
    else t.Osa[k] = s.substr(s.find(':') + 1);
    return t;
  };
  const Tapaus tapaukset[] = {
      {SaatoKohta::Sytytys, "", "Sinulla ei ole edes moottoria!"},
      {SaatoKohta::Sytytys, "0:1.6l-s4", ""},
      {SaatoKohta::Bensansyotto, "3:40mm 1-k", "Sinulla ei ole teholastua!"},
      {SaatoKohta::Bensansyotto, "3:1-piste ruisku", ""},
      {SaatoKohta::Bensansyotto, "108:", ""},
      {SaatoKohta::Renkaat, "", "Sinulla ei ole edes renkaita!"},
      {SaatoKohta::Valitykset, "4:5-v manuaali", "Sinulla ei ole säädettävää vaihdelaatikkoa"},
      {SaatoKohta::Valitykset, "4:5-v säädettävä", ""},
      {SaatoKohta::Ahtopaineet, "", "Sinulla ei ole edes turboa"},
      {SaatoKohta::Ahtopaineet, "6:1-turbo", "Sinulla ei ole ahtopaineiden säätöä asennettuna"},
      {SaatoKohta::Alusta, "13:Vakio alusta", "Sinulla ei ole säädettävää alustaa"},
      {SaatoKohta::Alusta, "13:Säädettävä alusta", ""},
      {SaatoKohta::Kytkin, "", "Sinulla ei ole edes moottoria, niin miten sinä kytkintä säätäisit?"},
      {SaatoKohta::Takaisin, "", ""},
  };
  // The failing description is streamed with each mismatch, so a broken case shows which car it
  // was.
  for (const Tapaus& c : tapaukset) {
    auto este = saadonEste(tee(c.osa), c.kohta);
    EXPECT_EQ(este ? este->teksti : "", c.este) << c.osa;
  }
  // A turbo alone is refused in the table, but once the wastegate work item is done the boost menu
  // has no obstacle.
  Pelitilanne ahto;
  ahto.Osa[6] = "1-turbo";
  ahto.Tyostetty[tyosto::HukkaportinSaato] = true;
  EXPECT_FALSE(saadonEste(ahto, SaatoKohta::Ahtopaineet));
}

// Only the adjustable gearboxes have a range, and it grows with the gear count: 4, 5 and 6 gears
// give 3, 5 and 8. A plain manual gives 0.
TEST(Saadot, GearboxRanges) {
  EXPECT_EQ(vaihteistonSaatovali("4-v säädettävä"), 3);
  EXPECT_EQ(vaihteistonSaatovali("5-v säädettävä"), 5);
  EXPECT_EQ(vaihteistonSaatovali("6-v säädettävä"), 8);
  EXPECT_EQ(vaihteistonSaatovali("5-v manuaali"), 0);
}

// The ignition step clamps at both ends. Eleven steps up from 0 stop at 10, and 25 steps down stop
// at -10. The position text changes at the ends and reads "Keskellä" at 0.
TEST(Saadot, IgnitionStopsAtTen) {
  int aste = 0;
  for (int i = 0; i < 11; ++i) aste = sytytysAskel(aste, +1);
  EXPECT_EQ(aste, 10);
  EXPECT_STREQ(sytytyksenAsento(aste), "Myöhään");
  EXPECT_EQ(sytytysMerkki(aste), 172);
  for (int i = 0; i < 25; ++i) aste = sytytysAskel(aste, -1);
  EXPECT_EQ(aste, -10);
  EXPECT_STREQ(sytytyksenAsento(aste), "Ennakkoon");
  EXPECT_STREQ(sytytyksenAsento(0), "Keskellä");
}

// The limiter steps by 500 rpm and wraps from 10000 back to 5500. Starting at 6000, the ten steps
// run through the whole cycle and end on 6000 again.
TEST(Saadot, RevLimiterCycle) {
  const int odotettu[] = {6500, 7000, 7500, 8000, 8500, 9000, 9500, 10000, 5500, 6000};
  int rpm = 6000;
  for (int o : odotettu) {
    rpm = seuraavaRaja(rpm);
    EXPECT_EQ(rpm, o);
  }
  // Both codes shown equal the rpm divided by 250: 5500 gives 22 and 10000 gives 40.
  EXPECT_EQ(rajoitinKoodi(5500), 22);
  EXPECT_EQ(rajoitinKoodi(10000), 40);
  EXPECT_EQ(rajoittimenNeula(5500), std::make_pair(840, 240));
  EXPECT_EQ(rajoittimenNeula(7500), std::make_pair(1080, 600));
  EXPECT_EQ(rajoittimenNeula(10000), std::make_pair(720, 1040));
}

// The chip mode stays within 0 to 2: a step past either end leaves the mode where it was.
TEST(Saadot, ChipModes) {
  EXPECT_EQ(syottoAskel(2, +1), 2);
  EXPECT_EQ(syottoAskel(0, -1), 0);
  EXPECT_STREQ(syotonTeksti(0), "Taloudellinen");
  EXPECT_STREQ(syotonTeksti(1), "Normaali");
  EXPECT_STREQ(syotonTeksti(2), "Tehokas");
}

// The pressure is clamped to 4 through 32. Ten steps down from 10 stop at 4, and twenty steps up
// stop at 32.
TEST(Saadot, TyrePressureRange) {
  int p = 10;
  for (int i = 0; i < 10; ++i) p = paineAlas(p);
  EXPECT_EQ(p, 4);
  for (int i = 0; i < 20; ++i) p = paineYlos(p);
  EXPECT_EQ(p, 32);
  // The needle tip stops moving at 26, so 26 and 32 give the same point.
  const std::pair<int, std::pair<int, int>> neulat[] = {
      {4, {163, 138}}, {10, {167, 134}}, {16, {173, 135}}, {20, {185, 132}}, {24, {186, 138}}, {26, {186, 144}},
      {32, {186, 144}}};
  for (auto [paine, paa] : neulat) EXPECT_EQ(paineenNeula(paine), paa) << paine;
}

// The boost lower bound is 2, and the upper bound follows the factor: 10 at factor 1.0 and 25 at
// factor 2.5. A step up from 24 stops at 25 and stays there.
TEST(Saadot, BoostRange) {
  int b = 7;
  for (int i = 0; i < 10; ++i) b = ahtoYlos(b, 1.0f);
  EXPECT_EQ(b, 10);
  for (int i = 0; i < 20; ++i) b = ahtoAlas(b);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(toiminta(7), 3200);
  EXPECT_EQ(ahtoYlos(24, 2.5f), 25);
  EXPECT_EQ(ahtoYlos(25, 2.5f), 25);
}

// The chart's points come in pairs, and the even indexes hold each step's position. Index 1 is the
// start moved by 0.1 in x and -0.1 in y.
TEST(Saadot, BoostChartStartsAsComputedByHand) {
  // boost 0.5: range 3000, start (40, 100 - 20), rise d = 0.05 + 0.24 = 0.29.
  const auto p = ahtokayra(0.5, 100);
  ASSERT_EQ(p.size(), 400u);
  EXPECT_DOUBLE_EQ(p[0].first, 40);
  EXPECT_DOUBLE_EQ(p[0].second, 80);
  EXPECT_DOUBLE_EQ(p[1].first, 40.1);
  EXPECT_DOUBLE_EQ(p[1].second, 79.9);
  // Step 1: x += g (0), y -= 0.29; then g = 0.002, h = 0.001.
  EXPECT_DOUBLE_EQ(p[2].first, 40);
  EXPECT_NEAR(p[2].second, 79.71, 1e-9);
  // Step 2: x += 0.002; y -= 0.29; then g = 0.002 + 0.003 = 0.005, h = 0.002.
  EXPECT_NEAR(p[4].first, 40.002, 1e-9);
  EXPECT_NEAR(p[4].second, 79.42, 1e-9);
  // Step 3: x += 0.005.
  EXPECT_NEAR(p[6].first, 40.007, 1e-9);
}

}  // namespace
