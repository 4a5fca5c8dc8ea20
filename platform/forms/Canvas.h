#pragma once
// The persistent drawing surface of a form or a picture box: what is painted
// on it (pictures, AND/OR masked sprites, lines, points, printed text) stays
// until it is cleared. Coordinates are pixels, as for the platform's BitBlt.
#include "platform/WindowOnly.h"
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/forms/Picture.h"
#include "platform/forms/Types.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace forms {

// How a painted picture combines with what is already there. And/Or are the
// raster operations of the mask technique: the mask (white background, black
// shape) by And, then the image (shape on black) by Or.
enum class Rop { Copy, And, Or, Xor };

class Canvas {
 public:
  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void resize(int width, int height);  // keeps what fits
  int width() const { return w_; }
  int height() const { return h_; }

  // Fill with the colour, then the background picture at its own size at 0,0.
  void clear(Color back, const Picture& background = {});
  void paint(const Picture& pic, int x, int y, Rop rop = Rop::Copy);
  void paintStretched(const Picture& pic, int x, int y, int w, int h, Rop rop = Rop::Copy);
  // A part of a picture (sx, sy, w, h) at (x, y).
  void paintPart(const Picture& pic, int sx, int sy, int w, int h, int x, int y,
                 Rop rop = Rop::Copy);
  void fillRect(int x, int y, int w, int h, Color c);
  void rect(int x, int y, int w, int h, Color c);
  // Anti-aliased when asked (needles); width in pixels.
  void line(double x1, double y1, double x2, double y2, Color c, double width = 1,
            bool antialias = false);
  void pset(int x, int y, Color c);
  Color point(int x, int y) const;
  // Text in the font and colour, top-left at (x, y); returns its width in px.
  int text(std::string_view utf8, int x, int y, const Font& font, Color c);

  // Raw 32-bit pixels (0xAARRGGBB), row by row; call touch() after changing.
  std::uint32_t* pixels();
  void touch() { markAll(); }
  // The texture with the changed part of the pixels uploaded (only that part:
  // a skid mark a tick must not cost a whole screen's upload).
  SDL_Texture* texture(SDL_Renderer* renderer);
  // Grows with every change of the pixels.
  std::uint64_t version() const { return version_; }

 private:
  void blend(std::uint32_t& dst, std::uint32_t src, Rop rop);
  void mark(int x, int y, int w, int h);  // this rectangle changed
  void markAll() { mark(0, 0, w_, h_); }
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> px_;
  SDL_Texture* tex_ = nullptr;
  SDL_Renderer* texOwner_ = nullptr;
  int texW_ = 0, texH_ = 0;
  // The changed rectangle not yet uploaded (empty when x0 >= x1).
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace forms
