#pragma once
// The keyboard's Num, Caps and Scroll Lock lamps, lit through the X server
// the window is on. Num and Caps Lock lamps follow their lock states, so
// those are locked and unlocked through the keyboard extension; the Scroll
// Lock lamp is set directly. When the race puts the lamps out, the keyboard
// gets back the states it had when the race started. libX11 is looked up at
// run time (SDL's X11 driver has it loaded already), so the program has no
// link dependency on it; on other displays (Wayland, offscreen) the lamps
// simply stay as they are.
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

  void* display_ = nullptr;
  // libX11's functions.
  int (*lockModifiers_)(void*, unsigned, unsigned, unsigned) = nullptr;
  int (*changeKeyboard_)(void*, unsigned long, void*) = nullptr;
  int (*flush_)(void*) = nullptr;
  unsigned numMask_ = 0, capsMask_ = 0;
  unsigned initialMods_ = 0;  // the locks as the race found them
  bool initialScroll_ = false;
  int last_ = -1;
};

}  // namespace kisa
