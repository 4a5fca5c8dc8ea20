// The race's keys and controller buttons in setup.ini: the race's own keys
// without the section, the player's choice with it, and a choice that would
// give one key to two race keys refused with the reason.
#include <gtest/gtest.h>

#include "common/Ini.h"
#include "common/Nappaimet.h"
#include "platform/files.h"
#include "tests/support/ScratchDir.h"

using namespace näppäimet;

namespace {

TEST(Nappaimet, WithoutTheSectionTheRaceKeepsItsOwnKeys) {
  ScratchDir dir;
  const Näppäimet n = lue(dir.path() / "setup.ini");
  EXPECT_EQ(n.näppäin, (std::array<int, 3>{38, 32, 27}));
  EXPECT_EQ(n.nappi, (std::array<int, 3>{105, 0, 1}));
}

TEST(Nappaimet, AChoiceIsWrittenAndReadBack) {
  ScratchDir dir;
  const auto ini = dir.path() / "setup.ini";
  Näppäimet n;
  EXPECT_FALSE(n.asetaNäppäin(Toiminto::Kaasu, 'W'));
  EXPECT_FALSE(n.asetaNäppäin(Toiminto::Lähtö, 'L'));
  EXPECT_FALSE(n.asetaNappi(Toiminto::Lähtö, 2));  // X
  kirjoita(ini, n);
  EXPECT_EQ(ini::getInt(ini, "Näppäimet", "Kaasu"), 'W');
  EXPECT_EQ(lue(ini), n);
}

TEST(Nappaimet, OneKeyForTwoRaceKeysIsRefusedWithTheReason) {
  Näppäimet n;
  auto kielto = n.asetaNäppäin(Toiminto::Lähtö, 38);
  ASSERT_TRUE(kielto);
  EXPECT_EQ(*kielto,
            "Näppäin \"Ylös-nuoli\" on jo käytössä toiminnolle \"Kaasu (ylös)\". Valitse toinen "
            "näppäin.");
  kielto = n.asetaNappi(Toiminto::Keskeytä, 0);
  ASSERT_TRUE(kielto);
  EXPECT_EQ(*kielto,
            "Ohjaimen nappi \"A\" on jo käytössä toiminnolle \"Lähtö ja vaihto\". Valitse toinen "
            "nappi.");
  // Shift opens the race's access-code prompt: not a choice.
  EXPECT_EQ(n.asetaNäppäin(Toiminto::Kaasu, 16).value_or(""), "Tätä näppäintä ei voi valita.");
  EXPECT_EQ(n.asetaNappi(Toiminto::Kaasu, 99).value_or(""), "Tätä nappia ei voi valita.");
  EXPECT_EQ(n, Näppäimet{});
  // A race key may take back its own key.
  EXPECT_FALSE(n.asetaNäppäin(Toiminto::Kaasu, 38));
}

TEST(Nappaimet, ASectionThatCannotBeUsedReadsAsTheRaceKeys) {
  struct Row {
    const char* what;
    const char* text;
    bool keysOwn, buttonsOwn;
  };
  const Row rows[] = {
      {"two race keys on one key", "[Näppäimet]\r\nKaasu=32\r\n", true, true},
      {"a key not in the list", "[Näppäimet]\r\nLähtö=16\r\nKaasuNappi=2\r\n", true, false},
      {"a button out of range", "[Näppäimet]\r\nKaasuNappi=70000\r\n", true, true},
      {"two on one button", "[Näppäimet]\r\nKeskeytäNappi=0\r\nKaasu=87\r\n", false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ScratchDir dir;
    const auto ini = dir.path() / "setup.ini";
    files::writeBytes(ini, files::utf8ToCp1252(r.text));
    const Näppäimet n = lue(ini);
    const Näppäimet oma;
    EXPECT_EQ(n.näppäin == oma.näppäin, r.keysOwn);
    EXPECT_EQ(n.nappi == oma.nappi, r.buttonsOwn);
  }
}

}  // namespace
