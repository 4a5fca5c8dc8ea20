#include "career/menu/Salasanat.h"

#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/Ini.h"

Salasanat lueSalasanat() {
  Salasanat s;
  s.raha = ini::getString(ini::setupFile(), "Säädöt", "rahasana", s.raha);
  s.sarja = ini::getString(ini::setupFile(), "Säädöt", "sarjasana", s.sarja);
  return s;
}

bool kaytaSalasanaa(Pelitilanne& t, const Salasanat& sanat, std::string_view sana) {
  if (sana.empty()) return false;
  bool osui = false;
  if (sana == sanat.raha) {
    t.Raha += SalasananRaha;
    osui = true;
  }
  if (sana == sanat.sarja) {
    // The player's roster row goes along, or they would race in one series
    // and stand in another.
    Guard g;
    g.step([&] { siirraPelaajaSarjaan(t, sarjaNimella(SalasananSarja)); });
    t.Divisioona = SalasananSarja;
    osui = true;
  }
  return osui;
}
