#pragma once
// Drawing helpers shared by every picture: colours, gradients, panels,
// lighting and text, all on top of Cairo.
#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace content {

class Picture;

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  static Color hex(std::uint32_t rgb, double a = 1) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
  }
  Color mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
  Color darker(double t) const { return mix({0, 0, 0, a}, t); }
  Color alpha(double na) const { return {r, g, b, na}; }
};

void set(cairo_t* cr, const Color& c);
void stop(cairo_pattern_t* p, double offset, const Color& c);

// Rectangles filled with a gradient (top to bottom, or left to right).
void fillV(cairo_t* cr, double x, double y, double w, double h, const Color& top, const Color& bottom);
void fillH(cairo_t* cr, double x, double y, double w, double h, const Color& left, const Color& right);
void fillRect(cairo_t* cr, double x, double y, double w, double h, const Color& c);

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// A raised or sunken panel with a light and a dark edge.
void bevel(cairo_t* cr, double x, double y, double w, double h, const Color& face, double depth,
           bool raised = true);
// Soft light falling on the picture: a radial glow, and darkened corners.
void glow(cairo_t* cr, double cx, double cy, double radius, const Color& c);
void vignette(Picture& pic, double strength);
// A drop shadow under a shape already set as the current path.
void softShadow(cairo_t* cr, double dx, double dy, double alpha);

enum class Align { Left, Center, Right };
// Text in one of the installation's fonts ("Liberation Sans", "Liberation
// Serif", "Liberation Mono"); y is the baseline.
void text(cairo_t* cr, std::string_view face, double size, bool bold, double x, double y,
          std::string_view s, const Color& c, Align align = Align::Left, bool italic = false);
double textWidth(cairo_t* cr, std::string_view face, double size, bool bold, std::string_view s,
                 bool italic = false);

}  // namespace content
