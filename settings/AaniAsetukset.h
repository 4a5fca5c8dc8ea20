#pragma once
// The sound panel: music and effects on or off, their volumes, stereo, the
// output rate and bit depth, the play order and kind of music, the mp3
// folder, and the sound test. Every control writes what it stands for into
// the program's `Arvot` at once.
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "settings/Asetustiedosto.h"

namespace asetukset {

class ÄäniTesti;

class ÄäniAsetukset : public forms::Form {
 public:
  explicit ÄäniAsetukset(Arvot& arvot);
  ~ÄäniAsetukset() override;

  // The values into the controls (start-up and the defaults).
  void näytä();
  void palautaOletukset();
  // The mp3 folder (design path inside the installation, "Mp3\").
  void valitseMp3Kansio(const std::string& kansio);
  const std::string& mp3Kansio() const { return mp3Kansio_; }
  void valitseAsema(int rivi);
  void valitseKansio(int rivi);
  void testaa();
  void testiSuljettu();
  // "Sulje": false while the panel stays open (empty mp3 folder, "Yes").
  bool sulje();
  ÄäniTesti& testi() { return *testi_; }

  forms::CheckBox& MusaPäällä;
  forms::CheckBox& TehostePäällä;
  forms::CheckBox& Stereo;
  forms::CheckBox& Valikkoäänet;
  forms::CheckBox& Check1;
  forms::HScrollBar& MusScroll;
  forms::HScrollBar& WavScroll;
  forms::Label& MusaV;
  forms::Label& TehosteV;
  forms::TextBox& Hz;
  forms::Button& WavBitti;
  forms::Button& SoittoLista;
  forms::Button& SoittoTyyli;
  forms::ComboBox& Asema;
  forms::ListBox& Dir;
  forms::FileList& File;
  forms::Label& Mp3Kansio2;
  forms::Label& Mp3Sisältö;
  forms::Button& Command1;
  forms::Button& Command3;
  forms::Button& Command2;
  forms::Label& Ohje;

 private:
  void näytäNapit();
  void täytäKansiot();
  Arvot& a_;
  std::string mp3Kansio_;
  std::string selattava_;  // the folder Dir lists (design path, "" = the installation)
  bool näyttää_ = false;   // controls being filled: their events store nothing
  std::unique_ptr<ÄäniTesti> testi_;
};

}  // namespace asetukset
