#pragma once
// The machining workshop: sixteen operations down the left, the chosen one's
// part picture, price and "Työstä osa", and the information sheet that
// slides in with its description.
#include <array>

#include "career/Kohde.h"
#include "career/garage/TyostoSaannot.h"
#include "platform/forms/forms.h"

namespace ura {

class Työstö : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Työstö;
  explicit Työstö(Ruudut& ruudut);

  void ennenAvausta() override;
  // Chooses operation i (a click on its caption).
  void valitse(int i);
  // One tick of the sheet's slide.
  void liu();
  // "Työstä osa".
  void tyostaOsa();

  std::array<forms::Label*, 16> Toimi;
  forms::Label& Kohde_;
  forms::Label& Hinta;
  forms::PictureBox& Kuva;
  forms::PictureBox& Info;
  forms::Image& Nappi;
  forms::Label& NappiTeksti;
  forms::Timer& Timer1;

 private:
  const Tyosto* valittu() const;
  void tulosta(const std::vector<PaneelinRivi>& rivit);
  void merkitse(bool tehty);
  void napinTila(bool paalla);
  void lataaKuvat();

  int valinta_ = -1;
  forms::Picture osanKuva_;
  forms::Picture vValko_, vMusta_, xValko_, xMusta_;
  bool kuvatLadattu_ = false;
};

}  // namespace ura
