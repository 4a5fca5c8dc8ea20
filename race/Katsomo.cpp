/*
 * Builds a sheet of sprite Images and hands out their pictures by sprite name. The constructor
 * makes 2 sides × 14 figures × 2 indexes = 56 crowd Images and 13 × 2 = 26 object Images.
 * loadPictures loads each one from a file named after the control. mask and image find a crowd
 * figure by its index (0 or 1) and an object by its suffix (V or M).
 */
#include "race/Katsomo.h"

#include "race/KisaKuvat.h"

namespace kisa {

using namespace forms;

const char* const Katsomo::Objects[13] = {"Puu1",    "Puu2",   "Puu3",    "Puska1",  "Puska2",
                                          "Kivi1",   "Puu4",   "Puu5",    "Puu6",    "Roskis1",
                                          "Kyltti1", "Kyltti2", "Hot1"};

namespace {
// A crowd name is one that begins with "Ukko" or "Ucco"; rfind at position 0 tests only the
// prefix.
bool isCrowd(std::string_view s) { return s.rfind("Ukko", 0) == 0 || s.rfind("Ucco", 0) == 0; }
}  // namespace

Katsomo::Katsomo() : Form("Katsomo") {
  for (const char* side : {"Ukko", "Ucco"})
    for (int n = 1; n <= 14; ++n)
      for (int i = 0; i < 2; ++i) add<Image>(side + std::to_string(n), i);
  for (const char* o : Objects) {
    add<Image>(std::string(o) + "V");
    add<Image>(std::string(o) + "M");
  }
}

void Katsomo::loadPictures(std::string& missing) {
  for (const auto& c : controls()) {
    auto& im = dynamic_cast<Image&>(*c);
    // An indexed control reads from a file such as "Ukko3_1"; an unindexed one uses its bare name,
    // such as "Puu1V".
    std::string file = im.index() >= 0 ? im.name() + "_" + std::to_string(im.index()) : im.name();
    kisakuvat::load(im, kisakuvat::spritePath(file), missing);
  }
}

const Picture* Katsomo::mask(std::string_view sprite) const {
  // The mask is index 0 for a crowd figure and the "V" Image for an object; a name the sheet lacks
  // gives null.
  auto* c = isCrowd(sprite) ? find(sprite, 0) : find(std::string(sprite) + "V");
  return c ? &static_cast<Image*>(c)->picture : nullptr;
}

const Picture* Katsomo::image(std::string_view sprite) const {
  // The image is index 1 for a crowd figure and the "M" Image for an object.
  auto* c = isCrowd(sprite) ? find(sprite, 1) : find(std::string(sprite) + "M");
  return c ? &static_cast<Image*>(c)->picture : nullptr;
}

}  // namespace kisa
