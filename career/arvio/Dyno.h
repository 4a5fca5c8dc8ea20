#pragma once
// The dyno chart of the car in use, from the race itself: the car is driven
// headless at full throttle by the standard good driver (career/arvio/
// Arvio.h) and each tick in gear gives a point, the engine's revs and the
// drive the race adds at them. The drive is shown as the speed it adds, in
// km/h per second of race time: a tick is 0.2 s, and a unit of drive moves
// the car 0.5 position units a tick, 0.4 km/h on the race's speedometer.
#include <optional>
#include <string>
#include <vector>

struct Pelitilanne;

struct DynoPiste {
  int rpm = 0;         // revs: the race's unit x 250, as the rev limiter counts
  double veto = 0;     // km/h per second
  int vaihde = 0;      // the gear it was measured in
  bool operator==(const DynoPiste&) const = default;
};

struct Dyno {
  std::vector<DynoPiste> pisteet;  // in the order the race ran them
  int rajoitin = 0;                // the limiter, rpm
  DynoPiste huippu() const;        // the strongest point
  bool operator==(const Dyno&) const = default;
};

// Nothing for a car that is not ready to race or that the race faults on.
std::optional<Dyno> dyno(const Pelitilanne& t);

// The figures of the race's drive units, for the test that checks them
// against a race: rpm of a revs value, km/h per second of a drive step.
int dynoRpm(double rph);
double dynoVeto(int gearDriveStep);

// The figures of the car in use that the race drives with, with units:
// "5 vaihdetta (Manual), vaihto 1,0 s, pito 3, raja 6500 rpm, ahto 0,7 bar"
// (the body's weight is left out: the race does not use it).
std::string ratkaisevatLuvut(const Pelitilanne& t);
