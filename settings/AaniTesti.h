#pragma once
// The sound test: opened on top of the sound panel, it starts the sound with
// the panel's current values (not the saved ones) and plays the start sound
// on the left or the right speaker, the game music, or the chosen mp3 files.
#include <string>

#include "common/äänet.h"
#include "platform/forms/forms.h"
#include "settings/Asetustiedosto.h"

namespace asetukset {

class ÄäniAsetukset;

// The sound module's options from the panel's values.
::ÄäniAsetukset ääniArvoista(const Arvot& a);

class ÄäniTesti : public forms::Form {
 public:
  explicit ÄäniTesti(ÄäniAsetukset& paneeli);

  void avaa(const Arvot& a, const std::string& mp3Kansio);
  // Stops every sound and shuts the library down; the panel is enabled again.
  void sulje();
  void startti();
  void musiikki();
  void mp3();

  forms::Label& Tila;
  forms::Button& Startti;
  forms::Button& Musiikki;
  forms::Button& Mp3;
  forms::Button& Pysäytä;
  forms::Button& Sulje;

 private:
  void pysäytä();
  ÄäniAsetukset& paneeli_;
};

}  // namespace asetukset
