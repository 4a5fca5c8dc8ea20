#pragma once
// The results board `Taulu`: the result title, the winner's car, the
// player's reaction and final time, the records and the breakdowns.
#include <array>

#include "platform/forms/forms.h"

namespace kisa {

struct TauluScene;

class Taulu : public forms::Form {
 public:
  Taulu();
  // The board's values from the race; the winner's car picture is given.
  void fill(const TauluScene& t, const forms::Picture& winner);
  // The close button (a click) and any key on the board.
  forms::ClickHandler onClose, onKey;

 private:
  std::array<bool, 256> heldFromRace_{};
};

}  // namespace kisa
