// The bank's loan and the sponsor offers of the money screen.
#include <gtest/gtest.h>

#include "career/market/RahaasiatSaannot.h"
#include "career/model/Pelitilanne.h"
#include "platform/Fault.h"
#include "common/Rnd.h"

namespace {

// Each case starts from 1000 money; lainaEnnen and maara are the inputs, and the other three
// fields are the expected state, loan and money after the call.
struct Lainatapaus {
  double lainaEnnen;
  std::string maara;
  Laina tila;
  double lainaJalkeen;
  float rahaJalkeen;
};

TEST(Pankki, BorrowsOneHundredToFiveThousandInAll) {
  // Only a whole amount from 100 up is lent; an amount over 5000 on its own is YliViidentuhannen,
  // while an amount that would push the total past 5000 (3000 + 3000) is EiEnempaa; surrounding
  // spaces are ignored, and a number too large to read counts as over 5000.
  const Lainatapaus tapaukset[] = {
      {0, "5000", Laina::Lainattu, 5000, 6000},
      {0, "5001", Laina::YliViidentuhannen, 0, 1000},
      {3000, "3000", Laina::EiEnempaa, 3000, 1000},
      {3000, "2000", Laina::Lainattu, 5000, 3000},
      {0, "100", Laina::Lainattu, 100, 1100},
      {0, "99", Laina::AlleSadan, 0, 1000},
      {0, "1000", Laina::Lainattu, 1000, 2000},
      // Whole units only: a decimal or an exponent is no amount.
      {0, "150,5", Laina::AlleSadan, 0, 1000},
      {0, "1e3", Laina::AlleSadan, 0, 1000},
      {1000, "4000,99", Laina::AlleSadan, 1000, 1000},
      {0, " 250 ", Laina::Lainattu, 250, 1250},
      {0, "99999999999999999999", Laina::YliViidentuhannen, 0, 1000},
      {150.5, "4850", Laina::Lainattu, 5000, 5850},  // the whole parts count: 150 + 4850
      {0, "tonni", Laina::AlleSadan, 0, 1000},
      {0, "", Laina::AlleSadan, 0, 1000},
      {0, "-500", Laina::AlleSadan, 0, 1000},
  };
  for (const Lainatapaus& l : tapaukset) {
    Pelitilanne t;
    t.Raha = 1000;
    double laina = l.lainaEnnen;
    const LainaTulos tulos = lainaa(t, laina, l.maara);
    EXPECT_EQ(tulos.tila, l.tila) << l.maara;
    EXPECT_EQ(laina, l.lainaJalkeen) << l.maara;
    EXPECT_EQ(t.Raha, l.rahaJalkeen) << l.maara;
  }
}

TEST(Pankki, MessagesOfTheFourOutcomes) {
  Pelitilanne t;
  double laina = 0;
  // The second 3000 would make the loan 6000, so it gets the no-more message.
  EXPECT_EQ(lainaa(t, laina, "3000").viesti, "Lainasit juuri pankista 3000 käteistä");
  EXPECT_EQ(lainaa(t, laina, "3000").viesti,
            "Turhaan yrität pankilta kerjätä rahaa. Pankki ei lainaa sinulle enempää.");
  EXPECT_EQ(lainaa(t, laina, "5001").viesti, "Pankki ei suostu lainaamaan sinulle enempää kuin 5000");
  EXPECT_EQ(lainaa(t, laina, "x").viesti, "Mitä järkeä on lainata pankista alle satasta?");
}

TEST(Pankki, RepaysTheWholeLoanWhenTheMoneyCoversIt) {
  // Each case holds money and loan before the call, whether the loan is repaid, money and loan
  // after, and the message; a loan is repaid only whole, and only when the money covers it, and a
  // loan of 0.5 counts as none.
  const std::tuple<float, double, bool, float, double, const char*> tapaukset[] = {
      {3000, 3000, true, 0, 0, "Velkasi on maksettu"},
      {2999, 3000, false, 2999, 3000, "Sinulla ei ole niin paljoa rahaa"},
      {500, 0, false, 500, 0, "Et ole edes ottanut lainaa pankilta!"},
      {500, 0.5, false, 500, 0.5, "Et ole edes ottanut lainaa pankilta!"},
  };
  for (const auto& [raha, laina, maksettu, rahaJalkeen, lainaJalkeen, viesti] : tapaukset) {
    Pelitilanne t;
    t.Raha = raha;
    double l = laina;
    const MaksuTulos tulos = maksaVelat(t, l);
    EXPECT_EQ(tulos.maksettu, maksettu);
    EXPECT_EQ(tulos.viesti, viesti);
    EXPECT_EQ(t.Raha, rahaJalkeen);
    EXPECT_EQ(l, lainaJalkeen);
  }
}

struct SopimusTest : ::testing::Test {
  Pelitilanne t;
  SopimusTest() { t.Raha = 1000; }
  void tarjoukset(std::initializer_list<NimiJaHinta> lista) { t.Sponsorit = lista; }
};

TEST_F(SopimusTest, SigningTakesFeeAndBonusRoundedAndRemovesTheOffer) {
  // Fees use a decimal comma, and the position passed to allekirjoita counts from 1.
  tarjoukset({{"Alfa", "27,5"}, {"Beeta", "22,5"}, {"Gamma", "40"}});
  const Sopimus s = allekirjoita(t, 2, false);
  EXPECT_TRUE(s.allekirjoitettu);
  // 22,5 rounds to 22 and 27,5 rounds to 28, while the bonus is ten times the unrounded fee: 225.
  EXPECT_EQ(t.SponMaksu, 22);   // halves to even
  EXPECT_EQ(t.SponBonus, 225);
  EXPECT_EQ(t.Sponsorit, (std::vector<NimiJaHinta>{{"Alfa", "27,5"}, {"Gamma", "40"}}));
  EXPECT_EQ(s.kohta, 1);
  EXPECT_EQ(allekirjoita(t, 1, true).allekirjoitettu, true);
  EXPECT_EQ(t.SponMaksu, 28);
}

TEST_F(SopimusTest, AFeeNoSponsorOffersIsAnOverflowAndChangesNothing) {
  // Each of these fees is outside the range of int, so signing throws Overflow before anything is
  // changed.
  for (const char* maksu : {"1E+30", "1E+10", "-1E+30"}) {
    tarjoukset({{"Alfa", maksu}, {"Beeta", "40"}});
    t.SponMaksu = 10;
    t.SponBonus = 100;
    try {
      allekirjoita(t, 1, true);
      ADD_FAILURE() << maksu;
    } catch (const Fault& f) {
      EXPECT_EQ(f.code(), fault::Overflow) << maksu;
    }
    EXPECT_EQ(t.Raha, 1000.0f) << maksu;  // no contract fine taken either
    EXPECT_EQ(t.SponMaksu, 10) << maksu;
    EXPECT_EQ(t.SponBonus, 100) << maksu;
    EXPECT_EQ(t.Sponsorit.size(), 2u) << maksu;
  }
}

TEST_F(SopimusTest, SigningTheOnlyOfferKeepsIt) {
  tarjoukset({{"Alfa", "50"}});
  // The only offer stays on the list after signing, and its fee of 50 gives a bonus of 500.
  EXPECT_TRUE(allekirjoita(t, 1, false).allekirjoitettu);
  EXPECT_EQ(t.Sponsorit.size(), 1u);
  EXPECT_EQ(t.SponMaksu, 50);
  EXPECT_EQ(t.SponBonus, 500);
}

TEST_F(SopimusTest, PositionAfterRemovalComesDownToTheEndThenStepsBack) {
  // Each case is the position, the number of offers and the position after; removing 4 of 4 leaves
  // 3 offers, clamps to 3 and steps back to 2; 1 of 4 cannot step below 1, and signing and
  // rejecting give the same result.
  const std::tuple<int, int, int> tapaukset[] = {{1, 4, 1}, {2, 4, 1}, {3, 4, 2}, {4, 4, 2}, {3, 3, 1}};
  for (auto [kohta, n, jalkeen] : tapaukset) {
    t.Sponsorit.assign(static_cast<std::size_t>(n), {"S", "10"});
    EXPECT_EQ(allekirjoita(t, kohta, false).kohta, jalkeen) << kohta << "/" << n;
    t.Sponsorit.assign(static_cast<std::size_t>(n), {"S", "10"});
    EXPECT_EQ(hylkaa(t, kohta).kohta, jalkeen) << kohta << "/" << n;
  }
}

TEST_F(SopimusTest, BreakingAContractCostsTwentyTimesTheFee) {
  t.SponMaksu = 40;
  tarjoukset({{"Alfa", "10"}, {"Beeta", "20"}});
  // The fine is 20 × 40 = 800.
  EXPECT_EQ(sopimussakko(t), 800);
  EXPECT_EQ(purkukysymys(t),
            "Sinulla on vielä edellinen sopimus voimassa. Tämänhetkinen sponsorisi maksaa 40 voitosta. "
            "Sopimuksen rikkomisesta joudut maksamaan sakkoa : 800. Haluatko varmasti perua sopimuksen?");
  t.Raha = 799;
  // Signing again with 799 is refused and leaves the fee, the money and the offers as they were;
  // exactly 800 pays the fine down to 0 and takes the new fee of 10.
  const Sopimus eiVaraa = allekirjoita(t, 1, true);
  EXPECT_FALSE(eiVaraa.allekirjoitettu);
  EXPECT_EQ(eiVaraa.viesti, "Ei sinulla ole varaa perua sopimusta!");
  EXPECT_EQ(t.SponMaksu, 40);
  EXPECT_EQ(t.Raha, 799);
  EXPECT_EQ(t.Sponsorit.size(), 2u);
  t.Raha = 800;
  EXPECT_TRUE(allekirjoita(t, 1, true).allekirjoitettu);
  EXPECT_EQ(t.Raha, 0);
  EXPECT_EQ(t.SponMaksu, 10);
}

TEST_F(SopimusTest, RejectingNeedsMoreThanTwoOffers) {
  tarjoukset({{"Alfa", "10"}, {"Beeta", "20"}});
  // Two offers are too few to reject one; with three, the third can go.
  const Hylkays kielletty = hylkaa(t, 1);
  EXPECT_FALSE(kielletty.hylatty);
  EXPECT_EQ(kielletty.viesti, "Jätä varalle ainakin muutama tarjous!");
  EXPECT_EQ(t.Sponsorit.size(), 2u);
  tarjoukset({{"Alfa", "10"}, {"Beeta", "20"}, {"Gamma", "30"}});
  EXPECT_TRUE(hylkaa(t, 3).hylatty);
  EXPECT_EQ(t.Sponsorit, (std::vector<NimiJaHinta>{{"Alfa", "10"}, {"Beeta", "20"}}));
}

TEST_F(SopimusTest, AnEmptyListGetsOneOfferOfOneToHundredWhenThePanelOpens) {
  Rnd r{5};
  // Over 200 draws, an emptied list always gets exactly one offer with a fee from 1 to 100.
  for (int i = 0; i < 200; ++i) {
    t.Sponsorit.clear();
    lisaaAloitustarjous(t, {"Alfa", "Beeta"}, r);
    ASSERT_EQ(t.Sponsorit.size(), 1u);
    const int maksu = std::stoi(t.Sponsorit[0].hinta);
    EXPECT_GE(maksu, 1);
    EXPECT_LE(maksu, 100);
  }
  // A list that already has an offer gets nothing more, and an empty list of names adds nothing.
  lisaaAloitustarjous(t, {"Alfa"}, r);
  EXPECT_EQ(t.Sponsorit.size(), 1u);
  t.Sponsorit.clear();
  lisaaAloitustarjous(t, {}, r);
  EXPECT_TRUE(t.Sponsorit.empty());
}

TEST(Sponsori, BonusIsTenTimesTheFee) {
  // The result keeps the decimal comma (12,25 gives 122,5), and text that is not a number gives
  // "0".
  EXPECT_EQ(bonusTekstina("27,5"), "275");
  EXPECT_EQ(bonusTekstina("12,25"), "122,5");
  EXPECT_EQ(bonusTekstina("x"), "0");
  EXPECT_EQ(sponsorinLogo("Alfa"), "kuvat\\sponsorit\\Alfa.jpg");
}

}  // namespace
