#pragma once
// The hub: a narrow panel on the left edge with the money, the date, seven
// picture buttons that slide their screens in beside it, the next music
// track and quitting. Its labels follow the career record on every loop round
// that may have changed it; its timer runs while an opened screen slides to
// its place.
#include <optional>
#include <string>

#include "career/Kohde.h"
#include "career/Ruutuosat.h"
#include "platform/forms/forms.h"

class Guard;
struct Pelitilanne;

namespace ura {

class Ruudut;

class Valikko : public forms::Form {
 public:
  explicit Valikko(Ruudut& ruudut);

  // Opens destination `nro` (0 "Autokauppa" .. 6 "Raha-asiat").
  void avaa(int nro);
  // Hides every destination screen.
  void SuljeNakymat();
  // One tick of the timer: the labels, then the slide of the opened screen;
  // the timer stops once nothing is left to move.
  void tick();
  // The money and date labels from the career record, each only when it differs.
  void paivitaTekstit();
  void salasana();
  void lopeta();
  void lataaKuvat(Guard& g);
  // The empty picture every screen compares with to tell a picture is missing.
  const forms::Picture& tyhja() const { return Tyhjä.picture; }

  // The key of the screen opened last ("Autot" .. "rahaasiat"); "" at first.
  std::string Nakyma;

  forms::Label& Otsikko;
  forms::Label& Rahaz;
  forms::Label* Päiväys[3];
  forms::Image* Image[7];
  forms::Label* nappi[7];
  forms::Label& Label3;
  forms::Label& Label2;
  forms::PictureBox& Tyhjä;
  forms::Timer& Timer1;

 private:
  Ruudut& ruudut_;
  Pelitilanne& t_;
  Korostukset korostukset_;
  std::optional<KohdeId> avattu_;  // the screen of `Nakyma`
};

// The seven destinations: the caption of the button, the key of its screen
// and the button's picture in `kuvat\napit`.
struct ValikonKohde {
  const char* teksti;
  const char* nakyma;
  const char* kuva;
  KohdeId id;
};
extern const ValikonKohde valikonKohteet[7];

}  // namespace ura
