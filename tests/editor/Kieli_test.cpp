// The editor in both languages: its window, every hover hint, the help text
// and its refusals shown in English from the catalogue, each caption fitting
// its control.
#include <gtest/gtest.h>

#include "editor/Editori.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kielet.h"
#include "tests/support/Screens.h"

using namespace forms;
using namespace editori;
using kieli::Kieli;

namespace {

TEST(EditorinKieli, TheWindowHintsHelpAndRefusalsFitAndComeFromTheCatalogue) {
  initScreens();
  for (Kieli k : {Kieli::Suomi, Kieli::Englanti}) {
    SCOPED_TRACE(kieli::koodi(k));
    resetDialogs();
    TestInstallation asennus;
    for (const auto& l : osaLuokat)
      std::filesystem::copy_file(std::filesystem::path(PELVANTO2_GAME_DIR) / "Data" / l.luettelo,
                                 asennus.dir / "Data" / l.luettelo);
    Kielellä kielellä(k);
    Editori e;
    e.show();
    auto tarkasta = [&](const std::string& missä) {
      App::get().redraw();
      EXPECT_EQ(ylivuodot(e), std::vector<std::string>{}) << missä;
    };
    tarkasta("alku");
    for (const auto& c : e.controls())
      if (c->onMouseMove) {
        c->onMouseMove(0, 0, 0, 0);
        tarkasta("vihje " + c->name());
      }
    App::get().click(e.Info);
    tarkasta("ohje");
    e.Maat.setListIndex(2);
    e.AkseliSlider.setValue(2);
    tarkasta("maa ja veto");
    // Refusals: a car from the future, a car without a country.
    e.Vuosi.setText("2010");
    App::get().click(e.TeeAuto);
    e.Vuosi.setText("1990");
    e.Maat.setListIndex(-1);
    e.Maa.caption.clear();
    App::get().click(e.TeeAuto);
    e.Savename.setText("../ulos");
    App::get().click(e.TeeAuto);
    EXPECT_GE(dialogLog().size(), 2u);
    for (const auto& d : dialogLog()) kieli::näytä(d.prompt), kieli::näytä(d.title);
    if (k == Kieli::Englanti)
      EXPECT_TRUE(kieli::puuttuvat().empty()) << "Shown without an entry in po/en.po:\n"
                                             << merkintöinä(kieli::puuttuvat());
  }
}

}  // namespace
