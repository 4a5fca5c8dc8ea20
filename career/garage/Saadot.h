#pragma once
// The adjustments screen: a menu of what can be tuned, the status of the
// engine's running, and one panel per adjustment (ignition and rev limiter,
// power chip, tyre pressure, boost with its chart, adjustable gearbox).
#include <array>

#include "career/Kohde.h"
#include "career/garage/SaadotSaannot.h"
#include "platform/forms/forms.h"

namespace ura {

class Säädöt : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Säädöt;
  explicit Säädöt(Ruudut& ruudut);

  void ennenAvausta() override;
  // The status area from the technical model ("Käynti", fuel supply and need).
  void Käynnille();
  // A menu item (its index in SaatoKohta order).
  void valikko(SaatoKohta k);

  void sytytys(int suunta);
  void rajoitin();
  void syotto(int suunta);
  void paine(int suunta);
  void ahto(int suunta);

  std::array<forms::Label*, 8> Kohta;
  forms::Label& HuonoSäätöz;
  forms::Label& BensanSaantiz;
  forms::Label& BensanTarvez;

  forms::PictureBox& Sytytys;
  forms::Label& Asteet;
  forms::Label& Asento;
  forms::PictureBox& Mittari;
  forms::Label& Raja;

  forms::PictureBox& Syöttö;
  forms::Label& Tila;

  forms::PictureBox& Ilmanpaine;
  forms::Label& PaineOtsikko;
  forms::Label& Paine;
  forms::Image& Vihreä;
  forms::Image& Punainen;

  forms::PictureBox& Ahtosäätö;
  forms::Label& Ahto;
  forms::Label& MaxAhto;
  forms::Label& Toiminta;
  forms::PictureBox& näyttö;

  forms::PictureBox& LootaSäätö;
  forms::Slider& Välitys;
  forms::Label& VälitysArvo;

 private:
  void nayta(std::initializer_list<forms::Control*> nakyviin, std::initializer_list<forms::Control*> piiloon);
  void piirraSytytys();
  void piirraMittari();
  void piirraPaine();
  void piirraKayra(bool rajaViiva);
  forms::PictureBox& paneeli(const char* nimi, double x, double y, double w, double h);
  forms::Button& painike(forms::Control& sailio, const char* nimi, const char* teksti, double x, double y,
                         std::function<void()> painettu);

  int asteet_ = 0;
  int raja_ = 6000;
  int paine_ = 10;      // tenths of a bar
  int ahto_ = 7;        // tenths of a bar
  bool kuvatLadattu_ = false;
};

}  // namespace ura
