// The save/load screen: the refusals and the overwrite question of saving,
// the automatic save, a save the disk cannot take, the preview, and loading
// with the hand-over to the hub.
#include "career/season/Tilanne.h"

#include <gtest/gtest.h>

#include "career/menu/Ilmotus.h"
#include "career/menu/Pohja.h"
#include "career/menu/Valikko.h"
#include "career/model/SavedGame.h"
#include "career/season/Aloitus.h"
#include "career/season/Rosters.h"
#include "career/season/SaveLoad.h"
#include "tests/support/CareerScreens.h"
#include "tests/support/Kuvat.h"
#include "tests/support/TaysiLevy.h"
#include "tests/support/Tones.h"
#include "common/äänet.h"

using namespace forms;
using namespace ura;

namespace {

struct TilanneTest : UranRuudut {
  Tilanne& tilanne() { return ruudut->ruutu<Tilanne>(); }
  std::string ilmoitus() { return ruudut->ilmotus().texti0.caption; }
  bool tallennettu(const std::string& nimi) { return std::filesystem::exists(asennus.dir.path() / "Data" / "tilanteet" / (nimi + ".sav")); }

  // A career under way at the garage, its rosters on disk, the screen open.
  Tilanne& uraKaynnissa() {
    aloitus();
    t = taysiTilanne();
    Tiedostoon(t);
    Tilanne& s = tilanne();
    s.avaaTallista();
    resetDialogs();
    return s;
  }
  void tallenna(Tilanne& s, const std::string& nimi) {
    s.Tnimi.setText(nimi);
    App::get().click(s.tallenna);
  }
};

TEST_F(TilanneTest, RefusalsSaveNothing) {
  struct Tapaus {
    const char* nimi;
    bool ura;
    const char* viesti;
    bool kysymys;  // a message box, else a notice
  };
  const Tapaus tapaukset[] = {
      {"", true, "Kirjoita nimi tilanteelle", true},
      {"Ura", false, "Et ole edes aloittanut tilannetta. Aloita uusi tilanne tai lataa vanha", true},
      {"Ura.1", true, "Älä käytä tallennusnimessä pisteitä tai välilyöntejä!", false},
      {"Ura 1", true, "Älä käytä tallennusnimessä pisteitä tai välilyöntejä!", false},
      {"Ura ", true, "Älä käytä tallennusnimessä pisteitä tai välilyöntejä!", false},
      {"..\\Ura", true, "Älä käytä tallennusnimessä pisteitä tai välilyöntejä!", false},
      {"ala/Ura", true, esteenViesti(TallennusEste::KiellettyMerkki), false},
  };
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(c.nimi);
    Tilanne& s = uraKaynnissa();
    if (!c.ura) t.Vuosi = 0;
    tallenna(s, c.nimi);
    EXPECT_EQ(dialogeja(c.viesti), c.kysymys ? 1 : 0);
    if (!c.kysymys) {
      EXPECT_EQ(ilmoitus(), c.viesti);
    }
    EXPECT_TRUE(s.visible());
    EXPECT_TRUE(tallennukset().empty());
  }
}

TEST_F(TilanneTest, SavingListsTheGameTellsAndClosesTheScreen) {
  Tilanne& s = uraKaynnissa();
  tallenna(s, "Kesa");
  EXPECT_TRUE(tallennettu("Kesa"));
  EXPECT_TRUE(std::filesystem::exists(asennus.dir.path() / "Data" / "tilanteet" / "Kesa.kuv"));
  EXPECT_EQ(ilmoitus(), "Tilanne tallennettu onnistunesti");
  EXPECT_FALSE(s.visible());
  EXPECT_EQ(s.File.items(), std::vector<std::string>{"Kesa.sav"});
  EXPECT_TRUE(dialogLog().empty());
}

TEST_F(TilanneTest, OverwriteIsAskedAndNoKeepsTheOldGame) {
  Tilanne& s = uraKaynnissa();
  tallenna(s, "Kesa");
  const std::string vanha = asennus.read("Data/tilanteet/Kesa.sav");
  t.Raha = 5;
  for (const char* vastaus : {"No", "Yes"}) {
    s.avaaTallista();
    resetDialogs();
    queueAnswer(vastaus);
    tallenna(s, "Kesa");
    ASSERT_EQ(dialogLog().size(), 1u);
    EXPECT_EQ(dialogLog()[0].title, "Tallennus");
    EXPECT_EQ(dialogLog()[0].prompt, "Sinulla on jo Kesa niminen tilanne, tallennetaanko sen yli?");
    EXPECT_EQ(asennus.read("Data/tilanteet/Kesa.sav") == vanha, std::string(vastaus) == "No");
  }
}

TEST_F(TilanneTest, AutomaticSaveGoesUnderAutoSaveWithoutQuestionOrNotice) {
  Tilanne& s = uraKaynnissa();
  tallenna(s, "AutoSave");  // the player may use the name too
  ruudut->ilmotus().hide();
  ruudut->ilmotus().texti0.caption.clear();
  t.Raha = 77;
  s.Tnimi.setText("Muu");
  EXPECT_TRUE(s.autoTallennus());
  EXPECT_EQ(s.Tnimi.text(), "AutoSave");
  EXPECT_TRUE(dialogLog().empty());
  EXPECT_EQ(ilmoitus(), "");
  EXPECT_FALSE(tallennettu("Muu"));
  Pelitilanne luettu;
  Guard g;
  lueTilanne("AutoSave", luettu, g);
  EXPECT_EQ(luettu.Raha, 77);
  // "Tallenna tilanteesi" ends the automatic mode.
  s.avaaTallista();
  queueAnswer("No");
  tallenna(s, "AutoSave");
  EXPECT_FALSE(t.AutoTallennus);
  EXPECT_EQ(dialogeja("tallennetaanko sen yli?"), 1);
}

TEST_F(TilanneTest, SaveTheDiskCannotTakeNeverReportsSuccess) {
  Tilanne& s = uraKaynnissa();
  tallenna(s, "Kesa");
  const std::string vanha = asennus.read("Data/tilanteet/Kesa.sav");
  s.avaaTallista();
  ruudut->ilmotus().texti0.caption.clear();
  t.Raha = 5;
  queueAnswer("Yes");
  {
    TaysiLevy levy(1024);
    tallenna(s, "Kesa");
  }
  EXPECT_NE(ilmoitus(), "Tilanne tallennettu onnistunesti");
  EXPECT_TRUE(s.visible());
  EXPECT_GE(asennus.vikoja(), 1);
  EXPECT_EQ(asennus.read("Data/tilanteet/Kesa.sav"), vanha);
}

TEST_F(TilanneTest, PreviewPutsTheNameInTheBoxAndShowsTheCar) {
  Tilanne& s = uraKaynnissa();
  t.AutoKuva = testiKuva(40, 60);  // a car drawn from above: taller than wide
  tallenna(s, "Kesa");
  t.AutoKuva = Kuva{};
  s.avaaTallista();
  tallenna(s, "Talvi");
  s.avaaTallista();
  ASSERT_EQ(s.File.listCount(), 2);
  s.File.setListIndex(0);  // Kesa, with its car
  EXPECT_EQ(s.Tnimi.text(), "Kesa");
  EXPECT_FALSE(s.Kuva.picture.empty());
  // Fitted into the wide frame with its own proportions, not squashed.
  EXPECT_NEAR(s.Kuva.width / s.Kuva.height, 40.0 / 60.0, 0.01);
  EXPECT_EQ(s.Kuva.height, 112 * 15);
  EXPECT_NEAR(s.Kuva.left + s.Kuva.width / 2, (402 + 110) * 15, 1);
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("tilanne_esikatselu")));
  s.File.setListIndex(1);  // Talvi, without a car
  EXPECT_EQ(s.Tnimi.text(), "Talvi");
  EXPECT_TRUE(s.Kuva.picture.empty());
  EXPECT_EQ(asennus.vikoja(), 0);
}

TEST_F(TilanneTest, LoadRefusesWithoutSavesAndWithoutAChoice) {
  Aloitus& a = aloitus();
  App::get().click(a.Label4);
  Tilanne& s = tilanne();
  App::get().click(s.avaa);
  EXPECT_EQ(ilmoitus(), "Et voi avata tilannetta, koska et ole kertaakaan tallentanu!");
  Pelitilanne ura = taysiTilanne();
  Tiedostoon(ura);
  ASSERT_TRUE(tallennaTilanne(ura, "Kesa"));
  s.hide();
  App::get().click(a.Label4);
  s.Tnimi.setText("Syksy");
  App::get().click(s.avaa);
  EXPECT_EQ(ilmoitus(), "Valitse ennen avaamista minkä tilanteen avaat.");
  EXPECT_FALSE(t.uraKaynnissa());
  EXPECT_TRUE(a.visible());
}

// A game written by the model's writer, opened from the start screen: the
// career is the saved one, its rosters are on disk, and the hub takes over.
TEST_F(TilanneTest, LoadFromTheStartScreenHandsOverToTheHub) {
  Aloitus& a = aloitus();
  asennus.write("Data/äänet.dat", "False\r\nTrue\r\nTrue\r\n 70 \r\n 90 \r\n");
  Pelitilanne ura = taysiTilanne();
  // Nothing on sale: the market's round after the load then sells nothing.
  ura.MyytavatOsat.clear();
  ura.MyytavatAutot.clear();
  Tiedostoon(ura);
  Guard g;
  ASSERT_TRUE(kirjoitaTilanne(ura, "Kesa", g));
  Pelitilanne muu;
  for (auto& taulu : muu.Kilpailijat)
    for (auto& rivi : taulu) rivi = {"Joku", "0", "", "50"};
  Tiedostoon(muu);

  App::get().click(a.Label4);
  Tilanne& s = tilanne();
  s.File.setListIndex(0);
  App::get().click(s.avaa);

  // The round may add a sponsor offer after those of the save.
  Pelitilanne luettu = t;
  ASSERT_GE(luettu.Sponsorit.size(), ura.Sponsorit.size());
  luettu.Sponsorit.resize(ura.Sponsorit.size());
  odotaSamatTallennetut(ura, luettu);
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(ruudut->valikko().visible());
  EXPECT_FALSE(ruudut->valikko().picture.empty());
  EXPECT_EQ(ruudut->valikko().left, 0);
  EXPECT_TRUE(ruudut->pohja().visible());
  EXPECT_FALSE(ruudut->pohja().enabled);
  EXPECT_EQ(ilmoitus(), "Tilanne avattu onnistuneesti");
  Pelitilanne levy;
  LataaSarjat(levy, g);
  EXPECT_EQ(levy.Kilpailijat, ura.Kilpailijat);
  EXPECT_EQ(asennus.vikoja(), 0);
}

// A career loaded from the start screen sounds like a new one: the sound set
// up from the options, the music of äänet.dat started, menu sounds on.
TEST_F(TilanneTest, LoadFromTheStartScreenStartsTheSound) {
  Aloitus& a = aloitus();
  valitseÄänet(ÄäniOhjelma::Ura);
  for (auto [avain, arvo] : {std::pair{"MusaPäällä", "1"}, {"TehostePäällä", "1"}, {"valikkoäänet", "1"},
                             {"hz", "44100"}, {"musavolume", "70"}})
    asennus.asetus("Musat", avain, arvo);
  asennus.write("Data/äänet.dat", "True\r\nTrue\r\nTrue\r\n 70 \r\n 90 \r\n");
  asennus.write("Musiikki/biisi.xm", tones::tinyModule(64));
  std::filesystem::create_directories(asennus.dir.path() / "Äänet" / "Valikot");
  tones::writeTone(asennus.dir.path() / "Äänet" / "Valikot" / "Virhe.wav", 441, 22050, 0.2);
  std::filesystem::create_directories(asennus.dir.path() / "Mp3");
  tones::writeTone(asennus.dir.path() / "Mp3" / "kappale.mp3", 441, 44100, 0.5, 2, 0.5, "mp3");
  Pelitilanne ura = taysiTilanne();
  Tiedostoon(ura);
  Guard g;
  ASSERT_TRUE(kirjoitaTilanne(ura, "Kesa", g));

  App::get().click(a.Label4);
  Tilanne& s = tilanne();
  s.File.setListIndex(0);
  App::get().click(s.avaa);

  EXPECT_TRUE(ruudut->valikko().visible());
  EXPECT_TRUE(äänet().käynnissä());
  EXPECT_TRUE(äänet().asetukset.ValikkoAanet);
  EXPECT_NE(äänet().TehosteKanavat.at(static_cast<int>(Valikkoääni::Virhe)), 0u);  // the notice's sound
  EXPECT_EQ(äänet().MusaMaara, 1);
  EXPECT_TRUE(äänet().MusaSoi);
  EXPECT_TRUE(äänet().musatimerPäällä());
  EXPECT_EQ(asennus.vikoja(), 0);
  valitseÄänet(ÄäniOhjelma::Ura);  // the next test starts with no sound
}

}  // namespace
