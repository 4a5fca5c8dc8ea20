#pragma once
// The used market's round: run after every race day, at a new career and
// after a saved game is loaded. It works on the record's advertisements and
// returns what happened (messages, history lines, whether anything was
// sold); the calling screen shows it (the sales paper's `naytaKierros`).
#include "career/market/MyyntiSaannot.h"

struct Pelitilanne;

Markkinakierros markkinoidenKasittely(Pelitilanne& t);

// The paper's part advertisements drawn anew: whenever the car in use
// changes (a car bought, a car driven out of the garage), since what is
// offered follows the car.
void uudetOsaMainokset(Pelitilanne& t);
