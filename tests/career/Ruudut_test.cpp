// The screen registry and the shops' list-and-buy panel.
#include <gtest/gtest.h>

#include "career/OstoLista.h"
#include "career/Ruudut.h"
#include "career/menu/Ilmotus.h"
#include "career/season/Tilanne.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

// Each row of the table of screens is made once, as the form it names, with
// the background it names; and the classes' own ids fall on their rows.
TEST_F(UranRuudut, EveryDestinationIsMadeOnceUnderItsOwnName) {
  aloitus();
  for (const KohteenTiedot& k : kohteet) {
    SCOPED_TRACE(k.lomake);
    EXPECT_EQ(ruudut->kohde(k.id).name(), k.lomake);
    EXPECT_EQ(ruudut->kohde(k.id).taustakuva(), k.tausta);
    EXPECT_EQ(App::get().findForm(k.lomake), &ruudut->kohde(k.id));
  }
  EXPECT_EQ(kohteenTiedot(Tilanne::Id).lomake, std::string("Tilanne"));
  // A screen with a class of its own is reached by the class, as that class.
  Tilanne& tilanne = ruudut->ruutu<Tilanne>();
  EXPECT_EQ(&tilanne, &ruudut->kohde(KohdeId::Tilanne));
  EXPECT_EQ(tilanne.Takas.caption, "Takaisin");
}

struct OstoListaTest : UranRuudut {
  Form f{"Kauppa"};
  ListBox& lista = f.add<ListBox>("List1");
  Label& osta = f.add<Label>("Osta");
  std::unique_ptr<OstoLista> panelli;
  std::vector<int> valitut, ostetut;
  OstonTulos tulos;

  OstoListaTest() {
    aloitus();
    f.show();
    panelli = std::make_unique<OstoLista>(lista, osta, ruudut->ilmotus());
    OstoLista& panel = *panelli;
    panel.tayta({"Eka", "Toka", "Kolmas"});
    panel.valittu = [this](int i) { valitut.push_back(i); };
    panel.ostetaan = [this](int i) {
      ostetut.push_back(i);
      return tulos;
    };
  }
};

TEST_F(OstoListaTest, BuyingWithNothingChosenDoesNothing) {
  App::get().click(osta);
  EXPECT_TRUE(ostetut.empty());
  EXPECT_FALSE(ruudut->ilmotus().visible());
}

TEST_F(OstoListaTest, ChoosingTellsTheScreenAndBuyingShowsTheOutcomeWhereItSays) {
  lista.setListIndex(1);
  EXPECT_EQ(valitut, std::vector<int>{1});

  tulos = {false, "Ei tarpeeksi rahaa!", OstonTulos::Naytto::Ilmoitus};
  App::get().click(osta);
  EXPECT_EQ(ostetut, std::vector<int>{1});
  EXPECT_TRUE(ruudut->ilmotus().visible());
  EXPECT_EQ(ruudut->ilmotus().texti1.caption, "Ei tarpeeksi rahaa!");
  ruudut->ilmotus().hide();

  tulos = {false, "Autosi ei ole valmis", OstonTulos::Naytto::Viesti};
  App::get().click(osta);
  EXPECT_EQ(dialogeja("Autosi ei ole valmis"), 1);
  EXPECT_FALSE(ruudut->ilmotus().visible());

  bool kuultu = false;
  panelli->ostettu = [&](const OstonTulos&) { kuultu = true; };
  tulos = {true, "", OstonTulos::Naytto::Ilmoitus};
  App::get().click(osta);
  EXPECT_TRUE(kuultu);
  EXPECT_FALSE(ruudut->ilmotus().visible());
}

}  // namespace
