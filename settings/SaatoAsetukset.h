#pragma once
// The game panel: game speed with its info line, the language list (not
// stored), the picture scroll speed and automatic saving.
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

 private:
  Arvot& a_;
  bool näyttää_ = false;
};

}  // namespace asetukset
