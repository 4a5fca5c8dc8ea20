#pragma once
// A picture being drawn: a Cairo image surface with direct pixel access for
// textures, and the encodings the game reads (JPEG, Windows bitmap, PNG).
#include <cairo.h>

#include <cstdint>
#include <string>

namespace content {

class Picture {
 public:
  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  Picture(Picture&& other) noexcept;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }

  // Pixel access (premultiplied ARGB, one uint32 per pixel). Call begin
  // before touching pixels and end afterwards so Cairo sees the change.
  std::uint32_t* beginPixels();
  void endPixels();
  int stridePixels() const;

  // Encoded files. JPEG and bitmap drop the alpha channel.
  std::string jpeg(int quality = 92) const;
  std::string bmp() const;
  std::string png() const;
  // The encoding that matches a file name's extension (.jpg, .bmp/.car, .png).
  std::string encodeFor(const std::string& fileName) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace content
