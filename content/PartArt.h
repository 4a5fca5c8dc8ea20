#pragma once
// Shading helpers for drawn machine parts: cast iron, aluminium, chrome,
// rubber and painted metal, lit from the upper left.
#include <cairo.h>

#include "content/Paint.h"

namespace content {

namespace metal {
inline const Color iron = Color::hex(0x5c6066);
inline const Color alu = Color::hex(0xb8bcc2);
inline const Color chrome = Color::hex(0xd8dde4);
inline const Color rubber = Color::hex(0x1c1c1e);
inline const Color brass = Color::hex(0xc8a050);
inline const Color red = Color::hex(0xb82020);
inline const Color blue = Color::hex(0x2a56a8);
}  // namespace metal

// Fills the current path with a metal gradient across the given box.
void metalFill(cairo_t* cr, const Color& c, double x0, double y0, double x1, double y1);
// A rounded metal block.
void metalBox(cairo_t* cr, double x, double y, double w, double h, double r, const Color& c);
// A cylinder seen from the side (horizontal axis when `across`).
void metalTube(cairo_t* cr, double x, double y, double w, double h, const Color& c, bool across);
// A disc seen face on, with a rim highlight.
void metalDisc(cairo_t* cr, double cx, double cy, double r, const Color& c);
// A bolt head.
void bolt(cairo_t* cr, double cx, double cy, double r);
// The studio backdrop every part picture stands on.
void studio(cairo_t* cr, double w, double h, const Color& tint);

}  // namespace content
