/*
 * Implements the shared Cairo helpers: setting colours, gradient fills, path builders, bevels,
 * glows, vignettes, drop shadows and text. roundRect and ellipse only add a sub-path and leave
 * filling or stroking to the caller, while the fill helpers build and consume their own rectangle.
 * Every pattern created here is destroyed before the helper returns, and softShadow hands the
 * caller's current path back unchanged, so a shadow can be drawn first and the same shape then
 * filled.
 */
#include "content/Paint.h"

#include <cmath>
#include <string>

#include "content/Picture.h"

namespace content {

void set(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void stop(cairo_pattern_t* p, double offset, const Color& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

namespace {
// Takes ownership of p and destroys it after the fill, so callers pass a fresh pattern and must
// not use it afterwards.
void fillWith(cairo_t* cr, cairo_pattern_t* p, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}
}  // namespace

void fillV(cairo_t* cr, double x, double y, double w, double h, const Color& top, const Color& bottom) {
  // The gradient runs along y only, from y to y + h; the x coordinates of a vertical linear
  // pattern do not matter.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  stop(p, 0, top);
  stop(p, 1, bottom);
  fillWith(cr, p, x, y, w, h);
}

void fillH(cairo_t* cr, double x, double y, double w, double h, const Color& left, const Color& right) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
  stop(p, 0, left);
  stop(p, 1, right);
  fillWith(cr, p, x, y, w, h);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, const Color& c) {
  cairo_rectangle(cr, x, y, w, h);
  set(cr, c);
  cairo_fill(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side so opposite corner arcs cannot overlap: w = 20,
  // h = 10, r = 8 becomes 5. The new sub-path keeps the outline from being joined to an earlier
  // current point.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A unit circle drawn under translate and scale becomes the ellipse; Cairo stores path points in
  // device space, so restoring right after leaves the shape in place without the scale touching
  // later line widths.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void bevel(cairo_t* cr, double x, double y, double w, double h, const Color& face, double d,
           bool raised) {
  Color light = face.lighter(0.35), dark = face.darker(0.45);
  // A sunken panel swaps the shades so its top-left band turns dark and its bottom-right band
  // light.
  if (!raised) std::swap(light, dark);
  fillRect(cr, x, y, w, h, face);
  // Top and left edges.
  cairo_move_to(cr, x, y + h);
  // The band's outer corners are bottom-left, top-left and top-right; the inner corners are inset
  // by d, giving a mitred frame.
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w - d, y + d);
  cairo_line_to(cr, x + d, y + d);
  cairo_line_to(cr, x + d, y + h - d);
  cairo_close_path(cr);
  set(cr, light);
  cairo_fill(cr);
  // Bottom and right edges.
  cairo_move_to(cr, x + w, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_line_to(cr, x + d, y + h - d);
  cairo_line_to(cr, x + w - d, y + h - d);
  cairo_line_to(cr, x + w - d, y + d);
  cairo_close_path(cr);
  set(cr, dark);
  cairo_fill(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Color& c) {
  // The colour fades from full at the centre to the same colour at alpha 0 at radius, and only the
  // circle of that radius is filled.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  stop(p, 0, c);
  stop(p, 1, c.alpha(0));
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void vignette(Picture& pic, double strength) {
  cairo_t* cr = pic.cr();
  double w = pic.width(), h = pic.height();
  // r is half the diagonal, so the dark ring reaches the corners; for 800 x 600, r = 500, the
  // middle 225 px stay clear and the corners get the full strength.
  double r = std::hypot(w, h) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, r * 0.45, w / 2, h / 2, r);
  stop(p, 0, {0, 0, 0, 0});
  stop(p, 1, {0, 0, 0, strength});
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void softShadow(cairo_t* cr, double dx, double dy, double alpha) {
  cairo_save(cr);
  // The path is copied and cleared, then filled and stroked four times, shifted by (dx, dy), with
  // widths 10, 7.5, 5 and 2.5, each at alpha / 5, so the layers pile up to a soft edge that
  // darkens inward; the copy is finally re-appended under the caller's transform.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  for (int i = 4; i >= 1; --i) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, i * 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / 5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  cairo_restore(cr);
  // The caller's path is still current.
}

namespace {
void selectFont(cairo_t* cr, std::string_view face, double size, bool bold, bool italic) {
  cairo_select_font_face(cr, std::string(face).c_str(),
                         italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}
}  // namespace

double textWidth(cairo_t* cr, std::string_view face, double size, bool bold, std::string_view s,
                 bool italic) {
  cairo_save(cr);
  selectFont(cr, face, size, bold, italic);
  cairo_text_extents_t e;
  std::string str(s);
  cairo_text_extents(cr, str.c_str(), &e);
  cairo_restore(cr);
  // The advance width, not the ink extent, is returned; the save and restore keep the font choice
  // from leaking into the caller's state.
  return e.x_advance;
}

void text(cairo_t* cr, std::string_view face, double size, bool bold, double x, double y,
          std::string_view s, const Color& c, Align align, bool italic) {
  // Left alignment skips measuring; centring subtracts half the advance, so a 40 px wide text
  // centred at x = 100 starts at 80.
  double w = align == Align::Left ? 0 : textWidth(cr, face, size, bold, s, italic);
  if (align == Align::Center) x -= w / 2;
  if (align == Align::Right) x -= w;
  cairo_save(cr);
  selectFont(cr, face, size, bold, italic);
  set(cr, c);
  cairo_move_to(cr, x, y);
  std::string str(s);
  cairo_show_text(cr, str.c_str());
  cairo_restore(cr);
}

}  // namespace content
