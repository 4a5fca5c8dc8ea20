#pragma once
// The game panel: game speed with its info line, the language list (stored
// under "kieli"; the program shows the chosen language at once), the picture
// scroll speed, automatic saving, and the race's keys
// and controller buttons.
#include <array>

#include "platform/forms/forms.h"
#include "settings/Asetustiedosto.h"

namespace asetukset {

class SäätöAsetukset : public forms::Form {
 public:
  explicit SäätöAsetukset(Arvot& arvot);
  void täytäListat();
  // The stored values into the lists; a scroll speed that is not in the
  // list leaves it without a selection.
  void näytä();

  forms::ListBox& Nopeus;
  forms::Label& päivitysinfo;
  forms::ListBox& kieli;
  forms::ListBox& scrollaus;
  forms::CheckBox& AutoSave;
  forms::Button& Command3;
  // The race's keys: a key list `Näppäin(i)` and a controller list
  // `Nappi(i)` for each race key (Kaasu, Lähtö, Keskeytä).
  std::array<forms::ComboBox*, 3> Näppäin{}, Nappi{};

 private:
  void rakennaNäppäimet();
  // The offered languages, each named in the language shown, the stored one selected.
  void täytäKielet();
  void näytäNäppäimet();
  Arvot& a_;
  bool näyttää_ = false;
};

}  // namespace asetukset
