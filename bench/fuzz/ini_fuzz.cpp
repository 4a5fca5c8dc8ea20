// libFuzzer target for the options file parser: any bytes as setup.ini.
// Lookups never fail; a key written with set() reads back as written, and
// every other key of the file keeps its value.
#include <string>

#include "bench/fuzz/career_fuzz_support.h"
#include "common/Ini.h"

namespace {
const char* const kSections[] = {"Musat", "Säädöt", "Näyttö", "", "x"};
const char* const kKeys[] = {"hz", "MusaPäällä", "ResX", "rahasana", "", "a"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ini::Profile p(fuzz::linesOf(data, size));
  for (const char* s : kSections)
    for (const char* k : kKeys) {
      p.getInt(s, k, 7);
      p.value(s, k);
    }
  ini::Profile changed = p;
  changed.set("Musat", "wavevolume", "55");
  fuzz::check(changed.getInt("Musat", "wavevolume") == 55);
  for (const char* s : kSections)
    for (const char* k : kKeys)
      if (std::string(s) != "Musat" || std::string(k) != "wavevolume")
        fuzz::check(changed.value(s, k) == p.value(s, k));
  return 0;
}
