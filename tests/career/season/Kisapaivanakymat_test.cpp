// The competitions menu, the announcement, the race-day screen, the
// standings and the test drive, driven by their controls over a headless
// installation. The race program is a small stand-in script in `Data` that
// answers every race with the result the test asks for, so the real launch
// (files, process start) is what runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "career/arvio/Arvio.h"
#include "career/garage/Koeajo.h"
#include "career/garage/SaadotSaannot.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Valikko.h"
#include "career/menu/ValikkoSaannot.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Kisat.h"
#include "career/season/Kisat2.h"
#include "career/season/Rosters.h"
#include "career/season/Sijoitus.h"
#include "career/season/Taulukko.h"
#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/forms/Fonts.h"
#include "tests/support/CareerScreens.h"
#include "tests/support/Kielet.h"

using namespace forms;
using namespace ura;

namespace {

constexpr int D3 = 6;

SarjaTaulukko sarja(int s) {
  SarjaTaulukko taulu;
  for (int i = 0; i < SarjanKuljettajat; ++i)
    taulu[i] = {"S" + std::to_string(s) + " K" + std::to_string(i), std::to_string(i % 5),
                i == 3 ? "" : "Kaara", std::to_string(100 + 10 * i)};
  if (s == D3) taulu[15] = {"Pelaaja", "0", "Kaara", "120"};
  return taulu;
}

struct KisapaivaNakymat : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  Sijoitus& s = ruudut.ruutu<Sijoitus>();

  KisapaivaNakymat() {
    for (const char* k : {"kuvat/sijoitus.jpg", "kuvat/voittotaulu.jpg", "kuvat/kisapaikat/kalajoki.jpg",
                          "kuvat/kisapaikat/vitasalmi.jpg", "kuvat/kisapaikat/KisaTausta.jpg"})
      asennus.kuva(k);
    asennus.write("Data/kisapaikat.txt",
                  "Kalajoki\r\nVitasalmi\r\nAlahärmä\r\nKouvola\r\nOulu\r\nJoensuu\r\nTampere\r\n");
    for (int i = 0; i < SarjojenMaara; ++i) kirjoitaRosteri(i, sarja(i));
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    ruudut.valikko().show();
  }

  // The game's own pictures for the screens of this test, where built.
  void oikeatKuvat() {
    asennus.oikeatKuvat();
    for (const char* k : {"kuvat/sijoitus.jpg", "kuvat/voittotaulu.jpg", "kuvat/kisapaikat/kalajoki.jpg",
                          "kuvat/kisapaikat/vitasalmi.jpg", "kuvat/kisapaikat/KisaTausta.jpg"}) {
      const auto oikea = files::resolveIn(PELVANTO2_GAME_DIR, k);
      if (std::filesystem::exists(oikea))
        std::filesystem::copy_file(oikea, files::resolveIn(asennus.dir.path(), k),
                                   std::filesystem::copy_options::overwrite_existing);
    }
  }

  void annaAuto() {
    otaAutoKayttoon(t, "Kaara", testiAuto(7000), lueKuva("Autot\\Kaara.car"), rng());
  }

  void kilpa(bool voitto) { sijaisKisa(asennus, voitto ? "True" : "False"); }
  bool ajettu() { return odotaAjettu(5, &t); }

  void avaaKisat() {
    ruudut.valikko().avaa(5);
    App::get().click(ruudut.ruutu<Kisat>().Varttimaili);
  }
};

TEST_F(KisapaivaNakymat, AWholeLeagueDayFromTheMenuToTheBoard) {
  oikeatKuvat();
  annaAuto();
  t.SponMaksu = 50;
  avaaKisat();
  Kisat2& k2 = ruudut.ruutu<Kisat2>();
  ASSERT_TRUE(k2.visible());
  const std::vector<std::string> paikat = {"Kalajoki", "Vitasalmi", "Alahärmä", "Kouvola", "Oulu", "Joensuu"};
  EXPECT_NE(std::find(paikat.begin(), paikat.end(), k2.Otsikko.caption), paikat.end()) << k2.Otsikko.caption;
  EXPECT_EQ(k2.Sarja.caption, "3");
  EXPECT_EQ(k2.Voittosumma.caption, "1000");
  EXPECT_EQ(k2.Kisasumma.caption, "100");
  EXPECT_FALSE(k2.Kuva.picture.empty());
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("kisat2")));

  App::get().click(k2.Osallistu);
  EXPECT_FALSE(k2.visible());
  ASSERT_TRUE(s.visible());
  EXPECT_EQ(t.KisaTyyppi, "Divisioona");
  int pelaajia = 0;
  for (int i = 0; i < 16; ++i) pelaajia += s.Nimi[i]->caption == "Pelaaja";
  EXPECT_EQ(pelaajia, 1);
  EXPECT_EQ(s.VoittoSumma.caption, "1000");
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("sijoitus_kaavio")));

  const float alku = t.Raha;
  kilpa(true);
  for (int lahto = 0; lahto < 4; ++lahto) {
    App::get().click(s.Seuraava);
    EXPECT_TRUE(s.Timer1.enabled);
    ASSERT_TRUE(ajettu()) << lahto;
    s.tick();
  }
  EXPECT_EQ(s.Nimi[30]->caption, "Pelaaja");
  EXPECT_EQ(s.Kierrosz.caption, "4");
  EXPECT_FLOAT_EQ(t.Raha, alku + 300 + 1000 + 200);
  ASSERT_TRUE(s.Taulu.visible);
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("sijoitus_taulu")));
  EXPECT_TRUE(dialogLog().empty()) << dialogLog()[0].prompt;

  App::get().click(s.Sulje);
  EXPECT_FALSE(s.visible());
  EXPECT_FALSE(s.Timer1.enabled);
  EXPECT_EQ(t.Kuukausi, 6);
  EXPECT_EQ(t.KaudenKisat, 1);
  EXPECT_TRUE(std::filesystem::exists(asennus.dir / "Data/tilanteet/AutoSave.sav"));
  EXPECT_EQ(files::splitLines(asennus.read("Data/nimet/d3nimet.div"))[0], "Pelaaja");
}

TEST_F(KisapaivaNakymat, FiveFastClicksAndAKeyStartOneRaceAndPayTheSponsorOnce) {
  annaAuto();
  t.SponMaksu = 63;
  avaaKisat();
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  // The stand-in counts its starts and takes its time before it answers.
  asennus.write("Data/kisa", "#!/bin/sh\necho ajo >> ajot.txt\nsleep 0.3\n"
                             "printf 'False\\r\\n' > voitto.tmp\nprintf 'True\\r\\n' > ajettu.tmp\n");
  ::chmod((asennus.dir / "Data/kisa").c_str(), 0755);
  const float alku = t.Raha;
  for (int klikki = 0; klikki < 5; ++klikki) App::get().click(s.Seuraava);
  App::get().keyDown(' ', 0);
  App::get().keyUp(' ', 0);
  ASSERT_TRUE(ajettu());
  EXPECT_EQ(asennus.read("Data/ajot.txt"), "ajo\n");
  EXPECT_FLOAT_EQ(t.Raha, alku + 63);
  // Until the tick has taken the result, the heat is still under way.
  App::get().click(s.Seuraava);
  s.tick();
  EXPECT_EQ(asennus.read("Data/ajot.txt"), "ajo\n");
  EXPECT_FALSE(s.paiva().PelaajaMukana);
  EXPECT_TRUE(dialogLog().empty());
}

TEST_F(KisapaivaNakymat, KeysRaceTheNextHeatAndCloseTheBoard) {
  annaAuto();
  avaaKisat();
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  kilpa(false);
  App::get().keyDown(' ', 0);
  App::get().keyUp(' ', 0);
  ASSERT_TRUE(ajettu());
  for (int i = 0; i < 4; ++i) s.tick();
  ASSERT_TRUE(s.Taulu.visible);
  EXPECT_NE(s.Nimi[30]->caption, "Pelaaja");
  App::get().keyDown(' ', 0);
  App::get().keyUp(' ', 0);
  EXPECT_FALSE(s.visible());
  EXPECT_EQ(t.Kuukausi, 6);
}

TEST_F(KisapaivaNakymat, GivingUpBeforeTheFirstHeatReturnsToTheMenu) {
  avaaKisat();
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  App::get().click(s.Keskeytä);
  EXPECT_FALSE(s.visible());
  EXPECT_TRUE(ruudut.ruutu<Kisat>().visible());
  EXPECT_EQ(t.Kuukausi, 5);
  EXPECT_EQ(asennus.read("Data/voitto.tmp"), "False\r\n");
}

// No car: the clear refusal and nothing else, however long the day then
// waits (no race has written the files a heat's result is read from).
TEST_F(KisapaivaNakymat, ACarThatIsNotReadyStartsNoRace) {
  äänet().asetukset.MusaPaalla = true;  // a heat's result then also asks about the music
  avaaKisat();
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  App::get().click(s.Seuraava);
  App::get().pause(3);
  äänet().asetukset.MusaPaalla = false;
  ASSERT_EQ(dialogeja("Ei ole autoa!"), 1);
  EXPECT_EQ(asennus.vikoja(), 0);
  EXPECT_TRUE(t.AutoKesken);
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "Data/tiedot.tmp"));
  EXPECT_TRUE(s.visible());
}

TEST_F(KisapaivaNakymat, TheAdjustmentsOpenOverTheDayAndGiveItBackWhenClosed) {
  avaaKisat();
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  App::get().click(s.Varikko);
  Kohde& saadot = ruudut.kohde(KohdeId::Säädöt);
  EXPECT_TRUE(saadot.visible());
  EXPECT_FALSE(s.enabled);
  s.VarikkoAjastin.onTimer();
  EXPECT_FALSE(s.enabled);
  saadot.hide();
  s.VarikkoAjastin.onTimer();
  EXPECT_TRUE(s.enabled);
  EXPECT_FALSE(s.VarikkoAjastin.enabled);
}

// A refusal at the pits, its notice closed with "Sulje": the day stays on
// screen and is raced to its board, and the calendar moves on.
TEST_F(KisapaivaNakymat, ClosingARefusalAtThePitsKeepsTheDay) {
  annaAuto();
  avaaKisat();
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  App::get().click(s.Varikko);
  auto& saadot = ruudut.kohde(KohdeId::Säädöt);
  App::get().click(saadot.get<Label>("Kohta", static_cast<int>(SaatoKohta::Ahtopaineet)));
  Ilmotus& ilmotus = ruudut.ilmotus();
  ASSERT_TRUE(ilmotus.visible());
  EXPECT_EQ(ilmotus.texti0.caption, "Sinulla ei ole edes turboa");
  App::get().click(ilmotus.nappiTeksti);
  EXPECT_FALSE(ilmotus.visible());
  EXPECT_TRUE(s.visible());

  App::get().click(saadot.get<Label>("Kohta", static_cast<int>(SaatoKohta::Takaisin)));
  EXPECT_TRUE(s.enabled);
  kilpa(true);
  for (int lahto = 0; lahto < 4; ++lahto) {
    App::get().click(s.Seuraava);
    ASSERT_TRUE(ajettu()) << lahto;
    s.tick();
  }
  ASSERT_TRUE(s.Taulu.visible);
  App::get().click(s.Sulje);
  EXPECT_FALSE(s.visible());
  EXPECT_EQ(t.Kuukausi, 6);
}

TEST_F(KisapaivaNakymat, ButtonsGrowUnderTheMouse) {
  avaaKisat();
  Kisat& k = ruudut.ruutu<Kisat>();
  App::get().click(ruudut.ruutu<Kisat2>().Takaisin);
  k.VapaaHaaste.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(k.VapaaHaaste.font.points, 20);
  k.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(k.VapaaHaaste.font.points, 18);

  App::get().click(k.Varttimaili);
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  s.Seuraava.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(s.Seuraava.font.points, 12);
  s.onMouseMove(0, 0, 0, 0);
  EXPECT_EQ(s.Seuraava.font.points, 10);
}

TEST_F(KisapaivaNakymat, TheStandingsShowThePlayersSeriesFromTheFilesAndEverySeriesOnItsButton) {
  oikeatKuvat();
  t.Divisioona = "3 Divisioona";
  SarjaTaulukko d3 = sarja(D3);
  d3[7][sarake::Pisteet] = "30";
  kirjoitaRosteri(D3, d3);
  ruudut.valikko().avaa(4);
  Taulukko& tk = ruudut.ruutu<Taulukko>();
  EXPECT_EQ(tk.Divarix.caption, "3 Divisioona");
  EXPECT_EQ(tk.Kuski[0]->caption, "S6 K7");
  EXPECT_EQ(tk.Piste[0]->caption, "30");
  EXPECT_EQ(tk.Car[0]->caption, "Kaara");
  EXPECT_EQ(tk.label[0]->backColor, rgb(40, 170, 60));
  EXPECT_EQ(tk.label[15]->backColor, tk.Kuski[15]->backColor);
  // A rival's estimated time from its horsepower as the season race drives
  // it; the player's row from the car in use, here none.
  EXPECT_EQ(tk.Arvio[0]->caption, aikaTekstina(kisaVastuksenAika(170)));
  EXPECT_NE(tk.Arvio[0]->caption, EiArviota);
  for (int k = 0; k < SarjanKuljettajat; ++k)
    if (tk.Kuski[k]->caption == t.PelaajanNimi) {
      EXPECT_EQ(tk.Arvio[k]->caption, EiArviota);
    }
  // Each header word stands over its column.
  const Label* sarakkeet[] = {tk.label[0], tk.Kuski[0], tk.Car[0], tk.Arvio[0], tk.Piste[0]};
  const char* sanat[] = {"Sijoitus", "Nimi", "Auto", "1/4 maili", "Pisteet"};
  for (int i = 0; i < 5; ++i) {
    const Label& otsake = tk.get<Label>("Otsikko", i);
    EXPECT_EQ(otsake.caption, sanat[i]);
    EXPECT_EQ(otsake.left, sarakkeet[i]->left) << sanat[i];
  }
  // A series button grown to 14 points under the mouse keeps its caption on
  // one line inside the screen.
  for (Label* nappi : tk.Sarjat) {
    Font iso = nappi->font;
    iso.points = 14;
    int w = 0, h = 0;
    text::measure(iso, nappi->caption, w, h);
    EXPECT_LE(w, nappi->width / 15) << nappi->caption;
    EXPECT_LE(nappi->left + nappi->width, tk.width) << nappi->caption;
  }
  tk.left = KohdePerilla;
  Guard g;
  ruudut.lataaKuvat(g);
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("taulukko")));

  App::get().click(*tk.Sarjat[0]);
  EXPECT_EQ(tk.Divarix.caption, "MM sarja");
  EXPECT_EQ(tk.Kuski[0]->caption.substr(0, 2), "S0");
  for (int k = 1; k < 16; ++k)
    EXPECT_GE(std::stoi(tk.Piste[k - 1]->caption), std::stoi(tk.Piste[k]->caption));
}

TEST_F(KisapaivaNakymat, TheTestDriveNeedsAReadyCarAndRacesTheInvisibleOpponent) {
  testaaAuto(ruudut);
  EXPECT_EQ(dialogeja("Ei ole autoa!"), 1);
  EXPECT_TRUE(ruudut.ilmotus().visible());
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "Data/vastus.tmp"));

  annaAuto();
  kilpa(false);
  testaaAuto(ruudut);
  ASSERT_TRUE(ajettu());
  EXPECT_EQ(asennus.read("Data/vastus.tmp"), "\r\n 50 \r\n 4 \r\n 35 \r\nFalse\r\n 0 \r\n 26 \r\n 5 \r\n");
  EXPECT_EQ(asennus.read("Data/hajo.tmp"), " 100 \r\n 100 \r\n 100 \r\n 100 \r\n");
  EXPECT_TRUE(s.KoeajoAjastin.enabled);
  s.KoeajoAjastin.onTimer();
  EXPECT_FALSE(s.KoeajoAjastin.enabled);
  EXPECT_EQ(asennus.read("Data/äänentaso.tmp"), "True\r\n");  // music is off: left alone
}

// The sixth race day: the season changes (the newspaper shows) before the
// other series run the first race day of the new season.
TEST_F(KisapaivaNakymat, TheSixthDayChangesTheSeasonAndShowsTheNewspaper) {
  annaAuto();
  SarjaTaulukko d3 = sarja(D3);
  for (auto& rivi : d3) rivi[sarake::Pisteet] = "0";
  kirjoitaRosteri(D3, d3);
  t.KaudenKisat = 5;
  avaaKisat();
  App::get().click(ruudut.ruutu<Kisat2>().Osallistu);
  kilpa(true);
  for (int lahto = 0; lahto < 4; ++lahto) {
    App::get().click(s.Seuraava);
    ASSERT_TRUE(ajettu());
    s.tick();
  }
  App::get().click(s.Sulje);
  EXPECT_EQ(t.KaudenKisat, 0);
  EXPECT_EQ(t.Vuosi, 1991);
  EXPECT_EQ(t.Kuukausi, 5);
  EXPECT_EQ(t.Divisioona, "2 Divisioona");  // six points lead 3 Divisioona
  EXPECT_TRUE(ruudut.kohde(KohdeId::Lehti).visible());
  for (const Sarja& sarja : sarjat) {
    int summa = 0;
    for (const auto& r : files::readLines(files::resolve(rosterinPolku(sarjaAvaimella(sarja.avain), 1))))
      summa += std::stoi(r);
    EXPECT_EQ(summa, sarja.nimi == t.Divisioona ? 0 : 18) << sarja.avain;
  }
}

// The hub, the competitions, the announcement and a whole race day with its
// board, in both languages: every caption fits its control, and in English
// every text shown comes from the catalogue (drivers' and venues' names are
// shown as they are).
TEST_F(KisapaivaNakymat, TheHubAndARaceDayFitAndComeFromTheCatalogueInEnglish) {
  annaAuto();
  for (kieli::Kieli k : {kieli::Kieli::Suomi, kieli::Kieli::Englanti}) {
    SCOPED_TRACE(kieli::koodi(k));
    resetDialogs();
    Kielellä kielellä(k);
    auto tarkasta = [](const std::string& missä) {
      App::get().redraw();
      for (Form* f : App::get().forms())
        if (f->visible()) EXPECT_EQ(ylivuodot(*f), std::vector<std::string>{}) << missä;
    };
    tarkasta("valikko");
    avaaKisat();
    ruudut.ruutu<Kisat>().show();
    tarkasta("kisat");
    Kisat2& k2 = ruudut.ruutu<Kisat2>();
    k2.show();
    tarkasta("ilmoitus");
    App::get().click(k2.Osallistu);
    tarkasta("kaavio");
    kilpa(true);
    for (int lahto = 0; lahto < 4; ++lahto) {
      App::get().click(s.Seuraava);
      ASSERT_TRUE(ajettu()) << lahto;
      s.tick();
    }
    tarkasta("taulu");
    App::get().click(s.Sulje);
    for (const auto& d : dialogLog()) kieli::näytä(d.prompt), kieli::näytä(d.title);
    if (k == kieli::Kieli::Englanti)
      EXPECT_TRUE(kieli::puuttuvat().empty()) << "Shown without an entry in po/en.po:\n"
                                             << merkintöinä(kieli::puuttuvat());
  }
}

}  // namespace
