#pragma once
// Deterministic random numbers for the generated content. Every item (a
// picture, a sound, a song) draws from its own stream, seeded from the run's
// seed and the item's name, so the bytes of one file never depend on the
// order or the thread in which the others were made.
#include <cstdint>
#include <string_view>

namespace content {

constexpr std::uint64_t kDefaultSeed = 0x50E1A7702ull;

// FNV-1a over the name, so equal names give equal streams on every machine.
constexpr std::uint64_t nameHash(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

class Rng {
 public:
  Rng(std::uint64_t seed, std::string_view name) : state_(mix(seed ^ nameHash(name))) {}
  explicit Rng(std::uint64_t seed) : state_(mix(seed)) {}

  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return mix(state_);
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  // Whole number in [lo, hi].
  int between(int lo, int hi) { return lo + static_cast<int>(uniform() * (hi - lo + 1)); }
  bool chance(double p) { return uniform() < p; }
  // Roughly normal (sum of four uniforms), mean 0, deviation about 1.
  double gauss() { return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508; }
  template <class T, std::size_t N>
  const T& pick(const T (&items)[N]) { return items[static_cast<std::size_t>(uniform() * N)]; }

 private:
  static std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

}  // namespace content
