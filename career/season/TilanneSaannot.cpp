/*
 * Reads the installation's sound file through a guarded line reader; nothing comes back only when
 * the file's lines cannot be read.
 */
#include "career/season/TilanneSaannot.h"

#include <memory>

#include "common/Guard.h"
#include "common/PrintFormReader.h"
#include "platform/files.h"

std::optional<ÄänetDat> lueÄänetDat(Guard& g) {
  std::vector<std::string> rivit;
  if (!g.step([&] { rivit = files::readLines(files::resolve("Data\\äänet.dat")); })) return std::nullopt;
  printform::Reader r(std::move(rivit), g, printform::Reader::End::EveryRead);
  ÄänetDat d;
  r.truth(d.musiikki);
  r.skip(2);
  long long voimakkuus = 0;
  // Narrowed to int only after a successful read.
  if (r.whole(voimakkuus)) d.voimakkuus = static_cast<int>(voimakkuus);
  r.skip();
  return d;
}
