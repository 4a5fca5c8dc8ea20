#pragma once
// The race's launcher and the music around a race: every race (the heats of
// a race day or a cup event, a challenge, the garage's test drive) starts
// here. The music goes to half volume while the race runs and back to full
// once the race program shows its results board.
#include <functional>

class Rnd;
struct Pelitilanne;

// `omat` writes the caller's part of the order (the opponent, the wear, its
// flags); then the race order (kirjoitaKisatilaus), the music halved, the
// music flag cleared and `Data\kisa` started without waiting. While a race
// program still runs nothing is written or started and the answer is false.
// A file that cannot be written or a race program that cannot be started
// throws its fault.
bool Kisa(Pelitilanne& t, Rnd& r, const std::function<void()>& omat = {});

// The music back to its full volume (when it is on).
void musiikkiTaysille();
// Music is on and the race program has shown its board: true once, as the
// flag goes back to "False" and the music to full volume.
bool palautaMusiikkiJosTaulu();
