#include "career/menu/IlmoitusHistoria.h"

#include <algorithm>

IlmoitusNakyma koostaIlmoitus(const std::string& teksti, std::vector<std::string>& lista) {
  if (lista.size() > HistoriaaMuistissa)
    lista.erase(lista.begin(), lista.end() - static_cast<std::ptrdiff_t>(HistoriaaMuistissa));
  IlmoitusNakyma n;
  n.teksti = teksti;
  const std::size_t alku = lista.size() > HistoriaRiveja ? lista.size() - HistoriaRiveja : 0;
  for (std::size_t i = alku; i < lista.size(); ++i) {
    // An empty line fills no row, so the next line takes the same row.
    auto tyhja = std::find_if(n.historia.begin(), n.historia.end(), [](auto& r) { return r.empty(); });
    if (tyhja != n.historia.end()) *tyhja = lista[i];
  }
  return n;
}
