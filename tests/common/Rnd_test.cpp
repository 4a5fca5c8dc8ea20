#include "common/Rnd.h"

#include <gtest/gtest.h>

#include <array>

namespace {
// The seed whose first draw gives the raw 64-bit output `out`: the generator's
// output mix is a bijection, so it can be run backwards.
std::uint64_t seedFor(std::uint64_t out) {
  auto inverse = [](std::uint64_t c) {
    std::uint64_t x = c;
    for (int i = 0; i < 6; ++i) x *= 2 - c * x;
    return x;
  };
  auto unshift = [](std::uint64_t z, int s) {
    std::uint64_t x = z;
    for (int k = s; k < 64; k += s) x ^= z >> k;
    return x;
  };
  std::uint64_t z = unshift(out, 31);
  z = unshift(z * inverse(0x94D049BB133111EBull), 27);
  z = unshift(z * inverse(0xBF58476D1CE4E5B9ull), 30);
  return z - 0x9E3779B97F4A7C15ull;
}
}  // namespace

TEST(Rnd, SameSeedSameSequence) {
  Rnd a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.rnd();
    EXPECT_EQ(x, b.rnd());
    differs = differs || x != c.rnd();
  }
  EXPECT_TRUE(differs);
  a.seed(42);
  b.seed(42);
  EXPECT_EQ(a.draw(1000), b.draw(1000));
}

TEST(Rnd, TheLargestOutputStaysBelowOne) {
  Rnd top(seedFor(~0ull));
  EXPECT_EQ(top.rnd(), 1.0f - 1.0f / 16777216.0f);
  Rnd top2(seedFor(~0ull));
  EXPECT_EQ(top2.draw(8, 1), 8);  // floor(8 x rnd) + 1 never gives 9
  EXPECT_EQ(Rnd(seedFor(0)).rnd(), 0.0f);
}

TEST(Rnd, DrawsCoverTheirRangeEvenly) {
  Rnd r(1);
  std::array<int, 6> seen{};
  for (int i = 0; i < 60000; ++i) {
    int d = r.draw(6, 1);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    ++seen[d - 1];
  }
  for (int n : seen) EXPECT_NEAR(n, 10000, 400);
}

// Two programs started one after the other draw differently once seeded
// from the clock.
TEST(Rnd, RandomizeGivesEachRunItsOwnSequence) {
  Rnd a, b;
  a.randomize();
  b.randomize();
  EXPECT_NE(a.rnd(), b.rnd());
}
