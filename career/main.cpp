// The career program: the start screen first, then the hub and its screens,
// all over one career record that lives as long as the program.
#include "career/Ruudut.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Aloitus.h"
#include "common/äänet.h"
#include "platform/files.h"
#include "platform/forms/App.h"

int main() {
  files::initInstallDir();
  valitseÄänet(ÄäniOhjelma::Ura);
  forms::App& app = forms::App::get();
  app.init("Pelvanto2");
  Pelitilanne tilanne;
  ura::Ruudut ruudut(tilanne);
  ruudut.aloitus().show();
  app.run();
  return 0;
}
