/*
 * Reads the display modes of the screen the program's window is on through SDL, switches that
 * window to full screen in a chosen mode and back, and picks the window's renderer. change() and
 * restore() share the modeChanged flag, which changed() reports, so restore() leaves an exclusive
 * mode only when change() set one. Modes are compared by matches(), where a depth or refresh of 0
 * on either side matches anything. createRenderer() tries the accelerated renderer first and falls
 * back to SDL's software renderer when no graphics device is found or GL draws on the processor.
 */
#include "platform/display.h"

#include <SDL.h>

#include <filesystem>

#include "platform/forms/App.h"

namespace display {
namespace {

// Set only by a successful change() and cleared by restore().
bool modeChanged = false;

int displayIndex() {
  SDL_Window* w = forms::App::get().window();
  // Without a window, or when SDL cannot tell (a negative index), display 0 is used.
  int i = w ? SDL_GetWindowDisplayIndex(w) : 0;
  return i < 0 ? 0 : i;
}

Mode fromSdl(const SDL_DisplayMode& m) {
  return Mode{m.w, m.h, int(SDL_BITSPERPIXEL(m.format)), m.refresh_rate};
}

bool matches(const Mode& want, const Mode& have) {
  // A wanted depth of 32 also accepts a 24-bit mode, so {1024, 768, 32, 0} matches an SDL mode
  // listed as 1024x768 at 24 bits and 60 Hz.
  return want.width == have.width && want.height == have.height &&
         (want.bitsPerPixel == 0 || have.bitsPerPixel == 0 || want.bitsPerPixel == have.bitsPerPixel ||
          (want.bitsPerPixel == 32 && have.bitsPerPixel == 24)) &&
         (want.refresh == 0 || have.refresh == 0 || want.refresh == have.refresh);
}

}  // namespace

std::vector<Mode> modes() {
  std::vector<Mode> out;
  // Without SDL video the list is empty, so offers() is false for every mode.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return out;
  const int d = displayIndex();
  for (int i = 0, n = SDL_GetNumDisplayModes(d); i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(d, i, &m) == 0) out.push_back(fromSdl(m));
  }
  return out;
}

Mode desktop() {
  SDL_DisplayMode m{};
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(displayIndex(), &m) != 0) return Mode{800, 600, 32, 60};
  return fromSdl(m);
}

bool offers(const Mode& want) {
  for (const Mode& m : modes())
    if (matches(want, m)) return true;
  return false;
}

bool change(const Mode& want) {
  SDL_Window* w = forms::App::get().window();
  if (!w) return false;
  const int d = displayIndex();
  for (int i = 0, n = SDL_GetNumDisplayModes(d); i < n; ++i) {
    SDL_DisplayMode m;
    // The first matching mode in SDL's list is taken; the display mode is set before the switch to
    // full screen so that the switch uses it.
    if (SDL_GetDisplayMode(d, i, &m) != 0 || !matches(want, fromSdl(m))) continue;
    if (SDL_SetWindowDisplayMode(w, &m) != 0) return false;
    if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN) != 0) return false;
    modeChanged = true;
    forms::App::get().invalidate();
    return true;
  }
  return false;
}

void restore() {
  SDL_Window* w = forms::App::get().window();
  // Only an exclusive mode set by change() is left for desktop full screen; the window is redrawn
  // either way.
  if (w && modeChanged) SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
  modeChanged = false;
  forms::App::get().invalidate();
}

bool changed() { return modeChanged; }

}  // namespace display

namespace display {

bool softwareGl(const std::string& glRenderer) {
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
    if (glRenderer.find(name) != std::string::npos) return true;
  return false;
}

namespace {
// The GL_RENDERER string of the context the renderer made current, or "".
std::string glRendererName(SDL_Renderer* r) {
  SDL_RendererInfo info;
  // rfind at position 0 is a prefix test: only renderers whose name starts with "opengl" have a GL
  // context to ask.
  if (SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned GlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}
}  // namespace

bool gpuDevice(const std::filesystem::path& dev) {
  std::error_code ec;
  // The error code keeps an unreadable /dev from throwing; it then counts as having no device.
  return std::filesystem::exists(dev / "dri", ec) || std::filesystem::exists(dev / "nvidia0", ec);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  const Uint32 target = SDL_RENDERER_TARGETTEXTURE;
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool named = asked && *asked;
  // Without a graphics device GL can only be a software rasteriser, and
  // finding that out costs a good part of the start (it loads a compiler).
  // SDL would also show a software renderer's frames through GL, so there
  // the window's own framebuffer is used (an SDL_FRAMEBUFFER_ACCELERATION in
  // the environment still decides).
  SDL_Renderer* r = nullptr;
  if (named || gpuDevice("/dev"))
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | target);
  else
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A renderer asked for by name is kept even when its GL is a software rasteriser.
  if (r && !named && softwareGl(glRendererName(r))) {
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | target);
  return r;
}

}  // namespace display
