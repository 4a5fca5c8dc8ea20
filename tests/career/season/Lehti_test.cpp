// The newspaper page: the season's story on the front page, a page drawn at
// each activation, closing by the label, the bare page or a key, and hover.
#include "career/season/Lehti.h"

#include <set>

#include <gtest/gtest.h>

#include "career/season/KaudenVaihto.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

// SetUp has asennus.kuva provide every picture path under kuvat/lehti that a page can name, so a
// shown page loads without faults. It then sets the month and year after aloitus(), and the date
// checks expect " . 5 . 1991".
struct LehtiTest : UranRuudut {
  // Stays null until SetUp takes the Lehti screen from ruudut.
  Lehti* lehti = nullptr;
  void SetUp() override {
    for (const char* k : {"sää", "korjaamo", "parkki", "rata", "romuja", "tie", "yö", "johto", "talli", "kisa",
                          "aiempi", "auto", "tamuli"})
      asennus.kuva(std::string("kuvat/lehti/") + k + ".jpg");
    for (int i = 1; i <= 15; ++i) asennus.kuva("kuvat/lehti/kisa" + std::to_string(i) + ".jpg");
    for (int i = 1; i <= 8; ++i) asennus.kuva("kuvat/lehti/beibe" + std::to_string(i) + ".jpg");
    for (int i = 1; i <= 3; ++i) asennus.kuva("kuvat/lehti/hifi" + std::to_string(i) + ".jpg");
    for (int i = 1; i <= 2; ++i) asennus.kuva("kuvat/lehti/moottori" + std::to_string(i) + ".jpg");
    aloitus();
    t.Kuukausi = 5;
    t.Vuosi = 1991;
    lehti = &ruudut->ruutu<Lehti>();
  }
  // Moves the mouse 5 px in and 300 px down from the page's corner, a point on bare paper away
  // from Label1, which the hover test uses to leave the label.
  void hiiriPaperille() {
    const PixelRect r = lehti->pixelRect();
    App::get().mouseMove(r.x + 5, r.y + 300, 0);
  }
};

// The story passed to naytaLehti goes to Text1. The masthead, second story and advertisement must
// match the page that sivu() drew, and asennus.vikoja() must stay 0.
TEST_F(LehtiTest, FrontPageCarriesTheSeasonsStoryAndADrawnPage) {
  naytaLehti(*ruudut, "Etusivun juttu");
  EXPECT_TRUE(lehti->visible());
  EXPECT_FALSE(lehti->picture.empty());
  EXPECT_EQ(lehti->Text1.caption, "Etusivun juttu");
  EXPECT_TRUE(lehti->Päiväys.caption.ends_with(" . 5 . 1991")) << lehti->Päiväys.caption;
  EXPECT_EQ(lehti->Otsikko.caption, lehti->sivu().otsikko);
  EXPECT_EQ(lehti->Text2.caption, lehti->sivu().juttu);
  EXPECT_EQ(lehti->Text3.caption, lehti->sivu().mainos);
  EXPECT_FALSE(lehti->Kuva1.picture.empty());
  EXPECT_FALSE(lehti->Kuva2.picture.empty());
  EXPECT_EQ(asennus.vikoja(), 0);

  // Each activation draws a new page around the same story.
  std::set<std::string> sivut;
  for (int i = 0; i < 10; ++i) {
    // Hiding first makes each naytaLehti a fresh activation; across ten activations the story and
    // date pairs must differ at least once, while Text1 keeps the given story.
    lehti->hide();
    naytaLehti(*ruudut, "Etusivun juttu");
    sivut.insert(lehti->Text2.caption + lehti->Päiväys.caption);
    EXPECT_EQ(lehti->Text1.caption, "Etusivun juttu");
  }
  EXPECT_GT(sivut.size(), 1u);
}

// Clicks on the two texts and the two pictures leave the page open, while Label1, a press and
// release on bare paper, or any key closes it.
TEST_F(LehtiTest, ClosesByTheLabelTheBarePageOrAnyKeyButNotByTheStories) {
  naytaLehti(*ruudut, "Juttu");
  for (Control* c : std::initializer_list<Control*>{&lehti->Text1, &lehti->Text2, &lehti->Kuva1, &lehti->Kuva2}) {
    App::get().click(*c);
    EXPECT_TRUE(lehti->visible()) << c->name();
  }
  App::get().click(lehti->Label1);
  EXPECT_FALSE(lehti->visible());

  naytaLehti(*ruudut, "Juttu");
  const PixelRect r = lehti->pixelRect();
  // A press and release at the same bare-paper point reach the form itself rather than a control.
  App::get().mouseButton(r.x + 5, r.y + 300, buttons::Left, true, 1);
  App::get().mouseButton(r.x + 5, r.y + 300, buttons::Left, false, 1);
  EXPECT_FALSE(lehti->visible());

  naytaLehti(*ruudut, "Juttu");
  App::get().keyDown('X', 0);
  App::get().keyUp('X', 0);
  EXPECT_FALSE(lehti->visible());
}

// Hovering grows Label1 from 16 to 18 points, and moving onto the paper shrinks it back.
TEST_F(LehtiTest, LabelGrowsUnderTheMouse) {
  naytaLehti(*ruudut, "Juttu");
  const PixelRect l = lehti->Label1.pixelRect();
  App::get().mouseMove(l.x + 5, l.y + 5, 0);
  EXPECT_EQ(lehti->Label1.font.points, 18);
  hiiriPaperille();
  EXPECT_EQ(lehti->Label1.font.points, 16);
}

// The season change's story is what the page's front carries.
TEST_F(LehtiTest, SeasonChangeStoryGoesOnTheFrontPage) {
  // The installation's own pictures where the content is built, for the screenshot.
  asennus.oikeatKuvat();
  // The real pictures are copied over the installation only when the game folder exists. aloitus()
  // and the lehti pointer are then taken again, because SetUp already ran them.
  const std::filesystem::path oikeat = std::filesystem::path(PELVANTO2_GAME_DIR) / "kuvat" / "lehti";
  if (std::filesystem::exists(oikeat))
    std::filesystem::copy(oikeat, asennus.dir.path() / "kuvat" / "lehti",
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  aloitus();
  lehti = &ruudut->ruutu<Lehti>();
  t.PelaajanNimi = "Pelaaja";
  t.Divisioona = "3 Divisioona";
  // The player's name is placed on the first row of Kilpailijat[6] while Divisioona is "3
  // Divisioona"; the season change below is expected to return Ylos.
  t.Kilpailijat[6][0][sarake::Nimi] = "Pelaaja";
  // From month 10 of 1991, the page shown after the change must be dated month 5 of 1992.
  t.Kuukausi = 10;
  Rnd r(4);
  Guard g;
  KaudenVaihdonTulos v = KaudenVaihto(t, r, g);
  naytaLehti(*ruudut, v.juttu);
  EXPECT_EQ(v.tulos, KaudenTulos::Ylos);
  EXPECT_NE(lehti->Text1.caption.find("Pelaaja"), std::string::npos);
  EXPECT_TRUE(lehti->Päiväys.caption.ends_with(" . 5 . 1992")) << lehti->Päiväys.caption;
  App::get().saveScreenshot(screenshotPath("lehti"));
}

}  // namespace
