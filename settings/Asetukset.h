#pragma once
// The settings program's main screen: a menu column on the left, the heading
// `Kohde`, and the right-hand area `Tausta` where the three panels open and
// the computer information `Tiedot` is listed. "Tallenna ja sulje" writes the
// options file and the mp3 folder; "Sulje" and Esc end without writing.
#include <memory>

#include "platform/forms/forms.h"
#include "settings/Asetustiedosto.h"

namespace asetukset {

class ÄäniAsetukset;
class NäyttöAsetukset;
class SäätöAsetukset;

class Asetukset : public forms::Form {
 public:
  Asetukset();
  ~Asetukset() override;

  // The start: lists, help texts, every key read into the controls.
  void käynnistä();
  // The menu: hover, panels, the information page.
  void korosta(forms::Control* c);
  void palauta();      // the right-hand area: sizes back, heading empty
  void palautaKoot();
  void avaa(forms::Form& paneeli);
  void näytäTiedot();
  void tallennaJaSulje();
  void sulje();

  ÄäniAsetukset& ääni() { return *ääni_; }
  NäyttöAsetukset& näyttö() { return *näyttö_; }
  SäätöAsetukset& säätö() { return *säätö_; }
  // What the controls stand for; what saving writes.
  Arvot arvot;

  forms::PictureBox& Picture1;
  forms::Image& Image1;
  forms::Image& Image2;
  forms::Image& Image3;
  forms::Image& Image13;
  forms::Label& l1;
  forms::Label& l2;
  forms::Label& Kohde;
  forms::Label& Otsikko;
  forms::PictureBox& Tausta;
  forms::ListBox& Tiedot;

 private:
  void piilotaPaneelit();
  std::unique_ptr<ÄäniAsetukset> ääni_;
  std::unique_ptr<NäyttöAsetukset> näyttö_;
  std::unique_ptr<SäätöAsetukset> säätö_;
};

}  // namespace asetukset
