// The fitting screen driven by its controls: fitting by double click, the
// refusal boxes, parts coming off with their dependants, sale, hover.
#include "career/garage/Talli.h"

#include <gtest/gtest.h>

#include "career/garage/Saadot.h"
#include "career/garage/TalliSaannot.h"
#include "career/garage/Tek.h"
#include "career/model/Pelitilanne.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;
using namespace luokka;

namespace {

// Drives the fitting screen through its controls on a career whose test car is in use, and checks
// slot captions, the spare list, notice dialogs, condition values and the hover caption. Each test
// builds a fresh career and brings the car into use. It then swaps the screen's pause callback for
// one that only records the requested durations, and opens the screen in place. Fitting goes
// through list selection followed by a double click, the same handlers a user reaches. Parts taken
// off are appended to Varaosat and shown in the list, and fitted parts leave both.
struct TalliTest : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  // Every screen handed out by ruudut works on this one career state t, so changes made through
  // any screen show up in t.
  Ruudut ruudut{t};
  // A reference into ruudut, so ruudut must be constructed first; member declaration order
  // guarantees that.
  Talli& talli = ruudut.ruutu<Talli>();
  std::vector<double> tauot;

  TalliTest() {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    Rnd r;
    otaAutoKayttoon(t, "Pikku", testiAuto(), Kuva::tavuista("BM"), r);
    // Set before opening, so every pause the screen asks for is recorded here instead of waited
    // out; EngineComesOff counts these entries.
    talli.tauko = [this](double s) { tauot.push_back(s); };
    talli.avaaPaikalleen();
  }
  Label& paikka(const char* nimi) { return talli.get<Label>(nimi); }
  ListBox& osat() { return talli.get<ListBox>("Osat"); }
  Label& caption(const char* nimi) { return talli.get<Label>(nimi); }
  // The double-click handler acts on the current list index, so the row is selected first.
  void tuplaklikkaa(int i) {
    osat().setListIndex(i);
    osat().onDblClick();
  }
};

TEST_F(TalliTest, OpeningFillsTheSlotsFromTheCareer) {
  EXPECT_EQ(paikka("Moottoriz").caption, t.Osa[Moottori]);
  EXPECT_EQ(paikka("Alustaz").caption, t.Osa[Alusta]);
  // The screen sits at left 2250 after opening in place; the shop's Asenna button leaves it at the
  // same position.
  EXPECT_EQ(talli.left, 2250);
  EXPECT_FALSE(talli.picture.empty());
}

TEST_F(TalliTest, SelectingNamesTheTypeShowsItsPictureAndRenewsTheCondition) {
  asennus.kuva("kuvat/osat/laatikko.jpg");
  // Index 0 names a known gearbox type and index 1 an unknown one, which gives the TuntematonOsa
  // caption.
  t.Varaosat = {"4-auto", "Höyrykone"};
  t.VaihtHaj = 20;
  // paivita reloads the list from Varaosat; without it the list would still show the earlier
  // stock.
  talli.paivita();
  osat().setListIndex(0);
  EXPECT_EQ(caption("Nimike").caption, "Vaihteisto");
  EXPECT_EQ(t.VaihtHaj, 100);
  EXPECT_FALSE(talli.get<PictureBox>("Kuva").picture.empty());
  osat().setListIndex(1);
  EXPECT_EQ(caption("Nimike").caption, TuntematonOsa);
}

TEST_F(TalliTest, FittingByDoubleClickAndARefusal) {
  // The camshaft depends on the head, so both come off and the stock holds exactly two parts;
  // ASSERT stops the test if that differs.
  App::get().click(paikka("Kansiz"));  // head and camshaft come off
  ASSERT_EQ(t.Varaosat.size(), 2u);
  t.Varaosat.push_back("12-venttiilinen");
  talli.paivita();
  tuplaklikkaa(2);  // a six's head on the four-cylinder engine
  EXPECT_EQ(dialogeja("Sinulla on 4 sylinterinen moottori eikä 12-venttiilinen kansi sovi siihen"), 1);
  EXPECT_EQ(paikka("Kansiz").caption, "");
  tuplaklikkaa(1);  // the camshaft needs a head first
  EXPECT_EQ(dialogeja("Asenna ensin kansi johon voit kiinnittää nokka-akselin"), 1);
  // Index 0 is the head that came off. Fitting it removes it from the list and clears the
  // selection to -1, so the next fit must select a row again.
  tuplaklikkaa(0);
  EXPECT_EQ(paikka("Kansiz").caption, testiAuto().Osa[Kansi]);
  EXPECT_EQ(osat().items(), (std::vector<std::string>{testiAuto().Osa[Nokka], "12-venttiilinen"}));
  EXPECT_EQ(osat().listIndex(), -1);
  // With the head back, the camshaft has moved up to index 0 and can now be fitted.
  tuplaklikkaa(0);
  EXPECT_EQ(paikka("Nokkaz").caption, testiAuto().Osa[Nokka]);
  EXPECT_EQ(t.Varaosat, std::vector<std::string>{"12-venttiilinen"});
}

TEST_F(TalliTest, ASpareGearboxPutsTheAdjustmentSliderBackToZero) {
  // The slider belongs to the adjustments screen from the same Ruudut, so setting it to 2 writes
  // t.Vaihteistosäätö.
  Slider& liuku = ruudut.ruutu<Säädöt>().Välitys;
  liuku.min = -3;
  liuku.max = 3;
  liuku.setValue(2);
  ASSERT_EQ(t.Vaihteistosäätö, 2);
  t.Varaosat = {"6-v säädettävä"};
  talli.paivita();
  tuplaklikkaa(0);  // the slot is taken: nothing fitted, the setting still goes
  // The slider and the career value both return to 0, yet the spare stays in stock because the
  // occupied slot took nothing.
  EXPECT_EQ(liuku.value(), 0);
  EXPECT_EQ(t.Vaihteistosäätö, 0);
  EXPECT_EQ(t.Varaosat.size(), 1u);
}

TEST_F(TalliTest, EngineComesOffWithItsDependantsPausingBetween) {
  // The engine comes off together with its head, camshaft, intake and carburettor, in that order;
  // the exhaust manifold stays fitted.
  App::get().click(paikka("Moottoriz"));
  const auto a = testiAuto().Osa;
  EXPECT_EQ(osat().items(), (std::vector<std::string>{a[Moottori], a[Kansi], a[Nokka], a[Imusarja],
                                                      a[Kaasutin]}));
  for (const char* p : {"Moottoriz", "Kansiz", "Nokkaz", "Imusarjaz", "Kaasutinz"})
    EXPECT_EQ(paikka(p).caption, "") << p;
  EXPECT_EQ(paikka("Pakosarjaz").caption, a[Pakosarja]);
  EXPECT_EQ(tauot.size(), 5u);  // the car has no turbo: after each but nothing after
  tauot.clear();
  App::get().click(paikka("Alustaz"));  // the chassis comes apart at once
  EXPECT_TRUE(tauot.empty());
  // The chassis parts are appended with the wheels last.
  EXPECT_EQ(t.Varaosat.back(), a[Vanteet]);
  App::get().click(paikka("Alustaz"));  // empty now: ignored
  // The second click on the now empty slot adds nothing, so the count stays at eight.
  EXPECT_EQ(t.Varaosat.size(), 8u);
}

TEST_F(TalliTest, OfferingASpareForSale) {
  // With no list row selected, no sale is recorded.
  App::get().click(talli.get<Label>("Myyntiin"));
  EXPECT_EQ(t.MyytavatOsat.size(), 0u);  // nothing selected: a notice only
  // Supplies the camshaft list that the pricing of "200-nokka" reads.
  asennus.write("Data/nokka.txt", "180-nokka\r\n200-nokka\r\n220-nokka\r\n");
  t.Varaosat = {"8-venttiilinen", "200-nokka"};
  talli.paivita();
  osat().setListIndex(1);
  // The queued answer goes to the next question; "No" leaves the stock untouched.
  queueAnswer("No");
  App::get().click(talli.get<Label>("Myyntiin"));
  EXPECT_EQ(t.Varaosat.size(), 2u);
  queueAnswer("Yes");
  App::get().click(talli.get<Label>("Myyntiin"));
  ASSERT_EQ(t.MyytavatOsat.size(), 1u);
  EXPECT_EQ(t.MyytavatOsat[0], (NimiJaHinta{"200-nokka", "800"}));
  // The price text appeared once for the "No" attempt and once for the "Yes" attempt, so it was
  // shown twice.
  EXPECT_EQ(dialogeja("Sopiva hinta kyseiselle osalle olisi 800"), 2);
  // The sold row leaves the list and the selection moves to the remaining row 0.
  EXPECT_EQ(osat().listIndex(), 0);
  EXPECT_EQ(osat().items(), std::vector<std::string>{"8-venttiilinen"});
}

TEST_F(TalliTest, HoverNamesTheActionAndTheBareScreenClearsIt) {
  Label& moottori = paikka("Moottoriz");
  // Hovering a filled slot names the take-off action and underlines the slot.
  moottori.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(caption("Toiminto").caption, "Irroita " + t.Osa[Moottori]);
  EXPECT_TRUE(moottori.font.underline);
  Label& myyntiin = talli.get<Label>("Myyntiin");
  myyntiin.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(caption("Toiminto").caption, "Aseta valittu osa myyntiin");
  EXPECT_EQ(myyntiin.font.points, 12);
  // Hovering another control clears the previous control's highlight.
  EXPECT_FALSE(moottori.font.underline);
  osat().onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(caption("Toiminto").caption, "Asenna varaosa");
  // Moving over the bare form clears the caption.
  talli.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(caption("Toiminto").caption, "");
  t.Osa[Moottori].clear();  // an empty slot: nothing to take off, no "Irroita " alone
  moottori.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(caption("Toiminto").caption, "");
  EXPECT_FALSE(moottori.font.underline);
  // The sale label shrinks back to 10 points once the hover has moved elsewhere.
  EXPECT_EQ(myyntiin.font.points, 10);
}

}  // namespace
