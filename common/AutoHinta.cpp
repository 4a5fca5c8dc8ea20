/*
 * Prices a car from its part limits, fitted parts, weight and model year. autonHinta turns each
 * fitted part name into its price number by its catalogue line, and laskeAutonHinta then applies
 * the header's formula.
 */
#include "common/AutoHinta.h"

#include <algorithm>

const std::array<int, OsaLuokkia> hintaPainot = {10, 10, 10, 10, 15, 10, 40, 10, 10, 7, 10, 10, 3, 50};

int osanHintaNumero(int k, int rivi) {
  if (rivi < 0) return 0;
  return (k == luokka::Turbo || k == luokka::Cooler) ? rivi + 2 : rivi;
}

long long laskeAutonHinta(const std::array<int, OsaLuokkia>& raja,
                          const std::array<int, OsaLuokkia>& numero, int paino, int vuosi) {
  long long b = 0, t = 0;
  for (int k = 0; k < OsaLuokkia; ++k) {
    b += static_cast<long long>(hintaPainot[k]) * raja[k] * raja[k];
    t += static_cast<long long>(hintaPainot[k]) * numero[k] * numero[k];
  }
  // For the editor's default car, B = 205 (the sum of the weights, with every limit 1) and T = 0.
  // The weight gives 500 for 1000 kg and the year gives 400 for 1990, so 205 + 500 + 400 - 1105 =
  // 0.
  return 3 * t + b + (1500 - paino) + 10LL * (vuosi - 1950) - 1105;
}

long long autonHinta(const AutoTiedot& a) {
  std::array<int, OsaLuokkia> numero{};
  for (int k = 0; k < OsaLuokkia; ++k) {
    if (a.Osa[k].empty()) continue;
    const auto& nimet = tunnetutOsat(k);
    // A negative limit makes the search range empty, and a limit past the list's end searches the
    // whole list, so `loppu` never leaves the list.
    auto loppu = nimet.begin() + std::clamp<long>(a.OsaRaja[k], 0, static_cast<long>(nimet.size()));
    auto osa = std::find(nimet.begin(), loppu, a.Osa[k]);
    if (osa != loppu) numero[k] = osanHintaNumero(k, static_cast<int>(osa - nimet.begin()));
  }
  return laskeAutonHinta(a.OsaRaja, numero, a.Paino, a.Vuosimalli);
}
