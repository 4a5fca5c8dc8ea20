#include "career/Kohde.h"

#include "career/Ruudut.h"
#include "career/menu/ValikkoSaannot.h"
#include "platform/Fault.h"
#include "platform/forms/Picture.h"

namespace ura {

Kohde::Kohde(Ruudut& r, KohdeId id)
    : Form(kohteenTiedot(id).lomake), ruudut(r), t(r.tilanne), id_(id), tausta_(kohteenTiedot(id).tausta) {
  width = KohdeLeveys;
  height = 9000;
  backColor = forms::colors::Black;
  foreColor = forms::colors::White;
  onMouseMove = [this](int, int, double, double) { korostukset.palauta(); };
}

void Kohde::lataaTausta() {
  if (tausta_.empty()) return;
  picture = forms::LoadPicture(tausta_);
  // A drawing cleared before the background came (opening a screen clears
  // it first) would cover the picture with the back colour: the cleared
  // drawing is made again, now over the picture.
  if (hasCanvas()) cls();
}

void Kohde::tarkistaKuvat() const {
  forms::CheckPicture(tausta_);
  forms::CheckPicture(kohteenTiedot(id_).lisakuva);
}

void Kohde::lataaTaustaJosPuuttuu() {
  if (!taustaPuuttuu()) return;
  try {
    lataaTausta();
  } catch (const Fault&) {
  }
}

}  // namespace ura
