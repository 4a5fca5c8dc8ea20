// The parts shop driven by its controls: opening, a category, the slide,
// selecting and buying, the stock view and the way to the fitting screen.
#include "career/garage/Tek.h"

#include <algorithm>

#include "career/arvio/Arvio.h"

#include <gtest/gtest.h>

#include "career/garage/Talli.h"
#include "career/model/Pelitilanne.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"
#include "tests/support/Kuvat.h"

using namespace forms;
using namespace ura;
using namespace luokka;

namespace {

// Drives the shop screen through Ruudut, sharing one career with the fitting screen so the move
// between them can be checked. The fixture writes head and engine lists into the installation,
// then calls ennenAvausta, show and avattu in that order to open the screen. liukuPerille ticks
// the slide directly until its timer stops, so slides finish without real time passing. Purchases
// go through the Osta label's click, and tests read the money, Varaosat and both list boxes.
struct TekTest : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Tek& tek = ruudut.ruutu<Tek>();

  TekTest() {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    Rnd r;
    otaAutoKayttoon(t, "Pikku", testiAuto(), Kuva::tavuista("BM"), r);
    // Four heads, of which the test car accepts the first three, as the category test shows.
    asennus.write("Data/kansi.txt", "8-venttiilinen\r\n10-venttiilinen\r\n12-venttiilinen\r\n"
                                    "16-venttiilinen\r\n");
    // Five engines; the engine test selects index 4.
    asennus.write("Data/moottori.txt", "1.0l-s4\r\n1.2l-s4\r\n1.3l-s4\r\n1.5l-s4\r\n1.6l-s4\r\n");
    tek.ennenAvausta();
    tek.show();
    tek.avattu();
  }
  ListBox& lista() { return tek.get<ListBox>("Lista"); }
  ListBox& varaosat() { return tek.get<ListBox>("Varaosat"); }
  Label& luokka(int k) { return tek.get<Label>("Luokka", k); }
  void osta() { App::get().click(tek.get<Label>("Osta")); }
  int liukuPerille() {
    int n = 0;
    // Capped at 1000 ticks; the returned count shows whether any sliding happened.
    while (tek.get<Timer>("Timer1").enabled && n < 1000) {
      tek.liuku();
      ++n;
    }
    return n;
  }
};

TEST_F(TekTest, OpeningCopiesTheSparesAsTheFittingScreenSelectsThem) {
  t.Varaosat = {"8-venttiilinen", "2.0l-s4"};
  t.MootHaj = 40;
  // Called again so the changed Varaosat is copied into the stock list.
  tek.avattu();
  EXPECT_EQ(varaosat().items(), t.Varaosat);
  EXPECT_EQ(t.MootHaj, 100);  // a spare engine renews the engine's condition
  EXPECT_FALSE(varaosat().visible);
  // Opening parks both the picture and the panel off screen.
  EXPECT_EQ(tek.get<PictureBox>("Kuva").top, KuvaPiilossa);
  EXPECT_EQ(tek.get<PictureBox>("Ikkuna").left, IkkunaPiilossa);
}

TEST_F(TekTest, ACategoryListsWhatTheBodyTakesAndSlidesItsPanelIn) {
  asennus.kuva("kuvat/osat/kansi.jpg");
  App::get().click(luokka(Kansi));
  // Each part with its price; scripts and the purchase go by the part's name.
  EXPECT_EQ(lista().items(), (std::vector<std::string>{"8-venttiilinen\t500", "10-venttiilinen\t1000",
                                                       "12-venttiilinen\t1500"}));
  EXPECT_EQ(lista().itemKey(2), "12-venttiilinen");
  EXPECT_FALSE(tek.get<PictureBox>("Kuva").picture.empty());
  // More than zero ticks shows the panel actually slid in.
  EXPECT_GT(liukuPerille(), 0);
  EXPECT_EQ(tek.get<PictureBox>("Kuva").top, KuvaPerilla);
  EXPECT_EQ(tek.get<PictureBox>("Ikkuna").left, IkkunaPerilla);
  tek.onClick();  // the bare screen parks them again
  EXPECT_EQ(tek.get<PictureBox>("Kuva").top, KuvaPiilossa);
  EXPECT_EQ(tek.get<PictureBox>("Ikkuna").left, IkkunaPiilossa);
}

TEST_F(TekTest, BuyingTwiceRefusedAndNothingSelectedDoesNothing) {
  App::get().click(luokka(Kansi));
  liukuPerille();
  const float raha = t.Raha;
  osta();  // nothing selected yet
  EXPECT_EQ(t.Raha, raha);
  lista().setListIndex(2);
  osta();
  // The third line costs 1500.
  EXPECT_EQ(t.Raha, raha - 1500);
  EXPECT_EQ(t.Varaosat, std::vector<std::string>{"12-venttiilinen"});
  EXPECT_EQ(varaosat().items(), t.Varaosat);
  // The same part again is refused, so the money stays.
  osta();
  EXPECT_EQ(t.Raha, raha - 1500);
  lista().setListIndex(0);
  // A different part in between re-enables buying, at a cost of 500.
  osta();
  EXPECT_EQ(t.Raha, raha - 2000);
}

TEST_F(TekTest, SelectingAPartShowsWhatItWouldDoBeforeTheMoneyIsSpent) {
  Rnd r(1);
  // Takes the car into use again with a 4x2 picture and seed 1.
  otaAutoKayttoon(t, "Pikku", testiAuto(), testiKuva(4, 2), r);
  // Collects the text of the panel's rows for searching.
  auto tulostettu = [this] {
    std::vector<std::string> v;
    for (const TekstiRivi& r : tek.ikkunanRivit()) v.push_back(r.teksti);
    return v;
  };
  App::get().click(luokka(Kansi));
  liukuPerille();
  const float raha = t.Raha;
  lista().setListIndex(2);  // 12 valves on a four
  std::vector<std::string> rivit = tulostettu();
  EXPECT_NE(std::find(rivit.begin(), rivit.end(), "ei sovi: 4-sylinterinen moottori"), rivit.end());
  EXPECT_NE(std::find(rivit.begin(), rivit.end(), "Hinta :1500"), rivit.end());
  lista().setListIndex(0);  // the same head: no change, and the time
  rivit = tulostettu();
  EXPECT_NE(std::find(rivit.begin(), rivit.end(), "Ei muutosta lukuihin"), rivit.end());
  // The last panel row begins with ArvioOtsake.
  EXPECT_TRUE(rivit.back().starts_with(ArvioOtsake)) << rivit.back();
  // Only selecting, never buying, so money and stock stay unchanged.
  EXPECT_EQ(t.Raha, raha);
  EXPECT_TRUE(t.Varaosat.empty());
}

TEST_F(TekTest, HeadAfterTheEngineListDoesNotRenewTheEngine) {
  App::get().click(luokka(Moottori));
  App::get().click(luokka(Kansi));
  t.MootHaj = 50;
  lista().setListIndex(0);
  osta();
  // The head list is the current one when buying, so the engine's condition stays at 50 even
  // though the engine list was opened before.
  EXPECT_EQ(t.MootHaj, 50);
  App::get().click(luokka(Moottori));
  lista().setListIndex(4);
  osta();
  // Buying from the engine list renews the engine's condition to 100.
  EXPECT_EQ(t.MootHaj, 100);
}

TEST_F(TekTest, FrontWheelDriveHasNoRearAxles) {
  App::get().click(luokka(Kansi));
  liukuPerille();
  t.Vetotapa = "Etuveto";
  App::get().click(luokka(Perä));
  // The refused category leaves the three heads listed, the timer off and the panel parked.
  EXPECT_EQ(lista().listCount(), 3);  // the previous category's list stays
  EXPECT_FALSE(tek.get<Timer>("Timer1").enabled);
  EXPECT_EQ(tek.get<PictureBox>("Ikkuna").left, IkkunaPiilossa);
}

TEST_F(TekTest, StockViewAndTheWayToFitting) {
  Label& nayta = tek.get<Label>("Näytä");
  // The toggle flips both the list's visibility and the label's caption.
  App::get().click(nayta);
  EXPECT_TRUE(varaosat().visible);
  EXPECT_EQ(nayta.caption, "Sulje osat");
  App::get().click(nayta);
  EXPECT_FALSE(varaosat().visible);
  EXPECT_EQ(nayta.caption, "Näytä varaosat");

  App::get().click(tek.get<Label>("Asenna"));
  Talli& talli = ruudut.ruutu<Talli>();
  EXPECT_FALSE(tek.visible());
  EXPECT_TRUE(talli.visible());
  // The fitting screen opens at left 2250 with its slots filled from the career.
  EXPECT_EQ(talli.left, 2250);
  EXPECT_EQ(talli.get<Label>("Moottoriz").caption, t.Osa[Moottori]);
}

TEST_F(TekTest, HoverGrowsCaptions) {
  luokka(Turbo).onMouseMove(0, 0, 0, 0);
  // Hover grows the category caption from 12 to 14 points, and moving over the form restores it.
  EXPECT_EQ(luokka(Turbo).font.points, 14);
  tek.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(luokka(Turbo).font.points, 12);
  Label& ostaTeksti = tek.get<Label>("Osta");
  tek.get<Image>("OstaKuva").onMouseMove(0, 0, 0, 0);
  // Hovering the buy image grows the Osta caption to 17 points; moving over the panel returns it
  // to 14.
  EXPECT_EQ(ostaTeksti.font.points, 17);
  tek.get<PictureBox>("Ikkuna").onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(ostaTeksti.font.points, 14);
}

}  // namespace
