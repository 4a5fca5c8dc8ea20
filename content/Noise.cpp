/*
 * Deterministic value noise. hash2 scrambles an integer lattice point and a seed into a float in
 * [0, 1). lattice blends the four hashes around a point with smoothstep weights, and octaves
 * stacks lattice layers of rising frequency. The public functions differ only in whether lattice
 * indices wrap to a period.
 */
#include "content/Noise.h"

#include <cmath>

namespace content {

float hash2(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeping the low 24 bits and dividing by 2^24 gives values from 0 up to just below 1.
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

namespace {

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float lattice(float x, float y, std::uint32_t seed, int period) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = smooth(x - fx), ty = smooth(y - fy);
  auto at = [&](int i, int j) {
    if (period > 0) {
      // The double modulo brings negative indices into range: i = -1 with period 4 gives (-1 + 4)
      // % 4 = 3.
      i = ((i % period) + period) % period;
      j = ((j % period) + period) % period;
    }
    return hash2(i, j, seed);
  };
  float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float octaves(float x, float y, int count, std::uint32_t seed, int period) {
  // The weights run 1, 0.5, 0.25 and so on, and dividing by their total keeps the result in [0,
  // 1). For example, three octaves divide by 1.75.
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < count; ++i) {
    sum += lattice(x, y, seed + 977u * i, period) * weight;
    total += weight;
    weight *= 0.5f;
    x *= 2;
    y *= 2;
    // The period doubles along with the coordinates, so every octave repeats over the same span of
    // input.
    if (period > 0) period *= 2;
  }
  return sum / total;
}

}  // namespace

float valueNoise(float x, float y, std::uint32_t seed) { return lattice(x, y, seed, 0); }

float fbm(float x, float y, int count, std::uint32_t seed) { return octaves(x, y, count, seed, 0); }

float fbmPeriodic(float x, float y, int count, int period, std::uint32_t seed) {
  return octaves(x, y, count, seed, period);
}

}  // namespace content
