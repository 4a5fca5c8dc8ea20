#include "race/Lamput.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "race/RaceState.h"

// SDL_syswm.h brings the X11 declarations; the functions are looked up.
namespace {
// The lamps' numbers on PC keyboards.
constexpr int CapsLed = 1, NumLed = 2, ScrollLed = 3;
}  // namespace

Lamput::Lamput(SDL_Window* window) {
  if (!window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) lib = dlopen("libX11.so.6", RTLD_LAZY);
  if (!lib) return;
  change_ = reinterpret_cast<int (*)(void*, unsigned long, void*)>(
      dlsym(lib, "XChangeKeyboardControl"));
  flush_ = reinterpret_cast<int (*)(void*)>(dlsym(lib, "XFlush"));
  if (change_ && flush_) display_ = info.info.x11.display;
}

void Lamput::apply(const std::array<std::uint8_t, 256>& ledState) {
  if (!display_) return;
  const std::pair<int, int> lamps[] = {
      {NumLed, led::NumLock}, {CapsLed, led::CapsLock}, {ScrollLed, led::ScrollLock}};
  int bits = 0;
  for (auto [lamp, entry] : lamps) bits |= (ledState[entry] ? 1 : 0) << lamp;
  if (bits == last_) return;
  last_ = bits;
  for (auto [lamp, entry] : lamps) {
    XKeyboardControl kc{};
    kc.led = lamp;
    kc.led_mode = ledState[entry] ? LedModeOn : LedModeOff;
    change_(display_, KBLed | KBLedMode, &kc);
  }
  flush_(display_);
}
