#include "common/Rnd.h"

#include <chrono>
#include <cmath>

namespace {
// splitmix64: one 64-bit state, full period, good enough for game draws.
std::uint64_t next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

Rnd::Rnd(std::uint64_t seed) : state_(seed) {}

float Rnd::rnd() {
  // 24 bits fill a float's mantissa exactly, so the largest value is
  // 1 - 2^-24 and 1.0 never comes out.
  return static_cast<float>(next(state_) >> 40) * (1.0f / 16777216.0f);
}

int Rnd::draw(int n, int k) {
  // In double the product of n and rnd stays exact, so floor never reaches n.
  return static_cast<int>(std::floor(static_cast<double>(n) * rnd())) + k;
}

void Rnd::seed(std::uint64_t s) { state_ = s; }

void Rnd::randomize() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::steady_clock::now().time_since_epoch();
  state_ = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(ticks.count()) << 17);
}

Rnd& rng() {
  static Rnd generator;
  return generator;
}
