// libFuzzer target for the part catalogues: the first byte picks a category
// and how many lines are asked for, the rest is the catalogue file. The
// reader returns at most the lines asked for, each as it is in the file, and
// tells a short file with fault 62 only.
#include "bench/fuzz/career_fuzz_support.h"
#include "common/Catalogues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzz::scratchInstall();
  const int k = data[0] % OsaLuokkia;
  const int n = static_cast<int>(data[0] / OsaLuokkia) - 2;
  fuzz::writeRaw(files::resolve(luettelonPolku(k)), data + 1, size - 1);
  const std::vector<std::string> lines = fuzz::linesOf(data + 1, size - 1);
  int faults = 0;
  Guard g([&](const Fault& f) {
    fuzz::check(f.code() == fault::InputPastEnd);
    ++faults;
  });
  std::vector<std::string> names = lueLuettelo(k, n, g);
  const std::size_t wanted = n > 0 ? static_cast<std::size_t>(n) : 0;
  fuzz::check(names.size() == std::min(wanted, lines.size()));
  for (std::size_t i = 0; i < names.size(); ++i) fuzz::check(names[i] == lines[i]);
  fuzz::check(faults == (lines.size() < wanted ? 1 : 0));
  for (const std::string& name : names) fuzz::check(osanSija(k, name) >= 0);
  return 0;
}
