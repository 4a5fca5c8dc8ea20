// The dealer screen: filling, searching, looking at a car, buying.
#include "career/market/Autot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/arvio/Arvio.h"
#include "career/garage/Tallissa.h"
#include "career/market/AutotSaannot.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Valikko.h"
#include "tests/support/CareerScreens.h"
#include "tests/support/Kuvat.h"

using namespace forms;
using namespace ura;

namespace {

// A new career on the hub with the dealer slid into place. The car "Pikku"
// (4000) has a real picture; the other installed cars carry a stand-in.
struct AutotTest : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Autot& a = ruudut.ruutu<Autot>();
  AutotTest() {
    asennus.kuva("kuvat/valikko.jpg");
    asennus.kuva("kuvat/tallissa.jpg");
    asennus.kuva("Autot/Pikku.car");
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    kirjoitaRosterit("Pelaaja", t.Divisioona, 0);
    ruudut.valikko().show();
    App::get().click(*ruudut.valikko().Image[0]);
    while (a.left < 2260) ruudut.valikko().tick();
    a.setFocus();  // activation fills the screen
  }
  // Looks at a car and lets the data panel slide to its place.
  int katso(const std::string& auto_) {
    int tickeja = 0;
    a.File.setListIndex(-1);
    for (int i = 0; i < a.File.listCount(); ++i)
      if (a.File.itemKey(i) == auto_) a.File.setListIndex(i);
    for (; a.Timer1.interval > 0 && tickeja < 1000; ++tickeja) a.liuku();
    return tickeja;
  }
  // The cars listed, by their file names.
  std::vector<std::string> lista() const {
    std::vector<std::string> v;
    for (int i = 0; i < a.File.listCount(); ++i) v.push_back(a.File.itemKey(i));
    return v;
  }
};

TEST_F(AutotTest, ActivationFillsFiltersAndListsEveryCar) {
  EXPECT_TRUE(a.File.visible);
  EXPECT_EQ(a.maat.text(), "Kaikki");
  EXPECT_EQ(a.maat.items().size(), 9u);
  EXPECT_EQ(a.maat.list(0), "Kaikki");
  EXPECT_EQ(a.luku1.text(), "Alin?");
  EXPECT_EQ(a.luku2.items().back(), "2003");
  EXPECT_EQ(lista().size(), std::size(uranAutot));
  EXPECT_FALSE(a.txt.visible);
}

// The dealer opens with "Kaikki": a search straight away lists every car.
TEST_F(AutotTest, TheFirstSearchListsEveryCarThenACountryNarrowsIt) {
  App::get().click(a.hae_);
  EXPECT_EQ(lista().size(), std::size(uranAutot));
  EXPECT_EQ(a.luku1.text(), "1950");
  EXPECT_EQ(a.luku2.text(), "2003");
  a.maat.setListIndex(0);
  App::get().click(a.Image2);
  EXPECT_EQ(lista().size(), std::size(uranAutot));
  a.maat.setListIndex(1);  // "Saksa": the fixture's cars are Swedish
  App::get().click(a.hae_);
  EXPECT_TRUE(lista().empty());
}

TEST_F(AutotTest, CarsShowByNameWithPriceYearPowerAndEstimateInColumns) {
  AutoTiedot pikku;
  ASSERT_TRUE(tarjottavaAuto("Pikku", pikku));
  const KauppaArvio k = ruudut.arviot().kauppaAuto("Pikku", pikku);
  ASSERT_TRUE(k.teho && k.aika);
  const std::vector<std::string> autot = lista();
  const auto rivi = std::find(autot.begin(), autot.end(), "Pikku") - autot.begin();
  EXPECT_EQ(a.File.list(static_cast<int>(rivi)),
            pikku.AutoNimi + "\t4000\t1985\t" + std::to_string(*k.teho) + " Hp\t" + aikaTekstina(k.aika));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Sarake[i]->caption, autoSarakkeet[i]);
}

TEST_F(AutotTest, AHeadingSortsTheListAndASecondClickTurnsItRound) {
  auto ajat = [this] {
    std::vector<std::optional<double>> v;
    for (const std::string& nimi : lista()) {
      AutoTiedot tiedot;
      tarjottavaAuto(nimi, tiedot);
      v.push_back(ruudut.arviot().kauppaAuto(nimi, tiedot).aika);
    }
    return v;
  };
  // Cars of their own strength, and one that cannot race (a dash, last).
  const std::pair<const char*, const char*> moottorit[] = {
      {"Kaara", "2.0l-s4"}, {"Hirmu", "1.0l-s4"}, {"Kupla", ""}};
  for (auto [nimi, moottori] : moottorit) {
    AutoTiedot tiedot = testiAuto();
    tiedot.AutoNimi = nimi;
    tiedot.Osa[luokka::Moottori] = moottori;
    kirjoitaAutoTiedot(nimi, tiedot);
  }
  App::get().click(a.hae_);
  App::get().click(*a.Sarake[4]);
  std::vector<std::optional<double>> nousevat = ajat();
  EXPECT_EQ(lista().front(), "Kaara");
  EXPECT_EQ(lista().back(), "Kupla");
  ASSERT_GT(nousevat.size(), 2u);
  EXPECT_TRUE(std::is_sorted(nousevat.begin(), nousevat.end(), [](auto x, auto y) {
    return x && (!y || *x < *y);
  }));
  App::get().click(*a.Sarake[4]);
  std::vector<std::optional<double>> laskevat = ajat();
  EXPECT_EQ(lista().front(), "Hirmu");
  EXPECT_EQ(lista().back(), "Kupla");
  EXPECT_TRUE(std::is_sorted(laskevat.begin(), laskevat.end(), [](auto x, auto y) {
    return x && (!y || *x > *y);
  }));
  // Looking at a car after sorting looks at that car.
  katso(lista().front());
  EXPECT_EQ(a.Nimi.caption.empty(), false);
}

TEST_F(AutotTest, TypingANamesFirstLettersSelectsIt) {
  a.File.setFocus();
  a.File.textInput("p");
  ASSERT_GE(a.File.listIndex(), 0);
  EXPECT_TRUE(a.File.list(a.File.listIndex()).starts_with("P")) << a.File.list(a.File.listIndex());
  // A letter that matches nothing after the first starts the search anew.
  a.File.textInput("k");
  ASSERT_GE(a.File.listIndex(), 0);
  EXPECT_TRUE(a.File.list(a.File.listIndex()).starts_with("K")) << a.File.list(a.File.listIndex());
}

TEST_F(AutotTest, LookingAtACarSlidesItsDataPanelIn) {
  t.Scrollaus = 50;  // 25 pixels a tick from 650 to 345
  EXPECT_EQ(katso("Pikku"), 13);
  EXPECT_EQ(a.Lista.left, 345 * 15);
  EXPECT_EQ(a.Nimi.caption, "Pikku");
  EXPECT_TRUE(a.txt.visible);
  EXPECT_EQ(a.auto_.width, 2 * 64 * 15);  // twice the picture's size
  EXPECT_EQ(a.auto_.height, 2 * 48 * 15);
}

TEST_F(AutotTest, BuyingTakesTheCarIntoUseAndRefusalsChangeNothing) {
  asennus.write("Autot/Sedan.car", "BM");
  katso("Sedan");  // 15000, and no readable picture: not for sale
  EXPECT_EQ(a.Nimi.caption, "Sedan");
  EXPECT_FALSE(a.txt.visible);
  App::get().click(a.Image1);
  EXPECT_FALSE(t.autoKaytossa());

  asennus.kuva("Autot/Sedan.car");
  katso("Sedan");
  App::get().click(a.txt);
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 10000.0f);

  katso("Pikku");
  App::get().click(a.txt);
  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 6000.0f);
  EXPECT_EQ(t.AutoTiedosto, "Pikku");
  EXPECT_EQ(kuvanLeveys(t.AutoKuva), 64);
  EXPECT_EQ(rosterinAuto("d3", 0), "Pikku");

  // A second car: refused, and the answer No stays on the dealer.
  t.Raha = 20000;
  katso("Kaara");
  asennus.kuva("Autot/Kaara.car");
  katso("Kaara");
  queueAnswer("No");
  App::get().click(a.txt);
  EXPECT_EQ(dialogeja(SiirtoKysymys), 1);
  EXPECT_EQ(t.AutoTiedosto, "Pikku");
  EXPECT_EQ(t.Raha, 20000.0f);
  EXPECT_FALSE(ruudut.kohde(KohdeId::Tallissa).visible());
  queueAnswer("Yes");
  App::get().click(a.txt);
  EXPECT_TRUE(ruudut.kohde(KohdeId::Tallissa).visible());
  EXPECT_EQ(t.AutoTiedosto, "Pikku");
  EXPECT_EQ(asennus.vikoja(), 0);
}

// "Yes" to taking the second car into the garage, in a run that never opened
// the garage hub: the program's own loop slides the garage-cars screen in by
// the hub's timer, and the screen then answers.
TEST_F(AutotTest, YesToASecondCarSlidesTheGarageCarsInWithoutTheGarageHubOpened) {
  katso("Pikku");
  App::get().click(a.txt);
  ASSERT_TRUE(t.autoKaytossa());
  t.Raha = 20000;
  asennus.kuva("Autot/Kaara.car");
  katso("Kaara");
  queueAnswer("Yes");
  App::get().click(a.txt);
  Kohde& tallissa = ruudut.kohde(KohdeId::Tallissa);
  ASSERT_TRUE(tallissa.visible());
  EXPECT_FALSE(ruudut.kohde(KohdeId::Tal).visible());
  App::get().pause(5);
  EXPECT_EQ(tallissa.left, 2270);
  EXPECT_TRUE(tallissa.enabled);
  EXPECT_EQ(App::get().activeForm(), &tallissa);
}

TEST_F(AutotTest, ADescriptionBrokenAfterListingIsReportedAndNotSold) {
  asennus.kuva("Autot/Kaara.car");
  asennus.write("Autot/Kaara.car.nfo", "Ruotsi\r\nhalpa\r\n");
  queueAnswer("Yes");  // the fault handler's question: go on
  katso("Kaara");
  EXPECT_GE(asennus.vikoja(), 1);
  EXPECT_FALSE(a.txt.visible);
  EXPECT_EQ(a.Nimi.caption, "");
  EXPECT_FALSE(t.autoKaytossa());
}

}  // namespace
