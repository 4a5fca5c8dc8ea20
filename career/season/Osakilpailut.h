#pragma once
// The cups screen: fourteen class buttons, the chosen class's restrictions,
// prize and fee, the installed cars that may race in it, and "Osallistu",
// which tests the car in use against the class, takes the fee, draws the
// field and hands the day to the race-day screen.
#include <array>
#include <optional>

#include "career/Kohde.h"
#include "career/season/OsakilpailutSaannot.h"
#include "platform/forms/forms.h"

namespace ura {

class Osakilpailut : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Osakilpailut;
  explicit Osakilpailut(Ruudut& r);

  void valitse(int luokka);  // a class button
  void osallistu();          // "Osallistu"

  std::array<forms::Label*, CupLuokkia> Luokka;
  forms::Label& Raja;
  forms::Label& Voittosummax;
  forms::Label& Maksu;
  forms::Label& KisanNimi;
  forms::ListBox& Vastukset;
  forms::Label& Osallistu;
  forms::Label& Takaisin;

 private:
  void reunatPois();
  std::optional<int> valittu_;
  std::array<bool, CupLuokkia> voitettu_{};  // for this run of the program only
};

}  // namespace ura
