#pragma once
// The time slip beside the results board: a narrow printed strip with the
// player's and the opponent's splits side by side.
#include "platform/forms/forms.h"

struct Aikalappu;

namespace kisa {

class LappuPaneeli : public forms::Form {
 public:
  LappuPaneeli();
  // The slip's values; placed just left of the board.
  void fill(const Aikalappu& lappu, const forms::Form& board);
  // A key on the slip counts as a key on the board.
  forms::ClickHandler onKey;
};

}  // namespace kisa
