// libFuzzer target for the roster reader: any bytes split at NUL bytes into
// the four files of one series (names, points, cars, hp; missing parts leave
// their column empty). Reading may only meet its own faults; the points sort
// must leave the same rows, ordered by points, highest first.
#include <algorithm>

#include "bench/fuzz/career_fuzz_support.h"
#include "career/season/Rosters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SarjaTaulukko taulu;  // sixteen rows of empty texts
  Guard g(fuzz::expectedFault);
  std::size_t alku = 0;
  for (int sarake = 0; sarake < 4 && alku <= size; ++sarake) {
    const std::uint8_t* loppu = std::find(data + alku, data + size, 0);
    std::size_t pituus = static_cast<std::size_t>(loppu - (data + alku));
    sarakeRiveista(fuzz::linesOf(data + alku, pituus), sarake, taulu, g);
    alku += pituus + 1;
  }

  SarjaTaulukko jarjestetty = taulu;
  jarjestaSarja(jarjestetty);
  fuzz::check(std::is_permutation(jarjestetty.begin(), jarjestetty.end(), taulu.begin()));
  for (int i = 1; i < SarjanKuljettajat; ++i)
    fuzz::check(pisteetArvona(jarjestetty[i - 1][sarake::Pisteet]) >=
                pisteetArvona(jarjestetty[i][sarake::Pisteet]));
  return 0;
}
