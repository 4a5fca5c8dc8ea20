#include "career/market/Markkinat.h"

#include "career/model/Pelitilanne.h"

// The sales paper brings the advertisements, the sales of the player's parts
// and cars and the extra sponsor draw; the callers already run this at the
// right moments.
void markkinoidenKasittely(Pelitilanne& t) {
  // Every rival may be phoned once between two races.
  t.Soitetut.clear();
}
void ArvoOsat(Pelitilanne&) {}
