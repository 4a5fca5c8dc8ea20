// The career program: the start screen first, then the hub and its screens,
// all over one career record that lives as long as the program.
#include "career/Ruudut.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Aloitus.h"
#include "common/Kielivalinta.h"
#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/Diagnostics.h"
#include "platform/files.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Startup.h"
#include "platform/process.h"

namespace {

// The refusal of a second career program, naming the one that runs.
std::string joKaynnissa(long pid) {
  std::string kuka;
  if (pid > 0) {
    const std::string nimi = process::processName(pid);
    kuka = " (prosessi " + std::to_string(pid) + (nimi.empty() ? "" : ", " + nimi) + ")";
  }
  return "Pelvanto2 on jo käynnissä samalla tallennuskansiolla" + kuka + ": " + files::dataDir().string() +
         ". Jatka pelaamista siinä ikkunassa, tai sulje se ennen kuin käynnistät pelin uudestaan.";
}

// Takes the data folder's lock; when another career program holds it, says so
// and answers false.
bool ainoaUraohjelma() {
  bool saatu = false;
  long pitäjä = 0;
  try {
    saatu = process::lockForLife(files::resolve("Data\\Pelvanto2.lock"), &pitäjä);
  } catch (const Fault&) {
    return true;  // a folder that takes no lock file takes no saves either: its own faults say so
  }
  if (saatu) return true;
  const std::string viesti = joKaynnissa(pitäjä);
  diagnostics::report(viesti);
  if (startup::openWindow("Pelvanto2")) forms::MsgBox(viesti, forms::mb::Exclamation, "Pelvanto2");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (auto loppu = startup::begin({"Pelvanto2", "Pelvanto2, kiihdytysajon uramoodi.", 0}, argc, argv)) return *loppu;
  kielivalinta::otaKäyttöön();
  // One career program per data folder: a second one would save over the
  // first one's career and rosters (and clear its temporaries below).
  if (!ainoaUraohjelma()) return 1;
  // Replacements cut short by a crash or a kill leave hidden halves behind.
  for (const char* kansio : {"Data", "Data\\nimet", "Data\\tilanteet", "Data\\talli"})
    files::removeStaleTemporaries(kansio);
  valitseÄänet(ÄäniOhjelma::Ura);
  // Every career draws its own rivals, cars and offers, music or no music.
  rng().randomize();
  if (!startup::openWindow("Pelvanto2")) return 1;
  forms::App& app = forms::App::get();
  Pelitilanne tilanne;
  ura::Ruudut ruudut(tilanne);
  // Loading the start screen runs its start-up, which shows it and slides its
  // notice in while the buttons already work. A career opened or started
  // meanwhile hides it again; a show() around the load would bring it back
  // over the hub once the slide ends.
  ruudut.aloitus().load();
  app.run();
  return 0;
}
