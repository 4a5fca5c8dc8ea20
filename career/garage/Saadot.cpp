/*
 * Builds and drives the adjustments screen. A menu of eight labels opens one of several panels
 * that share one screen position; nayta shows the chosen panel and hides the others. Each button
 * or image handler steps a setting through the rules in SaadotSaannot and writes the result into
 * the shared Pelitilanne. Setting handlers that change how the engine runs then call Käynnille,
 * which recomputes the technical model and refreshes the status labels. The screen's own counters
 * (asteet_, raja_, paine_, ahto_) hold the positions the gauges are drawn from.
 */
#include "career/garage/Saadot.h"

#include <tuple>

#include "career/Ruudut.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Valikko.h"
#include "common/Catalogues.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Guard.h"

using namespace forms;

namespace ura {

namespace {

// Each label's index is cast to SaatoKohta, so this order must match that enum's order.
constexpr const char* kohdat[] = {"Sytytys", "Bensansyöttö", "Renkaat", "Välitykset",
                                  "Ahtopaineet", "Alusta", "Kytkin", "Takaisin"};
// All five adjustment panels are placed at this same corner, so only one should be visible at a
// time.
constexpr double PaneeliX = 3500, PaneeliY = 700;
constexpr Color Neula = rgb(220, 30, 30);

// Panels count in pixels of their pictures; the screen in twips.
constexpr double px(double p) { return toTwips(p); }

// Formats a whole number of tenths with a decimal comma, and drops a zero tenth: 25 gives "2,5"
// and 10 gives "1".
std::string kymmenyksina(int k) {
  std::string s = std::to_string(k / 10);
  if (k % 10) s += "," + std::to_string(k % 10);
  return s;
}

}  // namespace

// The position is in twips, but the size is in the panel picture's pixels. Panels start hidden
// until a menu item shows them.
PictureBox& Säädöt::paneeli(const char* nimi, double x, double y, double w, double h) {
  PictureBox& p = add<PictureBox>(nimi);
  p.move(x, y, px(w), px(h));
  p.visible = false;
  p.font = Font{"Arial", 10, true};
  p.foreColor = colors::White;
  return p;
}

// The coordinates are picture pixels inside the container, and every button gets the same 26×24
// pixel size.
Button& Säädöt::painike(Control& sailio, const char* nimi, const char* teksti_, double x, double y,
                        std::function<void()> painettu) {
  Button& b = add<Button>(nimi);
  b.setContainer(&sailio);
  b.caption = teksti_;
  b.move(px(x), px(y), px(26), px(24));
  b.onClick = std::move(painettu);
  return b;
}

// The members are built in the header's declaration order. The panels therefore exist before their
// labels are moved into them in the body below.
Säädöt::Säädöt(Ruudut& r)
    : Kohde(r, Id),
      Kohta{},
      HuonoSäätöz(teksti(*this, "HuonoSäätöz", -1, 1900, 7300, 1400, 330, 10, Kulta)),
      BensanSaantiz(teksti(*this, "BensanSaantiz", -1, 1900, 7650, 1400, 330, 10, Kulta)),
      BensanTarvez(teksti(*this, "BensanTarvez", -1, 1900, 8000, 1400, 330, 10, Kulta)),
      Sytytys(paneeli("Sytytys", PaneeliX, PaneeliY, 330, 180)),
      Asteet(teksti(*this, "Asteet", -1, px(90), px(130), px(60), px(20), 10)),
      Asento(teksti(*this, "Asento", -1, px(160), px(130), px(120), px(20), 10)),
      Mittari(add<PictureBox>("Mittari")),
      Raja(teksti(*this, "Raja", -1, PaneeliX + px(120), PaneeliY + px(200), px(120), px(20), 10, Kulta)),
      Syöttö(paneeli("Syöttö", PaneeliX, PaneeliY, 330, 180)),
      Tila(teksti(*this, "Tila", -1, px(80), px(130), px(170), px(20), 10, colors::White, Align::Center)),
      Ilmanpaine(paneeli("Ilmanpaine", PaneeliX, PaneeliY, 260, 190)),
      PaineOtsikko(teksti(*this, "PaineOtsikko", -1, px(10), px(8), px(240), px(20), 10)),
      Paine(teksti(*this, "Paine", -1, px(30), px(140), px(80), px(20), 11, Kulta)),
      Vihreä(kuvanappi(*this, "Vihreä", px(30), px(40), px(40), px(30))),
      Punainen(kuvanappi(*this, "Punainen", px(30), px(90), px(40), px(30))),
      Ahtosäätö(paneeli("Ahtosäätö", PaneeliX, PaneeliY, 330, 180)),
      Ahto(teksti(*this, "Ahto", -1, px(130), px(70), px(70), px(20), 11, Kulta, Align::Center)),
      MaxAhto(teksti(*this, "MaxAhto", -1, px(20), px(140), px(140), px(20), 10)),
      Toiminta(teksti(*this, "Toiminta", -1, px(150), px(140), px(170), px(20), 10)),
      näyttö(paneeli("näyttö", PaneeliX, PaneeliY + px(195), 260, 170)),
      LootaSäätö(paneeli("LootaSäätö", PaneeliX, PaneeliY, 330, 180)),
      Välitys(add<Slider>("Välitys")),
      VälitysArvo(teksti(*this, "VälitysArvo", -1, px(150), px(130), px(40), px(20), 12, Kulta)) {
  teksti(*this, "Otsikko", -1, 300, 600, 2800, 450, 14, Kulta).caption = " Säädä:";
  // Each menu label passes its own index to valikko as the SaatoKohta to open.
  for (int i = 0; i < 8; ++i) {
    Label& l = teksti(*this, "Kohta", i, 300, 1200 + 600.0 * i, 2800, 450, 12);
    l.caption = kohdat[i];
    l.mousePointer = MousePointer::Hand;
    korostukset.lisaa(l, l, 14, 12);
    l.onClick = [this, i] { valikko(static_cast<SaatoKohta>(i)); };
    Kohta[static_cast<std::size_t>(i)] = &l;
  }
  teksti(*this, "Label1", -1, 300, 6800, 3000, 400, 12, Kulta).caption = "Auton käynti";
  teksti(*this, "Label2", -1, 300, 7300, 1600, 330, 10).caption = "Käynti :";
  teksti(*this, "Label3", -1, 300, 7650, 1600, 330, 10).caption = "Bensansaanti :";
  teksti(*this, "Label4", -1, 300, 8000, 1600, 330, 10).caption = "Bensantarve :";

  // Ignition and rev limiter.
  for (Label* l : {&Asteet, &Asento}) l->setContainer(&Sytytys);
  // This label has no member, so it is built here and put straight into the ignition panel.
  Label& siirto = teksti(*this, "Label5", -1, px(20), px(130), px(70), px(20), 10);
  siirto.setContainer(&Sytytys);
  siirto.caption = "Siirto:";
  Asteet.caption = "0";
  Asento.caption = "Keskellä";
  // These buttons call sytytys with -1 or +1, and sytytysAskel clamps each step to -10 … 10.
  painike(Sytytys, "SytytysAlas", "<", 20, 20, [this] { sytytys(-1); });
  painike(Sytytys, "SytytysYlos", ">", 284, 20, [this] { sytytys(+1); });
  // This button is wider than the standard 26 pixels so that its word fits.
  Button& rajaNappi = painike(Sytytys, "Rajoitin", "Rajoitin", 120, 150, [this] { rajoitin(); });
  rajaNappi.width = px(90);
  // The gauge sits on the screen rather than inside the ignition panel, just below it at the boost
  // chart's height. It stays hidden until the limiter button is pressed.
  Mittari.move(PaneeliX + px(20), PaneeliY + px(195), px(80), px(80));
  Mittari.visible = false;
  Raja.visible = false;

  // Power chip.
  Tila.setContainer(&Syöttö);
  Tila.caption = "Vakio";
  painike(Syöttö, "SyottoAlas", "<", 40, 128, [this] { syotto(-1); });
  painike(Syöttö, "SyottoYlos", ">", 264, 128, [this] { syotto(+1); });

  // Tyre pressure: the green image raises, the red lowers; their captions on hover.
  for (Control* c : std::initializer_list<Control*>{&PaineOtsikko, &Paine, &Vihreä, &Punainen})
    c->setContainer(&Ilmanpaine);
  Paine.caption = "1";
  Vihreä.setPicture(Picture::filled(40, 30, rgb(40, 170, 60)));
  Punainen.setPicture(Picture::filled(40, 30, rgb(190, 40, 40)));
  // Pressure changes on mouse release. Each press moves paine_ by two tenths.
  Vihreä.onMouseUp = [this](int, int, double, double) { paine(+1); };
  Punainen.onMouseUp = [this](int, int, double, double) { paine(-1); };
  Vihreä.onMouseMove = [this](int, int, double, double) { PaineOtsikko.caption = "Lisää painetta"; };
  Punainen.onMouseMove = [this](int, int, double, double) { PaineOtsikko.caption = "Laske painetta"; };
  // Moving over the panel's bare area clears the hover caption the two images set.
  Ilmanpaine.onMouseMove = [this](int, int, double, double) { PaineOtsikko.caption.clear(); };

  // Boost and its chart.
  for (Label* l : {&Ahto, &MaxAhto, &Toiminta}) l->setContainer(&Ahtosäätö);
  painike(Ahtosäätö, "AhtoAlas", "<", 90, 68, [this] { ahto(-1); });
  painike(Ahtosäätö, "AhtoYlos", ">", 214, 68, [this] { ahto(+1); });
  näyttö.backColor = colors::Black;

  // The chart's axes are printed over it in its own colours.
  näyttö.font = Font{"Arial", 7, false};
  näyttö.foreColor = rgb(200, 200, 200);

  // Adjustable gearbox: what the slider turns, and which way is which.
  for (auto [nimi, teksti_, x, y] : {std::tuple{"VälitysOtsikko", "Välitys (vaihteistoarvo)", 40, 30},
                                      std::tuple{"VälitysPitka", "< pidempi", 40, 100},
                                      std::tuple{"VälitysLyhyt", "lyhyempi >", 220, 100}}) {
    // The right-hand "lyhyempi >" label, at x 220, is narrower so that it stays inside the panel.
    Label& l = teksti(*this, nimi, -1, px(x), px(y), px(x == 220 ? 80 : 180), px(20), 9, Kulta);
    l.caption = teksti_;
    l.setContainer(&LootaSäätö);
  }
  Välitys.setContainer(&LootaSäätö);
  Välitys.move(px(40), px(60), px(250), px(40));
  VälitysArvo.setContainer(&LootaSäätö);
  VälitysArvo.caption = "0";
  // The slider value is stored as it is, but shown negated. A slider at 3 stores 3 and shows "-3".
  Välitys.onChange = [this] {
    t.Vaihteistosäätö = Välitys.value();
    VälitysArvo.caption = std::to_string(-Välitys.value());
    App::get().invalidate();
  };
}

// The panel pictures load only on the first opening, each in its own step. One missing file then
// does not stop the others. The gearbox panel reuses the boost picture. The status area is
// refreshed on every opening.
void Säädöt::ennenAvausta() {
  if (!kuvatLadattu_) {
    kuvatLadattu_ = true;
    Guard g;
    g.step([&] { Sytytys.setPicture(LoadPicture("kuvat\\sytytys.jpg")); });
    g.step([&] { Syöttö.setPicture(LoadPicture("kuvat\\syöttö.jpg")); });
    g.step([&] { Ilmanpaine.setPicture(LoadPicture("kuvat\\ilmanpaine.jpg")); });
    g.step([&] { Ahtosäätö.setPicture(LoadPicture("kuvat\\ahtopaine.jpg")); });
    g.step([&] { LootaSäätö.setPicture(LoadPicture("kuvat\\ahtopaine.jpg")); });
    g.step([&] { näyttö.setPicture(LoadPicture("kuvat\\tehomittari.jpg")); });
    g.step([&] { Mittari.setPicture(LoadPicture("kuvat\\mittari.jpg")); });
  }
  Käynnille();
}

// Recomputes the technical model from the current settings and shows its fuel figures. With no
// engine fitted, HuonoSäätö is forced to 0, so the status reads "Tasainen".
void Säädöt::Käynnille() {
  Guard g;  // figures beyond a Long are an overflow (fault 6), never an abort
  g.step([&] { laskeTekniikka(t); });
  if (t.Osa[luokka::Moottori].empty()) t.HuonoSäätö = 0;
  BensanSaantiz.caption = std::to_string(t.Bensansaanti);
  BensanTarvez.caption = std::to_string(t.Bensantarve);
  HuonoSäätöz.caption = t.HuonoSäätö == 0 ? "Tasainen" : "Pätkii";
  App::get().invalidate();
}

// Hiding runs before showing, so a control named in both lists ends up visible.
void Säädöt::nayta(std::initializer_list<Control*> nakyviin, std::initializer_list<Control*> piiloon) {
  for (Control* c : piiloon) c->visible = false;
  for (Control* c : nakyviin) c->visible = true;
  App::get().invalidate();
}

// A blocked item shows its reason, in a message box or the notice box, and returns before any
// panel changes.
void Säädöt::valikko(SaatoKohta k) {
  if (auto este = saadonEste(t, k)) {
    if (este->viestilaatikko)
      MsgBox(este->teksti);
    else
      ruudut.ilmotus().Ilmoita(este->teksti);
    return;
  }
  switch (k) {
    case SaatoKohta::Sytytys:
      // The ignition panel starts from the value saved in the game state, not from the last
      // on-screen position.
      asteet_ = t.Sytytys;
      nayta({&Sytytys}, {&Mittari, &Raja, &Ahtosäätö, &näyttö, &Ilmanpaine, &Syöttö, &LootaSäätö});
      piirraSytytys();
      break;
    case SaatoKohta::Bensansyotto:
      nayta({&Syöttö}, {&Sytytys, &Mittari, &Raja, &Ahtosäätö, &näyttö, &Ilmanpaine, &LootaSäätö});
      break;
    case SaatoKohta::Renkaat:
      nayta({&Ilmanpaine}, {&Sytytys, &Mittari, &Raja, &Ahtosäätö, &näyttö, &Syöttö, &LootaSäätö});
      PaineOtsikko.caption = "Ilmanpaine";
      piirraPaine();
      break;
    case SaatoKohta::Valitykset: {
      // The slider's range follows the fitted gearbox. For example, "6-v säädettävä" gives -8 … 8.
      const int vali = vaihteistonSaatovali(t.Osa[luokka::Vaihteisto]);
      Välitys.min = -vali;
      Välitys.max = vali;
      nayta({&LootaSäätö}, {});
      break;
    }
    case SaatoKohta::Ahtopaineet: {
      Guard g;
      // The model is recomputed first so that t.Ahtopaine and t.MaxAhtopaine are current before
      // they are read.
      g.step([&] { laskeTekniikka(t); });
      nayta({&Ahtosäätö, &näyttö}, {&Ilmanpaine, &Syöttö, &LootaSäätö, &Sytytys, &Mittari, &Raja});
      // The stored bar value is rounded to whole tenths: 1.25 bar gives 13.
      ahto_ = static_cast<int>(t.Ahtopaine * 10 + 0.5f);
      // The limiter line is drawn only when the panel opens. Later boost steps redraw without it.
      piirraKayra(true);
      Ahto.caption = kymmenyksina(ahto_);
      MaxAhto.caption = "Max: " + singleNaytolla(t.MaxAhtopaine);
      Toiminta.caption = "Toiminta " + std::to_string(toiminta(ahto_)) + " / RPH";
      break;
    }
    case SaatoKohta::Alusta:
      nayta({}, {&Ahtosäätö, &näyttö, &Ilmanpaine, &Syöttö, &LootaSäätö});
      MsgBox(AlustaViesti);
      break;
    case SaatoKohta::Kytkin:
      MsgBox(KytkinViesti);
      break;
    case SaatoKohta::Takaisin:
      // Going back re-enables the placings screen only if it is showing, then gives focus to the
      // main menu.
      hide();
      if (Kohde& s = ruudut.kohde(KohdeId::Sijoitus); s.visible()) {
        s.enabled = true;
        s.setFocus();
      }
      ruudut.valikko().setFocus();
      break;
  }
}

// The needle's x is 162 + degrees picture pixels, so -10 … 10 spans 152 … 172.
void Säädöt::piirraSytytys() {
  Asteet.caption = std::to_string(asteet_);
  Asento.caption = sytytyksenAsento(asteet_);
  Sytytys.cls();
  const double x = px(sytytysMerkki(asteet_));
  Sytytys.line(x, px(60), x, px(96), Neula);
  App::get().invalidate();
}

// Changing the ignition hides the limiter gauge, which the limiter button brings back.
void Säädöt::sytytys(int suunta) {
  Mittari.visible = false;
  Raja.visible = false;
  asteet_ = sytytysAskel(asteet_, suunta);
  t.Sytytys = asteet_;
  piirraSytytys();
  Käynnille();
}

// The needle starts at (600, 600) in the gauge's own units, with no pixel conversion.
// rajoittimenNeula picks its end point from the rpm.
void Säädöt::piirraMittari() {
  Mittari.cls();
  auto [x, y] = rajoittimenNeula(raja_);
  Mittari.line(600, 600, x, y, Neula);
  Raja.caption = std::to_string(raja_);
}

// The limiter can only be set once that machining work is done. Each press moves the limit up 500
// rpm, wrapping back to 5500. t.Rajoitin gets rpm / 250, so 6500 rpm stores 26.
void Säädöt::rajoitin() {
  if (!t.Tyostetty[tyosto::PoistaKierrostenRajoitin]) {
    ruudut.ilmotus().Ilmoita(RajoitinEste);
    return;
  }
  Mittari.visible = Raja.visible = true;
  raja_ = seuraavaRaja(raja_);
  t.Rajoitin = rajoitinKoodi(raja_);
  piirraMittari();
  Käynnille();
}

// The power chip has three states, 0 … 2, and extra presses past either end change nothing.
void Säädöt::syotto(int suunta) {
  t.Bensansyotto = syottoAskel(t.Bensansyotto, suunta);
  Tila.caption = syotonTeksti(t.Bensansyotto);
  Käynnille();
}

// The needle pivots at picture pixel (175, 145). paineenNeula chooses its tip in bands of tenths.
void Säädöt::piirraPaine() {
  Paine.caption = kymmenyksina(paine_);
  Ilmanpaine.cls();
  auto [x, y] = paineenNeula(paine_);
  Ilmanpaine.line(px(175), px(145), px(x), px(y), Neula);
  App::get().invalidate();
}

// paine_ is in tenths, so 12 stores a tyre pressure of 1.2.
void Säädöt::paine(int suunta) {
  paine_ = suunta > 0 ? paineYlos(paine_) : paineAlas(paine_);
  t.Rengaspaine = static_cast<float>(paine_) / 10;
  piirraPaine();
}

// The curve is drawn for ahto_ / 10 bar. The optional yellow line sits at 5.1 × Rajoitin − 25
// pixels, so a Rajoitin of 24 draws it at 97.4.
void Säädöt::piirraKayra(bool rajaViiva) {
  näyttö.cls();
  const double korkeus = toPixels(näyttö.height);
  if (rajaViiva) {
    const double x = px(rajoitinViiva(t.Rajoitin));
    näyttö.line(x, 0, x, näyttö.height, rgb(230, 200, 40));
  }
  for (auto [x, y] : ahtokayra(ahto_ / 10.0, korkeus)) näyttö.pset(px(x), px(y), rgb(80, 230, 90));
  // The axes: revs along the bottom (the limiter line's scale), boost up.
  const Color akseli = rgb(200, 200, 200);
  näyttö.line(0, näyttö.height - px(12), näyttö.width, näyttö.height - px(12), akseli);
  // Ticks use the limiter line's scale through rpm / 250. For example, 2000 rpm maps to 15.8
  // pixels. Ticks stop once they would fall within 20 pixels of the right edge.
  for (int rpm = 2000; rpm <= 10000; rpm += 2000) {
    const double x = px(rajoitinViiva(rpm / 250));
    if (x > näyttö.width - px(20)) break;
    näyttö.line(x, näyttö.height - px(14), x, näyttö.height - px(10), akseli);
    näyttö.currentX = x - px(6);
    näyttö.currentY = näyttö.height - px(11);
    näyttö.printInline(std::to_string(rpm / 1000) + "k");
  }
  näyttö.currentX = px(4);
  näyttö.currentY = px(2);
  näyttö.printInline("ahtopaine ^    kierrokset, rpm >");
  App::get().invalidate();
}

// Boost rises a tenth only while the turbo's maximum is above it. With a maximum of 1.0 bar, 10
// tenths stays at 10. The chart is redrawn without the limiter line.
void Säädöt::ahto(int suunta) {
  ahto_ = suunta > 0 ? ahtoYlos(ahto_, t.MaxAhtopaine) : ahtoAlas(ahto_);
  t.Ahtopaine = static_cast<float>(ahto_) / 10;
  Ahto.caption = kymmenyksina(ahto_);
  Toiminta.caption = "Toiminta " + std::to_string(toiminta(ahto_)) + " / RPH";
  piirraKayra(false);
  Käynnille();
}

}  // namespace ura
