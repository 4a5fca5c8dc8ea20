#pragma once
// A saved game as an earlier run of the career program would have left it,
// written by the model's writer into the data folder in use.
#include <gtest/gtest.h>

#include <string_view>

#include "career/model/SavedGame.h"
#include "tests/support/CareerFixture.h"

// The full test career with the money given and nothing on sale, so the
// market's round after each load keeps the money.
inline void kirjoitaVanhaTilanne(std::string_view nimi, float raha) {
  Pelitilanne ura = taysiTilanne();
  ura.Raha = raha;
  ura.MyytavatOsat.clear();
  ura.MyytavatAutot.clear();
  Guard g;
  ASSERT_TRUE(kirjoitaTilanne(ura, nimi, g));
}
