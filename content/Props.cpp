/*
 * Draws the room's furniture and equipment with Cairo by projecting metre coordinates through a
 * Projection into picture points and filling the paths they outline. box is the building block
 * most props are assembled from, and each prop paints its parts back to front in call order, so
 * later calls cover earlier ones; where a prop has a floorShadow, it is drawn first. Variation
 * such as shelf contents, tool lengths and tree heights comes from hash2 with fixed or
 * caller-given seeds, so the same arguments redraw the same picture. Functions leave the context's
 * source and line width changed, but every save is paired with a restore.
 */
#include "content/Props.h"

#include <cmath>

#include "content/CarArt.h"
#include "content/Noise.h"
#include "content/Shapes.h"

namespace content {

namespace {
// Outlines a closed four-corner path without filling it; callers set the colour and fill.
void quad(cairo_t* cr, Pt a, Pt b, Pt c, Pt d) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_line_to(cr, d.x, d.y);
  cairo_close_path(cr);
}
// Maps a world point in metres (across, height, depth) to a picture point through the projection.
Pt at(const Projection& p, double x, double y, double z) { return {p.px(x, z), p.py(y, z)}; }
}  // namespace

// Paints up to three faces in the order side, top or underside, front, so the front covers the
// others' edges. Only a box wholly to one side of the eye shows a side: with eyeX 0, a box at x 1
// shows its left face, shaded darker by 0.35, while a box spanning the eye shows no side.
void box(cairo_t* cr, const Projection& p, double x, double y, double z, double w, double h, double d,
         const Color& c) {
  // Side face towards the camera.
  if (x > p.eyeX) {
    quad(cr, at(p, x, y, z), at(p, x, y, z + d), at(p, x, y + h, z + d), at(p, x, y + h, z));
    set(cr, c.darker(0.35));
    cairo_fill(cr);
  } else if (x + w < p.eyeX) {
    quad(cr, at(p, x + w, y, z), at(p, x + w, y, z + d), at(p, x + w, y + h, z + d), at(p, x + w, y + h, z));
    set(cr, c.darker(0.25));
    cairo_fill(cr);
  }
  // Top face when it lies below the eye.
  if (y + h < p.eyeHeight) {
    // A top below eye height is shown lit; a box wholly above the eye, such as a high shelf board,
    // shows its darker underside instead, and one spanning eye height shows neither.
    quad(cr, at(p, x, y + h, z), at(p, x + w, y + h, z), at(p, x + w, y + h, z + d), at(p, x, y + h, z + d));
    set(cr, c.lighter(0.22));
    cairo_fill(cr);
  } else if (y > p.eyeHeight) {
    quad(cr, at(p, x, y, z), at(p, x + w, y, z), at(p, x + w, y, z + d), at(p, x, y, z + d));
    set(cr, c.darker(0.5));
    cairo_fill(cr);
  }
  Pt a = at(p, x, y + h, z), b = at(p, x + w, y, z);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, a.y, 0, b.y);
  stop(g, 0, c.lighter(0.05));
  stop(g, 1, c.darker(0.2));
  cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void floorShadow(cairo_t* cr, const Projection& p, double x, double z, double w, double d) {
  Pt c = at(p, x + w / 2, 0, z + d / 2);
  // The ellipse follows the footprint's projected size: a footprint 40 px wide gives rx = 40 ×
  // 0.65 + 6 = 32, and ry never drops below 4 px, so a shallow footprint still casts a visible
  // patch.
  double rx = (p.px(x + w, z) - p.px(x, z)) * 0.65 + 6, ry = std::max(4.0, (p.py(0, z) - p.py(0, z + d)) * 0.8);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  // Scaling a unit circle by rx and ry stretches the radial gradient into the ellipse; the restore
  // removes the scale before anything else is drawn.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  stop(g, 0, {0, 0, 0, 0.5});
  stop(g, 1, {0, 0, 0, 0});
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void tyreStack(cairo_t* cr, const Projection& p, double x, double z, int count) {
  floorShadow(cr, p, x, z, 0.65, 0.65);
  const double r = 0.32, th = 0.21;
  // Tyres are drawn from the floor up, each 0.21 m high, so every upper tyre covers the top of the
  // one below.
  for (int i = 0; i < count; ++i) {
    double y = i * th;
    Pt c = at(p, x + r, y + th, z + r);
    double s = p.scale(z + r);
    // The ellipse height grows with the distance between eye height and the tyre's top, divided by
    // depth, so tyres near eye level look edge-on; it stays at least 2 px.
    double rx = r * s, ry = std::max(2.0, r * s * std::fabs(p.eyeHeight - y - th) / (z + r) * 1.1);
    // Tread band.
    Pt bot = at(p, x + r, y, z + r);
    cairo_rectangle(cr, c.x - rx, c.y, 2 * rx, bot.y - c.y);
    set(cr, Color::hex(0x1a1a1a));
    cairo_fill(cr);
    // Five groove lines split the tread band into six equal parts.
    for (int k = 1; k < 6; ++k) {
      double gx = c.x - rx + 2 * rx * k / 6.0;
      cairo_move_to(cr, gx, c.y);
      cairo_line_to(cr, gx, bot.y);
    }
    set(cr, Color::hex(0x0b0b0b));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    ellipse(cr, bot.x, bot.y, rx, ry);
    set(cr, Color::hex(0x161616));
    cairo_fill(cr);
    ellipse(cr, c.x, c.y, rx, ry);
    set(cr, Color::hex(0x2c2c2c));
    cairo_fill(cr);
    ellipse(cr, c.x, c.y, rx * 0.55, ry * 0.55);
    set(cr, Color::hex(0x080808));
    cairo_fill(cr);
  }
}

void oilDrum(cairo_t* cr, const Projection& p, double x, double z, const Color& c) {
  const double r = 0.29, h = 0.88;
  floorShadow(cr, p, x, z, 0.6, 0.6);
  Pt top = at(p, x + r, h, z + r), bot = at(p, x + r, 0, z + r);
  // Same flattening rule as the tyres, taken at the drum's top height h.
  double rx = r * p.scale(z + r), ry = std::max(2.0, rx * std::fabs(p.eyeHeight - h) / (z + r) * 0.9);
  // A horizontal gradient, brightest at 35 % across, gives the body its round look.
  cairo_pattern_t* g = cairo_pattern_create_linear(top.x - rx, 0, top.x + rx, 0);
  stop(g, 0, c.darker(0.5));
  stop(g, 0.35, c.lighter(0.3));
  stop(g, 1, c.darker(0.6));
  cairo_rectangle(cr, top.x - rx, top.y, 2 * rx, bot.y - top.y);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double ry2 : {0.3, 0.62}) {
    double yy = p.py(ry2 * h, z + r);
    cairo_rectangle(cr, top.x - rx, yy - 1, 2 * rx, 2);
    set(cr, c.darker(0.45));
    cairo_fill(cr);
  }
  ellipse(cr, top.x, top.y, rx, ry);
  set(cr, c.darker(0.15));
  cairo_fill(cr);
  ellipse(cr, top.x + rx * 0.45, top.y, rx * 0.12, ry * 0.25);
  set(cr, c.darker(0.6));
  cairo_fill(cr);
}

void toolCabinet(cairo_t* cr, const Projection& p, double x, double z, const Color& c) {
  floorShadow(cr, p, x, z, 0.75, 0.5);
  // The body is lifted 0.08 m so the castors drawn at 0.04 m show beneath it.
  box(cr, p, x, 0.08, z, 0.72, 1.0, 0.48, c);
  // Drawers.
  for (int i = 0; i < 6; ++i) {
    // Six drawers 0.155 m apart, each 0.13 m tall, on the front face at depth z; the top one ends
    // at 1.045 m, under the body's top at 1.08 m.
    double y0 = 0.14 + i * 0.155;
    Pt a = at(p, x + 0.04, y0 + 0.13, z), b = at(p, x + 0.68, y0, z);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    set(cr, c.lighter(0.08));
    cairo_fill_preserve(cr);
    set(cr, c.darker(0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Pt h0 = at(p, x + 0.22, y0 + 0.09, z), h1 = at(p, x + 0.5, y0 + 0.09, z);
    cairo_move_to(cr, h0.x, h0.y);
    cairo_line_to(cr, h1.x, h1.y);
    set(cr, Color::hex(0xcfd3d8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // Castors.
  for (double dx : {0.08, 0.64}) {
    Pt w = at(p, x + dx, 0.04, z);
    // The castor radius is a fixed 3 px at any depth.
    ellipse(cr, w.x, w.y, 3, 3);
    set(cr, Color::hex(0x111111));
    cairo_fill(cr);
  }
}

void workbench(cairo_t* cr, const Projection& p, double x, double z, double w) {
  floorShadow(cr, p, x, z, w, 0.7);
  Color steel = Color::hex(0x4b5560);
  // Legs first, then the lower shelf, the worktop and the items on it, so later parts cover
  // earlier ones.
  for (double dx : {0.05, w - 0.1}) box(cr, p, x + dx, 0, z + 0.05, 0.06, 0.85, 0.06, steel);
  box(cr, p, x + 0.05, 0.15, z + 0.05, w - 0.1, 0.03, 0.6, steel.darker(0.2));
  box(cr, p, x, 0.85, z, w, 0.07, 0.7, Color::hex(0x9a6b3c));
  // A vice and a few things on the top.
  box(cr, p, x + w * 0.75, 0.92, z + 0.1, 0.22, 0.14, 0.2, Color::hex(0x2d4f7a));
  box(cr, p, x + w * 0.2, 0.92, z + 0.25, 0.3, 0.1, 0.15, Color::hex(0xb03a2e));
  box(cr, p, x + w * 0.45, 0.92, z + 0.3, 0.12, 0.22, 0.12, Color::hex(0x707a3a));
}

void shelving(cairo_t* cr, const Projection& p, double x, double z, double w, double h, unsigned seed) {
  Color steel = Color::hex(0x6f7882);
  const double d = 0.45;
  // z is the wall, so the unit's front stands 0.45 m in front of it.
  double zf = z - d;
  int levels = 4;
  for (int i = 0; i <= levels; ++i) {
    // levels + 1 boards are spread evenly from 0.1 m to h: h = 2.1 gives boards at 0.1, 0.6, 1.1,
    // 1.6 and 2.1, and the top board gets no boxes.
    double y = 0.1 + i * (h - 0.1) / levels;
    box(cr, p, x, y, zf, w, 0.03, d, steel);
    if (i == levels) break;
    // Boxes on this shelf.
    double bx = x + 0.05;
    int n = 0;
    // Boxes are packed left to right with 0.04 m gaps. Packing stops when less than 0.2 m is left
    // or the next box would come within 0.05 m of the right end. Sizes and colours come from
    // hash2, keyed by shelf, box index and seed.
    while (bx < x + w - 0.2) {
      double bw = 0.22 + 0.25 * hash2(i, n, seed);
      double bh = 0.15 + 0.22 * hash2(n, i + 7, seed);
      if (bx + bw > x + w - 0.05) break;
      static const std::uint32_t cols[] = {0xc8a46a, 0xb48f55, 0x2f5f9a, 0xa83226, 0xd8c9a8, 0x3b6e3b, 0xe0b030};
      Color c = Color::hex(cols[static_cast<int>(hash2(n, i, seed + 3) * 7)]);
      // Box height is capped at the gap between boards less 0.06 m, e.g. 0.44 m when boards are
      // 0.5 m apart.
      box(cr, p, bx, y + 0.03, zf + 0.05, bw, std::min(bh, (h - 0.1) / levels - 0.06), d - 0.1, c);
      bx += bw + 0.04;
      ++n;
    }
  }
  // Uprights go last, covering the board ends.
  for (double dx : {0.0, w - 0.04}) box(cr, p, x + dx, 0, zf, 0.04, h + 0.1, 0.04, steel.darker(0.2));
}

void backWindow(cairo_t* cr, const Projection& p, double x0, double x1, double y0, double y1, double z,
                bool evening) {
  Pt a = at(p, x0, y1, z), b = at(p, x1, y0, z);
  double w = b.x - a.x, h = b.y - a.y;
  // Frame recess.
  cairo_rectangle(cr, a.x - 4, a.y - 4, w + 8, h + 8);
  set(cr, Color::hex(0xd8d8d0));
  cairo_fill(cr);
  // Sky, trees and ground are clipped to the glass, leaving the 4 px frame around it untouched.
  cairo_save(cr);
  cairo_rectangle(cr, a.x, a.y, w, h);
  cairo_clip(cr);
  fillV(cr, a.x, a.y, w, h, evening ? Color::hex(0x2a3a6a) : Color::hex(0x8fbfe8),
        evening ? Color::hex(0xe89a58) : Color::hex(0xe4f0f8));
  // Spruce treeline outside.
  double base = a.y + h * 0.7;
  cairo_move_to(cr, a.x, a.y + h);
  // A zigzag every 7 px, each peak 3.5 px right of its base point; peak heights hash the x
  // position with a fixed seed, so a given window always gets the same treeline.
  for (double tx = a.x; tx <= a.x + w + 8; tx += 7) {
    double th = h * (0.18 + 0.2 * hash2(static_cast<int>(tx), 3, 11));
    cairo_line_to(cr, tx, base);
    cairo_line_to(cr, tx + 3.5, base - th);
  }
  cairo_line_to(cr, a.x + w, a.y + h);
  cairo_close_path(cr);
  set(cr, evening ? Color::hex(0x1a2420) : Color::hex(0x2f4a34));
  cairo_fill(cr);
  // Ground fills from the treeline's base at 70 % of the height down; the clip trims what
  // overhangs the glass.
  cairo_rectangle(cr, a.x, base, w, h);
  set(cr, evening ? Color::hex(0x202820) : Color::hex(0x5d7a48));
  cairo_fill(cr);
  cairo_restore(cr);
  // Mullions.
  set(cr, Color::hex(0xe8e8e0));
  // One pane per 40 px of width, at least two: 130 px gives 3 panes and 2 vertical bars, plus one
  // horizontal bar across the middle.
  int panes = std::max(2, static_cast<int>(w / 40));
  for (int i = 1; i < panes; ++i) cairo_rectangle(cr, a.x + w * i / panes - 1.5, a.y, 3, h);
  cairo_rectangle(cr, a.x, a.y + h / 2 - 1.5, w, 3);
  cairo_fill(cr);
  // Daylight falling in.
  glow(cr, a.x + w / 2, a.y + h / 2, std::max(w, h) * 0.9, Color{1, 1, 0.95, evening ? 0.08 : 0.18});
}

void rollerDoor(cairo_t* cr, const Projection& p, double x0, double x1, double h, double z, double open) {
  Pt a = at(p, x0, h, z), b = at(p, x1, 0, z);
  double w = b.x - a.x, ht = b.y - a.y;
  // open is the raised fraction of the height: with 200 px and open 0.25, the lowest 50 px show
  // the yard and the door covers the top 150.
  double openPx = ht * open;
  if (open > 0) {
    // Outside: bright yard.
    fillV(cr, a.x, b.y - openPx, w, openPx, Color::hex(0xc8d8e0), Color::hex(0x9a9a90));
  }
  double doorH = ht - openPx;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, a.y, 0, a.y + doorH);
  stop(g, 0, Color::hex(0x9aa4ac));
  stop(g, 1, Color::hex(0x6e777e));
  cairo_rectangle(cr, a.x, a.y, w, doorH);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double y = a.y + 5; y < a.y + doorH; y += 6) {
    cairo_rectangle(cr, a.x, y, w, 1.2);
    set(cr, Color{0, 0, 0, 0.25});
    cairo_fill(cr);
    cairo_rectangle(cr, a.x, y + 1.2, w, 1);
    set(cr, Color{1, 1, 1, 0.15});
    cairo_fill(cr);
  }
  // The frame is stroked around the full opening whatever the door's position, and reaches 6 px
  // above it.
  cairo_rectangle(cr, a.x - 5, a.y - 6, w + 10, ht + 6);
  set(cr, Color::hex(0x3c3f44));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void hangingLamp(cairo_t* cr, const Projection& p, double x, double z, double ceiling) {
  Pt top = at(p, x, ceiling, z), lamp = at(p, x, ceiling - 0.9, z);
  // Sizes below are metres multiplied by p.scale at the lamp's depth.
  double s = p.scale(z);
  // Pool of light on the floor.
  Pt pool = at(p, x, 0, z);
  // The light goes down before the lamp itself: floor pool, then cone, then cord, shade and glow
  // on top.
  cairo_save(cr);
  cairo_translate(cr, pool.x, pool.y);
  cairo_scale(cr, 1.6 * s, 0.35 * s);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  stop(g, 0, {1, 0.96, 0.85, 0.28});
  stop(g, 1, {1, 0.96, 0.85, 0});
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // Cone of light.
  cairo_move_to(cr, lamp.x - 0.2 * s, lamp.y);
  cairo_line_to(cr, lamp.x + 0.2 * s, lamp.y);
  cairo_line_to(cr, pool.x + 1.3 * s, pool.y);
  cairo_line_to(cr, pool.x - 1.3 * s, pool.y);
  cairo_close_path(cr);
  // The cone runs from 0.2 m either side at the shade to 1.3 m either side at the floor, fading
  // out downwards.
  g = cairo_pattern_create_linear(0, lamp.y, 0, pool.y);
  stop(g, 0, {1, 0.97, 0.85, 0.16});
  stop(g, 1, {1, 0.97, 0.85, 0});
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Cord and shade.
  cairo_move_to(cr, top.x, top.y);
  cairo_line_to(cr, lamp.x, lamp.y - 0.12 * s);
  set(cr, Color::hex(0x222222));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, lamp.x - 0.07 * s, lamp.y - 0.14 * s);
  cairo_line_to(cr, lamp.x + 0.07 * s, lamp.y - 0.14 * s);
  cairo_line_to(cr, lamp.x + 0.22 * s, lamp.y);
  cairo_line_to(cr, lamp.x - 0.22 * s, lamp.y);
  cairo_close_path(cr);
  set(cr, Color::hex(0x2f5a3a));
  cairo_fill(cr);
  glow(cr, lamp.x, lamp.y + 1, 0.25 * s, Color{1, 0.98, 0.8, 0.9});
}

void toolBoard(cairo_t* cr, const Projection& p, double wallX, double z0, double z1, unsigned seed) {
  const double y0 = 1.0, y1 = 2.1;
  // The board covers heights 1.0 to 2.1 m on the wall plane at wallX, between depths z0 and z1.
  wallQuad(cr, p, wallX, z0, z1, y0, y1);
  set(cr, Color::hex(0xb89a6a));
  cairo_fill(cr);
  // Tools as dark silhouettes, spaced along the board.
  int n = static_cast<int>((z1 - z0) / 0.22);
  // One tool per 0.22 m of board, rounded down: 1.1 m gives 5. Each hangs from 0.12 m below the
  // board's top.
  for (int i = 0; i < n; ++i) {
    double z = z0 + 0.11 + i * (z1 - z0 - 0.1) / n;
    double kind = hash2(i, 1, seed);
    double len = 0.25 + 0.3 * hash2(i, 2, seed);
    Pt a = at(p, wallX, y1 - 0.12, z), b = at(p, wallX, y1 - 0.12 - len, z);
    // hash2 picks the colour: below 0.3 red, below 0.6 dark, otherwise light grey; only values
    // above 0.6 also get an ellipse at the lower end.
    Color c = kind < 0.3 ? Color::hex(0xb02020) : (kind < 0.6 ? Color::hex(0x303840) : Color::hex(0x9aa0a8));
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    set(cr, c);
    cairo_set_line_width(cr, std::max(1.5, p.scale(z) * 0.035));
    cairo_stroke(cr);
    if (kind > 0.6) {
      ellipse(cr, b.x, b.y, p.scale(z) * 0.025, p.scale(z) * 0.04);
      cairo_fill(cr);
    }
  }
}

namespace {
// Simple motifs for posters, calendars and framed pictures (no writing).
void motif(cairo_t* cr, double x, double y, double w, double h, int kind) {
  // kind is taken modulo 4; a negative kind leaves a negative remainder and falls to the default
  // chequered flag.
  switch (kind % 4) {
    case 0: {  // a car at speed against a sunset
      fillV(cr, x, y, w, h, Color::hex(0xf0a040), Color::hex(0x802040));
      cairo_save(cr);
      cairo_translate(cr, x + w / 2, y + h * 0.8);
      // The car is placed at the middle, 80 % of the way down, at w / 5.5 pixels per unit.
      cairo_scale(cr, w / 5.5, w / 5.5);
      CarLook car{BodyStyle::Fastback, Color::hex(0x202020)};
      drawCarSide(cr, car);
      cairo_restore(cr);
      break;
    }
    case 1: {  // a tyre maker's poster: a tyre on yellow
      fillRect(cr, x, y, w, h, Color::hex(0xf2c230));
      ellipse(cr, x + w / 2, y + h / 2, w * 0.35, w * 0.35);
      set(cr, Color::hex(0x151515));
      cairo_fill(cr);
      ellipse(cr, x + w / 2, y + h / 2, w * 0.18, w * 0.18);
      set(cr, Color::hex(0xb0b4b8));
      cairo_fill(cr);
      break;
    }
    case 2: {  // a calendar landscape: lake and forest
      fillV(cr, x, y, w, h * 0.5, Color::hex(0x7fb0e0), Color::hex(0xd8e8f0));
      fillV(cr, x, y + h * 0.5, w, h * 0.5, Color::hex(0x4a78a0), Color::hex(0x24405a));
      cairo_rectangle(cr, x, y + h * 0.42, w, h * 0.1);
      set(cr, Color::hex(0x2c4a30));
      cairo_fill(cr);
      break;
    }
    default: {  // a chequered flag
      // Squares are a sixth of the width, and rows go on until they reach h, the last one cut to
      // the height left: w 100 and h 150 give exactly 9 rows.
      double s = w / 6;
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j * s < h; ++j)
          fillRect(cr, x + i * s, y + j * s, s, std::min(s, h - j * s),
                   (i + j) % 2 ? Color::hex(0x111111) : Color::hex(0xf4f4f4));
      break;
    }
  }
}
}  // namespace

void wallPoster(cairo_t* cr, const Projection& p, double wallX, double z0, double z1, double y0, double y1,
                int kind) {
  // Drawn into a flat rectangle, then mapped onto the wall by an affine
  // approximation of the quad (good enough for small pictures).
  Pt a = at(p, wallX, y1, z0), b = at(p, wallX, y1, z1), d = at(p, wallX, y0, z0);
  // The flat picture is 100 units wide, with a height in the wall's proportions: 0.6 m deep and
  // 0.9 m tall gives 150.
  double w = 100, h = 100 * (y1 - y0) / (z1 - z0);
  cairo_save(cr);
  cairo_matrix_t m;
  // The matrix sends flat x along the projected top edge a→b and flat y down the left edge a→d.
  // Three corners of the rectangle land exactly on the quad, and the fourth only approximately.
  cairo_matrix_init(&m, (b.x - a.x) / w, (b.y - a.y) / w, (d.x - a.x) / h, (d.y - a.y) / h, a.x, a.y);
  cairo_transform(cr, &m);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  motif(cr, 0, 0, w, h, kind);
  cairo_restore(cr);
  wallQuad(cr, p, wallX, z0, z1, y0, y1);
  set(cr, Color{0, 0, 0, 0.5});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void backPoster(cairo_t* cr, const Projection& p, double x0, double x1, double y0, double y1, double z,
                int kind) {
  Pt a = at(p, x0, y1, z), b = at(p, x1, y0, z);
  cairo_rectangle(cr, a.x - 3, a.y - 3, b.x - a.x + 6, b.y - a.y + 6);
  set(cr, Color::hex(0x2a2420));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
  cairo_clip(cr);
  motif(cr, a.x, a.y, b.x - a.x, b.y - a.y, kind);
  cairo_restore(cr);
}

void engineStand(cairo_t* cr, const Projection& p, double x, double z) {
  floorShadow(cr, p, x, z, 0.8, 0.6);
  Color stand = Color::hex(0xb8261c);
  // Upright, foot, block and head are drawn back to front, then four dark circles 0.13 m apart on
  // the block's front.
  box(cr, p, x + 0.35, 0, z + 0.25, 0.08, 0.75, 0.08, stand);
  box(cr, p, x, 0, z + 0.2, 0.8, 0.05, 0.12, stand.darker(0.2));
  Color iron = Color::hex(0x55595e);
  box(cr, p, x + 0.05, 0.6, z, 0.65, 0.42, 0.45, iron);
  box(cr, p, x + 0.12, 1.02, z + 0.05, 0.52, 0.12, 0.35, Color::hex(0x9a1c1c));
  for (int i = 0; i < 4; ++i) {
    Pt c = at(p, x + 0.18 + i * 0.13, 0.82, z);
    ellipse(cr, c.x, c.y, p.scale(z) * 0.035, p.scale(z) * 0.035);
    set(cr, Color::hex(0x2a2c2e));
    cairo_fill(cr);
  }
}

void carLift(cairo_t* cr, const Projection& p, double x, double z, double w) {
  Color post = Color::hex(0x2c5aa0);
  // Two 2.7 m posts joined by a beam at the top, and two arms at 0.35 m height standing 0.5 m in
  // front of the posts; no floor shadow is drawn.
  box(cr, p, x, 0, z, 0.25, 2.7, 0.25, post);
  box(cr, p, x + w - 0.25, 0, z, 0.25, 2.7, 0.25, post);
  box(cr, p, x, 2.7, z, w, 0.15, 0.25, post.darker(0.2));
  box(cr, p, x + 0.25, 0.35, z - 0.5, 0.5, 0.05, 0.1, Color::hex(0xd8b020));
  box(cr, p, x + w - 0.75, 0.35, z - 0.5, 0.5, 0.05, 0.1, Color::hex(0xd8b020));
}

void desk(cairo_t* cr, const Projection& p, double x, double z, double w, const Color& c) {
  floorShadow(cr, p, x, z, w, 0.8);
  // A 0.5 m pedestal at the left and a thin leg at the right hold the top at 0.72 m; items sit on
  // it at 0.77 m.
  box(cr, p, x, 0, z + 0.05, 0.5, 0.72, 0.7, c.darker(0.1));
  box(cr, p, x + w - 0.05, 0, z + 0.05, 0.05, 0.72, 0.7, c.darker(0.1));
  box(cr, p, x, 0.72, z, w, 0.05, 0.8, c);
  // A lamp, papers and a telephone.
  box(cr, p, x + w * 0.55, 0.77, z + 0.2, 0.32, 0.01, 0.24, Color::hex(0xf0ede0));
  box(cr, p, x + w * 0.15, 0.77, z + 0.3, 0.22, 0.08, 0.18, Color::hex(0x202020));
  Pt base = at(p, x + w * 0.85, 0.77, z + 0.45), head = at(p, x + w * 0.78, 1.15, z + 0.45);
  cairo_move_to(cr, base.x, base.y);
  cairo_line_to(cr, head.x, head.y);
  set(cr, Color::hex(0x303030));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  glow(cr, head.x, head.y + 4, p.scale(z) * 0.5, Color{1, 0.9, 0.6, 0.35});
}

void filingCabinet(cairo_t* cr, const Projection& p, double x, double z, const Color& c) {
  floorShadow(cr, p, x, z, 0.5, 0.6);
  box(cr, p, x, 0, z, 0.48, 1.32, 0.6, c);
  // Four drawers 0.32 m apart, outlined only, so the body's shading shows through.
  for (int i = 0; i < 4; ++i) {
    double y0 = 0.05 + i * 0.32;
    Pt a = at(p, x + 0.03, y0 + 0.29, z), b = at(p, x + 0.45, y0, z);
    cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
    set(cr, c.darker(0.4));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Pt h0 = at(p, x + 0.18, y0 + 0.22, z), h1 = at(p, x + 0.3, y0 + 0.22, z);
    cairo_move_to(cr, h0.x, h0.y);
    cairo_line_to(cr, h1.x, h1.y);
    set(cr, Color::hex(0xd0d0d0));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
}

void pottedPlant(cairo_t* cr, const Projection& p, double x, double z) {
  floorShadow(cr, p, x, z, 0.4, 0.4);
  box(cr, p, x + 0.05, 0, z, 0.3, 0.35, 0.3, Color::hex(0xa0522d));
  Pt c = at(p, x + 0.2, 0.35, z + 0.15);
  double s = p.scale(z);
  for (int i = 0; i < 11; ++i) {
    // Eleven leaves fan out 0.22 rad apart around straight up, with the middle one (i = 5) at
    // −π/2. hash2 with the fixed seed 5 gives every plant the same leaf lengths.
    double a = -M_PI / 2 + (i - 5) * 0.22;
    double len = (0.45 + 0.25 * hash2(i, 0, 5)) * s;
    cairo_move_to(cr, c.x, c.y);
    cairo_curve_to(cr, c.x + std::cos(a) * len * 0.3, c.y + std::sin(a) * len * 0.6,
                   c.x + std::cos(a) * len, c.y + std::sin(a) * len * 0.8, c.x + std::cos(a) * len * 1.1,
                   c.y + std::sin(a) * len * 0.5);
    set(cr, i % 2 ? Color::hex(0x2f6a2a) : Color::hex(0x3f8a36));
    cairo_set_line_width(cr, std::max(1.5, s * 0.05));
    cairo_stroke(cr);
  }
}

void carOnFloor(cairo_t* cr, const Projection& p, double x, double z, const CarLook& car) {
  // save and restore keep placeAt's transform from reaching later drawing.
  cairo_save(cr);
  placeAt(cr, p, x, 0, z);
  drawCarSide(cr, car);
  cairo_restore(cr);
}

}  // namespace content
