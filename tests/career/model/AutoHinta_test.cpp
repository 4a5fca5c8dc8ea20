// The car editor's price, worked out by hand for a few cars.
#include "common/AutoHinta.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

AutoTiedot body(int paino, int vuosi) {
  AutoTiedot a;
  a.Paino = paino;
  a.Vuosimalli = vuosi;
  a.OsaRaja.fill(1);
  return a;
}

}  // namespace

TEST(AutoHinta, TheEditorsDefaultCarCostsNothing) {
  EXPECT_EQ(autonHinta(body(1000, 1990)), 0);
}

TEST(AutoHinta, TableOfCars) {
  struct Case {
    const char* what;
    AutoTiedot car;
    long long price;
  };
  std::vector<Case> cases;
  // An old heavy body: 205 + 0 + 0 - 1105 (the weights add up to 205).
  cases.push_back({"old and heavy", body(1500, 1950), -900});
  // The cheapest part of a category adds nothing; the fifth engine line
  // (number 4) adds 3 x 10 x 16.
  AutoTiedot engine = body(1000, 1990);
  engine.OsaRaja[luokka::Moottori] = 5;
  engine.Osa[luokka::Moottori] = "1.6l-s4";
  cases.push_back({"engine", engine, 10 * 24 + 3 * 10 * 16});
  // A turbo counts two lines higher: the first turbo is number 2, 3 x 40 x 4.
  AutoTiedot turbo = body(1000, 1990);
  turbo.OsaRaja[luokka::Turbo] = 2;
  turbo.Osa[luokka::Turbo] = "1-turbo";
  cases.push_back({"turbo", turbo, 40 * 3 + 3 * 40 * 4});
  // A cooler the same: "Normaali cooler" (line 2) is number 3.
  AutoTiedot cooler = body(1000, 1990);
  cooler.OsaRaja[luokka::Cooler] = 3;
  cooler.Osa[luokka::Cooler] = "Normaali cooler";
  cases.push_back({"cooler", cooler, 10 * 8 + 3 * 10 * 9});
  // A part beyond the body's limit is not found, so it adds nothing.
  AutoTiedot beyond = body(1000, 1990);
  beyond.Osa[luokka::Kumit] = "505 slicks";
  cases.push_back({"beyond the limit", beyond, 0});
  // Light and new: (1500 - 500) + 10 x 53.
  cases.push_back({"light and new", body(500, 2003), 205 + 1000 + 530 - 1105});
  for (const Case& c : cases) EXPECT_EQ(autonHinta(c.car), c.price) << c.what;
}

TEST(AutoHinta, WeightsOfTheCategories) {
  // Every limit at 2 and nothing fitted: B = 4 x (sum of the weights, 205).
  std::array<int, OsaLuokkia> raja;
  raja.fill(2);
  std::array<int, OsaLuokkia> numero{};
  EXPECT_EQ(laskeAutonHinta(raja, numero, 1000, 1990), 4 * 205 + 500 + 400 - 1105);
  EXPECT_EQ(osanHintaNumero(luokka::Turbo, 0), 2);
  EXPECT_EQ(osanHintaNumero(luokka::Cooler, 3), 5);
  EXPECT_EQ(osanHintaNumero(luokka::Moottori, 7), 7);
  EXPECT_EQ(osanHintaNumero(luokka::Kumit, -1), 0);
}

// Found by fuzzing the car-price reader: a damaged description with absurd
// limits, weight or year overflowed the sums.
TEST(AutoHinta, AbsurdFiguresOfADamagedDescriptionDoNotOverflow) {
  std::array<int, OsaLuokkia> kaikki{};
  kaikki.fill(std::numeric_limits<int>::max());
  EXPECT_EQ(laskeAutonHinta(kaikki, kaikki, 1000, 1990), std::numeric_limits<long long>::max());
  std::array<int, OsaLuokkia> nolla{};
  EXPECT_EQ(laskeAutonHinta(nolla, nolla, std::numeric_limits<int>::min(), 1990),
            1500LL - std::numeric_limits<int>::min() + 400 - 1105);
  EXPECT_EQ(laskeAutonHinta(nolla, nolla, 1500, std::numeric_limits<int>::min()),
            10LL * (static_cast<long long>(std::numeric_limits<int>::min()) - 1950) - 1105);
}
