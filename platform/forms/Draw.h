#pragma once
// Small drawing helpers shared by the controls (internal to the window system).
#include "platform/WindowOnly.h"
#include <SDL.h>

#include <string_view>

#include "platform/forms/Control.h"

namespace forms::draw {

SDL_Rect sdl(const PixelRect& r);
void setColor(SDL_Renderer* r, Color c, Uint8 alpha = 255);
void fill(SDL_Renderer* r, const PixelRect& rect, Color c, Uint8 alpha = 255);
void frame(SDL_Renderer* r, const PixelRect& rect, Color c);
// A classic bevel: raised (buttons, scroll thumbs) or sunken (fields, lists).
void bevel(SDL_Renderer* r, const PixelRect& rect, bool sunken);
// Clip to the rectangle (intersected with the current clip), and restore it.
class Clip {
 public:
  Clip(SDL_Renderer* r, const PixelRect& rect);
  ~Clip();

 private:
  SDL_Renderer* r_;
  SDL_Rect old_;
  bool had_;
};
// A picture stretched into a rectangle or at its own size at the top left.
void picture(SDL_Renderer* r, const Picture& pic, const PixelRect& rect, bool stretch);
// One line of text, vertically centred in the rectangle.
void textLine(SDL_Renderer* r, const Font& f, Color c, std::string_view s, const PixelRect& rect,
              Align align = Align::Left);
// An anti-aliased line of the given width (feathered edges drawn as geometry).
void smoothLine(SDL_Renderer* r, double x1, double y1, double x2, double y2, Color c, double width);
void arrow(SDL_Renderer* r, const PixelRect& rect, int direction, Color c);  // 0 up 1 right 2 down 3 left

}  // namespace forms::draw
