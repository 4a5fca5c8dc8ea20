#pragma once
// The car editor's one window: the picture chooser on the left, the body's
// data in the middle, a limit slider and a fitted part for each of the
// fourteen categories on the right, the presets, the running price, and the
// car list where cars are loaded and deleted. "Tee auto" writes the picture
// and the description into Autot for the dealer. The window counts in pixels.
#include <array>
#include <string>

#include "editor/EditoriSaannot.h"
#include "platform/forms/forms.h"

namespace editori {

class Editori : public forms::Form {
 public:
  Editori();

  void käynnistä();
  // The sliders and lists, as the player moves them.
  void rajaMuuttui(int k);
  void osaValittu(int rivi);
  void tyhjennäOsa(int k);
  void esiasetus(int rivi);
  void painoMuuttui();
  void vuosiMuuttui();
  void vetoMuuttui();
  void päivitäHinta();
  // The picture chooser.
  void valitseAsema(int rivi);
  void valitseKansio(int rivi);
  void valitseKuva(int rivi);
  // The car files.
  bool teeAuto();
  void lataaAuto(int rivi);
  void poistaAuto();
  void ohje();
  void vihje(const char* teksti);

  const EditoriAuto& auto_() const { return a_; }

  forms::ComboBox& Asema;
  forms::ListBox& Dir;
  forms::ListBox& File;
  forms::PictureBox& kuva;
  forms::PictureBox& Tyhjä;
  forms::Label& paino;
  forms::Slider& PainoSlider;
  forms::TextBox& Vuosi;
  forms::Slider& VuosiSlider;
  forms::Label& Akseli;
  forms::Slider& AkseliSlider;
  forms::Label& Maa;
  forms::ComboBox& Maat;
  forms::TextBox& Nimi;
  forms::TextBox& Savename;
  forms::Label& SäädötOtsikko;
  forms::ComboBox& Säädöt;
  forms::Label& Hinta;
  forms::FileList& Autot;
  forms::Button& Poista;
  forms::Button& TeeAuto;
  forms::Label& Info;
  forms::Label& suhde;
  forms::ListBox& Osat;
  forms::Timer& HintaAjastin;
  std::array<forms::Slider*, OsaLuokkia> raja{};
  std::array<forms::Label*, OsaLuokkia> osa{};

 private:
  void rakennaRivit();
  void asetaVihjeet();
  void näytäOsa(int k);
  void täytäKansiot();
  void päivitäAutot();
  EditoriAuto a_;
  std::string kansio_;  // the folder the picture lists show (a real path)
  bool lataa_ = false;  // a car is being loaded: slider moves keep the fitted parts
};

}  // namespace editori
