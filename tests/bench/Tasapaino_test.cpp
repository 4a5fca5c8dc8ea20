// The balance of the generated content, played with the career simulator on
// Normaali: a few seeded careers of a season or two, judged by heats and race
// days won and the series reached, never by time.
#include <gtest/gtest.h>

#include <filesystem>

#include "bench/career-sim/Ura.h"
#include "platform/files.h"
#include "tests/content/Installed.h"

using namespace sim;

namespace {

struct Kertymat {
  int kierros1Erat = 0, kierros1Voitot = 0;  // the first season's round-1 heats
  int ekanKaudenPaivaVoitot = 0;              // careers winning a race day in season 1
  int ylennetyt = 0;                          // careers out of 3 Divisioona
  int konkurssit = 0, virheet = 0;
};

// `urat` careers of the strategy, seeds 1.., in a scratch copy of the
// generated installation.
Kertymat pelaa(Strategia s, int urat, int kaudet) {
  const std::filesystem::path kansio = raaputus(installed::game());
  files::setInstallDir(kansio);
  Kertymat k;
  for (int i = 1; i <= urat; ++i) {
    const UranTulos u = pelaaUra({s, Vaikeus::Normaali, kaudet, std::uint64_t(i)});
    k.konkurssit += u.konkurssi;
    k.virheet += u.virheet;
    if (u.kaudet.empty()) continue;
    k.kierros1Erat += u.kaudet[0].kierros1Erat;
    k.kierros1Voitot += u.kaudet[0].kierros1Voitot;
    k.ekanKaudenPaivaVoitot += u.kaudet[0].paivaVoitot > 0;
    const int taso = sarjanTaso(u.kaudet.back().sarjaSeuraavaksi);
    k.ylennetyt += taso > 0;
  }
  std::filesystem::remove_all(kansio);
  return k;
}

double osuus(int osa, int koko) { return koko ? double(osa) / koko : -1; }

}  // namespace

// The dearest stock car the start money buys, raced as it is, wins some of
// its first heats and not most of them; it never gets out of 3 Divisioona.
TEST(Tasapaino, TheBestStockCarWinsSomeFirstHeatsAndStaysDown) {
  const Kertymat k = pelaa(Strategia::Idle, 6, 2);
  EXPECT_EQ(k.virheet, 0);
  EXPECT_EQ(k.kierros1Erat, 6 * 6);
  const double o = osuus(k.kierros1Voitot, k.kierros1Erat);
  EXPECT_GE(o, 0.2) << k.kierros1Voitot << "/" << k.kierros1Erat;
  EXPECT_LE(o, 0.65) << k.kierros1Voitot << "/" << k.kierros1Erat;
  EXPECT_EQ(k.ylennetyt, 0);
}

// The cheapest car, raced as it is, is no way up.
TEST(Tasapaino, TheCheapestCarIsNoWayUp) {
  const Kertymat k = pelaa(Strategia::Halvin, 3, 2);
  EXPECT_EQ(k.virheet, 0);
  EXPECT_LE(osuus(k.kierros1Voitot, k.kierros1Erat), 0.2);
  EXPECT_EQ(k.ylennetyt, 0);
}

// A player who upgrades sensibly wins race days in the first season, is
// promoted within two and never goes bankrupt.
TEST(Tasapaino, TheSensiblePlayerWinsAndIsPromotedEarly) {
  const Kertymat k = pelaa(Strategia::Jarkeva, 3, 2);
  EXPECT_EQ(k.virheet, 0);
  EXPECT_EQ(k.konkurssit, 0);
  EXPECT_GE(osuus(k.kierros1Voitot, k.kierros1Erat), 0.6) << k.kierros1Voitot << "/" << k.kierros1Erat;
  EXPECT_EQ(k.ekanKaudenPaivaVoitot, 3);
  EXPECT_GE(k.ylennetyt, 2);
}
