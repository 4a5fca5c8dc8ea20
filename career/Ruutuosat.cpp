/*
 * Builds the parts shared by the screens on a form: teksti makes a bold Arial label, nappi and
 * takaisin turn one into a clickable caption that grows under the mouse, and kuvanappi makes a
 * hand-pointer picture. Korostukset keeps each registered caption with its normal size. lisaa
 * hooks mouse-move handlers that enlarge it, and the screen calls palauta when the mouse reaches
 * the background. Varjoteksti keeps a black copy offset down-left under the light caption and
 * changes both together.
 */
#include "career/Ruutuosat.h"

#include "career/model/TechnicalModel.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

using namespace forms;

namespace ura {

// The caption starts at its normal size. The handler only grows it and repaints only when the size
// really changes, so repeated mouse moves cost nothing. It replaces any earlier onMouseMove of
// kohta.
void Korostukset::lisaa(Control& kohta, Label& teksti, double iso, double normaali) {
  teksti.font.points = normaali;
  tekstit_.push_back({&teksti, normaali});
  auto kasvata = [&teksti, iso](int, int, double, double) {
    if (teksti.font.points < iso) {
      teksti.font.points = iso;
      App::get().invalidate();
    }
  };
  kohta.onMouseMove = kasvata;
  // A picture button's caption lies over the picture, so hovering the text must grow it as well.
  if (&kohta != &teksti) teksti.onMouseMove = kasvata;
}

void Korostukset::palauta() {
  for (Teksti& t : tekstit_)
    if (t.label->font.points > t.normaali) {
      t.label->font.points = t.normaali;
      App::get().invalidate();
    }
}

Label& teksti(Form& f, const std::string& nimi, int indeksi, double x, double y, double w, double h, double koko,
              Color vari, Align tasaus) {
  Label& l = f.add<Label>(nimi, indeksi);
  l.move(x, y, w, h);
  l.font = Font{"Arial", koko, true};
  l.foreColor = vari;
  l.alignment = tasaus;
  return l;
}

Label& nappi(Form& f, Korostukset& k, const std::string& nimi, const std::string& caption, double x, double y,
             double w, double h, double koko, double iso, std::function<void()> painettu, Align tasaus) {
  Label& l = teksti(f, nimi, -1, x, y, w, h, koko, Vaalea, tasaus);
  l.caption = caption;
  l.mousePointer = MousePointer::Hand;
  k.lisaa(l, l, iso, koko);
  l.onClick = std::move(painettu);
  return l;
}

Image& kuvanappi(Form& f, const std::string& nimi, double x, double y, double w, double h) {
  Image& i = f.add<Image>(nimi);
  i.stretch = true;
  i.move(x, y, w, h);
  i.mousePointer = MousePointer::Hand;
  return i;
}

Varjoteksti::Varjoteksti(Form& f, const std::string& nimi, double x, double y, double w, double h, double koko,
                         Color vari, double siirto_)
    : varjo(teksti(f, nimi, 0, x - siirto_, y + siirto_, w, h, koko, colors::Black)),
      valo(teksti(f, nimi, 1, x, y, w, h, koko, vari)),
      siirto(siirto_) {}

void Varjoteksti::aseta(const std::string& s) {
  if (valo.caption == s) return;
  varjo.caption = valo.caption = s;
  App::get().invalidate();
}

void Varjoteksti::siirra(double x, double y, double w, double h) {
  valo.move(x, y, w, h);
  varjo.move(x - siirto, y + siirto, w, h);
}

Label& takaisin(Form& f, Korostukset& k, std::function<void()> paluu, double x, double y) {
  Label& l = nappi(f, k, "Takas", "Takaisin", x, y, 2400, 400, 12, 14, std::move(paluu));
  l.foreColor = colors::White;
  return l;
}

bool autoValmis(Pelitilanne& t) {
  const std::string puute = tarkistaValmius(t);
  if (!puute.empty()) MsgBox(puute);
  return puute.empty();
}

}  // namespace ura
