// The cups screen driven by its controls: nothing to enter before a class is
// chosen, a class shows its rules and fitting cars, a refused car pays
// nothing, an entry pays the fee and hands a drawn field to the race day,
// and a won class stays closed.
#include "career/season/Osakilpailut.h"

#include <gtest/gtest.h>

#include "career/menu/Valikko.h"
#include "career/season/Rosters.h"
#include "career/season/Sijoitus.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

struct Cupit : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Osakilpailut& o = ruudut.ruutu<Osakilpailut>();

  Cupit() {
    for (const char* k : {"kuvat/sijoitus.jpg", "kuvat/KisaPaikat/KisaTausta.jpg"}) asennus.kuva(k);
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    otaAutoKayttoon(t, "Kaara", testiAuto(7000), lueKuva("Autot\\Kaara.car"), rng());
    t.Hp = 150;
    ruudut.valikko().show();
    o.show();
  }
};

TEST_F(Cupit, NothingToEnterBeforeAClassIsChosen) {
  EXPECT_FALSE(o.Osallistu.enabled);
  App::get().click(o.Osallistu);
  EXPECT_EQ(t.Raha, 10000);
  EXPECT_FALSE(ruudut.ruutu<Sijoitus>().visible());
}

TEST_F(Cupit, AClassShowsItsRulesFeeAndTheCarsThatFit) {
  App::get().click(*o.Luokka[1]);
  EXPECT_EQ(o.KisanNimi.caption, "o2");
  EXPECT_EQ(o.Maksu.caption, "600");
  EXPECT_EQ(o.Voittosummax.caption, "5000");
  EXPECT_NE(o.Raja.caption.find("alle 600 hp"), std::string::npos);
  EXPECT_EQ(o.Vastukset.listCount(), 8);  // every car of the installation is rear-driven
  App::get().click(*o.Luokka[2]);       // front-wheel drive: none
  EXPECT_EQ(o.Vastukset.listCount(), 0);
  EXPECT_TRUE(o.Osallistu.enabled);
}

TEST_F(Cupit, ARefusedCarPaysNothing) {
  App::get().click(*o.Luokka[2]);
  App::get().click(o.Osallistu);
  EXPECT_EQ(dialogeja(" Autosi on Takavetoinen!"), 1);
  EXPECT_EQ(t.Raha, 10000);
  EXPECT_TRUE(o.visible());
}

TEST_F(Cupit, AnEntryPaysTheFeeAndTheRaceDayRacesTheDrawnField) {
  App::get().click(*o.Luokka[0]);
  App::get().click(o.Osallistu);
  EXPECT_EQ(t.Raha, 9500);
  EXPECT_EQ(t.KisaTyyppi, "Osakilpailu");
  Sijoitus& s = ruudut.ruutu<Sijoitus>();
  EXPECT_TRUE(s.visible());
  EXPECT_FALSE(o.visible());
  EXPECT_EQ(s.paiva().VoittoSumma, 5000);
  EXPECT_EQ(s.paiva().SarjaTunnus, CupinTunnus);
  int pelaaja = 0;
  for (int i = 0; i < SarjanKuljettajat; ++i) {
    pelaaja += s.Nimi[i]->caption == "Pelaaja";
    EXPECT_FALSE(s.Nimi[i]->caption.empty());
  }
  EXPECT_EQ(pelaaja, 1);

  s.osakilpailuPaattyi(true);  // the day is won
  EXPECT_FALSE(o.Luokka[0]->enabled);
  EXPECT_FALSE(o.Osallistu.enabled);
  EXPECT_TRUE(o.Luokka[1]->enabled);
}

}  // namespace
