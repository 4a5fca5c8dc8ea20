/*
 * Draws shaded metal shapes with cairo for the part pictures. Each helper builds a path, or takes
 * the caller's, and fills it with a gradient made from lighter and darker shades of one base
 * colour; some helpers also add a thin dark outline. metalFill is the shared fill step used by
 * metalBox, bolt and any caller with its own path, and it leaves no path behind. studio paints the
 * backdrop that every part is drawn over.
 */
#include "content/PartArt.h"

#include <cmath>

namespace content {

// fill_preserve keeps the path so the outline can be stroked on the same shape, and that stroke
// then clears the path. The pattern can be destroyed straight after cairo_set_source because cairo
// keeps its own reference to it.
void metalFill(cairo_t* cr, const Color& c, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  stop(g, 0, c.lighter(0.45));
  stop(g, 0.3, c.lighter(0.1));
  stop(g, 0.55, c.darker(0.1));
  stop(g, 0.7, c.lighter(0.05));
  stop(g, 1, c.darker(0.5));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, c.darker(0.65));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void metalBox(cairo_t* cr, double x, double y, double w, double h, double r, const Color& c) {
  roundRect(cr, x, y, w, h, r);
  // The gradient axis ends at 40% of the width and the full height, so it runs diagonally; for w
  // 110 at x 30 it ends at x 74.
  metalFill(cr, c, x, y, x + w * 0.4, y + h);
}

void metalTube(cairo_t* cr, double x, double y, double w, double h, const Color& c, bool across) {
  cairo_rectangle(cr, x, y, w, h);
  // When across is set, the gradient runs top to bottom, so the highlight band lies along a
  // horizontal axis; otherwise it runs left to right. Unlike the other helpers, there is no
  // outline stroke.
  cairo_pattern_t* g = across ? cairo_pattern_create_linear(0, y, 0, y + h) : cairo_pattern_create_linear(x, 0, x + w, 0);
  stop(g, 0, c.darker(0.35));
  stop(g, 0.3, c.lighter(0.5));
  stop(g, 0.5, c.lighter(0.1));
  stop(g, 1, c.darker(0.55));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void metalDisc(cairo_t* cr, double cx, double cy, double r, const Color& c) {
  // Any pending path is dropped, so cairo_arc does not join a line from an earlier current point
  // into the disc.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  stop(g, 0, c.lighter(0.5));
  stop(g, 0.5, c);
  stop(g, 1, c.darker(0.5));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, c.darker(0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void bolt(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 6; ++i) {
    // Six vertices at 30°, 90° … 330°, so the head has a vertex pointing straight up and one
    // straight down, and vertical left and right edges.
    double a = i * M_PI / 3 + M_PI / 6;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  metalFill(cr, Color::hex(0xa8acb2), cx - r, cy - r, cx + r, cy + r);
  cairo_new_path(cr);
}

void studio(cairo_t* cr, double w, double h, const Color& tint) {
  // The inner circle sits up and left of the outer centre, so the light falls from the upper left;
  // at 170×170 it is (76.5, 59.5) inside a radius of 136.
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.45, h * 0.35, 0, w * 0.5, h * 0.5, w * 0.8);
  stop(g, 0, tint.lighter(0.35));
  stop(g, 1, tint.darker(0.55));
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The floor line of the backdrop and a shadow pool.
  cairo_save(cr);
  // The shadow pool sits at 86% of the height and is squashed by the scale to 0.42w across and
  // 0.07h high; save and restore undo this before anything else is drawn.
  cairo_translate(cr, w / 2, h * 0.86);
  cairo_scale(cr, w * 0.42, h * 0.07);
  glow(cr, 0, 0, 1, Color{0, 0, 0, 0.45});
  cairo_restore(cr);
}

}  // namespace content
