#pragma once
// The car dealer: the cars of the Autot folder filtered by country and model
// year, the car looked at (its picture at twice its size and a data panel
// that slides in), and buying it.
#include <array>
#include <string>
#include <vector>

#include "career/Kohde.h"
#include "career/arvio/Autolista.h"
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
  // A click on a column's heading: the list sorted by it, the second click
  // on the same heading the other way round.
  void jarjesta(AutoSarake sarake);
  // One step of the data panel's slide (the timer's tick).
  void liuku();

  // The cars on offer by display name, with price, year, power and
  // estimated time in columns; each entry's key is the car's file name.
  forms::ListBox& File;
  std::array<forms::Label*, 5> Sarake{};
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
  void naytaAutot(const std::vector<std::string>& tiedostot);
  void naytaRivit();
  std::vector<AutoRivi> rivit_;   // the list's cars, in the order shown
  AutoSarake jarjestys_ = AutoSarake::Nimi;
  bool laskeva_ = false;
  bool jarjestetty_ = false;      // a heading was clicked: the list is sorted
  std::string maa_;          // the chosen country; "" until one is picked
  std::string katsottu_;     // the car looked at, by its file name
  AutoTiedot tiedot_;
  ::Kuva kuva_;
  bool ostettavissa_ = false;  // its description and picture were read whole
};

}  // namespace ura
