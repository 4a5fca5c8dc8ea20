#pragma once
// Printing the rules' text lines (career/model/Tekstirivi.h) into a panel:
// each line tabs to its column and the next line follows below it.
#include "career/model/Tekstirivi.h"
#include "platform/forms/Control.h"

namespace ura {

// `alkusarake` is the screen column the panel's left edge stands for, so
// lines laid out in screen columns land inside a panel placed there.
void tulosta(forms::DrawSurface& paneeli, const Tekstirivit& rivit, int alkusarake = 1);

}  // namespace ura
