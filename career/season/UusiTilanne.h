#pragma once
// A new career, from the start screen's "Uusi tilanne" to the hub: the career
// number written back, the sound started as the options say, the record set
// to its starting values with the chosen name and money, one to five sponsor
// offers, the rosters of all seven series drawn, the hub's picture loaded and
// the main screens' pictures checked behind the loading bar (each screen
// decodes its own when first shown), the market's first processing, and
// the hub shown over the black background. Every step is guarded: a step
// that fails is explained and the next one runs.

namespace ura {

class Ruudut;

void UusiTilanne(Ruudut& ruudut);

// The hand-over to the hub, of a new career and of a career loaded from the
// start screen: the hub's timer started, the black background shown and made
// inert, the hub at the top left corner with the focus, the start screen hidden.
void avaaValikko(Ruudut& ruudut);

// The sound of a career begun in this run, new or loaded from the start
// screen: with music, effects or menu sounds on, the sound module is set up
// from the options. True when the options have music on.
bool aanetKayttoon();

// How much the loading bar grows: 100 position units before each of the
// thirteen loading steps and once after the last, 5 for every roster row.
inline constexpr double LatausAskel = 100;
inline constexpr double LatausRivi = 5;

}  // namespace ura
