#pragma once
// The race's launcher and the music around a race: every race (the heats of
// a race day or a cup event, a challenge, the garage's test drive) starts
// here. The music goes to half volume while the race runs and back to full
// once the race program shows its results board.
class Rnd;
struct Pelitilanne;

// Writes the race order (kirjoitaKisatilaus), halves the music, clears the
// music flag and starts `Data\kisa` without waiting. A file that cannot be
// written or a race program that cannot be started throws its fault.
void Kisa(Pelitilanne& t, Rnd& r);

// The music back to its full volume (when it is on).
void musiikkiTaysille();
// Music is on and the race program has shown its board: true once, as the
// flag goes back to "False" and the music to full volume.
bool palautaMusiikkiJosTaulu();
