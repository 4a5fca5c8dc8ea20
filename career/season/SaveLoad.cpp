#include "career/season/SaveLoad.h"

#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/model/TechnicalModel.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"

bool tallennaTilanne(Pelitilanne& t, std::string_view nimi, Guard& g) {
  g.step([&] { laskeTekniikka(t); });
  LataaSarjat(t, g);
  return kirjoitaTilanne(t, nimi, g);
}

bool tallennaTilanne(Pelitilanne& t, std::string_view nimi) {
  Guard g;
  return tallennaTilanne(t, nimi, g);
}

bool avaaTilanne(std::string_view nimi, Pelitilanne& t, Guard& g) {
  // A damaged save has changed nothing, and the rosters on disk stay those
  // of the career in memory.
  if (lueTilanne(nimi, t, g) != Luku::Ehja) return false;
  int ennen = g.faults();
  Tiedostoon(t, g);
  return g.faults() == ennen;
}

bool avaaTilanne(std::string_view nimi, Pelitilanne& t) {
  Guard g;
  return avaaTilanne(nimi, t, g);
}
