// The race program: one race from the race order in its own folder, then
// the result files for the career program.
#include <exception>

#include "common/FaultHandler.h"
#include "common/Guard.h"
#include "common/Ini.h"
#include "common/Kielivalinta.h"
#include "common/Nappaimet.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "platform/forms/Startup.h"
#include "platform/process.h"
#include "platform/forms/forms.h"
#include "race/Kisa.h"
#include "race/KisaAanet.h"

using namespace kisa;

int main(int argc, char** argv) {
  // The program lives in Data, one folder below the installation.
  if (auto loppu = startup::begin({"kisa", "Pelvanto2:n kisaohjelma: yksi kiihdytysajo kisatiedostoista.", 1}, argc, argv))
    return *loppu;
  kielivalinta::otaKäyttöön();
  valitseÄänet(ÄäniOhjelma::Kisa);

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
    // Its own script, apart from the career's. Without a window the career
    // still gets a result (the end hook's lost race).
    if (!startup::openWindow("kisa", "PELVANTO2_RACE_SCRIPT")) forms::endProgram(1);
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
    kisa.asetaKartta(Ohjainkartta::kartasta(näppäimet::lue(ini::setupFile())));

    kisa.runProgram();
  } catch (const std::exception&) {
    handleFault(toFault(std::current_exception()));
    forms::endProgram(FaultHandler::kExitCode);
  }
}
