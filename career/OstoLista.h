#pragma once
// The list-and-buy panel the shops share (the dealer, the parts shop, the
// sales paper): a list of what is on offer, the selected item's picture and
// data beside it, and a buy button. The screen makes the controls under the
// names it has always given them and hands them over; the panel wires the one
// behaviour they share:
//  - choosing an entry tells the screen (`valittu`), which fills its picture
//    and data panel;
//  - the buy button with nothing chosen does nothing;
//  - otherwise the screen's rules decide (`ostetaan`) and the panel shows the
//    outcome's text the way the outcome says (notice box or message box).
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Controls.h"

namespace ura {

struct OstonTulos {
  enum class Naytto { Ei, Ilmoitus, Viesti };
  bool ostettu = false;
  std::string viesti;               // a refusal or a confirmation; "" = none
  Naytto naytto = Naytto::Ilmoitus; // notice box, message box, or not at all
};

class Ilmotus;
class Ruudut;

class OstoLista {
 public:
  OstoLista(forms::ListBox& lista, forms::Control& osta, Ilmotus& ilmotus);
  // For a screen made before the notice box (the registry makes the
  // destinations first): the notice box is looked up when a text is shown.
  OstoLista(forms::ListBox& lista, forms::Control& osta, Ruudut& ruudut);

  std::function<void(int)> valittu;          // an entry was chosen (its index)
  std::function<OstonTulos(int)> ostetaan;   // buy the chosen entry
  std::function<void(const OstonTulos&)> ostettu;  // after a purchase went through

  // The list's entries anew, nothing chosen.
  void tayta(const std::vector<std::string>& rivit);
  int valinta() const { return lista_.listIndex(); }
  // What the buy button does (also for scripts and tests).
  void osta();

 private:
  void kytke(forms::Control& osta);
  Ilmotus& ilmotus();
  forms::ListBox& lista_;
  Ilmotus* ilmotus_ = nullptr;
  Ruudut* ruudut_ = nullptr;
};

}  // namespace ura
