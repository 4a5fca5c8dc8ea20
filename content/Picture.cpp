/*
 * Owns a Cairo ARGB32 image surface and a drawing context on it, gives callers raw pixel access
 * between beginPixels and endPixels, and encodes the surface as JPEG, bitmap or PNG bytes. JPEG
 * and bitmap go through SDL: the surface's memory is wrapped as an SDL surface with the alpha byte
 * ignored, then saved into a fixed-size memory buffer. PNG is streamed straight from Cairo into a
 * string.
 */
#include "content/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <vector>

namespace content {

// The context is created on the surface made just before it, so surface_ must stay declared before
// cr_.
Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Picture::~Picture() {
  // The context goes first because it draws into the surface; the null checks let a moved-from
  // picture destruct without touching anything.
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

Picture::Picture(Picture&& o) noexcept
    : width_(o.width_), height_(o.height_), surface_(o.surface_), cr_(o.cr_) {
  o.surface_ = nullptr;
  o.cr_ = nullptr;
}

std::uint32_t* Picture::beginPixels() {
  // Flushing makes pending Cairo drawing land in memory before the caller reads or writes it.
  cairo_surface_flush(surface_);
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

void Picture::endPixels() { cairo_surface_mark_dirty(surface_); }

// Cairo's stride is in bytes and may include row padding, so callers step rows by this count, not
// by the width.
int Picture::stridePixels() const { return cairo_image_surface_get_stride(surface_) / 4; }

namespace {

// An opaque copy of the picture as an SDL surface (alpha dropped over black).
SDL_Surface* opaqueSurface(cairo_surface_t* s, int w, int h) {
  cairo_surface_flush(s);
  // RGB888 is a 32-bit layout whose top byte SDL ignores, so Cairo's alpha byte is skipped;
  // because Cairo stores premultiplied colour, what remains is the picture over black.
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(s), w, h, 32, cairo_image_surface_get_stride(s),
      SDL_PIXELFORMAT_RGB888);
  if (!view) throw std::runtime_error(SDL_GetError());
  return view;
}

template <class Save>
std::string saveToMemory(std::size_t capacity, Save save) {
  std::vector<char> buffer(capacity);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (save(rw) != 0) {
    SDL_RWclose(rw);
    throw std::runtime_error(SDL_GetError());
  }
  // The read position after saving is the number of bytes written, which trims the buffer to the
  // encoded file.
  auto size = static_cast<std::size_t>(SDL_RWtell(rw));
  SDL_RWclose(rw);
  return std::string(buffer.data(), size);
}

}  // namespace

std::string Picture::jpeg(int quality) const {
  SDL_Surface* view = opaqueSurface(surface_, width_, height_);
  std::string bytes = saveToMemory(std::size_t(width_) * height_ * 4 + 65536, [&](SDL_RWops* rw) {
    return IMG_SaveJPG_RW(view, rw, 0, quality);
  });
  SDL_FreeSurface(view);
  return bytes;
}

std::string Picture::bmp() const {
  SDL_Surface* view = opaqueSurface(surface_, width_, height_);
  SDL_Surface* bgr = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_BGR24, 0);
  SDL_FreeSurface(view);
  std::string bytes = saveToMemory(std::size_t(width_ * 3 + 4) * height_ + 1024,
                                   [&](SDL_RWops* rw) { return SDL_SaveBMP_RW(bgr, rw, 0); });
  SDL_FreeSurface(bgr);
  return bytes;
}

std::string Picture::png() const {
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface_,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

std::string Picture::encodeFor(const std::string& name) const {
  // The suffix test is case-sensitive, so ".JPG", ".bmp", ".car" and every other name fall through
  // to a bitmap.
  auto ends = [&](const char* ext) {
    std::string e(ext);
    return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
  };
  if (ends(".jpg")) return jpeg();
  if (ends(".png")) return png();
  return bmp();
}

}  // namespace content
