/*
 * Paints outdoor scenes from procedural parts. renderLandscape fills each pixel with a perspective
 * sky or ground colour and returns the Projection it used. startTree, grandstand and floodlight
 * take that Projection to place world objects on the same picture. meadow, dragStrip and road
 * build colour closures over ground coordinates, with x across and z for distance, in the form
 * land.ground is called. The tree lines, drawCarRear and person draw in cairo's current
 * coordinates. All variation comes from hash2, valueNoise and fbm keyed by the seed, so a given
 * seed always gives the same picture.
 */
#include "content/Outdoor.h"

#include <algorithm>
#include <cmath>

#include "content/CarArt.h"
#include "content/Noise.h"
#include "content/Props.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

namespace {
Color scaled(const Color& c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
float f(double v) { return static_cast<float>(v); }
}  // namespace

Projection renderLandscape(Picture& pic, const Landscape& land, std::uint32_t seed) {
  const int w = pic.width(), h = pic.height();
  // Places the horizon row and centre column at fractions of the picture size. Every later px, py
  // and scale call relies on this focal length and eye height.
  Projection p{w * land.vanishX, h * land.vanishY, land.focal, land.eyeHeight, 0};
  const Sky& sky = land.sky;
  paintPixels(pic, [&](int ix, int iy) {
    double sy = iy + 0.5, sx = ix + 0.5;
    if (sy < p.cy) {
      // t runs from 0 at the top edge to 1 at the horizon. The 1.4 power keeps the zenith colour
      // over more of the upper sky.
      double t = std::pow(std::clamp(sy / p.cy, 0.0, 1.0), 1.4);
      Color c = sky.zenith.mix(sky.horizon, t);
      // gx is ±1 at half a picture width from the sun. The glow falls off as a Gaussian across the
      // picture and, through t squared, is strongest near the horizon.
      double gx = (sx / w - sky.sunX) * 2.0;
      double glowK = sky.sunGlow.a * std::exp(-gx * gx) * t * t;
      c = c.mix(sky.sunGlow.alpha(1), glowK);
      if (sky.cloudiness > 0) {
        // Clouds flatten towards the horizon.
        double v = 1.0 / std::max(0.02, 1 - t) * 0.6;
        // v grows as 1/(1 - t), so noise bands squeeze toward the horizon. At t = 0.5, v = 1.2.
        // The 0.02 floor caps v at 30.
        double n = fbm(f(sx / 180.0 * v * 0.5 + 10), f(v * 2.2), 5, seed);
        // A higher cloudiness lowers the threshold: at cloudiness 1 the cover starts at noise
        // 0.32. The factor 4 makes the ramp from clear to full cover 0.25 of noise wide.
        double cover = std::clamp((n - (0.62 - sky.cloudiness * 0.3)) * 4.0, 0.0, 1.0);
        double shade = fbm(f(sx / 90.0 + 3), f(v * 4), 3, seed + 1);
        Color cl = sky.cloud.mix(sky.cloud.darker(0.35), shade * 0.7);
        c = c.mix(cl, cover * (1 - t * 0.5));
      }
      return c;
    }
    // Ground: average two samples across the pixel row for the far distance.
    Color sum{0, 0, 0, 1};
    int samples = 0;
    for (double oy : {0.25, 0.75}) {
      // dy is the downward slope of the view ray. Intersecting it with the ground gives z =
      // eyeHeight / dy. With eye height 1.5 and focal 1000, a sample 100 px below the horizon
      // gives dy = 0.1 and z = 15.
      double dy = (iy + oy - p.cy) / p.focal;
      // Samples on or above the horizon never reach the ground, which can happen only in the row
      // that holds the horizon.
      if (dy <= 0) continue;
      double z = land.eyeHeight / dy;
      double x = (sx - p.cx) / p.focal * z;
      Color c = land.ground(x, z);
      // Haze blends toward the horizon colour as 1 - exp(-haze * z), so distant ground fades into
      // the sky.
      double hz = 1 - std::exp(-land.haze * z);
      c = c.mix(sky.horizon, hz);
      sum.r += c.r;
      sum.g += c.g;
      sum.b += c.b;
      ++samples;
    }
    // Both samples were skipped, so the horizon colour fills the pixel.
    if (samples == 0) return sky.horizon;
    return Color{sum.r / samples, sum.g / samples, sum.b / samples, 1};
  });
  return p;
}

// Draws a row of spruces from x0 to x1 standing on baseY. i numbers the trees, and the second
// hash2 argument picks an independent random value per tree, such as height, width and tone.
void spruceLine(cairo_t* cr, double x0, double x1, double baseY, double height, const Color& c,
                std::uint32_t seed) {
  set(cr, c);
  // A solid band along the base fills the gaps between trunks so the row reads as one forest edge.
  cairo_rectangle(cr, x0, baseY - height * 0.25, x1 - x0, height * 0.25 + 2);
  cairo_fill(cr);
  int i = 0;
  // Each step moves x by 0.35 to 0.8 of the tree's width, so neighbours overlap. The row runs 6
  // units past both ends so trees cut at the edges still fill them.
  for (double x = x0 - 6; x < x1 + 6; ++i) {
    double hh = height * (0.5 + 0.65 * hash2(i, 0, seed));
    double wd = hh * (0.26 + 0.08 * hash2(i, 1, seed));
    double tone = 0.85 + 0.3 * hash2(i, 6, seed);
    set(cr, Color{c.r * tone, c.g * tone, c.b * tone, 1});
    // Tiers of drooping branches, narrowing to the tip.
    int tiers = 7;
    for (int k = 0; k < tiers; ++k) {
      // Tier k starts k/7 of the way up the tree and narrows linearly toward the tip. Each tier is
      // 1.9 tier-spacings tall, so tiers overlap and no gaps show between branches.
      double t0 = static_cast<double>(k) / tiers;
      double y = baseY - hh * t0 * 0.92;
      double half = wd / 2 * (1 - t0) * (0.85 + 0.3 * hash2(i, k + 10, seed));
      double tierH = hh / tiers * 1.9;
      cairo_move_to(cr, x - half, y);
      cairo_curve_to(cr, x - half * 0.5, y - tierH * 0.25, x - half * 0.2, y - tierH * 0.7, x, y - tierH);
      cairo_curve_to(cr, x + half * 0.2, y - tierH * 0.7, x + half * 0.5, y - tierH * 0.25, x + half, y);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    // A short stroke in the tree's colour forms the tip above the top tier.
    cairo_move_to(cr, x, baseY - hh);
    cairo_line_to(cr, x, baseY - hh * 1.06);
    cairo_set_line_width(cr, std::max(0.8, wd * 0.06));
    cairo_stroke(cr);
    x += wd * (0.35 + 0.45 * hash2(i, 2, seed));
  }
}

void birchLine(cairo_t* cr, double x0, double x1, double baseY, double height, const Color& leaves,
               std::uint32_t seed) {
  int i = 0;
  // Birches are spaced 0.3 to 0.6 of their own height apart. Each crown is seven blobs centred
  // between 0.45 and 0.9 of the height, each with its own offset, size and shade.
  for (double x = x0; x < x1; ++i) {
    double hh = height * (0.6 + 0.5 * hash2(i, 5, seed));
    // Crown: overlapping blobs.
    for (int k = 0; k < 7; ++k) {
      double bx = x + (hash2(i, k + 10, seed) - 0.5) * hh * 0.5;
      double by = baseY - hh * (0.45 + 0.45 * hash2(i, k + 20, seed));
      double r = hh * (0.14 + 0.1 * hash2(i, k + 30, seed));
      ellipse(cr, bx, by, r, r * 1.1);
      set(cr, leaves.mix(leaves.darker(0.4), hash2(i, k + 40, seed) * 0.6));
      cairo_fill(cr);
    }
    // The trunk is drawn after the crown, so it shows over the lower blobs.
    cairo_rectangle(cr, x - 1, baseY - hh * 0.55, 2, hh * 0.55);
    set(cr, Color::hex(0xe8e6de));
    cairo_fill(cr);
    x += hh * (0.3 + 0.3 * hash2(i, 3, seed));
  }
}

std::function<Color(double, double)> meadow(Color base, std::uint32_t seed) {
  return [=](double x, double z) {
    // The coarse noise brightens the base colour. Where it exceeds 0.55 it also tints the colour
    // toward the second hue, by at most about 0.67. The fine noise adds ±0.05 of grain.
    double n = fbm(f(x * 0.15), f(z * 0.15), 4, seed);
    double fine = valueNoise(f(x * 4), f(z * 4), seed + 1);
    return scaled(base.mix(Color::hex(0x9a9a50), std::max(0.0, n - 0.55) * 1.5), 0.8 + 0.3 * n + 0.1 * (fine - 0.5));
  };
}

// Returns a ground colour for a drag strip centred on x = 0. Bands by |x| are: track inside 8.7,
// barrier foot to 9.5, and grass beyond. Concrete pad is used for z < padEnd and asphalt after
// that. dusk only swaps the three base colours for darker ones.
std::function<Color(double, double)> dragStrip(double padEnd, std::uint32_t seed, bool dusk) {
  Color asphaltC = dusk ? Color::hex(0x3c3c40) : Color::hex(0x55555a);
  Color concreteC = dusk ? Color::hex(0x8a8884) : Color::hex(0xb4b0a8);
  Color grassC = dusk ? Color::hex(0x3a5030) : Color::hex(0x5a8040);
  return [=](double x, double z) {
    double ax = std::fabs(x);
    // The x frequency is four times the z frequency, so the texture is stretched along the strip.
    double n = fbm(f(x * 0.6), f(z * 0.15), 4, seed);
    double fine = valueNoise(f(x * 8), f(z * 8), seed + 1);
    if (ax > 9.5) {  // grass beyond the barriers
      double g = fbm(f(x * 0.2), f(z * 0.2), 3, seed + 2);
      return scaled(grassC, 0.75 + 0.4 * g + 0.1 * (fine - 0.5));
    }
    if (ax > 8.7) return scaled(Color::hex(0xc8c4bc), 0.85 + 0.15 * n);  // barrier foot
    bool pad = z < padEnd;
    Color c = pad ? concreteC : asphaltC;
    double k = 0.82 + 0.28 * n + 0.08 * (fine - 0.5);
    // Rubber laid down in the tyre tracks of each lane.
    double lane = ax - 4.0;
    // Lane centres are 4 units either side of the middle, with wheel tracks 0.85 from each centre,
    // at |x| = 3.15 and 4.85.
    double track = std::min(std::fabs(lane - 0.85), std::fabs(lane + 0.85));
    // Rubber is a Gaussian across each track that fades with distance. At 0.2 off a track it is
    // exp(-0.5) ≈ 0.61, and at z = 90 it falls to exp(-1) of its near strength. At most it darkens
    // the surface by 55%.
    double rubber = std::exp(-track * track / 0.08) * std::exp(-z / 90.0);
    k *= 1 - 0.55 * rubber;
    // On the pad, a dark joint 0.04 wide crosses the strip every 4 units of z.
    if (pad && std::fmod(z, 4.0) < 0.04) k *= 0.7;  // slab joints
    c = scaled(c, k);
    // Painted lines: centre line and lane edges.
    if (ax < 0.08 || std::fabs(ax - 7.9) < 0.08) c = c.mix(Color::hex(0xf0f0ea), 0.85);
    if (std::fabs(z - 6.0) < 0.15 && ax < 7.9) c = c.mix(Color::hex(0xf0f0ea), 0.9);  // start line
    return c;
  };
}

std::function<Color(double, double)> road(double w, Color grassColor, std::uint32_t seed) {
  return [=](double x, double z) {
    double ax = std::fabs(x);
    double n = fbm(f(x * 0.5), f(z * 0.2), 4, seed);
    double fine = valueNoise(f(x * 9), f(z * 9), seed + 1);
    // The road is w wide, with a 0.6 gravel shoulder on each side and grass beyond. Centre dashes
    // are painted for 3 units out of every 9 of z. Edge lines sit 0.2 inside each road edge.
    if (ax > w / 2 + 0.6) {
      double g = fbm(f(x * 0.25), f(z * 0.25), 3, seed + 2);
      return scaled(grassColor, 0.75 + 0.4 * g + 0.1 * (fine - 0.5));
    }
    if (ax > w / 2) return scaled(Color::hex(0x9a9080), 0.8 + 0.3 * n);  // gravel shoulder
    Color c = scaled(Color::hex(0x5a5a5e), 0.8 + 0.3 * n + 0.1 * (fine - 0.5));
    if (ax < 0.06 && std::fmod(z, 9.0) < 3.0) c = c.mix(Color::hex(0xe8d060), 0.8);
    if (std::fabs(ax - (w / 2 - 0.2)) < 0.06) c = c.mix(Color::hex(0xeeeeea), 0.8);
    return c;
  };
}

// Draws a starting-light tree at world (x, z), with sizes in world units scaled by distance. The
// pole runs from the ground to 3.2.
void startTree(cairo_t* cr, const Projection& p, double x, double z, int lit) {
  double s = p.scale(z);
  double px = p.px(x, z), base = p.py(0, z);
  double top = p.py(3.2, z);
  // Pole.
  cairo_rectangle(cr, px - 0.06 * s, top, 0.12 * s, base - top);
  set(cr, Color::hex(0x2a2a2e));
  cairo_fill(cr);
  // Housing with the lamps.
  double hw = 0.5 * s, hy = top - 0.2 * s, hh = 1.4 * s;
  roundRect(cr, px - hw / 2, hy, hw, hh, 0.05 * s);
  set(cr, Color::hex(0x151517));
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    double ly = hy + 0.2 * s + i * 0.3 * s;
    // lit counts lamps from the top: lit = 2 turns on the top two amber pairs. Only lit == 4
    // lights the bottom green pair, and in that case all the ambers go dark.
    bool on = (i < 3 && lit > i && lit < 4) || (i == 3 && lit == 4);
    Color c = i < 3 ? Color::hex(0xff9a20) : Color::hex(0x40ff60);
    for (double dx : {-0.11, 0.11}) {
      ellipse(cr, px + dx * s, ly, 0.09 * s, 0.09 * s);
      set(cr, on ? c : c.darker(0.75));
      cairo_fill(cr);
      if (on) glow(cr, px + dx * s, ly, 0.45 * s, c.alpha(0.55));
    }
  }
}

// Draws a covered stand on one side of the strip, from z0 to z1, whose front edge lies at lateral
// position x. The sign of x chooses which side the tiers step out toward.
void grandstand(cairo_t* cr, const Projection& p, double x, double z0, double z1, double height,
                std::uint32_t seed, bool crowd) {
  // Seen from the strip: tiers rising away from it. The near face is the
  // quad between the front edge (at x) and the top edge further out.
  double side = x > 0 ? 1 : -1;
  int tiers = 8;
  // Tiers are painted from the highest and furthest out to the lowest and nearest, so nearer
  // risers cover the ones behind. Each tier steps 0.8 outward and height/8 up.
  for (int t = tiers - 1; t >= 0; --t) {
    double x0 = x + side * t * 0.8, y0 = t * height / tiers;
    double y1 = y0 + height / tiers;
    // Riser.
    cairo_move_to(cr, p.px(x0, z0), p.py(y0, z0));
    cairo_line_to(cr, p.px(x0, z1), p.py(y0, z1));
    cairo_line_to(cr, p.px(x0, z1), p.py(y1, z1));
    cairo_line_to(cr, p.px(x0, z0), p.py(y1, z0));
    cairo_close_path(cr);
    set(cr, Color::hex(0x8a8680).darker(0.05 * t));
    cairo_fill(cr);
    if (!crowd) continue;
    // Spectators as small coloured heads and shoulders along the tier.
    int n = static_cast<int>((z1 - z0) / 0.55);
    for (int i = 0; i < n; ++i) {
      if (hash2(i, t, seed) < 0.25) continue;
      double z = z0 + (i + 0.5) * (z1 - z0) / n;
      double s = p.scale(z);
      double hx = p.px(x0 + side * 0.3, z), hy = p.py(y1, z);
      static const std::uint32_t shirts[] = {0xc03030, 0x2050a0, 0xe0e0e0, 0x202020, 0xe0b020, 0x308040, 0x7040a0};
      // hash2 is below 1, so multiplying by 7 always indexes one of the seven shirt colours.
      Color shirt = Color::hex(shirts[static_cast<int>(hash2(i, t + 50, seed) * 7)]);
      roundRect(cr, hx - 0.22 * s, hy - 0.5 * s, 0.44 * s, 0.5 * s, 0.1 * s);
      set(cr, shirt);
      cairo_fill(cr);
      ellipse(cr, hx, hy - 0.62 * s, 0.11 * s, 0.13 * s);
      set(cr, Color::hex(0xd8a888));
      cairo_fill(cr);
    }
  }
  // Roof on posts.
  double xr = x + side * tiers * 0.8, yr = height + 2.4;
  cairo_move_to(cr, p.px(x - side * 0.5, z0), p.py(yr - 0.3, z0));
  cairo_line_to(cr, p.px(x - side * 0.5, z1), p.py(yr - 0.3, z1));
  cairo_line_to(cr, p.px(xr, z1), p.py(yr, z1));
  cairo_line_to(cr, p.px(xr, z0), p.py(yr, z0));
  cairo_close_path(cr);
  set(cr, Color::hex(0x2a4a7a));
  cairo_fill(cr);
  // Five posts stand at quarter steps from z0 to z1. The 0.01 tolerance keeps the last post
  // despite floating-point drift in the sum.
  for (double z = z0; z <= z1 + 0.01; z += (z1 - z0) / 4) {
    cairo_move_to(cr, p.px(x - side * 0.2, z), p.py(0, z));
    cairo_line_to(cr, p.px(x - side * 0.2, z), p.py(yr - 0.3, z));
    set(cr, Color::hex(0x3a3a3e));
    cairo_set_line_width(cr, std::max(1.0, p.scale(z) * 0.12));
    cairo_stroke(cr);
  }
}

// Draws a floodlight mast of the given height at world (x, z). When on, it has three glowing lamps
// spaced 0.6 scale units apart.
void floodlight(cairo_t* cr, const Projection& p, double x, double z, double height, bool on) {
  double s = p.scale(z);
  double px = p.px(x, z), base = p.py(0, z), top = p.py(height, z);
  cairo_move_to(cr, px, base);
  cairo_line_to(cr, px, top);
  set(cr, Color::hex(0x3a3c40));
  cairo_set_line_width(cr, std::max(1.0, 0.25 * s));
  cairo_stroke(cr);
  roundRect(cr, px - 0.9 * s, top - 0.6 * s, 1.8 * s, 0.7 * s, 0.05 * s);
  set(cr, Color::hex(0x2a2a2e));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    double lx = px - 0.6 * s + i * 0.6 * s;
    ellipse(cr, lx, top - 0.25 * s, 0.22 * s, 0.2 * s);
    set(cr, on ? Color::hex(0xfffbe8) : Color::hex(0x8a8a80));
    cairo_fill(cr);
    if (on) glow(cr, lx, top - 0.25 * s, 1.8 * s, Color{1, 0.97, 0.85, 0.35});
  }
}

// Draws a car seen from behind in car units. The origin is on the ground at the car's centre and y
// is negative upward. Style picks the width and roof height, and the optional parts are layered on
// top.
void drawCarRear(cairo_t* cr, const CarLook& car) {
  const double w = car.style == BodyStyle::Van ? 1.9 : 1.78;
  double roof = car.style == BodyStyle::Sports ? 1.15 : (car.style == BodyStyle::Van ? 1.9 : 1.38);
  double tyreW = car.wideTyres ? 0.42 : 0.24;
  // Shadow.
  cairo_save(cr);
  // Squashing the glow vertically to 0.15 turns it into a flat ground shadow. save and restore
  // keep the squash from affecting the shapes after it.
  cairo_scale(cr, 1, 0.15);
  glow(cr, 0, 0, w * 0.8, {0, 0, 0, 0.6});
  cairo_restore(cr);
  // Tyres.
  for (double side : {-1.0, 1.0}) {
    // Tyres are drawn before the body, so the body covers their upper part.
    roundRect(cr, side * (w / 2 - tyreW / 2) - tyreW / 2 + side * 0.05, -0.66, tyreW, 0.66, 0.06);
    set(cr, Color::hex(0x121212));
    cairo_fill(cr);
  }
  // Lower body and bumper.
  std::vector<Pt> body = {{-w / 2, -0.3}, {-w / 2 - 0.02, -0.95}, {-w / 2 + 0.15, -1.02},
                          {w / 2 - 0.15, -1.02}, {w / 2 + 0.02, -0.95}, {w / 2, -0.3}};
  roundedPolygon(cr, body, 0.08);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -1.02, 0, -0.3);
  stop(g, 0, car.paint.lighter(0.25));
  stop(g, 1, car.paint.darker(0.5));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Cabin.
  std::vector<Pt> cabin = {{-w / 2 + 0.12, -1.0}, {-w / 2 + 0.3, -roof}, {w / 2 - 0.3, -roof}, {w / 2 - 0.12, -1.0}};
  // A roadster has no cabin, so it skips both the roof and the rear glass.
  if (car.style != BodyStyle::Roadster) {
    roundedPolygon(cr, cabin, 0.06);
    set(cr, car.paint.darker(0.15));
    cairo_fill(cr);
    std::vector<Pt> glass = {{-w / 2 + 0.22, -1.04}, {-w / 2 + 0.36, -roof + 0.06}, {w / 2 - 0.36, -roof + 0.06},
                             {w / 2 - 0.22, -1.04}};
    roundedPolygon(cr, glass, 0.04);
    g = cairo_pattern_create_linear(0, -roof, 0, -1.0);
    stop(g, 0, Color::hex(0x8aa0b4));
    stop(g, 1, Color::hex(0x1c2632));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Tail lights, number plate space, bumper.
  for (double side : {-1.0, 1.0}) {
    // Each tail light is 0.38 wide and ends 0.05 inside its side, extending toward the centre.
    cairo_rectangle(cr, side * (w / 2 - 0.05) - (side > 0 ? 0.38 : 0), -0.88, 0.38, 0.14);
    set(cr, Color::hex(0xd81818));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, -0.26, -0.72, 0.52, 0.12);
  set(cr, Color::hex(0xd8d8d0));
  cairo_fill(cr);
  // The rectangle is added again because cairo_fill clears the path, and the outline needs it.
  cairo_rectangle(cr, -0.26, -0.72, 0.52, 0.12);
  set(cr, Color::hex(0x202020));
  cairo_set_line_width(cr, 0.015);
  cairo_stroke(cr);
  cairo_rectangle(cr, -w / 2, -0.46, w, 0.12);
  set(cr, car.chrome ? Color::hex(0xdadee4) : Color::hex(0x1e1e1e));
  cairo_fill(cr);
  if (car.stripe) {
    cairo_rectangle(cr, -0.3, -1.02, 0.18, 0.24);
    cairo_rectangle(cr, 0.12, -1.02, 0.18, 0.24);
    set(cr, car.stripeColor.alpha(0.85));
    cairo_fill(cr);
  }
  if (car.spoiler) {
    cairo_rectangle(cr, -w / 2 + 0.1, -1.18, w - 0.2, 0.07);
    set(cr, car.paint.darker(0.3));
    cairo_fill(cr);
  }
}

// Draws a standing figure with its feet at the origin and y negative upward.
void person(cairo_t* cr, double h, const Color& shirt, const Color& trousers, const Color& skin,
            std::uint32_t seed) {
  // Proportions are fixed for a 1.75-unit figure and scaled by u, so h = 1.75 gives u = 1.
  double u = h / 1.75;
  // The seed shifts everything above the feet sideways by up to ±0.04 u, which gives each figure a
  // slight lean.
  double lean = (hash2(1, 2, seed) - 0.5) * 0.08 * u;
  // Legs.
  cairo_move_to(cr, -0.14 * u, 0);
  cairo_line_to(cr, -0.16 * u + lean, -0.85 * u);
  cairo_line_to(cr, 0.16 * u + lean, -0.85 * u);
  cairo_line_to(cr, 0.14 * u, 0);
  cairo_line_to(cr, 0.03 * u, 0);
  cairo_line_to(cr, 0.0 + lean, -0.55 * u);
  cairo_line_to(cr, -0.03 * u, 0);
  cairo_close_path(cr);
  set(cr, trousers);
  cairo_fill(cr);
  // Torso and arms.
  std::vector<Pt> torso = {{-0.17 * u + lean, -0.82 * u}, {-0.22 * u + lean, -1.42 * u}, {0.22 * u + lean, -1.42 * u},
                           {0.17 * u + lean, -0.82 * u}};
  roundedPolygon(cr, torso, 0.05 * u);
  set(cr, shirt);
  cairo_fill(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 0.2 * u + lean, -1.38 * u);
    cairo_line_to(cr, side * 0.27 * u + lean, -0.92 * u);
    set(cr, shirt.darker(0.15));
    cairo_set_line_width(cr, 0.09 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Head.
  ellipse(cr, lean, -1.56 * u, 0.11 * u, 0.13 * u);
  set(cr, skin);
  cairo_fill(cr);
  ellipse(cr, lean, -1.63 * u, 0.115 * u, 0.07 * u);
  set(cr, hash2(3, 4, seed) < 0.5 ? Color::hex(0x3a2818) : Color::hex(0xc8a060));
  cairo_fill(cr);
}

}  // namespace content
