// Smaller pictures that sit inside screens: the paper panels text is printed
// on (shop window, workshop information, dealer's sheet, garage notebook),
// the bank, sponsor and telephone panels, the adjustments screen's
// instruments, and the workshop's tick and cross masks.
//
// Instruments drawn where the adjustments screen draws over them:
//  - sytytys.jpg: the timing scale's zero at x = 162 (the mark line is drawn
//    at x = 162 + degrees), one pixel per degree, on the pulley rim at y 60-96.
//  - ilmanpaine.jpg: the pressure gauge centred at (175, 145), radius 18.
//  - mittari.jpg: the rev counter centred at (40, 40) pixels (600, 600
//    twips); its figures lie where the limiter table's needle ends point.
#include <cmath>
#include <string>

#include "content/Generator.h"
#include "content/Noise.h"
#include "content/PartArt.h"
#include "content/Picture.h"
#include "content/Rng.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

namespace {

// A sheet of paper held on a board (clipboard), lined or plain.
Picture clipboard(int w, int h, bool lined, std::uint32_t seed) {
  Picture pic(w, h);
  cairo_t* cr = pic.cr();
  sheetOnBoard(pic, Color::hex(0x9a7040), 40, 12, 22, w - 24, h - 30, Color::hex(0xf4f1e6), seed);
  if (lined) {
    set(cr, Color::hex(0x7aa0c8, 0.45));
    cairo_set_line_width(cr, 1);
    for (double y = 46; y < h - 12; y += 15) {
      cairo_move_to(cr, 16, y + 0.5);
      cairo_line_to(cr, w - 16, y + 0.5);
    }
    cairo_stroke(cr);
  }
  // The clip.
  metalBox(cr, w / 2.0 - 40, 6, 80, 24, 5, metal::chrome);
  metalBox(cr, w / 2.0 - 14, 2, 28, 10, 4, metal::chrome.darker(0.1));
  return pic;
}

// A work order: a printed form with a grey header band and ruled rows.
Picture workOrder(int w, int h, std::uint32_t seed) {
  Picture pic(w, h);
  cairo_t* cr = pic.cr();
  paintTexture(cr, paper(w, h, Color::hex(0xeeeadc), seed));
  fillRect(cr, 0, 0, w, 8, Color::hex(0x5a6a5a));
  set(cr, Color::hex(0x5a6a5a, 0.35));
  cairo_set_line_width(cr, 1);
  for (double y = 30; y < h - 8; y += 16) {
    cairo_move_to(cr, 10, y + 0.5);
    cairo_line_to(cr, w - 10, y + 0.5);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 4.5, 12.5, w - 9, h - 17);
  set(cr, Color::hex(0x5a6a5a, 0.7));
  cairo_stroke(cr);
  vignette(pic, 0.15);
  return pic;
}

// The garage notebook: spiral bound, lined, with a red margin.
Picture notebook(int w, int h, std::uint32_t seed) {
  Picture pic(w, h);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, w, h, Color::hex(0x1e2a3a));
  Picture sheet = paper(w - 16, h - 12, Color::hex(0xf6f4ea), seed);
  cairo_rectangle(cr, 10, 6, w - 16, h - 12);
  softShadow(cr, 3, 3, 0.6);
  cairo_set_source_surface(cr, sheet.surface(), 10, 6);
  cairo_fill(cr);
  set(cr, Color::hex(0x7aa0c8, 0.5));
  cairo_set_line_width(cr, 1);
  for (double y = 40; y < h - 10; y += 18) {
    cairo_move_to(cr, 12, y + 0.5);
    cairo_line_to(cr, w - 8, y + 0.5);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 46.5, 6);
  cairo_line_to(cr, 46.5, h - 6);
  set(cr, Color::hex(0xd04040, 0.6));
  cairo_stroke(cr);
  for (double y = 16; y < h - 10; y += 20) {  // the spiral
    cairo_arc(cr, 12, y, 5, M_PI * 0.5, M_PI * 1.5);
    set(cr, Color::hex(0xb0b4b8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, 19, y, 2.5, 2.5);
    set(cr, Color::hex(0x202020));
    cairo_fill(cr);
  }
  return pic;
}

// The bank: polished granite in a brass frame, a safe's dial in the corner.
Picture bankPanel(int w, int h, std::uint32_t seed) {
  Picture pic(w, h);
  paintPixels(pic, [&](int x, int y) {
    double n = fbm(x / 30.0f, y / 30.0f, 5, seed);
    double fleck = hash2(x, y, seed + 1);
    double k = 0.35 + 0.3 * n + (fleck > 0.96 ? 0.35 : 0) + (fleck < 0.04 ? -0.15 : 0);
    return Color{k * 0.55, k * 0.6, k * 0.62, 1};
  });
  cairo_t* cr = pic.cr();
  cairo_rectangle(cr, 4, 4, w - 8, h - 8);
  set(cr, Color::hex(0xc8a050));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  metalDisc(cr, w - 46, h - 46, 30, Color::hex(0x9aa0a8));
  metalDisc(cr, w - 46, h - 46, 14, Color::hex(0x4a4e54));
  for (int i = 0; i < 24; ++i) {
    double a = i * M_PI / 12;
    cairo_move_to(cr, w - 46 + 24 * std::cos(a), h - 46 + 24 * std::sin(a));
    cairo_line_to(cr, w - 46 + 29 * std::cos(a), h - 46 + 29 * std::sin(a));
  }
  set(cr, Color::hex(0x202020));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  vignette(pic, 0.3);
  return pic;
}

// The sponsor offers: a leather desk mat with a lighter frame for the logo.
Picture sponsorPanel(int w, int h, std::uint32_t seed) {
  Picture pic(w, h);
  paintPixels(pic, [&](int x, int y) {
    double n = valueNoise(x / 1.8f, y / 1.8f, seed);
    double m = fbm(x / 60.0f, y / 60.0f, 3, seed + 1);
    double k = 0.75 + 0.12 * n + 0.2 * m;
    return Color{0.28 * k, 0.12 * k, 0.08 * k, 1};
  });
  cairo_t* cr = pic.cr();
  roundRect(cr, 8, 8, w - 16, h - 16, 6);
  set(cr, Color::hex(0xc8a050, 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_set_dash(cr, (const double[]){4, 3}, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  roundRect(cr, 30, 46, w - 60, 110, 4);
  set(cr, Color::hex(0xf0ece0));
  cairo_fill(cr);
  vignette(pic, 0.35);
  return pic;
}

// The telephone panel: a blue screen beside a handset.
Picture phonePanel(int w, int h, std::uint32_t seed) {
  Picture pic(w, h);
  cairo_t* cr = pic.cr();
  fillV(cr, 0, 0, w, h, Color::hex(0x2a5ab0), Color::hex(0x0c2452));
  grain(pic, 0.05, seed);
  // The handset on the left.
  cairo_save(cr);
  cairo_translate(cr, 40, h / 2.0);
  cairo_rotate(cr, -0.5);
  roundRect(cr, -12, -60, 24, 120, 12);
  fillV(cr, -12, -60, 24, 120, Color::hex(0x3a3c40), Color::hex(0x101214));
  roundRect(cr, -20, -66, 40, 28, 12);
  roundRect(cr, -20, 38, 40, 28, 12);
  set(cr, Color::hex(0x1a1c1e));
  cairo_fill(cr);
  cairo_restore(cr);
  roundRect(cr, 84, 14, w - 98, h - 28, 6);
  set(cr, Color::hex(0x0a1a3a, 0.5));
  cairo_fill(cr);
  return pic;
}

// Ignition: a crank pulley with its timing scale centred at x = 162.
Picture ignitionPanel(std::uint32_t seed) {
  Picture pic(330, 180);
  cairo_t* cr = pic.cr();
  paintTexture(cr, brushedMetal(330, 180, Color::hex(0x3a3e44), false, seed));
  metalDisc(cr, 162, 170, 110, Color::hex(0x5a5e64));
  metalDisc(cr, 162, 170, 70, Color::hex(0x4a4e54));
  cairo_arc(cr, 162, 170, 100, M_PI, 2 * M_PI);
  set(cr, Color::hex(0x202226));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The timing tab: one tick per degree, longer every fifth, zero in red.
  fillRect(cr, 148, 52, 29, 12, Color::hex(0xd8dce0));
  for (int d = -10; d <= 10; ++d) {
    double x = 162 + d + 0.5;
    cairo_move_to(cr, x, 64);
    cairo_line_to(cr, x, d % 5 == 0 ? 54 : 59);
    set(cr, d == 0 ? Color::hex(0xd02020) : Color::hex(0x202020));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  vignette(pic, 0.3);
  return pic;
}

// The power chip's panel: a circuit board with a row of indicator lamps.
Picture chipPanel(std::uint32_t seed) {
  Picture pic(330, 180);
  cairo_t* cr = pic.cr();
  fillV(cr, 0, 0, 330, 180, Color::hex(0x1e5a2e), Color::hex(0x0e3018));
  grain(pic, 0.05, seed);
  set(cr, Color::hex(0xc8a050, 0.7));
  cairo_set_line_width(cr, 1.2);
  Rng rng(seed);
  for (int i = 0; i < 26; ++i) {
    double x = rng.range(10, 320), y = rng.range(10, 170);
    double x2 = x + rng.range(-60, 60);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x2, y);
    cairo_line_to(cr, x2, y + rng.range(-40, 40));
    cairo_stroke(cr);
  }
  roundRect(cr, 200, 30, 90, 60, 3);
  set(cr, Color::hex(0x141414));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, 220 + i * 25, 130, 7, 7);
    set(cr, Color::hex(0x3a0a0a));
    cairo_fill(cr);
  }
  return pic;
}

// Tyre pressure: a small gauge at (175, 145) beside a tyre and its valve.
Picture pressurePanel(std::uint32_t seed) {
  Picture pic(260, 190);
  cairo_t* cr = pic.cr();
  paintTexture(cr, brushedMetal(260, 190, Color::hex(0x4a4e54), false, seed));
  cairo_arc(cr, 70, 110, 62, 0, 2 * M_PI);
  set(cr, metal::rubber);
  cairo_fill(cr);
  cairo_arc(cr, 70, 110, 36, 0, 2 * M_PI);
  set(cr, Color::hex(0x8a8e94));
  cairo_fill(cr);
  metalTube(cr, 120, 140, 40, 6, metal::rubber, true);  // the hose
  metalDisc(cr, 175, 145, 22, Color::hex(0xb8bcc2));
  cairo_arc(cr, 175, 145, 18, 0, 2 * M_PI);
  set(cr, Color::hex(0xf4f4ee));
  cairo_fill(cr);
  // Scale from the left (low) round to the right (high), the arc the needle uses.
  for (int i = 0; i <= 8; ++i) {
    double a = (-150 + i * 30.0) * M_PI / 180;
    cairo_move_to(cr, 175 + std::cos(a) * 17, 145 + std::sin(a) * 17);
    cairo_line_to(cr, 175 + std::cos(a) * 13, 145 + std::sin(a) * 13);
  }
  set(cr, Color::hex(0x202020));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, 175, 145, 15, 0.2, 0.75);
  set(cr, Color::hex(0xd02020));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return pic;
}

// Boost and gearbox settings: a dark anodised plate with a small gauge.
Picture boostPanel(std::uint32_t seed) {
  Picture pic(330, 180);
  cairo_t* cr = pic.cr();
  paintTexture(cr, brushedMetal(330, 180, Color::hex(0x2a3a5a), false, seed));
  metalDisc(cr, 290, 40, 28, Color::hex(0x9aa0a8));
  cairo_arc(cr, 290, 40, 23, 0, 2 * M_PI);
  set(cr, Color::hex(0x101214));
  cairo_fill(cr);
  for (int i = 0; i <= 10; ++i) {
    double a = (135 + i * 27.0) * M_PI / 180;
    cairo_move_to(cr, 290 + std::cos(a) * 21, 40 + std::sin(a) * 21);
    cairo_line_to(cr, 290 + std::cos(a) * 16, 40 + std::sin(a) * 16);
  }
  set(cr, Color::hex(0xf0f0ea));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  vignette(pic, 0.3);
  return pic;
}

// The boost chart: a dark screen with a grid (the curve is drawn over it).
Picture chartPanel(std::uint32_t seed) {
  Picture pic(260, 170);
  cairo_t* cr = pic.cr();
  fillV(cr, 0, 0, 260, 170, Color::hex(0x0c1a10), Color::hex(0x061008));
  set(cr, Color::hex(0x2a6a3a, 0.6));
  cairo_set_line_width(cr, 1);
  for (int x = 0; x < 260; x += 20) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, 170);
  }
  for (int y = 10; y < 170; y += 20) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, 260, y + 0.5);
  }
  cairo_stroke(cr);
  grain(pic, 0.08, seed);
  return pic;
}

// The rev counter of the limiter setting, 80 x 80, centre (40, 40). Its
// figures follow the needle ends of the limiter table (5500 at about 34
// degrees from straight up, 10000 at about 165), thousands below 5500 at the
// same spacing.
Picture limiterTacho() {
  Picture pic(80, 80);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, 80, 80, Color::hex(0x000000));
  static const double table[][2] = {{5500, 33.7}, {6000, 45}, {6500, 56.3}, {7000, 75}, {7500, 90},
                                    {8000, 104}, {8500, 118.1}, {9000, 135}, {9500, 149}, {10000, 164.7}};
  auto angle = [&](double rpm) {
    if (rpm <= 5500) return 33.7 - (5500 - rpm) / 500 * 14.0;
    for (int i = 1; i < 10; ++i)
      if (rpm <= table[i][0])
        return table[i - 1][1] + (rpm - table[i - 1][0]) / 500 * (table[i][1] - table[i - 1][1]);
    return 164.7;
  };
  metalDisc(cr, 40, 40, 39, Color::hex(0x8a8e96));
  cairo_arc(cr, 40, 40, 36, 0, 2 * M_PI);
  set(cr, Color::hex(0xf4f2ea));
  cairo_fill(cr);
  for (int rpm = 2000; rpm <= 10000; rpm += 500) {
    double a = angle(rpm) * M_PI / 180;
    bool major = rpm % 1000 == 0;
    cairo_move_to(cr, 40 + std::sin(a) * 35, 40 - std::cos(a) * 35);
    cairo_line_to(cr, 40 + std::sin(a) * (major ? 29 : 32), 40 - std::cos(a) * (major ? 29 : 32));
    set(cr, rpm >= 8000 ? Color::hex(0xd02020) : Color::hex(0x202020));
    cairo_set_line_width(cr, major ? 1.4 : 0.8);
    cairo_stroke(cr);
    if (major)
      text(cr, "Liberation Sans", 8, true, 40 + std::sin(a) * 23, 40 - std::cos(a) * 23 + 3,
           std::to_string(rpm / 1000), rpm >= 8000 ? Color::hex(0xd02020) : Color::hex(0x202020), Align::Center);
  }
  metalDisc(cr, 40, 40, 3, Color::hex(0x404040));
  return pic;
}

// Tick (done) and cross (not possible) as AND / OR masks, 120 x 150.
void markPair(Installation& inst, bool tick) {
  Picture shape(120, 150);
  cairo_t* cr = shape.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 18);
  if (tick) {
    cairo_move_to(cr, 18, 82);
    cairo_line_to(cr, 48, 116);
    cairo_line_to(cr, 104, 34);
  } else {
    cairo_move_to(cr, 20, 32);
    cairo_line_to(cr, 100, 118);
    cairo_move_to(cr, 100, 32);
    cairo_line_to(cr, 20, 118);
  }
  set(cr, tick ? Color::hex(0x20c040) : Color::hex(0xe02020));
  cairo_stroke(cr);
  // Split into the white mask and the coloured mark on black, both exact.
  Picture white(120, 150), black(120, 150);
  std::uint32_t* s = shape.beginPixels();
  std::uint32_t* w = white.beginPixels();
  std::uint32_t* b = black.beginPixels();
  int stride = shape.stridePixels();
  for (int i = 0; i < 150 * stride; ++i) {
    bool on = (s[i] >> 24) >= 128;
    w[i] = on ? 0xFF000000u : 0xFFFFFFFFu;
    b[i] = on ? (tick ? 0xFF20C040u : 0xFFE02020u) : 0xFF000000u;
  }
  white.endPixels();
  black.endPixels();
  saveExact(inst, tick ? "kuvat/vvalkonen.jpg" : "kuvat/xvalkonen.jpg", white);
  saveExact(inst, tick ? "kuvat/vmusta.jpg" : "kuvat/xmusta.jpg", black);
}

}  // namespace

void addPanelJobs(Jobs& jobs) {
  auto add = [&](const char* path, auto draw) {
    jobs.push_back({path, [path, draw](Installation& inst) {
                      Rng rng(inst.seed(), path);
                      save(inst, path, draw(static_cast<std::uint32_t>(rng.next())));
                    }});
  };
  add("kuvat/moottori4.jpg", [](std::uint32_t s) { return clipboard(390, 300, false, s); });
  add("kuvat/työstöinfo4.jpg", [](std::uint32_t s) { return workOrder(350, 300, s); });
  add("kuvat/valikko.jpg", [](std::uint32_t s) { return clipboard(340, 420, true, s); });
  add("kuvat/vihko.jpg", [](std::uint32_t s) { return notebook(320, 400, s); });
  add("kuvat/pankki.jpg", [](std::uint32_t s) { return bankPanel(360, 400, s); });
  add("kuvat/sponsorit.jpg", [](std::uint32_t s) { return sponsorPanel(360, 400, s); });
  add("kuvat/sini.jpg", [](std::uint32_t s) { return phonePanel(360, 240, s); });
  add("kuvat/sytytys.jpg", ignitionPanel);
  add("kuvat/syöttö.jpg", chipPanel);
  add("kuvat/ilmanpaine.jpg", pressurePanel);
  add("kuvat/ahtopaine.jpg", boostPanel);
  add("kuvat/tehomittari.jpg", chartPanel);
  add("kuvat/mittari.jpg", [](std::uint32_t) { return limiterTacho(); });
  jobs.push_back({"marks", [](Installation& inst) {
                    markPair(inst, true);
                    markPair(inst, false);
                  }});
}

}  // namespace content
