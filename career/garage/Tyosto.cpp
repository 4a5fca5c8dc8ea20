/*
 * The machining workshop screen. The constructor lays out sixteen clickable operation captions,
 * the part picture, the price, the "Työstä osa" button and the information sheet, and wires them
 * to valitse, tyostaOsa and the timer's liu. A click on a caption stores its index in valinta_,
 * shows the part, parks the sheet off to the right and turns the button off. The timer then slides
 * the sheet in, and when it arrives liu prints the description and effect, shows the price, and
 * lets tyostonTila pick the tick mark, the cross mark or an enabled button.
 */
#include "career/garage/Tyosto.h"

#include "career/Ruudut.h"
#include "career/arvio/Vaikutus.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Guard.h"
#include "common/PrintForm.h"

using namespace forms;

namespace ura {

namespace {

// InfoLepo is where the sheet waits and InfoPerilla is where it stops. With Scrollaus 100 each
// tick moves 400, so the 5500 between them takes 14 ticks, and the last one is clamped to 4500.
constexpr double InfoLepo = 10000, InfoPerilla = 4500;
constexpr Color Muste = rgb(20, 20, 30);

}  // namespace

Työstö::Työstö(Ruudut& r)
    : Kohde(r, Id),
      Toimi{},
      Kohde_(teksti(*this, "Kohde", -1, 4300, 400, 5200, 400, 14, Kulta)),
      Hinta(teksti(*this, "Hinta", -1, 5500, 950, 2000, 350, 12, Vaalea)),
      Kuva(add<PictureBox>("Kuva")),
      Info(add<PictureBox>("Info")),
      Nappi(kuvanappi(*this, "Nappi", 4300, 1500, 1800, 450)),
      NappiTeksti(teksti(*this, "Label1", -1, 4300, 1540, 1800, 400, 11, colors::White, Align::Center)),
      Timer1(add<Timer>("Timer1")) {
  // The captions are 500 apart from y=500, so the sixteenth sits at 8000. Each click passes its
  // own index, so valitse only ever gets 0 to 15.
  for (int i = 0; i < 16; ++i) {
    Label& l = teksti(*this, "Toimi", i, 300, 500 + 500.0 * i, 3900, 400, 10, Vaalea);
    l.caption = tyostot[static_cast<std::size_t>(i)].nimi;
    l.mousePointer = MousePointer::Hand;
    korostukset.lisaa(l, l, 12, 10);
    l.onClick = [this, i] { valitse(i); };
    Toimi[static_cast<std::size_t>(i)] = &l;
  }
  Kohde_.caption = "Kohteen nimi";
  teksti(*this, "Label2", -1, 4300, 950, 1200, 350, 12, Vaalea).caption = "Hinta :";
  Kuva.move(6900, 1100, 2550, 2550);
  Kuva.stretch = true;
  Info.move(InfoLepo, 4100, 5250, 4500);
  Info.stretch = true;
  Info.font = Font{"Arial", 10, true};
  Info.foreColor = Muste;
  NappiTeksti.caption = "Työstä osa";
  NappiTeksti.mousePointer = MousePointer::Hand;
  korostukset.lisaa(Nappi, NappiTeksti, 12, 11);
  // Moving over the sheet puts the button caption back to 11 points if something left it larger,
  // and redraws.
  Info.onMouseMove = [this](int, int, double, double) {
    if (NappiTeksti.font.points > 11) {
      NappiTeksti.font.points = 11;
      App::get().invalidate();
    }
  };
  // The image and its caption share one handler, and the Nappi.enabled test gates both, so a click
  // while the sheet slides or after a mark does nothing.
  Nappi.onClick = NappiTeksti.onClick = [this] {
    if (Nappi.enabled) tyostaOsa();
  };
  // The timer stays off until an operation is chosen.
  Timer1.enabled = false;
  Timer1.onTimer = [this] { liu(); };
}

// The pictures load only once. When a mark picture fails to load it stays empty, and merkitse then
// skips it.
void Työstö::lataaKuvat() {
  if (kuvatLadattu_) return;
  kuvatLadattu_ = true;
  Guard g;
  g.step([&] { Info.setPicture(LoadPicture("kuvat\\työstöinfo4.jpg")); });
  g.step([&] { Nappi.setPicture(LoadPicture("kuvat\\napit\\nappi.jpg")); });
  g.step([&] { vValko_ = LoadPicture("kuvat\\vvalkonen.jpg"); });
  g.step([&] { vMusta_ = LoadPicture("kuvat\\vmusta.jpg"); });
  g.step([&] { xValko_ = LoadPicture("kuvat\\xvalkonen.jpg"); });
  g.step([&] { xMusta_ = LoadPicture("kuvat\\xmusta.jpg"); });
}

// The technical figures are recalculated before each opening, and the sheet is parked so that it
// slides in again on the next selection.
void Työstö::ennenAvausta() {
  Guard g;  // figures beyond a Long are an overflow (fault 6), never an abort
  g.step([&] { laskeTekniikka(t); });
  Info.left = InfoLepo;
  lataaKuvat();
}

// This is null until the first click, because valinta_ starts at -1.
const Tyosto* Työstö::valittu() const {
  return valinta_ < 0 ? nullptr : &tyostot[static_cast<std::size_t>(valinta_)];
}

void Työstö::valitse(int i) {
  valinta_ = i;
  const Tyosto& o = *valittu();
  Guard g;
  // The picture is reset before loading, so a failed load shows no picture instead of the previous
  // operation's.
  osanKuva_ = Picture();
  g.step([&] { osanKuva_ = LoadPicture(std::string("kuvat\\osat\\") + o.kuva); });
  Kuva.setPicture(osanKuva_);
  // Clearing the canvas removes a tick or cross painted for an earlier selection.
  Kuva.cls();
  Info.left = InfoLepo;
  Kohde_.caption = o.nimi;
  // The button waits for the sheet: the price charged is always the one shown.
  napinTila(false);
  Timer1.setInterval(1);
  Timer1.enabled = true;
  App::get().invalidate();
}

void Työstö::liu() {
  // When the sheet is already at or past InfoPerilla, it skips the move and goes straight to the
  // clamp.
  if (Info.left > InfoPerilla) {
    Info.left -= 2.0 * t.Scrollaus + 200;
    if (Info.left > InfoPerilla) {
      App::get().invalidate();
      return;
    }
  }
  Info.left = InfoPerilla;
  Timer1.enabled = false;
  // With no selection the slide just stops, and the button stays off.
  const Tyosto* o = valittu();
  if (!o) return;
  napinTila(true);
  // Under the description: what the operation would do, or why it cannot.
  const Vaikutus vaikutus = tyostonVaikutus(t, *o);
  // The sheet shows two blank lines, the description, a blank line, the obstacle if there is one,
  // and then the effect lines.
  std::vector<PaneelinRivi> rivit = kuvausRivit(*o);
  rivit.push_back({5, ""});
  if (!vaikutus.este.empty()) rivit.push_back({5, vaikutus.este});
  for (const std::string& r : vaikutus.rivit) rivit.push_back({5, r});
  tulosta(rivit);
  Hinta.caption = std::to_string(o->hinta);
  // A Mahdoton operation replaces the whole text and gets the cross. Tehty gets the tick. Avoin
  // keeps the button that was turned on above.
  switch (tyostonTila(t, *o)) {
    case TyostonTila::Mahdoton:
      rivit = mahdotonRivit();
      rivit.push_back({5, ""});
      rivit.push_back({5, vaikutus.este});
      tulosta(rivit);
      merkitse(false);
      napinTila(false);
      break;
    case TyostonTila::Tehty:
      merkitse(true);
      napinTila(false);
      break;
    case TyostonTila::Avoin:
      break;
  }
  App::get().invalidate();
}

// The outcome's lines replace the sheet. Only success marks the tick and turns the button off;
// with too little money the button stays usable.
void Työstö::tyostaOsa() {
  const Tyosto* o = valittu();
  if (!o) return;
  const TyostonTulos tulos = tyosta(t, *o);
  tulosta(tulosRivit(tulos));
  if (tulos == TyostonTulos::Tehty) {
    merkitse(true);
    napinTila(false);
  }
  App::get().invalidate();
}

// Each row first moves to its column and then prints, so an empty text gives an empty line.
void Työstö::tulosta(const std::vector<PaneelinRivi>& rivit) {
  Info.cls();
  for (const PaneelinRivi& r : rivit) {
    Info.tab(r.sarake);
    Info.print(r.teksti);
  }
}

void Työstö::merkitse(bool tehty) {
  // The white mask clears the mark's shape out of the picture (AND), the
  // black one paints the mark in (OR).
  const Picture& valko = tehty ? vValko_ : xValko_;
  const Picture& musta = tehty ? vMusta_ : xMusta_;
  // Both masks use the same rectangle, so the AND and OR passes line up.
  const double x = toTwips(25), y = toTwips(10), w = toTwips(120), h = toTwips(150);
  if (!valko.empty()) Kuva.paintPicture(valko, x, y, w, h, Rop::And);
  if (!musta.empty()) Kuva.paintPicture(musta, x, y, w, h, Rop::Or);
}

// The image and the caption are always switched together.
void Työstö::napinTila(bool paalla) {
  Nappi.enabled = NappiTeksti.enabled = paalla;
  App::get().invalidate();
}

}  // namespace ura
