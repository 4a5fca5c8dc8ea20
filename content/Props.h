#pragma once
// Furniture and equipment for the interiors, drawn in the room's perspective.
// Positions are in metres: x across (0 = middle), z depth from the camera,
// y height above the floor; (x, z) is the front-left-bottom corner of a box.
#include "content/Paint.h"
#include "content/Room.h"

namespace content {

// A solid box with its visible faces shaded (front, top when below the eye,
// the side facing the camera).
void box(cairo_t* cr, const Projection& p, double x, double y, double z, double w, double h, double d,
         const Color& c);
// A soft dark patch on the floor under an object.
void floorShadow(cairo_t* cr, const Projection& p, double x, double z, double w, double d);

void tyreStack(cairo_t* cr, const Projection& p, double x, double z, int count);
void oilDrum(cairo_t* cr, const Projection& p, double x, double z, const Color& c);
void toolCabinet(cairo_t* cr, const Projection& p, double x, double z, const Color& c);
void workbench(cairo_t* cr, const Projection& p, double x, double z, double w);
// Shelving against the back wall (z is the wall's depth) filled with boxes.
void shelving(cairo_t* cr, const Projection& p, double x, double z, double w, double h, unsigned seed);
// A window in the back wall at depth z, with sky and trees outside.
void backWindow(cairo_t* cr, const Projection& p, double x0, double x1, double y0, double y1, double z,
                bool evening = false);
// A ribbed roller door in the back wall.
void rollerDoor(cairo_t* cr, const Projection& p, double x0, double x1, double h, double z, double open);
// A lamp hanging from the ceiling with its pool of light on the floor.
void hangingLamp(cairo_t* cr, const Projection& p, double x, double z, double ceiling);
// Boards of tools hung on a side wall.
void toolBoard(cairo_t* cr, const Projection& p, double wallX, double z0, double z1, unsigned seed);
// A picture (poster, calendar) on a side wall; `kind` picks the motif.
void wallPoster(cairo_t* cr, const Projection& p, double wallX, double z0, double z1, double y0, double y1,
                int kind);
// A framed picture on the back wall.
void backPoster(cairo_t* cr, const Projection& p, double x0, double x1, double y0, double y1, double z,
                int kind);
// An engine block on a stand.
void engineStand(cairo_t* cr, const Projection& p, double x, double z);
// A two-post car lift.
void carLift(cairo_t* cr, const Projection& p, double x, double z, double w);
void desk(cairo_t* cr, const Projection& p, double x, double z, double w, const Color& c);
void filingCabinet(cairo_t* cr, const Projection& p, double x, double z, const Color& c);
void pottedPlant(cairo_t* cr, const Projection& p, double x, double z);
// A car seen from the side standing on the floor, its middle at (x, z).
struct CarLook;
void carOnFloor(cairo_t* cr, const Projection& p, double x, double z, const CarLook& car);

}  // namespace content
