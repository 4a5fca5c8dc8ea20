// The pools coupon: odds, ticks, the 16-bit win sum, the stake, accepting and running.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "career/market/VetoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "common/Rnd.h"

namespace {

// The fixture starts with 1000 of money, and the fixed seed 19 makes runs repeatable.
struct VetoTest : ::testing::Test {
  Pelitilanne t;
  Kuponki k;
  Rnd r{19};
  VetoTest() { t.Raha = 1000; }
  // Each pair is a 0-based row and a side, 1 or 2.
  void rastita(std::initializer_list<std::pair<int, int>> rastit) {
    for (auto [rivi, puoli] : rastit) asetaRasti(k, rivi, puoli, true);
  }
  // Rows whose side "1" always wins: a zero draw never beats it.
  void varmatYkkoset() {
    for (auto& rivi : k.kertoimet) rivi = {"3,80", "0,00"};
  }
};

// Each odds text is one digit 1–3, a comma, a digit 0–8 and a zero. That gives 3 × 9 = 27 distinct
// texts, all expected within 200 draws.
TEST_F(VetoTest, OddsAreWholeCommaDigitZeroFromOneToThreeEight) {
  std::set<std::string> nahdyt;
  for (int kierros = 0; kierros < 200; ++kierros) {
    arvoKertoimet(k, r);
    for (const auto& rivi : k.kertoimet)
      for (const std::string& kerroin : rivi) {
        EXPECT_TRUE(std::regex_match(kerroin, std::regex("[1-3],[0-8]0"))) << kerroin;
        nahdyt.insert(kerroin);
      }
  }
  EXPECT_EQ(nahdyt.size(), 27u);
}

// Points are i % 5, so the rows start unsorted. arvoNimet sorts the first table in place by
// points, highest first, and returns the 16 names in that new order.
TEST_F(VetoTest, NamesDrawSortsTheCareersMmTableByPoints) {
  for (int i = 0; i < SarjanKuljettajat; ++i)
    t.Kilpailijat[0][static_cast<std::size_t>(i)] = {"K" + std::to_string(i), std::to_string(i % 5), "auto", "100"};
  const std::vector<std::string> nimet = arvoNimet(t);
  ASSERT_EQ(nimet.size(), 16u);
  for (int i = 0; i < SarjanKuljettajat; ++i) EXPECT_EQ(nimet[static_cast<std::size_t>(i)], t.Kilpailijat[0][static_cast<std::size_t>(i)][0]);
  for (int i = 1; i < SarjanKuljettajat; ++i)
    EXPECT_GE(std::stoi(t.Kilpailijat[0][static_cast<std::size_t>(i - 1)][1]), std::stoi(t.Kilpailijat[0][static_cast<std::size_t>(i)][1]));
}

// asetaRasti stores the ticked side's number for the row, so ticking side 1 after side 2 replaces
// it.
TEST_F(VetoTest, ARowHoldsAtMostOneTick) {
  rastita({{2, 2}, {2, 1}});
  EXPECT_EQ(k.rasti[2], 1);
  asetaRasti(k, 2, 2, false);  // the other side's box going off leaves the tick
  EXPECT_EQ(k.rasti[2], 1);
  asetaRasti(k, 2, 1, false);
  EXPECT_EQ(k.rasti[2], 0);
  // Three rows ticked count 3. tyhjenna clears them all, and an empty coupon's win sum is "0".
  rastita({{0, 1}, {4, 2}, {8, 2}});
  EXPECT_EQ(rasteja(k), 3);
  tyhjenna(k);
  EXPECT_EQ(rasteja(k), 0);
  EXPECT_EQ(voittosumma(k), "0");
}

struct Summatapaus {
  std::vector<std::pair<std::string, int>> rastit;  // odds text and the side ticked, one row each
  std::string panos;
  std::string summa;
};

// The odds of the ticked rows are added with rounding after every addition, halves going to the
// even number, then multiplied by the stake rounded the same way. Example: 1.5 rounds to 2, 2 +
// 2.5 = 4.5 rounds to 4, and 4 × 100 = 400. A result outside the 16-bit signed range shows "0". A
// stake that is not a number, or empty, gives "0", and a negative stake gives a negative sum.
TEST_F(VetoTest, WinSumRoundsAfterEachAdditionInSixteenBits) {
  const Summatapaus tapaukset[] = {
      {{{"1,50", 1}, {"2,50", 2}}, "100", "400"},  // 1.5 -> 2, 4.5 -> 4
      {{{"1,50", 1}}, "100", "200"},
      {{{"2,50", 1}, {"2,50", 2}}, "100", "400"},  // 2.5 -> 2, 4.5 -> 4
      {{{"1,50", 1}, {"2,50", 2}}, "9999", "0"},   // 39996 leaves the range
      {{{"3,80", 1}, {"3,80", 1}}, "4096", "0"},   // 8 x 4096 = 32768
      {{{"3,80", 1}, {"3,80", 1}}, "4095", "32760"},
      {{{"1,50", 1}, {"2,50", 2}}, "12,5", "48"},  // the stake rounds to 12
      {{{"1,50", 1}, {"2,50", 2}}, "13,5", "56"},
      {{{"1,50", 1}}, "abc", "0"},
      {{{"1,50", 1}}, "", "0"},
      {{}, "100", "0"},
      {{{"1,50", 1}}, "-100", "-200"},
  };
  for (const Summatapaus& s : tapaukset) {
    Kuponki kuponki;
    for (std::size_t i = 0; i < s.rastit.size(); ++i) {
      // The odds text goes into the ticked side's slot of row i.
      kuponki.kertoimet[i][static_cast<std::size_t>(s.rastit[i].second - 1)] = s.rastit[i].first;
      asetaRasti(kuponki, static_cast<int>(i), s.rastit[i].second, true);
    }
    kuponki.panos = s.panos;
    EXPECT_EQ(voittosumma(kuponki), s.summa) << s.panos << " " << s.rastit.size();
  }
}

// Down subtracts 10 only when the result stays above 10: 21 goes to 11, but 20 stays. Up adds 10
// only while the result stays below 10000: 9985 goes to 9995, but 9990 stays. A stake that is not
// a number is left unchanged.
TEST_F(VetoTest, StakeButtonsStopAtTheirBounds) {
  const std::tuple<std::string, bool, std::string> tapaukset[] = {
      {"21", false, "11"}, {"20", false, "20"}, {"100", false, "90"},  {"12,5", false, "12,5"},
      {"30,5", false, "20,5"}, {"9985", true, "9995"}, {"9990", true, "9990"}, {"100", true, "110"},
      {"kymppi", true, "kymppi"}, {"kymppi", false, "kymppi"}};
  for (const auto& [alku, ylos, loppu] : tapaukset) {
    k.panos = alku;
    ylos ? panosYlos(k) : panosAlas(k);
    EXPECT_EQ(k.panos, loppu) << alku << (ylos ? " >" : " <");
  }
}

struct Hyvaksymistapaus {
  std::string panos;
  int rasteja;
  Hyvaksynta tila;
  std::string panosJalkeen;
  float rahaJalkeen;
};

// "1001" with one tick is refused for money, not for ticks, so the money check comes first. A
// stake under 5 is reset to "5". A stake over the money is set to the money. Accepting "12,5"
// takes 12: 1000 becomes 988. Every outcome carries a message.
TEST_F(VetoTest, AcceptingRefusesInOrderAndPaysTheWholeStakeOnce) {
  const Hyvaksymistapaus tapaukset[] = {
      {"5", 3, Hyvaksynta::Hyvaksytty, "5", 995},
      {"12,5", 3, Hyvaksynta::Hyvaksytty, "12,5", 988},
      {"1000", 9, Hyvaksynta::Hyvaksytty, "1000", 0},
      {"5", 2, Hyvaksynta::LiianVahanKohteita, "5", 1000},
      {"4", 3, Hyvaksynta::AlleViiden, "5", 1000},
      {"4,9", 3, Hyvaksynta::AlleViiden, "5", 1000},
      {"1001", 3, Hyvaksynta::YliRahan, "1000", 1000},
      {"1001", 1, Hyvaksynta::YliRahan, "1000", 1000},
      {"sata", 3, Hyvaksynta::EiNumero, "sata", 1000},
  };
  for (const Hyvaksymistapaus& h : tapaukset) {
    Pelitilanne p;
    p.Raha = 1000;
    Kuponki kuponki;
    for (int i = 0; i < h.rasteja; ++i) asetaRasti(kuponki, i, 1, true);
    kuponki.panos = h.panos;
    const HyvaksyntaTulos tulos = hyvaksy(p, kuponki);
    EXPECT_EQ(tulos.tila, h.tila) << h.panos;
    EXPECT_FALSE(tulos.viesti.empty());
    EXPECT_EQ(kuponki.panos, h.panosJalkeen) << h.panos;
    EXPECT_EQ(p.Raha, h.rahaJalkeen) << h.panos;
    EXPECT_EQ(kuponki.hyvaksytty, h.tila == Hyvaksynta::Hyvaksytty);
  }
}

// A second accept is refused as already accepted, so the 100 is charged once (1000 → 900). Running
// clears the acceptance, and the next accept charges another 100.
TEST_F(VetoTest, AcceptedCouponIsNotTakenAgainBeforeItIsRun) {
  rastita({{0, 1}, {1, 1}, {2, 1}});
  k.panos = "100";
  EXPECT_EQ(hyvaksy(t, k).viesti, "Kuponki hyväksytty");
  const HyvaksyntaTulos toinen = hyvaksy(t, k);
  EXPECT_EQ(toinen.tila, Hyvaksynta::JoHyvaksytty);
  EXPECT_EQ(t.Raha, 900);
  suorita(t, k, r);
  EXPECT_FALSE(k.hyvaksytty);
  const float ennen = t.Raha;
  EXPECT_EQ(hyvaksy(t, k).tila, Hyvaksynta::Hyvaksytty);
  EXPECT_EQ(t.Raha, ennen - 100);
}

// Accepting charges 12 (1000 → 988), and the right run pays 12.5 back, giving 1000.5. The run
// clears the acceptance, so a second run pays 0, while the ticks and stake stay on the coupon.
TEST_F(VetoTest, RightAcceptedCouponPaysTheFullStakeBackOnce) {
  varmatYkkoset();
  rastita({{0, 1}, {1, 1}, {2, 1}});
  k.panos = "12,5";
  ASSERT_EQ(hyvaksy(t, k).tila, Hyvaksynta::Hyvaksytty);
  EXPECT_EQ(t.Raha, 988);
  const AjonTulos ajo = suorita(t, k, r);
  EXPECT_TRUE(ajo.oikein);
  EXPECT_EQ(ajo.rivi, " 1 1 1 1 1 1 1 1 1");
  EXPECT_EQ(ajo.viesti, "Veikkaus kuponkisi meni oikein! Oikea veikkausrivi :  1 1 1 1 1 1 1 1 1");
  EXPECT_EQ(ajo.maksettu, 12.5f);
  EXPECT_EQ(t.Raha, 1000.5f);
  // A second run of the same coupon was never paid for.
  EXPECT_EQ(suorita(t, k, r).maksettu, 0);
  EXPECT_EQ(t.Raha, 1000.5f);
  EXPECT_EQ(rasteja(k), 3);
  EXPECT_EQ(k.panos, "12,5");
}

// A coupon with no ticks counts as right, but nothing was paid for it, so nothing is paid out.
TEST_F(VetoTest, CouponNeverAcceptedPaysNothingEvenWhenRight) {
  const AjonTulos ajo = suorita(t, k, r);
  EXPECT_TRUE(ajo.oikein);
  EXPECT_EQ(ajo.maksettu, 0);
  EXPECT_EQ(t.Raha, 1000);
}

// Side 2 on row 2 loses to the certain side 1. The 100 charged on accepting (1000 → 900) stays
// spent, and the acceptance is cleared.
TEST_F(VetoTest, WrongTickLosesTheStake) {
  varmatYkkoset();
  rastita({{0, 1}, {1, 1}, {2, 2}});
  ASSERT_EQ(hyvaksy(t, k).tila, Hyvaksynta::Hyvaksytty);
  const AjonTulos ajo = suorita(t, k, r);
  EXPECT_FALSE(ajo.oikein);
  EXPECT_EQ(ajo.viesti.rfind("Veikkaus kuponkisi meni väärin. Oikea veikkausrivi :  1", 0), 0u);
  EXPECT_EQ(t.Raha, 900);
  EXPECT_FALSE(k.hyvaksytty);
}

// With odds 1,00 against 3,00, every one of the nine rows is decided as 1 or 2, and side 2 wins
// more than three quarters of the rows over 300 runs.
TEST_F(VetoTest, EveryRowIsDecidedAndTheHigherOddsWinMoreOften) {
  for (auto& rivi : k.kertoimet) rivi = {"1,00", "3,00"};
  int kakkosia = 0, yhteensa = 0;
  for (int kierros = 0; kierros < 300; ++kierros) {
    const AjonTulos ajo = suorita(t, k, r);
    ASSERT_TRUE(std::regex_match(ajo.rivi, std::regex("( [12]){9}"))) << ajo.rivi;
    for (char c : ajo.rivi) kakkosia += c == '2', yhteensa += c == '1' || c == '2';
  }
  EXPECT_GT(kakkosia, yhteensa * 3 / 4);
}

}  // namespace
