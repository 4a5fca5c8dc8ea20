#include "career/season/TilanneSaannot.h"

#include <memory>

#include "common/Guard.h"
#include "common/PrintForm.h"
#include "platform/files.h"

std::optional<ÄänetDat> lueÄänetDat(Guard& g) {
  std::unique_ptr<printform::Reader> r;
  if (!g.step([&] { r = std::make_unique<printform::Reader>(files::resolve("Data\\äänet.dat")); }))
    return std::nullopt;
  ÄänetDat d;
  g.step([&] { d.musiikki = r->truth(); });
  g.step([&] { r->skip(2); });
  g.step([&] { d.voimakkuus = static_cast<int>(r->whole()); });
  g.step([&] { r->skip(); });
  return d;
}
