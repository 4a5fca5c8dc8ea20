#pragma once
// The computer information page: processor, system, desktop mode and whether
// the sound starts, as the lines the list `Tiedot` shows.
#include <string>
#include <string_view>
#include <vector>

namespace asetukset {

struct Prosessori {
  std::string nimi;
  int mhz = 0;
};
// From the text of /proc/cpuinfo: the first "model name" and "cpu MHz";
// empty name when there is none.
Prosessori prosessoriTiedoista(std::string_view cpuinfo);

struct TietokoneTiedot {
  Prosessori prosessori;
  std::string järjestelmä;  // "" when unknown
  int leveys = 0, korkeus = 0, bitit = 0;
  bool äänetToimivat = false;
};
// Reads this machine (the sound check is the caller's).
TietokoneTiedot tämäTietokone();
std::vector<std::string> tiedotRiveiksi(const TietokoneTiedot& t);

}  // namespace asetukset
