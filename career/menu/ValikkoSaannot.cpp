/*
 * Computes how far a destination screen slides per tick and holds the quit questions.
 */
#include "career/menu/ValikkoSaannot.h"

#include <algorithm>

// Example: at -7500 with speed 70 the screen moves 560 to -6940; from 2000 it stops at 2260 rather
// than 2560.
double liukuAskel(double vasen, int scrollaus) {
  if (vasen >= KohdePerilla) return vasen;
  return std::min(vasen + scrollaus * 8.0, KohdePerilla);
}

const std::array<const char*, 7> lopetusKysymykset = {
    "Lopettamalla menetät nykyisen tilanteesi, haluatko varmasti lopettaa?",
    "Et voi olla tosissasi, haluatko varmasti lopettaa?",
    "Vielä ei kannata luovuttaa, haluatko varmasti lopettaa?",
    "Voittajat eivät luovuta, haluatko varmasti lopettaa?",
    "Tätä tulet vielä katumaan, haluatko varmasti lopettaa?",
    "Et voi päättää pelaamista näin, haluatko varmasti lopettaa?",
    "Näyttää että olisit luovuttaja, haluatko varmasti lopettaa?"};
