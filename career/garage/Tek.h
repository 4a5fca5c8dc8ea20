#pragma once
// The parts shop: a category, its description and its parts as far up the
// catalogue as the car's body allows, the price, and "Osta". Bought parts
// join the spares the fitting screen fits. The rules are in TekSaannot.h.
#include <array>
#include <memory>
#include <string>

#include "career/Kohde.h"
#include "career/OstoLista.h"
#include "career/garage/TekSaannot.h"
#include "common/Catalogues.h"

namespace ura {

class Tek : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Tek;
  explicit Tek(Ruudut& r);

  void ennenAvausta() override;
  void avattu() override;

  // Choosing a category (a click on its caption).
  void valitseLuokka(int k);
  // Fitting empties the shop's copy of the spares; opening fills it again.
  void tyhjennaVaraosat();
  // One tick of the slide of the picture and the panel.
  void liuku();
  // The lines the panel shows now (what a selected part would do, a purchase).
  const Tekstit& ikkunanRivit() const { return ikkunanRivit_; }

 private:
  void rakenna();
  void rakennaIkkuna();
  void pysakoi();
  void tyhjennaIkkuna();
  void tulostaIkkunaan(const Tekstit& rivit);
  void valittu();
  OstonTulos osta(int i);
  void naytaVaraosat();
  void asennaTekniikkaa();
  void palautaKorostukset();

  forms::PictureBox* kuva_ = nullptr;
  forms::PictureBox* ikkuna_ = nullptr;
  forms::ListBox* lista_ = nullptr;
  forms::ListBox* varaosat_ = nullptr;
  forms::Image* ostaKuva_ = nullptr;
  forms::Label* osta_ = nullptr;
  std::unique_ptr<OstoLista> ostoLista_;
  forms::Label* nayta_ = nullptr;
  forms::Timer* ajastin_ = nullptr;
  std::array<forms::Label*, OsaLuokkia> luokat_{};

  Kauppa kauppa_;
  std::string avain_;    // the category whose condition a purchase renews
  std::string autossa_;  // the car's part of the category shown
  int hinta_ = 0;
  Tekstit ikkunanRivit_;
};

}  // namespace ura
