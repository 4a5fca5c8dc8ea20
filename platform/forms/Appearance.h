#pragma once
// A fingerprint of everything the visible forms would draw: positions,
// colours, fonts, captions, texts, list contents, pictures and the drawing
// surfaces' changes. The loop compares it with the last presented frame's
// after timers and event rounds, so a timer that sets a label to the text it
// already has costs no frame.
#include "platform/WindowOnly.h"
#include <cstdint>
#include <vector>

namespace forms {

class Form;

std::uint64_t appearance(const std::vector<Form*>& forms);

}  // namespace forms
