#pragma once
// The competitions menu: the league race days ("Varttimaili"), the free
// challenge ("Vapaa haaste") and the cup events ("Osakilpailut").
#include "career/Kohde.h"

namespace ura {

class Kisat : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Kisat;
  explicit Kisat(Ruudut& r);

  void varttimaili();
  void vapaaHaaste();
  void osakilpailut();

  forms::Label& Varttimaili;
  forms::Label& VapaaHaaste;
  forms::Label& Osakilpailut;
};

}  // namespace ura
