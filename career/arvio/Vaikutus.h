#pragma once
// What a purchase would do to the car in use, before the money is spent: a
// part from the shop or an operation of the workshop is tried on a copy of
// the record with the garage's and the workshop's own rules, and the
// figures before and after are compared (power, boost, gearbox, grip, fuel,
// and the estimated time from the headless race). A part the car refuses
// says why in short, the way the fitting screen would refuse it.
#include <string>
#include <vector>

struct Pelitilanne;
struct Tyosto;

struct Vaikutus {
  // "" when it can be had; otherwise why not ("ei sovi: 4-sylinterinen
  // moottori", "ei mahdollinen: ei turboa", "tehty jo").
  std::string este;
  // The figures that change, "Teho : 68 → 85 Hp", ending with the estimated
  // time; with nothing changing, one line that says so.
  std::vector<std::string> rivit;
};

// The shop's part `osa` in place of the part of its slot: the slot's part
// and what hangs on it come off, the new part goes on, and what came off
// goes back where it still fits (a head that does not suit a new engine's
// cylinders stays off, and the lines say so). The ignition stays as set,
// although a new engine draws it anew when it is really fitted.
Vaikutus osanVaikutus(const Pelitilanne& t, const std::string& osa);

// The workshop's operation: done already, not possible and why, or its effect.
Vaikutus tyostonVaikutus(const Pelitilanne& t, const Tyosto& o);
