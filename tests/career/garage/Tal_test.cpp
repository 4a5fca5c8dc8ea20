// The garage hub and the garage-cars screen: the notebook, the sub-screens'
// slide, the technical-data panel, driving cars in and out by their controls.
#include "career/garage/Tal.h"

#include <gtest/gtest.h>

#include "career/arvio/Arvio.h"
#include "career/arvio/Dyno.h"
#include "career/garage/Tallissa.h"
#include "career/garage/TallissaSaannot.h"
#include "career/garage/Koeajo.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Valikko.h"
#include "career/model/Ajohistoria.h"
#include "career/model/TechnicalModel.h"
#include "platform/files.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"
#include "tests/support/Kuvat.h"

using namespace forms;
using namespace ura;

namespace {

// The fixture installs the notebook and garage pictures, starts a career with 10000 money and save
// number 41, writes its rosters and shows the main menu. The hub and garage screens are references
// into the same screen set, so each test sees the state the clicks leave behind.
struct TalTest : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Tal& tal = ruudut.ruutu<Tal>();
  Tallissa& tallissa = ruudut.ruutu<Tallissa>();
  TalTest() {
    asennus.kuva("kuvat/vihko.jpg");
    asennus.kuva("kuvat/tallissa.jpg");
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    t.TilanneNro = 41;
    kirjoitaRosterit("Pelaaja", t.Divisioona, 0);
    ruudut.valikko().show();
  }
  // The fixed seed makes putting the car into use give the same result in every run.
  void autoKayttoon() {
    Rnd r(2);
    otaAutoKayttoon(t, "Pikku", testiAuto(4000), testiKuva(40, 60), r);
  }
  // The hub slides in on the main menu's ticks. The notebook items become clickable only once the
  // hub's left edge has reached 2260.
  void avaaTalli() {
    App::get().click(*ruudut.valikko().Image[3]);
    while (tal.left < 2260) ruudut.valikko().tick();
  }
  // Clicks a notebook item; a sub-screen it opens slides to its place.
  int kohta(int i) {
    // Returns how many slide ticks the click caused. The cap of 1000 ends a slide whose timer
    // never stops instead of hanging the test.
    App::get().click(*tal.Kohta[i]);
    int tickeja = 0;
    for (; tal.Timer1.interval > 0 && tickeja < 1000; ++tickeja) tal.liuku();
    return tickeja;
  }
  std::string ilmoitus() { return ruudut.ilmotus().texti0.caption; }
};

// Right after the click the hub is still sliding, so the car's data is already filled in while the
// notebook stays hidden.
TEST_F(TalTest, OpeningShowsTheCarAndTheNotebookOnceInPlace) {
  autoKayttoon();
  App::get().click(*ruudut.valikko().Image[3]);
  EXPECT_FALSE(tal.Vihko.visible);
  EXPECT_EQ(tal.vuosiz.caption, "1985");
  EXPECT_EQ(tal.voimansiirtoz.caption, "Takaveto");
  EXPECT_EQ(tal.painoz.caption, "1100");
  EXPECT_EQ(tal.Auto.width, 80 * 15);  // twice the picture
  while (tal.left < 2260) ruudut.valikko().tick();
  EXPECT_TRUE(tal.Vihko.visible);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(tal.Kohta[i]->effectivelyVisible());
  EXPECT_EQ(tal.Kohta[5]->caption, "Testaa autoasi");
}

// Without a car, the technical item only gives a notice. With a car, each click of item 1 toggles
// the panel and its dyno chart. The chart is worked out again from the current car whenever the
// panel opens.
TEST_F(TalTest, TechnicalDataPanelToggles) {
  avaaTalli();
  kohta(1);
  EXPECT_EQ(ilmoitus(), EiAutoaTekniikka);
  EXPECT_FALSE(tal.Tiedot.visible);

  autoKayttoon();
  kohta(1);
  ASSERT_TRUE(tal.Tiedot.visible);
  const TekniikkaPaneeli p = tekniikkaPaneeli(t);
  EXPECT_EQ(tal.Tiedotz->caption, "Testivaunu 1.6");
  EXPECT_EQ(tal.Tieto[0]->caption, "1.6l-s4");
  EXPECT_EQ(tal.Tieto[2]->caption, "6500/RPM");
  EXPECT_EQ(tal.Tieto[4]->caption, p.hpIlmanTurboa);
  EXPECT_EQ(tal.Tieto[9]->caption, "Ei turboa");
  // The estimated time of the car as it stands, from the headless race.
  EXPECT_EQ(tal.Tieto[11]->caption, aikaTekstina(omaArvio(t)));
  EXPECT_NE(tal.Tieto[11]->caption, EiArviota);
  // The dyno chart beside it, the race's own curve of this car.
  EXPECT_TRUE(tal.DynoKuva.visible);
  ASSERT_TRUE(tal.dynoNyt());
  EXPECT_EQ(*tal.dynoNyt(), *dyno(t));
  EXPECT_EQ(tal.Ratkaisevat.caption, ratkaisevatLuvut(t));
  kohta(1);
  EXPECT_FALSE(tal.DynoKuva.visible);
  // A bigger engine: the chart is the new car's when the panel opens again.
  t.Osa[luokka::Moottori] = "2.0l-s4";
  kohta(1);
  EXPECT_EQ(*tal.dynoNyt(), *dyno(t));
  kohta(1);
  EXPECT_FALSE(tal.Tiedot.visible);
}

// Each slide covers 9770 units at 300 + 8 × 70 = 860 units a tick. Eleven ticks fall short, so it
// takes 12. Opening any sub-screen hides the technical panel that was opened first.
TEST_F(TalTest, SubScreensSlideInOverTheHub) {
  avaaTalli();
  autoKayttoon();
  kohta(1);
  t.Scrollaus = 70;  // 300 + 560 units a tick from -7500 to 2270
  for (auto [i, id] : {std::pair{0, KohdeId::Talli}, {2, KohdeId::Tallissa}, {4, KohdeId::Säädöt}}) {
    Kohde& k = ruudut.kohde(id);
    EXPECT_EQ(kohta(i), 12) << k.name();
    EXPECT_TRUE(k.visible());
    EXPECT_EQ(k.left, 2270);
    EXPECT_EQ(k.width, 9755);
    EXPECT_FALSE(tal.Tiedot.visible);
    k.hide();
  }
  // The save-game item opens its screen at once, so the test clicks it without running the slide.
  App::get().click(*tal.Kohta[3]);
  EXPECT_TRUE(ruudut.kohde(KohdeId::Tilanne).visible());
}

// The history file lists the older run first, but the page shows the newest run at index 0. The
// quarter-mile time is the fifth of the run's times: 1220 is shown as "12,2" and 1240 as "12,4".
TEST_F(TalTest, TheHistoryPageListsTheRunsNewestFirstAndShowsOneWhole) {
  asennus.dir.mkdir("Data/tilanteet");
  Aikalappu vanha, uusi;
  vanha.tulos = Ajotulos::Häviö;
  vanha.oma.aika = {150, 400, 720, 950, 1240};
  uusi.tulos = Ajotulos::Voitto;
  uusi.oma.aika = {137, 380, 705, 930, 1220};
  uusi.oma.nopeus4 = 130;
  files::writeLines(files::resolve(historiaTiedosto(41)),
                    ajojenRivit({{"4/1990", "Koeajo", "", "Pikku", vanha},
                                 {"5/1990", "Koeajo", "", "Pikku", uusi}}));
  avaaTalli();
  EXPECT_EQ(tal.Kohta[6]->caption, "Ajohistoria");
  kohta(6);
  ASSERT_TRUE(tal.Historia.visible);
  ASSERT_EQ(tal.Ajot->listCount(), 2);
  EXPECT_EQ(tal.Ajot->list(0), "5/1990  Koeajo  –  Voitto  12,2");
  EXPECT_EQ(tal.LappuNimi[6]->caption, "1/4 mailia");
  EXPECT_EQ(tal.LappuOma[6]->caption, "12,2");
  EXPECT_EQ(tal.LappuOma[7]->caption, "130");
  tal.Ajot->setListIndex(1);
  EXPECT_EQ(tal.LappuOma[6]->caption, "12,4");
  EXPECT_EQ(tal.HistoriaTulos->caption, "4/1990 Koeajo, Pikku: Häviö");
  kohta(6);
  EXPECT_FALSE(tal.Historia.visible);
}

// A test drive with no car shows exactly one dialog and leaves the notice for a missing car.
TEST_F(TalTest, TestDriveNeedsACompleteCar) {
  avaaTalli();
  kohta(5);
  EXPECT_EQ(dialogeja("Ei ole autoa!"), 1);
  EXPECT_EQ(ilmoitus(), EiKoeajoa);
}

// This test walks one car through the garage screen's labels. Label5 with nothing inside
// complains, Label4 drives the car in and empties the roster slot, and a second Label4 finds no
// car. Label5 then asks for a choice, Label6 with a queued Yes offers the chosen car for 2800, and
// Label5 drives it out again, keeping the spares and refilling the roster.
TEST_F(TalTest, DrivingTheCarInAndOutThroughTheScreen) {
  autoKayttoon();
  t.Varaosat = {"Iso cooler"};
  avaaTalli();
  kohta(2);
  ASSERT_TRUE(tallissa.visible());
  EXPECT_EQ(tallissa.Käytössä.width, 80 * 15);

  App::get().click(*tallissa.find("Label5"));
  EXPECT_EQ(ilmoitus(), "Sinulla ei ole autoa tallissa");
  App::get().click(*tallissa.find("Label4"));
  EXPECT_FALSE(t.autoKaytossa());
  ASSERT_EQ(tallissa.Autot.items(), std::vector<std::string>{"Pikku"});
  EXPECT_TRUE(tallissa.Käytössä.picture.empty());
  EXPECT_EQ(rosterinAuto("d3", 0), "");
  App::get().click(*tallissa.find("Label4"));
  EXPECT_EQ(ilmoitus(), EiAutoaTalliin);

  App::get().click(*tallissa.find("Label5"));
  EXPECT_EQ(ilmoitus(), "Valitse minkä auton ajat tallista ulos.");
  tallissa.Autot.setListIndex(0);
  EXPECT_EQ(tallissa.Kuva.width, 80 * 15);
  EXPECT_TRUE(tallissa.Teksti.hasCanvas());

  queueAnswer("Yes");
  App::get().click(*tallissa.find("Label6"));
  ASSERT_EQ(t.MyytavatAutot.size(), 1u);
  EXPECT_EQ(t.MyytavatAutot[0].hinta, "2800");
  EXPECT_EQ(dialogeja("Sopiva hinta valitulle autolle olisi 2800"), 1);

  App::get().click(*tallissa.find("Label5"));
  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(t.Varaosat, std::vector<std::string>{"Iso cooler"});
  EXPECT_TRUE(tallissa.Autot.items().empty());
  EXPECT_EQ(rosterinAuto("d3", 0), "Pikku");

  t.Vuosimalli = 1999;  // "Takaisin" refreshes the hub's labels
  App::get().click(*tallissa.find("Takaisin"));
  EXPECT_FALSE(tallissa.visible());
  EXPECT_EQ(tal.vuosiz.caption, "1999");
  EXPECT_EQ(asennus.vikoja(), 0);
}

// The extra garage entry has a data file holding " 99 ". The screen still lists only the car
// driven in through ajaTalliin.
TEST_F(TalTest, AnotherCareersFileIsNotListed) {
  autoKayttoon();
  Rnd r(1);
  Guard g;
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  t.TalliAutot.push_back("Vieras" + std::string(30, ' ') + "7");
  asennus.write("Data/talli/" + t.TalliAutot.back() + ".dat", " 99 \r\n");
  avaaTalli();
  kohta(2);
  EXPECT_EQ(tallissa.Autot.items(), std::vector<std::string>{"Pikku"});
}

}  // namespace
