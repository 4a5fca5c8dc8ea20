// The sales paper driven by its controls, and the market's round after a race.
#include <gtest/gtest.h>

#include "career/market/Markkinat.h"
#include "career/market/Myynti.h"
#include "career/model/TechnicalModel.h"
#include "tests/career/market/RahaRuudut.h"

using namespace forms;
using namespace ura;

namespace {

// The market round fills the advertisements before the paper opens; the notice box is hidden, and
// clicking nappi4 on the money screen, followed by perille, brings the paper fully into place.
struct MyyntiRuutuTest : RahaRuudut {
  Myynti& lehti = ruudut.ruutu<Myynti>();
  MyyntiRuutuTest() {
    t.Sponsorit.assign(1000, {"Alfa", "10"});  // no new offers to speak of
    markkinoidenKasittely(t);
    ruudut.ilmotus().hide();
    ruudut.valikko().avaa(6);
    App::get().click(raha.nappi4);
    perille();
  }
  // ilmoitus(i) is the label j[i] that shows advertisement i.
  Label& ilmoitus(int i) { return *lehti.j[static_cast<std::size_t>(i)]; }
};

TEST_F(MyyntiRuutuTest, OpensOnTheCarAdvertisementsUnderATitle) {
  EXPECT_EQ(lehti.otsikko.caption, "Autot:");
  // The paper's name must be one of lehdenNimet.
  EXPECT_NE(std::find(std::begin(lehdenNimet), std::end(lehdenNimet), lehti.LehdenNimi.caption),
            std::end(lehdenNimet));
  for (int i = 0; i < Mainoksia; ++i) {
    EXPECT_FALSE(ilmoitus(i).caption.empty());
    EXPECT_EQ(ilmoitus(i).caption, lehti.mainokset().autot[static_cast<std::size_t>(i)].teksti);
  }
  EXPECT_FALSE(lehti.MyyntiOsat.visible);
}

TEST_F(MyyntiRuutuTest, BuyingAUsedCarTakesItIntoUse) {
  // A copy of advertisement 2 is taken first, because the purchase empties it.
  const AutoMainos mainos = lehti.mainokset().autot[2];
  t.Raha = 1e6f;
  App::get().click(ilmoitus(2));
  EXPECT_EQ(viimeDialogi(), "Ostit juuri auton");
  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(t.AutoTiedosto, mainos.auto_);
  EXPECT_EQ(t.Raha, 1e6f - std::stof(mainos.hinta));
  EXPECT_NE(kierroksetTekstina(t.Rajoitin), "/RPM");
  EXPECT_EQ(lehti.Ostos.list(0), mainos.auto_);
  EXPECT_EQ(ilmoitus(2).caption, "");  // sold
  const std::size_t dialogeja = dialogLog().size();
  // Clicking the emptied advertisement opens no dialog and takes no money.
  App::get().click(ilmoitus(2));
  EXPECT_EQ(dialogLog().size(), dialogeja);
  EXPECT_EQ(t.Raha, 1e6f - std::stof(mainos.hinta));
  // With a car now in use, another car advertisement is refused.
  App::get().click(ilmoitus(3));
  EXPECT_EQ(viimeDialogi(), "Sinulla on jo auto käytössä, aja se ensin talliin.");
}

TEST_F(MyyntiRuutuTest, MissingCarPictureBuysNothing) {
  const AutoMainos mainos = lehti.mainokset().autot[0];
  // Without the car's picture file, the click records one fault and buys nothing: no car, no
  // charge and no row in Ostos.
  asennus.poista("Autot/" + mainos.auto_ + ".car");
  t.Raha = 1e6f;
  const int vikojaEnnen = asennus.vikoja();
  App::get().click(ilmoitus(0));
  EXPECT_EQ(asennus.vikoja(), vikojaEnnen + 1);
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 1e6f);
  EXPECT_EQ(lehti.Ostos.listCount(), 0);
}

TEST_F(MyyntiRuutuTest, PartsNeedACarAndABuyGoesToTheSpareParts) {
  // With no car, k2 only shows a dialog and the paper stays on the cars.
  App::get().click(lehti.k2);
  EXPECT_EQ(viimeDialogi(), "Ei sinulla ole autoa mihin tarvitset osia!");
  EXPECT_EQ(lehti.otsikko.caption, "Autot:");
  t.Raha = 1e6f;
  App::get().click(ilmoitus(0));
  App::get().click(lehti.k2);
  EXPECT_EQ(lehti.otsikko.caption, "Osat:");
  // Finds the first part advertisement that actually names a part; the ASSERT below fails if none
  // does.
  const std::size_t i = static_cast<std::size_t>(std::find_if(lehti.mainokset().osat.begin(),
                                                               lehti.mainokset().osat.end(),
                                                               [](const OsaMainos& o) { return !o.osa.empty(); }) -
                                                  lehti.mainokset().osat.begin());
  ASSERT_LT(i, static_cast<std::size_t>(Mainoksia));
  const OsaMainos osa = lehti.mainokset().osat[i];
  const float ennen = t.Raha;
  App::get().click(ilmoitus(static_cast<int>(i)));
  EXPECT_EQ(viimeDialogi(), "Ostit kyseisen osan");
  EXPECT_EQ(t.Varaosat.back(), osa.osa);
  EXPECT_EQ(t.Raha, ennen - std::stof(osa.hinta));
  // The bought part becomes both the last spare part and the last row of Ostos.
  EXPECT_EQ(lehti.Ostos.list(lehti.Ostos.listCount() - 1), osa.osa);
  App::get().click(lehti.k4);
  EXPECT_EQ(lehti.otsikko.caption, "Autot:");
}

TEST_F(MyyntiRuutuTest, OwnItemsOnSaleAreListed) {
  t.MyytavatOsat = {{"Iso turbo", "2000"}};
  t.MyytavatAutot = {{"Kupla                              77", "9000"}};
  App::get().click(lehti.k1);
  EXPECT_TRUE(lehti.MyyntiOsat.visible);
  EXPECT_EQ(lehti.MyyntiOsat.items(), (std::vector<std::string>{"Iso turbo Hinta : 2000"}));
  App::get().click(lehti.k3);
  // The car entry's padded number is dropped, leaving "Kupla".
  EXPECT_EQ(lehti.MyyntiOsat.items(), (std::vector<std::string>{"Kupla Hinta : 9000"}));
  App::get().click(lehti.k4);
  EXPECT_FALSE(lehti.MyyntiOsat.visible);
}

TEST_F(MyyntiRuutuTest, SaleAfterARaceIsNoticedWithItsHistoryLine) {
  t.MyytavatOsat = {{"Iso turbo", "2000"}};
  // Every round's report is passed to naytaKierros until the part sells for 2000, taking the money
  // to 12000.
  for (int i = 0; i < 100 && !t.MyytavatOsat.empty(); ++i) lehti.naytaKierros(markkinoidenKasittely(t));
  ASSERT_TRUE(t.MyytavatOsat.empty());
  EXPECT_EQ(t.Raha, 12000);
  Ilmotus& box = ruudut.ilmotus();
  EXPECT_TRUE(box.visible());
  // The sale appears in the history cell txt[0][1] while texti1 stays empty.
  EXPECT_EQ(box.texti1.caption, "");
  EXPECT_NE(box.txt[0][1]->caption.find("Iso turbo"), std::string::npos);
  EXPECT_FALSE(raha.visible());  // the hub's screens are closed
}

TEST_F(MyyntiRuutuTest, TakaisinGoesBackToTheMoneyScreen) {
  App::get().click(lehti.Takas);
  EXPECT_FALSE(lehti.visible());
  EXPECT_TRUE(raha.visible());
}

}  // namespace
