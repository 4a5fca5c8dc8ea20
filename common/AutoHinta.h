#pragma once
// The dealer price of a car, as the car editor works it out while a car is
// being made: every category weighs in with its limit squared (how far up
// the catalogue the body reaches) and, three times over, with the fitted
// part's number squared; a light and a young body cost a little more.
//
//   price = 3 T + B + (1500 - weight) + 10 (year - 1950) - 1105
//   B = sum of w x limit^2,  T = sum of w x number^2
//
// The number of a fitted part is its 0-based line in the catalogue, plus 2
// for turbos and coolers; 0 when nothing is fitted (so the cheapest part of
// most categories adds nothing). The default car of the editor (every limit
// 1, nothing fitted, 1000 kg, 1990) costs 0; an old heavy car may cost less
// than nothing, and that figure stands.
#include <array>

#include "common/CarFiles.h"
#include "common/Catalogues.h"

// The weight of each category in the price, in category order.
extern const std::array<int, OsaLuokkia> hintaPainot;

// The number the editor keeps for a part at 0-based line `rivi` of category
// k's catalogue; -1 (nothing fitted) gives 0.
int osanHintaNumero(int k, int rivi);

long long laskeAutonHinta(const std::array<int, OsaLuokkia>& raja,
                          const std::array<int, OsaLuokkia>& numero, int paino, int vuosi);

// The price of a described car: each fitted part is looked up among the
// first `OsaRaja` lines of its catalogue (as the editor does when it loads a
// car); a part not found there counts as nothing fitted.
long long autonHinta(const AutoTiedot& a);
