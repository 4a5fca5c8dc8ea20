/*
 * Reads the display options from the setup file, lays them over the desktop's mode and applies the
 * result. A file-level flag records whether quitting must put the desktop's mode back.
 */
#include "career/Naytto.h"

#include "common/Ini.h"
#include "platform/forms/Dialogs.h"

namespace {
bool vaihdettu = false;
}

NaytonAsetukset lueNaytonAsetukset() {
  const auto tiedosto = ini::setupFile();
  NaytonAsetukset a;
  a.resoPaalla = ini::getInt(tiedosto, "Näyttö", "ResoPäällä", 0);
  a.resX = ini::getInt(tiedosto, "Näyttö", "ResX", 0);
  a.resY = ini::getInt(tiedosto, "Näyttö", "Resy", 0);
  a.virkistys = ini::getInt(tiedosto, "Näyttö", "virkistys", 0);
  a.syvyys = ini::getInt(tiedosto, "Näyttö", "syvyys", 0);
  return a;
}

display::Mode haluttuTila(const NaytonAsetukset& a, const display::Mode& alku) {
  display::Mode m = alku;
  // Only a ResoPäällä of exactly 1 takes ResX and Resy. With 1, 1024 and 768 and the rest at 0,
  // the result is 1024 x 768 at the desktop's own depth and refresh.
  if (a.resoPaalla == 1) {
    m.width = a.resX;
    m.height = a.resY;
  }
  if (a.syvyys > 0) m.bitsPerPixel = a.syvyys;
  if (a.virkistys > 0) m.refresh = a.virkistys;
  return m;
}

void ResonVaihto() {
  const display::Mode alku = display::desktop();
  const display::Mode haluttu = haluttuTila(lueNaytonAsetukset(), alku);
  // The flag is cleared first, so after a refused mode palautaNaytto does nothing.
  vaihdettu = false;
  // The desktop's own mode is what the window already shows.
  if (haluttu == alku || (display::offers(haluttu) && display::change(haluttu))) {
    vaihdettu = true;
    return;
  }
  forms::MsgBox(VirheellinenNaytto);
}

bool nayttoVaihdettu() { return vaihdettu; }

void palautaNaytto() {
  if (vaihdettu) display::restore();
}
