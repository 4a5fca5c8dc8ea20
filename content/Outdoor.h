#pragma once
// Outdoor scenes: a sky over a ground plane seen in perspective, Finnish
// spruce and birch treelines, and the fixtures of a drag strip.
#include <cstdint>
#include <functional>

#include "content/Paint.h"
#include "content/Picture.h"
#include "content/Room.h"

namespace content {

struct Sky {
  Color zenith, horizon;
  double cloudiness = 0.4;  // 0 clear .. 1 overcast
  Color cloud = Color::hex(0xf4f4f4);
  Color sunGlow{1, 0.8, 0.5, 0};  // warm light near the horizon (alpha = strength)
  double sunX = 0.5;               // where the glow sits, fraction of the width
};

struct Landscape {
  double eyeHeight = 1.6, focal = 500, vanishX = 0.5, vanishY = 0.45;
  double haze = 0.012;  // fading into the horizon colour per metre
  Sky sky;
  std::function<Color(double x, double z)> ground;
};

Projection renderLandscape(Picture& pic, const Landscape& land, std::uint32_t seed);

// A row of trees standing on the horizon line between x0 and x1, its
// height in pixels, darker `c`.
void spruceLine(cairo_t* cr, double x0, double x1, double baseY, double height, const Color& c,
                std::uint32_t seed);
void birchLine(cairo_t* cr, double x0, double x1, double baseY, double height, const Color& leaves,
               std::uint32_t seed);

// Ground materials, functions of (x across, z depth) in metres.
std::function<Color(double, double)> meadow(Color base, std::uint32_t seed);
// A two-lane drag strip along z centred on x = 0, with concrete launch pads
// until `padEnd`, rubber in the lanes, guard walls and grass beside it.
std::function<Color(double, double)> dragStrip(double padEnd, std::uint32_t seed, bool dusk = false);
// A plain road (or parking area) of width w along z.
std::function<Color(double, double)> road(double w, Color grassColor, std::uint32_t seed);

// A start-light tree (the column of lamps between the lanes) at a point of
// the scene; `lit` lights the ambers (1-3) or the green (4).
void startTree(cairo_t* cr, const Projection& p, double x, double z, int lit);
// A covered grandstand along the strip's side, from z0 to z1 at x.
void grandstand(cairo_t* cr, const Projection& p, double x, double z0, double z1, double height,
                std::uint32_t seed, bool crowd = true);
// A floodlight mast.
void floodlight(cairo_t* cr, const Projection& p, double x, double z, double height, bool on);
// A car from behind (drag launch view), origin on the ground under its middle.
struct CarLook;
void drawCarRear(cairo_t* cr, const CarLook& car);
// A person standing, feet at the origin, height in the current unit.
void person(cairo_t* cr, double height, const Color& shirt, const Color& trousers, const Color& skin,
            std::uint32_t seed);

}  // namespace content
