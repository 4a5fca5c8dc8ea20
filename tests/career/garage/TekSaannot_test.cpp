// The parts shop's rules: prices, buying and its refusals, what the panel and
// the background say.
#include "career/garage/TekSaannot.h"

#include <gtest/gtest.h>

#include "career/model/Pelitilanne.h"
#include "tests/support/CareerFixture.h"

using namespace ura;
using namespace luokka;

namespace {

// Checks the shop's rules against a bare career state: line prices, the outcome and panel text of
// a purchase, and which categories renew a condition. It also covers the selection panel, category
// descriptions, the rear-axle rule, the part list cut by OsaRaja, and the slide steps of picture
// and panel. Kauppa keeps the last bought part between calls, so in the buying test the order of
// purchases decides the outcomes.
TEST(Kauppa, PriceGrowsBy500PerLine) {
  EXPECT_EQ(kaupanHinta(0), 500);
  EXPECT_EQ(kaupanHinta(9), 5000);
}

TEST(Kauppa, BuyingAndItsRefusals) {
  Pelitilanne t;
  t.Raha = 1000;
  t.Varaosat = {"vanha"};
  Kauppa k;

  // Money exactly equal to the price is enough.
  OstoTulos o = osta(t, k, "", "8-venttiilinen", 1000);
  // The last argument is the price, here equal to the 1000 in hand; the panel text sits on row 4.
  EXPECT_EQ(o.tulos, Osto::Ostettu);
  EXPECT_EQ(t.Raha, 0);
  EXPECT_EQ(t.Varaosat, (std::vector<std::string>{"vanha", "8-venttiilinen"}));
  EXPECT_EQ(o.paneeli, (Tekstit{{}, {}, {}, {}, {4, "8-venttiilinen ostettu"}}));

  t.Raha = 5000;
  o = osta(t, k, "", "8-venttiilinen", 500);
  // Refused because it equals k.viimeksiOstettu, although the money would cover it.
  EXPECT_EQ(o.tulos, Osto::JoOstettu);
  EXPECT_EQ(o.paneeli, (Tekstit{{}, {}, {}, {5, "Sinä ostit jo"}, {5, "kyseisen osan"},
                                {6, "8-venttiilinen!"}}));
  EXPECT_EQ(t.Raha, 5000);
  EXPECT_EQ(t.Varaosat.size(), 2u);

  o = osta(t, k, "", "6000-nokka", 6000);
  // 6000 exceeds the 5000 in hand, so neither money nor stock changes.
  EXPECT_EQ(o.tulos, Osto::EiVaraa);
  EXPECT_EQ(o.paneeli, (Tekstit{{}, {}, {}, {5, "Ei sinulla ole"}, {5, "varaa ostaa"},
                                {6, "6000-nokka!"}}));
  EXPECT_EQ(t.Raha, 5000);
  EXPECT_EQ(k.viimeksiOstettu, "8-venttiilinen");  // a refusal is no purchase

  // Another part in between makes the first one buyable again.
  EXPECT_EQ(osta(t, k, "", "200-nokka", 1000).tulos, Osto::Ostettu);
  EXPECT_EQ(osta(t, k, "", "8-venttiilinen", 500).tulos, Osto::Ostettu);
  // 5000 - 1000 - 500 = 3500.
  EXPECT_EQ(t.Raha, 3500);
  EXPECT_EQ(t.Varaosat,
            (std::vector<std::string>{"vanha", "8-venttiilinen", "200-nokka", "8-venttiilinen"}));
}

TEST(Kauppa, OnlyTheKeyedCategoriesRenewTheirCondition) {
  for (int k = 0; k < OsaLuokkia; ++k) {
    SCOPED_TRACE(k);
    Pelitilanne t;
    t.Raha = 500;
    t.MootHaj = t.VaihtHaj = t.TurbHaj = t.RenkHaj = 30;
    Kauppa kauppa;
    // With 500 money and price 500 each purchase succeeds, so only the category decides which
    // condition becomes 100.
    osta(t, kauppa, luokanAvain(k), "osa", 500);
    EXPECT_EQ(t.MootHaj, k == Moottori ? 100 : 30);
    EXPECT_EQ(t.VaihtHaj, k == Vaihteisto ? 100 : 30);
    EXPECT_EQ(t.TurbHaj, k == Turbo ? 100 : 30);
    EXPECT_EQ(t.RenkHaj, k == Kumit ? 100 : 30);
  }
  // A refused purchase renews nothing.
  Pelitilanne t;
  t.MootHaj = 30;
  Kauppa kauppa;
  osta(t, kauppa, "Moottori", "1.0l-s4", 500);
  EXPECT_EQ(t.MootHaj, 30);
}

TEST(Kauppa, PanelOfASelectedPart) {
  Pelitilanne t;
  t.AutoNimi = "Auto 2.0l sport";
  const Tekstit ilmanMoottoria = {{}, {}, {}, {3, "Auto 2.0l sport"}, {}, {},
                                  {5, "16-venttiilinen"}, {5, "Hinta :2000"}};
  EXPECT_EQ(valintaTekstit(t, "", "16-venttiilinen", 2000), ilmanMoottoria);
  t.Osa[Moottori] = "1.6l-s4";
  Tekstit kanssa = valintaTekstit(t, "8-venttiilinen", "16-venttiilinen", 2000);
  // With an engine fitted the panel gains one row, and row 0 names the part currently in the car.
  ASSERT_EQ(kanssa.size(), ilmanMoottoria.size() + 1);
  EXPECT_EQ(kanssa[0], (TekstiRivi{3, "Tällä hetkellä autossasi : 8-venttiilinen"}));  // on the paper
}

TEST(Kauppa, CategoriesAndTheirDescriptions) {
  EXPECT_EQ(luokanKuvaus(Kansi).front(), (TekstiRivi{2, "                   Kansi"}));
  for (int k = 0; k < OsaLuokkia; ++k)
    if (k != Kansi) {
      EXPECT_EQ(luokanKuvaus(k).front(), (TekstiRivi{2, ""})) << k;
    }
  EXPECT_EQ(luokanKuvaus(Imusarja).size(), 6u);
  EXPECT_EQ(luokanKuvaus(Alusta).back().teksti, "säädettävällä alustalla.");

  Pelitilanne t;
  t.Vetotapa = "Etuveto";
  // Only the rear axle is refused, and only on front-wheel drive.
  EXPECT_TRUE(eiPeraa(t, Perä));
  EXPECT_FALSE(eiPeraa(t, Vanteet));
  t.Vetotapa = "Takaveto";
  EXPECT_FALSE(eiPeraa(t, Perä));
  EXPECT_EQ(etuvetoTeksti(), (Tekstit{{}, {}, {}, {}, {3, "     Autosi on etuvetoinen!"}}));
}

TEST(Kauppa, ListShowsTheLinesTheBodyAccepts) {
  TestInstallation asennus;
  asennus.write("Data/kansi.txt", "8-venttiilinen\r\n10-venttiilinen\r\n12-venttiilinen\r\n"
                                  "16-venttiilinen\r\n");
  Pelitilanne t;
  t.OsaRaja[Kansi] = 3;
  // OsaRaja of 3 cuts the four-line file to its first three lines.
  EXPECT_EQ(kaupanOsat(t, Kansi),
            (std::vector<std::string>{"8-venttiilinen", "10-venttiilinen", "12-venttiilinen"}));
}

TEST(Kauppa, PictureAndPanelSlideToTheirPlaces) {
  double top = KuvaPiilossa, vasen = IkkunaPiilossa;
  int askelia = 0;
  // Bounded at 100 steps so a slide that never arrives fails the check and does not hang.
  while ((top != KuvaPerilla || vasen != IkkunaPerilla) && askelia < 100) {
    top = kuvaAskel(top, 70);
    vasen = ikkunaAskel(vasen, 70);
    ++askelia;
  }
  EXPECT_EQ(askelia, 19);  // 4100 / 220 rounds up to 19; 6070 / 340 to 18
  // One step moves the picture by +220 (-3100 to -2880) and the panel by -340 (10000 to 9660).
  EXPECT_EQ(kuvaAskel(-3100, 70), -2880);
  EXPECT_EQ(ikkunaAskel(10000, 70), 9660);
  EXPECT_EQ(kuvaAskel(1200, 70), 1200);  // below its place it stays
}

}  // namespace
