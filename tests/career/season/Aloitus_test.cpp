// The start screen: its start-up, the difficulty, the settings program and
// quitting.
#include <gtest/gtest.h>

#include <ostream>

#include "career/model/SavedGame.h"
#include "career/season/Aloitus.h"
#include "career/Naytto.h"
#include "career/season/AloitusSaannot.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

using AloitusTest = UranRuudut;

// After start-up the career number is 42, the car list is sorted by name, scrolling is 40 with
// autosave on, all 22 forms are black and the notice has slid to 200. No dialog is shown.
TEST_F(AloitusTest, StartUpPreparesTheProgramAndSlidesTheNoticeIn) {
  Aloitus& a = aloitus();
  EXPECT_EQ(t.TilanneNro, 42);
  EXPECT_EQ(a.Autoja.items(),
            (std::vector<std::string>{"Coupe", "Farmari", "Hirmu", "Kaara", "Kupla", "Pikku", "Raketti", "Sedan"}));
  EXPECT_EQ(t.Scrollaus, 40);
  EXPECT_TRUE(t.AutoTallennus);
  for (Form* f : ruudut->kaikki()) EXPECT_EQ(f->backColor, colors::Black) << f->name();
  EXPECT_EQ(ruudut->kaikki().size(), 22u);
  EXPECT_FALSE(a.picture.empty());
  EXPECT_FALSE(a.Image1.picture.empty());
  EXPECT_FALSE(a.lataustausta.visible);
  EXPECT_TRUE(a.tiedotePerilla());
  EXPECT_EQ(a.texti0.left, 200);
  EXPECT_EQ(a.texti1.left, 200);
  EXPECT_EQ(a.texti0.caption, Tiedote);
  EXPECT_EQ(a.texti1.caption, Tiedote);
  EXPECT_TRUE(a.visible());
  EXPECT_TRUE(nayttoVaihdettu());
  EXPECT_TRUE(dialogLog().empty());
}

TEST(TiedotteenLiuku, ArrivesAt200InTwentySteps) {
  int vasen = TiedoteAlku, askelia = 0;
  // tiedotteenAskel gives the next left edge until the slide is done, then nothing. Counting the
  // steps from TiedoteAlku shows 20 of them, ending at 200.
  while (auto seuraava = tiedotteenAskel(vasen)) {
    vasen = *seuraava;
    ++askelia;
  }
  EXPECT_EQ(vasen, 200);
  EXPECT_EQ(askelia, 20);
}

struct Urannumero {
  const char* nimi;
  const char* sisalto;  // nullptr: no file at all
  int vikoja;           // faults explained before the message
};
// ctest shows the row by its name.
void PrintTo(const Urannumero& rivi, std::ostream* os) { *os << rivi.nimi; }

// Fixture for the career-number file variants, each named after its row.
class UrannumeroPuuttuu : public AloitusTest, public ::testing::WithParamInterface<Urannumero> {};

// Whatever the file holds, its absence is explained in one dialog and a number from 1 to 10000 is
// drawn. A missing file and a line of letters each add one fault. An empty file and a blank line
// add none.
TEST_P(UrannumeroPuuttuu, IsExplainedOnceAndDrawn) {
  if (GetParam().sisalto)
    asennus.write("Data/TilanneNro.dat", GetParam().sisalto);
  else
    asennus.poista("Data/TilanneNro.dat");
  aloitus();
  EXPECT_EQ(dialogeja(TilanneNroPuuttuu), 1);
  EXPECT_EQ(asennus.vikoja(), GetParam().vikoja);
  EXPECT_GE(t.TilanneNro, 1);
  EXPECT_LE(t.TilanneNro, 10000);
  EXPECT_TRUE(ruudut->aloitus().tiedotePerilla());
}

INSTANTIATE_TEST_SUITE_P(Aloitus, UrannumeroPuuttuu,
                         ::testing::Values(Urannumero{"NoFile", nullptr, 1}, Urannumero{"Empty", "", 0},
                                           Urannumero{"BlankLine", "  \r\n", 0},
                                           Urannumero{"Letters", "abc\r\n", 1}),
                         [](const auto& i) { return std::string(i.param.nimi); });

// Two pictures are removed. Each is counted as a fault, yet the career number, the eight cars and
// the notice slide all come through.
TEST_F(AloitusTest, MissingPicturesAreExplainedAndTheStartGoesOn) {
  asennus.poista("kuvat/aloitus.jpg");
  asennus.poista("kuvat/napit/työstö.jpg");
  Aloitus& a = aloitus();
  EXPECT_EQ(asennus.vikoja(), 2);
  EXPECT_TRUE(a.picture.empty());
  EXPECT_EQ(t.TilanneNro, 42);
  EXPECT_EQ(a.Autoja.listCount(), 8);
  EXPECT_TRUE(a.tiedotePerilla());
}

struct Tasot {
  const char* painallukset;  // '<' and '>' in order
  const char* taso;
  const char* summa;
};

TEST_F(AloitusTest, DifficultyStaysWithinItsThreeLevels) {
  Aloitus& a = aloitus();
  const Tasot tapaukset[] = {{"", "Normaali", "10000"},  {"<", "Helppo", "20000"},  {"<<", "Helppo", "20000"},
                             {">", "Vaikea", "5000"},    {">>>", "Vaikea", "5000"}, {"<<>", "Normaali", "10000"},
                             {">><", "Normaali", "10000"}, {"<>>", "Vaikea", "5000"}};
  for (const Tasot& c : tapaukset) {
    // The tag is reset to "1" and vaihdaTasoa(0) applied before each row, so each row starts at
    // Normaali with 10000.
    a.taso.tag = "1";
    a.vaihdaTasoa(0);
    // '<' clicks Command4 and '>' clicks Command5. Presses past Helppo or Vaikea leave the level
    // where it is, as the "<<" and ">>>" rows show.
    for (const char* p = c.painallukset; *p; ++p) App::get().click(*p == '<' ? a.Command4 : a.Command5);
    EXPECT_EQ(a.taso.caption, c.taso) << c.painallukset;
    EXPECT_EQ(a.summa.caption, c.summa) << c.painallukset;
  }
}

TEST_F(AloitusTest, QuitEndsAtOnceWithoutAQuestion) {
  Aloitus& a = aloitus();
  // Label7 ends the program by throwing ProgramEnded, with no confirmation dialog.
  EXPECT_THROW(App::get().click(a.Label7), ProgramEnded);
  EXPECT_TRUE(dialogLog().empty());
}

TEST_F(AloitusTest, AMissingSettingsProgramIsExplained) {
  Aloitus& a = aloitus();
  // Without a settings program, the click records one fault and one dialog whose prompt contains
  // "vikanro.53".
  App::get().click(a.Image2);
  EXPECT_EQ(asennus.vikoja(), 1);
  ASSERT_EQ(dialogLog().size(), 1u);
  EXPECT_NE(dialogLog()[0].prompt.find("vikanro.53"), std::string::npos);
}

// The settings program waits for a file the test writes only after the click
// has returned: a click that waited for the program would never return.
TEST_F(AloitusTest, TheSettingsProgramStartsWithoutWaiting) {
  // The script loops until "lupa" exists and only then writes "merkki".
  asennus.write("asetukset", "#!/bin/sh\nwhile [ ! -e lupa ]; do sleep 0.01; done\necho käynnissä > merkki\n");
  std::filesystem::permissions(asennus.dir / "asetukset", std::filesystem::perms::owner_all);
  Aloitus& a = aloitus();
  App::get().click(a.Label5);
  // Right after the click "merkki" is absent: the script is still waiting, so the click did not
  // block on it.
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "merkki"));
  asennus.write("lupa", "");
  // odotaProsessia polls the condition with a limit of 30.
  EXPECT_TRUE(odotaProsessia([&] { return std::filesystem::exists(asennus.dir / "merkki"); }, 30));
  EXPECT_EQ(asennus.vikoja(), 0);
}

TEST_F(AloitusTest, OldCareerOpensTheSaveScreenWithItsWayBack) {
  Aloitus& a = aloitus();
  App::get().click(a.Label4);
  Kohde& tilanne = ruudut->kohde(KohdeId::Tilanne);
  EXPECT_TRUE(tilanne.visible());
  EXPECT_FALSE(tilanne.picture.empty());
  // The Takas label closes the save screen and brings back the start screen.
  App::get().click(tilanne.get<Label>("Takas"));
  EXPECT_FALSE(tilanne.visible());
  EXPECT_TRUE(a.visible());
}

}  // namespace
