#include "career/garage/Talli.h"

#include <algorithm>

#include "career/Ruudut.h"
#include "career/garage/Saadot.h"
#include "career/garage/TalliSaannot.h"
#include "career/garage/Tek.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Valikko.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

using namespace forms;

namespace ura {

namespace {

constexpr const char* paikkojenNimet[OsaLuokkia] = {
    "Moottoriz", "Kansiz",     "Nokkaz",   "Kaasutinz", "Vaihteistoz", "Peräz",    "Turboz",
    "Coolerz",   "Pakosarjaz", "Putkistoz", "Imusarjaz", "Vanteetz",   "Kumitz",   "Alustaz"};

// Positions in pixels of the 650 x 600 screen, kept as position units.
constexpr double px(double p) { return p * TwipsPerPixel; }
constexpr double RiviY = 62, RiviVali = 24;

}  // namespace

Talli::Talli(Ruudut& r) : Kohde(r, Id) {
  tauko = [](double s) {
    App::get().redraw();
    App::get().pause(s);
  };
  rakenna();
}

void Talli::rakenna() {
  teksti(*this, "Otsikko", -1, px(30), px(34), px(330), px(20), 10, colors::Yellow, Align::Left)
      .caption = "Nimike       Kiinni oleva osa";
  for (int k = 0; k < OsaLuokkia; ++k) {
    const double y = px(RiviY + RiviVali * k);
    teksti(*this, "Rivi", k, px(30), y, px(105), px(20), 10, colors::Yellow, Align::Left).caption =
        osaLuokat[k].sana;
    Label& paikka =
        teksti(*this, paikkojenNimet[k], -1, px(135), y, px(200), px(20), 10, colors::White,
               Align::Left);
    paikka.mousePointer = MousePointer::Hand;
    paikka.onClick = [this, k] { irrota(k); };
    paikka.onMouseMove = [this, k](int, int, double, double) { kohdistaPaikka(k); };
    paikat_[k] = &paikka;
  }

  teksti(*this, "Otsikko2", -1, px(390), px(34), px(230), px(20), 10, colors::Yellow, Align::Left)
      .caption = "Varaosat";
  osat_ = &add<ListBox>("Osat");
  osat_->move(px(390), px(58), px(230), px(250));
  osat_->font = Font{"Arial", 9, true};
  osat_->onClick = [this] { valittu(); };
  osat_->onDblClick = [this] { asenna(); };
  osat_->onMouseMove = [this](int, int, double, double) {
    palautaKorostukset();
    toiminto_->caption = "Asenna varaosa";
  };

  teksti(*this, "Otsikko3", -1, px(390), px(322), px(80), px(20), 10, colors::Yellow, Align::Left)
      .caption = "Varaosa :";
  nimike_ = &teksti(*this, "Nimike", -1, px(470), px(322), px(160), px(20), 10, colors::White,
                    Align::Left);
  kuva_ = &add<PictureBox>("Kuva");
  kuva_->move(px(390), px(350), px(150), px(150));
  kuva_->stretch = true;
  kuva_->visible = false;  // until a spare's picture is shown

  teksti(*this, "Otsikko4", -1, px(30), px(410), px(80), px(20), 10, colors::Yellow, Align::Left)
      .caption = "Toiminto :";
  toiminto_ = &teksti(*this, "Toiminto", -1, px(110), px(410), px(260), px(20), 10, colors::White,
                      Align::Left);

  myyntiin_ = &nappi(*this, korostukset, "Myyntiin", "Laita osa myyntiin", px(30), px(455),
                     px(240), px(26), 10, 12, [this] { myyntiin(); });
  myyntiin_->onMouseMove = [this](int, int, double, double) {
    palautaKorostukset();
    myyntiin_->font.points = 12;
    toiminto_->caption = "Aseta valittu osa myyntiin";
  };
  sulje_ = &nappi(*this, korostukset, "Sulje", "Sulje", px(30), px(540), px(120), px(30), 12, 14,
                  [this] {
                    hide();
                    ruudut.valikko().setFocus();
                  });
  onMouseMove = [this](int, int, double, double) { palautaKorostukset(); };
  onActivate = [this] { paivita(); };
}

void Talli::palautaKorostukset() {
  korostukset.palauta();
  toiminto_->caption.clear();
  for (Label* p : paikat_) p->font.underline = false;
}

void Talli::kohdistaPaikka(int k) {
  palautaKorostukset();
  // An empty slot has nothing to take off: no action is named.
  if (t.Osa[k].empty()) return;
  paikat_[k]->font.underline = true;
  toiminto_->caption = "Irroita " + t.Osa[k];
}

void Talli::paivita() {
  for (int k = 0; k < OsaLuokkia; ++k) paikat_[k]->caption = t.Osa[k];
  paivitaLista();
}

void Talli::paivitaLista() {
  // Parts taken off join the end and keep the selection; anything else
  // rebuilds the list with nothing selected.
  const auto& nyt = osat_->items();
  const bool jatkuu = nyt.size() <= t.Varaosat.size() &&
                      std::equal(nyt.begin(), nyt.end(), t.Varaosat.begin());
  if (!jatkuu) osat_->clear();
  for (std::size_t i = osat_->items().size(); i < t.Varaosat.size(); ++i)
    osat_->addItem(t.Varaosat[i]);
}

void Talli::valitse(int i) { osat_->setListIndex(i); }

void Talli::valittu() {
  const int i = osat_->listIndex();
  if (i < 0) return;
  nimike_->caption = TuntematonOsa;
  nimike_->caption = valitseVaraosa(t, osat_->list(i));
  const std::string polku = nimikkeenKuva(nimike_->caption);
  if (polku.empty()) return;
  Guard g;
  g.step([&] {
    kuva_->setPicture(LoadPicture(polku));
    kuva_->visible = true;
  });
}

void Talli::asenna() {
  const int i = osat_->listIndex();
  if (i < 0 || irrotetaan_) return;
  ruudut.ruutu<Tek>().tyhjennaVaraosat();
  const bool vaihteisto = osanNimike(osat_->list(i)) == osaLuokat[luokka::Vaihteisto].sana;
  const AsennusTulos tulos = asennaVaraosa(t, static_cast<std::size_t>(i), rng());
  // The adjustments screen's slider shows the setting the rules put back to 0.
  if (vaihteisto) ruudut.ruutu<Säädöt>().Välitys.setValue(0);
  paivita();
  if (tulos.tulos == Asennus::Kielletty) MsgBox(tulos.viesti);
}

void Talli::irrota(int k) {
  if (irrotetaan_) return;
  const std::vector<IrrotusAskel> askeleet = irrotusAskeleet(t, k);
  irrotetaan_ = true;
  for (const IrrotusAskel& a : askeleet) {
    irrotaOsa(t, a.luokka);
    paikat_[a.luokka]->caption.clear();
    paivitaLista();
    if (a.tauko == Tauko::Pitka) tauko(PitkaTauko);
  }
  irrotetaan_ = false;
}

void Talli::myyntiin() {
  const int i = osat_->listIndex();
  if (i < 0) {
    ruudut.ilmotus().Ilmoita(EiValittuna);
    return;
  }
  // A catalogue that cannot be read is reported and nothing goes on sale.
  Guard g;
  const int hinta = myyntiHinta(t, osat_->list(i), g);
  if (g.faults() > 0) return;
  if (MsgBox(myyntiKysymys(hinta), mb::YesNo, MyyntiOtsikko) != answer::Yes) return;
  laitaMyyntiin(t, static_cast<std::size_t>(i), hinta);
  paivitaLista();
  if (osat_->listCount() > 0) osat_->setListIndex(0);
}

void Talli::avaaPaikalleen() {
  move(2250, 0, 9755, 9000);
  lataaTaustaJosPuuttuu();
  show();
  paivita();
}

}  // namespace ura
