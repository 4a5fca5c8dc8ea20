#pragma once
// The black screen behind the hub and its destinations, with the credit line
// and the logo. Once a career runs it is shown and made inert: it takes no
// clicks, so nothing behind the hub can be reached by accident.
#include "platform/forms/forms.h"

class Guard;

namespace ura {

class Pohja : public forms::Form {
 public:
  Pohja();
  void lataaKuvat(Guard& g);

  forms::Image& Logo;
  forms::Label& Tekijat;
};

}  // namespace ura
