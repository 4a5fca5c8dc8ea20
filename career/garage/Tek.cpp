/*
 * Builds the parts shop screen and carries a purchase from a clicked category to a bought spare.
 * Choosing a category sets the part in the car and the condition key, fills the list with names
 * and prices, and starts a timer that slides the picture down and the panel in. Selecting a row
 * stores its price and shows what the part would do. Buying passes the stored key and price to
 * ura::osta, and a bought part joins the shop's copy of the spares. These calls must come in that
 * order, since osta uses the state that valitseLuokka and valittu leave behind.
 */
#include "career/garage/Tek.h"

#include "career/Ruudut.h"
#include "career/arvio/Vaikutus.h"
#include "career/garage/Talli.h"
#include "career/garage/TalliSaannot.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "platform/forms/App.h"

using namespace forms;

namespace ura {

namespace {

// Layout numbers are given in pixels and converted to twips for the forms.
constexpr double px(double p) { return p * TwipsPerPixel; }

void tulosta(DrawSurface& pinta, const Tekstit& rivit) {
  for (const TekstiRivi& r : rivit) {
    // A line with column 0 prints at the surface's current position without a tab.
    if (r.sarake > 0) pinta.tab(r.sarake);
    pinta.print(r.teksti);
  }
  // Repaint once after the whole batch rather than after each line.
  App::get().invalidate();
}

// What the part would do to the car, under its price.
Tekstit vaikutusRivit(const Vaikutus& v) {
  // A blank first line separates this block from the price above it, and any obstacle comes before
  // the effect lines.
  Tekstit r{{0, ""}};
  if (!v.este.empty()) r.push_back({3, v.este});
  for (const std::string& rivi : v.rivit) r.push_back({3, rivi});
  return r;
}

}  // namespace

Tek::Tek(Ruudut& r) : Kohde(r, Id) { rakenna(); }

void Tek::rakenna() {
  font = Font{"Arial", 9, true};
  foreColor = colors::Black;

  kuva_ = &add<PictureBox>("Kuva");
  // Starts parked at the hidden position; liuku slides it in after a category is chosen.
  kuva_->move(px(460), KuvaPiilossa, px(170), px(170));
  kuva_->stretch = true;
  rakennaIkkuna();

  for (int k = 0; k < OsaLuokkia; ++k) {
    // Category captions sit 21 px apart, so category 2 starts at y = 288 + 42 = 330.
    Label& l = teksti(*this, "Luokka", k, px(15), px(288 + 21 * k), px(230), px(21), 12,
                      colors::Black);
    l.caption = osaLuokat[k].kauppaNappi;
    l.mousePointer = MousePointer::Hand;
    l.onClick = [this, k] { valitseLuokka(k); };
    korostukset.lisaa(l, l, 14, 12);
    luokat_[k] = &l;
  }

  varaosat_ = &add<ListBox>("Varaosat");
  varaosat_->move(px(455), px(62), px(180), px(180));
  varaosat_->font = Font{"Arial", 8, true};
  varaosat_->visible = false;
  nayta_ = &nappi(*this, korostukset, "Näytä", "Näytä varaosat", px(460), px(8), px(180),
                  px(22), 10, 12, [this] { naytaVaraosat(); });
  nayta_->foreColor = colors::Black;
  nappi(*this, korostukset, "Asenna", "Asenna tekn.", px(460), px(32), px(180), px(22), 10, 12,
        [this] { asennaTekniikkaa(); })
      .foreColor = colors::Black;

  ajastin_ = &add<Timer>("Timer1");
  // Disabled until valitseLuokka starts the slide; liuku turns it off once both controls have
  // arrived.
  ajastin_->interval = 1;
  ajastin_->enabled = false;
  ajastin_->onTimer = [this] { liuku(); };

  onMouseMove = [this](int, int, double, double) { palautaKorostukset(); };
  // A click on the bare screen clears the text and parks the picture and the panel out of sight.
  onClick = [this] {
    cls();
    pysakoi();
  };
}

void Tek::rakennaIkkuna() {
  ikkuna_ = &add<PictureBox>("Ikkuna");
  ikkuna_->move(IkkunaPiilossa, px(287), px(390), px(300));
  ikkuna_->font = Font{"Arial", 8, true};
  ikkuna_->foreColor = colors::Black;
  // Moving over the panel shrinks the "Osta" caption back to 14 points; moving over the button
  // grows it to 17.
  ikkuna_->onMouseMove = [this](int, int, double, double) { osta_->font.points = 14; };

  lista_ = &add<ListBox>("Lista");
  lista_->setContainer(ikkuna_);
  lista_->move(px(238), px(28), px(140), px(258));
  lista_->font = Font{"Arial", 8, true};
  // List rows are "name\tprice", and this tab stop lines the prices up in one column.
  lista_->tabStops = {104};

  ostaKuva_ = &kuvanappi(*this, "OstaKuva", px(20), px(240), px(110), px(40));
  ostaKuva_->setContainer(ikkuna_);
  osta_ = &teksti(*this, "Osta", -1, px(20), px(243), px(110), px(34), 14, colors::White,
                  Align::Center);
  osta_->setContainer(ikkuna_);
  osta_->caption = "Osta";
  osta_->mousePointer = MousePointer::Hand;
  auto kasvaa = [this](int, int, double, double) { osta_->font.points = 17; };
  ostaKuva_->onMouseMove = kasvaa;
  osta_->onMouseMove = kasvaa;

  ostoLista_ = std::make_unique<OstoLista>(*lista_, *ostaKuva_, ruudut);
  // The list reports a selection and a purchase back through these callbacks; `ostetaan` passes on
  // the result of osta.
  ostoLista_->valittu = [this](int) { valittu(); };
  ostoLista_->ostetaan = [this](int i) { return osta(i); };
  osta_->onClick = [this] { ostoLista_->osta(); };
}

// The panel's lines start below the clip at its top.
void Tek::tyhjennaIkkuna() {
  ikkuna_->cls();
  // Lines start 26 px down, below the clip at the panel's top.
  ikkuna_->currentY = px(26);
  // Cleared together with the surface, so ikkunanRivit always matches what is printed.
  ikkunanRivit_.clear();
}

void Tek::tulostaIkkunaan(const Tekstit& rivit) {
  tulosta(*ikkuna_, rivit);
  ikkunanRivit_.insert(ikkunanRivit_.end(), rivit.begin(), rivit.end());
}

void Tek::palautaKorostukset() { korostukset.palauta(); }

void Tek::pysakoi() {
  kuva_->top = KuvaPiilossa;
  ikkuna_->left = IkkunaPiilossa;
}

void Tek::ennenAvausta() {
  cls();
  Guard g;
  // Pictures are loaded only while still empty, so reopening does not reload them. A failed load
  // goes to the guard and leaves the control blank.
  if (ikkuna_->picture.empty())
    g.step([&] { ikkuna_->setPicture(LoadPicture(kohteenTiedot(Id).lisakuva)); });
  if (ostaKuva_->picture.empty())
    g.step([&] { ostaKuva_->picture = LoadPicture("kuvat\\napit\\nappi.jpg"); });
}

void Tek::avattu() {
  pysakoi();
  // The copy is made by selecting each spare on the fitting screen in turn,
  // so a spare engine, gearbox, turbo or tyre set renews its condition.
  Talli& talli = ruudut.ruutu<Talli>();
  talli.paivita();
  // Cleared first so that each opening rebuilds the copy instead of adding to it.
  varaosat_->clear();
  for (std::size_t i = 0; i < t.Varaosat.size(); ++i) {
    talli.valitse(static_cast<int>(i));
    varaosat_->addItem(t.Varaosat[i]);
  }
}

void Tek::tyhjennaVaraosat() { varaosat_->clear(); }

void Tek::valitseLuokka(int k) {
  // Key and part are set before the front-wheel check, so a later purchase still uses the category
  // last clicked.
  autossa_ = t.Osa[k];
  avain_ = luokanAvain(k);
  pysakoi();
  // A front-wheel car gets only the message for the rear-axle category: no slide and no list.
  if (eiPeraa(t, k)) {
    cls();
    tulosta(*this, etuvetoTeksti());
    return;
  }
  ajastin_->enabled = true;
  Guard g;
  // A picture that fails to load goes to the guard; the description and list still fill.
  g.step([&] { kuva_->setPicture(LoadPicture(std::string("kuvat\\osat\\") + luokanKuva(k))); });
  cls();
  tulosta(*this, luokanKuvaus(k));
  // Each part with its price; the entry's key is the part's name.
  const std::vector<std::string> osat = kaupanOsat(t, k);
  std::vector<std::string> rivit;
  for (std::size_t i = 0; i < osat.size(); ++i)
    rivit.push_back(osat[i] + '\t' + std::to_string(kaupanHinta(static_cast<int>(i))));
  ostoLista_->tayta(rivit);
  // Each row's key holds the bare part name, so valittu and osta never have to parse the tab and
  // price out of the row text.
  for (std::size_t i = 0; i < osat.size(); ++i) lista_->setItemKey(static_cast<int>(i), osat[i]);
}

void Tek::liuku() {
  kuva_->top = kuvaAskel(kuva_->top, t.Scrollaus);
  ikkuna_->left = ikkunaAskel(ikkuna_->left, t.Scrollaus);
  App::get().invalidate();
  // The panel is filled only on the tick when both controls reach their final positions, and then
  // the timer stops.
  if (kuva_->top != KuvaPerilla || ikkuna_->left != IkkunaPerilla) return;
  tyhjennaIkkuna();
  tulostaIkkunaan(autossaRivi(autossa_));
  ajastin_->enabled = false;
}

void Tek::valittu() {
  const int i = lista_->listIndex();
  if (i < 0) return;
  // Stored for osta, which charges the price of the row last selected.
  hinta_ = kaupanHinta(i);
  tyhjennaIkkuna();
  tulostaIkkunaan(valintaTekstit(t, autossa_, lista_->itemKey(i), hinta_));
  tulostaIkkunaan(vaikutusRivit(osanVaikutus(t, lista_->itemKey(i))));
}

OstonTulos Tek::osta(int i) {
  const std::string osa = lista_->itemKey(i);
  const OstoTulos tulos = ura::osta(t, kauppa_, avain_, osa, hinta_);
  tyhjennaIkkuna();
  tulostaIkkunaan(tulos.paneeli);
  // Only a completed purchase joins the shop's copy of the spares; a refused one changes only the
  // panel.
  if (tulos.tulos == Osto::Ostettu) varaosat_->addItem(osa);
  return {tulos.tulos == Osto::Ostettu, "", OstonTulos::Naytto::Ei};
}

void Tek::naytaVaraosat() {
  varaosat_->visible = !varaosat_->visible;
  // Brought to the front when shown, so the panel does not cover it.
  if (varaosat_->visible) varaosat_->zOrder(0);
  nayta_->caption = varaosat_->visible ? "Sulje osat" : "Näytä varaosat";
}

void Tek::asennaTekniikkaa() {
  hide();
  ruudut.ruutu<Talli>().avaaPaikalleen();
}

}  // namespace ura
