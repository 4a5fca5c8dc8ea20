#include "platform/forms/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Fault.h"
#include "platform/files.h"

namespace forms {

namespace {
bool opaque(SDL_Surface* s) {
  SDL_LockSurface(s);
  bool all = true;
  for (int y = 0; y < s->h && all; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        all = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return all;
}
}  // namespace

struct Picture::Impl {
  SDL_Surface* surface = nullptr;
  mutable SDL_Texture* texture = nullptr;
  mutable SDL_Renderer* owner = nullptr;
  mutable bool stale = false;
  mutable std::uint64_t touches = 0;
  ~Impl() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
  }
};

Picture Picture::fromSurface(SDL_Surface* s) {
  Picture p;
  if (!s) return p;
  SDL_Surface* conv = s;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) throw Fault(fault::OutOfMemory, "picture conversion");
  }
  p.impl_ = std::make_shared<Impl>();
  p.impl_->surface = conv;
  return p;
}

namespace {

constexpr std::size_t HeaderBytes = 64 * 1024;

// The first bytes of a picture file, enough for its header. A header that
// claims too large a picture is refused before the rest of the file is read:
// a giant file then costs no memory.
std::string headerBytes(const std::filesystem::path& path, pictures::Size max) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw Fault(fault::FileNotFound, path.string());
  std::string bytes = files::readBytes(path, HeaderBytes);
  if (pictures::headerSize(bytes) && !pictures::fits(bytes, max)) throw Fault(fault::InvalidPicture, path.string());
  return bytes;
}

}  // namespace

Picture Picture::load(const std::filesystem::path& path, pictures::Size max) {
  std::string bytes = headerBytes(path, max);
  if (bytes.size() == HeaderBytes) bytes = files::readBytes(path);
  return fromBytes(bytes, path.string(), max);
}

void Picture::check(const std::filesystem::path& path, pictures::Size max) {
  std::string bytes = headerBytes(path, max);
  // A header past the first bytes (a JPEG with long metadata) is judged on
  // the whole file.
  if (!pictures::headerSize(bytes) && bytes.size() == HeaderBytes) bytes = files::readBytes(path);
  if (!pictures::fits(bytes, max)) throw Fault(fault::InvalidPicture, path.string());
}

Picture Picture::fromBytes(std::string_view bytes, const std::string& name, pictures::Size max) {
  // The format is recognised from the content, whatever the name says; the
  // size its header claims is checked before a pixel is decoded.
  if (!pictures::fits(bytes, max)) throw Fault(fault::InvalidPicture, name);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) throw Fault(fault::InvalidPicture, name);
  return fromSurface(s);
}

Picture Picture::filled(int w, int h, Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, redOf(c), greenOf(c), blueOf(c)));
  return fromSurface(s);
}

int Picture::width() const { return impl_ ? impl_->surface->w : 0; }
int Picture::height() const { return impl_ ? impl_->surface->h : 0; }
SDL_Surface* Picture::surface() const { return impl_ ? impl_->surface : nullptr; }
void Picture::touch() const {
  if (!impl_) return;
  impl_->stale = true;
  ++impl_->touches;
}

std::uint64_t Picture::version() const {
  if (!impl_) return 0;
  return reinterpret_cast<std::uintptr_t>(impl_.get()) * 31 + impl_->touches;
}

void Picture::save(const std::filesystem::path& path) const {
  if (!impl_) {
    // Saving the empty picture writes a 1 x 1 black bitmap, so the file is
    // still a picture for whoever loads it.
    filled(1, 1, colors::Black).save(path);
    return;
  }
  // The bitmap is made in memory and written through the one safe writer (a
  // private temporary renamed into place), never through a fixed name that
  // someone else could have put a link at.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(impl_->surface, SDL_PIXELFORMAT_BGR24, 0);
  if (!rgb) throw Fault(fault::PathFileAccess, path.string());
  // Headers (at most 14 + 124 bytes) and rows padded to four bytes.
  const std::size_t row = (static_cast<std::size_t>(rgb->w) * 3 + 3) & ~std::size_t{3};
  std::string bmp(1024 + row * static_cast<std::size_t>(rgb->h), '\0');
  SDL_RWops* out = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
  const int rc = out ? SDL_SaveBMP_RW(rgb, out, 0) : -1;
  const Sint64 size = out ? SDL_RWtell(out) : -1;
  if (out) SDL_RWclose(out);
  SDL_FreeSurface(rgb);
  if (rc != 0 || size <= 0) throw Fault(fault::PathFileAccess, path.string());
  bmp.resize(static_cast<std::size_t>(size));
  files::writeBytes(path, bmp);
}

SDL_Texture* Picture::texture(SDL_Renderer* r) const {
  if (!impl_) return nullptr;
  if (impl_->texture && (impl_->owner != r || impl_->stale)) {
    SDL_DestroyTexture(impl_->texture);
    impl_->texture = nullptr;
  }
  if (!impl_->texture) {
    impl_->texture = SDL_CreateTextureFromSurface(r, impl_->surface);
    impl_->owner = r;
    impl_->stale = false;
    // Most pictures are opaque (JPEG, bitmaps): copying them instead of
    // blending saves a good part of a frame on software renderers.
    if (impl_->texture && opaque(impl_->surface)) SDL_SetTextureBlendMode(impl_->texture, SDL_BLENDMODE_NONE);
  }
  return impl_->texture;
}

Picture LoadPicture(std::string_view designPath) {
  if (designPath.empty()) return {};
  return Picture::load(files::resolve(designPath));
}

void CheckPicture(std::string_view designPath) {
  if (!designPath.empty()) Picture::check(files::resolve(designPath));
}

}  // namespace forms
