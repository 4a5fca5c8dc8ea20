// libFuzzer target for the garage car file (Data\talli\<entry>.dat): any
// bytes as its lines. The reader may only meet the faults it reports; a car
// read whole, written out again, reads back to the very same lines; and a
// car the garage would let out (the career it makes keeps the career's
// ranges) runs the technical model without a fault.
#include "bench/fuzz/career_fuzz_support.h"
#include "career/garage/TallissaSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/model/TilanteenRajat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TalliAuto a;
  Guard g(fuzz::expectedFault);
  if (!talliRiveista(fuzz::linesOf(data, size), a, g)) return 0;

  const std::vector<std::string> kirjoitettu = talliRiveiksi(a);
  TalliAuto uudelleen;
  Guard tiukka(fuzz::noFault);
  fuzz::check(talliRiveista(kirjoitettu, uudelleen, tiukka));
  fuzz::check(talliRiveiksi(uudelleen) == kirjoitettu);

  Pelitilanne t;
  aloitaUusiTilanne(t, "Pelaaja", 10000);
  palautaAuto(t, a);
  if (!rajanYlitys(t)) {
    Guard saannot(fuzz::noFault);
    saannot.step([&] { laskeTekniikka(t); });
  }
  return 0;
}
