#pragma once
// The keyboard's Num, Caps and Scroll Lock lamps, lit through the X server
// the window is on by the core protocol's LED control. That control lights
// only the lamps the server lets a program drive and never touches the lock
// states, so the player's typing stays as it was; should a server tie a lamp
// to its lock all the same, the lock is put back and the lamps are left
// alone for the rest of the race. When the race puts the lamps out they
// return to what they showed before. libX11 is looked up at run time (SDL's
// X11 driver has it loaded already), so the program has no link dependency
// on it; on other displays (Wayland, offscreen) the lamps simply stay as they
// are and the light tree on the screen is the only lamp.
#include <array>
#include <cstdint>

struct SDL_Window;

namespace kisa {

class Lamput {
 public:
  explicit Lamput(SDL_Window* window);
  // Lights the lamps from the keyboard-state entries 144, 20 and 145.
  void apply(const std::array<std::uint8_t, 256>& ledState);
  bool available() const { return display_ != nullptr; }

 private:
  void set(bool num, bool caps, bool scroll);
  unsigned lockedMods() const;

  void* display_ = nullptr;
  // libX11's functions.
  int (*changeKeyboard_)(void*, unsigned long, void*) = nullptr;
  int (*getState_)(void*, unsigned, void*) = nullptr;
  int (*lockModifiers_)(void*, unsigned, unsigned, unsigned) = nullptr;
  int (*sync_)(void*, int) = nullptr;
  unsigned initialLeds_ = 0;  // the lamps as the race found them
  int last_ = -1;
};

}  // namespace kisa
