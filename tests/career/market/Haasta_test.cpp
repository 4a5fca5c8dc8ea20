// The challenge screen driven by its controls over a headless installation:
// the series and the driver, the phone rules, a whole call to an agreed
// money stake raced by a stand-in race program, and leaving.
#include "career/market/Haasta.h"

#include <gtest/gtest.h>

#include "career/arvio/Arvio.h"
#include "career/model/TechnicalModel.h"
#include "career/market/Markkinat.h"
#include "career/menu/Valikko.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Rosters.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

// Members are built in declaration order, so the installation and t exist before ruudut is
// constructed from t, and h can then refer to the Haasta screen that ruudut holds; moving ruudut
// above t would build the screens over an unconstructed state.
struct HaastaNakyma : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Haasta& h = ruudut.ruutu<Haasta>();

  // Every series gets a full roster in which driver i is named "S<s> K<i>", has i points, drives
  // Kaara and has power 1000 + i; for example, series 2 driver 15 becomes "S2 K15" with points
  // "15" and power "1015", the values the tests below read back.
  HaastaNakyma() {
    asennus.kuva("kuvat/Haasta.jpg");
    asennus.kuva("kuvat/sini.jpg");
    asennus.kuva("Autot/Kaara.car", forms::rgb(200, 30, 30));
    for (int s = 0; s < SarjojenMaara; ++s) {
      SarjaTaulukko taulu;
      for (int i = 0; i < SarjanKuljettajat; ++i)
        taulu[i] = {"S" + std::to_string(s) + " K" + std::to_string(i), std::to_string(i), "Kaara",
                    std::to_string(1000 + i)};
      kirjoitaRosteri(s, taulu);
    }
    // The rosters are written before the career starts, and the menu is shown before h.
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    LataaSarjat(t);
    ruudut.valikko().show();
    h.show();
  }
  // Puts a Kaara car of testiAuto(7000) into use with the installed picture; tests that skip this
  // exercise the screen with no car.
  void annaAuto() { otaAutoKayttoon(t, "Kaara", testiAuto(7000), lueKuva("Autot\\Kaara.car"), rng()); }
  // Clicks the series button first so that Vastus holds that series' drivers, then selects the row
  // whose text equals nimi; if no row matches, the selection stays as it was.
  void valitse(int sarja, const char* nimi) {
    App::get().click(*h.Nappi[static_cast<std::size_t>(sarja)]);
    for (int i = 0; i < h.Vastus.listCount(); ++i)
      if (h.Vastus.list(i) == nimi) h.Vastus.setListIndex(i);
  }
  // Ticks the phone panel to its place (the greeting runs there).
  void liu() {
    // Stops when Timer1.interval leaves 1 or after 2000 ticks, so a panel that never arrives fails
    // the checks instead of hanging the test.
    for (int i = 0; i < 2000 && h.Timer1.interval == 1; ++i) h.tick();
  }
  // A win is reported as "True" and a loss as "False"; the other test feeds a word that is
  // neither.
  void kilpa(bool voitto) { sijaisKisa(asennus, voitto ? "True" : "False"); }
  bool ajettu() { return odotaAjettu(5, &t); }
};

TEST_F(HaastaNakyma, ASeriesListsItsDriversByPointsAndADriverShowsHisCar) {
  // Sixteen drivers are listed with the highest points first, so "S2 K15", with 15 points, is row
  // 0.
  App::get().click(*h.Nappi[2]);
  EXPECT_EQ(h.Divarix.caption, "Scandinavian cup");
  ASSERT_EQ(h.Vastus.listCount(), 16);
  EXPECT_EQ(h.Vastus.list(0), "S2 K15");
  valitse(2, "S2 K15");
  EXPECT_EQ(h.nimi2.caption, "S2 K15");
  EXPECT_EQ(h.autonimi2.caption, "Kaara");
  EXPECT_EQ(h.Hp2.caption, "1015");
  EXPECT_EQ(h.Pisteitä2.caption, "15");
  EXPECT_FALSE(h.Auto2.picture.empty());
  // The picture keeps its proportions in the wider frame, centred.
  EXPECT_NEAR(h.Auto2.width / h.Auto2.height, double(h.Auto2.picture.width()) / h.Auto2.picture.height(), 0.01);
  // The height is fixed at 1150 and the width follows the picture's aspect; the centre is 6200 +
  // 1650 = 7850.
  EXPECT_EQ(h.Auto2.height, 1150);
  EXPECT_NEAR(h.Auto2.left + h.Auto2.width / 2, 6200 + 3300 / 2.0, 1);
  // Once the car file is gone, the next driver still fills his name but gets no picture.
  asennus.poista("Autot/Kaara.car");
  valitse(2, "S2 K14");
  EXPECT_TRUE(h.Auto2.picture.empty());
  EXPECT_EQ(h.nimi2.caption, "S2 K14");
}

TEST_F(HaastaNakyma, ADriverShowsHisEstimatedTimeBesideThePlayersCar) {
  valitse(2, "S2 K15");
  EXPECT_EQ(h.OmaArvio.caption, EiArviota);  // no car yet
  annaAuto();
  // "S2 K14" has power 1014, the figure passed to vastuksenAika below.
  valitse(2, "S2 K14");
  // t.Hp is read only after laskeTekniikka, so it holds the power computed for the car just given.
  laskeTekniikka(t);
  const int omaHp = t.Hp;
  // The rival as a challenge race drives it (its grip from the player's power).
  EXPECT_EQ(h.Arvio2.caption, aikaTekstina(vastuksenAika(1014, [omaHp](int hp, Rnd& r) {
              return haasteVastustaja("", hp, omaHp, r);
            })));
  EXPECT_NE(h.Arvio2.caption, EiArviota);
  EXPECT_EQ(h.OmaArvio.caption, aikaTekstina(omaArvio(t)));
  EXPECT_NE(h.OmaArvio.caption, EiArviota);
}

TEST_F(HaastaNakyma, PhoningRules) {
  annaAuto();
  valitse(0, "S0 K3");
  // Clicking Nappi9 opens the Puhelimessa panel, and closing it leaves the driver in t.Soitetut,
  // so the second call to him gets the refusal dialog exactly once.
  App::get().click(h.Nappi9);
  EXPECT_TRUE(h.Puhelimessa.visible);
  App::get().click(h.Suljepuh);
  EXPECT_FALSE(h.Puhelimessa.visible);
  clearDialogLog();
  App::get().click(h.Nappi9);  // the same driver again
  EXPECT_EQ(dialogeja("S0 K3 : Ei tarvi soitella enään tänne!  Puhelu katkesi."), 1);

  // Setting nimi2 to the player's own name gives the busy dialog, and that name is appended to
  // Soitetut after the first one, in call order.
  h.nimi2.caption = "Pelaaja";
  App::get().click(h.Nappi9);
  EXPECT_EQ(dialogeja("Hälyttää varattua."), 1);
  EXPECT_EQ(t.Soitetut, (std::vector<std::string>{"S0 K3", "Pelaaja"}));
  markkinoidenKasittely(t);  // after a race every driver may be phoned again
  clearDialogLog();
  h.nimi2.caption = "S0 K3";
  App::get().click(h.Nappi9);
  // Once the round has cleared Soitetut, the same driver no longer gets the refusal.
  EXPECT_EQ(dialogeja("Ei tarvi"), 0);
}

TEST_F(HaastaNakyma, WithoutACarThePhoneIsNotAnswered) {
  valitse(0, "S0 K3");
  // No car was given, so the call ends in a dialog and the panel stays hidden.
  App::get().click(h.Nappi9);
  EXPECT_FALSE(h.Puhelimessa.visible);
  EXPECT_EQ(dialogeja("Ei ole autoa!"), 1);
}

// A rival over twice as strong never refuses a money stake: the call ends
// in an agreement, at once or after the counter-offer is taken.
TEST_F(HaastaNakyma, AnAgreedMoneyStakeIsRacedAndTheMoneyMoves) {
  annaAuto();
  t.Hp = 100;
  // The result is set to a win before the call, so the race that follows pays the stake to the
  // player.
  kilpa(true);
  valitse(0, "S0 K5");
  App::get().click(h.Nappi9);
  liu();
  ASSERT_TRUE(h.Puhelimessa.visible);
  EXPECT_GE(h.Puhe.listCount(), 3);
  EXPECT_FALSE(h.Valikko2.visible);
  // The first click on Valikko1 chooses money as the stake, as its caption then confirms.
  App::get().click(h.Valikko1);
  ASSERT_EQ(h.Valikko1.caption, "Veto lyödään rahasta.");
  // Answers are consumed in order: "kaksi" is rejected as not a number, "49" as under the minimum
  // of 50, each followed by its OK, and 600 is accepted.
  queueAnswer("kaksi");
  queueAnswer("OK");
  queueAnswer("49");
  queueAnswer("OK");
  queueAnswer("600");
  App::get().click(h.Valikko1);
  EXPECT_EQ(dialogeja("Anna numero, älä kirjaimia tai merkkejä!"), 1);
  EXPECT_EQ(dialogeja("Summan on ylitettävä ainakin 50."), 1);
  if (h.Puhelimessa.visible) {  // the counter-offer
    // A counter-offer is 300, half of the 600 asked, and the next click takes it.
    EXPECT_EQ(h.puhelu().HaastePanos, 300);
    App::get().click(h.Valikko1);
  }
  EXPECT_FALSE(h.Puhelimessa.visible);
  EXPECT_EQ(h.puhelu().PanosLaji, "raha");
  const int panos = h.puhelu().HaastePanos;
  ASSERT_TRUE(ajettu());
  // After the race this file holds eight lines: the rival's car and the power of S0 K5, 1005, set
  // between spaces.
  const std::vector<std::string> vastus = files::readLines(files::resolve("Data\\vastus.tmp"));
  ASSERT_EQ(vastus.size(), 8u);
  EXPECT_EQ(vastus[0], "Kaara");
  EXPECT_EQ(vastus[1], " 1005 ");
  // A single tick reads the result, pays the stake, shows the win dialog and stops Timer1.
  h.tick();
  EXPECT_EQ(t.Raha, 10000 + panos);
  EXPECT_EQ(dialogeja("Voitit juuri " + std::to_string(panos) + " käteistä"), 1);
  EXPECT_FALSE(h.Timer1.enabled);
}

TEST_F(HaastaNakyma, AnUnreadableResultIsReportedOnceAndMovesNothing) {
  annaAuto();
  t.Hp = 100;
  sijaisKisa(asennus, "ehkä");
  valitse(0, "S0 K5");
  App::get().click(h.Nappi9);
  liu();
  App::get().click(h.Valikko1);
  queueAnswer("600");
  App::get().click(h.Valikko1);
  if (h.Puhelimessa.visible) App::get().click(h.Valikko1);
  ASSERT_TRUE(ajettu());
  // The fault count is taken before ticking, and three ticks raise it by one only, so an
  // unreadable result is reported once rather than once per tick; the money stays put and Timer1
  // keeps running until Nappi8 stops it and hides the screen.
  const int ennen = asennus.vikoja();
  for (int i = 0; i < 3; ++i) h.tick();
  EXPECT_EQ(asennus.vikoja(), ennen + 1);
  EXPECT_EQ(t.Raha, 10000);
  EXPECT_TRUE(h.Timer1.enabled);
  App::get().click(h.Nappi8);
  EXPECT_FALSE(h.Timer1.enabled);
  EXPECT_FALSE(h.visible());
}

}  // namespace
