#pragma once
// The garage's "Testaa autoasi": a run of the car against an invisible
// 50-hp opponent, through the same launch as every race. Nothing of the
// career changes; the result is not read.
namespace ura {

class Ruudut;

inline constexpr const char* EiKoeajoa =
    "Et voi testaa autoasi, sinulla ei ole autoa tai siitä puuttuu osia.";

// Runs the readiness check (its message box names the first missing part,
// then the notice box says why there is no test drive); a ready car gets
// the wear and test-opponent files and the race program is started. True
// when the race program was started.
bool testaaAuto(Ruudut& r);

}  // namespace ura
