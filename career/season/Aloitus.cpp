/*
 * Builds the start screen in pixel units, wires its choices, and on load runs the program's
 * startup through a Guard. `kaynnista` blackens every screen, loads pictures and the display mode,
 * and reads the career number, the installed car list and two settings into the shared record. It
 * ends in `liutaTiedote`, which keeps the notice sliding until it arrives. The loading bar is a
 * panel that stays hidden until `naytaLataus` shows it. `kasvataLatausta` grows the bar in
 * position units, which `latausleveys` converts back, and it repaints at most once every 0.05 s.
 */
#include "career/season/Aloitus.h"

#include <cstdlib>
#include <string>

#include "career/Ruudut.h"
#include "career/season/Tilanne.h"
#include "common/CarFiles.h"
#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/Naytto.h"
#include "career/season/AloitusSaannot.h"
#include "career/season/UusiTilanne.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "platform/DataFolder.h"
#include "platform/files.h"
#include "platform/process.h"

using namespace forms;

namespace ura {

namespace {

constexpr Color Teksti = rgb(240, 240, 240);
constexpr Color Korostettu = rgb(255, 214, 90);

// The start screen counts in pixels; its picture buttons stand in one column.
Image& kuvanappi(Form& f, const char* nimi, double y) { return ura::kuvanappi(f, nimi, 570, y, 160, 80); }

// The caption stands on a dark plate under its picture, readable over any background.
Label& kuvanapinTeksti(Form& f, const char* nimi, const char* caption, double y) {
  Label& l = teksti(f, nimi, -1, 570, y, 160, 24, 10, Teksti, Align::Center);
  l.caption = caption;
  l.opaque = true;
  l.backColor = rgb(16, 18, 20);
  l.mousePointer = MousePointer::Hand;
  return l;
}

// Where the controls of the new career's choices start.
constexpr double Sarake = 200, Arvot = 330;

}  // namespace

// Each reference member is bound to a control created on this form. `t_` refers to the record held
// by `ruudut`, which all screens share.
Aloitus::Aloitus(Ruudut& ruudut)
    : Form("Aloitus"),
      Otsikko(teksti(*this, "Otsikko", -1, Sarake, 40, 420, 60, 30, Korostettu)),
      Nimiz(add<TextBox>("Nimiz")),
      taso(teksti(*this, "taso", -1, Arvot + 30, 182, 100, 22, 10, Korostettu, Align::Center)),
      Command4(add<Button>("Command4")),
      Command5(add<Button>("Command5")),
      summa(teksti(*this, "summa", -1, Arvot, 220, 120, 22, 10, Korostettu)),
      Image1(kuvanappi(*this, "Image1", 120)),
      Label6(kuvanapinTeksti(*this, "Label6", "Uusi tilanne", 200)),
      Image3(kuvanappi(*this, "Image3", 240)),
      Label4(kuvanapinTeksti(*this, "Label4", "Vanha tilanne", 320)),
      Image2(kuvanappi(*this, "Image2", 360)),
      Label5(kuvanapinTeksti(*this, "Label5", "Asetukset", 440)),
      Label7(kuvanapinTeksti(*this, "Label7", "Lopeta peli", 520)),
      texti0(teksti(*this, "texti", 0, TiedoteAlku, 330, 330, 230, 9, rgb(20, 20, 20))),
      texti1(teksti(*this, "texti", 1, TiedoteAlku, 328, 330, 230, 9, Teksti)),
      lataustausta(add<PictureBox>("lataustausta")),
      Lataa(add<PictureBox>("Lataa")),
      Autoja(add<ListBox>("Autoja")),
      ruudut_(ruudut),
      t_(ruudut.tilanne) {
  scaleMode = ScaleMode::Pixels;
  move(0, 0, 12000, 9000);
  backColor = colors::Black;
  Otsikko.caption = "Pelvanto2";

  teksti(*this, "Label1", -1, Sarake, 144, 120, 22, 10, Teksti).caption = "Nimi :";
  Nimiz.move(Arvot, 140, 200, 24);
  Nimiz.maxLength = 20;
  Nimiz.font = Font{"Arial", 10, true};
  Nimiz.setText("**Oma nimi**");
  teksti(*this, "Label2", -1, Sarake, 182, 120, 22, 10, Teksti).caption = "Vaikeustaso :";
  Command4.caption = "<";
  Command4.move(Arvot, 180, 26, 24);
  Command5.caption = ">";
  Command5.move(Arvot + 134, 180, 26, 24);
  taso.caption = "Normaali";
  // The tag holds the difficulty index that `tasoNyt` reads back. The caption and the starting
  // money are set by hand here; `vaihdaTasoa` later replaces both from `vaikeustasot`.
  taso.tag = "1";
  Command4.onClick = [this] { vaihdaTasoa(-1); };
  Command5.onClick = [this] { vaihdaTasoa(+1); };
  teksti(*this, "Label9", -1, Sarake, 220, 120, 22, 10, Teksti).caption = "Alotusraha :";
  summa.caption = "10000";
  teksti(*this, "Label8", -1, Sarake, 256, 200, 22, 10, Teksti).caption = "Vuosi 1990";

  // A picture and its caption share one handler, so clicking either one does the same thing.
  Image1.onClick = Label6.onClick = [this] { UusiTilanne(ruudut_); };
  Image3.onClick = Label4.onClick = [this] { vanhaTilanne(); };
  Image2.onClick = Label5.onClick = [this] { asetukset(); };
  Label7.onClick = [this] { lopeta(); };
  // Registers each picture with its caption, or the quit label with itself, in `korostukset_`.
  // Moving the mouse over the form itself calls `palauta` on these pairs.
  korostukset_.lisaa(Image1, Label6, 12, 10);
  korostukset_.lisaa(Image3, Label4, 12, 10);
  korostukset_.lisaa(Image2, Label5, 12, 10);
  korostukset_.lisaa(Label7, Label7, 12, 10);
  onMouseMove = [this](int, int, double, double) { korostukset_.palauta(); };

  // texti0 is a dark copy placed two pixels lower than texti1, which gives a shadow. Both copies
  // must always share the caption and left edge, and `liutaTiedote` moves them together.
  texti0.caption = texti1.caption = Tiedote;
  texti0.wordWrap = texti1.wordWrap = true;

  // The loading panel stays hidden until `naytaLataus`. The bar inside it starts at width 0.
  lataustausta.move(315, 272, 170, 56);
  lataustausta.backColor = colors::Black;
  lataustausta.border = true;
  lataustausta.visible = false;
  Label& latausteksti = teksti(*this, "Label3", -1, 10, 6, 150, 20, 10, Teksti);
  latausteksti.caption = "Ladataan peliä..";
  // Once the label and bar have the panel as container, their positions count from the panel's
  // corner.
  latausteksti.setContainer(&lataustausta);
  Lataa.setContainer(&lataustausta);
  Lataa.move(10, 34, 0, 12);
  Lataa.backColor = rgb(0, 200, 0);
  Autoja.visible = false;

  // Startup waits for the load event, so it runs when the screen is first shown.
  onLoad = [this] { kaynnista(); };
}

void Aloitus::lataaKuvat(Guard& g) {
  g.step([&] { Image1.setPicture(LoadPicture("kuvat\\napit\\uusi.jpg")); });
  g.step([&] { Image3.setPicture(LoadPicture("kuvat\\napit\\vanha.jpg")); });
  g.step([&] { Image2.setPicture(LoadPicture("kuvat\\napit\\asetukset.jpg")); });
}

void Aloitus::kaynnista() {
  Guard g;
  // Each screen is blackened in its own step.
  for (Form* f : ruudut_.kaikki()) g.step([&] { f->backColor = colors::Black; });
  ruudut_.lataaKuvat(g);
  g.step([] { ResonVaihto(); });
  g.step([&] { picture = LoadPicture("kuvat\\aloitus.jpg"); });
  // Reset before the slide, so that a later run of `kaynnista` lets the notice slide again.
  liukuValmis_ = false;
  g.step([&] {
    // The number is stored whether or not it was missing; a missing number only adds the message.
    const TilanneNroLuku nro = lueTilanneNro(rng(), g);
    if (nro.puuttui) MsgBox(TilanneNroPuuttuu);
    t_.TilanneNro = nro.nro;
  });
  g.step([&] {
    lataustausta.visible = false;
    // Puts the notice back at TiedoteAlku so it slides in from the right again.
    texti0.left = TiedoteAlku;
    texti0.caption = Tiedote;
    texti1.caption = texti0.caption;
  });
  // `autoLista` fills this with the cars it skipped. They are reported once, after the step has
  // run.
  std::vector<std::string> ohitetut;
  g.step([&] {
    Autoja.clear();
    for (const std::string& auto_ : autoLista(&ohitetut)) Autoja.addItem(auto_);
  });
  if (!ohitetut.empty()) MsgBox(ohitettujenAutojenIlmoitus(ohitetut), mb::Exclamation);
  g.step([&] { lueAloitusasetukset(t_); });
  // Comes last because it does not return until the notice arrives or the program quits.
  liutaTiedote();
}

// A tag that is not a number reads 0.
int Aloitus::tasoNyt() const { return std::atoi(taso.tag.c_str()); }

void Aloitus::vaihdaTasoa(int muutos) {
  // `uusiTaso` keeps the index within 0..2, so the lookups below stay inside `vaikeustasot`. For
  // example, ">" at "2" stays at 2.
  const int uusi = uusiTaso(tasoNyt(), muutos);
  taso.tag = std::to_string(uusi);
  taso.caption = vaikeustasot[static_cast<std::size_t>(uusi)].nimi;
  summa.caption = std::to_string(vaikeustasot[static_cast<std::size_t>(uusi)].aloitusraha);
  App::get().invalidate();
}

void Aloitus::asetukset() {
  Guard g;
  // The settings program is started with the data folder handed over, and it is not waited for.
  g.step([] { process::start(files::resolve("asetukset"), datafolder::handOver()); });
}

void Aloitus::vanhaTilanne() {
  ruudut_.ruutu<Tilanne>().avaaAlusta();
}

void Aloitus::lopeta() {
  // Restores the display mode before the program ends.
  palautaNaytto();
  endProgram(0);
}

void Aloitus::naytaLataus() {
  // Redrawn at once so the panel is visible before the loading work blocks the screen. The time
  // also starts the repaint throttle.
  lataustausta.visible = true;
  App::get().redraw();
  viimeksiPiirretty_ = App::get().clock();
}

void Aloitus::kasvataLatausta(double yksikot, bool piirra) {
  // Growth comes in position units and is divided by TwipsPerPixel to give pixels; `latausleveys`
  // multiplies it back.
  Lataa.width += yksikot / TwipsPerPixel;
  // Each repaint waits for the display: twenty a second show the bar growing
  // without making a loading of a fraction of a second any slower.
  if (piirra && App::get().clock() - viimeksiPiirretty_ >= 0.05) {
    App::get().redraw();
    viimeksiPiirretty_ = App::get().clock();
  } else {
    // Between full repaints the bar is only marked for a later paint.
    App::get().invalidate();
  }
}

double Aloitus::latausleveys() const { return Lataa.width * TwipsPerPixel; }

void Aloitus::liutaTiedote() {
  // Shown first so every step of the slide can be seen.
  show();
  App& app = App::get();
  while (!liukuValmis_ && !app.quitting()) {
    // From 800 the notice moves 30 pixels a step, 770, 740 and so on, until it reaches 200 after
    // 20 steps. At 60 steps a second that takes about a third of a second.
    if (auto vasen = tiedotteenAskel(static_cast<int>(texti0.left)))
      texti0.left = texti1.left = *vasen;
    else
      liukuValmis_ = true;
    app.invalidate();
    // One step a frame: the slide is seen, and the buttons work meanwhile.
    app.pause(1.0 / 60);
  }
}

}  // namespace ura
