#pragma once
// The money screen: the bank panel (borrow, repay), the sponsor panel
// (browse the offers with the logo sliding out and in, sign, reject), and
// the entries to the betting screen and the sales paper. One timer moves
// whatever is under way: a panel or the paper sliding in, or the logo.
#include <string>

#include "career/Kohde.h"
#include "career/model/Kuva.h"

namespace ura {

class Rahaasiat : public Kohde {
  // Made before the panels' buttons, which register with them.
  Korostukset pankkiKorostukset_;
  Korostukset sponKorostukset_;

 public:
  static constexpr KohdeId Id = KohdeId::Rahaasiat;
  explicit Rahaasiat(Ruudut& ruudut);

  void ennenAvausta() override;

  // The loan owed to the bank (the record's `Velka`).
  double laina() const;
  // The offer shown (1-based) and whether a slide or the logo is moving.
  int kohta() const { return Vipu.value(); }
  bool liikkuu() const;
  // One step of the timer (what the timer runs; tests step it directly).
  void tick();

  forms::Label& nappi2;  // "Sponsorit"
  forms::Label& nappi1;  // "Pankki"
  forms::Label& nappi5;  // "Veikkaus"
  forms::Label& nappi3;  // "Sopimukset"
  forms::Label& nappi4;  // "Myynti lehti"

  forms::PictureBox& Pankki;
  forms::Label& LainaOtsikko;
  forms::Label& Laina;
  forms::Label& PankkiTeksti;
  forms::Label& valikko1;
  forms::TextBox& Lainaa;
  forms::Button& Command1;
  forms::Label& valikko2;

  forms::PictureBox& Spon;
  forms::Label& SponOtsikko;
  forms::PictureBox& Kuva;
  forms::HScrollBar& Vipu;
  forms::Label& MaksaaOtsikko;
  forms::Label& Maksaa;
  forms::Label& PerKisa;
  forms::Label& BonusOtsikko;
  forms::Label& Bonus;
  forms::Label& Hyväksy;
  forms::Label& Hylkää;

  forms::Timer& Timer1;

 private:
  enum class Tila { Pankki, Sponsorit, Spon, Spon2, Lehti };

  void teePankki();
  void teeSpon();
  void avaaPankki();
  void lainaa();
  void maksaVelat();
  void avaaSponsorit();
  void selaa();
  void allekirjoita();
  void hylkaa();
  void avaaVeto();
  void avaaLehti();

  void naytaTarjous(int kohta);
  void asetaVipu(int kohta);
  void naytaMaksut(bool nakyy);
  void liikutaSponia();
  void liikutaKuvaa();

  Tila tila_ = Tila::Pankki;
  bool miinus_ = false;
  int viimeVipu_ = 1;
  bool vipuKoodista_ = false;
  ::Kuva logo_;  // the logo of the offer shown
};

}  // namespace ura
