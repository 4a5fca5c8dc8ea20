#pragma once
// The fitting screen: the car's fourteen slots beside the spare-parts stock.
// A double click on a spare fits it, a click on a slot takes the part off
// with whatever hangs on it, and a spare can be put up for sale. The rules
// are in TalliSaannot.h; this file wires them to the controls.
#include <array>
#include <functional>

#include "career/Kohde.h"
#include "common/Catalogues.h"

namespace ura {

class Talli : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Talli;
  explicit Talli(Ruudut& r);

  // Whoever opens the screen (the garage notebook, the shop) fills it anew.
  void avattu() override { paivita(); }
  // Slot labels and the spare list from the career.
  void paivita();
  // Selects spare number i as a click on the list does (-1 for none).
  void valitse(int i);
  // The parts shop opens the screen straight at its place.
  void avaaPaikalleen();

  // The pause between parts coming off; tests replace it to count pauses
  // instead of waiting.
  std::function<void(double sekunteja)> tauko;

 private:
  void rakenna();
  void valittu();
  void asenna();
  void irrota(int k);
  void myyntiin();
  void kohdistaPaikka(int k);
  void palautaKorostukset();
  void paivitaLista();

  forms::ListBox* osat_ = nullptr;
  forms::Label* nimike_ = nullptr;
  forms::PictureBox* kuva_ = nullptr;
  forms::Label* toiminto_ = nullptr;
  forms::Label* myyntiin_ = nullptr;
  forms::Label* sulje_ = nullptr;
  std::array<forms::Label*, OsaLuokkia> paikat_{};
  bool irrotetaan_ = false;
};

}  // namespace ura
