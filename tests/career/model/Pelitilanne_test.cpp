// The career record: a new career and the two shared car operations.
#include "career/model/Pelitilanne.h"

#include <gtest/gtest.h>

#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

Kuva kuva() { return testiKuva(8, 4); }

// A default record has no career and no car, no money and every part limit at 0.
TEST(Pelitilanne, EmptyUntilACareerStarts) {
  Pelitilanne t;
  EXPECT_FALSE(t.uraKaynnissa());
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 0.0f);
  for (int r : t.OsaRaja) EXPECT_EQ(r, 0);
}

TEST(Pelitilanne, NewCareerKeepsTheScrollSpeedOfTheOptions) {
  Pelitilanne t;
  t.Scrollaus = 250;
  // A scroll speed already set survives a new career; when none was set the career gets 70.
  aloitaUusiTilanne(t, "Nimi", 10000);
  EXPECT_EQ(t.Scrollaus, 250);
}

TEST(Pelitilanne, NewCareerValues) {
  Pelitilanne t;
  t.TilanneNro = 4711;
  t.AutoTallennus = true;
  t.Raha = 999;
  t.Varaosat = {"vanha osa"};
  t.Kilpailijat[0][0][0] = "vanha";
  t.AutoKuva = kuva();
  t.Osa[0] = "1.0l-s4";

  // Starting money comes from the difficulty table as a float: 20000 on level 0, 10000 on level 1,
  // 5000 on level 2 ("Vaikea").
  aloitaUusiTilanne(t, "**Oma nimi**", static_cast<float>(vaikeustasot[0].aloitusraha));
  EXPECT_EQ(t.PelaajanNimi, "**Oma nimi**");
  EXPECT_EQ(t.Raha, 20000.0f);
  EXPECT_EQ(t.Kuukausi, 5);
  EXPECT_EQ(t.Vuosi, 1990);
  EXPECT_EQ(t.Vuodenaika, "Kevät");
  EXPECT_EQ(t.Divisioona, "3 Divisioona");
  EXPECT_EQ(t.Rajoitin, 26);
  EXPECT_EQ(t.Scrollaus, 70);  // none set in the options
  EXPECT_EQ(t.KaudenKisat, 0);
  EXPECT_EQ(t.SponMaksu, 0);
  EXPECT_EQ(t.OsaRaja, (std::array<int, 14>{3, 3, 2, 5, 2, 1, 1, 1, 2, 4, 2, 3, 4, 1}));
  EXPECT_FALSE(t.autoKaytossa());  // limits set, yet no car in use
  EXPECT_EQ(t.Osa[0], "");
  // Spare parts and opponent names left from an earlier career are cleared.
  EXPECT_TRUE(t.Varaosat.empty());
  EXPECT_EQ(t.Kilpailijat[0][0][0], "");
  // Drawn at program start and read from the settings: not the career's to reset.
  EXPECT_EQ(t.TilanneNro, 4711);
  EXPECT_TRUE(t.AutoTallennus);

  EXPECT_EQ(vaikeustasot[1].aloitusraha, 10000);
  EXPECT_STREQ(vaikeustasot[2].nimi, "Vaikea");
  EXPECT_EQ(vaikeustasot[2].aloitusraha, 5000);
}

TEST(Pelitilanne, TakingACarIntoUse) {
  Pelitilanne t;
  aloitaUusiTilanne(t, "Pelaaja", 10000);
  t.Tyostetty.fill(true);
  t.MootHaj = 12;
  t.Ahtopaine = 3;
  t.AutojaYhteensa = 2;
  AutoTiedot a = testiAuto(6000);
  Rnd r(7);
  // Taking a car copies its name, price, weight, year, drive, country, parts and limits, clears
  // every worked flag and resets limiter, boost and fuel feed; the garage count goes from 2 to 3.
  otaAutoKayttoon(t, "Testivaunu", a, kuva(), r);

  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(t.AutoTiedosto, "Testivaunu");
  EXPECT_EQ(t.AutoNimi, a.AutoNimi);
  EXPECT_EQ(t.AutoHinta, 6000);
  EXPECT_EQ(t.Paino, a.Paino);
  EXPECT_EQ(t.Vuosimalli, a.Vuosimalli);
  EXPECT_EQ(t.Vetotapa, a.Vetotapa);
  EXPECT_EQ(t.Valmistusmaa, a.Valmistusmaa);
  EXPECT_EQ(t.Osa, a.Osa);
  EXPECT_EQ(t.OsaRaja, a.OsaRaja);
  for (bool b : t.Tyostetty) EXPECT_FALSE(b);
  EXPECT_EQ(t.Rajoitin, 26);
  EXPECT_FLOAT_EQ(t.Ahtopaine, 0.7f);
  EXPECT_EQ(t.Bensansyotto, 0);
  // Only the total is fixed: whatever MootHaj held before (12), the four wear values afterwards
  // add up to 400.
  EXPECT_EQ(t.MootHaj + t.VaihtHaj + t.TurbHaj + t.RenkHaj, 400);
  EXPECT_EQ(t.AutojaYhteensa, 3);

  // The ignition draw is Int(10 r) - 5: -5..4, never 5.
  int pienin = 99, suurin = -99;
  // Two thousand draws from one generator reach both ends of the ignition range.
  for (int i = 0; i < 2000; ++i) {
    otaAutoKayttoon(t, "x", a, kuva(), r);
    pienin = std::min(pienin, t.Sytytys);
    suurin = std::max(suurin, t.Sytytys);
  }
  EXPECT_EQ(pienin, -5);
  EXPECT_EQ(suurin, 4);
}

TEST(Pelitilanne, RemovingTheCarKeepsWeightWearAndFigures) {
  Pelitilanne t;
  Rnd r(1);
  otaAutoKayttoon(t, "Testivaunu", testiAuto(), kuva(), r);
  t.Tyostetty[tyosto::KevennytaKoria] = true;
  t.Hp = 123;
  t.MootHaj = 40;
  t.Ahtopaine = 1.2f;
  // Removal clears parts, limits, name, file, drive, country, year, price and worked flags, puts
  // the weight back to 1100 rather than 0, and leaves power, wear and boost as they were.
  poistaAutoKaytosta(t);

  EXPECT_FALSE(t.autoKaytossa());
  for (int k = 0; k < OsaLuokkia; ++k) {
    EXPECT_EQ(t.Osa[k], "");
    EXPECT_EQ(t.OsaRaja[k], 0);
  }
  for (bool b : t.Tyostetty) EXPECT_FALSE(b);
  EXPECT_EQ(t.AutoNimi + t.AutoTiedosto + t.Vetotapa + t.Valmistusmaa, "");
  EXPECT_EQ(t.Vuosimalli, 0);
  EXPECT_EQ(t.AutoHinta, 0);
  EXPECT_EQ(t.Paino, 1100);
  EXPECT_EQ(t.Hp, 123);
  EXPECT_EQ(t.MootHaj, 40);
  EXPECT_FLOAT_EQ(t.Ahtopaine, 1.2f);
}

}  // namespace
