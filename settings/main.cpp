// The settings program: edits Data\setup.ini, tests the display and the sound.
#include "common/äänet.h"
#include "platform/files.h"
#include "platform/forms/App.h"
#include "settings/Asetukset.h"

int main() {
  files::initInstallDir();
  valitseÄänet(ÄäniOhjelma::Asetukset);
  forms::App& app = forms::App::get();
  app.init("asetukset");
  asetukset::Asetukset ruutu;
  ruutu.show();
  app.run();
  forms::endProgram(0);
}
