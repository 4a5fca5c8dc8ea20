#include "career/menu/Pohja.h"

#include "common/Guard.h"

using namespace forms;

namespace ura {

Pohja::Pohja() : Form("Pohja"), Logo(add<Image>("Image1")), Tekijat(add<Label>("Label1")) {
  move(0, 0, 12000, 9000);
  backColor = colors::Black;
  // The logo sits in the middle of what the hub leaves free.
  Logo.stretch = true;
  Logo.move(4125, 3600, 6000, 1800);
  Tekijat.caption = "Pelvanto2 · ohjelmointi, grafiikka ja äänet: Pelvanto2:n tekijä";
  Tekijat.alignment = Align::Center;
  Tekijat.move(2250, 8550, 9750, 330);
  Tekijat.foreColor = colors::Red;
  Tekijat.font = Font{"Arial", 9, true};
}

void Pohja::lataaKuvat(Guard& g) { g.step([&] { Logo.setPicture(LoadPicture("kuvat\\logo.jpg")); }); }

}  // namespace ura
