#pragma once
// Pictures for the career record in tests: small flat bitmaps as the bytes a
// picture file would hold, and their width read back.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "career/model/Kuva.h"
#include "platform/files.h"
#include "platform/forms/Picture.h"

inline Kuva testiKuva(int leveys, int korkeus, forms::Color vari = forms::Color{}) {
  const std::filesystem::path tmp = std::filesystem::temp_directory_path() /
                                    ("pelvanto2-testikuva-" + std::to_string(::getpid()) + ".bmp");
  forms::Picture::filled(leveys, korkeus, vari).save(tmp);
  std::string tavut = files::readBytes(tmp);
  std::filesystem::remove(tmp);
  return Kuva::tavuista(std::move(tavut));
}

// 0 for the empty picture.
inline int kuvanLeveys(const Kuva& k) { return k.empty() ? 0 : forms::Picture::fromBytes(*k.tiedot).width(); }
