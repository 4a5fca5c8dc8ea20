/*
 * Registers each caption with its normal size and hooks the mouse-move of both the button and the
 * caption to grow it; palauta shrinks every caption that grew, and a repaint is asked for only on
 * a change.
 */
#include "career/menu/Korostus.h"

#include "platform/forms/App.h"

namespace ura {

void Korostukset::lisaa(forms::Control& kohta, forms::Label& teksti, double iso, double normaali) {
  teksti.font.points = normaali;
  tekstit_.push_back({&teksti, normaali});
  auto kasvata = [&teksti, iso](int, int, double, double) {
    if (teksti.font.points < iso) {
      teksti.font.points = iso;
      forms::App::get().invalidate();
    }
  };
  kohta.onMouseMove = kasvata;
  if (&kohta != &teksti) teksti.onMouseMove = kasvata;
}

void Korostukset::palauta() {
  for (Teksti& t : tekstit_)
    if (t.label->font.points > t.normaali) {
      t.label->font.points = t.normaali;
      forms::App::get().invalidate();
    }
}

}  // namespace ura
