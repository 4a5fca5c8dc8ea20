#pragma once
// `Katsomo`: the never-shown sheet of crowd and scenery sprites. Each sprite
// is a pair, a mask (white background, black shape) and its image (the shape
// on black): the crowd figures Ukko1..Ukko14 (left side) and Ucco1..Ucco14
// (right side) with indexes 0 and 1, the objects as <name>V and <name>M.
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace kisa {

class Katsomo : public forms::Form {
 public:
  Katsomo();
  // Loads every sprite; names of pictures that could not be loaded are
  // added to `missing`.
  void loadPictures(std::string& missing);
  // The pair of a sprite by its name ("Ukko3", "Ucco12", "Puu1"); null when
  // the sheet has no such sprite.
  const forms::Picture* mask(std::string_view sprite) const;
  const forms::Picture* image(std::string_view sprite) const;

  static const char* const Objects[13];
};

}  // namespace kisa
