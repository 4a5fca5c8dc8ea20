#pragma once
// Key codes of the window system from SDL's keys, and by name for scripts.
#include "platform/WindowOnly.h"
#include <string_view>

#include "platform/forms/Types.h"

namespace forms::keys {

int fromSdl(int sdlKeycode);   // 0 for keys without a code
int shiftFromSdl(int sdlMods);
// "Up", "Space", "Escape", "Return", "Shift", "A", "7", "F1", or a number; 0 if unknown.
int byName(std::string_view name);

}  // namespace forms::keys
