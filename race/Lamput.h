#pragma once
// The keyboard's Num, Caps and Scroll Lock lamps, lit through the X server
// the window is on. libX11 is looked up at run time (it is already loaded
// by SDL's X11 driver), so the program has no link dependency on it; on
// other displays (Wayland, offscreen) the lamps simply stay as they are.
// Only the lamps change, never the lock states themselves.
#include <array>
#include <cstdint>

struct SDL_Window;

class Lamput {
 public:
  explicit Lamput(SDL_Window* window);
  // Lights the lamps from the keyboard-state entries 144, 20 and 145.
  void apply(const std::array<std::uint8_t, 256>& ledState);
  bool available() const { return display_ != nullptr; }

 private:
  void* display_ = nullptr;
  int (*change_)(void*, unsigned long, void*) = nullptr;
  int (*flush_)(void*) = nullptr;
  int last_ = -1;
};
