#pragma once
// The garage hub: the car in use with its sponsor's logo and three data
// labels, the notebook whose six items lead on to the garage's screens, and
// the technical-data panel. The sub-screens (fitting, adjustments, the cars
// in the garage) slide in over it by this screen's own timer.
#include <array>
#include <optional>

#include "career/Kohde.h"
#include "career/arvio/Dyno.h"

namespace ura {

class Tal : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Tal;
  explicit Tal(Ruudut& r);

  // The hub's steps: the notebook waits until the screen is in place, the
  // labels follow the car in use, the data panel starts hidden.
  void ennenAvausta() override;
  void avattu() override;
  void perilla() override;

  // The car's picture, logo and data labels from the career record.
  void paivitaAuto();
  // Opens a sub-screen at the left edge and slides it in over this one.
  void liuta(KohdeId kohde);
  // One step of that slide (the timer's tick).
  void liuku();
  // "Autosi tekniset tiedot": the panel on or off.
  void tekniset();
  // "Tilanne : Lataa/Tallenna".
  void avaaTilanne();
  // "Testaa autoasi".
  void testaa();

  forms::Label& Otsikko;
  forms::Image& Auto;
  forms::Image& Spon;
  forms::Label& vuosiz;
  forms::Label& voimansiirtoz;
  forms::Label& painoz;
  forms::PictureBox& Vihko;
  std::array<forms::Label*, 6> Kohta{};
  forms::PictureBox& Tiedot;
  forms::Label* Tiedotz = nullptr;           // the panel's title, the car's name
  // The panel's values, in caption order: the model's eleven figures, then
  // the estimated quarter-mile time.
  static constexpr int TietoRiveja = 12;
  std::array<forms::Label*, TietoRiveja> Tieto{};
  forms::Timer& Timer1;
  // The dyno chart beside the panel, from the race driven headless at full
  // throttle, the curve before the last change faint behind it; under it
  // the figures that decide a race, with their units.
  forms::PictureBox& DynoKuva;
  forms::Label& Ratkaisevat;
  const std::optional<Dyno>& dynoNyt() const { return dyno_; }

 private:
  void piirraDyno();
  void piilotaTiedot();
  void teeVihko();
  void teeTiedot();
  KohdeId liukuva_ = KohdeId::Talli;
  std::optional<Dyno> dyno_, edellinen_;
};

}  // namespace ura
