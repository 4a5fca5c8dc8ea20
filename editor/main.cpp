// The car editor: makes the car files the dealer sells.
#include "common/Kielivalinta.h"
#include "editor/Editori.h"
#include "platform/files.h"
#include "platform/forms/App.h"
#include "platform/forms/Startup.h"

int main(int argc, char** argv) {
  // When `begin` yields a value, that value is the exit code and no window opens.
  if (auto loppu = startup::begin({"editori", "Pelvanto2:n autoeditori: tekee autokaupan autotiedostot.", 0}, argc, argv))
    return *loppu;
  kielivalinta::otaKäyttöön();
  if (!startup::openWindow("editori")) return 1;
  forms::App& app = forms::App::get();
  editori::Editori ikkuna;
  ikkuna.show();
  app.run();
  // Reached once `run` returns, which ends the program with code 0.
  forms::endProgram(0);
}
