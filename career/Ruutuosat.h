#pragma once
// The parts every career screen is built from: bold labels, label and picture
// buttons that grow under the mouse, captions with a shadow, and the way back
// "Takaisin". Screens take them from here so that a button looks and behaves
// the same everywhere.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

struct Pelitilanne;

namespace ura {

inline constexpr forms::Color Vaalea = forms::rgb(235, 235, 235);
inline constexpr forms::Color Kulta = forms::rgb(255, 214, 90);

// The hover effect of label and picture buttons: a caption grows while the
// mouse is over its button (or over the caption itself) and returns to its
// normal size when the mouse moves over the screen's background.
class Korostukset {
 public:
  // `kohta` is what the mouse goes over: the picture of a picture button, or
  // the label itself for a label button.
  void lisaa(forms::Control& kohta, forms::Label& teksti, double iso, double normaali);
  // Every caption back to its normal size (the mouse is over the background).
  void palauta();

 private:
  struct Teksti {
    forms::Label* label;
    double normaali;
  };
  std::vector<Teksti> tekstit_;
};

// A bold Arial label of `koko` points (indeksi -1: not part of a control array).
forms::Label& teksti(forms::Form& f, const std::string& nimi, int indeksi, double x, double y, double w,
                     double h, double koko, forms::Color vari = Vaalea, forms::Align tasaus = forms::Align::Left);

// A label button: hand pointer, grows from `koko` to `iso` points under the mouse.
forms::Label& nappi(forms::Form& f, Korostukset& k, const std::string& nimi, const std::string& caption,
                    double x, double y, double w, double h, double koko, double iso,
                    std::function<void()> painettu, forms::Align tasaus = forms::Align::Left);

// A stretched picture button with the hand pointer.
forms::Image& kuvanappi(forms::Form& f, const std::string& nimi, double x, double y, double w, double h);

// A caption readable over any picture: a black copy (index 0) a little down
// and left of the light text (index 1), as the notice box and the newspaper
// print theirs.
struct Varjoteksti {
  Varjoteksti(forms::Form& f, const std::string& nimi, double x, double y, double w, double h, double koko,
              forms::Color vari = forms::colors::White, double siirto = 25);
  void aseta(const std::string& s);
  void siirra(double x, double y, double w, double h);
  forms::Label& varjo;
  forms::Label& valo;
  double siirto;
};

// "Takaisin" in the lower left corner of a destination: 12 points, 14 under the mouse.
forms::Label& takaisin(forms::Form& f, Korostukset& k, std::function<void()> paluu, double x = 600,
                       double y = 8100);

// The readiness check as every screen runs it before a race: what is missing
// is shown in a message box. True when the car can race.
bool autoValmis(Pelitilanne& t);

}  // namespace ura
