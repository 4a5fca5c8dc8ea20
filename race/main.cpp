// The race program: one race from the race order in its own folder, then
// the result files for the career program.
#include "common/Ini.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "platform/forms/forms.h"
#include "race/Kisa.h"
#include "race/KisaAanet.h"

using namespace kisa;

int main() {
  valitseÄänet(ÄäniOhjelma::Kisa);
  files::initInstallDir(1);  // the program lives in Data
  forms::App& app = forms::App::get();
  app.init("kisa", "PELVANTO2_RACE_SCRIPT");  // its own script, apart from the career's
  rng().randomize();

  KisaÄänet sound(äänet());
  Pohja pohja;
  Kisa kisa(pohja, sound, rng());
  RaceSimulation& race = kisa.simulation();
  race.tickPeriod = RaceSimulation::tickPeriodFor(ini::getInt(ini::setupFile(), "Säädöt", "nopeus", 1));
  race.accessCode = ini::getString(ini::setupFile(), "Säädöt", "koodi", "vorka");

  // However the program ends (the fault handler's "No", the window closed on
  // the results board), the career program gets a result and stops waiting.
  forms::addEndHook([&race] {
    if (race.resultWritten()) return;
    race.onFault = [](const Fault&) {};
    race.writeResult();
  });

  kisa.load();  // the load event runs the start-up sequence and the race
  app.run();
  forms::endProgram(0);
}
