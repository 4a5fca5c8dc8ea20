// libFuzzer target for the career number: any bytes as TilanneNro.dat. The
// number handed out is the line plus one (a negative line stands, as the file
// allows), and the line written
// for a new career reads back as the same number.
#include <climits>

#include "bench/fuzz/career_fuzz_support.h"
#include "career/model/SavedGame.h"
#include "common/Rnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = fuzz::scratchInstall();
  fuzz::writeRaw(dir / "Data/TilanneNro.dat", data, size);
  Rnd r(3);
  Guard g(fuzz::expectedFault);
  int nro = lueTilanneNro(r, g).nro;
  if (nro == INT_MAX) return 0;  // the next one would not fit: told as a fault, as it should
  kirjoitaTilanneNro(nro);
  Guard strict(fuzz::noFault);
  TilanneNroLuku uudelleen = lueTilanneNro(r, strict);
  fuzz::check(!uudelleen.puuttui && uudelleen.nro == nro + 1);
  return 0;
}
