#pragma once
// The used market's processing after a race: run after every race, at a new
// career and after a saved game is loaded. It belongs to the sales paper;
// until the paper exists there are no advertisements to draw and nothing on
// sale to sell, so it changes nothing yet.
struct Pelitilanne;

void markkinoidenKasittely(Pelitilanne& t);
