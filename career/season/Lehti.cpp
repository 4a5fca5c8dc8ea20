/*
 * The newspaper page that opens at the change of season. The constructor places a masthead, a
 * date, two pictures and three paper-coloured columns in pixel coordinates turned into twips by
 * `Px`, plus a closing label. Each activation plays the page sound and redraws everything except
 * the front-page story: `arvo` stores a fresh `LehtiSivu` in `sivu_` and fills the captions and
 * pictures from it. `nayta` sets the front-page story, loads the background if it is missing,
 * places the page and shows it. Clicking the label or the bare page, or pressing any key, closes
 * it with the same sound.
 */
#include "career/season/Lehti.h"

#include "career/Ruudut.h"
#include "career/Ruutuosat.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "common/äänet.h"

using namespace forms;

namespace ura {

namespace {

// The page is 650 x 600 pixels; the texts lie on paper of the page's colour
// over the printed columns of the background.
constexpr Color Paperi = rgb(218, 215, 204);
constexpr Color Muste = rgb(24, 24, 24);
// The layout is written in pixels of the page and scaled here; for example, x 20 becomes `20 * Px`
// twips.
constexpr double Px = TwipsPerPixel;

Image& lehdenKuva(Form& f, const char* nimi, double x, double y, double w, double h) {
  Image& i = f.add<Image>(nimi);
  i.stretch = true;
  i.move(x * Px, y * Px, w * Px, h * Px);
  return i;
}

Label& palsta(Form& f, const char* nimi, double x, double y, double w, double h, double koko) {
  // A column is opaque in the paper colour with regular weight, so its text covers the printed
  // columns of the background.
  Label& l = teksti(f, nimi, -1, x * Px, y * Px, w * Px, h * Px, koko, Muste, Align::Left);
  l.font.face = "Times New Roman";
  l.font.bold = false;
  l.opaque = true;
  l.backColor = Paperi;
  return l;
}

// Every sound of the page, whether opening, closing or clicking a column, goes through this one
// call.
void efekti() { äänet().SoitaWav(13); }

void naytaKuva(Image& kuva, const std::string& polku, Guard& g) {
  // Each picture is loaded in its own guard step.
  g.step([&] { kuva.setPicture(LoadPicture(polku)); });
}

}  // namespace

Lehti::Lehti(Ruudut& r)
    : Kohde(r, Id),
      Otsikko(teksti(*this, "Otsikko", -1, 20 * Px, 6 * Px, 430 * Px, 58 * Px, 28, Muste, Align::Left)),
      Päiväys(teksti(*this, "Päiväys", -1, 20 * Px, 77 * Px, 300 * Px, 16 * Px, 9, Muste, Align::Left)),
      Kuva1(lehdenKuva(*this, "Kuva1", 20, 95, 405, 240)),
      Text1(palsta(*this, "Text1", 20, 345, 405, 235, 13)),
      Text3(palsta(*this, "Text3", 432, 95, 198, 145, 12)),
      Kuva2(lehdenKuva(*this, "Kuva2", 432, 250, 198, 160)),
      Text2(palsta(*this, "Text2", 432, 418, 198, 162, 8)),
      Label1(nappi(*this, korostukset, "Label1", "Sanomalehti pois", 462 * Px, 24 * Px, 180 * Px, 32 * Px, 16,
                   18, [this] { sulje(); })) {
  Otsikko.font.face = "Times New Roman";
  Otsikko.foreColor = Muste;
  Label1.foreColor = Muste;
  Text3.font.bold = true;
  Text3.alignment = Align::Center;
  Text3.border = true;
  Text1.wordWrap = Text2.wordWrap = Text3.wordWrap = true;
  // Clicks on the columns and the pictures only play the sound; closing is left to the label, the
  // bare page and the keys.
  for (Control* c : {static_cast<Control*>(&Text1), static_cast<Control*>(&Text2),
                     static_cast<Control*>(&Kuva1), static_cast<Control*>(&Kuva2)})
    c->onClick = efekti;
  onClick = [this] { sulje(); };
  keyPreview = true;
  // `keyPreview` lets the form see each key first; the code is set to 0 and any key closes the
  // page.
  onKeyDown = [this](int& koodi, int) {
    koodi = 0;
    sulje();
  };
  // Because the page is redrawn on every activation, reopening it gives a new date, masthead,
  // advertisement and second story; the front-page text set by `nayta` stays as it is.
  onActivate = [this] {
    efekti();
    arvo();
  };
}

void Lehti::arvo() {
  // The date uses the career's month and year; the whole draw is kept in `sivu_` so that `sivu()`
  // can report it afterwards.
  sivu_ = lehdenArvonta(t.Kuukausi, t.Vuosi, rng());
  Päiväys.caption = sivu_.paivays;
  Otsikko.caption = sivu_.otsikko;
  Text3.caption = sivu_.mainos;
  Text2.caption = sivu_.juttu;
  Guard g;
  naytaKuva(Kuva2, sivu_.juttuKuva, g);
  naytaKuva(Kuva1, sivu_.etusivunKuva, g);
}

void Lehti::nayta(const std::string& etusivunJuttu) {
  Text1.caption = etusivunJuttu;
  // A career loaded from the start screen has not loaded the page yet.
  lataaTaustaJosPuuttuu();
  // A fixed place beside the hub, at the page's full height.
  move(2260, 0, 9750, 9000);
  show();
  setFocus();
}

void Lehti::sulje() {
  efekti();
  hide();
}

// Looks up the page through the screen registry and shows it with the given front-page story.
void naytaLehti(Ruudut& r, const std::string& etusivunJuttu) { r.ruutu<Lehti>().nayta(etusivunJuttu); }

}  // namespace ura
