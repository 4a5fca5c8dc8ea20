#pragma once
// The car dealer: the cars of the Autot folder filtered by country and model
// year, the car looked at (its picture at twice its size and a data panel
// that slides in), and buying it.
#include <string>

#include "career/Kohde.h"
#include "career/OstoLista.h"
#include "common/CarFiles.h"
#include "career/model/Kuva.h"

namespace ura {

class Autot : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Autot;
  explicit Autot(Ruudut& r);

  // The hub's steps: the list waits until the screen is in place; the car
  // looked at before is forgotten.
  void ennenAvausta() override;
  void perilla() override;

  // Each time the screen becomes active: the filters reset, every car listed.
  void tayta();
  // "Hae valitut autot".
  void hae();
  // A click on an entry of `File`: the car is looked at.
  void katso(int rivi);
  // One step of the data panel's slide (the timer's tick).
  void liuku();

  forms::ListBox& File;
  forms::ComboBox& maat;
  forms::ComboBox& luku1;
  forms::ComboBox& luku2;
  forms::Image& Image2;
  forms::Label& hae_;
  forms::Label& Nimi;
  forms::Image& auto_;
  forms::PictureBox& Lista;
  forms::Image& Image1;
  forms::Label& txt;
  forms::Timer& Timer1;
  OstoLista ostoLista;

 private:
  OstonTulos osta();
  void naytaOsto(bool nakyy);
  void unohdaAuto();
  void lataaKuvat();
  void tyhjennaPaneeli();
  std::string maa_;          // the chosen country; "" until one is picked
  std::string katsottu_;     // the car looked at, by its file name
  AutoTiedot tiedot_;
  ::Kuva kuva_;
  bool ostettavissa_ = false;  // its description and picture were read whole
};

}  // namespace ura
