// The simulated player's upgrades between race days: what the shop, the
// garage and the workshop let it buy, within its money, on a car that stays
// ready to race.
#include "bench/career-sim/Parannus.h"

#include <gtest/gtest.h>

#include "career/garage/TekSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"

using sim::Parannukset;
using sim::Tapa;

namespace {

// An installation with the part catalogues, and a career in "3 Divisioona"
// with the fixture's car (a 1.6 litre rear-wheel drive on small limits).
struct Talli {
  TestInstallation asennus;
  RecordingGuard g;
  Pelitilanne t;
  Rnd r{17};

  explicit Talli(float raha) {
    for (int k = 0; k < OsaLuokkia; ++k) {
      std::string rivit;
      for (const std::string& osa : tunnetutOsat(k)) rivit += osa + "\r\n";
      asennus.write(std::string("Data/") + osaLuokat[static_cast<std::size_t>(k)].luettelo, rivit);
    }
    aloitaUusiTilanne(t, "Testaaja", raha);
    AutoTiedot a = testiAuto();
    a.OsaRaja = {12, 6, 6, 14, 9, 6, 6, 4, 5, 6, 5, 10, 10, 4};
    otaAutoKayttoon(t, "Testivaunu", a, testiKuva(8, 4), r);
    laskeTekniikka(t);
  }
  Parannukset paranna(float varaus, Tapa tapa) { return sim::paranna(t, r, g, varaus, tapa); }
};

// What a purchase round must leave: the reserve untouched, the money spent
// as reported, a car ready to race, every fitted part one the body accepts.
void odotaKunnossa(Talli& s, const Parannukset& p, float ennen, float varaus) {
  EXPECT_TRUE(s.g.codes.empty());
  EXPECT_GE(s.t.Raha, std::min(ennen, varaus));
  EXPECT_FLOAT_EQ(p.kulutettu, ennen - s.t.Raha);
  EXPECT_EQ(tarkistaValmius(s.t), "");
  laskeTekniikka(s.t);
  EXPECT_EQ(p.hpNyt, s.t.Hp);
  for (int k = 0; k < OsaLuokkia; ++k) {
    const std::string& osa = s.t.Osa[static_cast<std::size_t>(k)];
    if (osa.empty()) continue;
    const std::vector<std::string> sallitut = ura::kaupanOsat(s.t, k);
    EXPECT_TRUE(std::ranges::count(sallitut, osa)) << osa << " is beyond the body's limit";
  }
}

TEST(Parannus, SpendsOnlyAboveTheReserveAndKeepsTheCarReady) {
  struct Tapaus {
    Tapa tapa;
    float raha, varaus;
  };
  for (const Tapaus c : {Tapaus{Tapa::Jarkeva, 3000, 1000}, Tapaus{Tapa::Jarkeva, 40000, 2500},
                         Tapaus{Tapa::Jarkeva, 600, 800}, Tapaus{Tapa::Asiantuntija, 9000, 1500},
                         Tapaus{Tapa::Asiantuntija, 400, 1000}}) {
    SCOPED_TRACE(testing::Message()
                 << int(c.tapa) << " money " << c.raha << " reserve " << c.varaus);
    Talli s(c.raha);
    const Parannukset p = s.paranna(c.varaus, c.tapa);
    odotaKunnossa(s, p, c.raha, c.varaus);
    if (c.raha <= c.varaus) {
      EXPECT_TRUE(p.ostot.empty());
      EXPECT_EQ(s.t.Raha, c.raha);
    }
  }
}

TEST(Parannus, WithMoneyThePowerFigureRisesAndNeverFalls) {
  Talli s(5000);
  int hp = s.t.Hp;
  const int alussa = hp;
  // Race days with winnings in between: each round buys what the new money allows.
  for (int paiva = 0; paiva < 8; ++paiva) {
    SCOPED_TRACE(paiva);
    const float ennen = s.t.Raha;
    const Parannukset p = s.paranna(1000, Tapa::Jarkeva);
    odotaKunnossa(s, p, ennen, 1000);
    EXPECT_EQ(p.hpEnnen, hp);
    EXPECT_GE(p.hpNyt, hp);
    EXPECT_EQ(p.ostot.empty(), p.kulutettu == 0);
    hp = p.hpNyt;
    s.t.Raha += 4000;
  }
  EXPECT_GT(hp, alussa + 20);
}

TEST(Parannus, TheExpertImprovesTheCarOnTheStrip) {
  Talli s(30000);
  const Parannukset p = s.paranna(2000, Tapa::Asiantuntija);
  odotaKunnossa(s, p, 30000, 2000);
  EXPECT_FALSE(p.ostot.empty());
  EXPECT_GT(p.kulutettu, 0);
  EXPECT_GT(p.hpNyt, p.hpEnnen);
}

TEST(Parannus, TheExpertTurnsOnlyTheSettingsItsCarAllows) {
  // Nothing to spend: only the settings change. The gauges reach 0.4..3.2
  // bar in steps of 0.2 and 5500..10000 rpm in steps of 500.
  for (const bool vapaa : {false, true}) {
    SCOPED_TRACE(vapaa);
    Talli s(1000);
    s.t.Tyostetty[tyosto::PoistaKierrostenRajoitin] = vapaa;
    const Parannukset p = s.paranna(1000, Tapa::Asiantuntija);
    odotaKunnossa(s, p, 1000, 1000);
    EXPECT_TRUE(p.ostot.empty());
    const int paine = static_cast<int>(s.t.Rengaspaine * 10 + 0.5f);
    EXPECT_TRUE(paine >= 4 && paine <= 32 && paine % 2 == 0) << paine;
    if (vapaa)
      EXPECT_TRUE(s.t.Rajoitin >= 22 && s.t.Rajoitin <= 40 && s.t.Rajoitin % 2 == 0)
          << s.t.Rajoitin;
    else
      EXPECT_EQ(s.t.Rajoitin, 26);
  }
}

TEST(Parannus, ABiggerEngineComesWithTheHeadItsCylindersNeed) {
  // No turbo or cooler on this body: the engine is where the power is. The
  // six-cylinder engine refuses the four-cylinder head, so the purchase is
  // the engine and a twelve-valve head; the rest that came off goes back on.
  Talli s(30000);
  s.t.OsaRaja = {9, 3, 6, 14, 9, 6, 0, 0, 5, 6, 5, 10, 10, 4};
  const Parannukset p = s.paranna(0, Tapa::Jarkeva);
  odotaKunnossa(s, p, 30000, 0);
  EXPECT_EQ(s.t.Osa[luokka::Moottori], "2.0l-s6");
  EXPECT_EQ(s.t.Osa[luokka::Kansi], "12-venttiilinen");
  EXPECT_TRUE(std::ranges::count(p.ostot, "2.0l-s6 + 12-venttiilinen"));
  for (const char* vanha : {"1.6l-s4", "8-venttiilinen"})
    EXPECT_TRUE(std::ranges::count(s.t.Varaosat, vanha)) << vanha << " stays among the spares";
  EXPECT_TRUE(s.t.Osa[luokka::Turbo].empty());
}

TEST(Parannus, ACarThatCannotRaceIsLeftAlone) {
  Talli s(20000);
  s.t.Osa[luokka::Nokka].clear();
  const auto osat = s.t.Osa;
  const Parannukset p = s.paranna(0, Tapa::Jarkeva);
  EXPECT_TRUE(p.ostot.empty());
  EXPECT_EQ(s.t.Raha, 20000);
  EXPECT_EQ(s.t.Osa, osat);

  Talli ilman(20000);
  poistaAutoKaytosta(ilman.t);
  EXPECT_TRUE(ilman.paranna(0, Tapa::Jarkeva).ostot.empty());
  EXPECT_EQ(ilman.t.Raha, 20000);
}

}  // namespace
