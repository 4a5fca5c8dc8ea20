// libFuzzer target for loading a saved game, which rewrites the 28 roster
// files: any bytes as the .sav. A save that does not read whole must leave
// the rosters on disk byte for byte as they were; one that does must leave
// exactly its own tables there.
#include <map>

#include "bench/fuzz/career_fuzz_support.h"
#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/season/Rosters.h"
#include "career/season/SaveLoad.h"

namespace {
std::map<std::string, std::string> rosterBytes() {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(fuzz::scratchInstall() / "Data/nimet"))
    out[e.path().filename().string()] = files::readBytes(e.path());
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = fuzz::scratchInstall();
  Pelitilanne before;
  for (int s = 0; s < SarjojenMaara; ++s)
    for (int r = 0; r < SarjanKuljettajat; ++r)
      before.Kilpailijat[s][r] = {"Kuski " + std::to_string(r), std::to_string(16 - r), "Auto", " 100 "};
  Guard strict(fuzz::noFault);
  Tiedostoon(before, strict);
  const auto rostersBefore = rosterBytes();

  fuzz::writeRaw(dir / "Data/tilanteet/F.sav", data, size);
  Pelitilanne t = before;
  t.PelaajanNimi = "ennallaan";
  Guard g(fuzz::expectedFault);
  if (!avaaTilanne("F", t, g)) {
    fuzz::check(t.PelaajanNimi == "ennallaan");
    fuzz::check(rosterBytes() == rostersBefore);
  } else {
    Pelitilanne onDisk;
    LataaSarjat(onDisk, strict);
    Pelitilanne sorted = t;
    for (auto& taulu : sorted.Kilpailijat) jarjestaSarja(taulu);
    fuzz::check(onDisk.Kilpailijat == sorted.Kilpailijat);
  }
  return 0;
}
