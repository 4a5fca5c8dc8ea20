// The race screen's own pictures (kuvat\kisa, each named after the control
// that shows it): the start-light tree and its four lamp states, the rev and
// boost dials, the backfire flame, the five skid-mark pairs and the results
// board's background.
//
// Layout the race screen relies on:
//  - Valot.bmp is the 45 x 140 tree; the lamps (25 x 25) sit at x 10 and
//    y 8, 41, 74, 107 (Valo1 .. Valo4).
//  - Picture1.bmp, the rev dial, is 96 x 96 with the needle's pivot at its
//    centre; its scale follows the needle's angle 210 + rph * 8.5 degrees
//    (0 = up, clockwise), one figure per 4 rph (1000 rpm); the gap at the
//    bottom leaves room for the gear figure.
//  - Turpo.bmp, the boost dial, is 72 x 72, pivot at its centre, scale by
//    the angle 220 + gauge * 14 degrees.
//  - Lieska.png is the flame, 30 x 20, pointing up, on a transparent
//    background (it is shown as a picture over the road, not masked).
//  - r1 .. r5: rN_0.bmp the mask, rN_1.bmp the mark, 3 .. 7 pixels wide
//    and 7 high.
//  - Image1.bmp, the results board's background, 400 x 300.
#include <cmath>
#include <string>

#include "content/Generator.h"
#include "content/Noise.h"
#include "content/PartArt.h"
#include "content/Picture.h"
#include "content/Rng.h"
#include "content/Texture.h"

namespace content {

namespace {

const std::string kDir = "kuvat/kisa/";

Picture lamp(bool red, bool lit) {
  const double n = 25, c = n / 2;
  Picture pic(25, 25);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, n, n, Color::hex(0x101012));
  cairo_arc(cr, c, c, c - 0.5, 0, 2 * M_PI);
  set(cr, Color::hex(0x2a2a2e));
  cairo_fill(cr);
  Color col = red ? Color::hex(0xff2a10) : Color::hex(0x30ff50);
  if (!lit) col = red ? Color::hex(0x4a0c08) : Color::hex(0x0c3a14);
  cairo_pattern_t* g = cairo_pattern_create_radial(c - 3, c - 3.5, 1, c, c, c - 2.5);
  stop(g, 0, lit ? col.lighter(0.75) : col.lighter(0.15));
  stop(g, 0.5, col);
  stop(g, 1, col.darker(0.5));
  cairo_arc(cr, c, c, c - 2.5, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Fresnel rings on the lens.
  set(cr, Color{0, 0, 0, 0.18});
  cairo_set_line_width(cr, 0.6);
  for (double r : {3.5, 6.0, 8.5}) {
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  if (lit) glow(cr, c, c, c, col.alpha(0.25));
  return pic;
}

Picture tree() {
  Picture pic(45, 140);
  cairo_t* cr = pic.cr();
  paintTexture(cr, brushedMetal(45, 140, Color::hex(0x2a2c30), true, 7));
  cairo_rectangle(cr, 0.5, 0.5, 44, 139);
  set(cr, Color::hex(0x6a6e74));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    double y = 8 + i * 33;
    cairo_rectangle(cr, 8, y - 2, 29, 29);
    set(cr, Color::hex(0x08080a));
    cairo_fill(cr);
    // Visor over each lamp.
    cairo_rectangle(cr, 7, y - 4, 31, 3);
    set(cr, Color::hex(0x4a4e54));
    cairo_fill(cr);
  }
  return pic;
}

// A round dial with a scale drawn at angles a(value) (0 = up, clockwise).
template <class Angle>
void dialFace(cairo_t* cr, double size, double from, double to, double minorStep, double majorStep,
              double redFrom, Angle angle, double labelScale) {
  double c = size / 2, r = size / 2 - 2;
  metalDisc(cr, c, c, r + 1, Color::hex(0x7a7e86));
  cairo_arc(cr, c, c, r - 2, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(c * 0.8, c * 0.7, 1, c, c, r);
  stop(g, 0, Color::hex(0x2a2c30));
  stop(g, 1, Color::hex(0x0a0a0c));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  auto polar = [&](double deg, double rad) {
    double a = deg * M_PI / 180;
    return std::pair{c + std::sin(a) * rad, c - std::cos(a) * rad};
  };
  // The red zone as a band.
  if (redFrom < to) {
    cairo_set_line_width(cr, 3);
    set(cr, Color::hex(0xd02020));
    double a0 = (angle(redFrom) - 90) * M_PI / 180, a1 = (angle(to) - 90) * M_PI / 180;
    cairo_arc(cr, c, c, r - 5, a0, a1);
    cairo_stroke(cr);
  }
  for (double v = from; v <= to + 1e-9; v += minorStep) {
    bool major = std::fmod(v - from + 1e-9, majorStep) < 1e-6;
    auto [x0, y0] = polar(angle(v), r - 3);
    auto [x1, y1] = polar(angle(v), r - (major ? 9 : 6));
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set(cr, v >= redFrom ? Color::hex(0xff4a3a) : Color::hex(0xf0f0ea));
    cairo_set_line_width(cr, major ? 1.6 : 0.8);
    cairo_stroke(cr);
    if (major) {
      std::string label = std::to_string(static_cast<int>(std::lround(v * labelScale)));
      auto [lx, ly] = polar(angle(v), r - 16);
      text(cr, "Liberation Sans", size * 0.11, true, lx, ly + size * 0.04, label,
           v >= redFrom ? Color::hex(0xff6a5a) : Color::hex(0xe8e8e0), Align::Center);
    }
  }
  // The hub the needle turns on.
  metalDisc(cr, c, c, size * 0.06, Color::hex(0x8a8e96));
}

Picture revDial() {
  Picture pic(96, 96);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, 96, 96, Color::hex(0x000000));
  dialFace(cr, 96, 0, 36, 2, 4, 28, [](double rph) { return 210 + rph * 8.5; }, 0.25);
  return pic;
}

Picture boostDial() {
  Picture pic(72, 72);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, 72, 72, Color::hex(0x000000));
  dialFace(cr, 72, 0, 20, 1, 5, 16, [](double g) { return 220 + g * 14; }, 1.0);
  return pic;
}

// The flame bursts up from the exhaust, fanning out: 30 x 20 on black.
Picture flame() {
  Picture pic(30, 20);
  cairo_t* cr = pic.cr();
  auto tongue = [&](double w, double h, const Color& c) {
    cairo_move_to(cr, 15 - w / 2, 20);
    cairo_curve_to(cr, 15 - w / 2, 20 - h * 0.5, 15 - w * 0.1, 20 - h * 0.75, 15, 20 - h);
    cairo_curve_to(cr, 15 + w * 0.15, 20 - h * 0.7, 15 + w / 2, 20 - h * 0.45, 15 + w / 2, 20);
    cairo_close_path(cr);
    set(cr, c);
    cairo_fill(cr);
  };
  tongue(28, 20, Color{1.0, 0.35, 0.05, 0.85});
  tongue(18, 15, Color{1.0, 0.7, 0.1, 0.95});
  tongue(9, 9, Color{1.0, 0.95, 0.7, 1.0});
  return pic;
}

// A skid mark: rubber laid in short streaks, a few pixels showing through.
Picture skid(int width, std::uint32_t seed) {
  Picture pic(width, 7);
  paintPixels(pic, [&](int x, int y) {
    double n = hash2(x, y, seed);
    if (n < 0.12) return Color{0, 0, 0, 0};
    double k = 0.07 + 0.08 * hash2(x, 0, seed + 1) + 0.04 * n;
    return Color{k, k, k, 1};
  });
  return pic;
}

}  // namespace

void addRaceScreenJobs(Jobs& jobs) {
  for (auto [name, red, lit] : {std::tuple{"Puna", true, true}, std::tuple{"Puna2", true, false},
                                std::tuple{"Viher", false, true}, std::tuple{"Viher2", false, false}}) {
    std::string path = kDir + name + ".bmp";
    bool r = red, l = lit;
    jobs.push_back({path, [path, r, l](Installation& inst) { save(inst, path, lamp(r, l)); }});
  }
  jobs.push_back({"Valot", [](Installation& inst) { save(inst, kDir + "Valot.bmp", tree()); }});
  jobs.push_back({"dials", [](Installation& inst) {
                    save(inst, kDir + "Picture1.bmp", revDial());
                    save(inst, kDir + "Turpo.bmp", boostDial());
                    save(inst, kDir + "Lieska.png", flame());
                  }});
  jobs.push_back({"skid marks", [](Installation& inst) {
                    for (int i = 1; i <= 5; ++i) {
                      Rng rng(inst.seed(), "r" + std::to_string(i));
                      Picture mark = skid(i + 2, static_cast<std::uint32_t>(rng.next()));
                      saveSpritePair(inst, kDir + "r" + std::to_string(i) + "_0.bmp",
                                     kDir + "r" + std::to_string(i) + "_1.bmp", mark);
                    }
                  }});
}

}  // namespace content
