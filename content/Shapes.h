#pragma once
// Path helpers for outlines given as lists of points.
#include <cairo.h>

#include <vector>

namespace content {

struct Pt {
  double x, y;
};

// A closed path through the points whose corners are rounded with the given
// radius (a radius per point, or one for all).
void roundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, double radius);
void roundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, const std::vector<double>& radii);
void polygon(cairo_t* cr, const std::vector<Pt>& pts);

}  // namespace content
