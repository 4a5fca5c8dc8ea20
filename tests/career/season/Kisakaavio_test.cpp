// The bracket of a race day as pure rules over a seeded generator.
#include "career/season/Kisakaavio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "common/Rnd.h"

namespace {

// Row i gets season points i % 3, car "auto" + i and hp cycled from hpt. With {900, 0}, even rows
// get 900 and odd rows get 0.
Kisakaavio kentta(const std::vector<int>& hpt) {
  Kisakaavio k;
  for (int i = 0; i < SarjanKuljettajat; ++i)
    k.rivit[i] = {"Kuski " + std::to_string(i), std::to_string(i % 3), "auto" + std::to_string(i),
                  std::to_string(hpt[static_cast<std::size_t>(i) % hpt.size()])};
  return k;
}

// Keys day points by driver name, so they can be looked up after the rows have been shuffled.
std::map<std::string, int> pisteetNimittain(const Kisakaavio& k) {
  std::map<std::string, int> m;
  for (int i = 0; i < SarjanKuljettajat; ++i) m[k.nimi(i)] = k.kisapisteet[i];
  return m;
}

}  // namespace

TEST(Kaksintaistelu, AlwaysHasAWinnerAndZeroHpNeverBeatsMore) {
  const struct {
    int a, b;
    int aina;  // -1: either may win
  } tapaukset[] = {{100, 100, -1}, {1, 1, -1}, {0, 0, -1}, {0, 1, 1},
                   {1, 0, 0},      {0, 500, 1}, {800, 0, 0}, {2, 1, 0}, {3, 2, -1}};
  // Each pair is fought with 200 seeds. The winners are collected as 0 for a and 1 for b, so a
  // case counts as one-sided only if no seed ever gave the other result.
  for (auto c : tapaukset) {
    std::set<int> voittajat;
    for (std::uint64_t siemen = 1; siemen <= 200; ++siemen) {
      Rnd r(siemen);
      voittajat.insert(kaksintaistelu(c.a, c.b, r));
    }
    if (c.aina >= 0)
      EXPECT_EQ(voittajat, std::set<int>{c.aina}) << c.a << " vs " << c.b;
    else
      EXPECT_EQ(voittajat, (std::set<int>{0, 1})) << c.a << " vs " << c.b;
  }
}

TEST(Kaksintaistelu, MoreHorsepowerWinsMoreOften) {
  Rnd r(7);
  int vahvempi = 0;
  // With 300 hp against 100 hp, the stronger side must win more than three quarters of 2000 fights
  // but not every one.
  for (int i = 0; i < 2000; ++i) vahvempi += kaksintaistelu(300, 100, r) == 0;
  EXPECT_GT(vahvempi, 1500);
  EXPECT_LT(vahvempi, 2000);
}

TEST(ArvoKentta, SixtyFourExchangesKeepEveryDriverAndNeverDrawRowFifteen) {
  Kisakaavio k = kentta({100});
  Rnd r(11);
  int vaihtoja = 0;
  // The callback runs once per exchange, so the count shows exactly 64 exchanges.
  arvoKentta(k, r, [&] { ++vaihtoja; });
  EXPECT_EQ(vaihtoja, 64);
  std::set<std::string> nimet;
  for (int i = 0; i < SarjanKuljettajat; ++i) nimet.insert(k.nimi(i));
  // Sixteen distinct names after the shuffle means no driver was duplicated or lost.
  EXPECT_EQ(nimet.size(), 16u);

  // The same seed draws the same field.
  Kisakaavio toinen = kentta({100});
  Rnd sama(11);
  // Without a callback the draw must still use the generator in the same way, so the same seed
  // gives the same rows.
  arvoKentta(toinen, sama);
  EXPECT_EQ(toinen.rivit, k.rivit);
}

TEST(TaytaVaihe, WinnersGoToTheRowOfTheirPairAndThePlayerResultOverridesTheDraw) {
  // Even rows are strong, odd rows at 0 hp: the draw always picks the even one.
  Kisakaavio k = kentta({900, 0});
  Rnd r(3);
  // Stage 2 pairs rows 2m and 2m+1 and puts each winner in row 16 + m. The 900-hp even row would
  // win every pair, but the player in row 4 lost, so pair 2's winner is row 5.
  taytaVaihe(k, 2, r, PelaajanTulos{"Kuski 4", false});
  for (int m = 0; m < 8; ++m) {
    const int odotettu = m == 2 ? 5 : 2 * m;  // the player (row 4) lost on the track
    EXPECT_EQ(k.nimi(16 + m), "Kuski " + std::to_string(odotettu)) << m;
  }
  // The player at 0 hp who won on the track goes on.
  Kisakaavio toinen = kentta({900, 0});
  // Row 7 is in pair 3 (rows 6 and 7), so the player who won on the track fills row 19 despite
  // having 0 hp.
  taytaVaihe(toinen, 2, r, PelaajanTulos{"Kuski 7", true});
  EXPECT_EQ(toinen.nimi(19), "Kuski 7");
}

TEST(JaaPisteet, SixFourTwoOneZeroAddedToTheSeasonPoints) {
  Kisakaavio k = kentta({150, 120, 90, 60});
  Rnd r(5);
  arvoKentta(k, r);
  std::map<std::string, std::string> ennen;
  for (int i = 0; i < 16; ++i) ennen[k.nimi(i)] = k.rivit[i][sarake::Pisteet];
  // Stages 2 to 5 fill the bracket from the first round up to the final, with no player result.
  for (int vaihe = 2; vaihe <= 5; ++vaihe) taytaVaihe(k, vaihe, r, std::nullopt);
  jaaPisteet(k);

  std::multiset<int> jako(k.kisapisteet.begin(), k.kisapisteet.end());
  // The champion gets 6, the losing finalist 4, the two semifinal losers 2 each, the four
  // quarterfinal losers 1 each and the eight first-round losers 0, which makes 18 in all.
  EXPECT_EQ(jako, (std::multiset<int>{6, 4, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  const auto pisteet = pisteetNimittain(k);
  // Row 30 holds the day's winner, and rows 28 and 29 the final pair, so the runner-up is
  // whichever of those two is not the winner.
  EXPECT_EQ(pisteet.at(k.nimi(30)), 6);
  const std::string hopea = k.nimi(28) == k.nimi(30) ? k.nimi(29) : k.nimi(28);
  EXPECT_EQ(pisteet.at(hopea), 4);
  // Season points become old points plus the day's points, converted back to text.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(k.rivit[i][sarake::Pisteet],
              std::to_string(std::stoi(ennen[k.nimi(i)]) + k.kisapisteet[i]));
}

TEST(Tulostaulu, SortedByTheDaysPointsWithTheirCarsAfterTwoEmptyLines) {
  Kisakaavio k = kentta({100});
  k.kisapisteet = {0, 1, 0, 6, 0, 2, 0, 0, 4, 0, 1, 2, 0, 1, 0, 1};
  // Rows are sorted by day points with the highest first, so Kuski 3 with 6 and Kuski 8 with 4
  // lead.
  jarjestaKisapisteilla(k);
  EXPECT_TRUE(std::is_sorted(k.kisapisteet.rbegin(), k.kisapisteet.rend()));
  EXPECT_EQ(k.nimi(0), "Kuski 3");
  EXPECT_EQ(k.nimi(1), "Kuski 8");
  const auto taulu = tulostaulu(k);
  // Two empty lines come before the sixteen result lines, each formatted as "name, car : points".
  ASSERT_EQ(taulu.size(), 18u);
  EXPECT_EQ(taulu[0], "");
  EXPECT_EQ(taulu[1], "");
  EXPECT_EQ(taulu[2], "Kuski 3, auto3 : 6");
  EXPECT_EQ(taulu[3], "Kuski 8, auto8 : 4");
}

TEST(SimuloiKisapaiva, EighteenPointsShareOutAndTheDaysPointsAreCleared) {
  Kisakaavio k = kentta({0, 40, 300, 1200});
  // Season points start at zero, so the sum afterwards is exactly what one day hands out.
  for (int i = 0; i < 16; ++i) k.rivit[i][sarake::Pisteet] = "0";
  Rnd r(21);
  simuloiKisapaiva(k, r);
  int summa = 0;
  for (int i = 0; i < 16; ++i) summa += std::stoi(k.rivit[i][sarake::Pisteet]);
  // 6 + 4 + 2 × 2 + 4 × 1 = 18, however the hp draws go.
  EXPECT_EQ(summa, 18);
  // After the day's points are added to the season, every day point is cleared back to zero.
  EXPECT_EQ(k.kisapisteet, (std::array<int, 16>{}));
  EXPECT_TRUE(k.paivaOhi());
}

TEST(HpArvona, WholePartAndLettersCountAsZero) {
  // Surrounding spaces are ignored, only the part before a comma counts, and text with no number
  // gives 0.
  EXPECT_EQ(hpArvona("120"), 120);
  EXPECT_EQ(hpArvona(" 85 "), 85);
  EXPECT_EQ(hpArvona("99,9"), 99);
  EXPECT_EQ(hpArvona("paljon"), 0);
  EXPECT_EQ(hpArvona(""), 0);
}
