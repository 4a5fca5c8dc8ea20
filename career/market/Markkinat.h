#pragma once
// The used market's processing after a race: run after every race, at a new
// career and after a saved game is loaded. It belongs to the sales paper;
// until the paper exists there are no advertisements to draw and nothing on
// sale to sell, so it changes nothing yet.
struct Pelitilanne;

void markkinoidenKasittely(Pelitilanne& t);

// The paper's part advertisements drawn anew: whenever the car in use
// changes (a car bought, a car driven out of the garage), since what is
// offered follows the car.
void ArvoOsat(Pelitilanne& t);
