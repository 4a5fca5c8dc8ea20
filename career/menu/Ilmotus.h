#pragma once
// The notice box: every screen of the career tells the player what happened
// here. A notice has a main message and up to six short history lines that
// other screens collected in the box's list (new sponsor offers, sales).
// The box stays on top, not modal, until "Sulje" or a key press.
#include <string>
#include <string_view>

#include "career/Ruutuosat.h"
#include "platform/forms/forms.h"

class Guard;

namespace ura {

class Ruudut;

class Ilmotus : public forms::Form {
 public:
  explicit Ilmotus(Ruudut& ruudut);

  // Shows a notice: the message into `Text`, the box composed, shown on top.
  void Ilmoita(std::string_view viesti);
  // Composes the box from `Text` and the history list, then empties `Text`.
  void TyhjennäIlmoitus();
  // A history line for the next notice.
  void lisaaHistoriaan(std::string_view rivi);
  // The "Sulje" button.
  void sulje();
  void lataaKuvat(Guard& g);

  forms::Label& otsikko;
  forms::Label& texti0;
  forms::Label& texti1;
  forms::Label* txt[6][2];  // txt1(0) .. txt6(1): row, then 0 shadow / 1 text
  forms::Label& Text;
  forms::ListBox& Lista;
  forms::Image& nappi;
  forms::Label& nappiTeksti;
  forms::Timer& Timer1;

 private:
  void sijoitaViesti(int historiarivit);
  Ruudut& ruudut_;
  Korostukset korostukset_;
};

}  // namespace ura
