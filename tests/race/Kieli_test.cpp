// The race program in both languages: the race screen with its notices and
// test panel, the results board and the time slip, shown in English from the
// catalogue, each caption fitting its control.
#include <gtest/gtest.h>

#include "common/FaultHandler.h"
#include "common/Rnd.h"
#include "race/Kisa.h"
#include "tests/race/RaceFixture.h"
#include "tests/support/Kielet.h"
#include "tests/support/ScratchDir.h"

using namespace kisa;
using forms::App;
using kieli::Kieli;

namespace {

// A lost run on a bad day: every breakdown, a false start's slip, records.
void huonoPäivä(RaceSimulation& sim, Ajotulos tulos) {
  auto& t = sim.taulu;
  t.otsikko = tulos == Ajotulos::Varaslähtö ? "Otit varaslähdön ja hävisit kisan" : "Voitit kilpailun";
  t.reaktio = "0,512";
  t.aika = "14,20";
  t.vikaLista = {"Moottori leikkasi", "Turbosi hajosi", "Vaihteistosi hajosi", "Kumi puhkesi"};
  t.lappu.tulos = tulos;
  t.lappu.oma = Väliajat{51, {210, 540, 820, 1100, 1420}, 120, 160};
  t.lappu.vastus = Väliajat{60, {220, 560, 850, 1150, 1480}, 115, 150};
  t.lappu.marginaali = 60;
  t.lappu.omaEdellä = true;
  t.omaEnnätys = Ennätys{"Testi Kuski", "Kupla 1.2", 1420};
  t.parasEnnätys = Ennätys{"Nopea Nainen", "Raketti", 1010};
  t.ennätysIlmoitus = "Uusi ennätys!";
  auto& n = sim.scene;
  n.vikalista = t.vikaLista;
  n.vikalistaVisible = true;
  n.stallHintVisible = true;
  n.shiftHintVisible = true;
  n.ajat = "Reaktio 0,512   Loppuaika 14,20";
  n.ajatVisible = true;
}

TEST(KisanKieli, TheRaceBoardSlipAndPanelFitAndComeFromTheCatalogue) {
  forms::setTestMode(true);
  if (!App::get().initialized()) App::get().init("kisa");
  App::get().setTestClock(true);
  for (Kieli k : {Kieli::Suomi, Kieli::Englanti}) {
    SCOPED_TRACE(kieli::koodi(k));
    ScratchDir dir;
    racefixture::pictures(dir.path());
    racefixture::order(dir.path(), racefixture::sampleOrder());
    files::setInstallDir(dir.path());
    FaultHandler::get().reset();
    forms::clearDialogLog();
    Kielellä kielellä(k);
    Pohja pohja;
    NoSound sound;
    Rnd rnd{99};
    Kisa kisa{pohja, sound, rnd};
    kisa.simulation().scene.panelVisible = true;
    kisa.simulation().scene.panelEnabled = true;
    kisa.load();
    for (Ajotulos tulos : {Ajotulos::Voitto, Ajotulos::Varaslähtö, Ajotulos::Keskeytetty}) {
      huonoPäivä(kisa.simulation(), tulos);
      kisa.syncScene();
      kisa.show();
      kisa.showBoard();
      App::get().redraw();
      for (forms::Form* f : App::get().forms())
        if (f->visible()) EXPECT_EQ(ylivuodot(*f), std::vector<std::string>{}) << f->name();
    }
    // Every tooltip of the test panel, and the code question's answers.
    for (const auto& c : kisa.controls()) kieli::näytä(c->toolTip);
    for (const char* viesti : {"Tarvitset huijaukseen oikean koodin", "Salasana", "Annettu salasana oli väärä"})
      kieli::näytä(viesti);
    if (k == Kieli::Englanti)
      EXPECT_TRUE(kieli::puuttuvat().empty()) << "Shown without an entry in po/en.po:\n"
                                             << merkintöinä(kieli::puuttuvat());
  }
}

}  // namespace
