// The notice box: what it shows of its history, and how it closes.
#include <gtest/gtest.h>

#include "career/menu/Ilmotus.h"
#include "career/menu/IlmoitusHistoria.h"
#include "career/menu/Valikko.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

// Builds "rivi 1" to "rivi n".
std::vector<std::string> rivit(int n) {
  std::vector<std::string> r;
  for (int i = 1; i <= n; ++i) r.push_back("rivi " + std::to_string(i));
  return r;
}

struct Historia {
  const char* nimi;
  std::vector<std::string> lista;
  std::string teksti;
  std::vector<std::string> jaljella;                    // the list afterwards
  std::array<std::string, HistoriaRiveja> naytetaan;    // rows 1..6
};

// koostaIlmoitus trims the list in place to its newest seven entries, so ten become rivi 4–10. It
// shows the newest six non-empty entries oldest first, and passes the text through unchanged.
// Empty lines take no display slot: "a", "", "b" shows "a" and "b".
TEST(IlmoitusHistoria, KeepsSevenShowsTheNewestSixOldestFirst) {
  const Historia tapaukset[] = {
      {"empty", {}, "Viesti", {}, {}},
      {"one", rivit(1), "", rivit(1), {"rivi 1"}},
      {"six", rivit(6), "", rivit(6), {"rivi 1", "rivi 2", "rivi 3", "rivi 4", "rivi 5", "rivi 6"}},
      {"seven", rivit(7), "", rivit(7), {"rivi 2", "rivi 3", "rivi 4", "rivi 5", "rivi 6", "rivi 7"}},
      {"ten",
       rivit(10),
       "Viesti",
       {"rivi 4", "rivi 5", "rivi 6", "rivi 7", "rivi 8", "rivi 9", "rivi 10"},
       {"rivi 5", "rivi 6", "rivi 7", "rivi 8", "rivi 9", "rivi 10"}},
      {"empty lines fill no row", {"a", "", "b"}, "", {"a", "", "b"}, {"a", "b"}},
  };
  for (const Historia& c : tapaukset) {
    std::vector<std::string> lista = c.lista;
    const IlmoitusNakyma n = koostaIlmoitus(c.teksti, lista);
    EXPECT_EQ(n.teksti, c.teksti) << c.nimi;
    EXPECT_EQ(lista, c.jaljella) << c.nimi;
    EXPECT_EQ(n.historia, c.naytetaan) << c.nimi;
  }
}

struct IlmotusTest : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Ilmotus& box = ruudut.ilmotus();
  // The box's images are loaded inside a Guard, and the hub is shown, before any test runs.
  IlmotusTest() {
    Guard g;
    box.lataaKuvat(g);
    ruudut.valikko().show();
  }
};

// The message fills both texti0 and texti1 but is not put among the history rows: after three
// rows, slot 3 stays empty. The box is centred: left (12000−6000)/2 = 3000, top (9000−4500)/2 =
// 2250.
TEST_F(IlmotusTest, ANoticeShowsItsMessageAndTheHistoryOnTop) {
  for (const std::string& r : rivit(3)) box.lisaaHistoriaan(r);
  box.Ilmoita("Auto ostettu");
  EXPECT_TRUE(box.visible());
  EXPECT_TRUE(box.active());
  EXPECT_EQ(box.texti0.caption, "Auto ostettu");
  EXPECT_EQ(box.texti1.caption, "Auto ostettu");
  EXPECT_EQ(box.txt[2][0]->caption, "rivi 3");
  EXPECT_EQ(box.txt[2][1]->caption, "rivi 3");
  EXPECT_EQ(box.txt[3][0]->caption, "");
  // The message stands below the history rows it is shown with.
  EXPECT_GE(box.texti0.top, box.txt[2][0]->top + box.txt[2][0]->height);
  EXPECT_GE(box.texti1.top, box.txt[2][0]->top + box.txt[2][0]->height);
  EXPECT_EQ(box.Text.caption, "");
  EXPECT_EQ(box.left, (12000 - 6000) / 2);
  EXPECT_EQ(box.top, (9000 - 4500) / 2);
}

// An empty message clears texti0 and places texti1 at 960. The earlier message is not in the
// history; only the added row shows.
TEST_F(IlmotusTest, AnEmptyMessageShowsOnlyTheHistory) {
  box.Ilmoita("Vanha viesti");
  box.lisaaHistoriaan("Uusi sponsori tarjoaa sinulle sopimusta");
  box.Ilmoita("");
  EXPECT_EQ(box.texti0.caption, "");
  EXPECT_EQ(box.texti1.top, 960);
  EXPECT_EQ(box.txt[0][1]->caption, "Uusi sponsori tarjoaa sinulle sopimusta");
}

// Closing with nappiTeksti hides the box and the open Kisat screen, and makes the hub active. It
// empties the history list and both message captions, and stops Timer1. It also loads Sijoitus
// without showing it.
TEST_F(IlmotusTest, SuljeClosesEmptiesTheHistoryAndReturnsToTheHub) {
  Kohde& kisat = ruudut.kohde(KohdeId::Kisat);
  kisat.show();
  box.lisaaHistoriaan("rivi");
  box.Ilmoita("Viesti");
  EXPECT_FALSE(ruudut.kohde(KohdeId::Sijoitus).loaded());
  App::get().click(box.nappiTeksti);
  EXPECT_FALSE(box.visible());
  EXPECT_FALSE(kisat.visible());
  EXPECT_TRUE(ruudut.valikko().active());
  EXPECT_EQ(box.Lista.listCount(), 0);
  EXPECT_EQ(box.texti0.caption, "");
  EXPECT_EQ(box.texti1.caption, "");
  EXPECT_TRUE(ruudut.kohde(KohdeId::Sijoitus).loaded());
  EXPECT_FALSE(ruudut.kohde(KohdeId::Sijoitus).visible());
  EXPECT_FALSE(box.Timer1.enabled);
}

// A key press only hides the box; the history row and the message stay.
TEST_F(IlmotusTest, AKeyOnlyHidesTheBox) {
  box.lisaaHistoriaan("rivi");
  box.Ilmoita("Viesti");
  App::get().keyDown('A', 0);
  App::get().keyUp('A', 0);
  EXPECT_FALSE(box.visible());
  EXPECT_EQ(box.Lista.listCount(), 1);
  EXPECT_EQ(box.texti0.caption, "Viesti");
}

// Hovering the close button raises its caption to 14 points, and moving to the box's far corner
// returns it to 12.
TEST_F(IlmotusTest, SuljeGrowsUnderTheMouse) {
  box.Ilmoita("Viesti");
  const PixelRect r = box.nappi.pixelRect();
  App::get().mouseMove(r.x + 2, r.y + 2, 0);
  EXPECT_EQ(box.nappiTeksti.font.points, 14);
  const PixelRect b = box.pixelRect();
  App::get().mouseMove(b.x + b.w - 3, b.y + b.h - 3, 0);
  EXPECT_EQ(box.nappiTeksti.font.points, 12);
}

}  // namespace
