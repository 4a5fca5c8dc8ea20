#include "career/season/AloitusSaannot.h"

#include <algorithm>

#include "career/model/Pelitilanne.h"
#include "career/model/TilanteenRajat.h"
#include "common/Ini.h"

const char* const Tiedote =
    "Pelvanto2 käyttää paikoin oikeita nimiä, ja osa pelin kuvista on löydetty verkkosivuilta, "
    "joiden omistajilla voi olla niihin oikeuksia. Jos katsot pelin loukkaavan tällaisia "
    "oikeuksia rahan tai kaupankäynnin kannalta, voit valittaa asiasta, niin vika korjataan. "
    "Oikeilla nimillä ei haeta rahaa, eikä niillä nosteta yhtään tuotetta toisen edelle.\n\n"
    "Pelvanto2:n tekijä";

std::optional<int> tiedotteenAskel(int vasen) {
  if (vasen > 210) return vasen - 30;
  return std::nullopt;
}

int uusiTaso(int taso, int muutos) { return std::clamp(taso + muutos, 0, 2); }

void lueAloitusasetukset(Pelitilanne& t) {
  // A speed outside the career's range counts as none (a new career then
  // takes its default): 0 or less would stop every screen sliding in.
  const int scrollaus = ini::getInt(ini::setupFile(), "Säädöt", "scrollaus", 0);
  const bool kelpaa = scrollaus >= rajat::ScrollausMin && scrollaus <= rajat::ScrollausMax;
  t.Scrollaus = kelpaa ? scrollaus : 0;
  t.AutoTallennus = ini::getInt(ini::setupFile(), "Säädöt", "autosave", 0) != 0;
}
