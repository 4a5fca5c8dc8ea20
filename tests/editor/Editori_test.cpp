// The editor's window driven by its controls: a car made, read back by the
// dealer's car reader, loaded again and deleted.
#include <gtest/gtest.h>

#include "common/AutoHinta.h"
#include "common/CarFiles.h"
#include "editor/Editori.h"
#include "platform/forms/Fonts.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Screens.h"

using namespace forms;
using namespace editori;

namespace {

// Each test gets a scratch installation with the game's part catalogues copied in, and an editor
// window already shown; dialogs the window raises are logged and read back through viestit().
class EditoriTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initScreens();
    // Clears dialogs left by earlier tests before this test's window is made.
    resetDialogs();
    // Copies every part class's catalogue file from the game's Data folder into the scratch Data
    // folder so the editor's part lists have entries; copy_file throws if the source is missing or
    // the target already exists.
    for (const auto& l : osaLuokat)
      std::filesystem::copy_file(std::filesystem::path(PELVANTO2_GAME_DIR) / "Data" / l.luettelo,
                                 asennus.dir / "Data" / l.luettelo);
    ikkuna = std::make_unique<Editori>();
    ikkuna->show();
    resetDialogs();  // the scratch installation has no pictures to show
  }
  Editori& e() { return *ikkuna; }
  // Selects the item whose text matches exactly; when none matches, the index passed is
  // items().size(), one past the last item.
  void valitse(ComboBox& c, const std::string& teksti) {
    const auto& it = c.items();
    c.setListIndex(static_cast<int>(std::find(it.begin(), it.end(), teksti) - it.begin()));
  }
  void valitse(ListBox& l, const std::string& teksti) {
    const auto& it = l.items();
    l.setListIndex(static_cast<int>(std::find(it.begin(), it.end(), teksti) - it.begin()));
  }
  // Prompts of every dialog logged since the last resetDialogs, in the order they were shown.
  std::vector<std::string> viestit() const {
    std::vector<std::string> v;
    for (const auto& d : dialogLog()) v.push_back(d.prompt);
    return v;
  }

  // Declared before ikkuna, so it is built first and destroyed last: the window is gone before the
  // scratch installation is torn down.
  TestInstallation asennus;
  std::unique_ptr<Editori> ikkuna;
};

TEST_F(EditoriTest, TheDefaultWindowPricesTheCarAtZero) {
  EXPECT_EQ(e().Hinta.caption, "0");
  EXPECT_EQ(e().Vuosi.text(), "1990");
  EXPECT_EQ(e().paino.caption, "1000");
  EXPECT_EQ(e().Akseli.caption, "Takaveto");
  EXPECT_EQ(e().Nimi.text(), "Auto 2.0l sport");
  EXPECT_EQ(e().Savename.text(), "Auto");
  EXPECT_EQ(e().Säädöt.items(), (std::vector<std::string>{"Vakio", "Tuning", "Jenkki"}));
  // The country list starts with eight entries.
  EXPECT_EQ(e().Maat.listCount(), 8);
  EXPECT_EQ(e().HintaAjastin.interval, 500);
}

TEST_F(EditoriTest, ALimitSliderListsItsPrefixAndTheRatio) {
  // A limit of 4 on the turbo class lists that class's parts as "prefix-name", ending with the
  // "-Ei Mitään-" entry, and Osat.tag names the class shown.
  e().raja[luokka::Turbo]->setValue(4);
  EXPECT_EQ(e().suhde.caption, "4/11");
  EXPECT_EQ(e().Osat.items(), (std::vector<std::string>{"1-turbo", "1-remmiahto", "2-turbo",
                                                        "2-kompressor", "-Ei Mitään-"}));
  EXPECT_EQ(e().Osat.tag, "turbo");
  // Picking the third entry puts its text into the class's part label and sets the label's tag to
  // "4".
  e().Osat.setListIndex(2);
  EXPECT_EQ(e().osa[luokka::Turbo]->caption, "2-turbo");
  EXPECT_EQ(e().osa[luokka::Turbo]->tag, "4");
  // Clicking a part label empties it: no caption and tag "0".
  App::get().click(*e().osa[luokka::Turbo]);
  EXPECT_EQ(e().osa[luokka::Turbo]->caption, "");
  EXPECT_EQ(e().osa[luokka::Turbo]->tag, "0");

  // The Tuning preset sets the first class's limit to 13 and switches the part list to the chassis
  // class.
  valitse(e().Säädöt, "Tuning");
  EXPECT_EQ(e().raja[0]->value(), 13);
  EXPECT_EQ(e().Osat.tag, "alusta");
  EXPECT_EQ(e().suhde.caption, "5/5");
  // A hand-set limit of 20 is overwritten when the preset is applied again.
  e().raja[0]->setValue(20);
  e().esiasetus(1);  // Tuning chosen again: the list still ends on the chassis
  EXPECT_EQ(e().Osat.tag, "alusta");
  EXPECT_EQ(e().raja[0]->value(), 13);
}

TEST_F(EditoriTest, ACarMadeInTheEditorIsReadByTheDealer) {
  valitse(e().Säädöt, "Vakio");
  valitse(e().Maat, "Italia");
  e().raja[0]->setValue(10);
  valitse(e().Osat, "1.6l-s4");
  e().VuosiSlider.setValue(5);  // 1975
  e().PainoSlider.setValue(3);  // 800
  e().Nimi.setText("Freccia 1.6");
  e().Savename.setText("Freccia");
  // Recomputes Hinta from the controls now, so the caption captured next is the price the dealer
  // must read back.
  e().päivitäHinta();
  const std::string näytetty = e().Hinta.caption;
  // Success shows exactly one dialog, naming the car and its save name.
  ASSERT_TRUE(e().teeAuto());
  EXPECT_EQ(viestit(), std::vector<std::string>{
                           "Auto Freccia 1.6 on tehty. Löydät sen nyt Pelvanto2:n autokaupasta nimellä Freccia."});

  const auto autot = autoLista();
  ASSERT_NE(std::find(autot.begin(), autot.end(), "Freccia"), autot.end());
  const AutoTiedot t = lueAutoTiedot("Freccia");
  // The shown price, the stored AutoHinta and the price autonHinta recomputes from the stored data
  // all agree.
  EXPECT_EQ(std::to_string(t.AutoHinta), näytetty);
  EXPECT_EQ(t.AutoHinta, autonHinta(t));
  EXPECT_EQ(t.Valmistusmaa, "Italia");
  EXPECT_EQ(t.Vuosimalli, 1975);
  EXPECT_EQ(t.Paino, 800);
  EXPECT_EQ(t.AutoNimi, "Freccia 1.6");
  EXPECT_EQ(t.OsaRaja[0], 10);
  EXPECT_EQ(t.Osa[0], "1.6l-s4");
  // The car file itself is a bitmap picture, starting with the "BM" signature.
  EXPECT_EQ(asennus.read("Autot/Freccia.car").substr(0, 2), "BM");
  // The editor's own car list is refreshed with the new file.
  EXPECT_NE(std::find(e().Autot.items().begin(), e().Autot.items().end(), "Freccia.car"),
            e().Autot.items().end());
}

// A link left where a fixed temporary name once went (Autot/<name>.car.tmp)
// leads nowhere: the picture goes through a private temporary.
TEST_F(EditoriTest, ALinkBesideTheCarFileIsNeverWrittenThrough) {
  // A file outside Autot whose content must stay untouched.
  asennus.write("muualla.txt", "koskematon");
  const std::filesystem::path muualla = asennus.dir / "muualla.txt";
  // Both the plain and the dot-prefixed temporary name are links to that file.
  for (const char* linkki : {"Autot/Evil.car.tmp", "Autot/.Evil.car.tmp"})
    std::filesystem::create_symlink(muualla, asennus.dir / linkki);
  valitse(e().Maat, "Italia");
  e().Nimi.setText("Evil");
  e().Savename.setText("Evil");
  ASSERT_TRUE(e().teeAuto());
  EXPECT_EQ(asennus.read("muualla.txt"), "koskematon");
  EXPECT_EQ(asennus.read("Autot/Evil.car").substr(0, 2), "BM");
  // The finished car file is a regular file, not the link.
  EXPECT_FALSE(std::filesystem::is_symlink(asennus.dir / "Autot/Evil.car"));
}

TEST_F(EditoriTest, FrontWheelDriveLocksTheRearAxle) {
  valitse(e().Maat, "Ranska");
  e().raja[luokka::Perä]->setValue(5);
  valitse(e().Osat, "5-p pitkä");
  // Slider position 2 is front-wheel drive: the rear-axle class is forced to limit 1, disabled,
  // its part cleared and the part list emptied.
  e().AkseliSlider.setValue(2);
  EXPECT_EQ(e().Akseli.caption, "Etuveto");
  EXPECT_EQ(e().raja[luokka::Perä]->value(), 1);
  EXPECT_FALSE(e().raja[luokka::Perä]->enabled);
  EXPECT_EQ(e().osa[luokka::Perä]->caption, "");
  EXPECT_EQ(e().Osat.listCount(), 0);
  ASSERT_TRUE(e().teeAuto());
  const auto rivit = files::readLines(asennus.dir / "Autot/Auto.car.nfo");
  ASSERT_EQ(rivit.size(), 35u);
  EXPECT_EQ(rivit[5], "Etuveto");
  // Limits are written with a space on each side.
  EXPECT_EQ(rivit[6 + luokka::Perä], " 1 ");
  EXPECT_EQ(rivit[20 + luokka::Perä], "");
  valitse(e().Säädöt, "Jenkki");  // a preset leaves the rear axle of a front-wheel drive at 1
  EXPECT_EQ(e().raja[luokka::Perä]->value(), 1);
  // Jenkki sets the first class's limit to 28.
  EXPECT_EQ(e().raja[0]->value(), 28);
  e().AkseliSlider.setValue(1);
  // Back to position 1, the rear-axle limit can be changed again.
  EXPECT_TRUE(e().raja[luokka::Perä]->enabled);
}

TEST_F(EditoriTest, RefusedCarsWriteNothing) {
  // A year under 1950 is refused with the "too old" message.
  e().Vuosi.setText("1949");
  EXPECT_FALSE(e().teeAuto());
  e().Vuosi.setText("2003");
  valitse(e().Maat, "Usa");
  // A save name that climbs out of Autot is refused with VääräNimi.
  e().Savename.setText("../Data/setup");
  EXPECT_FALSE(e().teeAuto());
  EXPECT_EQ(viestit(), (std::vector<std::string>{"Autosi on liian vanha, ei alle 1950 luvun autoja!",
                                                 VääräNimi}));
  // No refusal leaves any file behind in Autot.
  EXPECT_TRUE(std::filesystem::is_empty(asennus.dir / "Autot"));
}

TEST_F(EditoriTest, ALoadedCarShowsItsDataAndIsDeleted) {
  AutoTiedot t = testiAuto(1234);
  t.Osa[0] = "2.0l-s4";  // line 8, beyond the limit 5: shown, not priced
  t.Vetotapa = "Etuveto";
  t.OsaRaja[luokka::Perä] = 1;
  t.Osa[luokka::Perä] = "";
  kirjoitaAutoTiedot("Vanha", t);
  // A 40 x 30 red picture stands in as the car file beside its info file.
  Picture::filled(40, 30, colors::Red).save(asennus.dir / "Autot/Vanha.car");
  // The list is refreshed so it shows the car written after the window opened.
  e().Autot.refresh();
  // A preset and a year are set first so the test can show loading replaces them.
  valitse(e().Säädöt, "Tuning");
  e().VuosiSlider.setValue(11);  // 2003
  valitse(e().Autot, "Vanha.car");
  EXPECT_EQ(e().Savename.text(), "Vanha");
  EXPECT_EQ(e().Maa.caption, "Ruotsi");
  EXPECT_EQ(e().Vuosi.text(), "1985");
  EXPECT_EQ(e().VuosiSlider.value(), 7);  // the 1985 step, not the old 2003
  EXPECT_EQ(e().Säädöt.listIndex(), -1);  // no preset's name over the car's own limits
  EXPECT_EQ(e().Säädöt.text(), "");
  EXPECT_EQ(e().paino.caption, "1100");
  EXPECT_EQ(e().Akseli.caption, "Etuveto");
  EXPECT_EQ(e().raja[0]->value(), 5);
  EXPECT_EQ(e().osa[0]->caption, "2.0l-s4");
  // The part beyond its limit keeps its caption but gets tag "0"; a part within its limit gets tag
  // "1".
  EXPECT_EQ(e().osa[0]->tag, "0");
  EXPECT_EQ(e().osa[2]->tag, "1");  // "200-nokka"
  EXPECT_EQ(e().kuva.picture.width(), 40);
  EXPECT_EQ(e().Osat.listCount(), 0);
  // Converting the loaded car back keeps every part, the one beyond its limit included.
  EXPECT_EQ(autoTiedoiksi(e().auto_()).Osa, t.Osa);

  // Deleting removes both the picture and the info file and empties the list.
  App::get().click(e().Poista);
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "Autot/Vanha.car"));
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "Autot/Vanha.car.nfo"));
  EXPECT_EQ(e().Autot.listCount(), 0);
}

TEST_F(EditoriTest, HoverHintsAndTheHelpText) {
  // Hovering over TeeAuto puts its hint into Info; hovering over the window itself clears it.
  e().TeeAuto.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(e().Info.caption, "Tämä tekee autosi Pelvanto2 autokauppaan");
  e().onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(e().Info.caption, "");
  // Clicking Info replaces the hint with the help text.
  App::get().click(e().Info);
  EXPECT_EQ(e().Info.caption.rfind("Aloita editorin käyttö", 0), 0u);
  // The whole help fits its box, to its last words (inside the border).
  const Label& info = e().Info;
  // Wraps the help at the label's width minus 4 and compares the total line height with the height
  // minus 2.
  const auto rivit = text::wrap(info.font, info.caption, int(info.width) - 4);
  EXPECT_LE(int(rivit.size()) * text::lineHeight(info.font), int(info.height) - 2) << rivit.size() << " lines";
  EXPECT_NE(rivit.back().find("auton tiedot."), std::string::npos);
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("editori_ohje")));
  e().TeeAuto.onMouseMove(0, 0, 0, 0);
  // After the long help text the label's font is still 9 points.
  EXPECT_EQ(info.font.points, 9);  // the hints keep their size
}

}  // namespace
