/*
 * Thin helpers over the SDL renderer for the controls to draw with. Each helper sets its own draw
 * colour before it draws, so callers need not restore renderer state between calls. Clip narrows
 * the clip rectangle for a scope and puts the previous one back in its destructor, so nested clips
 * unwind in reverse order.
 */
#include "platform/forms/Draw.h"

#include <cmath>

#include "platform/forms/Fonts.h"

namespace forms::draw {

SDL_Rect sdl(const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

void setColor(SDL_Renderer* r, Color c, Uint8 a) { SDL_SetRenderDrawColor(r, redOf(c), greenOf(c), blueOf(c), a); }

void fill(SDL_Renderer* r, const PixelRect& rect, Color c, Uint8 a) {
  setColor(r, c, a);
  SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_Rect s = sdl(rect);
  SDL_RenderFillRect(r, &s);
}

void frame(SDL_Renderer* r, const PixelRect& rect, Color c) {
  setColor(r, c);
  SDL_Rect s = sdl(rect);
  SDL_RenderDrawRect(r, &s);
}

// Draws two one-pixel rings. The outer ring is light at top-left and dark at bottom-right when
// raised, and these swap when sunken. An inner ring is added only when both sides exceed 4 px. For
// a 10 x 10 rectangle at 0,0 the outer ring lies on rows and columns 0 and 9, and the inner ring
// on 1 and 8.
void bevel(SDL_Renderer* r, const PixelRect& rc, bool sunken) {
  const Color light = colors::White, mid = rgb(160, 160, 160), dark = rgb(64, 64, 64);
  auto hline = [&](int x1, int x2, int y, Color c) {
    setColor(r, c);
    SDL_RenderDrawLine(r, x1, y, x2, y);
  };
  auto vline = [&](int x, int y1, int y2, Color c) {
    setColor(r, c);
    SDL_RenderDrawLine(r, x, y1, x, y2);
  };
  const int x0 = rc.x, y0 = rc.y, x1 = rc.x + rc.w - 1, y1 = rc.y + rc.h - 1;
  Color tl = sunken ? mid : light, br = sunken ? light : dark;
  hline(x0, x1, y0, tl);
  vline(x0, y0, y1, tl);
  hline(x0, x1, y1, br);
  vline(x1, y0, y1, br);
  if (rc.w > 4 && rc.h > 4) {
    Color tl2 = sunken ? dark : colors::ButtonFace, br2 = sunken ? colors::ButtonFace : mid;
    hline(x0 + 1, x1 - 1, y0 + 1, tl2);
    vline(x0 + 1, y0 + 1, y1 - 1, tl2);
    hline(x0 + 1, x1 - 1, y1 - 1, br2);
    vline(x1 - 1, y0 + 1, y1 - 1, br2);
  }
}

Clip::Clip(SDL_Renderer* r, const PixelRect& rect) : r_(r) {
  had_ = SDL_RenderIsClipEnabled(r);
  SDL_RenderGetClipRect(r, &old_);
  PixelRect next = rect;
  // Intersecting with the clip already in force keeps a nested clip inside its parent's area.
  if (had_) next = next.intersect(PixelRect{old_.x, old_.y, old_.w, old_.h});
  SDL_Rect s = sdl(next);
  if (s.w <= 0 || s.h <= 0) s = SDL_Rect{-10, -10, 1, 1};  // nothing visible
  SDL_RenderSetClipRect(r, &s);
}

// Restores the saved rectangle, or turns clipping off when none was enabled when this Clip was
// made.
Clip::~Clip() { SDL_RenderSetClipRect(r_, had_ ? &old_ : nullptr); }

void picture(SDL_Renderer* r, const Picture& pic, const PixelRect& rect, bool stretch) {
  if (pic.empty()) return;
  SDL_Texture* t = pic.texture(r);
  if (!t) return;
  // Without stretching, the picture keeps its own size and may extend past the rectangle; only the
  // caller's clip bounds it.
  SDL_Rect dst = stretch ? sdl(rect) : SDL_Rect{rect.x, rect.y, pic.width(), pic.height()};
  SDL_RenderCopy(r, t, nullptr, &dst);
}

void textLine(SDL_Renderer* r, const Font& f, Color c, std::string_view s, const PixelRect& rect, Align align) {
  int w, h;
  SDL_Texture* t = text::line(r, f, c, s, w, h);
  if (!t) return;
  int x = rect.x;
  // A 40 px line in a 100 px rectangle starts 30 px in. A line wider than the rectangle gets a
  // negative offset and spills out on both sides.
  if (align == Align::Center) x = rect.x + (rect.w - w) / 2;
  if (align == Align::Right) x = rect.x + rect.w - w;
  SDL_Rect dst{x, rect.y + (rect.h - h) / 2, w, h};
  SDL_RenderCopy(r, t, nullptr, &dst);
}

void smoothLine(SDL_Renderer* r, double x1, double y1, double x2, double y2, Color c, double width) {
  double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-6) return;
  // Unit normal; the core band is opaque, a one-pixel band each side fades out.
  double nx = -dy / len, ny = dx / len;
  // For width 3, core is 1.0 and outer is 2.0, giving an opaque band 2 px wide with a 1 px fade on
  // each side. Widths below 1 are drawn as 1, which gives core 0 and leaves only the two fading
  // bands.
  double core = std::max(width, 1.0) / 2.0 - 0.5, outer = core + 1.0;
  SDL_Color solid{Uint8(redOf(c)), Uint8(greenOf(c)), Uint8(blueOf(c)), 255};
  SDL_Color clear{solid.r, solid.g, solid.b, 0};
  auto v = [&](double ox, double oy, SDL_Color col) {
    return SDL_Vertex{SDL_FPoint{float(ox), float(oy)}, col, SDL_FPoint{0, 0}};
  };
  SDL_Vertex pts[8] = {
      v(x1 + nx * outer, y1 + ny * outer, clear), v(x1 + nx * core, y1 + ny * core, solid),
      v(x1 - nx * core, y1 - ny * core, solid),   v(x1 - nx * outer, y1 - ny * outer, clear),
      v(x2 + nx * outer, y2 + ny * outer, clear), v(x2 + nx * core, y2 + ny * core, solid),
      v(x2 - nx * core, y2 - ny * core, solid),   v(x2 - nx * outer, y2 - ny * outer, clear)};
  // Three quads run along the line, each made of two triangles: the outer fade 0-1-5-4, the core
  // 1-2-6-5 and the other fade 2-3-7-6.
  const int idx[18] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6};
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, nullptr, pts, 8, idx, 18);
}

void arrow(SDL_Renderer* r, const PixelRect& rc, int dir, Color c) {
  setColor(r, c);
  const int cx = rc.x + rc.w / 2, cy = rc.y + rc.h / 2;
  // The triangle is s rows deep, and row i spans 2i + 1 pixels from the apex; a 16 x 16 rectangle
  // gives s = 4. Direction 1 and any value other than 0, 2 or 3 point right.
  const int s = std::max(2, std::min(rc.w, rc.h) / 4);
  for (int i = 0; i < s; ++i) {
    switch (dir) {
      case 0: SDL_RenderDrawLine(r, cx - i, cy - s / 2 + i, cx + i, cy - s / 2 + i); break;
      case 2: SDL_RenderDrawLine(r, cx - i, cy + s / 2 - i, cx + i, cy + s / 2 - i); break;
      case 3: SDL_RenderDrawLine(r, cx - s / 2 + i, cy - i, cx - s / 2 + i, cy + i); break;
      default: SDL_RenderDrawLine(r, cx + s / 2 - i, cy - i, cx + s / 2 - i, cy + i); break;
    }
  }
}

}  // namespace forms::draw
