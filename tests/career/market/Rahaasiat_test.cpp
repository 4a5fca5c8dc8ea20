// The money screen driven by its controls: the bank, the sponsor panel and
// its logo slide, the entries to betting and the sales paper.
#include <gtest/gtest.h>

#include "career/market/Myynti.h"
#include "career/market/Veto.h"
#include "career/season/SaveLoad.h"
#include "tests/career/market/RahaRuudut.h"

using namespace forms;
using namespace ura;

namespace {

// Money-screen fixture. lainaa opens the bank box with valikko1, types the amount into Lainaa and
// confirms with Command1. avaaSponsorit opens the sponsor panel with nappi2, then runs perille so
// its slide has finished before the test reads positions.
struct RahaasiatTest : RahaRuudut {
  void lainaa(const std::string& maara) {
    App::get().click(raha.valikko1);
    raha.Lainaa.setText(maara);
    App::get().click(raha.Command1);
  }
  void avaaSponsorit() {
    App::get().click(raha.nappi2);
    perille();
  }
};

// After the bank opens and slides in, it rests at 4500. Opening the money screen again as hub
// entry 6 puts both the bank and the sponsor panel back at 10000.
TEST_F(RahaasiatTest, OpeningPutsThePanelsOffTheRightEdge) {
  App::get().click(raha.nappi1);
  perille();
  EXPECT_EQ(raha.Pankki.left, 4500);
  ruudut.valikko().avaa(6);
  EXPECT_EQ(raha.Pankki.left, 10000);
  EXPECT_EQ(raha.Spon.left, 10000);
}

// Trace from the fixture's money: borrowing 3000 raises it to 13000, the Laina caption shows the
// debt, and the box hides with its text reset to "1000".
TEST_F(RahaasiatTest, BorrowAndRepayThroughTheBankPanel) {
  App::get().click(raha.nappi1);
  perille();
  EXPECT_TRUE(raha.Pankki.visible);
  EXPECT_FALSE(raha.Lainaa.visible);
  lainaa("3000");
  EXPECT_EQ(ilmoitus(), "Lainasit juuri pankista 3000 käteistä");
  EXPECT_EQ(t.Raha, 13000);
  EXPECT_EQ(raha.Laina.caption, "3000");
  EXPECT_FALSE(raha.Lainaa.visible);
  EXPECT_EQ(raha.Lainaa.text(), "1000");
  lainaa("3000");
  // With 3000 already owed, a second 3000 is refused.
  EXPECT_EQ(ilmoitus(), "Turhaan yrität pankilta kerjätä rahaa. Pankki ei lainaa sinulle enempää.");
  // Text that is not a number gets the under-a-hundred message and leaves the money unchanged.
  lainaa("kolme");
  EXPECT_EQ(ilmoitus(), "Mitä järkeä on lainata pankista alle satasta?");
  EXPECT_EQ(t.Raha, 13000);
  EXPECT_TRUE(raha.Lainaa.visible);  // a refusal leaves the box open
  // Repaying takes the whole 3000 back, so 13000 becomes 10000 and the debt caption becomes "0".
  App::get().click(raha.valikko2);
  EXPECT_EQ(ilmoitus(), "Velkasi on maksettu");
  EXPECT_EQ(t.Raha, 10000);
  EXPECT_EQ(raha.Laina.caption, "0");
  // A second repayment with no debt only gets the no-loan message.
  App::get().click(raha.valikko2);
  EXPECT_EQ(ilmoitus(), "Et ole edes ottanut lainaa pankilta!");
}

// Borrow, save, load: the loan comes back with the career and is still owed.
TEST_F(RahaasiatTest, ALoanSurvivesSavingAndLoading) {
  App::get().click(raha.nappi1);
  perille();
  lainaa("3000");
  ASSERT_TRUE(tallennaTilanne(t, "Velkainen"));
  // Zeroing both before loading means the checks below can only pass on values read from the save.
  t.Raha = 0;
  t.Velka = 0;
  ASSERT_TRUE(avaaTilanne("Velkainen", t));
  EXPECT_EQ(t.Raha, 13000);
  EXPECT_EQ(t.Velka, 3000);
  // Reopening the money screen through the hub makes the bank panel read the loaded debt.
  ruudut.valikko().avaa(6);
  App::get().click(raha.nappi1);
  perille();
  EXPECT_EQ(raha.Laina.caption, "3000");
  App::get().click(raha.valikko2);
  EXPECT_EQ(ilmoitus(), "Velkasi on maksettu");
  EXPECT_EQ(t.Raha, 10000);
}

// With three offers the slider's max is 3 and it starts on offer 1. The bonus caption is ten times
// the fee: 27,5 gives 275.
TEST_F(RahaasiatTest, SponsorPanelSlidesInOnTheFirstOffer) {
  t.Sponsorit = {{"Alfa", "27,5"}, {"Beeta", "40"}, {"Gamma", "12"}};
  avaaSponsorit();
  EXPECT_EQ(raha.Spon.left, 4500);
  EXPECT_EQ(raha.Vipu.max, 3);
  EXPECT_EQ(raha.kohta(), 1);
  EXPECT_EQ(raha.Maksaa.caption, "27,5");
  EXPECT_EQ(raha.Bonus.caption, "275");
  EXPECT_FALSE(raha.Kuva.picture.empty());
  EXPECT_TRUE(raha.Maksaa.visible);
}

TEST_F(RahaasiatTest, BrowsingSlidesTheLogoOutAndBackWithTheNextOffer) {
  t.Sponsorit = {{"Alfa", "27,5"}, {"Beeta", "40"}, {"Gamma", "12"}};
  avaaSponsorit();
  // Forward: out to the left, back in from the right, to rest.
  raha.Vipu.setValue(2);
  EXPECT_FALSE(raha.Maksaa.visible);
  // Both extremes start at the logo's position before the slide, so the loop records how far it
  // travels each way.
  double vasemmalla = raha.Kuva.left, oikealla = raha.Kuva.left;
  while (raha.liikkuu()) {
    raha.tick();
    vasemmalla = std::min(vasemmalla, raha.Kuva.left);
    oikealla = std::max(oikealla, raha.Kuva.left);
  }
  const double lepo = raha.Kuva.left;
  // Going forward, the logo must dip at least 200 left of its rest and reach at least 300 right of
  // it.
  EXPECT_LE(vasemmalla, lepo - 200);
  EXPECT_GE(oikealla, lepo + 300);
  EXPECT_EQ(raha.Maksaa.caption, "40");
  // Back: out to the right, in from the left.
  raha.Vipu.setValue(1);
  vasemmalla = oikealla = lepo;
  while (raha.liikkuu()) {
    raha.tick();
    vasemmalla = std::min(vasemmalla, raha.Kuva.left);
    oikealla = std::max(oikealla, raha.Kuva.left);
  }
  EXPECT_GE(oikealla, lepo + 300);
  EXPECT_LE(vasemmalla, lepo - 200);
  // The logo ends exactly where it rested before browsing.
  EXPECT_EQ(raha.Kuva.left, lepo);
  EXPECT_EQ(raha.Maksaa.caption, "27,5");
  raha.Vipu.setValue(2);
  // The bound of 1000 ticks keeps the test from hanging if the slide never reports that it
  // stopped.
  for (int i = 0; i < 1000 && raha.liikkuu(); ++i) raha.tick();
  EXPECT_EQ(raha.Maksaa.caption, "40");
  EXPECT_EQ(raha.Bonus.caption, "400");
  EXPECT_TRUE(raha.Maksaa.visible);
}

// Signing Alfa stores its fee and bonus, puts its logo into SponKuva, hides the panel and removes
// the offer, so 3 offers become 2. The panel then reopens on Beeta at 40.
TEST_F(RahaasiatTest, SigningPutsTheLogoOnTheCarAndBreakingCostsTheFine) {
  t.Sponsorit = {{"Alfa", "27,5"}, {"Beeta", "40"}, {"Gamma", "12"}};
  avaaSponsorit();
  App::get().click(raha.Hyväksy);
  // A fee of 27,5 is stored as 28.
  EXPECT_EQ(t.SponMaksu, 28);
  EXPECT_EQ(t.SponBonus, 275);
  EXPECT_FALSE(t.SponKuva.empty());
  EXPECT_FALSE(raha.Spon.visible);
  EXPECT_EQ(t.Sponsorit.size(), 2u);
  avaaSponsorit();
  // While a contract runs, signing again asks about breaking it; No keeps the old fee.
  queueAnswer("No");
  App::get().click(raha.Hyväksy);
  EXPECT_EQ(dialogLog().back().title, "Sopimuksen purkaminen");
  EXPECT_EQ(t.SponMaksu, 28);
  queueAnswer("Yes");
  App::get().click(raha.Hyväksy);
  // Yes costs twenty times the current fee, 20 × 28 = 560, and signs Beeta at 40, leaving one
  // offer.
  EXPECT_EQ(t.Raha, 10000 - 20 * 28);
  EXPECT_EQ(t.SponMaksu, 40);
  EXPECT_EQ(t.Sponsorit.size(), 1u);
}

// Rejecting removes the shown offer, shrinks the slider to 2 and shows the next fee. With only two
// offers left, a further rejection is refused and nothing is removed.
TEST_F(RahaasiatTest, RejectingNeedsThreeOffers) {
  t.Sponsorit = {{"Alfa", "10"}, {"Beeta", "20"}, {"Gamma", "30"}};
  avaaSponsorit();
  App::get().click(raha.Hylkää);
  EXPECT_EQ(t.Sponsorit.size(), 2u);
  EXPECT_EQ(raha.Vipu.max, 2);
  EXPECT_EQ(raha.Maksaa.caption, "20");
  App::get().click(raha.Hylkää);
  EXPECT_EQ(viimeDialogi(), "Jätä varalle ainakin muutama tarjous!");
  EXPECT_EQ(t.Sponsorit.size(), 2u);
}

// Puuttuva has no logo file, so opening the panel counts one installation fault. Its fee still
// shows, with an empty picture; moving to Alfa loads that offer's logo.
TEST_F(RahaasiatTest, MissingLogoIsReportedAndTheOfferStillShows) {
  t.Sponsorit = {{"Puuttuva", "15"}, {"Alfa", "20"}};
  const int ennen = asennus.vikoja();
  avaaSponsorit();
  EXPECT_EQ(asennus.vikoja(), ennen + 1);
  EXPECT_EQ(raha.Maksaa.caption, "15");
  EXPECT_TRUE(raha.Kuva.picture.empty());
  raha.Vipu.setValue(2);
  perille();
  EXPECT_FALSE(raha.Kuva.picture.empty());
}

// Opening the panel with no offers draws one, and the panel shows that offer's fee.
TEST_F(RahaasiatTest, EmptyOfferListGetsOneWhenThePanelOpens) {
  t.Sponsorit.clear();
  avaaSponsorit();
  ASSERT_EQ(t.Sponsorit.size(), 1u);
  EXPECT_EQ(raha.Maksaa.caption, t.Sponsorit[0].hinta);
}

// nappi3 only reports that it is unfinished. nappi5 shows betting already at 2260. nappi4 shows
// the sales paper at 10000, and perille slides it in to 2260.
TEST_F(RahaasiatTest, EntriesOpenBettingAndThePaperAndContractsAreNotReady) {
  App::get().click(raha.nappi3);
  EXPECT_EQ(ilmoitus(), "Tämä valikko on kesken");
  App::get().click(raha.nappi5);
  Veto& veto = ruudut.ruutu<Veto>();
  EXPECT_TRUE(veto.visible());
  EXPECT_EQ(veto.left, 2260);
  App::get().click(raha.nappi4);
  Myynti& lehti = ruudut.ruutu<Myynti>();
  EXPECT_TRUE(lehti.visible());
  EXPECT_EQ(lehti.left, 10000);
  perille();
  EXPECT_EQ(lehti.left, 2260);
  EXPECT_EQ(lehti.otsikko.caption, "Autot:");
}

}  // namespace
