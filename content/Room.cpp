/*
 * Renders a Room's box per pixel by casting a ray through each picture position and finding which
 * of its five planes the ray meets first, then returns the Projection that props must use to land
 * in the same perspective. renderRoom has to run first. placeAt, wallQuad and floorQuad only move
 * the Cairo origin or build paths from that Projection, and leave filling and stroking to the
 * caller.
 */
#include "content/Room.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/Texture.h"

namespace content {

Projection renderRoom(Picture& pic, const Room& room) {
  const int w = pic.width(), h = pic.height();
  // The vanishing point in pixels; for a 650-pixel-wide picture with vanishX 0.5, cx is 325.
  Projection p{w * room.vanishX, h * room.vanishY, room.focal, room.eyeHeight, room.eyeX};
  const double inf = std::numeric_limits<double>::infinity();
  double depthSeen = 0;
  auto sample = [&](double sx, double sy) {
    // dx and dy are the ray's sideways and downward travel per metre of depth; e.g. dy 0.5 with
    // eyeHeight 1.5 reaches the floor at z = 3.
    double dx = (sx - p.cx) / p.focal, dy = (sy - p.cy) / p.focal;
    // Depth at which the ray meets each plane of the box.
    double zFloor = dy > 0 ? room.eyeHeight / dy : inf;
    double zCeil = dy < 0 ? (room.height - room.eyeHeight) / -dy : inf;
    double zLeft = dx < 0 ? (room.width / 2 + room.eyeX) / -dx : inf;
    double zRight = dx > 0 ? (room.width / 2 - room.eyeX) / dx : inf;
    // The back wall caps the depth, so a ray straight down the middle (dx = dy = 0) stops at
    // room.depth instead of at infinity.
    double z = std::min({zFloor, zCeil, zLeft, zRight, room.depth});
    // Left for the caller below: after the centre sample this holds that sample's depth.
    depthSeen = z;
    double x = room.eyeX + dx * z, y = room.eyeHeight - dy * z;
    double toSide = room.width / 2 - std::fabs(x), toBack = room.depth - z;
    double toFloor = y, toCeil = room.height - y;
    Color c;
    double edge;  // distance to the nearest corner line, for the shading of corners
    // Exact equality is sound because z was copied from one of these values; on a tie the back
    // wall wins, then floor, then ceiling.
    if (z == room.depth) {
      c = room.backWall(x, y);
      edge = std::min({toSide, toFloor, toCeil});
    } else if (z == zFloor) {
      c = room.floor(x, z);
      edge = std::min(toSide, toBack);
    } else if (z == zCeil) {
      c = room.ceiling(x, z);
      edge = std::min(toSide, toBack);
    } else {
      c = z == zLeft ? room.leftWall(z, y) : room.rightWall(z, y);
      edge = std::min({toFloor, toCeil, toBack});
    }
    double t = std::clamp(edge / 0.6, 0.0, 1.0);
    // Fog times a smoothstep over the last 0.6 m before a corner line: a corner itself keeps 62%
    // of its light, and at z = 10 the fog alone leaves exp(-0.45), about 0.64.
    double k = std::exp(-room.fog * z) * (0.62 + 0.38 * t * t * (3 - 2 * t));
    return Color{c.r * k, c.g * k, c.b * k, 1};
  };
  // Four samples a pixel keep distant tiles and joints from shimmering; near
  // surfaces are smooth enough with one.
  paintPixels(pic, [&](int ix, int iy) {
    Color centre = sample(ix + 0.5, iy + 0.5);
    // Surfaces nearer than 4.5 m take the single centre sample.
    if (depthSeen < 4.5) return centre;
    Color sum{0, 0, 0, 1};
    for (double ox : {0.25, 0.75})
      for (double oy : {0.25, 0.75}) {
        Color c = sample(ix + ox, iy + oy);
        sum.r += c.r / 4;
        sum.g += c.g / 4;
        sum.b += c.b / 4;
      }
    return sum;
  });
  return p;
}

void placeAt(cairo_t* cr, const Projection& p, double x, double y, double z) {
  cairo_translate(cr, p.px(x, z), p.py(y, z));
  cairo_scale(cr, p.scale(z), p.scale(z));
}

void wallQuad(cairo_t* cr, const Projection& p, double x, double z0, double z1, double y0, double y1) {
  cairo_move_to(cr, p.px(x, z0), p.py(y0, z0));
  cairo_line_to(cr, p.px(x, z1), p.py(y0, z1));
  cairo_line_to(cr, p.px(x, z1), p.py(y1, z1));
  cairo_line_to(cr, p.px(x, z0), p.py(y1, z0));
  cairo_close_path(cr);
}

void floorQuad(cairo_t* cr, const Projection& p, double x0, double x1, double z0, double z1) {
  cairo_move_to(cr, p.px(x0, z0), p.py(0, z0));
  cairo_line_to(cr, p.px(x1, z0), p.py(0, z0));
  cairo_line_to(cr, p.px(x1, z1), p.py(0, z1));
  cairo_line_to(cr, p.px(x0, z1), p.py(0, z1));
  cairo_close_path(cr);
}

}  // namespace content
