// The settings program: edits Data\setup.ini, tests the display and the sound.
#include "common/Kielivalinta.h"
#include "common/äänet.h"
#include "platform/files.h"
#include "platform/forms/App.h"
#include "platform/forms/Startup.h"
#include "settings/Asetukset.h"

// `startup::begin` returns an exit code when the program must end at once. Otherwise the language
// and the sound are chosen before the window opens, and `app.run` drives the settings window.
int main(int argc, char** argv) {
  if (auto loppu = startup::begin({"asetukset", "Pelvanto2:n asetukset: näyttö, äänet ja ohjaimet.", 0}, argc, argv))
    return *loppu;
  kielivalinta::otaKäyttöön();
  valitseÄänet(ÄäniOhjelma::Asetukset);
  if (!startup::openWindow("asetukset")) return 1;
  forms::App& app = forms::App::get();
  asetukset::Asetukset ruutu;
  ruutu.show();
  app.run();
  forms::endProgram(0);
}
