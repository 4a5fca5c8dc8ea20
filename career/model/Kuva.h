#pragma once
// A picture the career record holds (the car's, the signed sponsor's) without
// knowing how pictures are drawn: the bytes of its file as they were read.
// The screens decode it to show it (career/KuvaNaytto.h); the saved game, the
// garage and the race order write the same bytes out again.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/PictureHeader.h"

struct Kuva {
  std::shared_ptr<const std::string> tiedot;  // null: no picture at all (`Tyhjä`)

  bool empty() const { return !tiedot; }
  // Two pictures are the same when they are the same read picture.
  bool operator==(const Kuva& o) const { return tiedot == o.tiedot; }

  static Kuva tavuista(std::string tavut);
};

// Reads a picture file by its path inside the installation folder. A missing
// file is fault 53 (76 without its folder); a file that is none of the
// picture formats the game reads (JPEG, PNG, BMP, GIF), or whose header
// claims more than `enintaan` (pictures::MaxCar for a car), is fault 481.
Kuva lueKuva(std::string_view designPath, pictures::Size enintaan = pictures::MaxAny);
Kuva lueKuvaTiedosto(const std::filesystem::path& polku, pictures::Size enintaan = pictures::MaxAny);
// Writes the picture's bytes in place of the file, all or nothing. Writing
// the empty picture is a no-op.
void kirjoitaKuva(const Kuva& k, std::string_view designPath);
void kirjoitaKuvaTiedosto(const Kuva& k, const std::filesystem::path& polku);
