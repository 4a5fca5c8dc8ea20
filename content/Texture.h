#pragma once
// Surface textures drawn pixel by pixel (concrete, asphalt, grass, wood...).
// Each is a picture of its own that a scene uses as a Cairo source, clipped
// to whatever shape it covers.
#include <cstdint>
#include <functional>

#include "content/Paint.h"
#include "content/Picture.h"

namespace content {

// Fills the picture from a function of the pixel position.
void paintPixels(Picture& pic, const std::function<Color(int x, int y)>& at);
// Multiplies the brightness of a region by 1 ± amount of fine noise (film
// grain, paper fibre); keeps the colours.
void grain(Picture& pic, double amount, std::uint32_t seed, double scale = 1.0, int x0 = 0,
           int y0 = 0, int w = -1, int h = -1);

Picture concrete(int w, int h, Color base, std::uint32_t seed);
Picture asphalt(int w, int h, Color base, std::uint32_t seed);
Picture grass(int w, int h, Color base, std::uint32_t seed);
Picture gravel(int w, int h, Color base, std::uint32_t seed);
Picture sand(int w, int h, Color base, std::uint32_t seed);
Picture water(int w, int h, Color base, std::uint32_t seed);
// Planks running horizontally (vertical = false) or vertically.
Picture wood(int w, int h, Color base, double plank, bool vertical, std::uint32_t seed);
Picture brushedMetal(int w, int h, Color base, bool vertical, std::uint32_t seed);
Picture paper(int w, int h, Color base, std::uint32_t seed);
Picture brick(int w, int h, Color base, Color mortar, double bw, double bh, std::uint32_t seed);
Picture tiles(int w, int h, Color a, Color b, double size, std::uint32_t seed);
Picture pegboard(int w, int h, Color base, double pitch, std::uint32_t seed);
Picture carbon(int w, int h, std::uint32_t seed);

// Paints a texture over the whole picture from its top-left corner (x, y).
void paintTexture(cairo_t* cr, const Picture& tex, double x = 0, double y = 0);
// A sheet of paper lying on a wooden board: the board fills the picture,
// the paper covers the given rectangle with a soft shadow.
void sheetOnBoard(Picture& pic, Color board, double plank, double x, double y, double w, double h, Color sheet,
                  std::uint32_t seed);

// Paints `tex` through the current path (which is consumed), offset so the
// texture's top-left corner lies at (x, y).
void fillWithTexture(cairo_t* cr, const Picture& tex, double x = 0, double y = 0);

}  // namespace content
