#pragma once
// The used market's round after a race: run after every race, at a new
// career and after a saved game is loaded. The sales paper of the running
// program carries it out (career/market/Myynti.h): new advertisements, the
// chance sales of the player's parts and cars, a sponsor's call, the hub's
// screens closed and the notice of what happened. The paper registers itself
// when the career's screens are made; a program without them (a tool, a test
// of the rules alone) has no market and the call changes nothing.
struct Pelitilanne;

namespace ura {
class Myynti;
// The paper that carries out the round, from its making to its end.
void asetaMarkkinalehti(Myynti& lehti);
void poistaMarkkinalehti(Myynti& lehti);
}  // namespace ura

void markkinoidenKasittely(Pelitilanne& t);

// The paper's part advertisements drawn anew: whenever the car in use
// changes (a car bought, a car driven out of the garage), since what is
// offered follows the car.
void ArvoOsat(Pelitilanne& t);
