#pragma once
// Rules of the start screen that need no screen: the notice that slides in,
// the difficulty steps and the two settings read at start.
#include <optional>
#include <string>

struct Pelitilanne;

// The notice on the start screen, signed by the author.
extern const char* const Tiedote;

// The notice starts beyond the right edge and moves 30 pixels left a step
// while its left edge is beyond 210; from 800 it arrives at 200 in 20 steps.
inline constexpr int TiedoteAlku = 800;
// The next left edge of the sliding notice; nullopt once it has arrived.
std::optional<int> tiedotteenAskel(int vasen);

// The difficulty after "<" (-1) or ">" (+1): it stays within 0..2.
int uusiTaso(int taso, int muutos);

// "scrollaus" and "autosave" of section "Säädöt" of `Data\setup.ini` into the
// record (`Scrollaus`, `AutoTallennus`); missing values read 0.
void lueAloitusasetukset(Pelitilanne& t);
