#pragma once
// The announcement of a league race day: the venue, its picture, a few
// words about it and the rules of the day; "Osallistu kilpailuun!!!" starts
// the race day, "Takaisin" goes back to the competitions menu.
#include "career/Kohde.h"

namespace ura {

class Kisat2 : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Kisat2;
  explicit Kisat2(Ruudut& r);

  // "Varttimaili": shows the screen with a venue drawn at random.
  void avaa();
  void osallistu();

  forms::Label& Otsikko;
  forms::PictureBox& Kuva;
  forms::Label& Info;
  forms::ListBox& Lista;
  forms::Label& Sarja;
  forms::Label& Voittosumma;
  forms::Label& Kisasumma;
  forms::Label& Takaisin;
  forms::Label& Osallistu;
};

}  // namespace ura
