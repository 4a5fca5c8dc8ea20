/*
 * Builds the money screen and routes its buttons to the rules in RahaasiatSaannot and
 * Sponsoritarjous, which act on the game record `t`; each handler then copies the result back into
 * the labels. Opening the bank or the sponsor panel parks it at the off-screen x, sets `tila_` and
 * starts Timer1 with interval 1. `tick` then moves whatever `tila_` names and sets the interval to
 * 0 once it arrives. The sponsor panel fills its scrollbar and first offer only when its slide
 * ends. A player's scrollbar change starts the two-phase logo slide. Changes made by code are
 * fenced by `vipuKoodista_` so they never start one.
 */
#include "career/market/Rahaasiat.h"

#include "career/KuvaNaytto.h"
#include "career/Ruudut.h"
#include "career/market/Myynti.h"
#include "career/market/RahaasiatSaannot.h"
#include "career/market/Sponsoritarjous.h"
#include "career/market/Veto.h"
#include "career/menu/Ilmotus.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

using namespace forms;

namespace ura {

namespace {

// The panels wait off the screen's right edge and slide in to here.
constexpr double PaneeliPoissa = 10000;
constexpr double PaneeliPerilla = 4500;
// Per tick: 10000 to 4500 is 5500, so a panel takes 28 ticks, the last clamped to 4500 by
// std::max.
constexpr double PaneeliAskel = 200;
constexpr double PaneeliYla = 1200;
constexpr double PaneeliLeveys = 5400;
constexpr double PaneeliKorkeus = 6000;
// The paper slides in beside the hub.
constexpr double LehtiPerilla = 2260;

// The logo's slide, counted from its place of rest centred in the panel's
// white field: out at 10 a tick (past 300 to the right going back, past 200
// to the left going forward), then in from the other side (200 left, or 300
// right) at 20 a tick.
constexpr double KuvaLepo = 1200;
constexpr double KuvaOikealla = 300;
constexpr double KuvaVasemmalla = 200;
constexpr double KuvaAskelUlos = 10;
constexpr double KuvaAskelSisaan = 20;

// Makes a label with `teksti` and places it inside panel `p`, so it slides with the panel.
Label& paneelinTeksti(Form& f, PictureBox& p, const std::string& nimi, double x, double y, double w, double h,
                      double koko, const std::string& caption) {
  Label& l = teksti(f, nimi, -1, x, y, w, h, koko);
  l.setContainer(&p);
  l.caption = caption;
  return l;
}

// Every panel button has the same 2000 x 330 size and registers with the panel's own `k`, not the
// screen's.
Label& paneelinNappi(Form& f, PictureBox& p, Korostukset& k, const std::string& nimi, const std::string& caption,
                     double x, double y, std::function<void()> painettu) {
  Label& l = nappi(f, k, nimi, caption, x, y, 2000, 330, 10, 12, std::move(painettu));
  l.setContainer(&p);
  return l;
}

// The panel starts hidden at the off-screen x. Its mouse-move handler keeps a reference to `k`, so
// `k` must outlive the panel.
PictureBox& paneeli(Form& f, const std::string& nimi, Korostukset& k) {
  PictureBox& p = f.add<PictureBox>(nimi);
  p.move(PaneeliPoissa, PaneeliYla, PaneeliLeveys, PaneeliKorkeus);
  p.stretch = true;
  p.backColor = colors::Black;
  p.visible = false;
  p.onMouseMove = [&k](int, int, double, double) { k.palauta(); };
  return p;
}

}  // namespace

// Each member reference binds to a control the form creates in member order. Lainaa, Command1,
// Kuva and Vipu come from bare `add<>` and get their container and layout afterwards in teePankki
// and teeSpon.
Rahaasiat::Rahaasiat(Ruudut& r)
    : Kohde(r, Id),
      nappi2(nappi(*this, korostukset, "nappi2", "Sponsorit", 400, 6500, 2600, 420, 12, 14, [this] { avaaSponsorit(); })),
      nappi1(nappi(*this, korostukset, "nappi1", "Pankki", 400, 6950, 2600, 420, 12, 14, [this] { avaaPankki(); })),
      nappi5(nappi(*this, korostukset, "nappi5", "Veikkaus", 400, 7400, 2600, 420, 12, 14, [this] { avaaVeto(); })),
      nappi3(nappi(*this, korostukset, "nappi3", "Sopimukset", 400, 7850, 2600, 420, 12, 14,
                   [this] { ruudut.ilmotus().Ilmoita("Tämä valikko on kesken"); })),
      nappi4(nappi(*this, korostukset, "nappi4", "Myynti lehti", 400, 8300, 2600, 420, 12, 14, [this] { avaaLehti(); })),
      Pankki(paneeli(*this, "Pankki", pankkiKorostukset_)),
      LainaOtsikko(paneelinTeksti(*this, Pankki, "LainaOtsikko", 450, 500, 3000, 330, 11, "Tämänhetkinen laina :")),
      Laina(paneelinTeksti(*this, Pankki, "Laina", 3500, 500, 1500, 330, 11, "0")),
      PankkiTeksti(paneelinTeksti(*this, Pankki, "PankkiTeksti", 450, 1100, 4500, 1500, 9,
                                  "Pankki lainaa sinulle rahaa yhdelle yhdeksi kaudeksi 10 % korolla. Lainan "
                                  "suuruus vaihtelee omaisuutesi suuruudesta. ")),
      valikko1(paneelinNappi(*this, Pankki, pankkiKorostukset_, "valikko1", "Ota lainaa", 450, 2900, [this] {
        // The amount box and its button stay hidden until this press, and only a successful loan
        // hides them again.
        Lainaa.visible = Command1.visible = true;
        App::get().invalidate();
      })),
      Lainaa(add<TextBox>("Lainaa")),
      Command1(add<Button>("Command1")),
      valikko2(paneelinNappi(*this, Pankki, pankkiKorostukset_, "valikko2", "Maksa velat", 450, 4300,
                             [this] { maksaVelat(); })),
      Spon(paneeli(*this, "Spon", sponKorostukset_)),
      SponOtsikko(paneelinTeksti(*this, Spon, "SponOtsikko", 450, 200, 4500, 400, 11, "Konepeltiin sijoitettu sponsori")),
      Kuva(add<PictureBox>("Kuva")),
      Vipu(add<HScrollBar>("Vipu")),
      MaksaaOtsikko(paneelinTeksti(*this, Spon, "MaksaaOtsikko", 450, 3500, 2100, 330, 10, "Maksaa sinulle :")),
      Maksaa(paneelinTeksti(*this, Spon, "Maksaa", 2600, 3500, 1000, 330, 10, "0")),
      PerKisa(paneelinTeksti(*this, Spon, "PerKisa", 3600, 3500, 1300, 330, 10, "per kisa")),
      BonusOtsikko(paneelinTeksti(*this, Spon, "BonusOtsikko", 450, 3950, 2100, 330, 10, "Voitto bonus :")),
      Bonus(paneelinTeksti(*this, Spon, "Bonus", 2600, 3950, 1500, 330, 10, "0")),
      Hyväksy(paneelinNappi(*this, Spon, sponKorostukset_, "Hyväksy", "Hyväksy", 700, 4900, [this] { allekirjoita(); })),
      Hylkää(paneelinNappi(*this, Spon, sponKorostukset_, "Hylkää", "Hylkää", 3100, 4900, [this] { hylkaa(); })),
      Timer1(add<Timer>("Timer1")) {
  teePankki();
  teeSpon();
  Timer1.onTimer = [this] { tick(); };
  onActivate = [this] { lataaTaustaJosPuuttuu(); };
}

// The box is prefilled with "1000", and its button hands the typed text to `lainaa`.
void Rahaasiat::teePankki() {
  Lainaa.setContainer(&Pankki);
  Lainaa.move(450, 3450, 1500, 360);
  Lainaa.setText("1000");
  Lainaa.visible = false;
  Command1.setContainer(&Pankki);
  Command1.caption = "Hyväksy";
  Command1.move(2100, 3430, 1400, 400);
  Command1.visible = false;
  Command1.onClick = [this] { lainaa(); };
}

// Vipu starts at min = max = 1, which makes `selaa` ignore it until `asetaVipu` raises max to the
// number of offers.
void Rahaasiat::teeSpon() {
  Kuva.setContainer(&Spon);
  Kuva.move(KuvaLepo, 900, 3000, 1200);
  Kuva.stretch = true;
  Kuva.backColor = rgb(236, 233, 222);
  Vipu.setContainer(&Spon);
  Vipu.move(450, 2700, 4500, 300);
  Vipu.min = 1;
  Vipu.max = 1;
  Vipu.setValue(1);
  Vipu.onChange = [this] { selaa(); };
}

// Parks both panels off-screen so that every opening slides in from the right.
void Rahaasiat::ennenAvausta() {
  Pankki.left = PaneeliPoissa;
  Spon.left = PaneeliPoissa;
}

// Every movement stops by setting the interval to 0, so a positive interval means something is
// still moving.
bool Rahaasiat::liikkuu() const { return Timer1.interval > 0; }

double Rahaasiat::laina() const { return t.Velka; }

// ---- bank ------------------------------------------------------------------------

void Rahaasiat::avaaPankki() {
  // `tila_` = Pankki makes `tick` slide this panel rather than Spon. Unlike the sponsor picture,
  // the bank's picture is loaded again on every opening.
  Spon.visible = false;
  tila_ = Tila::Pankki;
  Guard g;
  g.step([&] { Pankki.setPicture(LoadPicture("kuvat\\pankki.jpg")); });
  Pankki.left = PaneeliPoissa;
  Pankki.visible = true;
  Laina.caption = printform::shown(t.Velka);  // a loaded career brings its loan
  Timer1.setInterval(1);
}

// `t.Velka` goes by reference, so the rule updates the loan itself. Sound 16 plays on every
// attempt and sound 4 only on success. A refusal leaves the box and button visible with the typed
// text for another try.
void Rahaasiat::lainaa() {
  const LainaTulos tulos = ::lainaa(t, t.Velka, Lainaa.text());
  ruudut.ilmotus().Ilmoita(tulos.viesti);
  äänet().SoitaWav(16);
  if (tulos.tila != ::Laina::Lainattu) return;
  Laina.caption = printform::shown(t.Velka);
  Lainaa.visible = Command1.visible = false;
  äänet().SoitaWav(4);
  Lainaa.setText("1000");
}

// The label is refreshed either way, because a refusal leaves `Velka` unchanged.
void Rahaasiat::maksaVelat() {
  const MaksuTulos tulos = ::maksaVelat(t, t.Velka);
  Laina.caption = printform::shown(t.Velka);
  ruudut.ilmotus().Ilmoita(tulos.viesti);
}

// ---- sponsors ----------------------------------------------------------------------

void Rahaasiat::avaaSponsorit() {
  Pankki.visible = false;
  // With no logo shown, the empty logo box is set 200 right of its rest place. Only a logo slide
  // returns it to KuvaLepo.
  if (Kuva.picture.empty()) Kuva.left = KuvaLepo + 200;
  tila_ = Tila::Sponsorit;
  Spon.left = PaneeliPoissa;
  Spon.visible = true;
  // The sponsor picture is loaded once and kept for later openings.
  if (Spon.picture.empty()) {
    Guard g;
    g.step([&] { Spon.setPicture(LoadPicture("kuvat\\sponsorit.jpg")); });
  }
  naytaMaksut(true);
  // The first offer is added before the slide ends, so the `asetaVipu(1)` at the end of the slide
  // already sees it.
  if (t.Sponsorit.empty()) {
    Guard g;
    g.step([&] { lisaaAloitustarjous(t, sponsorilogot(), rng()); });
  }
  Timer1.setInterval(1);
}

// Hidden while the logo slides; `naytaTarjous` shows them again with the new values.
void Rahaasiat::naytaMaksut(bool nakyy) {
  for (Label* l : {&MaksaaOtsikko, &Maksaa, &PerKisa, &BonusOtsikko, &Bonus}) l->visible = nakyy;
  App::get().invalidate();
}

// `kohta` is 1-based. On an empty list the scrollbar's 1 gives i = 0, which is not below size 0,
// so the fee labels read "0" and the logo is cleared.
void Rahaasiat::naytaTarjous(int kohta) {
  const int i = kohta - 1;
  if (i < 0 || i >= static_cast<int>(t.Sponsorit.size())) {
    Maksaa.caption = Bonus.caption = "0";
    logo_ = {};
    Kuva.setPicture(Picture{});
    return;
  }
  const NimiJaHinta& tarjous = t.Sponsorit[static_cast<std::size_t>(i)];
  Maksaa.caption = tarjous.hinta;
  Bonus.caption = bonusTekstina(tarjous.hinta);
  // Cleared before the load, so if reading the file fails `logo_` stays empty rather than keeping
  // the previous offer's logo.
  logo_ = {};
  Guard g;
  g.step([&] { logo_ = lueKuva(sponsorinLogo(tarjous.nimi)); });
  g.step([&] { naytaKuva(Kuva, logo_); });
  naytaMaksut(true);
}

// The flag makes the onChange call to `selaa` return at once, so code-made changes never start a
// slide. The value is read back from the scrollbar afterwards, so whatever value it settles on is
// the one recorded and shown.
void Rahaasiat::asetaVipu(int kohta) {
  vipuKoodista_ = true;
  Vipu.max = std::max(1, static_cast<int>(t.Sponsorit.size()));
  Vipu.setValue(kohta);
  vipuKoodista_ = false;
  viimeVipu_ = Vipu.value();
  naytaTarjous(Vipu.value());
}

// Ignored for code changes and for a single or empty list. The direction only changes when the
// value moved, where a lower value means "miinus". `tila_` = Spon starts the logo's outward phase.
void Rahaasiat::selaa() {
  if (vipuKoodista_ || Vipu.max == 1) return;
  naytaMaksut(false);
  if (Vipu.value() != viimeVipu_) miinus_ = Vipu.value() < viimeVipu_;
  viimeVipu_ = Vipu.value();
  tila_ = Tila::Spon;
  Timer1.setInterval(1);
}

// A non-empty SponKuva means a contract is already signed, so the player must confirm breaking it
// before `purku` makes the rule charge the fine.
void Rahaasiat::allekirjoita() {
  bool purku = false;
  if (!t.SponKuva.empty()) {
    if (MsgBox(purkukysymys(t), mb::YesNo, PurkuOtsikko) != answer::Yes) return;
    purku = true;
  }
  const ::Kuva logo = logo_;
  Sopimus s{};
  Guard g;
  // If the rule's step reports failure, the screen returns without touching SponKuva or the
  // scrollbar.
  if (!g.step([&] { s = ::allekirjoita(t, Vipu.value(), purku); })) return;
  // An out-of-range position is refused with an empty message, so nothing is shown. The other
  // refusal is the unaffordable fine.
  if (!s.allekirjoitettu) {
    if (!s.viesti.empty()) MsgBox(s.viesti);
    return;
  }
  t.SponKuva = logo;
  // Shows the position the rule chose. The panel then closes, and the next opening slides it in
  // from off-screen again.
  asetaVipu(s.kohta);
  Spon.visible = false;
}

// For example, with 4 offers, rejecting offer 3 leaves 3, and the rule returns position 2.
void Rahaasiat::hylkaa() {
  const Hylkays h = ::hylkaa(t, Vipu.value());
  if (!h.hylatty) {
    MsgBox(h.viesti);
    return;
  }
  asetaVipu(h.kohta);
}

// ---- the timer ---------------------------------------------------------------------

void Rahaasiat::tick() {
  switch (tila_) {
    case Tila::Pankki:
    case Tila::Sponsorit: liikutaSponia(); break;
    case Tila::Spon:
    case Tila::Spon2: liikutaKuvaa(); break;
    case Tila::Lehti: {
      Myynti& lehti = ruudut.ruutu<Myynti>();
      lehti.left = std::max(LehtiPerilla, lehti.left - PaneeliAskel);
      if (lehti.left <= LehtiPerilla) Timer1.setInterval(0);
      break;
    }
  }
  App::get().invalidate();
}

// The panel is picked by state. The timer stops only at the rest place, and only then does a
// sponsor opening set the scrollbar to offer 1, so browsing restarts at 1 on every opening.
void Rahaasiat::liikutaSponia() {
  PictureBox& p = tila_ == Tila::Pankki ? Pankki : Spon;
  p.left = std::max(PaneeliPerilla, p.left - PaneeliAskel);
  if (p.left > PaneeliPerilla) return;
  Timer1.setInterval(0);
  if (tila_ == Tila::Sponsorit) asetaVipu(1);
}

void Rahaasiat::liikutaKuvaa() {
  // +1 when moving right and -1 when moving left. `paikka` is the distance from the rest place
  // measured in the direction of travel, taken before this tick's move.
  const double suunta = miinus_ ? 1 : -1;  // "Miinus" goes right, "Plus" left
  const double paikka = (Kuva.left - KuvaLepo) * suunta;
  // Trace for "miinus": from 1200 the box moves 10 a tick, and on tick 31 it is at 1510 with
  // `paikka` 300. The test 310 > 300 fails, so the next offer is shown and the box jumps to 1200 -
  // 200 = 1000.
  if (tila_ == Tila::Spon) {
    Kuva.left += KuvaAskelUlos * suunta;
    if (paikka + KuvaAskelUlos <= (miinus_ ? KuvaOikealla : KuvaVasemmalla)) return;
    naytaTarjous(Vipu.value());
    Kuva.left = KuvaLepo - (miinus_ ? KuvaVasemmalla : KuvaOikealla) * suunta;
    tila_ = Tila::Spon2;
    return;
  }
  // In phase: `paikka` is negative behind the rest place. From 1000 the box moves 20 a tick
  // through 1020..1180, and at 1180 the test -20 + 20 >= 0 snaps it to exactly 1200. The exact
  // comparison below then stops the timer.
  Kuva.left = paikka + KuvaAskelSisaan >= 0 ? KuvaLepo : Kuva.left + KuvaAskelSisaan * suunta;
  if (Kuva.left == KuvaLepo) Timer1.setInterval(0);
}

// ---- entries -----------------------------------------------------------------------

void Rahaasiat::avaaVeto() { ruudut.ruutu<Veto>().avaa(); }

// The Myynti screen gets the off-screen x as its start, and `tick`'s Lehti case slides it in to
// LehtiPerilla.
void Rahaasiat::avaaLehti() {
  tila_ = Tila::Lehti;
  ruudut.ruutu<Myynti>().avaaRahaasioista(PaneeliPoissa);
  Timer1.setInterval(1);
}

}  // namespace ura
