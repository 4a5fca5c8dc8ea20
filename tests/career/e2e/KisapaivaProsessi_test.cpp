// A whole league race day against the real race program: the career's
// screens over a copy of build/game, clicked as a player would, start
// `Data/kisa` for every heat of the player; each race follows its own input
// script (a driver who revs, launches after green and closes the board),
// and the day goes on from what the race program wrote.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "career/Ruudut.h"
#include "career/menu/Valikko.h"
#include "common/CarFiles.h"
#include "career/model/Pelitilanne.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Kisat.h"
#include "career/season/Kisat2.h"
#include "career/season/Rosters.h"
#include "career/season/Sijoitus.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "tests/support/CareerScreens.h"
#include "tests/support/Screens.h"
#include "tests/support/ScratchDir.h"

using namespace forms;
using namespace ura;

namespace {

namespace fs = std::filesystem;

constexpr const char* Kuljettaja =
    "waitfor Kisa\ndown Up\nwaitlike Kisa Valo4 Viher 30000\nwait 300\ndown Space\nwait 100\nup Space\nwaitfor Taulu 60000\n"
    "wait 200\nkey Return\n";

struct KisapaivaProsessi : ::testing::Test {
  TestiKello kello;  // each race goes by its ticks, not the wall clock
  ScratchDir game;
  Pelitilanne t;
  std::unique_ptr<Ruudut> ruudut;

  void SetUp() override {
    initScreens();
    resetDialogs();
    fs::copy(PELVANTO2_GAME_DIR, game.path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(game / "Data/kisa")) << "the race program is not built";
    files::setInstallDir(game.path());
    ini("[Musat]\r\nMusaPäällä=0\r\n[Säädöt]\r\nnopeus=2\r\nautosave=1\r\n");
    const fs::path kuljettaja = game.write("kuljettaja.txt", Kuljettaja);
    // Each race follows the driver's script through the race program's own
    // variable; the career side is clicked here.
    ::setenv("PELVANTO2_RACE_SCRIPT", kuljettaja.c_str(), 1);
    ::setenv("PELVANTO2_LOG", (game / "kisat.log").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PELVANTO2_RACE_SCRIPT");
    ::unsetenv("PELVANTO2_LOG");
  }
  void ini(const std::string& teksti) { game.write("Data/setup.ini", files::utf8ToCp1252(teksti)); }

  // The player in 3 Divisioona with the dearest car of the installation;
  // the rivals drive the installation's cars.
  void ura() {
    std::vector<std::string> autot = autoLista();
    ASSERT_GE(autot.size(), 2u);
    std::string paras = autot.front();
    for (const auto& a : autot)
      if (lueAutoTiedot(a).AutoHinta > lueAutoTiedot(paras).AutoHinta) paras = a;
    for (int s = 0; s < SarjojenMaara; ++s) {
      SarjaTaulukko taulu;
      for (int i = 0; i < SarjanKuljettajat; ++i)
        taulu[i] = {"Kuski " + std::to_string(s) + "-" + std::to_string(i), "0",
                    autot[static_cast<std::size_t>(i) % autot.size()], std::to_string(60 + 5 * i)};
      if (s == 6) taulu[15] = {"Pelaaja", "0", paras, "120"};
      kirjoitaRosteri(s, taulu);
    }
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    otaAutoKayttoon(t, paras, lueAutoTiedot(paras), lueKuva(autonKuvaPolku(paras)), rng());
    ruudut = std::make_unique<Ruudut>(t);
    ruudut->valikko().show();
  }
};

TEST_F(KisapaivaProsessi, AWholeRaceDayWithTheRealRaceProgram) {
  ura();
  ruudut->valikko().avaa(5);
  App::get().click(ruudut->ruutu<Kisat>().Varttimaili);
  App::get().click(ruudut->ruutu<Kisat2>().Osallistu);
  Sijoitus& s = ruudut->ruutu<Sijoitus>();
  ASSERT_TRUE(s.visible());

  const float alku = t.Raha;
  int lahtoja = 0, voitot = 0;
  for (int tikit = 0; !s.Taulu.visible; ++tikit) {
    ASSERT_LT(tikit, 20);
    if (s.paiva().PelaajaMukana) {
      App::get().click(s.Seuraava);
      ASSERT_TRUE(odotaAjettu(120, &t)) << "heat " << lahtoja << "\n" << game.read("kisat.log");
      ++lahtoja;
      voitot += lueLippu("voitto.tmp");
    }
    s.tick();
  }
  RecordProperty("heats", lahtoja);
  RecordProperty("wins", voitot);
  // The player races until beaten: every heat but the last was won.
  EXPECT_GE(lahtoja, 1);
  EXPECT_GE(voitot, lahtoja - 1);
  const bool paivanVoittaja = voitot == 4;
  EXPECT_EQ(s.Nimi[30]->caption == "Pelaaja", paivanVoittaja);
  const int kisaVoitot = std::max(voitot - 1, 0);  // round 1 pays no heat prize
  EXPECT_FLOAT_EQ(t.Raha, alku + 100.0f * kisaVoitot + (paivanVoittaja ? 1000 : 0));
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("e2e_kisapaiva_taulu")));

  App::get().click(s.Sulje);
  EXPECT_EQ(t.Kuukausi, 6);
  EXPECT_TRUE(fs::exists(game / "Data/tilanteet/AutoSave.sav"));
  // The player's series is on disk in the order of the day's points.
  const auto nimet = files::readLines(files::resolve("Data\\nimet\\d3nimet.div"));
  const auto pisteet = files::readLines(files::resolve("Data\\nimet\\d3pisteet.div"));
  ASSERT_EQ(pisteet.size(), 16u);
  EXPECT_TRUE(std::is_sorted(pisteet.begin(), pisteet.end(),
                             [](const std::string& a, const std::string& b) { return std::stoi(a) > std::stoi(b); }));
  const auto oma = std::find(nimet.begin(), nimet.end(), "Pelaaja") - nimet.begin();
  const int pisteetVoitoilla[] = {0, 1, 2, 4, 6};
  EXPECT_EQ(pisteet[static_cast<std::size_t>(oma)], std::to_string(pisteetVoitoilla[voitot]));
  for (const auto& d : dialogLog()) ADD_FAILURE() << "dialog: " << d.prompt;
}

}  // namespace
