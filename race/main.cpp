// The race program: one race from the race order in its own folder, then
// the result files for the career program.
#include <exception>

#include "common/FaultHandler.h"
#include "common/Guard.h"
#include "common/Ini.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/forms/forms.h"
#include "race/Kisa.h"
#include "race/KisaAanet.h"

using namespace kisa;

int main() {
  valitseÄänet(ÄäniOhjelma::Kisa);
  files::initInstallDir(1);  // the program lives in Data

  // However the program ends (the fault handler's "No", the window closed on
  // the results board, a fault before the race screen exists), the career
  // program gets a result and stops waiting. In place before anything can fail.
  RaceSimulation* race = nullptr;
  forms::addEndHook([&race] {
    if (!race) {
      Guard quiet([](const Fault&) {});
      writeResultFiles([](std::string_view name, const std::vector<std::string>& lines) {
        files::writeLines(files::resolve("Data\\" + std::string(name)), lines);
      }, false, quiet);
      return;
    }
    if (race->resultWritten()) return;
    race->onFault = [](const Fault&) {};
    race->writeResult();
  });

  try {
    files::removeStaleTemporaries("Data");
    forms::App& app = forms::App::get();
    app.init("kisa", "PELVANTO2_RACE_SCRIPT");  // its own script, apart from the career's
    process::endWithParent();  // a race left behind by its career ends, writing its result
    rng().randomize();

    KisaÄänet sound(äänet());
    Pohja pohja;
    Kisa kisa(pohja, sound, rng());
    race = &kisa.simulation();
    // A fault that leaves this block takes the race with it; the hook then
    // writes the lost race itself.
    struct Forget {
      RaceSimulation*& r;
      ~Forget() { r = nullptr; }
    } forget{race};
    race->tickPeriod = RaceSimulation::tickPeriodFor(ini::getInt(ini::setupFile(), "Säädöt", "nopeus", 1));
    race->accessCode = ini::getString(ini::setupFile(), "Säädöt", "koodi", "vorka");

    kisa.runProgram();
  } catch (const std::exception&) {
    handleFault(toFault(std::current_exception()));
    forms::endProgram(FaultHandler::kExitCode);
  }
}
