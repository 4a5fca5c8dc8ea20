#include "career/season/SaveLoad.h"

#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/model/TechnicalModel.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/PrintForm.h"

namespace {

// Everything a save keeps of the career: its lines and its loan.
std::vector<std::string> tallennettava(const Pelitilanne& t) {
  std::vector<std::string> rivit = tilanneRiveiksi(t);
  rivit.push_back(printform::shown(t.Velka));
  return rivit;
}

}  // namespace

bool tallennaTilanne(Pelitilanne& t, std::string_view nimi, Guard& g) {
  g.step([&] { laskeTekniikka(t); });
  LataaSarjat(t, g);
  if (!kirjoitaTilanne(t, nimi, g)) return false;
  t.Tallennettu = tallennettava(t);
  return true;
}

bool tallennaTilanne(Pelitilanne& t, std::string_view nimi) {
  Guard g;
  return tallennaTilanne(t, nimi, g);
}

bool avaaTilanne(std::string_view nimi, Pelitilanne& t, Guard& g) {
  // A damaged save has changed nothing, and the rosters on disk stay those
  // of the career in memory.
  if (lueTilanne(nimi, t, g) != Luku::Ehja) return false;
  t.Tallennettu = tallennettava(t);
  int ennen = g.faults();
  Tiedostoon(t, g);
  return g.faults() == ennen;
}

bool avaaTilanne(std::string_view nimi, Pelitilanne& t) {
  Guard g;
  return avaaTilanne(nimi, t, g);
}

bool muuttunutTallennuksesta(const Pelitilanne& t) { return t.uraKaynnissa() && tallennettava(t) != t.Tallennettu; }
