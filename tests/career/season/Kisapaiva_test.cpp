// A race day run through its rules over a test installation, the race
// program replaced by a stand-in that writes the result files at once.
#include "career/season/Kisapaiva.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <numeric>

#include "career/model/Pelitilanne.h"
#include "career/season/KisaLahto.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Rosters.h"
#include "common/Ini.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"

namespace {

// The series indices of 3 Divisioona and 2 Divisioona; the player's row is placed in table D3.
constexpr int D3 = 6, D2 = 5;

std::vector<std::string> rivit(const TestInstallation& a, const std::string& tiedosto) {
  // Reads a file under Data/ and splits it into lines.
  return files::splitLines(a.read("Data/" + tiedosto));
}

// Adds up a series' points file. With sixteen rows at zero, one raced day brings the total to 18.
int pisteSumma(const TestInstallation& a, const char* avain) {
  int summa = 0;
  for (const auto& r : rivit(a, std::string("nimet/") + avain + "pisteet.div")) summa += std::stoi(r);
  return summa;
}

struct KisapaivaTest : ::testing::Test {
  TestInstallation asennus;
  Pelitilanne t;
  Kisapaiva p;
  Rnd r{42};
  RecordingGuard g;
  int lahtoja = 0;

  // Writes zero-point rosters for every series, then installs and equips the player's car.
  // SponMaksu of 50 is paid per heat, and SponBonus of 700 is expected on top of the prize for
  // winning the day.
  KisapaivaTest() {
    for (int s = 0; s < SarjojenMaara; ++s) kirjoitaRosteri(s, sarja(s, "0"));
    asennaAuto(asennus, "Kaara", 7000);
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    otaAutoKayttoon(t, "Kaara", testiAuto(7000), Kuva::tavuista("BM auto"), r);
    t.SponMaksu = 50;
    t.SponBonus = 700;
  }

  static SarjaTaulukko sarja(int s, const std::string& pisteet) {
    SarjaTaulukko taulu;
    for (int i = 0; i < SarjanKuljettajat; ++i)
      taulu[i] = {"S" + std::to_string(s) + " K" + std::to_string(i), pisteet,
                  "auto" + std::to_string(i), std::to_string(100 + 10 * i)};
    // Only 3 Divisioona holds the player, in its last row, with the fixture car.
    if (s == D3) taulu[15] = {"Pelaaja", pisteet, "Kaara", "120"};
    return taulu;
  }

  // "Seuraava Kisa" and, when a race starts, the race program's answer.
  SeuraavaKisa ajaLahto(bool voitti) {
    // seuraavaKisa decides whether a heat may start. ajaKisa runs only when it says aja, and the
    // passed function counts starts and writes the win and run flags at once.
    SeuraavaKisa s = seuraavaKisa(p, t, r);
    if (s.aja)
      ajaKisa(p, t, r, [&](Pelitilanne&, Rnd&) {
        ++lahtoja;
        kirjoitaLippu("voitto.tmp", voitti);
        kirjoitaLippu("ajettu.tmp", true);
        return true;
      });
    return s;
  }

  void aloitaPaiva() {
    // The day is set up first and then activated; activation must succeed and report no fault.
    aloitaSarjakisa(p, t);
    ASSERT_TRUE(aktivoi(p, t, r, g));
    ASSERT_TRUE(g.codes.empty());
  }

  std::string kaikkiRosterit() const {
    std::string kaikki;
    // Joins each file's name and contents under Data/nimet, so two snapshots differ whenever any
    // roster file was written.
    for (const auto& e : std::filesystem::directory_iterator(asennus.dir / "Data/nimet"))
      kaikki += e.path().filename().string() + ":" + asennus.read("Data/nimet/" + e.path().filename().string());
    return kaikki;
  }
};

TEST_F(KisapaivaTest, APlayerWhoWinsEveryHeatIsPaidAndScoresSix) {
  aloitaPaiva();
  // Money is read after the day has started, so only what the heats pay is counted.
  const float alku = t.Raha;
  for (int lahto = 0; lahto < 4; ++lahto) {
    SeuraavaKisa s = ajaLahto(true);
    ASSERT_TRUE(s.aja) << s.puute;
    EXPECT_TRUE(s.varoitus.empty());
    const Tikki tk = tikki(p, t, r);
    // The first three heats move on to the next round, and the fourth is the final.
    EXPECT_EQ(tk.tila, lahto < 3 ? Tikki::Eteni : Tikki::Finaali) << lahto;
    // Kierros moves two on the first heat and one after that, capped at 5: 3, 4, 5, 5.
    EXPECT_EQ(p.Kierros, std::min(lahto + 3, 5));
    if (lahto < 3) {
      // The opponent file names the player's next rival.
      auto vastus = vastustajaVaiheessa(p.kaavio, lahto + 2, "Pelaaja");
      ASSERT_TRUE(vastus);
      EXPECT_EQ(rivit(asennus, "vastus.tmp")[0], (*vastus)[sarake::Auto]);
    }
  }
  EXPECT_EQ(lahtoja, 4);
  EXPECT_EQ(p.kaavio.nimi(30), "Pelaaja");
  // Three heat prizes of 100 and the 1000 win prize for 3 Divisioona, the 700 bonus, and four heat
  // payments of 50.
  EXPECT_FLOAT_EQ(t.Raha, alku + 3 * 100 + 1000 + 700 + 4 * 50);

  // The series' files now run in the order of the day's race points.
  EXPECT_EQ(rivit(asennus, "nimet/d3nimet.div")[0], "Pelaaja");
  // Points are written in day-point order, so the winner's 6 heads the file.
  EXPECT_EQ(rivit(asennus, "nimet/d3pisteet.div"),
            (std::vector<std::string>{"6", "4", "2", "2", "1", "1", "1", "1", "0", "0", "0", "0",
                                      "0", "0", "0", "0"}));
  // Afterwards the tick does nothing until the board is closed.
  kirjoitaLippu("ajettu.tmp", true);
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Odottaa);
  EXPECT_TRUE(ajaLahto(true).ohi);
}

TEST_F(KisapaivaTest, BeatenInRoundOneTheRestIsDecidedOnThreeTicksWithoutInput) {
  aloitaPaiva();
  const float alku = t.Raha;
  // With no heat run yet, there is no run flag for the tick to take, so it waits.
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Odottaa);  // no heat run yet
  ajaLahto(false);
  // The lost heat is taken, and the player drops out of the day.
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  EXPECT_FALSE(p.PelaajaMukana);
  // Each later tick decides one round without the player; the third one reaches the final.
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Finaali);
  EXPECT_EQ(lahtoja, 1);
  // Only the one heat is paid, and a first-round loss earns no prize.
  EXPECT_FLOAT_EQ(t.Raha, alku + 50);
  const auto nimet = rivit(asennus, "nimet/d3nimet.div");
  const auto pisteet = rivit(asennus, "nimet/d3pisteet.div");
  const auto oma = std::find(nimet.begin(), nimet.end(), "Pelaaja") - nimet.begin();
  // Losing in the first round gives 0 day points.
  EXPECT_EQ(pisteet[static_cast<std::size_t>(oma)], "0");
}

TEST_F(KisapaivaTest, ACarThatIsNotReadyLosesTheHeatOfALaterRound) {
  aloitaPaiva();
  ajaLahto(true);
  ASSERT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  // Clearing the first part removes the engine.
  t.Osa[0].clear();  // the engine is gone
  SeuraavaKisa s = ajaLahto(true);
  // The heat is not run, and puute gives the reason shown to the player.
  EXPECT_FALSE(s.aja);
  EXPECT_EQ(s.puute, "Sinulla ei ole moottoria!");
  EXPECT_TRUE(t.AutoKesken);
  // The heat counts as lost, so the win flag is written as "False".
  EXPECT_EQ(rivit(asennus, "voitto.tmp"), std::vector<std::string>{"False"});
  // With no race running, the loss is taken on the very next tick.
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Eteni);  // no race to wait for
  EXPECT_FALSE(p.PelaajaMukana);
  EXPECT_FALSE(vastustajaVaiheessa(p.kaavio, 3, "Pelaaja"));
  EXPECT_EQ(lahtoja, 1);
}

TEST_F(KisapaivaTest, GivingUpLeavesBeforeTheFirstHeatAndLetsTheTimerFinishLater) {
  aloitaPaiva();
  // Giving up is allowed before the first heat.
  EXPECT_TRUE(keskeyta(p));

  aloitaPaiva();
  ajaLahto(true);
  ASSERT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  // After a heat has been run, giving up is refused, and the ticks finish the day.
  EXPECT_FALSE(keskeyta(p));
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Finaali);
  const auto nimet = rivit(asennus, "nimet/d3nimet.div");
  const auto oma = std::find(nimet.begin(), nimet.end(), "Pelaaja") - nimet.begin();
  // The player won round one and then dropped out, so the player ends with the one point of a
  // quarterfinal loser.
  EXPECT_EQ(rivit(asennus, "nimet/d3pisteet.div")[static_cast<std::size_t>(oma)], "1");
}

TEST_F(KisapaivaTest, AnOpponentWithoutACarIsReplacedWithAWarning) {
  SarjaTaulukko d3 = sarja(D3, "0");
  // Every 3 Divisioona driver loses their car, so no rival the player meets has one.
  for (auto& rivi : d3) rivi[sarake::Auto].clear();
  kirjoitaRosteri(D3, d3);
  aloitaPaiva();
  SeuraavaKisa s = ajaLahto(true);
  EXPECT_EQ(s.varoitus, VastusAutoPuuttuu);
  const auto vastus = rivit(asennus, "vastus.tmp");
  // The replacement rival is a fixed car, and its values fill the eight lines of vastus.tmp.
  ASSERT_EQ(vastus.size(), 8u);
  EXPECT_EQ(vastus[0], "Opel_Ascona");
  EXPECT_EQ(vastus[1], " 100 ");
  EXPECT_EQ(rivit(asennus, "hajo.tmp"), (std::vector<std::string>{" 100 ", " 100 ", " 100 ", " 100 "}));
}

TEST_F(KisapaivaTest, AFlagThatCannotBeReadIsReportedOnceAndTheTickRetried) {
  aloitaPaiva();
  ajaLahto(true);
  const float alku = t.Raha;
  // Removing the run flag makes the next read fail.
  std::filesystem::remove(asennus.dir / "Data/ajettu.tmp");
  Tikki eka = tikki(p, t, r);
  EXPECT_EQ(eka.tila, Tikki::Lukuvika);
  ASSERT_TRUE(eka.vika);
  // A missing file is reported once as FileNotFound.
  EXPECT_EQ(eka.vika->code(), fault::FileNotFound);
  // An empty flag counts as still being written: the read fails again but nothing is reported, and
  // the round and money stay as they were.
  asennus.write("Data/ajettu.tmp", "");  // being written: empty
  Tikki toka = tikki(p, t, r);
  EXPECT_EQ(toka.tila, Tikki::Lukuvika);
  EXPECT_FALSE(toka.vika);
  EXPECT_EQ(p.Kierros, 1);
  EXPECT_FLOAT_EQ(t.Raha, alku);

  kirjoitaLippu("ajettu.tmp", true);
  // Once the flag is whole, the tick takes the heat and the round moves from 1 to 3.
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  EXPECT_EQ(p.Kierros, 3);
}

TEST_F(KisapaivaTest, AMissingRosterMarksTheDayAndNoHeatIsRaced) {
  // With one roster file gone, activation still returns true but records the fault, and the day is
  // closed so no heat can start.
  std::filesystem::remove(asennus.dir / "Data/nimet/d3hpt.div");
  aloitaSarjakisa(p, t);
  EXPECT_TRUE(aktivoi(p, t, r, g));
  EXPECT_EQ(g.codes, std::vector<int>{fault::FileNotFound});
  EXPECT_TRUE(seuraavaKisa(p, t, r).ohi);
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Odottaa);
}

// ---- the end of the day ---------------------------------------------------------------

void pelaaPaiva(KisapaivaTest& f) {
  // Runs at most four heats, winning each one and ticking after it, and stops early once the
  // bracket is done.
  for (int i = 0; i < 4 && !f.p.kaavio.paivaOhi(); ++i) {
    f.ajaLahto(true);
    tikki(f.p, f.t, f.r);
  }
  ASSERT_TRUE(f.p.kaavio.paivaOhi());
}

TEST_F(KisapaivaTest, ALeagueDayMovesTheCalendarAndTheOtherSeriesRaceTheirDays) {
  aloitaPaiva();
  pelaaPaiva(*this);
  bool vaihtui = false;
  // The day is the first of the season, so the season change callback must not run.
  EXPECT_TRUE(kisapaivanLoppu(p, t, r, g, [&] { vaihtui = true; }));
  EXPECT_FALSE(vaihtui);
  // The month advances by one, and one more race is counted.
  EXPECT_EQ(t.Kuukausi, 6);
  EXPECT_EQ(t.KaudenKisat, 1);
  // Every series ends its day with 18 points, so the series the player was not in raced too.
  for (const Sarja& s : sarjat) EXPECT_EQ(pisteSumma(asennus, s.avain), 18) << s.avain;
  EXPECT_TRUE(g.codes.empty());
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "Data/tilanteet/AutoSave.sav"));
}

TEST_F(KisapaivaTest, TheSixthDayChangesTheSeasonBeforeTheOtherSeriesRace) {
  // Five race days behind every series: 90 points each.
  for (int s = 0; s < SarjojenMaara; ++s) {
    SarjaTaulukko taulu = sarja(s, "5");
    taulu[0][sarake::Pisteet] = "15";
    kirjoitaRosteri(s, taulu);
  }
  t.KaudenKisat = 5;
  aloitaPaiva();
  pelaaPaiva(*this);
  int kutsuja = 0;
  // Runs when the sixth race is counted. It checks that the tables were reloaded and sorted, that
  // 2 Divisioona has not raced yet and that 3 Divisioona already holds the player's day, then acts
  // out a season change.
  auto kaudenVaihto = [&] {
    ++kutsuja;
    EXPECT_EQ(t.KaudenKisat, 6);
    // The tables are fresh from the files and sorted; the others have not raced.
    EXPECT_EQ(t.Kilpailijat[0][0][sarake::Pisteet], "15");
    EXPECT_EQ(pisteSumma(asennus, "d2"), 90);
    EXPECT_GT(pisteSumma(asennus, "d3"), 90);
    // A season change: points start again, the player goes up a series.
    for (int s = 0; s < SarjojenMaara; ++s) kirjoitaRosteri(s, sarja(s, "0"));
    t.KaudenKisat = 0;
    t.Divisioona = "2 Divisioona";
  };
  kisapaivanLoppu(p, t, r, g, kaudenVaihto);
  EXPECT_EQ(kutsuja, 1);
  // The player's new series does not race this day, while the old one and the others do, from the
  // rosters the callback reset.
  EXPECT_EQ(pisteSumma(asennus, "d2"), 0);   // the player's new series waits
  EXPECT_EQ(pisteSumma(asennus, "d3"), 18);  // the old one raced without them
  EXPECT_EQ(pisteSumma(asennus, "mm"), 18);
}

TEST_F(KisapaivaTest, ACupEventWritesNoRosterAndKeepsTheCalendar) {
  // The points carry spaces, which shows the cup roster is left as written.
  SarjaTaulukko cup = sarja(0, " 0 ");
  kirjoitaRosteri(CupinTunnus, cup, true);
  // A snapshot of every roster file, taken before the cup, to compare against afterwards.
  const std::string ennen = kaikkiRosterit();
  t.KaudenKisat = 5;
  aloitaOsakilpailu(p, t, 5000, true);
  EXPECT_EQ(t.KisaTyyppi, "Osakilpailu");
  ASSERT_TRUE(aktivoi(p, t, r, g));
  EXPECT_EQ(p.SarjaTunnus, "osa");
  const auto& rivit0 = p.kaavio.rivit;
  // The player is put into the cup field once among the first sixteen rows.
  EXPECT_EQ(std::count_if(rivit0.begin(), rivit0.begin() + 16,
                          [](const KuljettajaRivi& k) { return k[sarake::Nimi] == "Pelaaja"; }),
            1);
  const float alku = t.Raha;
  ajaLahto(true);
  // The fifth line of vastus.tmp carries the turbo flag of the cup's class.
  EXPECT_EQ(rivit(asennus, "vastus.tmp")[4], "True");  // the class's turbo
  tikki(p, t, r);
  pelaaPaiva(*this);
  // The 5000 cup prize, the 700 bonus and four heat payments of 50.
  EXPECT_FLOAT_EQ(t.Raha, alku + 5000 + 700 + 4 * 50);
  EXPECT_TRUE(kisapaivanLoppu(p, t, r, g, [] { FAIL() << "no season change after a cup"; }));
  // A cup writes no roster, and the month and race count stay as they were.
  EXPECT_EQ(kaikkiRosterit(), ennen);
  EXPECT_EQ(t.Kuukausi, 5);
  EXPECT_EQ(t.KaudenKisat, 5);
}

TEST_F(KisapaivaTest, TheAutomaticSaveFollowsTheOption) {
  for (const char* arvo : {"0", "1"}) {
    ini::writeString(ini::setupFile(), "Säädöt", "autosave", arvo);
    // The save from the previous pass is removed, so its presence can only come from this pass.
    std::filesystem::remove(asennus.dir / "Data/tilanteet/AutoSave.sav");
    aloitaPaiva();
    pelaaPaiva(*this);
    kisapaivanLoppu(p, t, r, g, [] {});
    EXPECT_EQ(std::filesystem::exists(asennus.dir / "Data/tilanteet/AutoSave.sav"), arvo[0] == '1');
  }
}

// ---- the race order -----------------------------------------------------------------------

TEST_F(KisapaivaTest, TheOrderCarriesTheCarTheTrackAndTheSticker) {
  t.Divisioona = "SM";
  // The race order is written for SM, whose track factor is 2.5.
  kirjoitaKisatilaus(t, r);
  const auto tiedot = rivit(asennus, "tiedot.tmp");
  ASSERT_EQ(tiedot.size(), 21u);
  EXPECT_EQ(tiedot[0], printform::whole(t.Hp));
  EXPECT_EQ(tiedot[7], t.Vaihteistotyyppi);
  EXPECT_EQ(tiedot[9], " ,7 ");
  EXPECT_EQ(tiedot[11], " 100 ");
  EXPECT_EQ(tiedot[16], t.AaniTiedosto);
  EXPECT_EQ(tiedot[18], "False");
  // Who drives, for the race's records: Windows-1252 on disk.
  t.PelaajanNimi = "Matti Meikäläinen";
  t.AutoNimi = "Norrvik Kotka";
  kirjoitaKisatilaus(t, r);
  EXPECT_EQ(rivit(asennus, "kisaaja.tmp"),
            (std::vector<std::string>{"Matti Meik\xE4l\xE4inen", "Norrvik Kotka"}));
  const auto rata = rivit(asennus, "ratatiedot.tmp");
  ASSERT_EQ(rata.size(), 3u);
  // The third line of ratatiedot.tmp divided by 2.5 must be a whole number from 10 to 59; for
  // example 25 gives 10.
  const double tiheys = printform::toNumber(rata[2]) / 2.5;
  EXPECT_EQ(tiheys, std::floor(tiheys));
  EXPECT_GE(tiheys, 10);
  EXPECT_LE(tiheys, 59);
  // With no sticker, sponssi.tmp says "False" and no sticker file is written; the car image is
  // still written.
  EXPECT_EQ(rivit(asennus, "sponssi.tmp"), std::vector<std::string>{"False"});
  EXPECT_EQ(asennus.read("Data/OmaAuto.tmp"), "BM auto");
  EXPECT_FALSE(std::filesystem::exists(asennus.dir / "Data/OmaSpon.tmp"));

  // Once a sticker is set, the flag turns "True" and its bytes are written next to the car's.
  t.SponKuva = Kuva::tavuista("BM tarra");
  kirjoitaKisatilaus(t, r);
  EXPECT_EQ(rivit(asennus, "sponssi.tmp"), std::vector<std::string>{"True"});
  EXPECT_EQ(asennus.read("Data/OmaSpon.tmp"), "BM tarra");
}

TEST(Vastustaja, TheTestDriveOpponentIsFixed) {
  TestInstallation asennus;
  kirjoitaVastus(koeajoVastustaja());
  // Each value is written on its own line ending in CRLF, and the first line is empty.
  EXPECT_EQ(asennus.read("Data/vastus.tmp"),
            "\r\n 50 \r\n 4 \r\n 35 \r\nFalse\r\n 0 \r\n 26 \r\n 5 \r\n");
}

TEST(Vastustaja, DrawnValuesStayInTheirRanges) {
  Rnd r(9);
  bool turboja = false, puolitettuja = false;
  // 500 draws check every range and that both turbo and four gears appear at least once.
  for (int i = 0; i < 500; ++i) {
    const Vastustaja v = kisaVastustaja("Kupla", 200, r);
    EXPECT_EQ(v.autoNimi, "Kupla");
    EXPECT_TRUE(v.vaihteet == 4 || v.vaihteet == 5);
    EXPECT_GE(v.pito, 50);
    EXPECT_LT(v.pito, 150);
    EXPECT_TRUE(v.putkisto == 0 || (v.putkisto >= 2 && v.putkisto <= 19));
    EXPECT_GE(v.rajoitin, 24);
    EXPECT_LE(v.rajoitin, 37);
    EXPECT_GE(v.vali, v.vaihteet == 4 ? 0 : 1);
    EXPECT_LE(v.vali, v.vaihteet == 4 ? 6 : 13);
    turboja |= v.turbo;
    puolitettuja |= v.vaihteet == 4;
    // With the last argument false, the drawn rival never has a turbo.
    EXPECT_FALSE(kisaVastustaja("Kupla", 200, r, false).turbo);
  }
  EXPECT_TRUE(turboja);
  EXPECT_TRUE(puolitettuja);
}

TEST(RataKerroin, DensestCrowdAtTheTop) {
  const std::pair<const char*, double> tapaukset[] = {
      {"MM", 1}, {"Euro", 1.5}, {"Scandi", 2}, {"SM", 2.5}, {"1 Divisioona", 3},
      {"2 Divisioona", 4}, {"3 Divisioona", 5}};
  for (auto [nimi, kerroin] : tapaukset) EXPECT_EQ(rataKerroin(nimi), kerroin) << nimi;
}

TEST(SarjanPalkinnot, GrowWithTheSeriesAndAUnknownSeriesPaysNothing) {
  struct Tapaus {
    const char* sarja;
    int voitto, kisa;
  };
  const Tapaus tapaukset[] = {{"MM", 30000, 3000},          {"Euro", 20000, 2000}, {"Scandi", 16000, 1600},
                              {"SM", 10000, 1000},          {"1 Divisioona", 6000, 600},
                              {"2 Divisioona", 2000, 200},  {"3 Divisioona", 1000, 100},
                              {"Kupla", 0, 0}};
  // Any name outside the seven series pays nothing for either sum.
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(sarjanPalkinnot(t.sarja).voittoSumma, t.voitto) << t.sarja;
    EXPECT_EQ(sarjanPalkinnot(t.sarja).kisaSumma, t.kisa) << t.sarja;
  }
}

}  // namespace

namespace {

// A race program as the career sees it: running until `loppuu`.
struct Kisaohjelma {
  // The flag is shared, so the process::Child held in t sees loppuu from this object.
  std::shared_ptr<std::atomic<bool>> kaynnissa = std::make_shared<std::atomic<bool>>(true);
  void aloita(Pelitilanne& t) {
    t.Kisaohjelma = process::Child(kaynnissa);
    // Marks that a race result is expected, which makes the tick wait while the program runs.
    t.KisanTulosOdottaa = true;
  }
  void loppuu() { kaynnissa->store(false); }
};

TEST_F(KisapaivaTest, ClicksAndKeysWhileAHeatIsUnderWayStartNothingAndPayNothing) {
  aloitaPaiva();
  const float alku = t.Raha;
  ASSERT_TRUE(ajaLahto(true).aja);
  const std::string vastus = asennus.read("Data/vastus.tmp");
  // Four more clicks before the tick has taken the heat's result.
  for (int klikki = 0; klikki < 4; ++klikki) {
    SeuraavaKisa s = ajaLahto(true);
    EXPECT_TRUE(s.kesken);
    EXPECT_FALSE(s.aja);
  }
  EXPECT_EQ(lahtoja, 1);
  // Only the first heat was paid, and the opponent file was not rewritten.
  EXPECT_FLOAT_EQ(t.Raha, alku + 50);
  EXPECT_EQ(asennus.read("Data/vastus.tmp"), vastus);
  // Once the result is taken the next heat starts and is paid once.
  ASSERT_EQ(tikki(p, t, r).tila, Tikki::Eteni);
  // Once the tick has taken the result, the next heat starts and adds one more payment of 50.
  EXPECT_TRUE(ajaLahto(true).aja);
  EXPECT_EQ(lahtoja, 2);
  EXPECT_FLOAT_EQ(t.Raha, alku + 100);
}

TEST_F(KisapaivaTest, ARaceProgramStartedElsewhereKeepsTheHeatWaitingWithItsFilesUntouched) {
  aloitaPaiva();
  Kisaohjelma koeajo;
  koeajo.aloita(t);  // a test drive still running
  asennus.write("Data/vastus.tmp", "koeajon vastus");
  const float alku = t.Raha;
  // Another race program is running, so the heat waits and leaves vastus.tmp as it was.
  EXPECT_TRUE(ajaLahto(true).kesken);
  EXPECT_EQ(asennus.read("Data/vastus.tmp"), "koeajon vastus");
  EXPECT_EQ(lahtoja, 0);
  EXPECT_FLOAT_EQ(t.Raha, alku);
  // The launcher itself refuses too, whoever calls it.
  EXPECT_FALSE(Kisa(t, r));
  koeajo.loppuu();
  EXPECT_FALSE(kisaohjelmaKaynnissa(t));
}

TEST_F(KisapaivaTest, ARaceProgramThatEndedWithoutAResultLosesTheHeatOnceAndItIsNotRunAgain) {
  aloitaPaiva();
  const float alku = t.Raha;
  Kisaohjelma kisa;
  ASSERT_TRUE(seuraavaKisa(p, t, r).aja);
  // The program is started but writes no result files.
  ajaKisa(p, t, r, [&](Pelitilanne& tt, Rnd&) {
    ++lahtoja;
    kisa.aloita(tt);
    return true;
  });
  // While the program runs, the tick waits.
  EXPECT_EQ(tikki(p, t, r).tila, Tikki::Odottaa);  // still racing
  kisa.loppuu();  // closed, killed or crashed before writing anything
  // When the program ends with no result, the heat is reported once as tuloksetta and counted as
  // lost.
  const Tikki k = tikki(p, t, r);
  EXPECT_TRUE(k.tuloksetta);
  EXPECT_EQ(k.tila, Tikki::Eteni);
  EXPECT_FALSE(p.PelaajaMukana);
  EXPECT_EQ(rivit(asennus, "voitto.tmp"), std::vector<std::string>{"False"});
  // Reported once; the day goes on without the player and the heat is not run again.
  for (int kierros = 0; kierros < 3; ++kierros) {
    const Tikki seuraava = tikki(p, t, r);
    EXPECT_FALSE(seuraava.tuloksetta);
    EXPECT_EQ(seuraava.tila, kierros < 2 ? Tikki::Eteni : Tikki::Finaali);
  }
  // The later ticks finish the day without the player, and the heat is never started again.
  EXPECT_TRUE(ajaLahto(true).ohi);
  EXPECT_EQ(lahtoja, 1);
  EXPECT_FLOAT_EQ(t.Raha, alku + 50);
}

}  // namespace
