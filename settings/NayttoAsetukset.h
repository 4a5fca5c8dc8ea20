#pragma once
// The display panel: resolution, refresh rate and colour depth from the three
// display lists (an empty entry means "no change"), the game's defaults, and
// the compatibility test, which switches the screen to the chosen mode for a
// few seconds through `TestiRuutu`.
#include <memory>

#include "platform/display.h"
#include "platform/forms/forms.h"
#include "settings/Asetustiedosto.h"

namespace asetukset {

class TestiRuutu;

// The mode to test: the current mode with the chosen size (when the switch
// is on) and the chosen depth and refresh rate (when not 0).
display::Mode testitila(const Arvot& a, const display::Mode& nyt);

class NäyttöAsetukset : public forms::Form {
 public:
  explicit NäyttöAsetukset(Arvot& arvot);
  ~NäyttöAsetukset() override;

  // The three lists from their files; false (and the message shown) when one
  // of them has no empty line to end at.
  bool täytäListat();
  void näytä();
  void valitseResoluutio(int rivi);
  void valitseHz(int rivi);
  void valitseVärit(int rivi);
  void valitseArvo(int& kohde, const std::string& teksti, int ylin);
  void oletukset();
  void testaa();
  TestiRuutu& testi() { return *testi_; }

  forms::ListBox& reso;
  forms::ListBox& Herzit;
  forms::ListBox& Värit;
  forms::Label& ResX;
  forms::Label& ResY;
  forms::Label& Hz;
  forms::Label& Väri;
  forms::Label& ResTrue;
  forms::Label& HZTrue;
  forms::Label& BitTrue;
  forms::CheckBox& Check5;
  forms::CheckBox& scrollataan;
  forms::Button& Command3;
  forms::Button& Command2;
  forms::Button& Command1;
  forms::Label& Ohje;

 private:
  Arvot& a_;
  std::unique_ptr<TestiRuutu> testi_;
};

// "Näyttötila yhteensopiva": counts down from 8 while the tested mode is on,
// then (or on "Jatka") puts the earlier mode back and returns to the panel.
class TestiRuutu : public forms::Form {
 public:
  explicit TestiRuutu(NäyttöAsetukset& paneeli);
  // Applies the mode; false when the display refused it (the window is then
  // hidden again).
  bool aloita(const display::Mode& tila);
  void askel();  // one second of the countdown
  void jatka();

  forms::Label& Teksti;
  forms::Label& Aika;
  forms::Button& Jatka;
  forms::Timer& Timer1;

 private:
  NäyttöAsetukset& paneeli_;
};

}  // namespace asetukset
