#pragma once
// "Testaa autoasi" of the garage hub: a run against the test opponent
// through the race day's launch, for a car that is ready to race.
namespace ura {

class Ruudut;

inline constexpr const char* EiTestattavaa =
    "Et voi testaa autoasi, sinulla ei ole autoa tai siitä puuttuu osia.";

// The readiness check (what is missing in a message box, then the notice);
// a ready car goes to the launch. True when the run was started.
bool testaaAuto(Ruudut& r);

// The race day's launch of the test run (the wear and opponent files, then
// the shared race launch). It lives with the race-day screens.
bool kaynnistaTestiajo(Ruudut& r);

}  // namespace ura
