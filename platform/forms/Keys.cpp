/*
 * Translates SDL key codes, SDL modifier masks and script key names into the window system's own
 * key codes and shift bits. fromSdl and byName both answer 0 when a key has no code, so callers
 * can treat 0 as "no key".
 */
#include "platform/forms/Keys.h"

#include <SDL.h>

#include <cctype>
#include <charconv>
#include <string>

#include "platform/files.h"

namespace forms::keys {

int fromSdl(int k) {
  // SDL letter keys are lowercase ASCII, so they come out as uppercase letters: SDLK_c gives 'A' +
  // 2 = 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  // F1..F12 are counted from F1: SDLK_F5 gives F1 + 4.
  if (k >= SDLK_F1 && k <= SDLK_F12) return F1 + (k - SDLK_F1);
  // Keypad digits 1..9 take the consecutive codes 97..105, for example SDLK_KP_5 gives 97 + 4 =
  // 101, and keypad 0 takes 96 just below them.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_KP_0: return 96;
    case SDLK_BACKSPACE: return Back;
    case SDLK_TAB: return Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Control;
    case SDLK_LALT:
    case SDLK_RALT: return Alt;
    case SDLK_PAUSE: return Pause;
    case SDLK_CAPSLOCK: return CapsLock;
    case SDLK_ESCAPE: return Escape;
    case SDLK_SPACE: return Space;
    case SDLK_PAGEUP: return PageUp;
    case SDLK_PAGEDOWN: return PageDown;
    case SDLK_END: return End;
    case SDLK_HOME: return Home;
    case SDLK_LEFT: return Left;
    case SDLK_UP: return Up;
    case SDLK_RIGHT: return Right;
    case SDLK_DOWN: return Down;
    case SDLK_INSERT: return Insert;
    case SDLK_DELETE: return Delete;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_NUMLOCKCLEAR: return NumLock;
    case SDLK_SCROLLLOCK: return ScrollLock;
    case SDLK_SEMICOLON: return 186;
    // Both SDL codes share one result, so either keysym produced by that key maps to 187.
    case SDLK_EQUALS:
    case SDLK_PLUS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    case 0xE4: return 222;  // ä on a Finnish keyboard
    case 0xF6: return 192;  // ö
    case 0xE5: return 221;  // å
    // Every other key, including unlisted punctuation, has no code and gives 0.
    default: return 0;
  }
}

int shiftFromSdl(int m) {
  // The KMOD masks cover the left and right keys alike, so either Shift, Ctrl or Alt sets its bit.
  return (m & KMOD_SHIFT ? shiftbits::Shift : 0) | (m & KMOD_CTRL ? shiftbits::Ctrl : 0) |
         (m & KMOD_ALT ? shiftbits::Alt : 0);
}

int byName(std::string_view name) {
  int number = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // A number counts only when it fills the whole name and has two or more characters: "13" gives
  // 13, but "7" falls through to the digit key '7'.
  if (ec == std::errc() && p == name.data() + name.size() && name.size() > 1) return number;
  if (name.size() == 1) {
    // The char is cast to unsigned char before toupper so that bytes above 127 stay in its allowed
    // range.
    char c = char(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  const std::string n = files::foldCase(name);
  struct Named {
    const char* name;
    int code;
  };
  static const Named table[] = {{"up", Up},         {"down", Down},         {"left", Left},     {"right", Right},
                                {"space", Space},   {"escape", Escape},     {"esc", Escape},    {"return", Return},
                                {"enter", Return},  {"shift", Shift},       {"control", Control}, {"ctrl", Control},
                                {"alt", Alt},       {"tab", Tab},           {"back", Back},     {"backspace", Back},
                                {"delete", Delete}, {"home", Home},         {"end", End},       {"pageup", PageUp},
                                {"pagedown", PageDown}};
  for (auto& e : table)
    if (n == e.name) return e.code;
  // "f5" gives F1 + 4, while "f0" and "f13" fail the range check and end at 0.
  if (n.size() >= 2 && n[0] == 'f') {
    int f = 0;
    auto [q, ec2] = std::from_chars(n.data() + 1, n.data() + n.size(), f);
    if (ec2 == std::errc() && f >= 1 && f <= 12) return F1 + f - 1;
  }
  return 0;
}

}  // namespace forms::keys
