// A new career from the start screen to the hub.
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "career/market/Sponsoritarjous.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Pohja.h"
#include "career/menu/Valikko.h"
#include "career/model/SavedGame.h"
#include "career/season/Aloitus.h"
#include "career/season/UusiTilanne.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

struct UusiTilanneTest : UranRuudut {
  std::vector<std::string> rivit(std::string_view tiedosto) {
    return files::readLines(files::resolve(std::string("Data\\nimet\\") + std::string(tiedosto)));
  }
};

TEST_F(UusiTilanneTest, SetsUpTheCareerAndHandsOverToTheHub) {
  Aloitus& a = aloitus();
  const double alkuleveys = a.latausleveys();
  a.Nimiz.setText("Testi Kuski");
  rng().seed(1234);
  App::get().click(a.Image1);

  // The record starts the career (every starting value is the model's own
  // rule); the speed read at start-up stays the career's.
  EXPECT_EQ(t.PelaajanNimi, "Testi Kuski");
  EXPECT_EQ(t.Raha, 10000);
  EXPECT_EQ((std::tuple{t.Kuukausi, t.Vuosi, t.Vuodenaika}), (std::tuple{5, 1990, std::string("Kevät")}));
  EXPECT_EQ(t.OsaRaja, alkuOsaRajat);
  EXPECT_EQ(t.Scrollaus, 40);
  EXPECT_EQ(t.TilanneNro, 42);
  EXPECT_EQ(asennus.read("Data/TilanneNro.dat"), " 42 \r\n");

  // The rosters of all seven series: 4 files each, 16 lines, the player last in 3 Divisioona.
  EXPECT_EQ(files::listFiles("Data\\nimet", "*.div").size(), 28u);
  for (const std::string& f : files::listFiles("Data\\nimet", "*.div")) EXPECT_EQ(rivit(f).size(), 16u) << f;
  EXPECT_EQ(rivit("d3nimet.div").back(), "Testi Kuski");
  EXPECT_EQ(rivit("d3autot.div").back(), "");

  // One to five offers, each announced in the notice history.
  ASSERT_GE(t.Sponsorit.size(), 1u);
  ASSERT_LE(t.Sponsorit.size(), 5u);
  Ilmotus& ilmotus = ruudut->ilmotus();
  EXPECT_EQ(ilmotus.Lista.listCount(), static_cast<int>(t.Sponsorit.size()));
  for (const std::string& rivi : ilmotus.Lista.items())
    EXPECT_NE(std::find(tarjousIlmoitukset.begin(), tarjousIlmoitukset.end(), rivi), tarjousIlmoitukset.end());
  EXPECT_FALSE(ilmotus.visible());

  // 14 growths of 100 and 5 for each of the 112 roster rows.
  EXPECT_NEAR(a.latausleveys() - alkuleveys, 1400 + 5 * 112, 1e-6);

  // The destinations' pictures were only checked: each is decoded when its
  // screen is first shown.
  for (const KohteenTiedot& k : kohteet) EXPECT_TRUE(ruudut->kohde(k.id).picture.empty()) << k.lomake;

  Valikko& v = ruudut->valikko();
  EXPECT_TRUE(v.visible());
  EXPECT_TRUE(v.active());
  EXPECT_EQ(v.left, 0);
  EXPECT_EQ(v.top, 0);
  EXPECT_FALSE(v.picture.empty());
  EXPECT_EQ(v.Timer1.interval, 1);
  EXPECT_TRUE(ruudut->pohja().visible());
  EXPECT_FALSE(ruudut->pohja().enabled);
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(dialogLog().empty());
}

TEST_F(UusiTilanneTest, StartMoneyFollowsTheDifficulty) {
  const std::pair<int, float> tapaukset[] = {{-1, 20000}, {0, 10000}, {+1, 5000}};
  for (auto [muutos, raha] : tapaukset) {
    Pelitilanne uusi;
    t = uusi;
    Aloitus& a = aloitus();
    a.vaihdaTasoa(muutos);
    App::get().click(a.Label6);
    EXPECT_EQ(t.Raha, raha) << muutos;
  }
}

TEST_F(UusiTilanneTest, TheDefaultNameIsTakenAsItIs) {
  Aloitus& a = aloitus();
  App::get().click(a.Image1);
  EXPECT_EQ(t.PelaajanNimi, "**Oma nimi**");
  EXPECT_EQ(rivit("d3nimet.div").back(), "**Oma nimi**");
}

TEST_F(UusiTilanneTest, ADrawnCareerNumberIsWrittenBack) {
  asennus.poista("Data/TilanneNro.dat");
  Aloitus& a = aloitus();
  const int nro = t.TilanneNro;
  App::get().click(a.Image1);
  EXPECT_EQ(asennus.read("Data/TilanneNro.dat"), " " + std::to_string(nro) + " \r\n");
}

TEST_F(UusiTilanneTest, MissingPicturesAreExplainedAndTheCareerStillStarts) {
  Aloitus& a = aloitus();
  asennus.poista("kuvat/vasen3.jpg");
  asennus.poista("kuvat/veto.jpg");
  asennus.poista("kuvat/moottori4.jpg");
  App::get().click(a.Image1);
  EXPECT_EQ(asennus.vikoja(), 3);
  EXPECT_TRUE(ruudut->valikko().picture.empty());
  EXPECT_TRUE(ruudut->valikko().visible());
}

// The new career reports a missing picture of every screen the table of
// screens marks for it, and of no other, and a picture that is there but is
// none; the hub is reached whatever is missing.
TEST_F(UusiTilanneTest, EachMarkedScreensPicturesAreChecked) {
  auto uusiUra = [&] {
    Pelitilanne uusi;
    t = uusi;
    const int ennen = asennus.vikoja();
    App::get().click(aloitus().Image1);
    EXPECT_TRUE(ruudut->valikko().visible());
    return asennus.vikoja() - ennen;
  };
  for (const std::string& kuva : uranKuvat()) {
    int merkityt = 0;  // two screens share the competitions' background
    bool taulukossa = false;
    for (const KohteenTiedot& k : kohteet)
      if (kuva == k.tausta || kuva == k.lisakuva) {
        taulukossa = true;
        if (k.uusiUra) ++merkityt;
      }
    if (!taulukossa) continue;
    SCOPED_TRACE(kuva);
    asennus.poista(kuva);
    EXPECT_EQ(uusiUra(), merkityt);
    asennus.kuva(kuva);
  }
  std::ofstream(files::resolveIn(asennus.dir.path(), "kuvat\\veto.jpg"), std::ios::binary) << "ei kuva vaan tekstiä";
  EXPECT_EQ(uusiUra(), 1);
}

TEST_F(UusiTilanneTest, TheHubDecodesABackgroundWhenItsScreenOpens) {
  App::get().click(aloitus().Image1);
  Kohde& autot = ruudut->kohde(KohdeId::Autot);
  ASSERT_TRUE(autot.picture.empty());
  App::get().click(*ruudut->valikko().Image[0]);  // "Autokauppa"
  EXPECT_FALSE(autot.picture.empty());
  EXPECT_EQ(asennus.vikoja(), 0);
}

TEST_F(UusiTilanneTest, ClickingThroughFromTheStartScreenToTheHub) {
  asennus.oikeatKuvat();
  Aloitus& a = aloitus();
  App::get().mouseMove(650, 160, 0);
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("ura_aloitus")));
  EXPECT_EQ(a.Label6.font.points, 12);

  // The loading bar as it stands halfway through the loading.
  a.naytaLataus();
  a.kasvataLatausta(980);
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("ura_lataus")));
  a.lataustausta.visible = false;
  a.Lataa.width = 0;

  App::get().click(a.Image1);
  Valikko& v = ruudut->valikko();
  App::get().pause(0.05);
  EXPECT_EQ(v.Rahaz.caption, "10000");
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("ura_valikko")));
  App::get().click(*v.nappi[0]);
  for (int i = 0; i < 100 && ruudut->kohde(KohdeId::Autot).left < 2260; ++i) v.tick();
  EXPECT_EQ(ruudut->kohde(KohdeId::Autot).left, 2260);
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("ura_valikko_autot")));
  ruudut->ilmotus().Ilmoita("Tervetuloa uralle!");
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("ura_ilmoitus")));
}

}  // namespace
