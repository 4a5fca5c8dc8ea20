#pragma once
// Cars drawn for the pictures: side views for scenes (showroom, garage,
// newspaper photos, venues) and the top-down views of the car park.
#include <cairo.h>

#include "content/Paint.h"

namespace content {

enum class BodyStyle { Saloon, Hatch, Estate, Coupe, Fastback, Pickup, Sports, Van, Roadster, Classic };

struct CarLook {
  BodyStyle style = BodyStyle::Saloon;
  Color paint = Color::hex(0xb02020);
  bool stripe = false;             // racing stripe / side stripe
  Color stripeColor = Color::hex(0xf0f0f0);
  bool chrome = false;             // chrome bumpers and trim (older cars)
  bool wideTyres = false;          // fat rear tyres, raised rear (drag cars)
  bool spoiler = false;
  double length = 4.4;             // metres
};

// Side view facing right; the origin is on the ground under the car's
// middle, one unit is one metre, y grows downwards (so the car is at y < 0).
void drawCarSide(cairo_t* cr, const CarLook& car);
// Seen from above, pointing down the picture, filling w x h with the
// origin at the top-left corner.
void drawCarTop(cairo_t* cr, const CarLook& car, double w, double h);

}  // namespace content
