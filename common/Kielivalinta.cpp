/*
 * Picks the stored language and puts it into use. An empty value defers to the environment
 * variables in order, each checked against the installed catalogues; a number out of range or
 * without a catalogue gives Suomi.
 */
#include "common/Kielivalinta.h"

#include <cstdlib>

#include "common/Ini.h"

namespace kielivalinta {

kieli::Kieli lue(const std::filesystem::path& setup) {
  const std::string arvo = ini::getString(setup, Osio, Avain);
  if (arvo.empty())
    return kieli::ympäristöstä(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"), kieli::saatavilla);
  const int n = ini::getInt(setup, Osio, Avain);
  if (n < 0 || n >= kieli::Kieliä || !kieli::saatavilla(kieli::Kieli(n))) return kieli::Kieli::Suomi;
  return kieli::Kieli(n);
}

void otaKäyttöön() { kieli::valitse(lue(ini::setupFile())); }

}  // namespace kielivalinta
