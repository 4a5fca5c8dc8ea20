#include "common/AutoHinta.h"

#include <algorithm>
#include <limits>

const std::array<int, OsaLuokkia> hintaPainot = {10, 10, 10, 10, 15, 10, 40, 10, 10, 7, 10, 10, 3, 50};

int osanHintaNumero(int k, int rivi) {
  if (rivi < 0) return 0;
  return (k == luokka::Turbo || k == luokka::Cooler) ? rivi + 2 : rivi;
}

long long laskeAutonHinta(const std::array<int, OsaLuokkia>& raja,
                          const std::array<int, OsaLuokkia>& numero, int paino, int vuosi) {
  // A damaged description may carry any 32-bit limit, weight or year: the
  // sums run in a type that holds every such figure exactly (64 bits of
  // mantissa) and the price stops at the ends of its range instead of
  // overflowing. Every real car's price is exact.
  long double b = 0, t = 0;
  for (int k = 0; k < OsaLuokkia; ++k) {
    b += static_cast<long double>(hintaPainot[k]) * raja[k] * raja[k];
    t += static_cast<long double>(hintaPainot[k]) * numero[k] * numero[k];
  }
  long double hinta = 3 * t + b + (1500.0L - paino) + 10.0L * (vuosi - 1950.0L) - 1105;
  constexpr long double ylin = static_cast<long double>(std::numeric_limits<long long>::max());
  if (hinta >= ylin) return std::numeric_limits<long long>::max();
  if (hinta <= -ylin) return std::numeric_limits<long long>::min();
  return static_cast<long long>(hinta);
}

long long autonHinta(const AutoTiedot& a) {
  std::array<int, OsaLuokkia> numero{};
  for (int k = 0; k < OsaLuokkia; ++k) {
    if (a.Osa[k].empty()) continue;
    const auto& nimet = tunnetutOsat(k);
    auto loppu = nimet.begin() + std::clamp<long>(a.OsaRaja[k], 0, static_cast<long>(nimet.size()));
    auto osa = std::find(nimet.begin(), loppu, a.Osa[k]);
    if (osa != loppu) numero[k] = osanHintaNumero(k, static_cast<int>(osa - nimet.begin()));
  }
  return laskeAutonHinta(a.OsaRaja, numero, a.Paino, a.Vuosimalli);
}
