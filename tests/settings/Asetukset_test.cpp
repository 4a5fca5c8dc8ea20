// The settings program's screens driven by their controls: what a missing or
// written options file shows, what saving writes, what closing without
// saving leaves alone, and the language list with every screen in both
// languages.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <functional>

#include "career/model/Pelitilanne.h"
#include "career/season/AloitusSaannot.h"
#include "common/Ini.h"
#include "common/Kielivalinta.h"
#include "common/äänet.h"
#include "settings/AaniAsetukset.h"
#include "settings/AaniTesti.h"
#include "settings/Asetukset.h"
#include "settings/NayttoAsetukset.h"
#include "settings/SaatoAsetukset.h"
#include "settings/Tietokone.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kielet.h"
#include "tests/support/Screens.h"

using namespace forms;
using namespace asetukset;
using kieli::Kieli;

namespace {

// A complete options file: every section and key that saving writes, in the order it writes them.
// ASavedFileIsShownAndWrittenBackUnchanged compares the saved file with this text byte for byte,
// so changing a key, a value or the order here breaks that test.
constexpr const char* Tallennettu =
    "[Musat]\r\nMusaPäällä=1\r\nTehostePäällä=1\r\nhz=44100\r\nhzwave=44100\r\n8bit=1\r\n"
    "mono=0\r\nmusavolume=70\r\nwavevolume=90\r\nshuffle=1\r\nmusamuoto=1\r\n"
    "valikkoäänet=1\r\n[Näyttö]\r\nResoPäällä=1\r\nResX=800\r\nResY=600\r\nvirkistys=75\r\n"
    "syvyys=16\r\n[Säädöt]\r\nnopeus=1\r\nscrollaus=80\r\nautosave=1\r\nkieli=0\r\n"
    "[Näppäimet]\r\nKaasu=38\r\nKaasuNappi=105\r\nLähtö=32\r\nLähtöNappi=0\r\nKeskeytä=27\r\n"
    "KeskeytäNappi=1\r\n";

// Each test gets a fresh installation and a reset screen and dialog log. No setup.ini exists until
// a test writes one.
class AsetuksetTest : public ::testing::Test {
 protected:
  // The display lists each end in an empty line, which marks the end of the list. The resolution
  // list has the entries the tests pick by index: 1 is "1024x768", 2 is "leveä" (not a size) and 3
  // is the empty line.
  void SetUp() override {
    initScreens();
    resetDialogs();
    valitseÄänet(ÄäniOhjelma::Asetukset);
    asennus.write("Data/NäytönTarkkuus.txt", "800x600\r\n1024x768\r\nleveä\r\n\r\n");
    asennus.write("Data/NäytönHerzit.txt", "60\r\n75\r\n\r\n");
    asennus.write("Data/NäytönVärit.txt", "16\r\n32\r\n\r\n");
    // The Mp3 folder exists but is empty unless a test writes into it, so choosing it counts zero
    // songs.
    asennus.dir.mkdir("Mp3");
    // The language list offers only languages whose catalogue is under locale, which is why
    // SwedishIsOfferedOnlyWithItsCatalogue copies a catalogue in first.
    std::filesystem::copy(std::filesystem::path(PELVANTO2_GAME_DIR) / "locale", asennus.dir.path() / "locale",
                          std::filesystem::copy_options::recursive);
  }
  // The chosen language is global. Without setting Finnish again, a test that switches to English
  // would leave the next test's screens in English.
  void TearDown() override { kieli::valitse(kieli::Kieli::Suomi, kieli::Luettelo()); }
  // The options file as a player's installation holds it (Windows-1252).
  void kirjoitaSetup(std::string_view sisältö = Tallennettu) {
    files::writeLines(ini::setupFile(), files::splitLines(sisältö));
  }
  // The saved bytes are compared as Windows-1252, so the UTF-8 literal is converted before it is
  // compared with setup().
  std::string tallennettu() const { return files::utf8ToCp1252(Tallennettu); }
  // The panels open from the menu column, as the player opens them.
  template <class P>
  P& paneeli(Image& kuva, P& p) {
    // Opens the panel through its menu image, as a click would, rather than calling show(). It
    // returns the panel so a test can click into it in the same expression.
    App::get().click(kuva);
    EXPECT_TRUE(p.visible());
    return p;
  }
  // The previous screen is destroyed before the new one is built, so each call reads the options
  // file again. A reference from an earlier call is only valid until the next call.
  Asetukset& avaa() {
    ruutu.reset();
    ruutu = std::make_unique<Asetukset>();
    ruutu->show();
    return *ruutu;
  }
  // "Tallenna ja sulje" (or "Sulje") ends the program.
  void sulje(Label& nappi) { EXPECT_THROW(App::get().click(nappi), ProgramEnded); }
  // The raw file bytes, not parsed values, so an unchanged save can be checked exactly.
  std::string setup() const { return asennus.read("Data/setup.ini"); }
  // rfind(alku, 0) == 0 is a prefix test: true when any logged dialog's prompt starts with alku.
  bool kysyttiin(std::string_view alku) const {
    return std::any_of(dialogLog().begin(), dialogLog().end(),
                       [&](const DialogRecord& d) { return d.prompt.rfind(alku, 0) == 0; });
  }

  TestInstallation asennus;
  std::unique_ptr<Asetukset> ruutu;
};

// With no file, every key reads as 0 and hz as "0". A 0 in 8bit shows "8", nopeus 0 shows "Hidas",
// and scrollaus 0 matches no list row, so the index is -1. Stereo shows 1 while mono is 0.
TEST_F(AsetuksetTest, AMissingFileShowsEveryControlAtItsZeroMeaning) {
  Asetukset& a = avaa();
  asetukset::ÄäniAsetukset& ä = a.ääni();
  EXPECT_EQ(ä.MusaPäällä.value, 0);
  EXPECT_EQ(ä.TehostePäällä.value, 0);
  // With both switches off, both volume sliders are disabled.
  EXPECT_FALSE(ä.MusScroll.enabled);
  EXPECT_FALSE(ä.WavScroll.enabled);
  EXPECT_EQ(ä.Stereo.value, 1);
  EXPECT_EQ(ä.Valikkoäänet.value, 0);
  EXPECT_EQ(ä.MusScroll.value(), 0);
  EXPECT_EQ(ä.MusaV.caption, "0");
  EXPECT_EQ(ä.TehosteV.caption, "0");
  EXPECT_EQ(ä.Hz.text(), "0");
  EXPECT_EQ(ä.WavBitti.caption, "8");
  EXPECT_EQ(ä.SoittoLista.caption, "Seuraava");
  EXPECT_EQ(ä.SoittoTyyli.caption, "Mp3");
  NäyttöAsetukset& n = a.näyttö();
  EXPECT_EQ(n.ResTrue.caption, "Ei muutosta");
  EXPECT_EQ(n.HZTrue.caption, "Ei Käytössä");
  EXPECT_EQ(n.BitTrue.caption, "Ei Käytössä");
  EXPECT_EQ(n.ResX.caption, "0");
  SäätöAsetukset& s = a.säätö();
  EXPECT_EQ(s.Nopeus.text(), "Hidas");
  EXPECT_EQ(s.scrollaus.listIndex(), -1);
  EXPECT_EQ(s.AutoSave.value, 0);
}

// 8bit=1 is shown as "16" and ResoPäällä=1 as "Käytössä". l2 saves and closes. Saving without any
// change must reproduce Tallennettu exactly, including its key order.
TEST_F(AsetuksetTest, ASavedFileIsShownAndWrittenBackUnchanged) {
  kirjoitaSetup();
  Asetukset& a = avaa();
  EXPECT_EQ(a.ääni().MusaV.caption, "70");
  EXPECT_EQ(a.ääni().WavBitti.caption, "16");
  EXPECT_EQ(a.näyttö().ResTrue.caption, "Käytössä");
  EXPECT_EQ(a.säätö().scrollaus.text(), "80");
  EXPECT_EQ(a.säätö().päivitysinfo.caption,
            "Normaali nopeus on pelissä vakiona käytettävä päivitysnopeus");
  sulje(a.l2);
  EXPECT_EQ(setup(), tallennettu());
}

// The button toggles between 16 and 8. The second screen reads back the file the first one saved,
// so the value is checked through a full save and load.
TEST_F(AsetuksetTest, TheBitDepthButtonWritesOneForSixteenAndZeroForEight) {
  kirjoitaSetup();
  Asetukset& a = avaa();
  App::get().click(paneeli(a.Image2, a.ääni()).WavBitti);
  EXPECT_EQ(a.ääni().WavBitti.caption, "8");
  sulje(a.l2);
  // A default of -1 makes a missing key fail differently from a written 0.
  EXPECT_EQ(ini::getInt(ini::setupFile(), "Musat", "8bit", -1), 0);

  Asetukset& b = avaa();
  EXPECT_EQ(b.ääni().WavBitti.caption, "8");
  App::get().click(paneeli(b.Image2, b.ääni()).WavBitti);
  sulje(b.l2);
  EXPECT_EQ(ini::getInt(ini::setupFile(), "Musat", "8bit", -1), 1);
}

// Index 1 splits "1024x768" at its x. "leveä" is not a size, so it is explained and the size stays
// 1024. The empty entry sets the switch and both sizes to 0. The refresh list's empty line gives
// virkistys 0, while syvyys keeps its saved 16.
TEST_F(AsetuksetTest, ResolutionEntriesSetTheSwitchAndTheSize) {
  kirjoitaSetup();
  Asetukset& a = avaa();
  NäyttöAsetukset& n = paneeli(a.Image1, a.näyttö());
  n.reso.setListIndex(1);  // "1024x768"
  EXPECT_EQ(n.ResX.caption, "1024");
  EXPECT_EQ(n.ResY.caption, "768");
  n.reso.setListIndex(2);  // "leveä": explained, nothing changed
  EXPECT_TRUE(kysyttiin("Pelvanto2:n \\Data\\näytöntarkkuus.txt"));
  EXPECT_EQ(n.ResX.caption, "1024");
  n.reso.setListIndex(3);  // the empty entry
  EXPECT_EQ(n.ResTrue.caption, "Ei muutosta");
  n.Herzit.setListIndex(2);
  EXPECT_EQ(n.HZTrue.caption, "Ei Käytössä");
  sulje(a.l2);
  for (const char* avain : {"ResoPäällä", "ResX", "ResY", "virkistys"})
    EXPECT_EQ(ini::getString(ini::setupFile(), "Näyttö", avain), "0") << avain;
  EXPECT_EQ(ini::getString(ini::setupFile(), "Näyttö", "syvyys"), "16");
}

// l1 closes without saving, so the slider and list changes never reach the file and no
// mp3kansio.dat is made. The second screen checks that Esc, after a click on the display panel's
// Command3, also leaves the file as it was.
TEST_F(AsetuksetTest, SuljeAndEscLeaveTheFileUntouched) {
  kirjoitaSetup();
  Asetukset& a = avaa();
  a.ääni().MusScroll.setValue(10);
  a.säätö().scrollaus.setListIndex(0);
  sulje(a.l1);
  EXPECT_EQ(setup(), tallennettu());
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "Data/mp3kansio.dat"));

  Asetukset& b = avaa();
  b.näyttö().Command3.onClick();
  int esc = keys::Escape;
  EXPECT_THROW(b.onKeyDown(esc, 0), ProgramEnded);
  EXPECT_EQ(setup(), tallennettu());
}

// The slider updates the caption at once. Row 6 of the scroll list is 250. The AutoSave click
// turns the saved 1 into 0. The career reads all three from the same options file.
TEST_F(AsetuksetTest, MusicVolumeAndScrollSpeedReachTheCareer) {
  kirjoitaSetup();
  Asetukset& a = avaa();
  a.ääni().MusScroll.setValue(35);
  EXPECT_EQ(a.ääni().MusaV.caption, "35");
  a.säätö().scrollaus.setListIndex(6);  // 250
  App::get().click(paneeli(a.Image3, a.säätö()).AutoSave);
  sulje(a.l2);
  Pelitilanne t;
  lueAloitusasetukset(t);
  EXPECT_EQ(t.Scrollaus, 250);
  EXPECT_FALSE(t.AutoTallennus);
  EXPECT_EQ(::ÄäniAsetukset::lue(ini::setupFile()).MusaVoimakkuus, 35);
}

// There is no options file. Clicking the sound panel's Command3 gives the values ääniOletukset
// sets, as the saved hz, musavolume and mono show. It also chooses the Mp3 folder and counts its
// two files. Reopening reads the folder back from mp3kansio.dat and lists both files.
TEST_F(AsetuksetTest, TheSoundDefaultsAndTheMp3FolderAreSaved) {
  asennus.write("Mp3/yksi.mp3", "x");
  asennus.write("Mp3/kaksi.mp3", "x");
  Asetukset& a = avaa();
  asetukset::ÄäniAsetukset& ä = paneeli(a.Image2, a.ääni());
  App::get().click(ä.Command3);
  EXPECT_EQ(ä.Mp3Kansio2.caption, "Mp3\\");
  EXPECT_EQ(ä.Mp3Sisältö.caption, "Kansio sisältää 2 mp3 kappaletta");
  EXPECT_EQ(ä.Stereo.value, 1);
  EXPECT_EQ(ä.Check1.value, 1);
  sulje(a.l2);
  EXPECT_EQ(asennus.read("Data/mp3kansio.dat"), "Mp3\\\r\n");
  Arvot odotettu = lueArvot(ini::setupFile());
  Arvot oletus;
  ääniOletukset(oletus);
  EXPECT_EQ(odotettu.hz, oletus.hz);
  EXPECT_EQ(odotettu.musavolume, 70);
  EXPECT_EQ(odotettu.mono, 0);

  Asetukset& b = avaa();
  EXPECT_EQ(b.ääni().Mp3Kansio2.caption, "Mp3\\");
  EXPECT_EQ(b.ääni().File.listCount(), 2);
}

// The answer is queued before the call because the dialog is answered as it opens. Yes keeps the
// panel open and makes sulje return false; No lets it close.
TEST_F(AsetuksetTest, AnEmptyMp3FolderWithMp3MusicAsksBeforeThePanelCloses) {
  Asetukset& a = avaa();  // no file: "Mp3" music, no folder chosen
  asetukset::ÄäniAsetukset& ä = a.ääni();
  App::get().click(a.Image2);
  ASSERT_TRUE(ä.visible());
  queueAnswer("Yes");
  EXPECT_FALSE(ä.sulje());
  EXPECT_TRUE(ä.visible());
  ASSERT_FALSE(dialogLog().empty());
  EXPECT_EQ(dialogLog().back().title, "Tyhjä kansio");
  queueAnswer("No");
  EXPECT_TRUE(ä.sulje());
  EXPECT_FALSE(ä.visible());
}

// Without its closing empty line the list is not read (lueNäyttölista gives nothing), and opening
// the screen explains this to the player.
TEST_F(AsetuksetTest, ADisplayListWithoutItsEmptyLineIsExplained) {
  asennus.write("Data/NäytönVärit.txt", "16\r\n32\r\n");
  avaa();
  EXPECT_TRUE(kysyttiin("Olet muokannut näyttötiloja."));
}

// The highlighted entry grows (width 80 to 87, font 10 to 12) and its name shows in Kohde; palauta
// undoes both. The settings panel's left is in twips, so Tausta's pixel left is multiplied by
// TwipsPerPixel. Image13 hides the panel and shows the computer information, whose first line is
// tiedotRiveiksi's first line.
TEST_F(AsetuksetTest, TheMenuNamesWhatThePointerIsOver) {
  Asetukset& a = avaa();
  a.korosta(&a.Image1);
  EXPECT_EQ(a.Kohde.caption, "Näyttö asetukset");
  EXPECT_EQ(a.Image1.width, 87);
  a.korosta(&a.l1);
  EXPECT_EQ(a.Kohde.caption, "Sulje tallentamatta");
  EXPECT_EQ(a.Image1.width, 80);
  EXPECT_EQ(a.l1.font.points, 12);
  a.palauta();
  EXPECT_EQ(a.Kohde.caption, "");
  EXPECT_EQ(a.l1.font.points, 10);
  App::get().click(a.Image3);
  EXPECT_TRUE(a.säätö().visible());
  EXPECT_EQ(a.säätö().left, a.Tausta.left * TwipsPerPixel);
  App::get().click(a.Image13);
  EXPECT_FALSE(a.säätö().visible());
  EXPECT_TRUE(a.Tiedot.visible);
  EXPECT_EQ(a.Tiedot.list(0), "    Tietokoneesi:");
}

}  // namespace

namespace {

// A zero in Arvot keeps the current value. ResoPäällä=1 replaces only the width and height. A
// nonzero depth or refresh rate replaces its own field whatever the switch says. So switching
// ResoPäällä off gives 1920x1080 back but keeps 16 and 75.
TEST(Näyttötesti, TheTestModeReplacesOnlyWhatIsChosen) {
  const display::Mode nyt{1920, 1080, 32, 60};
  Arvot a;
  EXPECT_EQ(testitila(a, nyt), nyt);
  a.ResoPäällä = 1;
  a.ResX = 800;
  a.ResY = 600;
  EXPECT_EQ(testitila(a, nyt), (display::Mode{800, 600, 32, 60}));
  a.syvyys = 16;
  a.virkistys = 75;
  EXPECT_EQ(testitila(a, nyt), (display::Mode{800, 600, 16, 75}));
  a.ResoPäällä = 0;
  EXPECT_EQ(testitila(a, nyt), (display::Mode{1920, 1080, 16, 75}));
}

// Each askel takes one from the caption. Starting from "2", the first step leaves "1" and the
// window open. The second step hides it, shows the display panel again and stops the timer with
// interval 0.
TEST_F(AsetuksetTest, TheTestWindowCountsDownAndReturnsToThePanel) {
  Asetukset& a = avaa();
  NäyttöAsetukset& n = paneeli(a.Image1, a.näyttö());
  TestiRuutu& t = n.testi();
  t.Aika.caption = "2";
  t.show();
  n.hide();
  t.askel();
  EXPECT_EQ(t.Aika.caption, "1");
  EXPECT_TRUE(t.visible());
  t.askel();
  EXPECT_FALSE(t.visible());
  EXPECT_TRUE(n.visible());
  EXPECT_EQ(t.Timer1.interval, 0);
}

}  // namespace

namespace {

// rivi gives -1 when the text is not in the list. Space belongs to Lähtö (32 in the file), so
// choosing it for the throttle is refused with a dialog and the box goes back to its old key. The
// keys are saved as key codes: "W" as 'W'. The button box's "Y" is saved as 3.
TEST_F(AsetuksetTest, RaceKeysAreChosenAndAKeyInUseIsRefused) {
  kirjoitaSetup();
  Asetukset& a = avaa();
  SäätöAsetukset& s = paneeli(a.Image3, a.säätö());
  EXPECT_EQ(s.Näppäin[0]->text(), "Ylös-nuoli");
  EXPECT_EQ(s.Nappi[1]->text(), "A");
  // Space for the throttle: Lähtö has it.
  auto rivi = [](ComboBox& c, const std::string& teksti) {
    for (int i = 0; i < c.listCount(); ++i)
      if (c.list(i) == teksti) return i;
    return -1;
  };
  s.Näppäin[0]->setListIndex(rivi(*s.Näppäin[0], "Välilyönti"));
  ASSERT_FALSE(dialogLog().empty());
  EXPECT_EQ(dialogLog().back().prompt,
            "Näppäin \"Välilyönti\" on jo käytössä toiminnolle \"Lähtö ja vaihto\". Valitse "
            "toinen näppäin.");
  EXPECT_EQ(s.Näppäin[0]->text(), "Ylös-nuoli");
  s.Näppäin[0]->setListIndex(rivi(*s.Näppäin[0], "W"));
  s.Nappi[2]->setListIndex(rivi(*s.Nappi[2], "Y"));
  sulje(a.l2);
  EXPECT_EQ(ini::getInt(ini::setupFile(), "Näppäimet", "Kaasu"), 'W');
  EXPECT_EQ(ini::getInt(ini::setupFile(), "Näppäimet", "Lähtö"), 32);
  EXPECT_EQ(ini::getInt(ini::setupFile(), "Näppäimet", "KeskeytäNappi"), 3);
}

// The environment of one test, put back after it.
struct Ympäristö {
  explicit Ympäristö(const char* lang) {
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(v);
    ::setenv("LANG", lang, 1);
  }
  ~Ympäristö() { ::setenv("LANG", "C.UTF-8", 1); }
};

// Only the Finnish and English catalogues are installed, so two languages are offered. Choosing
// English takes effect at once: the list renames itself, and the captions translate as they are
// shown while each control keeps its Finnish text. With no earlier file, saving writes 0 for the
// other Säädöt keys and kieli=1. The Ympäristö made here lasts to the end of the test.
TEST_F(AsetuksetTest, TheChosenLanguageIsSavedUnderItsOwnKeyAndShownAtOnce) {
  Asetukset& a = avaa();
  SäätöAsetukset& s = a.säätö();
  App::get().click(a.Image3);
  EXPECT_EQ(s.kieli.items(), (std::vector<std::string>{"Suomi", "Englanti"}));  // no Swedish catalogue
  EXPECT_EQ(s.kieli.listIndex(), 0);
  s.kieli.setListIndex(1);
  EXPECT_EQ(kieli::valittu(), Kieli::Englanti);
  EXPECT_EQ(kieli::näytä(s.Command3.caption), "Close");
  EXPECT_EQ(s.kieli.items(), (std::vector<std::string>{"Finnish", "English"}));
  EXPECT_EQ(s.kieli.listIndex(), 1);
  EXPECT_EQ(s.Command3.caption, "Sulje");  // the control keeps its own text
  EXPECT_THROW(App::get().click(a.l2), ProgramEnded);
  EXPECT_NE(setup().find(files::utf8ToCp1252("[Säädöt]\r\nnopeus=0\r\nscrollaus=0\r\nautosave=0\r\nkieli=1\r\n")),
            std::string::npos);
  EXPECT_EQ(kielivalinta::lue(ini::setupFile()), Kieli::Englanti);
  // What is stored wins over the environment; a value that names no installed
  // language shows Finnish.
  Ympäristö ruotsi("sv_SE.UTF-8");
  EXPECT_EQ(kielivalinta::lue(ini::setupFile()), Kieli::Englanti);
  for (const char* arvo : {"2", "7", "-1", "englanti"}) {
    kirjoitaSetup(std::string("[Säädöt]\r\nkieli=") + arvo + "\r\n");
    EXPECT_EQ(kielivalinta::lue(ini::setupFile()), Kieli::Suomi) << arvo;
  }
}

// With no kieli key, the language comes from LANG: en_GB gives English and the screen selects row
// 1. German has no catalogue, so de_DE falls back to Finnish. The inner block ends the English
// environment before that check.
TEST_F(AsetuksetTest, AFileWithoutTheKeyTakesTheEnvironmentsLanguage) {
  kirjoitaSetup("[Säädöt]\r\nnopeus=1\r\n");
  {
    Ympäristö englanti("en_GB.UTF-8");
    EXPECT_EQ(kielivalinta::lue(ini::setupFile()), Kieli::Englanti);
    Asetukset& a = avaa();
    EXPECT_EQ(a.säätö().kieli.listIndex(), 1);
  }
  Ympäristö muu("de_DE.UTF-8");
  EXPECT_EQ(kielivalinta::lue(ini::setupFile()), Kieli::Suomi);
}

// Installing any catalogue as sv is enough for Swedish to be offered, in the third place.
TEST_F(AsetuksetTest, SwedishIsOfferedOnlyWithItsCatalogue) {
  const auto en = asennus.dir.path() / "locale" / "en";
  std::filesystem::copy(en, asennus.dir.path() / "locale" / "sv", std::filesystem::copy_options::recursive);
  EXPECT_EQ(tarjottavatKielet(), (std::vector<Kieli>{Kieli::Suomi, Kieli::Englanti, Kieli::Ruotsi}));
  Asetukset& a = avaa();
  EXPECT_EQ(a.säätö().kieli.items(), (std::vector<std::string>{"Suomi", "Englanti", "Ruotsi"}));
}

// Opens every screen of the program the way a player does and hands each
// visible form to the check.
void jokainenRuutu(Asetukset& a, const std::function<void(const std::string&)>& tarkasta) {
  // The order matters. The sound test window is closed before the panel changes. The music style
  // is clicked once if it does not show Mp3, and a No is queued before Command2 so the
  // empty-folder question is answered rather than left open.
  App& app = App::get();
  tarkasta("alku");
  for (Control* c : std::initializer_list<Control*>{&a.Image1, &a.Image2, &a.Image3, &a.Image13, &a.l1, &a.l2}) {
    a.korosta(c);  // the heading names each menu entry
    tarkasta("valikko " + c->name());
  }
  a.palauta();
  app.click(a.Image1);
  tarkasta("näyttö");
  app.click(a.näyttö().Command2);  // the display test window
  tarkasta("näyttötesti");
  app.click(a.Image2);
  tarkasta("ääni");
  app.click(a.ääni().Command1);  // the sound test window
  tarkasta("äänitesti");
  a.ääni().testi().sulje();
  if (a.ääni().SoittoTyyli.caption != "Mp3") app.click(a.ääni().SoittoTyyli);
  queueAnswer("No");
  app.click(a.ääni().Command2);  // an empty mp3 folder asks
  app.click(a.Image3);
  a.säätö().Nopeus.setListIndex(2);
  tarkasta("säädöt");
  app.click(a.Image13);
  tarkasta("tiedot");
}

// Kielellä switches the language for one pass. Every visible form must have no overflowing
// controls. Each dialog text goes through näytä so that texts missing from the catalogue are
// recorded. For English nothing may be missing except the operating system's name, which comes
// from the system.
TEST_F(AsetuksetTest, EveryScreenFitsInBothLanguagesAndEnglishComesFromTheCatalogue) {
  for (Kieli k : {Kieli::Suomi, Kieli::Englanti}) {
    SCOPED_TRACE(kieli::koodi(k));
    resetDialogs();
    Kielellä kielellä(k);
    Asetukset& a = avaa();
    jokainenRuutu(a, [&](const std::string& ruutu) {
      App::get().redraw();
      for (Form* f : App::get().forms())
        if (f->visible()) EXPECT_EQ(ylivuodot(*f), std::vector<std::string>{}) << ruutu;
    });
    EXPECT_FALSE(dialogLog().empty());
    for (const auto& d : dialogLog()) kieli::näytä(d.prompt), kieli::näytä(d.title);
    if (k == Kieli::Suomi) continue;
    // The system's own words (the operating system's name) are not the game's texts.
    std::set<std::string> puuttuvat = kieli::puuttuvat();
    puuttuvat.erase(tämäTietokone().järjestelmä);
    EXPECT_TRUE(puuttuvat.empty()) << "Shown without an entry in po/en.po:\n" << merkintöinä(puuttuvat);
  }
}

}  // namespace
