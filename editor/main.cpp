// The car editor: makes the car files the dealer sells.
#include "editor/Editori.h"
#include "platform/files.h"
#include "platform/forms/App.h"

int main() {
  files::initInstallDir();
  forms::App& app = forms::App::get();
  app.init("editori");
  editori::Editori ikkuna;
  ikkuna.show();
  app.run();
  forms::endProgram(0);
}
