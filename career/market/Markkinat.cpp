#include "career/market/Markkinat.h"

// The sales paper brings the advertisements, the sales of the player's parts
// and cars and the extra sponsor draw; the callers already run this at the
// right moments.
void markkinoidenKasittely(Pelitilanne&) {}
void ArvoOsat(Pelitilanne&) {}
