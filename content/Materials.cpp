/*
 * Builds Surface functions mapping surface coordinates in metres, x and z across floors and
 * ceilings or a and y along walls, to a Color. Each lambda captures its arguments by value, forms
 * a brightness factor from fbm and valueNoise layers, darkens it along joints, seams or holes, and
 * scales the base colour by it; offsets such as seed + 1 keep the layers of one material from
 * repeating each other.
 */
#include "content/Materials.h"

#include <cmath>

#include "content/Noise.h"

namespace content {

namespace {
Color scaled(const Color& c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
float f(double v) { return static_cast<float>(v); }
}  // namespace

Surface concreteFloor(Color base, double joint, std::uint32_t seed) {
  return [=](double x, double z) {
    double n = fbm(f(x * 1.5), f(z * 1.5), 4, seed);
    double fine = valueNoise(f(x * 40), f(z * 40), seed + 1);
    double stain = fbm(f(x * 0.4 + 3), f(z * 0.4), 3, seed + 2);
    double k = 0.8 + 0.3 * n + 0.08 * (fine - 0.5);
    if (stain > 0.62) k *= 1 - (stain - 0.62) * 1.6;
    // std::remainder gives the signed distance to the nearest multiple of joint, so its absolute
    // value is the distance to the nearest cut; within 12 mm the concrete drops to 60%.
    double jx = std::fabs(std::remainder(x, joint)), jz = std::fabs(std::remainder(z, joint));
    if (jx < 0.012 || jz < 0.012) k *= 0.6;
    // A polished sheen towards the middle of the room.
    double sheen = std::exp(-x * x / 6.0) * 0.08;
    return scaled(base, k + sheen);
  };
}

Surface tileFloor(Color a, Color b, double size, std::uint32_t seed) {
  return [=](double x, double z) {
    double cx = std::floor(x / size), cz = std::floor(z / size);
    double fx = x / size - cx, fz = z / size - cz;
    // Cell parity picks the colour; casting to long first keeps & defined for negative cells.
    bool dark = (static_cast<long>(cx + cz) & 1) != 0;
    Color c = dark ? b : a;
    double n = fbm(f(x * 2), f(z * 2), 3, seed);
    double k = 0.92 + 0.12 * n;
    if (fx < 0.02 || fz < 0.02) k *= 0.72;
    // Reflection streak of the ceiling lights.
    double streak = std::exp(-std::pow(std::remainder(x, 2.5), 2) / 0.05) * 0.12;
    return scaled(c, k + streak);
  };
}

Surface paintedWall(Color lower, Color upper, double split, std::uint32_t seed) {
  return [=](double a, double y) {
    double n = fbm(f(a * 1.2), f(y * 1.2), 4, seed);
    double fine = valueNoise(f(a * 30), f(y * 30), seed + 3);
    Color c = y < split ? lower : upper;
    double k = 0.86 + 0.2 * n + 0.05 * (fine - 0.5);
    if (std::fabs(y - split) < 0.03) k *= 0.7;  // the dividing stripe
    if (y < 0.12) k *= 0.75;                      // scuffed skirting
    return scaled(c, k);
  };
}

Surface brickWall(Color brick, Color mortar, std::uint32_t seed) {
  return [=](double a, double y) {
    const double bw = 0.25, bh = 0.075;
    double row = std::floor(y / bh);
    // Odd rows are shifted half a brick, 0.125 m, for a running bond.
    double off = std::fmod(row, 2.0) * bw / 2;
    double col = std::floor((a + off) / bw);
    double u = (a + off) / bw - col, v = y / bh - row;
    double n = fbm(f(a * 8), f(y * 8), 3, seed);
    // Mortar is the first 5% of each brick's width and 12% of its height, about 12 mm and 9 mm.
    if (u < 0.05 || v < 0.12) return scaled(mortar, 0.85 + 0.25 * n);
    double tone = 0.72 + 0.4 * hash2(static_cast<int>(col), static_cast<int>(row), seed + 1);
    return scaled(brick, tone * (0.85 + 0.25 * n));
  };
}

Surface corrugated(Color base, std::uint32_t seed) {
  return [=](double a, double y) {
    double rib = std::sin(a * 2 * M_PI / 0.076) * 0.5 + 0.5;
    double n = fbm(f(a * 0.8), f(y * 0.8), 3, seed);
    double rust = fbm(f(a * 3), f(y * 3), 3, seed + 9);
    Color c = base;
    // Above 0.68 the colour blends towards rust, reaching it fully at 1.08.
    if (rust > 0.68) c = c.mix(Color::hex(0x7a4a2a), (rust - 0.68) * 2.5);
    return scaled(c, 0.72 + 0.22 * rib + 0.16 * n);
  };
}

Surface boards(Color base, double width, std::uint32_t seed) {
  return [=](double a, double y) {
    double col = std::floor(a / width);
    double u = a / width - col;
    // Adding col × 7 shifts the grain so that neighbouring boards do not continue each other's
    // pattern.
    double g = fbm(f(a * 3 + col * 7), f(y * 0.6), 4, seed);
    double tone = 0.8 + 0.3 * hash2(static_cast<int>(col), 0, seed + 5);
    double k = tone * (0.82 + 0.25 * g);
    if (u < 0.03) k *= 0.55;
    return scaled(base, k);
  };
}

Surface tubeCeiling(Color base, double rowSpacing, std::uint32_t seed) {
  return [=](double x, double z) {
    double n = fbm(f(x), f(z), 3, seed);
    double rx = std::fabs(std::remainder(x, rowSpacing));
    // Tubes come in 2.4 m segments with a gap at the start of each; fmod is negative for negative
    // z, so no tube shows there.
    double segment = std::fmod(z, 2.4);
    if (rx < 0.07 && segment > 0.3) return Color{1.0, 1.0, 0.97, 1};
    if (rx < 0.16 && segment > 0.2) return scaled(Color::hex(0xd0d4d8), 0.9);
    double glowK = std::exp(-rx * rx / 0.2) * 0.35;
    return scaled(base, 0.85 + 0.15 * n + glowK);
  };
}

Surface plainCeiling(Color base, std::uint32_t seed) {
  return [=](double x, double z) {
    double n = fbm(f(x), f(z), 3, seed);
    return scaled(base, 0.85 + 0.15 * n);
  };
}

Surface pegboardWall(std::uint32_t seed) {
  return [=](double a, double y) {
    double n = fbm(f(a * 2), f(y * 2), 3, seed);
    double fx = std::fabs(std::remainder(a, 0.05)), fy = std::fabs(std::remainder(y, 0.05));
    double k = 0.85 + 0.2 * n;
    // Holes lie on a 5 cm grid and are 6 mm in radius.
    if (std::hypot(fx, fy) < 0.006) k *= 0.3;
    return scaled(Color::hex(0xa07a4a), k);
  };
}

}  // namespace content
