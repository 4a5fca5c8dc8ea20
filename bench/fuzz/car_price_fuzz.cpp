// libFuzzer target for the dealer price of a car: any bytes as a .car.nfo
// description, then its price. Reading meets only its own faults, and the
// price of whatever was read is worked out without overflow (the sanitizer
// reports any) and does not depend on anything but the description.
#include "bench/fuzz/career_fuzz_support.h"
#include "common/AutoHinta.h"
#include "common/CarFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AutoTiedot a;
  Guard g(fuzz::expectedFault);
  autoTiedotRiveista(fuzz::linesOf(data, size), a, g);
  long long hinta = autonHinta(a);
  fuzz::check(autonHinta(a) == hinta);
  return 0;
}
