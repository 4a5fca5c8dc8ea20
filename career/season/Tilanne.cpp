#include "career/season/Tilanne.h"

namespace ura {

Tilanne::Tilanne(Ruudut& r)
    : Kohde(r, "Tilanne", "kuvat\\tallennus.jpg"), Takas(takaisin(*this, korostukset, [this] { hide(); })) {
  onActivate = [this] { lataaTaustaJosPuuttuu(); };
}

void Tilanne::avaaAlusta() {
  move((12000 - width) / 2, 0);
  show();
}

}  // namespace ura
