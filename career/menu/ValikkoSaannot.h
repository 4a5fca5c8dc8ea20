#pragma once
// Rules of the hub that need no screen: where a destination screen slides
// to, how far it moves per tick, and the quit question.
#include <array>

// Destination screens open at this left edge, this wide, and slide right
// until they stand beside the hub panel (position units).
inline constexpr double KohdeAlku = -7500;
inline constexpr double KohdeLeveys = 9755;
inline constexpr double KohdePerilla = 2260;

// One tick of the slide-in: `Scrollaus` x 8 units to the right, never past
// the place beside the hub. A screen at or beyond its place stays put.
double liukuAskel(double vasen, int scrollaus);

// The quit question is one of these seven, each with equal chance.
extern const std::array<const char*, 7> lopetusKysymykset;
inline constexpr const char* LopetusOtsikko = "Lopeta Pelvanto2 pelaaminen";
