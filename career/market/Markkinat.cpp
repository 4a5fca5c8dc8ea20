#include "career/market/Markkinat.h"

#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/Rnd.h"

Markkinakierros markkinoidenKasittely(Pelitilanne& t) {
  // Every rival may be phoned once between two races.
  t.Soitetut.clear();
  Guard g;
  return markkinaKierros(t, t.mainokset, rng(), g);
}

void uudetOsaMainokset(Pelitilanne& t) {
  Guard g;
  g.step([&] { ArvoOsat(t.mainokset, t, rng(), g); });
}
