// libFuzzer target for the saved-game reader: any bytes as a .sav file. The
// reader may only meet the faults it reports (bad number, too big, end of
// file, the missing picture); whatever it loaded, written out again, must
// read back without a fault to the very same lines; and a career the loader
// would take (every field in the career's ranges) runs the technical model
// without a fault, under the sanitizers' eyes.
#include "bench/fuzz/career_fuzz_support.h"
#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/model/TechnicalModel.h"
#include "career/model/TilanteenRajat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path kuva = "/nonexistent/pelvanto2-fuzz.kuv";
  Pelitilanne t;
  Guard g(fuzz::expectedFault);
  tilanneRiveista(fuzz::linesOf(data, size), t, g, kuva);

  std::vector<std::string> kirjoitettu = tilanneRiveiksi(t);
  Pelitilanne uudelleen;
  Guard tiukka(fuzz::noFault);
  fuzz::check(tilanneRiveista(kirjoitettu, uudelleen, tiukka, kuva));
  fuzz::check(tilanneRiveiksi(uudelleen) == kirjoitettu);

  if (!rajanYlitys(t)) {
    Guard saannot(fuzz::noFault);
    saannot.step([&] { laskeTekniikka(t); });
  }
  return 0;
}
