#pragma once
// The sample instruments of the game's music, synthesised: drums, bass,
// leads, pads, keys and a distorted guitar. Tonal instruments sound C-4 at
// note 49 and loop a whole number of cycles.
#include "content/Rng.h"
#include "content/Xm.h"

namespace content::instruments {

xm::Instrument kick(Rng& rng, double punch = 1.0);
xm::Instrument snare(Rng& rng, double tone = 190);
xm::Instrument clap(Rng& rng);
xm::Instrument hat(Rng& rng, bool open);
xm::Instrument crash(Rng& rng);
// brightness 0..1 opens the filter.
xm::Instrument bass(Rng& rng, double brightness, bool square = false);
xm::Instrument lead(Rng& rng, double pulseWidth, double brightness);
xm::Instrument pad(Rng& rng, double brightness);
xm::Instrument electricPiano(Rng& rng);
xm::Instrument guitar(Rng& rng);
xm::Instrument pluck(Rng& rng, double brightness);

}  // namespace content::instruments
