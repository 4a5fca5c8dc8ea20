/*
 * Builds closed Cairo paths from point lists, each as a new sub-path so several outlines can share
 * one fill; nothing here fills or strokes. roundedPolygon pulls each corner back along both of its
 * edges by the corner's radius and bridges the cut with a curve.
 */
#include "content/Shapes.h"

#include <algorithm>
#include <cmath>

namespace content {

void polygon(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    if (i == 0)
      cairo_move_to(cr, pts[i].x, pts[i].y);
    else
      cairo_line_to(cr, pts[i].x, pts[i].y);
  }
  cairo_close_path(cr);
}

// radii needs at least one entry per point.
void roundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, const std::vector<double>& radii) {
  const std::size_t n = pts.size();
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    const Pt& prev = pts[(i + n - 1) % n];
    const Pt& cur = pts[i];
    const Pt& next = pts[(i + 1) % n];
    double l1 = std::hypot(cur.x - prev.x, cur.y - prev.y);
    double l2 = std::hypot(next.x - cur.x, next.y - cur.y);
    // The radius is capped at half of each neighbouring edge so two corner cuts never cross; a
    // 10-pixel edge allows at most 5.
    double r = std::min({radii[i], l1 / 2, l2 / 2});
    Pt a{cur.x + (prev.x - cur.x) * r / std::max(l1, 1e-9), cur.y + (prev.y - cur.y) * r / std::max(l1, 1e-9)};
    Pt b{cur.x + (next.x - cur.x) * r / std::max(l2, 1e-9), cur.y + (next.y - cur.y) * r / std::max(l2, 1e-9)};
    if (i == 0)
      cairo_move_to(cr, a.x, a.y);
    else
      cairo_line_to(cr, a.x, a.y);
    // Control points 0.55 of the way toward the corner give a near-circular arc from a to b.
    cairo_curve_to(cr, a.x + (cur.x - a.x) * 0.55, a.y + (cur.y - a.y) * 0.55,
                   b.x + (cur.x - b.x) * 0.55, b.y + (cur.y - b.y) * 0.55, b.x, b.y);
  }
  cairo_close_path(cr);
}

void roundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, double radius) {
  roundedPolygon(cr, pts, std::vector<double>(pts.size(), radius));
}

}  // namespace content
