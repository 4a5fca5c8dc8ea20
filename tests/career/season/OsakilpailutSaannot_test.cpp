// Cup classes: the player's car against a class, the rivals' cars, the field.
#include "career/season/OsakilpailutSaannot.h"

#include <gtest/gtest.h>

#include <set>

#include "career/model/Pelitilanne.h"
#include "career/season/Kisapaiva.h"
#include "career/season/Rosters.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"

namespace {

// Finds the class limits by their tunnus among cupluokat and throws std::runtime_error carrying
// the tag when none match, so a mistyped class fails the test instead of passing silently.
const Luokkarajat& luokka(const char* tunnus) {
  for (const Cupluokka& c : cupluokat)
    if (c.rajat.tunnus == tunnus) return c.rajat;
  throw std::runtime_error(tunnus);
}

// Builds a player with 10000 money and the given power, weight, model year, drive and origin;
// drive defaults to "Takaveto" and origin to "Ruotsi".
Pelitilanne pelaaja(int hp, int paino, int vuosi, const char* veto = "Takaveto", const char* maa = "Ruotsi") {
  Pelitilanne t;
  t.Raha = 10000;
  t.Hp = hp;
  t.Paino = paino;
  t.Vuosimalli = vuosi;
  t.Vetotapa = veto;
  t.Valmistusmaa = maa;
  return t;
}

// Each case pairs a class with a player and the expected refusal text, where an empty text means
// the player may enter; every check uses a fee of 500.
TEST(Osallistuminen, ClassTestsInTheirOrder) {
  struct Tapaus { const char* luokka; Pelitilanne t; const char* este; };
  Pelitilanne turbo = pelaaja(300, 1200, 1985);
  // Fitting a part in the Turbo slot is what makes this car count as turbocharged for the o7 and
  // o9 checks.
  turbo.Osa[luokka::Turbo] = "3-turbo";
  Pelitilanne koyha = pelaaja(150, 900, 1985);
  // 499 is one below the fee of 500, and the car passes o5's other limits, so the only refusal
  // left is the money one.
  koyha.Raha = 499;
  // Each limit is tested at its edge: o1 takes 200 hp but not 201, o5 takes 1000 kg but not 1001,
  // o6 takes 1100 kg but not 1099, and o11 takes 1970 but not 1971.
  const Tapaus tapaukset[] = {
      {"o1", pelaaja(200, 1200, 1985), ""},
      {"o1", pelaaja(201, 1200, 1985), "Autosi hevosvoimat ylittävät 200:n"},
      {"o1", pelaaja(150, 1200, 1985, "Etuveto"), " Autosi on Etuvetoinen!"},
      {"o3", pelaaja(999, 1200, 1985), " Autosi on Takavetoinen!"},  // drive before power
      {"o5", pelaaja(150, 1000, 1985), ""},
      {"o5", pelaaja(150, 1001, 1985), "Autosi painaa 1001 ja rajana on alle 1000"},
      {"o6", pelaaja(150, 1100, 1985), ""},
      {"o6", pelaaja(150, 1099, 1985), "Autosi painaa 1099 ja rajana on yli 1100"},
      {"o11", pelaaja(150, 1100, 1970), ""},
      {"o11", pelaaja(150, 1100, 1971), "Autosi vuosimalli on 1971 ja rajana on alle 1970"},
      {"o7", turbo, "Viritysmuotosi on turboahdettu, vaikka kisa on vapaastihengittäville"},
      {"o9", turbo, ""},
      {"o9", pelaaja(150, 1100, 1985), "Viritysmuotosi on vapaastihengittävä, vaikka kisa on turboahdetuille"},
      {"o13", pelaaja(150, 1100, 1985), ""},
      {"o13", pelaaja(150, 1100, 1985, "Takaveto", "Usa"), "Autosi valmistusmaa on Usa vaikka pitäisi olla Eurooppa"},
      {"o12", pelaaja(150, 1100, 1985, "Takaveto", "Usa"), ""},
      {"o14", pelaaja(150, 1100, 1985), "Autosi valmistusmaa on Ruotsi vaikka pitäisi olla Japani"},
      {"o5", koyha, "Sinulla ei ole varaa osallistua kilpailuun!"},
  };
  for (const Tapaus& c : tapaukset)
    EXPECT_EQ(osallistumisEste(c.t, luokka(c.luokka), 500), c.este) << c.luokka;
}

// Checks fees by index, the limit texts shown to the player, and cupinTurbo, which gives false for
// a naturally aspirated class, true for a turbo class and std::nullopt for a class with no tuning
// rule.
TEST(Cupluokat, FeesTextsAndTurboRules) {
  EXPECT_EQ(cupluokat[1].maksu, 600);
  EXPECT_EQ(cupluokat[0].maksu, 500);
  EXPECT_NE(std::string(cupluokat[5].rajaTeksti).find("yli 1100 kg"), std::string::npos);
  EXPECT_EQ(std::string(cupluokat[0].rajaTeksti),
            "Voimansiirto : Takavetoinen, Hevosvoimaraja : alle 200 hp. Painoluokka : Ei rajoitusta. "
            "Viritysmuoto : Ei rajoitusta. Vuosimalli : Ei rajoitusta.");
  EXPECT_EQ(std::string(cupluokat[11].rajaTeksti),
            "Voimansiirto : Ei rajoitusta, Hevosvoimaraja : Ei rajoitusta. Painoluokka : Ei rajoitusta. "
            "Viritysmuoto : Ei rajoitusta. Vuosimalli : Ei rajoitusta. Valmistusmaa : Yhdysvallat");
  EXPECT_EQ(cupinTurbo(luokka("o7")), false);
  EXPECT_EQ(cupinTurbo(luokka("o10")), true);
  EXPECT_EQ(cupinTurbo(luokka("o1")), std::nullopt);
}

// Copies testiAuto() and overrides only origin, model year, weight and drive, the fields the rival
// filter reads.
AutoTiedot rival(const char* maa, int vuosi, int paino, const char* veto) {
  AutoTiedot a = testiAuto();
  a.Valmistusmaa = maa;
  a.Vuosimalli = vuosi;
  a.Paino = paino;
  a.Vetotapa = veto;
  return a;
}

// A rival's year limit is stricter than the player's: in o11 a 1969 rival fits but a 1970 one does
// not, although a 1970 player car is accepted. The weight limits keep the same edges as for the
// player.
TEST(Vastukset, OriginYearWeightAndDriveFilterTheRivals) {
  struct Tapaus { const char* luokka; AutoTiedot a; bool sopii; };
  const Tapaus tapaukset[] = {
      {"o11", rival("Saksa", 1969, 1000, "Takaveto"), true},
      {"o11", rival("Saksa", 1970, 1000, "Takaveto"), false},  // the player's 1970 car passes
      {"o5", rival("Saksa", 1985, 1000, "Takaveto"), true},
      {"o5", rival("Saksa", 1985, 1001, "Takaveto"), false},
      {"o6", rival("Saksa", 1985, 1100, "Takaveto"), true},
      {"o6", rival("Saksa", 1985, 1099, "Takaveto"), false},
      {"o3", rival("Saksa", 1985, 1000, "Takaveto"), false},
      {"o13", rival("Ranska", 1985, 1000, "Etuveto"), true},
      {"o13", rival("Japani", 1985, 1000, "Etuveto"), false},
      {"o14", rival("Japani", 1985, 1000, "Etuveto"), true},
      {"o12", rival("Usa", 1985, 1000, "Takaveto"), true},
      {"o12", rival("Saksa", 1985, 1000, "Takaveto"), false},
  };
  for (const Tapaus& c : tapaukset) EXPECT_EQ(sopiiVastukseksi(luokka(c.luokka), c.a), c.sopii) << c.luokka;
}

// Alfa and Beta are installed alike, then Beta is rewritten at 800 kg, so only Beta fits o5. Rikki
// has a car file and an .nfo that do not load as a full car; it must be skipped while leaving at
// least one code on the guard.
TEST(Vastukset, EtsiAutotListsFittingInstalledCarsAndSkipsBrokenOnes) {
  TestInstallation inst;
  asennaAuto(inst, "Alfa", 1000);        // 1100 kg, Ruotsi
  asennaAuto(inst, "Beta", 1000);
  AutoTiedot kevyt = testiAuto();
  kevyt.Paino = 800;
  kirjoitaAutoTiedot("Beta", kevyt);
  inst.write("Autot/Rikki.car", "BM");
  inst.write("Autot/Rikki.car.nfo", "Saksa\r\nhalpa\r\n");
  RecordingGuard g;
  EXPECT_EQ(EtsiAutot(luokka("o5"), g), std::vector<std::string>{"Beta"});
  EXPECT_FALSE(g.codes.empty());
}

// Twenty o2 fields drawn from three car names must all have power in [250, 500), zero points and a
// driver name containing a space.
TEST(Kentta, NamesCarsAndHorsepowerOfTheField) {
  TestInstallation inst;
  Rnd r(9);
  const std::vector<std::string> autot = {"A", "B", "C"};
  std::set<std::string> kaytetyt;
  for (int kerta = 0; kerta < 20; ++kerta) {
    for (const KuljettajaRivi& rivi : cupinKentta(luokka("o2"), autot, r)) {
      kaytetyt.insert(rivi[sarake::Auto]);
      const double hp = pisteetArvona(rivi[sarake::Hp]);
      EXPECT_GE(hp, 250);
      EXPECT_LT(hp, 500);
      EXPECT_EQ(pisteetArvona(rivi[sarake::Pisteet]), 0);
      EXPECT_NE(rivi[sarake::Nimi].find(' '), std::string::npos);
    }
  }
  EXPECT_EQ(kaytetyt, (std::set<std::string>{"A", "B"}));  // the last car is never drawn
  // With an empty car list, every driver's car column is left empty.
  for (const KuljettajaRivi& rivi : cupinKentta(luokka("o2"), {}, r)) EXPECT_EQ(rivi[sarake::Auto], "");

  // ArvoOsallistujat writes the cup roster; reading it back under CupinTunnus must raise no guard
  // codes and must fill the sixteenth driver's name.
  ArvoOsallistujat(luokka("o1"), autot, r);
  SarjaTaulukko luettu{};
  RecordingGuard g;
  lueRosteri(CupinTunnus, luettu, g);
  EXPECT_TRUE(g.codes.empty());
  EXPECT_FALSE(luettu[15][sarake::Nimi].empty());
}

}  // namespace
