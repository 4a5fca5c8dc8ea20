// libFuzzer target for the car-description reader: any bytes as a .car.nfo
// file. Only the reader's own faults may occur, and the record it read,
// written as a description and read again, must come back unchanged.
#include "bench/fuzz/career_fuzz_support.h"
#include "common/CarFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AutoTiedot a;
  Guard g(fuzz::expectedFault);
  autoTiedotRiveista(fuzz::linesOf(data, size), a, g);

  std::vector<std::string> rivit = autoTiedotRiveiksi(a);
  fuzz::check(rivit.size() == 35 && rivit.back().empty());
  AutoTiedot uudelleen;
  Guard tiukka(fuzz::noFault);
  fuzz::check(autoTiedotRiveista(rivit, uudelleen, tiukka));
  fuzz::check(uudelleen == a);
  return 0;
}
