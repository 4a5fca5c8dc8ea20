// The race screen's ground seen from above (kuvat\maisemat): the side
// scenery tausta1..8 (280 x 600, shown left of the strip and again right of
// it, so neither edge is special) and the strip itself tie1..5 (240 x 600:
// two lanes of 120 pixels, the cars start at the top and the finish line
// is the bottom edge).
#include <cmath>
#include <functional>
#include <string>

#include "content/Generator.h"
#include "content/Noise.h"
#include "content/Picture.h"
#include "content/Rng.h"
#include "content/Texture.h"

namespace content {

namespace {

// The strip is two 120-pixel lanes, centred at x 60 and x 180.
constexpr int kSideW = 280, kRoadW = 240, kH = 600;

Color scaled(const Color& c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Narrows coordinates for the noise functions, which take floats.
float f(double v) { return static_cast<float>(v); }

using Ground = std::function<Color(int x, int y)>;

Ground grassField(Color base, Color dry, std::uint32_t seed, double flowers) {
  return [=](int x, int y) {
    double patch = fbm(f(x / 70.0), f(y / 70.0), 4, seed);
    double blade = valueNoise(f(x / 1.4), f(y / 1.4), seed + 1);
    double fine = hash2(x, y, seed + 2);
    // Patchiness at a 70-pixel scale blends toward the dry colour once patch passes 0.45, at most
    // 70% of the way; patch 0.6 gives 0.3 * 0.7 = 0.21.
    Color c = base.mix(dry, std::clamp((patch - 0.45) * 2.0, 0.0, 1.0) * 0.7);
    c = scaled(c, 0.75 + 0.35 * blade + 0.1 * (fine - 0.5));
    // Pixels whose hash exceeds 1 - flowers become flowers, yellow for 70% of them by a second
    // hash, otherwise white; flowers 0 gives none.
    if (fine > 1 - flowers) c = hash2(x, y, seed + 3) < 0.7 ? Color::hex(0xf2d830) : Color::hex(0xf4f4f0);
    return c;
  };
}

Ground gravelPit(std::uint32_t seed) {
  return [=](int x, int y) {
    double stone = valueNoise(f(x / 2.2), f(y / 2.2), seed);
    // Integer division gives each 3 x 3 block one tone.
    double tone = hash2(x / 3, y / 3, seed + 1);
    double n = fbm(f(x / 60.0), f(y / 60.0), 3, seed + 2);
    Color c = Color::hex(0xa89a84).mix(Color::hex(0x7a7064), tone * 0.6);
    // Tyre tracks through the gravel.
    double track = std::min(std::fabs(x - 90 - 10 * std::sin(y / 60.0)), std::fabs(x - 200 + 8 * std::sin(y / 45.0)));
    double k = 0.7 + 0.45 * stone + 0.2 * (n - 0.5);
    if (track < 5) k *= 0.82;
    return scaled(c, k);
  };
}

Ground forestFloor(std::uint32_t seed) {
  return [=](int x, int y) {
    double moss = fbm(f(x / 40.0), f(y / 40.0), 4, seed);
    double needles = hash2(x, y, seed + 1);
    Color c = Color::hex(0x4a6a32).mix(Color::hex(0x6a5a3a), std::clamp((moss - 0.5) * 2.5, 0.0, 1.0));
    double k = 0.7 + 0.4 * valueNoise(f(x / 2.0), f(y / 2.0), seed + 2) + 0.1 * (needles - 0.5);
    // Lingonberry and stones.
    if (needles > 0.997) return Color::hex(0xb02020);
    if (fbm(f(x / 12.0), f(y / 12.0), 2, seed + 3) > 0.78) return scaled(Color::hex(0x8a8a84), 0.8 + 0.3 * needles);
    return scaled(c, k);
  };
}

Ground sandDunes(std::uint32_t seed) {
  return [=](int x, int y) {
    // The ripples run across y with a period of about 14 pixels (2 pi / 0.45), bent by the fbm
    // term.
    double ripple = std::sin((y + 14 * fbm(f(x / 50.0), f(y / 50.0), 3, seed)) * 0.45) * 0.5 + 0.5;
    double fine = hash2(x, y, seed + 1);
    double tuft = fbm(f(x / 18.0), f(y / 18.0), 3, seed + 2);
    if (tuft > 0.74) return scaled(Color::hex(0x7a8a4a), 0.8 + 0.3 * fine);
    return scaled(Color::hex(0xd8c498), 0.84 + 0.08 * ripple + 0.12 * (fine - 0.5));
  };
}

Ground parking(std::uint32_t seed) {
  return [=](int x, int y) {
    double n = fbm(f(x / 30.0), f(y / 30.0), 4, seed);
    double fine = hash2(x, y, seed + 1);
    double k = 0.8 + 0.3 * n + 0.12 * (fine - 0.5);
    Color c = scaled(Color::hex(0x5e5e62), k);
    // Bay lines across, and a kerb with grass along both long edges.
    if (x < 14 || x > kSideW - 14) return scaled(Color::hex(0x5a8040), 0.8 + 0.3 * fine);
    if (x < 18 || x > kSideW - 18) return scaled(Color::hex(0xb8b4aa), 0.9 + 0.1 * fine);
    if (std::fmod(y, 60.0) < 2 && x > 40 && x < kSideW - 40) return c.mix(Color::hex(0xeeeeea), 0.85);
    return c;
  };
}

Ground lakeside(std::uint32_t seed) {
  auto grass = grassField(Color::hex(0x4f7a3a), Color::hex(0x8a8a4a), seed, 0.0);
  return [=](int x, int y) {
    // shore is the grass band's half-width about x 140; with the sine at 0 and fbm 0.5 it is 119,
    // so grass spans x 21..259, then 5 pixels of sand, then water.
    double shore = 110 + 25 * std::sin(y / 70.0) + 18 * fbm(f(y / 40.0), 0.5f, 3, seed + 5);
    double d = std::fabs(x - kSideW / 2.0);
    if (d > shore) {
      double wave = fbm(f(x / 14.0), f(y / 4.0), 3, seed + 6);
      Color water = Color::hex(0x2a5a7a).mix(Color::hex(0x8ab8d0), std::max(0.0, wave - 0.6) * 1.5);
      return d < shore + 5 ? Color::hex(0xc8b890) : water;
    }
    return grass(x, y);
  };
}

Ground autumn(std::uint32_t seed) {
  auto grass = grassField(Color::hex(0x7a7a3a), Color::hex(0xa88a4a), seed, 0.0);
  return [=](int x, int y) {
    // Hashing 2 x 2 blocks makes leaves two pixels across; the top band of hash values is orange
    // and the band just below it red.
    double leaf = hash2(x / 2, y / 2, seed + 7);
    if (leaf > 0.985) return Color::hex(0xd8801a);
    if (leaf > 0.975) return Color::hex(0xc83a1a);
    return grass(x, y);
  };
}

// The strip: concrete pads, rubber in both lanes, the lines, the start line
// near the top and a chequered finish line along the bottom edge.
Picture strip(int variant, std::uint32_t seed) {
  Picture pic(kRoadW, kH);
  // Indexed by variant. Variant 1 is concrete, with joints every 75 rows and along both lane
  // centres.
  static const std::uint32_t tones[] = {0x56565a, 0xa8a49c, 0x48484c, 0x6a6a6c, 0x7a7674, 0x303034};
  Color asphaltC = Color::hex(tones[variant]);
  bool concrete = variant == 1;
  paintPixels(pic, [&](int x, int y) {
    double n = fbm(f(x / 30.0), f(y / 30.0), 4, seed);
    double fine = hash2(x, y, seed + 1);
    Color c = concrete ? Color::hex(0xa8a49c) : asphaltC;
    double k = 0.82 + 0.28 * n + 0.14 * (fine - 0.5);
    if (concrete && (std::fmod(y, 75.0) < 1.2 || std::fabs(x - 60) < 0.6 || std::fabs(x - 180) < 0.6)) k *= 0.7;
    if (variant == 3 && fbm(f(x / 25.0), f(y / 25.0), 3, seed + 4) > 0.68) k *= 0.82;  // patched
    if (variant == 4 && std::fabs(fbm(f(x / 40.0), f(y / 40.0), 4, seed + 6) - 0.5) < 0.008) k *= 0.55;  // cracks
    // Launch pads: lighter concrete over the first stretch.
    if (!concrete && y < 120) {
      c = Color::hex(0x9a968e);
      k = 0.85 + 0.2 * n + 0.1 * (fine - 0.5);
    }
    // Rubber tracks in each lane, heaviest at the start.
    for (double lane : {60.0, 180.0})
      for (double track : {-18.0, 18.0}) {
        double d = std::fabs(x - lane - track);
        // Rubber weight falls from 1.0 at the top toward 0.28 at the bottom row (0.2 + 0.8 *
        // exp(-600 / 260)); each track is 16 pixels wide, 18 either side of a lane centre.
        double heavy = std::exp(-y / 260.0) * 0.8 + 0.2;
        if (d < 8) k *= 1 - 0.45 * heavy * (1 - d / 8) * (0.7 + 0.3 * hash2(x, y / 3, seed + 5));
      }
    c = scaled(c, k);
    // Lines: edges, centre, start line.
    if (x < 4 || x >= kRoadW - 4) c = c.mix(Color::hex(0xeeeeea), 0.85);
    // The centre line covers x 119..121.
    if (std::abs(x - kRoadW / 2) <= 1) c = c.mix(Color::hex(0xeeeeea), 0.85);
    // The start line covers rows 82..85.
    if (y >= 82 && y < 86) c = c.mix(Color::hex(0xeeeeea), 0.8);
    // Checks 8 wide and 4 high over the last 8 rows: x 0..7 is light in rows 592..595 and dark in
    // 596..599.
    if (y >= kH - 8) c = (((x / 8) + (y - (kH - 8)) / 4) % 2) ? Color::hex(0x151515) : Color::hex(0xf0f0ea);
    return c;
  });
  return pic;
}

Picture side(const Ground& g) {
  Picture pic(kSideW, kH);
  paintPixels(pic, g);
  return pic;
}

}  // namespace

// Each picture seeds its own stream from its path, so its pixels do not depend on the order in
// which jobs run; tausta8 takes the default grass.
void addSceneryJobs(Jobs& jobs) {
  for (int i = 1; i <= 8; ++i) {
    std::string path = "kuvat/maisemat/tausta" + std::to_string(i) + ".jpg";
    jobs.push_back({path, [path, i](Installation& inst) {
                      Rng rng(inst.seed(), path);
                      auto seed = static_cast<std::uint32_t>(rng.next());
                      Ground g;
                      switch (i) {
                        case 1: g = grassField(Color::hex(0x4f7e38), Color::hex(0x8a9048), seed, 0.004); break;
                        case 2: g = gravelPit(seed); break;
                        case 3: g = forestFloor(seed); break;
                        case 4: g = sandDunes(seed); break;
                        case 5: g = parking(seed); break;
                        case 6: g = lakeside(seed); break;
                        case 7: g = autumn(seed); break;
                        default: g = grassField(Color::hex(0x5a8a3a), Color::hex(0x6a7a3a), seed, 0.02); break;
                      }
                      Picture pic = side(g);
                      // Grain takes seed + 99, an offset none of the grounds above use.
                      grain(pic, 0.03, seed + 99);
                      save(inst, path, pic);
                    }});
  }
  // tie1..tie5 map to strip variants 1..5.
  for (int i = 1; i <= 5; ++i) {
    std::string path = "kuvat/maisemat/tie" + std::to_string(i) + ".jpg";
    jobs.push_back({path, [path, i](Installation& inst) {
                      Rng rng(inst.seed(), path);
                      save(inst, path, strip(i, static_cast<std::uint32_t>(rng.next())));
                    }});
  }
}

}  // namespace content
