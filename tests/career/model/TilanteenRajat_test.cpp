// The career's ranges on loading: every number line of a saved game, put to
// the extremes a file can hold, either loads a career that keeps its ranges
// or is refused whole through the fault handler with nothing changed.
#include "career/model/TilanteenRajat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/model/TechnicalModel.h"
#include "career/season/AloitusSaannot.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"

namespace {

std::string tavut(const std::vector<std::string>& rivit) {
  std::string s;
  for (const auto& r : rivit) s += r + "\r\n";
  return s;
}

// taysiTilanne() without a picture (line 1 "0": no .kuv to look for).
Pelitilanne ura() {
  Pelitilanne t = taysiTilanne();
  t.AutoKuva = Kuva();
  return t;
}

// 0-based lines of the save of ura() that hold a number (Long, Single,
// Boolean, list count, asking price, sponsor fee).
std::vector<std::size_t> lukurivit() {
  std::vector<std::size_t> r = {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 22, 23, 25, 26, 28};
  for (std::size_t i = 31; i <= 44; ++i) r.push_back(i);   // OsaRaja
  for (std::size_t i = 59; i <= 83; ++i) r.push_back(i);   // Tyostetty, adjustments, wear
  // The lists: counts at 532, 536, 541, 544, 551; prices at 538, 540, 543;
  // sponsor fees at 546, 548, 550.
  for (std::size_t i : {532, 536, 538, 540, 541, 543, 544, 546, 548, 550, 551}) r.push_back(i);
  return r;
}

const char* const Ääriarvot[] = {" 0 ",      "-1 ",    " 2147483647 ", "-2147483648 ", " 1E+30 ",
                                 "-1E+30 ",  "NaN",    "",             "teksti",       " 1E+10 "};

struct Tulos {
  Luku luku;
  std::vector<int> viat;
};

Tulos lataa(const TestInstallation& inst, const std::vector<std::string>& rivit, Pelitilanne& t) {
  inst.write("Data/tilanteet/Koe.sav", tavut(rivit));
  RecordingGuard g;
  const Luku l = lueTilanne("Koe", t, g);
  return {l, g.codes};
}

// The lines of ura() as the game saves it.
std::vector<std::string> ehjatRivit(const TestInstallation& inst) {
  RecordingGuard kirjoitus;
  kirjoitaTilanne(ura(), "Ehja", kirjoitus);
  return files::splitLines(files::decodeText(inst.read("Data/tilanteet/Ehja.sav")));
}

TEST(TilanteenRajat, EveryNumberLineAtEveryExtremeLoadsInRangeOrIsRefusedWholeWithADialog) {
  TestInstallation inst;
  const std::vector<std::string> ehja = ehjatRivit(inst);
  ASSERT_EQ(ehja.size(), 554u);
  ASSERT_EQ(ehja[546], "700");  // the first sponsor's fee

  for (std::size_t rivi : lukurivit())
    for (const char* arvo : Ääriarvot) {
      std::vector<std::string> r = ehja;
      r[rivi] = arvo;
      Pelitilanne t = ura();
      t.Raha = 1;  // the career in memory, told apart from the file's
      const std::vector<std::string> ennen = tilanneRiveiksi(t);
      const Tulos tulos = lataa(inst, r, t);
      const std::string rivina = "line " + std::to_string(rivi + 1) + " '" + arvo + "'";
      if (tulos.luku == Luku::Ehja) {
        // Loaded: no fault, every field in range, and the rules run on it.
        EXPECT_TRUE(tulos.viat.empty()) << rivina;
        EXPECT_EQ(rajanYlitys(t), std::nullopt) << rivina;
        RecordingGuard g;
        g.guard.step([&] { laskeTekniikka(t); });
        EXPECT_TRUE(g.codes.empty()) << rivina;
      } else {
        // Refused: the fault handler's dialog, and the career as it was.
        EXPECT_FALSE(tulos.viat.empty()) << rivina;
        EXPECT_EQ(tilanneRiveiksi(t), ennen) << rivina;
      }
    }
}

TEST(TilanteenRajat, TheValuesThatBrokeTheGameAreRefusedWithTheirFault) {
  TestInstallation inst;
  const std::vector<std::string> ehja = ehjatRivit(inst);
  struct Tapaus {
    const char* mika;
    std::size_t rivi;
    const char* arvo;
    int vika;
  };
  const Tapaus tapaukset[] = {
      {"money beyond any career", 1, " 1E+30 ", fault::InvalidProperty},
      {"month that overflows at the next race day", 3, " 2147483647 ", fault::InvalidProperty},
      {"seventh race of a season: the season never changes", 6, " 7 ", fault::InvalidProperty},
      {"sponsor pay beyond a Long", 7, " 1E+10 ", fault::Overflow},
      {"hub speed 0: nothing slides in", 13, " 0 ", fault::InvalidProperty},
      {"hub speed -1", 13, "-1 ", fault::InvalidProperty},
      {"hub speed that overflows", 13, " 2147483647 ", fault::InvalidProperty},
      {"limit reading past the turbo catalogue", 37, " 2147483647 ", fault::InvalidProperty},
      {"negative limit", 31, "-1 ", fault::InvalidProperty},
      {"boost", 77, " 1E+30 ", fault::InvalidProperty},
      {"negative boost", 77, "-1E+30 ", fault::InvalidProperty},
      {"fuel feed", 78, " 2147483647 ", fault::InvalidProperty},
      {"ignition", 79, "-2147483648 ", fault::InvalidProperty},
      {"ignition late", 79, " 11 ", fault::InvalidProperty},
      {"engine condition", 80, " 101 ", fault::InvalidProperty},
      {"sponsor offer's fee", 546, "1E+30", fault::InvalidProperty},
      {"sponsor offer's fee that wrapped", 546, "1E+10", fault::InvalidProperty},
      {"asking price on the market", 543, "1E+30", fault::InvalidProperty},
  };
  for (const Tapaus& c : tapaukset) {
    std::vector<std::string> r = ehja;
    r[c.rivi] = c.arvo;
    Pelitilanne t = ura();
    t.Raha = 1;
    const std::vector<std::string> ennen = tilanneRiveiksi(t);
    const Tulos tulos = lataa(inst, r, t);
    EXPECT_EQ(tulos.luku, Luku::Vioin) << c.mika;
    EXPECT_EQ(tulos.viat, std::vector<int>{c.vika}) << c.mika;
    EXPECT_EQ(tilanneRiveiksi(t), ennen) << c.mika;
  }
  // The edges themselves load.
  for (auto [rivi, arvo] : {std::pair<std::size_t, const char*>{6, " 5 "}, {13, " 1 "}, {13, " 1000 "},
                            {79, "-10 "}, {77, " 10 "}, {37, " 11 "}}) {
    std::vector<std::string> r = ehja;
    r[rivi] = arvo;
    Pelitilanne t = ura();
    EXPECT_EQ(lataa(inst, r, t).luku, Luku::Ehja) << rivi << " " << arvo;
  }
}

TEST(TilanteenRajat, AmountsTypedByThePlayerAreWholeNumbersOnly) {
  struct Tapaus {
    const char* teksti;
    std::optional<long long> summa;
  };
  const Tapaus tapaukset[] = {
      {"4000", 4000},       {" 250 ", 250},  {"0", 0},
      {"1e3", std::nullopt}, {"4000,99", std::nullopt}, {"4000.5", std::nullopt},
      {"-5", std::nullopt},  {"", std::nullopt},        {"  ", std::nullopt},
      {"99999999999999999999999", 1000000000000000LL},
  };
  for (const Tapaus& c : tapaukset) EXPECT_EQ(kokonainenSumma(c.teksti), c.summa) << c.teksti;
}

TEST(TilanteenRajat, AHubSpeedOutsideItsRangeInTheOptionsGivesANewCareerTheDefault) {
  TestInstallation inst;
  struct Tapaus {
    const char* rivi;
    int luettu;
  };
  const Tapaus tapaukset[] = {{"80", 80},       {"1000", 1000}, {"0", 0},   {"-5", 0},
                              {"2147483647", 0}, {"99999999999", 0}, {"x", 0}};
  for (const Tapaus& c : tapaukset) {
    inst.write("Data/setup.ini", std::string("[Säädöt]\r\nscrollaus=") + c.rivi + "\r\n");
    Pelitilanne t;
    lueAloitusasetukset(t);
    EXPECT_EQ(t.Scrollaus, c.luettu) << c.rivi;
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    EXPECT_EQ(t.Scrollaus, c.luettu ? c.luettu : 70) << c.rivi;
  }
}

}  // namespace
