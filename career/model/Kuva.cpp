#include "career/model/Kuva.h"

#include "platform/Fault.h"
#include "platform/files.h"

Kuva Kuva::tavuista(std::string tavut) {
  Kuva k;
  k.tiedot = std::make_shared<const std::string>(std::move(tavut));
  return k;
}

Kuva lueKuva(std::string_view designPath, pictures::Size enintaan) {
  return lueKuvaTiedosto(files::resolve(designPath), enintaan);
}

Kuva lueKuvaTiedosto(const std::filesystem::path& polku, pictures::Size enintaan) {
  std::string tavut = files::readBytes(polku);
  // The format is recognised from the content, whatever the file's name
  // says, and the size from its header: a picture too big to be one of its
  // kind is refused before anything shows it.
  if (!pictures::fits(tavut, enintaan)) throw Fault(fault::InvalidPicture, polku.string());
  return Kuva::tavuista(std::move(tavut));
}

void kirjoitaKuva(const Kuva& k, std::string_view designPath) { kirjoitaKuvaTiedosto(k, files::resolve(designPath)); }

void kirjoitaKuvaTiedosto(const Kuva& k, const std::filesystem::path& polku) {
  if (!k.empty()) files::writeBytes(polku, *k.tiedot);
}
