#include "career/garage/Testiajo.h"

#include "career/Ruudut.h"
#include "career/menu/Ilmotus.h"

namespace ura {

bool testaaAuto(Ruudut& r) {
  if (!autoValmis(r.tilanne)) {
    r.ilmotus().Ilmoita(EiTestattavaa);
    return false;
  }
  return kaynnistaTestiajo(r);
}

// Until the race-day screens bring the launch, a ready car is told that the
// test track is not open; nothing is written and no race starts.
bool kaynnistaTestiajo(Ruudut& r) {
  r.ilmotus().Ilmoita("Testirata ei ole vielä käytössä.");
  return false;
}

}  // namespace ura
