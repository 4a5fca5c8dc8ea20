#pragma once
// The save/load screen. Today it is the way back only: its background,
// loaded when it is first activated, and "Takaisin".
#include "career/Kohde.h"

namespace ura {

class Tilanne : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Tilanne;
  explicit Tilanne(Ruudut& ruudut);

  // Opened from the start screen's "Vanha tilanne": centred over it.
  void avaaAlusta();

  forms::Label& Takas;
};

}  // namespace ura
