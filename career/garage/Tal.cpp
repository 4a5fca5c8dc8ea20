/*
 * Drives the garage main screen: car picture and basics, a notebook menu, and two side pages for
 * technical data with a dyno chart and for drive history. Notebook items either open a panel here
 * or slide another screen in from the left. liuta positions and shows that screen, and the timer's
 * liuku moves it until perilla is reached. tekniset keeps the previous dyno result so that the
 * chart can show the curve from before the last change.
 */
#include "career/garage/Tal.h"

#include <algorithm>
#include <cmath>

#include "career/KuvaNaytto.h"
#include "career/Ruudut.h"
#include "career/arvio/Arvio.h"
#include "career/arvio/Dyno.h"
#include "career/garage/Koeajo.h"
#include "career/menu/Ilmotus.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Guard.h"
#include "platform/forms/App.h"

using namespace forms;

namespace ura {

namespace {

// Layout below is written in pixels and multiplied by this factor.
constexpr double Px = 15;             // units per pixel
constexpr double AlkuReuna = -7500;   // where a sub-screen starts its slide
constexpr double Perilla = 2270;      // where it stops, over this screen
constexpr double Leveys = 9755;
constexpr Color Muste = rgb(20, 30, 110);

// Index i of this list selects the matching case of the switch in teeVihko.
constexpr const char* vihkonKohdat[7] = {"Asenna Tekniikkaa",     "Autosi tekniset tiedot",
                                         "Tallissa olevat autot", "Tilanne : Lataa/Tallenna",
                                         "Säädöt",                "Testaa autoasi",
                                         "Ajohistoria"};

// The panel's captions, in the order of its values.
constexpr const char* tiedotOtsakkeet[Tal::TietoRiveja] = {
    "Tekniikka :",      "Vaihteita :",             "Max kierrokset :",    "Bensansaanti :",
    "HP ilman turboa:", "HP arvio turbon kanssa:", "Ahtopaineet :",       "Moottorin kestävyys:",
    "Vaihteiston kestävyys:", "Turbon kestävys:",  "Renkaiden pito:",     "Arvioitu 1/4 maili:"};

// Moves a label onto a panel and gives it the notebook's ink colour.
Label& musteella(Label& l, Control& paneeli) {
  l.setContainer(&paneeli);
  l.foreColor = Muste;
  return l;
}

}  // namespace

Tal::Tal(Ruudut& r)
    : Kohde(r, Id),
      Otsikko(teksti(*this, "Label1", -1, 20 * Px, 12 * Px, 300 * Px, 26 * Px, 14, Kulta)),
      Auto(add<Image>("Auto")),
      Spon(add<Image>("Spon")),
      vuosiz(teksti(*this, "vuosiz", -1, 270 * Px, 112 * Px, 120 * Px, 20 * Px, 10)),
      voimansiirtoz(teksti(*this, "voimansiirtoz", -1, 270 * Px, 137 * Px, 120 * Px, 20 * Px, 10)),
      painoz(teksti(*this, "painoz", -1, 270 * Px, 162 * Px, 120 * Px, 20 * Px, 10)),
      Vihko(add<PictureBox>("Vihko")),
      Tiedot(add<PictureBox>("Tiedot")),
      Timer1(add<Timer>("Timer1")),
      Historia(add<PictureBox>("Historia")),
      DynoKuva(add<PictureBox>("DynoKuva")),
      Ratkaisevat(teksti(*this, "Ratkaisevat", -1, 400 * Px, 158 * Px, 245 * Px, 34 * Px, 8)) {
  // The dyno chart and its key-figures label sit beside the panels and stay hidden until tekniset
  // draws them.
  DynoKuva.move(400 * Px, 8 * Px, 245 * Px, 148 * Px);
  DynoKuva.backColor = rgb(250, 250, 240);
  DynoKuva.font = Font{"Arial", 7, false};
  DynoKuva.foreColor = rgb(20, 30, 110);
  DynoKuva.visible = false;
  Ratkaisevat.visible = false;
  Ratkaisevat.opaque = true;
  Ratkaisevat.backColor = rgb(250, 250, 240);
  Ratkaisevat.foreColor = rgb(20, 30, 110);
  Otsikko.caption = "Autosi nimi ja tiedot";
  Auto.stretch = true;
  Auto.move(20 * Px, 45 * Px, 100 * Px, 140 * Px);
  Spon.stretch = true;
  Spon.move(150 * Px, 45 * Px, 120 * Px, 60 * Px);
  const char* otsakkeet[3] = {"Valmistusvuosi", "Voimansiirto", "Korin paino"};
  for (int i = 0; i < 3; ++i)
    teksti(*this, "Label2", i, 150 * Px, (112 + 25 * i) * Px, 120 * Px, 20 * Px, 10, Kulta).caption =
        otsakkeet[i];
  // These must run before the timer is wired, because each builds the controls its page needs.
  teeVihko();
  teeTiedot();
  teeHistoria();
  Timer1.onTimer = [this] { liuku(); };
}

void Tal::teeVihko() {
  Vihko.move(320 * Px, 190 * Px, 320 * Px, 400 * Px);
  Vihko.stretch = true;
  Vihko.visible = false;
  for (int i = 0; i < 7; ++i) {
    auto kohta = [this, i] {
      switch (i) {
        case 0: liuta(KohdeId::Talli); break;
        case 1: tekniset(); break;
        case 2: liuta(KohdeId::Tallissa); break;
        case 3: avaaTilanne(); break;
        case 4: liuta(KohdeId::Säädöt); break;
        case 5: testaa(); break;
        default: historia(); break;
      }
    };
    Label& l = musteella(teksti(*this, "Kohta", i, 60 * Px, (36 + 40 * i) * Px, 250 * Px, 24 * Px, 10),
                         Vihko);
    l.caption = vihkonKohdat[i];
    l.mousePointer = MousePointer::Hand;
    korostukset.lisaa(l, l, 12, 10);
    l.onClick = kohta;
    Kohta[i] = &l;
  }
  // Moving over the notebook's empty area resets the item highlights.
  Vihko.onMouseMove = [this](int, int, double, double) { korostukset.palauta(); };
}

void Tal::teeTiedot() {
  sivu(Tiedot);
  piilotaTiedot();
  Tiedotz = &musteella(teksti(*this, "Tiedotz", -1, 55 * Px, 14 * Px, 240 * Px, 24 * Px, 12), Tiedot);
  for (int i = 0; i < TietoRiveja; ++i) {
    const double y = (52 + 24 * i) * Px;
    musteella(teksti(*this, "TiedotOtsake", i, 55 * Px, y, 150 * Px, 20 * Px, 8), Tiedot).caption =
        tiedotOtsakkeet[i];
    // The twelve value labels line up row by row with tiedotOtsakkeet.
    Tieto[i] = &musteella(teksti(*this, "Tieto", i, 205 * Px, y, 90 * Px, 20 * Px, 8), Tiedot);
  }
  sulkija(Tiedot, "Sulje", "Sulje Tiedot", [this] { piilotaTiedot(); });
}

// The data and history pages share this area and start hidden.
void Tal::sivu(PictureBox& p) {
  p.move(10 * Px, 195 * Px, 300 * Px, 395 * Px);
  p.stretch = true;
  p.visible = false;
}

// The close button redraws after its action. Moving over the page resets highlights.
void Tal::sulkija(PictureBox& p, const char* nimi, const char* teksti_, std::function<void()> sulje) {
  musteella(nappi(*this, korostukset, nimi, teksti_, 55 * Px, 350 * Px, 200 * Px, 24 * Px, 10, 12,
                  [this, sulje = std::move(sulje)] {
                    sulje();
                    App::get().invalidate();
                  }),
            p);
  p.onMouseMove = [this](int, int, double, double) { korostukset.palauta(); };
}

void Tal::teeHistoria() {
  sivu(Historia);
  musteella(teksti(*this, "HistoriaOtsikko", -1, 55 * Px, 14 * Px, 240 * Px, 24 * Px, 12), Historia)
      .caption = "Ajohistoria";
  Ajot = &add<ListBox>("Ajot");
  Ajot->setContainer(&Historia);
  Ajot->move(30 * Px, 42 * Px, 250 * Px, 112 * Px);
  Ajot->font.points = 7;
  Ajot->onClick = [this] { näytäAjo(Ajot->listIndex()); };
  HistoriaTulos = &musteella(
      teksti(*this, "HistoriaTulos", -1, 40 * Px, 158 * Px, 240 * Px, 26 * Px, 7), Historia);
  HistoriaTulos->wordWrap = true;
  const char* sarakkeet[2] = {"Sinä", "Vastus"};
  for (int i = 0; i < 2; ++i)
    musteella(teksti(*this, "LappuSarake", i, (140 + 65 * i) * Px, 183 * Px, 60 * Px, 15 * Px, 7, Muste,
                     Align::Right),
              Historia)
        .caption = sarakkeet[i];
  // Nine rows make up the time slip. The arvo helper captures this row's i and y, and it is only
  // called within the same pass.
  for (int i = 0; i < 9; ++i) {
    const double y = (198 + 14 * i) * Px;
    auto arvo = [&](const char* nimi, double x) {
      return &musteella(teksti(*this, nimi, i, x * Px, y, 60 * Px, 15 * Px, 7, Muste, Align::Right),
                        Historia);
    };
    LappuNimi[i] = &musteella(teksti(*this, "LappuNimi", i, 40 * Px, y, 100 * Px, 15 * Px, 7), Historia);
    LappuOma[i] = arvo("LappuOma", 140);
    LappuVastus[i] = arvo("LappuVastus", 205);
  }
  sulkija(Historia, "SuljeHistoria", "Sulje Historia", [this] { Historia.visible = false; });
}

// A second press closes the page. Opening it hides the data page, lists runs in reverse of
// lueHistoria's order, and selects the first.
void Tal::historia() {
  if (Historia.visible) {
    Historia.visible = false;
    App::get().invalidate();
    return;
  }
  piilotaTiedot();
  const Ajohistoria h = lueHistoria(t.TilanneNro);
  ajot_.assign(h.ajot.rbegin(), h.ajot.rend());
  Ajot->clear();
  for (const Ajo& a : ajot_) Ajot->addItem(ajonRivi(a));
  näytäAjo(-1);
  // A read fault's text takes precedence. Otherwise an empty history says there are no runs yet.
  HistoriaTulos->caption = !h.vika.empty() ? h.vika : ajot_.empty() ? "Ei vielä ajoja." : "";
  if (!ajot_.empty()) Ajot->setListIndex(0);
  // The page reuses the notebook picture as its background.
  Historia.picture = Vihko.picture;
  Historia.visible = true;
  App::get().invalidate();
}

// An index outside the list, such as -1, blanks every slip row.
void Tal::näytäAjo(int rivi) {
  const bool on = rivi >= 0 && rivi < int(ajot_.size());
  std::vector<Aikalappu::Rivi> rivit;
  if (on) {
    const Ajo& a = ajot_[static_cast<std::size_t>(rivi)];
    rivit = a.lappu.rivit();
    HistoriaTulos->caption = a.päivä + " " + a.paikka + ", " + a.auto_ + ": " + a.lappu.otsikko();
  }
  for (std::size_t i = 0; i < LappuNimi.size(); ++i) {
    const bool r = i < rivit.size();
    LappuNimi[i]->caption = r ? rivit[i].nimi : "";
    LappuOma[i]->caption = r ? rivit[i].oma : "";
    LappuVastus[i]->caption = r ? rivit[i].vastus : "";
  }
  App::get().invalidate();
}

void Tal::ennenAvausta() { Vihko.visible = false; }

// The notebook picture is read once, with faults silenced, so a missing image leaves an empty
// picture. The data page then shares that picture.
void Tal::avattu() {
  paivitaAuto();
  piilotaTiedot();
  Historia.visible = false;
  if (Vihko.picture.empty()) {
    Guard hiljaa([](const Fault&) {});
    hiljaa.step([&] { Vihko.setPicture(kuvaksi(lueKuva("kuvat\\vihko.jpg"))); });
  }
  Tiedot.picture = Vihko.picture;
}

// The notebook only appears once the slide has arrived.
void Tal::perilla() {
  Vihko.visible = true;
  App::get().invalidate();
}

// Each image converts in its own step, so a failed conversion leaves that picture empty. The car
// image is shown at twice its pixel size.
void Tal::paivitaAuto() {
  Guard g;
  Picture kuva, logo;
  g.step([&] { kuva = kuvaksi(t.AutoKuva); });
  g.step([&] { logo = kuvaksi(t.SponKuva); });
  Auto.picture = kuva;
  if (!kuva.empty()) Auto.move(Auto.left, Auto.top, 2 * kuva.width() * Px, 2 * kuva.height() * Px);
  Spon.picture = logo;
  vuosiz.caption = std::to_string(t.Vuosimalli);
  voimansiirtoz.caption = t.Vetotapa;
  painoz.caption = std::to_string(t.Paino);
  App::get().invalidate();
}

// Prepares the target screen off to the left and shows it. Starting the timer then lets liuku move
// it in.
void Tal::liuta(KohdeId id) {
  Kohde& k = ruudut.kohde(id);
  k.ennenAvausta();
  k.move(AlkuReuna, 0, Leveys, k.height);
  k.lataaTaustaJosPuuttuu();
  piilotaTiedot();
  k.show();
  k.avattu();
  liukuva_ = id;
  Timer1.setInterval(1);
}

// The slide stops if the screen was hidden or has arrived. Each tick moves 300 + 8 × Scrollaus. At
// 0, the move from -7500 to 2270 takes 33 ticks.
void Tal::liuku() {
  Kohde& k = ruudut.kohde(liukuva_);
  if (!k.visible() || k.left >= Perilla) {
    Timer1.setInterval(0);
    return;
  }
  k.left = std::min(Perilla, k.left + 300 + 8 * t.Scrollaus);
  App::get().invalidate();
  if (k.left >= Perilla) {
    Timer1.setInterval(0);
    k.perilla();
  }
}

// The game-state screen is placed directly at its stop, with no slide.
void Tal::avaaTilanne() {
  Kohde& k = ruudut.kohde(KohdeId::Tilanne);
  piilotaTiedot();
  k.ennenAvausta();
  k.move(Perilla, 0);
  k.lataaTaustaJosPuuttuu();
  k.show();
  k.avattu();
}

// Eleven values come straight from the panel struct, and the twelfth is the quarter-mile estimate.
void Tal::tekniset() {
  if (!t.autoKaytossa()) {
    ruudut.ilmotus().Ilmoita(EiAutoaTekniikka);
    return;
  }
  if (Tiedot.visible) {
    piilotaTiedot();
    App::get().invalidate();
    return;
  }
  const TekniikkaPaneeli p = tekniikkaPaneeli(t);
  Tiedotz->caption = p.otsikko;
  const std::string* arvot[11] = {&p.tekniikka,         &p.vaihteita,           &p.maxKierrokset,
                                  &p.bensansaanti,      &p.hpIlmanTurboa,       &p.hpTurbonKanssa,
                                  &p.ahtopaineet,       &p.moottorinKestavyys,  &p.vaihteistonKestavyys,
                                  &p.turbonKestavyys,   &p.renkaidenPito};
  for (int i = 0; i < 11; ++i) Tieto[i]->caption = *arvot[i];
  Tieto[11]->caption = aikaTekstina(omaArvio(t));
  Historia.visible = false;
  Tiedot.visible = true;
  std::optional<Dyno> uusi = dyno(t);
  // The previous curve is replaced only when the result changes. Reopening an unchanged car keeps
  // the older comparison curve.
  if (uusi != dyno_) edellinen_ = dyno_;
  dyno_ = std::move(uusi);
  piirraDyno();
  App::get().invalidate();
}

void Tal::piilotaTiedot() {
  Tiedot.visible = DynoKuva.visible = Ratkaisevat.visible = false;
}

namespace {

// The chart's plot area inside its box, in pixels.
constexpr int KuvaX0 = 34, KuvaX1 = 238, KuvaY0 = 18, KuvaY1 = 126;

// Points in different gears are not joined, so a gear change shows as a lone dot.
void piirraKayra(PictureBox& p, const Dyno& d, double rpmMax, double vetoMax, Color vari) {
  auto x = [&](int rpm) { return (KuvaX0 + (KuvaX1 - KuvaX0) * rpm / rpmMax) * Px; };
  auto y = [&](double veto) { return (KuvaY1 - (KuvaY1 - KuvaY0) * veto / vetoMax) * Px; };
  for (std::size_t i = 1; i < d.pisteet.size(); ++i) {
    const DynoPiste& a = d.pisteet[i - 1];
    const DynoPiste& b = d.pisteet[i];
    if (a.vaihde == b.vaihde) p.line(x(a.rpm), y(a.veto), x(b.rpm), y(b.veto), vari);
    else p.pset(x(b.rpm), y(b.veto), vari);
  }
}

void tekstiKohtaan(PictureBox& p, double x, double y, const std::string& teksti) {
  p.currentX = x * Px;
  p.currentY = y * Px;
  p.printInline(teksti);
}

// Strips the trailing two characters that aikaTekstina appends.
std::string yksiDesimaali(double v) {
  std::string s = aikaTekstina(v);
  return s.substr(0, s.size() - 2);  // "12,4 s" without its unit
}

}  // namespace

// Both axes scale to the larger of the current and previous curves, then round up. For example,
// 7300 rpm becomes 8000, and a pull of 12.3 becomes 15.
void Tal::piirraDyno() {
  DynoKuva.visible = Ratkaisevat.visible = true;
  DynoKuva.cls();
  if (!dyno_) {
    tekstiKohtaan(DynoKuva, 10, 60, std::string("Dyno: ") + EiArviota);
    Ratkaisevat.caption.clear();
    App::get().invalidate();
    return;
  }
  double rpmMax = dyno_->rajoitin, vetoMax = 1;
  for (const std::optional<Dyno>* d : {&dyno_, &edellinen_})
    if (*d) {
      rpmMax = std::max<double>(rpmMax, (*d)->rajoitin);
      for (const DynoPiste& q : (*d)->pisteet) rpmMax = std::max<double>(rpmMax, q.rpm), vetoMax = std::max(vetoMax, q.veto);
    }
  rpmMax = std::ceil(rpmMax / 1000) * 1000;
  vetoMax = std::ceil(vetoMax / 5) * 5;
  // The axes, their scales and units.
  const Color akseli = rgb(60, 60, 60);
  DynoKuva.line(KuvaX0 * Px, KuvaY0 * Px, KuvaX0 * Px, KuvaY1 * Px, akseli);
  DynoKuva.line(KuvaX0 * Px, KuvaY1 * Px, KuvaX1 * Px, KuvaY1 * Px, akseli);
  for (int rpm = 0; rpm <= rpmMax; rpm += 2000) {
    const double x = KuvaX0 + (KuvaX1 - KuvaX0) * rpm / rpmMax;
    DynoKuva.line(x * Px, KuvaY1 * Px, x * Px, (KuvaY1 + 3) * Px, akseli);
    tekstiKohtaan(DynoKuva, x - 8, KuvaY1 + 3, std::to_string(rpm / 1000) + "k");
  }
  for (double v : {0.0, vetoMax / 2, vetoMax}) {
    const double y = KuvaY1 - (KuvaY1 - KuvaY0) * v / vetoMax;
    DynoKuva.line((KuvaX0 - 3) * Px, y * Px, KuvaX0 * Px, y * Px, akseli);
    tekstiKohtaan(DynoKuva, 4, y - 6, yksiDesimaali(v));
  }
  tekstiKohtaan(DynoKuva, KuvaX1 - 56, KuvaY1 + 10, "kierrokset, rpm");
  tekstiKohtaan(DynoKuva, 2, 2, "Veto, km/h/s (kisan fysiikka, täysi kaasu)");
  // The limiter, the curve before the last change faint, then this one.
  const double raja = KuvaX0 + (KuvaX1 - KuvaX0) * dyno_->rajoitin / rpmMax;
  DynoKuva.line(raja * Px, KuvaY0 * Px, raja * Px, KuvaY1 * Px, rgb(200, 120, 120));
  if (edellinen_) piirraKayra(DynoKuva, *edellinen_, rpmMax, vetoMax, rgb(190, 190, 200));
  piirraKayra(DynoKuva, *dyno_, rpmMax, vetoMax, rgb(200, 30, 30));
  const DynoPiste h = dyno_->huippu();
  tekstiKohtaan(DynoKuva, KuvaX0 + 4, KuvaY0 + 2,
                "Huippu " + yksiDesimaali(h.veto) + " km/h/s, " + std::to_string(h.rpm) + " rpm");
  Ratkaisevat.caption = ratkaisevatLuvut(t);
  App::get().invalidate();
}

// The data panel closes only when the test run actually started.
void Tal::testaa() {
  if (testaaAuto(ruudut)) piilotaTiedot();
}

}  // namespace ura
