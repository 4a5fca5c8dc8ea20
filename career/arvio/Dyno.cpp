/*
 * Runs one headless race with seed 1 on a recomputed copy of the car in use. Mittari reads the
 * race state each tick and records a point before handing the tick to the standard driver. dynoRpm
 * and dynoVeto convert the race's units, and huippu picks the point of greatest drive.
 * ratkaisevatLuvut formats the recomputed figures the race drives with.
 */
#include "career/arvio/Dyno.h"

#include <algorithm>
#include <cmath>

#include "career/arvio/Arvio.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/season/KisaTilaus.h"
#include "common/Rnd.h"
#include "race/HeadlessRace.h"

namespace {

// The standard driver, writing down each tick in gear.
class Mittari : public kisa::Driver {
 public:
  explicit Mittari(Dyno& d) : d_(d) {}
  kisa::RaceInput input(const kisa::RaceSimulation& race) override {
    const kisa::RaceState& s = race.s;
    // Ticks before launch, in neutral or during a gear change add no point.
    if (s.launched && s.engineOn && s.shiftCounter == 0 && s.gearNo > 0 && s.running)
      d_.pisteet.push_back({dynoRpm(s.rph), dynoVeto(s.gearDriveStep), s.gearNo});
    return kuski_.input(race);
  }

 private:
  Dyno& d_;
  kisa::Kuljettaja kuski_;
};

}  // namespace

// Revs 26 give 6500 rpm.
int dynoRpm(double rph) { return static_cast<int>(std::lround(rph * 250)); }
// Step × 0.5 position units × 0.8 km/h per unit ÷ 0.2 s a tick, so a step of 1 gives 2 km/h per
// second.
double dynoVeto(int gearDriveStep) { return gearDriveStep * 0.5 * 0.8 / 0.2; }

DynoPiste Dyno::huippu() const {
  if (pisteet.empty()) return {};
  return *std::max_element(pisteet.begin(), pisteet.end(),
                           [](const DynoPiste& a, const DynoPiste& b) { return a.veto < b.veto; });
}

std::optional<Dyno> dyno(const Pelitilanne& t) {
  Pelitilanne u = t;
  if (!valmiusPuute(u).empty()) return std::nullopt;
  laskeTekniikka(u);
  Dyno d;
  d.rajoitin = 250 * u.Rajoitin;
  Mittari mittari(d);
  Rnd r(1);
  const kisa::HeadlessOutcome out = kisa::runHeadless(arvioTilaus(kisaAuto(u)).files(), mittari, r, ArvioJakso);
  if (out.faults > 0 || d.pisteet.empty()) return std::nullopt;
  return d;
}

std::string ratkaisevatLuvut(const Pelitilanne& t) {
  Pelitilanne u = t;
  laskeTekniikka(u);
  std::string ahto = u.Turbollinen ? singleNaytolla(u.Ahtopaine) + " bar" : "ei turboa";
  std::string vaihto = aikaTekstina(u.Vaihtoaika * 0.2);
  return std::to_string(u.Vaihteita) + " vaihdetta (" + u.Vaihteistotyyppi + "), vaihto " + vaihto +
         ", pito " + std::to_string(u.Pitoarvo) + ", raja " + std::to_string(250 * u.Rajoitin) +
         " rpm, ahto " + ahto;
}
