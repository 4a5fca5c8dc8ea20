#pragma once
// What the save/load screen reads beside the saved game itself.
#include <optional>

class Guard;

// `Data\äänet.dat`, which comes with the installation: line 1 the music
// switch, line 4 the music volume; lines 2, 3 and 5 are there and unused.
struct ÄänetDat {
  bool musiikki = false;
  int voimakkuus = 0;
};
// Each line is a guarded read: a missing file or a bad line is reported and
// that value stays at its default. Nothing when the file cannot be opened.
std::optional<ÄänetDat> lueÄänetDat(Guard& g);
