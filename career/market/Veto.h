#pragma once
// The betting screen: a pools coupon of nine match-ups over the coupon paper,
// its odds and names draws, the stake, accepting and running the races.
// Opened from the money screen; it stays where it is (the hub's closing of
// destinations leaves it) until "Takaisin", and keeps its coupon for the run.
#include <array>

#include "career/Kohde.h"
#include "career/market/VetoSaannot.h"

namespace ura {

class Veto : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Veto;
  explicit Veto(Ruudut& ruudut);

  // "Veikkaus" of the money screen: in place beside the hub, shown, focused.
  void avaa();

  const Kuponki& kuponki() const { return kuponki_; }

  forms::Label& Label1;
  forms::Label& Otsikot;
  forms::ListBox& Vastus;
  forms::Button& Command5;
  forms::Button& Command3;
  forms::Button& Command4;
  std::array<std::array<forms::CheckBox*, 2>, VetoRiveja> v{};        // v11 .. v92
  std::array<std::array<forms::Label*, 2>, VetoRiveja> n{};           // n1(0) .. n9(1)
  std::array<std::array<forms::Label*, 2>, VetoRiveja> Kerroin{};     // Kerroin1(i), Kerroin2(i)
  forms::Label& Label14;
  forms::Label& VoittoSumma;
  forms::Label& Label13;
  forms::TextBox& Panos;
  forms::Button& Command1;
  forms::Button& Command2;
  forms::Label& Label11;
  forms::Label& Label12;
  forms::Label& Takas;

 private:
  void teeRivi(int rivi);
  void rastiMuuttui(int rivi, int puoli);
  void naytaKertoimet();
  void naytaRastit();
  void paivitaSumma();
  void lukitse(bool lukossa);
  void arvoNimetListaan();
  void hyvaksyKuponki();
  void suoritaAjo();

  Kuponki kuponki_;
  bool naytetaan_ = false;  // the boxes are being set from the coupon
};

}  // namespace ura
