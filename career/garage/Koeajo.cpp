/*
 * Checks that the car is ready, then starts the race launch with wear, opponent and flag files
 * written inside it; only a started run hands off to the placings screen.
 */
#include "career/garage/Koeajo.h"

#include "career/Ruudut.h"
#include "career/menu/Ilmotus.h"
#include "career/model/Pelitilanne.h"
#include "career/season/KisaLahto.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Sijoitus.h"
#include "common/Guard.h"
#include "common/Rnd.h"

namespace ura {

bool testaaAuto(Ruudut& r) {
  Pelitilanne& t = r.tilanne;
  if (!autoValmis(t)) {
    r.ilmotus().Ilmoita(EiKoeajoa);
    return false;
  }
  // If the step faults before Kisa returns, lahti keeps its false and the placings screen is left
  // alone.
  Guard g;
  bool lahti = false;
  g.step([&] {
    lahti = Kisa(t, rng(), [&] {
      kirjoitaHajo(t);
      kirjoitaVastus(koeajoVastustaja());
      kirjoitaLippu("ajettu.tmp", false);
    });
  });
  if (lahti) r.ruutu<Sijoitus>().seuraaKoeajoa();
  return lahti;
}

}  // namespace ura
