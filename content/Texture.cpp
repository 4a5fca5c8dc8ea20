/*
 * Builds procedural surface textures by computing one colour per pixel and packing it into a
 * picture's 32-bit pixel buffer. Each generator creates a Picture of the requested size and passes
 * paintPixels a lambda. The lambda mixes noise fields (fbm, valueNoise, hash2), sampled at chosen
 * scales, into a brightness factor or colour blend applied to a base colour. grain later changes
 * an already painted picture in place. The Cairo helpers at the end draw finished textures as
 * sources into another context. Both pixel writers bracket their buffer access with beginPixels
 * and endPixels.
 */
#include "content/Texture.h"

#include <algorithm>
#include <cmath>

#include "content/Noise.h"

namespace content {

namespace {
// Packs a colour as alpha in the top byte and red, green and blue below it, each premultiplied by
// alpha, clamped to 0..1 and rounded to 0..255. For example, {1, 0.5, 0, 0.5} gives alpha 128, red
// 128, green 64 (0.25·255+0.5 truncated) and blue 0. Because of the premultiplication, no colour
// channel can exceed alpha.
std::uint32_t pack(const Color& c) {
  auto ch = [&](double v) {
    return static_cast<std::uint32_t>(std::clamp(v * c.a, 0.0, 1.0) * 255.0 + 0.5);
  };
  auto a = static_cast<std::uint32_t>(std::clamp(c.a, 0.0, 1.0) * 255.0 + 0.5);
  return (a << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}
// Scales only the colour channels and leaves alpha alone. Nothing is clamped here, so k above 1
// may push a channel past 1; pack clamps it when the pixel is written.
Color scaled(const Color& c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
}  // namespace

// Calls `at` once per pixel in row-major order and stores the packed result directly, so the
// callback's colour fully replaces whatever was there.
void paintPixels(Picture& pic, const std::function<Color(int, int)>& at) {
  std::uint32_t* px = pic.beginPixels();
  // The stride is counted in pixels, not bytes, so a row starts at y·stride. It can be larger than
  // the width.
  int stride = pic.stridePixels();
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) px[y * stride + x] = pack(at(x, y));
  pic.endPixels();
}

// Changes brightness in place inside the rectangle (x0, y0, w, h). A negative w or h means "to the
// right or bottom edge", and the loop bounds clip the rectangle to the picture.
void grain(Picture& pic, double amount, std::uint32_t seed, double scale, int x0, int y0, int w, int h) {
  if (w < 0) w = pic.width() - x0;
  if (h < 0) h = pic.height() - y0;
  std::uint32_t* px = pic.beginPixels();
  int stride = pic.stridePixels();
  for (int y = std::max(0, y0); y < std::min(pic.height(), y0 + h); ++y)
    for (int x = std::max(0, x0); x < std::min(pic.width(), x0 + w); ++x) {
      // With scale at most 1 every pixel gets independent hash noise. Larger scales sample smooth
      // value noise, giving blotches about `scale` pixels across.
      double n = scale <= 1.0 ? hash2(x, y, seed) : valueNoise(x / scale, y / scale, seed);
      // A noise value of 0.5 leaves the pixel unchanged. With amount 0.04, n = 0.75 gives k = 1.02
      // and n = 0 gives k = 0.96.
      double k = 1.0 + (n - 0.5) * 2 * amount;
      std::uint32_t& p = px[y * stride + x];
      auto c = [&](int shift) {
        double v = ((p >> shift) & 255) * k;
        // Each channel is clamped to the pixel's own alpha, which keeps the premultiplied
        // invariant that pack established. Alpha itself is kept unchanged on the next line.
        return static_cast<std::uint32_t>(std::clamp(v, 0.0, double((p >> 24) & 255)));
      };
      p = (p & 0xFF000000u) | (c(16) << 16) | (c(8) << 8) | c(0);
    }
  pic.endPixels();
}

Picture concrete(int w, int h, Color base, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    double n = fbm(x / 60.0f, y / 60.0f, 5, seed);
    double stain = fbm(x / 180.0f, y / 140.0f, 3, seed + 7);
    double fine = hash2(x, y, seed + 3);
    // The stain term only darkens, and only where the coarse stain noise exceeds 0.62. For
    // example, stain 0.82 subtracts 0.05.
    double k = 0.78 + 0.35 * n + 0.10 * (fine - 0.5) - 0.25 * std::max(0.0, stain - 0.62);
    return scaled(base, k);
  });
  return p;
}

Picture asphalt(int w, int h, Color base, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    double n = fbm(x / 40.0f, y / 40.0f, 4, seed);
    double fine = hash2(x, y, seed + 1);
    // Rare bright specks (hash above 0.93) and dark specks (below 0.05) imitate single stones in
    // the mix.
    double stone = fine > 0.93 ? 0.25 : (fine < 0.05 ? -0.2 : 0);
    double k = 0.82 + 0.3 * n + 0.14 * (fine - 0.5) + stone;
    return scaled(base, k);
  });
  return p;
}

Picture grass(int w, int h, Color base, std::uint32_t seed) {
  Picture p(w, h);
  // Built once outside the per-pixel lambda: a dry tone halfway toward a fixed colour, and a
  // darker shade for shadows between blades.
  Color dry = base.mix(Color::hex(0x9a8f4a), 0.5), dark = base.darker(0.45);
  paintPixels(p, [&](int x, int y) {
    double patch = fbm(x / 90.0f, y / 90.0f, 4, seed);
    // The noise is stretched about three times more along y than x, so the dark streaks from the
    // next lines run vertically like blades.
    double blade = valueNoise(x / 1.3f, y / 4.0f, seed + 5);
    double fine = hash2(x, y, seed + 2);
    // Only patches above 0.5 turn toward the dry tone, and the blend is capped at 0.6. A patch of
    // 0.7 gives (0.2·2.2)·0.6 = 0.264.
    Color c = base.mix(dry, std::clamp((patch - 0.5) * 2.2, 0.0, 1.0) * 0.6);
    c = c.mix(dark, std::clamp(0.55 - blade, 0.0, 1.0));
    return scaled(c, 0.85 + 0.3 * fine);
  });
  return p;
}

Picture gravel(int w, int h, Color base, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    double cell = valueNoise(x / 2.5f, y / 2.5f, seed);
    // Integer division makes each 3×3 pixel block share one tone, so the colour varies per pebble
    // rather than per pixel.
    double tone = hash2(x / 3, y / 3, seed + 4);
    double n = fbm(x / 50.0f, y / 50.0f, 3, seed + 9);
    Color c = base.mix(Color::hex(0x8c857a), tone * 0.5);
    return scaled(c, 0.6 + 0.55 * cell + 0.25 * (n - 0.5));
  });
  return p;
}

Picture sand(int w, int h, Color base, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    // A sine along y gives horizontal bands about 18 pixels apart (2π/0.35). The fbm term shifts
    // their phase by up to 12 pixels so the ripples wander.
    double ripple = std::sin((y + 12 * fbm(x / 70.0f, y / 70.0f, 3, seed)) * 0.35) * 0.5 + 0.5;
    double fine = hash2(x, y, seed + 6);
    return scaled(base, 0.86 + 0.08 * ripple + 0.14 * (fine - 0.5));
  });
  return p;
}

Picture water(int w, int h, Color base, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    double wave = fbm(x / 30.0f, y / 8.0f, 4, seed);
    // Only wave values above 0.72 blend toward the light colour. For example, 0.9 blends 0.54 of
    // the way. Values below 0.4 blend toward the darker base in the second mix.
    double sparkle = wave > 0.72 ? (wave - 0.72) * 3 : 0;
    return base.mix(Color::hex(0xdfeef5), sparkle).mix(base.darker(0.3), std::max(0.0, 0.4 - wave));
  });
  return p;
}

Picture wood(int w, int h, Color base, double plank, bool vertical, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    // u runs across the planks and v along them, so one code path serves both orientations.
    double u = vertical ? x : y, v = vertical ? y : x;
    // Plank index and position within it. With plank 20 and u = 45, row is 2 and inRow is 5.
    int row = static_cast<int>(std::floor(u / plank));
    double inRow = u - row * plank;
    // Each plank gets its own offset of up to 400 pixels along v, so neither grain nor end joints
    // line up between neighbouring planks.
    double shift = hash2(row, 0, seed) * 400;
    double grainLine = fbm(static_cast<float>((v + shift) / 90.0), static_cast<float>(inRow / 3.0), 4, seed + row);
    double rings = std::sin((inRow + grainLine * 18) * 0.9) * 0.5 + 0.5;
    double tone = 0.85 + 0.25 * hash2(row, 1, seed);
    double k = tone * (0.8 + 0.2 * rings + 0.15 * (grainLine - 0.5));
    if (inRow < 1.0 || inRow > plank - 1.0) k *= 0.55;  // gap between planks
    // End joints repeat every 260 pixels along each plank, shifted by that plank's offset. Only
    // the first pixel of each 260-pixel span is darkened.
    int joint = static_cast<int>(std::floor((v + shift) / 260.0));
    double vJoint = v + shift - joint * 260.0;
    if (vJoint < 1.0) k *= 0.6;
    return scaled(base, k);
  });
  return p;
}

Picture brushedMetal(int w, int h, Color base, bool vertical, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    double u = vertical ? x : y, v = vertical ? y : x;
    // Fine variation across u and very slow variation along v stretch the noise into long streaks
    // in the brushing direction.
    double streak = valueNoise(static_cast<float>(u * 1.7), static_cast<float>(v / 60.0), seed);
    double sheen = fbm(static_cast<float>(u / 200.0), static_cast<float>(v / 200.0), 2, seed + 3);
    return scaled(base, 0.82 + 0.18 * streak + 0.2 * (sheen - 0.5));
  });
  return p;
}

Picture paper(int w, int h, Color base, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    // Stretched three times along y, so fibres look short and vertical. The blot term below only
    // darkens where the coarse noise exceeds 0.6.
    double fibre = valueNoise(x / 2.0f, y / 6.0f, seed);
    double blot = fbm(x / 120.0f, y / 120.0f, 3, seed + 1);
    double k = 0.95 + 0.06 * (fibre - 0.5) - 0.08 * std::max(0.0, blot - 0.6);
    return scaled(base, k);
  });
  return p;
}

Picture brick(int w, int h, Color base, Color mortar, double bw, double bh, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    int row = static_cast<int>(std::floor(y / bh));
    // Odd rows shift by half a brick to give a running bond. With bw 40 and bh 20, pixel (5, 25)
    // is in row 1 with offset 20, so column 0 at bx 25, by 5: brick, not mortar.
    double off = (row % 2) * bw / 2;
    int col = static_cast<int>(std::floor((x + off) / bw));
    double bx = x + off - col * bw, by = y - row * bh;
    double n = fbm(x / 6.0f, y / 6.0f, 3, seed);
    // Mortar is the first 2 pixels on the left and top of each brick cell, so each joint is 2
    // pixels wide.
    if (bx < 2 || by < 2) return scaled(mortar, 0.85 + 0.3 * n);
    // One tone per brick, keyed on its column and row, so a brick is evenly coloured apart from
    // the shared fbm texture.
    double tone = 0.75 + 0.4 * hash2(col, row, seed + 2);
    return scaled(base, tone * (0.85 + 0.25 * n));
  });
  return p;
}

Picture tiles(int w, int h, Color a, Color b, double size, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    int cx = static_cast<int>(std::floor(x / size)), cy = static_cast<int>(std::floor(y / size));
    double fx = x - cx * size, fy = y - cy * size;
    // Alternates the two colours in a checkerboard. The 1-pixel line on each tile's left and top
    // edge is darkened below as grout.
    Color c = ((cx + cy) % 2 == 0) ? a : b;
    double n = fbm(x / 30.0f, y / 30.0f, 3, seed);
    double k = 0.9 + 0.15 * n;
    if (fx < 1 || fy < 1) k *= 0.7;
    return scaled(c, k);
  });
  return p;
}

Picture pegboard(int w, int h, Color base, double pitch, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    // Offset from the centre of the pitch-sized cell. With pitch 10, pixel (5, 5) is at the centre
    // with d = 0 and falls inside a hole.
    double fx = std::fmod(x, pitch) - pitch / 2, fy = std::fmod(y, pitch) - pitch / 2;
    double d = std::hypot(fx, fy);
    double n = fbm(x / 40.0f, y / 40.0f, 3, seed);
    double k = 0.85 + 0.2 * n;
    // Pixels within 1.6 of the centre form the hole. A ring out to 2.4 is shaded more lightly as
    // its edge.
    if (d < 1.6) k *= 0.25;
    else if (d < 2.4) k *= 0.75;
    return scaled(base, k);
  });
  return p;
}

Picture carbon(int w, int h, std::uint32_t seed) {
  Picture p(w, h);
  paintPixels(p, [&](int x, int y) {
    // Splits the picture into 4-pixel cells coloured like a checkerboard. Alternate cells take
    // their phase from x or from y, giving the crossing strands of a weave.
    int cx = (x / 4) % 2, cy = (y / 4) % 2;
    double t = (cx ^ cy) ? (x % 4) / 4.0 : (y % 4) / 4.0;
    // Across each 4-pixel strand t takes 0, 0.25, 0.5 and 0.75, so sin(tπ) is 0, 0.71, 1 and 0.71:
    // dark at the strand edges, brightest in the middle.
    double k = 0.10 + 0.10 * std::sin(t * M_PI) + 0.02 * hash2(x, y, seed);
    return Color{k, k, k * 1.1, 1};
  });
  return p;
}

void paintTexture(cairo_t* cr, const Picture& tex, double x, double y) {
  // Places the texture's origin at (x, y) and paints through the current clip. The texture is not
  // repeated, so areas outside it stay unpainted.
  cairo_set_source_surface(cr, tex.surface(), x, y);
  cairo_paint(cr);
}

void sheetOnBoard(Picture& pic, Color board, double plank, double x, double y, double w, double h, Color sheet,
                  std::uint32_t seed) {
  cairo_t* cr = pic.cr();
  // The board is a horizontal-plank wood texture the size of the picture. It is drawn first so the
  // sheet lands on top.
  paintTexture(cr, wood(pic.width(), pic.height(), board, plank, false, seed));
  // The paper size is truncated to whole pixels. Its seed differs from the board's, so the two
  // textures do not share noise.
  Picture page = paper(static_cast<int>(w), static_cast<int>(h), sheet, seed + 1);
  // This rectangle stays the current path through softShadow, and cairo_fill then fills it with
  // the paper and consumes it.
  cairo_rectangle(cr, x, y, w, h);
  softShadow(cr, 2, 3, 0.5);
  cairo_set_source_surface(cr, page.surface(), x, y);
  cairo_fill(cr);
}

void fillWithTexture(cairo_t* cr, const Picture& tex, double x, double y) {
  // The save/restore pair keeps the texture source from leaking into later drawing. The path is
  // not part of the saved state, so cairo_fill still consumes it.
  cairo_save(cr);
  cairo_set_source_surface(cr, tex.surface(), x, y);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace content
