#pragma once
// Smooth value noise for textures (concrete, asphalt, grass, paper, wood).
// Pure functions of position and seed, so a texture is the same on every run.
#include <cstdint>

namespace content {

// Lattice hash in [0, 1).
float hash2(int x, int y, std::uint32_t seed);
// Smoothly interpolated noise in [0, 1) with features one unit apart.
float valueNoise(float x, float y, std::uint32_t seed);
// Sum of octaves, each twice as fine and half as strong; result in [0, 1).
float fbm(float x, float y, int octaves, std::uint32_t seed);
// Same, tiling with the given period (in units of the first octave) on both axes.
float fbmPeriodic(float x, float y, int octaves, int period, std::uint32_t seed);

}  // namespace content
