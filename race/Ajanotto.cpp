#include "race/Ajanotto.h"

#include <cmath>

#include "race/Layout.h"
#include "race/Luvut.h"

namespace kisa {

namespace matka {

namespace {
constexpr double Alku = layout::CarStartTop, Maali = layout::FinishTop;
constexpr double JalkaM = 0.3048;
}  // namespace

double metreinä(double top) { return (top - Alku) / (Maali - Alku) * NeljännesmailiM; }

double top(double metrit) { return Alku + metrit / NeljännesmailiM * (Maali - Alku); }

double merkinMetrit(Merkki m) {
  switch (m) {
    case Merkki::Jalkaa60: return 60 * JalkaM;
    case Merkki::Jalkaa330: return 330 * JalkaM;
    case Merkki::Maili8: return NeljännesmailiM / 2;
    case Merkki::Jalkaa1000: return 1000 * JalkaM;
    case Merkki::Maili4: return NeljännesmailiM;
  }
  return NeljännesmailiM;
}

}  // namespace matka

namespace {
// A tick of the race clock is 0.2 s: 20 hundredths.
constexpr int SadasosaaTikissä = 20;
int nopeus(int askel) { return static_cast<int>(std::floor(askel * 0.8)); }
}  // namespace

Ajanotto::Ajanotto() {
  for (Auto& a : auto_) a.top = layout::CarStartTop;
}

void Ajanotto::paikka(Kaista k, int kello, double top, int askel) {
  Auto& a = auto_[int(k)];
  if (!a.liikkunut && top > a.top) {
    a.liikkunut = true;
    if (k == Kaista::Vastus) a.v.reaktio = kello * SadasosaaTikissä;
  }
  for (int i = 0; i < Merkkejä; ++i) {
    if (a.v.aika[i] >= 0) continue;
    const Merkki m = static_cast<Merkki>(i);
    if (m == Merkki::Maili4) {
      // The line as the race judges it: the top below the screen's bottom.
      if (top <= layout::FinishTop) continue;
      a.v.aika[i] = kello * SadasosaaTikissä;
      a.v.nopeus4 = nopeus(askel);
      a.maali = kello;
      continue;
    }
    const double merkki = matka::top(matka::merkinMetrit(m));
    if (top < merkki) continue;
    // Between the last position and this one, time runs evenly with the way.
    double osuus = top > a.top ? (merkki - a.top) / (top - a.top) : 1;
    if (osuus < 0) osuus = 0;
    const double tikit = a.kello + osuus * (kello - a.kello);
    a.v.aika[i] = luvut::int32(tikit * SadasosaaTikissä);
    if (m == Merkki::Maili8) a.v.nopeus8 = nopeus(askel);
  }
  a.kello = kello;
  a.top = top;
  // The gap where the first car crossed, once both cars have moved in that
  // tick (the opponent moves after the player).
  if (k == Kaista::Vastus && eroDm_ < 0 && (auto_[0].maali >= 0 || auto_[1].maali >= 0)) {
    const double ero = std::fabs(matka::metreinä(auto_[0].top) - matka::metreinä(auto_[1].top));
    eroDm_ = luvut::int32(ero * 10);
  }
}

}  // namespace kisa
