#pragma once
// Display modes of the screen the window is on, through SDL.
#include "platform/WindowOnly.h"
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace display {

struct Mode {
  int width = 0, height = 0;
  int bitsPerPixel = 0;  // 0 = any
  int refresh = 0;       // Hz, 0 = any
  bool operator==(const Mode&) const = default;
};

// Every mode the display offers.
std::vector<Mode> modes();
// The desktop's own mode.
Mode desktop();
// Whether the display offers the mode (width and height, and depth and
// refresh where they are given).
bool offers(const Mode& m);
// Full screen in that mode on the program's window; false when refused.
bool change(const Mode& m);
// Back to the desktop's mode (full screen on the desktop, scaled).
void restore();
// Whether change() is in effect.
bool changed();

// The window's renderer: the graphics card's, with vsync, unless the GL
// behind it draws on the processor (llvmpipe, softpipe, swrast): there SDL's
// own software renderer gives even frames where GL gives bursts. A renderer
// asked for by name (SDL_RENDER_DRIVER) is taken as it is. Where `/dev` has
// no graphics device (no dri folder, no nvidia0), GL is not tried at all.
SDL_Renderer* createRenderer(SDL_Window* window);
// Whether a device folder holds a graphics card's device.
bool gpuDevice(const std::filesystem::path& dev);
// Whether a GL renderer name is a software rasteriser.
bool softwareGl(const std::string& glRenderer);

}  // namespace display
