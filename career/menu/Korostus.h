#pragma once
// The hover effect of label and picture buttons: a caption grows while the
// mouse is over its button (or over the caption itself) and returns to its
// normal size when the mouse moves over the screen's background.
#include <vector>

#include "platform/forms/Controls.h"

namespace ura {

class Korostukset {
 public:
  // `kohta` is what the mouse goes over: the picture of a picture button, or
  // the label itself for a label button.
  void lisaa(forms::Control& kohta, forms::Label& teksti, double iso, double normaali);
  // Every caption back to its normal size (the mouse is over the background).
  void palauta();

 private:
  struct Teksti {
    forms::Label* label;
    double normaali;
  };
  std::vector<Teksti> tekstit_;
};

}  // namespace ura
