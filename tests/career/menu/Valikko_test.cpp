// The hub: its labels, the slide-in of the destinations, the hidden words and
// quitting.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "career/menu/Pohja.h"
#include "career/menu/Salasanat.h"
#include "career/menu/Valikko.h"
#include "career/menu/ValikkoSaannot.h"
#include "career/season/SaveLoad.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

struct ValikkoTest : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Valikko& v = ruudut.valikko();
  // Starts a new career with 10000, shows the base screen but disables it, then shows the hub.
  ValikkoTest() {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    ruudut.pohja().show();
    ruudut.pohja().enabled = false;
    v.show();
  }
  // Ticks until the screen stops moving; how many moved it.
  int liukuPerille(Kohde& k) {
    int tickeja = 0;
    // Starting ennen one below left makes the first pass run. The loop ends on a tick that moves
    // nothing, or after 1000 ticks, and counts only ticks that moved the screen.
    for (double ennen = k.left - 1; k.left != ennen && tickeja < 1000;) {
      ennen = k.left;
      v.tick();
      if (k.left != ennen) ++tickeja;
    }
    return tickeja;
  }
};

// With the timer running, the labels show the new career: 10000, month 5, 1990, Kevät.
TEST_F(ValikkoTest, LabelsFollowTheRecordOnTheNextRoundOfTheLoop) {
  v.Timer1.setInterval(1);
  App::get().pause(0.1);
  EXPECT_EQ(v.Rahaz.caption, "10000");
  EXPECT_EQ(v.Päiväys[0]->caption, "5");
  EXPECT_EQ(v.Päiväys[1]->caption, "1990");
  EXPECT_EQ(v.Päiväys[2]->caption, "Kevät");
  // Changed by another screen while the hub's timer is not running: the
  // round that ran that screen's code shows it.
  ASSERT_EQ(v.Timer1.interval, 0);
  t.Raha = 12345.5f;
  t.Kuukausi = 6;
  App::get().doEvents();
  // A fractional amount is shown with a comma.
  EXPECT_EQ(v.Rahaz.caption, "12345,5");
  EXPECT_EQ(v.Päiväys[0]->caption, "6");
  // A click anywhere runs its handler in a round of its own.
  t.Raha = 500;
  App::get().click(v.Label3);
  App::get().doEvents();
  EXPECT_EQ(v.Rahaz.caption, "500");
}

TEST_F(ValikkoTest, TheTimerRunsOnlyWhileAScreenSlides) {
  v.Timer1.setInterval(1);  // as the career starts it
  App::get().pause(0.1);
  EXPECT_EQ(v.Timer1.interval, 0) << "nothing to move: the timer stops";
  // Opening a screen restarts the timer, which runs until that screen reaches KohdePerilla.
  App::get().click(*v.Image[0]);
  EXPECT_GT(v.Timer1.interval, 0);
  Kohde& autot = ruudut.kohde(KohdeId::Autot);
  App::get().runUntil([&] { return v.Timer1.interval == 0; });
  EXPECT_EQ(autot.left, KohdePerilla);
  // Without scrolling nothing moves, so the timer stops at its first tick.
  t.Scrollaus = 0;
  App::get().click(*v.Image[5]);
  App::get().pause(0.1);
  EXPECT_EQ(v.Timer1.interval, 0);
  EXPECT_EQ(ruudut.kohde(KohdeId::Kisat).left, KohdeAlku);
}

TEST_F(ValikkoTest, AStillHubDrawsNoFrames) {
  v.Timer1.setInterval(1);
  App::get().pause(0.5);  // the first frames and the timer's last tick
  // After the first half second, ten more seconds with nothing changing must add no frames.
  const auto ennen = App::get().framesDrawn();
  App::get().pause(10);
  EXPECT_EQ(App::get().framesDrawn(), ennen);
  // Moving the mouse over the background changes nothing drawn.
  const PixelRect r = v.pixelRect();
  App::get().mouseMove(r.x + 3, r.y + 250, 0);
  App::get().mouseMove(r.x + 4, r.y + 251, 0);
  App::get().pause(0.5);
  EXPECT_EQ(App::get().framesDrawn(), ennen);
  // A change of money is a frame.
  t.Raha = 1;
  App::get().doEvents();
  App::get().pause(0.1);
  EXPECT_GT(App::get().framesDrawn(), ennen);
}

TEST_F(ValikkoTest, EachButtonSlidesItsScreenInBesideTheHub) {
  const char* ruudunNimet[] = {"Autot", "Tek", "Työstö", "Tal", "Taulukko", "Kisat", "Rahaasiat"};
  const KohdeId ruudut7[] = {KohdeId::Autot,    KohdeId::Tek,   KohdeId::Työstö,   KohdeId::Tal,
                             KohdeId::Taulukko, KohdeId::Kisat, KohdeId::Rahaasiat};
  // Each button opens its own screen at KohdeAlku with width KohdeLeveys and a loaded background.
  // The hub stays active and the other six are hidden.
  for (int i = 0; i < 7; ++i) {
    App::get().click(*v.Image[i]);
    Kohde& k = ruudut.kohde(ruudut7[i]);
    EXPECT_EQ(k.name(), ruudunNimet[i]);
    EXPECT_EQ(v.Nakyma, valikonKohteet[i].nakyma);
    EXPECT_TRUE(k.visible());
    EXPECT_EQ(k.left, KohdeAlku);
    EXPECT_EQ(k.width, KohdeLeveys);
    EXPECT_FALSE(k.picture.empty()) << ruudunNimet[i];
    EXPECT_TRUE(v.active());
    for (KohdeId muu : ruudut7)
      if (muu != ruudut7[i]) {
        EXPECT_FALSE(ruudut.kohde(muu).visible()) << ruudut.kohde(muu).name();
      }
    // 70 x 8 units a tick: 18 ticks from -7500 to 2260.
    EXPECT_EQ(liukuPerille(k), 18);
    // Steps of 560 take 17 ticks to reach 2020; the 18th is cut short at 2260.
    EXPECT_EQ(k.left, KohdePerilla);
  }
}

// A career opened from the saved games has loaded no backgrounds: the hub
// loads each when its screen opens, after the screen has cleared its
// drawing. The background must show, not the cleared drawing's black.
TEST_F(ValikkoTest, ABackgroundLoadedOnOpeningShowsThroughTheDrawing) {
  Kohde& tek = ruudut.kohde(KohdeId::Tek);
  ASSERT_TRUE(tek.picture.empty());
  App::get().click(*v.Image[1]);
  ASSERT_FALSE(tek.picture.empty());
  ASSERT_TRUE(tek.hasCanvas());
  const SDL_Surface* kuva = tek.picture.surface();
  const auto* lahde = static_cast<const std::uint32_t*>(kuva->pixels);
  const std::uint32_t* piirros = tek.canvas().pixels();
  const int leveys = tek.canvas().width();
  int vertailtu = 0;
  // Samples every 37th row and 41st column within the first 600 rows. Only the low 24 bits are
  // compared, ignoring alpha. pitch / 4 turns the source row length in bytes into 32-bit pixels.
  // Black source pixels are skipped, and the test stops after 21 matches.
  for (int y = 0; y < 600 && y < kuva->h; y += 37)
    for (int x = 0; x < leveys && x < kuva->w; x += 41) {
      const std::uint32_t odotettu = lahde[y * kuva->pitch / 4 + x] & 0xFFFFFF;
      if (odotettu == 0) continue;
      EXPECT_EQ(piirros[y * leveys + x] & 0xFFFFFF, odotettu) << x << "," << y;
      if (++vertailtu > 20) return;
    }
  EXPECT_GT(vertailtu, 0) << "a background with no lit pixel proves nothing";
}

TEST_F(ValikkoTest, OpeningTheSameScreenAgainRestartsTheSlide) {
  Kohde& autot = ruudut.kohde(KohdeId::Autot);
  App::get().click(*v.nappi[0]);
  liukuPerille(autot);
  // Clicking the same caption again puts the screen back at KohdeAlku and keeps it visible.
  App::get().click(*v.nappi[0]);
  EXPECT_EQ(autot.left, KohdeAlku);
  EXPECT_TRUE(autot.visible());
}

TEST_F(ValikkoTest, WithoutScrollingAScreenNeverMoves) {
  t.Scrollaus = 0;
  App::get().click(*v.Image[5]);
  EXPECT_EQ(liukuPerille(ruudut.kohde(KohdeId::Kisat)), 0);
  EXPECT_EQ(ruudut.kohde(KohdeId::Kisat).left, KohdeAlku);
}

// Each tick moves a screen scrollaus × 8 to the right and caps it at 2260. From −7500 at 70 it
// reaches −6940, and from 1700 it lands exactly on 2260. A screen already past 2260 stays where it
// is, and a scrollaus of 0 never moves.
TEST(ValikkoSaannot, SlideStepStopsBesideTheHub) {
  const struct {
    double vasen;
    int scrollaus;
    double odotettu;
  } tapaukset[] = {{-7500, 70, -6940}, {2000, 70, 2260}, {2260, 70, 2260}, {2300, 70, 2300},
                   {-7500, 0, -7500},  {1700, 70, 2260}, {-7500, 1, -7492}};
  for (const auto& c : tapaukset) EXPECT_EQ(liukuAskel(c.vasen, c.scrollaus), c.odotettu) << c.vasen;
}

TEST_F(ValikkoTest, AClickOnTheHubsBackgroundHidesTheDestinations) {
  App::get().click(*v.Image[1]);
  ASSERT_TRUE(ruudut.kohde(KohdeId::Tek).visible());
  ruudut.kohde(KohdeId::Tilanne).show();
  v.setFocus();
  const PixelRect r = v.pixelRect();
  // A press and release on the bare background at (3, 250) hides both Tek and Tilanne.
  App::get().mouseButton(r.x + 3, r.y + 250, buttons::Left, true, 1);
  App::get().mouseButton(r.x + 3, r.y + 250, buttons::Left, false, 1);
  EXPECT_FALSE(ruudut.kohde(KohdeId::Tek).visible());
  EXPECT_FALSE(ruudut.kohde(KohdeId::Tilanne).visible());
}

// A missing background file opens Kisat without a picture and shows no dialog.
TEST_F(ValikkoTest, AMissingBackgroundOpensTheScreenWithoutIt) {
  asennus.poista("kuvat/kisa.jpg");
  App::get().click(*v.Image[5]);
  EXPECT_TRUE(ruudut.kohde(KohdeId::Kisat).visible());
  EXPECT_TRUE(ruudut.kohde(KohdeId::Kisat).picture.empty());
  EXPECT_TRUE(dialogLog().empty());
}

struct Sana {
  const char* nimi;
  const char* rahasana;  // nullptr: not in the options
  const char* sarjasana;
  const char* kirjoitettu;
  float raha;
  const char* sarja;
  bool vaarin;
};

// Each case starts from a fresh setup.ini and clicks Rahaz, which asks for the word in an
// InputBox. The money word adds 100000 (10000 → 110000), and the series word sets SM. Only exact
// words count: a word set in the options replaces the default, and a cancelled prompt counts as
// wrong once. One word set for both applies both.
TEST_F(ValikkoTest, HiddenWordsComeFromTheOptions) {
  const Sana tapaukset[] = {
      {"money word", nullptr, nullptr, "sulka", 110000, "3 Divisioona", false},
      {"series word", nullptr, nullptr, "lompsa", 10000, "SM", false},
      {"exact only", nullptr, nullptr, "Sulka", 10000, "3 Divisioona", true},
      {"cancelled", nullptr, nullptr, "<cancel>", 10000, "3 Divisioona", true},
      {"own money word", "höyhen", nullptr, "höyhen", 110000, "3 Divisioona", false},
      {"default gone", "höyhen", nullptr, "sulka", 10000, "3 Divisioona", true},
      {"own series word", nullptr, "kukkaro", "kukkaro", 10000, "SM", false},
      {"empty setting", "", nullptr, "<cancel>", 10000, "3 Divisioona", true},
      {"same word", "sana", "sana", "sana", 110000, "SM", false},
  };
  for (const Sana& c : tapaukset) {
    asennus.poista("Data/setup.ini");
    if (c.rahasana) asennus.asetus("Säädöt", "rahasana", c.rahasana);
    if (c.sarjasana) asennus.asetus("Säädöt", "sarjasana", c.sarjasana);
    t.Raha = 10000;
    t.Divisioona = "3 Divisioona";
    resetDialogs();
    queueAnswer(c.kirjoitettu);
    App::get().click(v.Rahaz);
    ASSERT_FALSE(dialogLog().empty()) << c.nimi;
    EXPECT_EQ(dialogLog()[0].kind, "InputBox");
    EXPECT_EQ(dialogLog()[0].title, SalasanaOtsikko);
    EXPECT_EQ(dialogLog()[0].prompt, SalasanaKehote);
    EXPECT_EQ(t.Raha, c.raha) << c.nimi;
    EXPECT_EQ(t.Divisioona, c.sarja) << c.nimi;
    EXPECT_EQ(dialogeja(VaaraSalasana), c.vaarin ? 1 : 0) << c.nimi;
  }
}

// No keeps the hub shown. Once the career is saved, Yes quits by throwing ProgramEnded after that
// single question.
TEST_F(ValikkoTest, QuitAsksOneOfSevenQuestionsAndNoKeepsPlaying) {
  queueAnswer("No");
  App::get().click(v.Label2);
  ASSERT_EQ(dialogLog().size(), 1u);
  EXPECT_EQ(dialogLog()[0].title, LopetusOtsikko);
  EXPECT_NE(std::find(lopetusKysymykset.begin(), lopetusKysymykset.end(), dialogLog()[0].prompt),
            lopetusKysymykset.end());
  EXPECT_TRUE(v.visible());

  ASSERT_TRUE(tallennaTilanne(t, "Ura"));  // nothing to lose: no more questions
  resetDialogs();
  queueAnswer("Yes");
  EXPECT_THROW(App::get().click(v.Label2), ProgramEnded);
  EXPECT_EQ(dialogLog().size(), 1u);
}

// Money won since the last save: quitting asks to save first. Yes opens the
// save screen and stays, Cancel stays, No quits; a career as saved or as
// loaded quits without the question.
TEST_F(ValikkoTest, QuitAsksToSaveWhatChangedSinceTheLastSave) {
  ASSERT_TRUE(tallennaTilanne(t, "Ura"));
  // Raising money after the save makes the career differ from what was saved.
  t.Raha += 250;  // a challenge won
  Kohde& tilanne = ruudut.kohde(KohdeId::Tilanne);
  // For both answers the quit question gets Yes and the save question gets the answer. Only Yes
  // opens Tilanne; Cancel stays on the hub.
  for (const char* vastaus : {"Cancel", "Yes"}) {
    resetDialogs();
    queueAnswer("Yes");
    queueAnswer(vastaus);
    App::get().click(v.Label2);
    ASSERT_EQ(dialogLog().size(), 2u) << vastaus;
    EXPECT_EQ(dialogLog()[1].prompt, TallennusKysymys);
    EXPECT_EQ(tilanne.visible(), std::string(vastaus) == "Yes");
  }
  tilanne.hide();
  queueAnswer("Yes");
  queueAnswer("No");
  EXPECT_THROW(App::get().click(v.Label2), ProgramEnded);

  // A career just loaded quits after the one question, with no save question.
  ASSERT_TRUE(avaaTilanne("Ura", t));
  EXPECT_EQ(t.Raha, 10000);
  resetDialogs();
  queueAnswer("Yes");
  EXPECT_THROW(App::get().click(v.Label2), ProgramEnded);
  EXPECT_EQ(dialogLog().size(), 1u);
}

// Across 200 quit attempts all seven questions are expected to come up.
TEST_F(ValikkoTest, EverySevenQuestionsComeUp) {
  std::set<std::string> kysytyt;
  for (int i = 0; i < 200; ++i) {
    resetDialogs();
    queueAnswer("No");
    App::get().click(v.Label2);
    kysytyt.insert(dialogLog().at(0).prompt);
  }
  EXPECT_EQ(kysytyt.size(), 7u);
}

// Hovering a destination raises its caption from 12 to 14 points. The quit label goes to 12 under
// the mouse. Returning to the background restores 12 and 10.
TEST_F(ValikkoTest, CaptionsGrowUnderTheMouseAndReturnOverTheBackground) {
  const PixelRect kuva = v.Image[2]->pixelRect();
  App::get().mouseMove(kuva.x + 5, kuva.y + 5, 0);
  EXPECT_EQ(v.nappi[2]->font.points, 14);
  const PixelRect lopeta = v.Label2.pixelRect();
  App::get().mouseMove(lopeta.x + lopeta.w / 2, lopeta.y + 5, 0);
  EXPECT_EQ(v.Label2.font.points, 12);
  const PixelRect r = v.pixelRect();
  App::get().mouseMove(r.x + 2, r.y + 250, 0);
  EXPECT_EQ(v.nappi[2]->font.points, 12);
  EXPECT_EQ(v.Label2.font.points, 10);
}

}  // namespace
