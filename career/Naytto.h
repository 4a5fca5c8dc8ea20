#pragma once
// The display mode the options ask for, applied when the program starts and
// put back by both ways of quitting.
//
// Section "Näyttö" of `Data\setup.ini`: with "ResoPäällä" 1 the game runs
// full screen in the mode "ResX" x "Resy"; "syvyys" (bits per pixel) and
// "virkistys" (Hz), when above 0, narrow the mode further, also on the
// desktop's own size. Without any of these the game runs full screen on the
// desktop's mode, scaled, and nothing is changed.
#include "platform/display.h"

struct NaytonAsetukset {
  int resoPaalla = 0;
  int resX = 0, resY = 0;
  int virkistys = 0;
  int syvyys = 0;
};

NaytonAsetukset lueNaytonAsetukset();

// The desktop's mode with the settings laid over it.
display::Mode haluttuTila(const NaytonAsetukset& a, const display::Mode& alku);

inline constexpr const char* VirheellinenNaytto =
    "Olet asetuksista valinnut näytölle virheelliset asetukset. Palauta alkuperäiset asetukset, "
    "tai jätä asetukset tyhjäksi. Ongelman jatkuessa asenna peli uudestaan, tai ota yhteyttä "
    "tekijään.";

// Applies the mode of the options. A mode the display does not offer, or one
// it refuses, is explained with a message box and the game stays in the
// desktop's mode. Sets what `nayttoVaihdettu` answers.
void ResonVaihto();
// True when the start changed (or confirmed) the display mode, so that
// quitting has to put it back.
bool nayttoVaihdettu();
// Puts the desktop's mode back when the start changed it.
void palautaNaytto();
