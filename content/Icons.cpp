// The game's icon (kuvat\kuvake\pelvanto2-N.png) in the sizes desktops ask
// for: the window's own icon and, installed, the hicolor theme's. A start-light
// tree, red, amber and green, over a chequered finish strip; at 16 pixels the
// three lamps alone still tell what it is.
#include <algorithm>
#include <string>

#include "content/Generator.h"
#include "content/Paint.h"
#include "content/Picture.h"

namespace content {

namespace {

Picture icon(int n) {
  Picture pic(n, n);
  cairo_t* cr = pic.cr();
  const double s = n / 64.0;
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

  roundRect(cr, 2 * s, 2 * s, 60 * s, 60 * s, 11 * s);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, n);
  stop(g, 0, Color::hex(0x2c3440));
  stop(g, 1, Color::hex(0x0c0f14));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);

  // The finish strip: two rows of squares along the bottom.
  const double cell = 6 * s, top = 48 * s;
  cairo_save(cr);
  roundRect(cr, 2 * s, 2 * s, 60 * s, 60 * s, 11 * s);
  cairo_clip(cr);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 11; ++col) {
      set(cr, (row + col) % 2 ? Color::hex(0xf2f2f2) : Color::hex(0x16181c));
      cairo_rectangle(cr, col * cell, top + row * cell, cell, cell);
      cairo_fill(cr);
    }
  cairo_restore(cr);

  // The tree's post and its three lamps.
  set(cr, Color::hex(0x555d68));
  cairo_rectangle(cr, 29 * s, 8 * s, 6 * s, 40 * s);
  cairo_fill(cr);
  const Color lamps[] = {Color::hex(0xe8322a), Color::hex(0xf5b21c), Color::hex(0x36d05a)};
  for (int i = 0; i < 3; ++i) {
    const double cy = (13 + i * 12.5) * s, r = std::max(1.5, 5.6 * s);
    set(cr, Color::hex(0x08090b));
    ellipse(cr, 32 * s, cy, r + 1.6 * s, r + 1.6 * s);
    cairo_fill(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(32 * s - r / 3, cy - r / 3, r / 8, 32 * s, cy, r);
    stop(glow, 0, lamps[i].lighter(0.6));
    stop(glow, 1, lamps[i]);
    cairo_set_source(cr, glow);
    ellipse(cr, 32 * s, cy, r, r);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }
  return pic;
}

}  // namespace

void addIconJobs(Jobs& jobs) {
  for (int n : kIconSizes) {
    const std::string path = "kuvat/kuvake/pelvanto2-" + std::to_string(n) + ".png";
    jobs.push_back({path, [path, n](Installation& inst) { save(inst, path, icon(n)); }});
  }
}

}  // namespace content
