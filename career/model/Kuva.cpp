/*
 * Reads and writes picture files as raw bytes held in a shared, immutable buffer, and accepts a
 * file only when its leading bytes match one of four picture signatures.
 */
#include "career/model/Kuva.h"

#include "platform/Fault.h"
#include "platform/files.h"

namespace {

// An input shorter than the prefix gives a shorter substring, so it never matches.
bool alkaa(std::string_view tavut, std::string_view alku) { return tavut.substr(0, alku.size()) == alku; }

// The formats are recognised from the content, whatever the file's name says.
bool onKuva(std::string_view t) {
  return alkaa(t, "\xFF\xD8\xFF") || alkaa(t, "\x89PNG") || alkaa(t, "BM") || alkaa(t, "GIF8");
}

}  // namespace

Kuva Kuva::tavuista(std::string tavut) {
  Kuva k;
  // Copies share this buffer; since equality compares the pointer, two reads of the same file
  // count as different pictures.
  k.tiedot = std::make_shared<const std::string>(std::move(tavut));
  return k;
}

Kuva lueKuva(std::string_view designPath) { return lueKuvaTiedosto(files::resolve(designPath)); }

Kuva lueKuvaTiedosto(const std::filesystem::path& polku) {
  std::string tavut = files::readBytes(polku);
  if (!onKuva(tavut)) throw Fault(fault::InvalidPicture, polku.string());
  return Kuva::tavuista(std::move(tavut));
}

void kirjoitaKuva(const Kuva& k, std::string_view designPath) { kirjoitaKuvaTiedosto(k, files::resolve(designPath)); }

void kirjoitaKuvaTiedosto(const Kuva& k, const std::filesystem::path& polku) {
  if (!k.empty()) files::writeBytes(polku, *k.tiedot);
}
