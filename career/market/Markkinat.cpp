#include "career/market/Markkinat.h"

#include "career/market/Myynti.h"
#include "career/model/Pelitilanne.h"

namespace ura {

namespace {
// The career program makes its screens once, so there is one paper at most.
Myynti* markkinalehti = nullptr;
}  // namespace

void asetaMarkkinalehti(Myynti& lehti) { markkinalehti = &lehti; }

void poistaMarkkinalehti(Myynti& lehti) {
  if (markkinalehti == &lehti) markkinalehti = nullptr;
}

}  // namespace ura

void markkinoidenKasittely(Pelitilanne& t) {
  // Every rival may be phoned once between two races.
  t.Soitetut.clear();
  // The paper works on the record of its own screens; any other record has no market.
  if (ura::markkinalehti && ura::markkinalehti->omaTilanne(t)) ura::markkinalehti->markkinakierros();
}

void ArvoOsat(Pelitilanne& t) {
  if (ura::markkinalehti && ura::markkinalehti->omaTilanne(t)) ura::markkinalehti->arvoOsat();
}
