#pragma once
// Interiors seen in one-point perspective: a box of floor, ceiling, two side
// walls and a back wall, each surface painted per pixel from a function of
// its own coordinates (in metres), darkening with distance. Props are then
// drawn on top at positions projected from the same camera.
#include <functional>

#include "content/Paint.h"
#include "content/Picture.h"

namespace content {

// Surface coordinates: floor and ceiling (x across, z depth), side walls
// (z depth, y height above the floor), back wall (x across, y height).
using Surface = std::function<Color(double a, double b)>;

struct Room {
  double width = 8, height = 3.2, depth = 10;  // metres
  double eyeHeight = 1.5;                      // camera above the floor
  double eyeX = 0;                             // camera offset across the room
  double focal = 430;                          // pixels
  double vanishX = 0.5, vanishY = 0.42;        // vanishing point, fraction of the picture
  double fog = 0.045;                          // darkening per metre
  Surface floor, ceiling, leftWall, rightWall, backWall;
};

struct Projection {
  double cx, cy, focal, eyeHeight, eyeX;
  // Picture position of a room point (x across from the centre, y above the
  // floor, z depth from the camera).
  double px(double x, double z) const { return cx + focal * (x - eyeX) / z; }
  double py(double y, double z) const { return cy + focal * (eyeHeight - y) / z; }
  double scale(double z) const { return focal / z; }  // pixels per metre at depth z
};

Projection renderRoom(Picture& pic, const Room& room);

// Moves the Cairo origin to a point of the room and scales one unit to one
// metre there (y grows downwards), so props can be drawn flat, facing the
// camera, at that depth.
void placeAt(cairo_t* cr, const Projection& p, double x, double y, double z);

// A quadrilateral on a side wall between depths z0 and z1 and heights y0, y1.
void wallQuad(cairo_t* cr, const Projection& p, double x, double z0, double z1, double y0, double y1);
// A rectangle on the floor.
void floorQuad(cairo_t* cr, const Projection& p, double x0, double x1, double z0, double z1);

}  // namespace content
