#pragma once
// The garage hub: the car in use with its sponsor's logo and three data
// labels, the notebook whose items lead on to the garage's screens, the
// technical-data panel and the race-history page. The sub-screens (fitting, adjustments, the cars
// in the garage) slide in over it by this screen's own timer.
#include <array>
#include <functional>
#include <optional>

#include "career/Kohde.h"
#include "career/model/Ajohistoria.h"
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
  // "Ajohistoria": the page on or off; a run chosen in its list shown whole.
  void historia();
  void näytäAjo(int rivi);

  forms::Label& Otsikko;
  forms::Image& Auto;
  forms::Image& Spon;
  forms::Label& vuosiz;
  forms::Label& voimansiirtoz;
  forms::Label& painoz;
  forms::PictureBox& Vihko;
  std::array<forms::Label*, 7> Kohta{};
  forms::PictureBox& Tiedot;
  forms::Label* Tiedotz = nullptr;           // the panel's title, the car's name
  // The panel's values, in caption order: the model's eleven figures, then
  // the estimated quarter-mile time.
  static constexpr int TietoRiveja = 12;
  std::array<forms::Label*, TietoRiveja> Tieto{};
  forms::Timer& Timer1;
  // The history page: the runs newest first, and the chosen one's slip.
  forms::PictureBox& Historia;
  forms::ListBox* Ajot = nullptr;
  forms::Label* HistoriaTulos = nullptr;
  std::array<forms::Label*, 9> LappuNimi{}, LappuOma{}, LappuVastus{};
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
  void teeHistoria();
  // A page over the notebook's left half, hidden, and its close button.
  void sivu(forms::PictureBox& p);
  void sulkija(forms::PictureBox& p, const char* nimi, const char* teksti, std::function<void()> sulje);
  std::vector<Ajo> ajot_;  // as the list shows them, newest first
  KohdeId liukuva_ = KohdeId::Talli;
  std::optional<Dyno> dyno_, edellinen_;
};

}  // namespace ura
