/*
 * Keeps the pixels of a form or picture box as opaque 0xAARRGGBB values and draws into them in
 * software: fills, outlines, whole, partial or stretched pictures, lines by distance coverage,
 * points and rendered text. Each drawing call clips to the canvas and then calls mark, which bumps
 * version_ and grows one dirty rectangle. texture() later uploads only that rectangle to a
 * streaming SDL texture and empties it. It rebuilds the texture when the renderer or the size
 * changes.
 */
#include "platform/forms/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/forms/Fonts.h"

namespace forms {
namespace {

std::uint32_t argb(Color c, std::uint32_t a = 255) {
  return (a << 24) | (std::uint32_t(redOf(c)) << 16) | (std::uint32_t(greenOf(c)) << 8) | std::uint32_t(blueOf(c));
}

Color fromArgb(std::uint32_t p) { return rgb((p >> 16) & 255, (p >> 8) & 255, p & 255); }

// Source-over blend of an ARGB pixel with the given coverage (0..255).
std::uint32_t over(std::uint32_t dst, std::uint32_t src, std::uint32_t cover) {
  // The source alpha is scaled by the coverage with rounding: alpha 255 at coverage 128 gives
  // (32640 + 127) / 255 = 128.
  std::uint32_t a = ((src >> 24) * cover + 127) / 255;
  if (a == 0) return dst;
  // When the source is fully transparent, the destination is kept; when it is fully opaque, the
  // source replaces the destination without the three mixes.
  if (a == 255) return src | 0xFF000000u;
  auto mix = [&](int shift) {
    std::uint32_t s = (src >> shift) & 255, d = (dst >> shift) & 255;
    // Each channel is rounded: s 255, d 0, a 128 gives (32640 + 127) / 255 = 128.
    return ((s * a + d * (255 - a) + 127) / 255) << shift;
  };
  return 0xFF000000u | mix(16) | mix(8) | mix(0);
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() {
  if (tex_) SDL_DestroyTexture(tex_);
}

// Negative sizes become zero, and an unchanged size returns without marking. New pixels start
// opaque black. Old rows are copied up to the smaller width and height, so growing keeps the
// drawing at the top-left.
void Canvas::resize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == w_ && h == h_) return;
  std::vector<std::uint32_t> next(std::size_t(w) * h, 0xFF000000u);
  for (int y = 0; y < std::min(h, h_); ++y)
    std::copy_n(&px_[std::size_t(y) * w_], std::min(w, w_), &next[std::size_t(y) * w]);
  px_.swap(next);
  w_ = w;
  h_ = h;
  markAll();
}

void Canvas::mark(int x, int y, int w, int h) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0), x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
  // An empty or fully outside rectangle changes neither the version nor the dirty region.
  if (x0 >= x1 || y0 >= y1) return;
  ++version_;
  // With nothing pending, the first mark sets the region and later marks grow it to the bounding
  // box: marks (0,0,10,10) and (50,50,5,5) leave 0,0 to 55,55.
  if (dirtyX0_ >= dirtyX1_) {
    dirtyX0_ = x0, dirtyY0_ = y0, dirtyX1_ = x1, dirtyY1_ = y1;
    return;
  }
  dirtyX0_ = std::min(dirtyX0_, x0);
  dirtyY0_ = std::min(dirtyY0_, y0);
  dirtyX1_ = std::max(dirtyX1_, x1);
  dirtyY1_ = std::max(dirtyY1_, y1);
}

void Canvas::clear(Color back, const Picture& background) {
  std::fill(px_.begin(), px_.end(), argb(back));
  if (!background.empty()) paint(background, 0, 0);
  markAll();
}

// Copy blends by the source alpha. And, Or and Xor combine the raw bits and force full alpha; Xor
// twice with the same picture restores the colours.
void Canvas::blend(std::uint32_t& dst, std::uint32_t src, Rop rop) {
  switch (rop) {
    case Rop::Copy: dst = over(dst, src, 255); break;
    case Rop::And: dst = (dst & src) | 0xFF000000u; break;
    case Rop::Or: dst = (dst | src) | 0xFF000000u; break;
    case Rop::Xor: dst = ((dst ^ src) & 0x00FFFFFFu) | 0xFF000000u; break;
  }
}

void Canvas::paintPart(const Picture& pic, int sx, int sy, int w, int h, int x, int y, Rop rop) {
  SDL_Surface* s = pic.surface();
  if (!s) return;
  // The columns inside both the canvas and the picture, worked out once:
  // each row is then one run, and the mask rules (the crowd's thousands of
  // sprites) a plain loop the compiler can widen.
  const int c0 = std::max({0, -x, -sx}), c1 = std::min({w, w_ - x, s->w - sx});
  SDL_LockSurface(s);
  for (int row = 0; row < h && c0 < c1; ++row) {
    int ty = y + row, fy = sy + row;
    if (ty < 0 || ty >= h_ || fy < 0 || fy >= s->h) continue;
    // Rows are found through the pitch, which may exceed four bytes per pixel; each source pixel
    // is read as one 32-bit value.
    auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + fy * s->pitch);
    std::uint32_t* dst = px_.data() + std::size_t(ty) * w_;
    switch (rop) {
      case Rop::And:
        for (int col = c0; col < c1; ++col) dst[x + col] = (dst[x + col] & src[sx + col]) | 0xFF000000u;
        break;
      case Rop::Or:
        for (int col = c0; col < c1; ++col) dst[x + col] = (dst[x + col] | src[sx + col]) | 0xFF000000u;
        break;
      default:
        for (int col = c0; col < c1; ++col) blend(dst[x + col], src[sx + col], rop);
    }
  }
  SDL_UnlockSurface(s);
  // The unclipped rectangle is marked; mark clips it again.
  mark(x, y, w, h);
}

void Canvas::paint(const Picture& pic, int x, int y, Rop rop) {
  paintPart(pic, 0, 0, pic.width(), pic.height(), x, y, rop);
}

void Canvas::paintStretched(const Picture& pic, int x, int y, int w, int h, Rop rop) {
  SDL_Surface* s = pic.surface();
  if (!s || w <= 0 || h <= 0) return;
  if (w == s->w && h == s->h) return paint(pic, x, y, rop);
  SDL_LockSurface(s);
  for (int row = 0; row < h; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= h_) continue;
    // Nearest sampling from each target pixel's centre: stretching 2 rows to 4 reads rows 0, 0, 1,
    // 1 (0.25, 0.75, 1.25, 1.75), and the min keeps the last row in range.
    int fy = std::min(s->h - 1, int((row + 0.5) * s->h / h));
    auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + fy * s->pitch);
    for (int col = 0; col < w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= w_) continue;
      int fx = std::min(s->w - 1, int((col + 0.5) * s->w / w));
      blend(px_[std::size_t(ty) * w_ + tx], src[fx], rop);
    }
  }
  SDL_UnlockSurface(s);
  mark(x, y, w, h);
}

void Canvas::fillRect(int x, int y, int w, int h, Color c) {
  const std::uint32_t p = argb(c);
  for (int ty = std::max(y, 0); ty < std::min(y + h, h_); ++ty)
    for (int tx = std::max(x, 0); tx < std::min(x + w, w_); ++tx) px_[std::size_t(ty) * w_ + tx] = p;
  mark(x, y, w, h);
}

// Four one-pixel fills keep the outline inside (x, y, w, h); the corners are written twice.
void Canvas::rect(int x, int y, int w, int h, Color c) {
  fillRect(x, y, w, 1, c);
  fillRect(x, y + h - 1, w, 1, c);
  fillRect(x, y, 1, h, c);
  fillRect(x + w - 1, y, 1, h, c);
}

void Canvas::line(double x1, double y1, double x2, double y2, Color c, double width, bool antialias) {
  // Coverage by distance from the segment through pixel centres: exact for
  // any width and angle, and cheap at the sizes the screens draw.
  const double half = std::max(width, 1.0) / 2.0;
  // The box is padded by a pixel beyond half the width, so the antialiased fringe, reaching half +
  // 0.5 from the segment, stays inside.
  const double pad = half + 1.0;
  const int minX = std::max(0, int(std::floor(std::min(x1, x2) - pad)));
  const int maxX = std::min(w_ - 1, int(std::ceil(std::max(x1, x2) + pad)));
  const int minY = std::max(0, int(std::floor(std::min(y1, y2) - pad)));
  const int maxY = std::min(h_ - 1, int(std::ceil(std::max(y1, y2) + pad)));
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  const std::uint32_t src = argb(c);
  for (int py = minY; py <= maxY; ++py) {
    for (int px = minX; px <= maxX; ++px) {
      double cx = px + 0.5, cy = py + 0.5;
      // t is the pixel centre's projection on the segment, clamped to 0..1 so the ends are round;
      // a zero-length segment draws a dot at the first point.
      double t = len2 > 0 ? std::clamp(((cx - x1) * dx + (cy - y1) * dy) / len2, 0.0, 1.0) : 0.0;
      double ex = cx - (x1 + t * dx), ey = cy - (y1 + t * dy);
      double d = std::sqrt(ex * ex + ey * ey);
      // Antialiased coverage ramps over one pixel: at width 1, a centre 0.3 away gets 0.7 and one
      // 1.0 away gets 0. Without antialiasing, a pixel is either covered fully or not at all.
      double cover = antialias ? std::clamp(half + 0.5 - d, 0.0, 1.0) : (d <= half ? 1.0 : 0.0);
      if (cover > 0) {
        auto& dst = px_[std::size_t(py) * w_ + px];
        dst = over(dst, src, std::uint32_t(cover * 255 + 0.5));
      }
    }
  }
  // When the line lies wholly off the canvas, the box is empty or inverted, and mark ignores it.
  mark(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

void Canvas::pset(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  px_[std::size_t(y) * w_ + x] = argb(c);
  mark(x, y, 1, 1);
}

Color Canvas::point(int x, int y) const {
  // Points outside the canvas return Color(-1); inside, the alpha is dropped.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color(-1);
  return fromArgb(px_[std::size_t(y) * w_ + x]);
}

int Canvas::text(std::string_view s, int x, int y, const Font& font, Color c) {
  SDL_Surface* surf = text::renderSurface(font, c, s);
  // A failed render draws nothing and returns width 0.
  if (!surf) return 0;
  Picture p = Picture::fromSurface(surf);
  paint(p, x, y, Rop::Copy);
  return p.width();
}

std::uint32_t* Canvas::pixels() { return px_.data(); }

SDL_Texture* Canvas::texture(SDL_Renderer* r) {
  if (w_ <= 0 || h_ <= 0) return nullptr;
  // A texture made for another renderer or size is dropped. The new texture starts empty, so the
  // whole canvas is marked for upload.
  if (tex_ && (texOwner_ != r || texW_ != w_ || texH_ != h_)) {
    SDL_DestroyTexture(tex_);
    tex_ = nullptr;
  }
  if (!tex_) {
    tex_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w_, h_);
    if (tex_) SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_NONE);  // every pixel is opaque
    texOwner_ = r;
    texW_ = w_;
    texH_ = h_;
    markAll();
  }
  if (tex_ && dirtyX0_ < dirtyX1_) {
    SDL_Rect r{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_};
    // Uploads from the region's top-left with the canvas pitch (w_ * 4), so only the dirty rows
    // and columns are copied.
    SDL_UpdateTexture(tex_, &r, &px_[std::size_t(dirtyY0_) * w_ + dirtyX0_], w_ * 4);
    dirtyX0_ = dirtyX1_ = 0;
  }
  return tex_;
}

}  // namespace forms
