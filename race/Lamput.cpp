#include "race/Lamput.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <dlfcn.h>

#include "race/RaceState.h"

namespace kisa {

// SDL_syswm.h and XKBlib.h bring the X11 declarations; the functions are
// looked up in the library already loaded.
namespace {
// The lamps' numbers on PC keyboards.
constexpr int CapsLed = 1, NumLed = 2, ScrollLed = 3;

template <class F>
F symbol(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}

bool lit(unsigned mask, int led) { return (mask >> (led - 1)) & 1; }
}  // namespace

Lamput::Lamput(SDL_Window* window) {
  if (!window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) return;
  changeKeyboard_ = symbol<decltype(changeKeyboard_)>(lib, "XChangeKeyboardControl");
  getState_ = symbol<decltype(getState_)>(lib, "XkbGetState");
  lockModifiers_ = symbol<decltype(lockModifiers_)>(lib, "XkbLockModifiers");
  sync_ = symbol<decltype(sync_)>(lib, "XSync");
  auto getKeyboard = symbol<int (*)(void*, XKeyboardState*)>(lib, "XGetKeyboardControl");
  if (!changeKeyboard_ || !getState_ || !lockModifiers_ || !sync_ || !getKeyboard) return;
  Display* dpy = info.info.x11.display;
  display_ = dpy;
  XKeyboardState kb{};
  getKeyboard(dpy, &kb);
  initialLeds_ = unsigned(kb.led_mask);
}

unsigned Lamput::lockedMods() const {
  XkbStateRec state{};
  if (getState_(display_, XkbUseCoreKbd, &state) != Success) return 0;
  return state.locked_mods;
}

void Lamput::apply(const std::array<std::uint8_t, 256>& ledState) {
  if (!display_) return;
  bool num = ledState[led::NumLock], caps = ledState[led::CapsLock],
       scroll = ledState[led::ScrollLock];
  int bits = num | caps << 1 | scroll << 2;
  if (bits == last_) return;
  last_ = bits;
  if (bits == 0) {
    // All out: the lamps as they were before the race.
    set(lit(initialLeds_, NumLed), lit(initialLeds_, CapsLed), lit(initialLeds_, ScrollLed));
  } else {
    set(num, caps, scroll);
  }
}

void Lamput::set(bool num, bool caps, bool scroll) {
  const unsigned before = lockedMods();
  for (auto [led, on] : {std::pair{NumLed, num}, {CapsLed, caps}, {ScrollLed, scroll}}) {
    XKeyboardControl kc{};
    kc.led = led;
    kc.led_mode = on ? LedModeOn : LedModeOff;
    changeKeyboard_(display_, KBLed | KBLedMode, &kc);
  }
  sync_(display_, 0);
  if (lockedMods() != before) {
    // This server drives a lock from its lamp: undo it and stop lighting.
    lockModifiers_(display_, XkbUseCoreKbd, before ^ lockedMods(), before);
    sync_(display_, 0);
    display_ = nullptr;
  }
}

}  // namespace kisa
