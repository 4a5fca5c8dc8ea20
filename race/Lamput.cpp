#include "race/Lamput.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include "race/RaceState.h"

namespace kisa {

// SDL_syswm.h and XKBlib.h bring the X11 declarations; the functions are
// looked up in the library already loaded.
namespace {
constexpr int ScrollLed = 3;  // the Scroll Lock lamp's number on PC keyboards

template <class F>
F symbol(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}
}  // namespace

Lamput::Lamput(SDL_Window* window) {
  if (!window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) return;
  lockModifiers_ = symbol<decltype(lockModifiers_)>(lib, "XkbLockModifiers");
  changeKeyboard_ = symbol<decltype(changeKeyboard_)>(lib, "XChangeKeyboardControl");
  flush_ = symbol<decltype(flush_)>(lib, "XFlush");
  auto keysymToMods = symbol<unsigned (*)(void*, KeySym)>(lib, "XkbKeysymToModifiers");
  auto getState = symbol<int (*)(void*, unsigned, XkbStatePtr)>(lib, "XkbGetState");
  auto getKeyboard = symbol<int (*)(void*, XKeyboardState*)>(lib, "XGetKeyboardControl");
  if (!lockModifiers_ || !changeKeyboard_ || !flush_ || !keysymToMods || !getState || !getKeyboard)
    return;
  Display* dpy = info.info.x11.display;
  numMask_ = keysymToMods(dpy, XK_Num_Lock);
  capsMask_ = LockMask;
  XkbStateRec state{};
  if (getState(dpy, XkbUseCoreKbd, &state) == Success) initialMods_ = state.locked_mods;
  XKeyboardState kb{};
  getKeyboard(dpy, &kb);
  initialScroll_ = (kb.led_mask >> (ScrollLed - 1)) & 1;
  display_ = dpy;
}

void Lamput::apply(const std::array<std::uint8_t, 256>& ledState) {
  if (!display_) return;
  bool num = ledState[led::NumLock], caps = ledState[led::CapsLock],
       scroll = ledState[led::ScrollLock];
  int bits = num | caps << 1 | scroll << 2;
  if (bits == last_) return;
  last_ = bits;
  if (bits == 0) {
    // All out: the keyboard as it was before the race.
    set(initialMods_ & numMask_, initialMods_ & capsMask_, initialScroll_);
  } else {
    set(num, caps, scroll);
  }
}

void Lamput::set(bool num, bool caps, bool scroll) {
  unsigned affect = numMask_ | capsMask_;
  unsigned values = (num ? numMask_ : 0) | (caps ? capsMask_ : 0);
  lockModifiers_(display_, XkbUseCoreKbd, affect, values);
  XKeyboardControl kc{};
  kc.led = ScrollLed;
  kc.led_mode = scroll ? LedModeOn : LedModeOff;
  changeKeyboard_(display_, KBLed | KBLedMode, &kc);
  flush_(display_);
}

}  // namespace kisa
