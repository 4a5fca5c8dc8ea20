#pragma once
// A picture as screens hold it: loaded from a file (JPEG, PNG, BMP, GIF,
// format recognised from the content), shared between the controls that show
// it, and saved as a Windows bitmap. The empty picture stands for "no
// picture at all" (the screens' `Tyhjä`): a default-constructed Picture.
#include "platform/WindowOnly.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/PictureHeader.h"
#include "platform/forms/Types.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace forms {

class Picture {
 public:
  Picture() = default;
  // Missing file: Fault 53; a file that is not a picture, or whose header
  // claims more than `max` (checked before anything is decoded): Fault 481.
  static Picture load(const std::filesystem::path& path, pictures::Size max = pictures::MaxAny);
  // The same checks as load() on the file's header alone, nothing decoded:
  // the picture is there and claims a size the programs load.
  static void check(const std::filesystem::path& path, pictures::Size max = pictures::MaxAny);
  // A picture file's bytes already in memory; the same checks.
  static Picture fromBytes(std::string_view bytes, const std::string& name = {},
                           pictures::Size max = pictures::MaxAny);
  // Takes ownership of the surface (converted to 32-bit ARGB).
  static Picture fromSurface(SDL_Surface* surface);
  static Picture filled(int width, int height, Color color);

  bool empty() const { return !impl_; }
  int width() const;   // pixels
  int height() const;  // pixels
  // Windows bitmap (what every saved picture of the game is).
  void save(const std::filesystem::path& path) const;

  SDL_Surface* surface() const;
  SDL_Texture* texture(SDL_Renderer* renderer) const;  // made once, on first use
  // Tell the picture its pixels were changed through surface().
  void touch() const;

  // Changes when another picture is held or this one's pixels were touched.
  std::uint64_t version() const;

  // Two pictures are the same when they are the same loaded picture.
  bool operator==(const Picture& o) const { return impl_ == o.impl_; }

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// A picture by its design path inside the installation folder
// ("kuvat\autokauppa.jpg"); an empty path gives the empty picture.
Picture LoadPicture(std::string_view designPath);
// Picture::check by the design path; an empty path passes.
void CheckPicture(std::string_view designPath);

}  // namespace forms
