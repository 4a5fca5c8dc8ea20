// The betting screen driven by its controls: ticks, the win sum, the stake
// buttons, accepting with its lock, running and the names draw.
#include <gtest/gtest.h>

#include "career/market/Veto.h"
#include "tests/career/market/RahaRuudut.h"

using namespace forms;
using namespace ura;

namespace {

// The fixture opens betting from the money screen with nappi5. ruutu takes a 0-based row and a
// side of 1 or 2, and maps them to v[row][side-1].
struct VetoRuutuTest : RahaRuudut {
  Veto& veto = ruudut.ruutu<Veto>();
  VetoRuutuTest() { App::get().click(raha.nappi5); }
  CheckBox& ruutu(int rivi, int puoli) { return *veto.v[static_cast<std::size_t>(rivi)][static_cast<std::size_t>(puoli - 1)]; }
};

TEST_F(VetoRuutuTest, StartsWithTheLayoutsTexts) {
  EXPECT_EQ(veto.Label1.caption, "Pelvantoajojen veikkauslista");
  EXPECT_EQ(veto.n[0][0]->caption, "Matti Meikäläinen");
  EXPECT_EQ(veto.Kerroin[8][1]->caption, "1,5");
  EXPECT_EQ(veto.Panos.text(), "100");
  EXPECT_EQ(veto.VoittoSumma.caption, "0");
  // The control named "v92" is the box for row 8, side 2.
  EXPECT_EQ(veto.find("v92"), &ruutu(8, 2));
}

TEST_F(VetoRuutuTest, TicksReplaceEachOtherAndSetTheWinSum) {
  App::get().click(ruutu(2, 2));
  App::get().click(ruutu(2, 1));
  EXPECT_EQ(ruutu(2, 1).value, 1);
  EXPECT_EQ(ruutu(2, 2).value, 0);
  EXPECT_EQ(veto.VoittoSumma.caption, "200");  // 1,5 rounds to 2
  App::get().click(ruutu(4, 1));
  EXPECT_EQ(veto.VoittoSumma.caption, "400");  // 2 + 1,5 = 3,5 goes to 4
}

TEST_F(VetoRuutuTest, StakeButtonsAndTypedStakeRecomputeTheSum) {
  App::get().click(ruutu(0, 1));
  // Stake up goes from 100 to 110; with row 0's odds of 1,5 rounding to 2, the sum is 2 × 110 =
  // 220.
  App::get().click(veto.Command2);
  EXPECT_EQ(veto.Panos.text(), "110");
  EXPECT_EQ(veto.VoittoSumma.caption, "220");
  veto.Panos.setText("9999");
  App::get().click(ruutu(1, 1));  // 4 x 9999 leaves 16 bits
  EXPECT_EQ(veto.VoittoSumma.caption, "0");
  veto.Panos.setText("21");
  // 21 steps down to 11, and a second click would reach 1, so the stake stays at 11.
  App::get().click(veto.Command1);
  EXPECT_EQ(veto.Panos.text(), "11");
  App::get().click(veto.Command1);
  EXPECT_EQ(veto.Panos.text(), "11");
}

// Accepting three ticks through Label12 charges 100 and locks the boxes and the stake. A second
// accept charges nothing. Label11 clears the ticks even while locked. Running with Command4 on no
// ticks is right and pays the 100 back, then unlocks.
TEST_F(VetoRuutuTest, AcceptedCouponIsLockedPaidOnceAndOpenedByTheRun) {
  for (int i = 0; i < 3; ++i) App::get().click(ruutu(i, 1));
  App::get().click(veto.Label12);
  EXPECT_EQ(viimeDialogi(), "Kuponki hyväksytty");
  EXPECT_EQ(t.Raha, 9900);
  EXPECT_FALSE(ruutu(5, 1).enabled);
  EXPECT_FALSE(veto.Panos.enabled);
  App::get().click(veto.Label12);
  EXPECT_EQ(t.Raha, 9900);
  App::get().click(veto.Label11);  // clearing works while locked
  EXPECT_EQ(ruutu(0, 1).value, 0);
  App::get().click(veto.Command4);
  EXPECT_EQ(viimeDialogi().rfind("Veikkaus kuponkisi meni oikein! Oikea veikkausrivi :  ", 0), 0u);
  EXPECT_EQ(t.Raha, 10000);  // no ticks left: right, and the stake comes back
  EXPECT_TRUE(ruutu(5, 1).enabled);
  EXPECT_TRUE(veto.Panos.enabled);
}

// Two ticks are refused. A stake of 4 is refused and reset to "5". A letter stake is refused. None
// of these charge any money.
TEST_F(VetoRuutuTest, RefusalsLeaveTheMoney) {
  App::get().click(ruutu(0, 1));
  App::get().click(ruutu(1, 2));
  App::get().click(veto.Label12);
  EXPECT_EQ(viimeDialogi(), "Kupongissa tulee olla yli 3 veikkauskohdetta");
  veto.Panos.setText("4");
  App::get().click(veto.Label12);
  EXPECT_EQ(viimeDialogi(), "Panoksen tulee olla yli 5");
  EXPECT_EQ(veto.Panos.text(), "5");
  veto.Panos.setText("x");
  App::get().click(veto.Label12);
  EXPECT_EQ(viimeDialogi(), "Kirjoita panokseski summa. Kirjaimet tai merkit eivät kelpaa");
  EXPECT_EQ(t.Raha, 10000);
}

// Command3 draws odds such as "2,40", four characters each. Command5 fills Vastus with 16 names,
// led by the first name of the MM table.
TEST_F(VetoRuutuTest, OddsAndNamesDraws) {
  App::get().click(veto.Command3);
  for (int i = 0; i < VetoRiveja; ++i)
    for (int puoli = 0; puoli < 2; ++puoli)
      EXPECT_EQ(veto.Kerroin[static_cast<std::size_t>(i)][static_cast<std::size_t>(puoli)]->caption.size(), 4u);
  App::get().click(veto.Command5);
  ASSERT_EQ(veto.Vastus.listCount(), 16);
  EXPECT_EQ(veto.Vastus.list(0), t.Kilpailijat[0][0][0]);
}

// SuljeNakymat leaves the betting screen open. Takas hides it and makes the hub active.
TEST_F(VetoRuutuTest, StaysOpenWhenTheHubClosesItsScreensAndLeavesByTakaisin) {
  ruudut.valikko().SuljeNakymat();
  EXPECT_TRUE(veto.visible());
  App::get().click(veto.Takas);
  EXPECT_FALSE(veto.visible());
  EXPECT_TRUE(ruudut.valikko().active());
}

}  // namespace
