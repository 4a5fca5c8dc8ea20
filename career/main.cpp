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
  // Loading the start screen runs its start-up, which shows it and slides its
  // notice in while the buttons already work. A career opened or started
  // meanwhile hides it again; a show() around the load would bring it back
  // over the hub once the slide ends.
  ruudut.aloitus().load();
  app.run();
  return 0;
}
