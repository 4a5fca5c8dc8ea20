#include "career/Kohde.h"

#include "career/Ruudut.h"
#include "career/menu/ValikkoSaannot.h"
#include "platform/Fault.h"
#include "platform/forms/Picture.h"

namespace ura {

Kohde::Kohde(Ruudut& r, KohdeId id)
    : Form(kohteenTiedot(id).lomake), ruudut(r), t(r.tilanne), tausta_(kohteenTiedot(id).tausta) {
  width = KohdeLeveys;
  height = 9000;
  backColor = forms::colors::Black;
  foreColor = forms::colors::White;
  onMouseMove = [this](int, int, double, double) { korostukset.palauta(); };
}

void Kohde::lataaTausta() {
  if (!tausta_.empty()) picture = forms::LoadPicture(tausta_);
}

void Kohde::lataaTaustaJosPuuttuu() {
  if (!taustaPuuttuu()) return;
  try {
    lataaTausta();
  } catch (const Fault&) {
  }
}

}  // namespace ura
