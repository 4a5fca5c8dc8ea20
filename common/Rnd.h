#pragma once
// The program's one random generator. rnd() is uniform in [0, 1) as a
// single-precision value; draw(n, k) is floor(n * rnd) + k, the game's usual
// "whole number from k to k + n - 1".
// Seedable, so tests replay a sequence exactly.
#include <cstdint>

class Rnd {
 public:
  explicit Rnd(std::uint64_t seed = 0x5EED5EEDull);
  float rnd();
  int draw(int n, int k = 0);
  void seed(std::uint64_t s);
  void randomize();  // reseed from the clock

 private:
  std::uint64_t state_;
};

// The generator of this program.
Rnd& rng();
