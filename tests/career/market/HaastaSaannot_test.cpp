// The phone challenge: the rival's decisions, the dialogue's turns, the
// stake question, the opponent file and the result with the won car.
#include "career/market/HaastaSaannot.h"

#include <gtest/gtest.h>

#include <set>

#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

using P = Paatos;

// Power adds 1 when the player is stronger (150 vs 100), 2 when more than twice as strong (250),
// and takes 1 away when the rival is stronger (90); the draw is then added and a total of 3
// refuses. For example, 150/100 with draw 2 gives 3 and refuses, while 90/100 with draw 3 gives 2
// and agrees.
TEST(HaasteenPaatos, ScoreOfPowerPlusDrawBelowThreeGoesOn) {
  struct Tapaus { int Hp, H, arvo; P odotus; };
  const Tapaus tapaukset[] = {
      {100, 100, 0, P::Suostuu}, {100, 100, 2, P::Suostuu}, {100, 100, 3, P::Kieltaytyy},
      {150, 100, 1, P::Suostuu}, {150, 100, 2, P::Kieltaytyy},  // +1 stronger player
      {250, 100, 0, P::Suostuu}, {250, 100, 1, P::Kieltaytyy},  // +2 over twice the rival
      {90, 100, 3, P::Suostuu},                                 // -1 stronger rival: never refuses
  };
  for (const Tapaus& c : tapaukset)
    EXPECT_EQ(haasteenPaatos(c.Hp, c.H, c.arvo), c.odotus) << c.Hp << " " << c.H << " " << c.arvo;
}

// A total of 0 or less agrees, 1 to 3 haggles and 4 or more refuses. A stronger player adds 1 only
// above 2000, more than twice as strong adds 1 above 1000, and more than four times as strong adds
// 2 above 500, so 450/100 at 2001 gives 2+1+1=4 and refuses.
TEST(RahanPaatos, StakeAndPowerDecideAgreeHaggleOrRefuse) {
  struct Tapaus { int Hp, H, panos, arvo; P odotus; };
  const Tapaus tapaukset[] = {
      {100, 100, 1000, 0, P::Suostuu},   {100, 100, 1000, 1, P::Tinkii},
      {100, 100, 1000, 3, P::Tinkii},    {100, 100, 1000, 4, P::Kieltaytyy},
      {90, 100, 5000, 1, P::Suostuu},    // -1: a stronger rival agrees more
      {40, 100, 5000, 2, P::Suostuu},    // -2: over twice as strong
      {40, 100, 5000, 3, P::Tinkii},
      {150, 100, 2000, 0, P::Suostuu},   // +1 only above 2000
      {150, 100, 2001, 0, P::Tinkii},
      {250, 100, 1001, 0, P::Tinkii},    // over twice and above 1000
      {250, 100, 1000, 0, P::Suostuu},
      {450, 100, 501, 0, P::Tinkii},     // +2 over four times and above 500
      {450, 100, 501, 2, P::Kieltaytyy},
      {450, 100, 2001, 0, P::Kieltaytyy},  // 2 + 1 + 1
  };
  for (const Tapaus& c : tapaukset)
    EXPECT_EQ(rahanPaatos(c.Hp, c.H, c.panos, c.arvo), c.odotus)
        << c.Hp << " " << c.H << " " << c.panos << " " << c.arvo;
}

// Power alone scores against the same thresholds: 150/100 starts at 1 and haggles even with draw
// 0, 450/100 reaches 4 with no draw, and 40/100 starts at -2, so only draw 3 lifts it to haggling.
TEST(AutonPaatos, CarsAtStakeCountPowerAlone) {
  struct Tapaus { int Hp, H, arvo; P odotus; };
  const Tapaus tapaukset[] = {
      {100, 100, 0, P::Suostuu}, {100, 100, 3, P::Tinkii}, {100, 100, 4, P::Kieltaytyy},
      {150, 100, 0, P::Tinkii},  {150, 100, 3, P::Kieltaytyy},
      {450, 100, 0, P::Kieltaytyy},  // 2 + 1 + 1
      {40, 100, 2, P::Suostuu},  {40, 100, 3, P::Tinkii},
  };
  for (const Tapaus& c : tapaukset) EXPECT_EQ(autonPaatos(c.Hp, c.H, c.arvo), c.odotus);
}

// 150 halves to 75 and 5001 to 2500. 101 gives 50 by integer halving, and 99 would give 49, which
// is raised to 50.
TEST(Vastatarjous, HalvesButNeverBelowFifty) {
  EXPECT_EQ(vastatarjous(150), 75);
  EXPECT_EQ(vastatarjous(101), 50);
  EXPECT_EQ(vastatarjous(99), 50);
  EXPECT_EQ(vastatarjous(5001), 2500);
}

// Builds a call with fixed names and the player's power Hp against the rival's H.
Puhelu puhelu(int Hp, int H) {
  Puhelu p;
  p.nimi = "Kalle Kuha";
  p.pelaaja = "Pelaaja";
  p.autoNimi = "Testivaunu";
  p.Hp = Hp;
  p.H = H;
  return p;
}

// Over 199 seeds, 501 against 100 always hangs up with three lines. At exactly 500 with seed 3 the
// call waits, with the first menu and the hang-up text filled and the second menu hidden.
TEST(Puhelu, OverFiveTimesTheRivalsPowerAlwaysHangsUp) {
  for (int siemen = 1; siemen < 200; ++siemen) {
    Rnd r(siemen);
    Puhelu p = puhelu(501, 100);
    const Repliikki v = vastustajanVuoro(p, r);
    ASSERT_EQ(v.loppu, Loppu::Katkaisee);
    ASSERT_EQ(v.rivit.size(), 3u);
    EXPECT_EQ(v.rivit[2], "Öö...Kuuluu huonosti..");
  }
  Rnd r(3);
  Puhelu p = puhelu(500, 100);  // exactly five times: the call goes on
  const Repliikki v = vastustajanVuoro(p, r);
  EXPECT_EQ(v.loppu, Loppu::Odota);
  EXPECT_FALSE(v.valikko2Nakyy);
  EXPECT_FALSE(v.valikko1.empty());
  EXPECT_FALSE(v.suljepuh.empty());
}

// Plays a call to the money stake over many seeds: every counter-offer of
// 150 names 75 and lowers the stake; agreements set the money kind.
TEST(Puhelu, MoneyStakeCounterOfferAndAgreement) {
  std::set<Loppu> nahty;
  int tarjouksia = 0;
  for (int siemen = 1; siemen < 400; ++siemen) {
    Rnd r(siemen);
    Puhelu p = puhelu(100, 100);
    p.Vaihe = 1;
    // Offering 150 at step 1 always moves the call to step 2; the ending seen depends on the seed.
    const Repliikki v = valikko1(p, r, 150);
    ASSERT_EQ(p.Vaihe, 2);
    nahty.insert(v.loppu);
    if (v.loppu == Loppu::Odota) {
      ++tarjouksia;
      EXPECT_EQ(p.HaastePanos, 75);
      EXPECT_NE(v.rivit.at(0).find("75"), std::string::npos) << v.rivit[0];
      EXPECT_TRUE(v.valikko2Nakyy);
      // The copy lets the same counter-offer be both accepted through valikko1, which sets the
      // money kind, and refused through valikko2 on the original, which moves it to step 4.
      Puhelu kopio = p;
      const Repliikki hyvaksytty = valikko1(kopio, r);
      EXPECT_EQ(hyvaksytty.loppu, Loppu::Hyvaksyy);
      EXPECT_EQ(kopio.PanosLaji, "raha");
      const auto kieltäytyminen = valikko2(p, r);
      ASSERT_TRUE(kieltäytyminen);
      EXPECT_EQ(p.Vaihe, 4);
    } else if (v.loppu == Loppu::Hyvaksyy) {
      EXPECT_EQ(p.PanosLaji, "raha");
      EXPECT_EQ(p.HaastePanos, 150);
    }
  }
  // All three ending kinds appear across the 399 seeds, including at least one counter-offer.
  EXPECT_EQ(nahty.size(), 3u);
  EXPECT_GT(tarjouksia, 0);
}

// valikko2 does nothing at steps 0 and 5; it moves step 1 to 3, where the stake is asked, and step
// 3 to 5.
TEST(Puhelu, RepliesMoveTheStepsAndTheSecondReplyIsIdleElsewhere) {
  Rnd r(5);
  Puhelu p = puhelu(100, 100);
  EXPECT_FALSE(valikko2(p, r));  // step 0
  p.Vaihe = 1;
  valikko2(p, r);
  EXPECT_EQ(p.Vaihe, 3);
  EXPECT_TRUE(panosKysytaan(p));
  p.Vaihe = 3;
  valikko2(p, r);
  EXPECT_EQ(p.Vaihe, 5);
  EXPECT_FALSE(valikko2(p, r));  // step 5
}

TEST(Panos, FortyNineRefusedFiftyTakenAboveMoneyRefused) {
  struct Tapaus { const char* vastaus; bool ok; int panos; const char* viesti; };
  const Tapaus tapaukset[] = {
      {"49", false, 0, "Summan on ylitettävä ainakin 50."},
      {"50", true, 50, ""},
      {"50,9", true, 50, ""},
      {"49.99", false, 0, "Summan on ylitettävä ainakin 50."},
      {"1000", true, 1000, ""},
      {"1001", false, 0, "Summa ylittää rahatilanteesi."},
      {"sata", false, 0, "Anna numero, älä kirjaimia tai merkkejä!"},
      {"", false, 0, "Anna numero, älä kirjaimia tai merkkejä!"},
  };
  // With 1000 money the minimum is 50: "50,9" is read as 50, "49.99" is refused, 1001 exceeds the
  // money, and letters or an empty answer get the number message.
  for (const Tapaus& c : tapaukset) {
    const PanoksenTarkistus p = tarkistaPanos(c.vastaus, 1000);
    EXPECT_EQ(p.ok, c.ok) << c.vastaus;
    EXPECT_EQ(p.panos, c.panos) << c.vastaus;
    EXPECT_EQ(p.viesti, c.viesti) << c.vastaus;
  }
  // Money beyond a Long (an edited career): a stake never goes past one.
  for (const char* suuri : {"3000000000", "1e20"}) {
    // 5e9 money lies beyond an int, yet 3000000000 and 1e20 are refused as over the money, and
    // 2147483647 is taken whole.
    const PanoksenTarkistus p = tarkistaPanos(suuri, 5e9f);
    EXPECT_FALSE(p.ok) << suuri;
    EXPECT_EQ(p.viesti, "Summa ylittää rahatilanteesi.") << suuri;
  }
  EXPECT_EQ(tarkistaPanos("2147483647", 5e9f).panos, 2147483647);
}

// Name and power pass through unchanged while the other values are drawn: 4 or 5 gears, pito from
// 15 (floor of 0.05 × 300) to 34, putkisto under 80, rajoitin fixed at 26, and vali from 1 to 9.
TEST(HaasteVastustaja, ShownCarAndPowerWithDrawsInRange) {
  for (int siemen = 1; siemen < 100; ++siemen) {
    Rnd r(siemen);
    const Vastustaja v = haasteVastustaja("Testivaunu", 180, 300, r);
    EXPECT_EQ(v.autoNimi, "Testivaunu");
    EXPECT_EQ(v.hp, 180);
    EXPECT_TRUE(v.vaihteet == 4 || v.vaihteet == 5);
    EXPECT_GE(v.pito, 15);  // floor(0.05 x 300)
    EXPECT_LE(v.pito, 34);
    EXPECT_LT(v.putkisto, 80);
    EXPECT_EQ(v.rajoitin, 26);
    EXPECT_GE(v.vali, 1);
    EXPECT_LE(v.vali, 9);
  }
}

// ---- the result -----------------------------------------------------------------------------------

struct Tulos : ::testing::Test {
  TestInstallation inst;
  Pelitilanne t;
  Rnd r{7};
  RecordingGuard g;
  Puhelu p = puhelu(100, 100);
  Kuva kuva = testiKuva(8, 4, forms::rgb(10, 200, 10));
  // Each result test starts from a new career with 10000, state number 77, an installed
  // "Testivaunu" priced 6000 and a money stake of 800.
  Tulos() {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    t.TilanneNro = 77;
    asennaAuto(inst, "Testivaunu", 6000);
    p.HaastePanos = 800;
    p.PanosLaji = "raha";
  }
  // Writes the race-run flag and, when given, the win flag; passing nullptr leaves the win file
  // unwritten.
  void liput(const char* ajettu, const char* voitto) {
    inst.write("Data/ajettu.tmp", ajettu);
    if (voitto) inst.write("Data/voitto.tmp", voitto);
  }
};

// A race not run waits and moves no money. A won race adds 800 and resets ajettu.tmp to False, so
// the same race is not applied again; a lost one takes the 800 back.
TEST_F(Tulos, MoneyMovesOnlyAfterARunRace) {
  liput("False\r\n", "True\r\n");
  EXPECT_EQ(haasteenTulos(t, p, kuva, r, g).tulos, Haastetulos::Odottaa);
  EXPECT_EQ(t.Raha, 10000);

  liput("True\r\n", "True\r\n");
  HaasteenLoppu l = haasteenTulos(t, p, kuva, r, g);
  EXPECT_EQ(l.tulos, Haastetulos::VoititRahaa);
  EXPECT_EQ(l.viesti, "Voitit juuri 800 käteistä");
  EXPECT_EQ(t.Raha, 10800);
  EXPECT_EQ(inst.read("Data/ajettu.tmp"), "False\r\n");

  liput("True\r\n", "False\r\n");
  l = haasteenTulos(t, p, kuva, r, g);
  EXPECT_EQ(l.viesti, "Menetit juuri 800 käteistä");
  EXPECT_EQ(t.Raha, 10000);
}

// An unreadable win flag gives Lukuvika with a fault, moves no money and leaves ajettu.tmp at
// True. An empty run flag with no win file also gives Lukuvika.
TEST_F(Tulos, UnreadableFlagsMoveNothingAndKeepTheRaceUnapplied) {
  liput("True\r\n", "kyllä\r\n");
  HaasteenLoppu l = haasteenTulos(t, p, kuva, r, g);
  EXPECT_EQ(l.tulos, Haastetulos::Lukuvika);
  EXPECT_TRUE(l.vika.has_value());
  EXPECT_EQ(t.Raha, 10000);
  EXPECT_EQ(inst.read("Data/ajettu.tmp"), "True\r\n");
  liput("", nullptr);
  EXPECT_EQ(haasteenTulos(t, p, kuva, r, g).tulos, Haastetulos::Lukuvika);
}

// The won car is stored as a garage entry that begins with its file name padded by 30 spaces.
// Reading it back gives state number 77, the parts from the description, no spare parts and a
// stored picture, and money stays unchanged.
TEST_F(Tulos, WonCarArrivesInTheGarageWithDrawnMachiningAndConditions) {
  p.PanosLaji = "auto";
  liput("True\r\n", "True\r\n");
  const HaasteenLoppu l = haasteenTulos(t, p, kuva, r, g);
  EXPECT_EQ(l.tulos, Haastetulos::VoititAuton);
  EXPECT_EQ(l.viesti, "Voitit juuri uuden auton. Uusi auto on ajettu autotalliisi.");
  ASSERT_EQ(t.TalliAutot.size(), 1u);
  EXPECT_TRUE(t.TalliAutot[0].starts_with("Testivaunu" + std::string(30, ' ')));
  EXPECT_EQ(t.Raha, 10000);
  TalliAuto a;
  ASSERT_TRUE(lueTalliAuto(t.TalliAutot[0], a, g));
  EXPECT_EQ(a.TilanneNro, 77);
  EXPECT_EQ(a.AutoTiedosto, "Testivaunu");
  EXPECT_EQ(a.tiedot.Paino, 1100);
  EXPECT_EQ(a.tiedot.Osa, testiAuto().Osa);
  EXPECT_TRUE(a.Varaosat.empty());
  EXPECT_TRUE(files::exists(talliKuvaPolku(t.TalliAutot[0])));
  EXPECT_TRUE(g.codes.empty());
}

// Over 299 seeds the conditions stay within their ranges: damages 1–10, turbo damage 0, rajoitin
// 22–39, sytytys -5–4, and ahtopaine fixed at 1. Flags 7–10 and 15 are never drawn true, and every
// other flag is drawn true at least once.
TEST(VoitettuAuto, FlagsAndConditionsStayInTheirRanges) {
  std::array<bool, Tyostoja> koskaanTosi{};
  for (int siemen = 1; siemen < 300; ++siemen) {
    Rnd r(siemen);
    const TalliAuto a = voitettuAuto(1, "X", testiAuto(), r);
    for (int i = 0; i < Tyostoja; ++i) koskaanTosi[i] = koskaanTosi[i] || a.Tyostetty[i];
    for (int haj : {a.MootHaj, a.VaihtHaj, a.RenkHaj}) {
      ASSERT_GE(haj, 1);
      ASSERT_LE(haj, 10);
    }
    ASSERT_EQ(a.TurbHaj, 0);
    ASSERT_GE(a.Rajoitin, 22);
    ASSERT_LE(a.Rajoitin, 39);
    ASSERT_GE(a.Sytytys, -5);
    ASSERT_LE(a.Sytytys, 4);
    ASSERT_EQ(a.Ahtopaine, 1);
  }
  for (int i = 0; i < Tyostoja; ++i) {
    const bool eiKoskaan = (i >= 7 && i <= 10) || i == 15;
    EXPECT_EQ(koskaanTosi[i], !eiKoskaan) << i;
  }
}

// A missing description gives AutoVika and a fault with nothing added to the garage, but
// ajettu.tmp is still reset to False.
TEST_F(Tulos, AWonCarWithoutADescriptionGivesNothing) {
  p.PanosLaji = "auto";
  p.autoNimi = "Puuttuva";
  liput("True\r\n", "True\r\n");
  EXPECT_EQ(haasteenTulos(t, p, kuva, r, g).tulos, Haastetulos::AutoVika);
  EXPECT_TRUE(t.TalliAutot.empty());
  EXPECT_FALSE(g.codes.empty());
  EXPECT_EQ(inst.read("Data/ajettu.tmp"), "False\r\n");
}

// Losing a car stake takes the car out of use, and no garage entry is added.
TEST_F(Tulos, LostCarLeavesUse) {
  otaAutoKayttoon(t, "Testivaunu", testiAuto(), kuva, r);
  p.PanosLaji = "auto";
  liput("True\r\n", "False\r\n");
  const HaasteenLoppu l = haasteenTulos(t, p, kuva, r, g);
  EXPECT_EQ(l.viesti, "Menetit juuri oman autosi!");
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_TRUE(t.TalliAutot.empty());
}

}  // namespace
