/*
 * The league race day's announcement screen. The constructor lays out a title, a picture, an info
 * text, a hidden venue list, six rule lines, three captions for the series and its prizes, and two
 * links that underline under the pointer. `avaa` shows the screen, draws a die value v, fills the
 * hidden list from `kisapaikat()`, and uses the same v for both the title line and the picture. It
 * then fills the series and prize captions from `kisasaannot` for the player's series. `osallistu`
 * hides the screen and hands the day to the race-day screen.
 */
#include "career/season/Kisat2.h"

#include <array>

#include "career/Ruudut.h"
#include "career/menu/ValikkoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Kisapaiva.h"
#include "career/season/Kisapaikat.h"
#include "career/season/Sijoitus.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "platform/forms/forms.h"

using namespace forms;

namespace ura {

namespace {

constexpr Color Valkoinen = rgb(255, 255, 255);

// A link in gold: the underline is switched on by the label's own mouse move and switched off by
// the form's mouse move in the constructor.
Label& alleviivattava(Kisat2& k, const char* nimi, const char* caption, double x, double y,
                      std::function<void()> onClick) {
  Label& l = teksti(k, nimi, -1, x, y, 4200, 500, 14, Kulta);
  l.caption = caption;
  l.mousePointer = MousePointer::Hand;
  l.onClick = std::move(onClick);
  l.onMouseMove = [&l](int, int, double, double) {
    // Only a change of state repaints, so the stream of mouse-move events over a link that is
    // already underlined costs nothing.
    if (!l.font.underline) {
      l.font.underline = true;
      App::get().invalidate();
    }
  };
  return l;
}

}  // namespace

Kisat2::Kisat2(Ruudut& r)
    : Kohde(r, Id),
      Otsikko(teksti(*this, "Otsikko", -1, 300, 300, 9100, 600, 18, Kulta)),
      Kuva(add<PictureBox>("Kuva")),
      Info(teksti(*this, "Info", -1, 5100, 1200, 4300, 3400, 10, Valkoinen)),
      Lista(add<ListBox>("Lista")),
      Sarja(teksti(*this, "Sarja", -1, 6300, 5500, 3000, 330, 10, Kulta)),
      Voittosumma(teksti(*this, "Voittosumma", -1, 6300, 6500, 3000, 330, 10, Kulta)),
      Kisasumma(teksti(*this, "Kisasumma", -1, 6300, 6900, 3000, 330, 10, Kulta)),
      Takaisin(alleviivattava(*this, "Takaisin", "Takaisin", 300, 8100, [this] { hide(); })),
      Osallistu(alleviivattava(*this, "Osallistu", "Osallistu kilpailuun!!!", 5200, 8100,
                               [this] { osallistu(); })) {
  // Dark panels under the texts keep them readable over any venue.
  for (auto [x, y, w, h] : {std::array<double, 4>{4950, 1050, 4600, 2000}, {150, 5000, 9400, 2300}}) {
    // The second argument tells the two panels apart under one name: the panel at x 150 gets 1 and
    // the one at x 4950 gets 0.
    Shape& pohja = add<Shape>("Pohja", x < 1000 ? 1 : 0);
    pohja.move(x, y, w, h);
    pohja.filled = true;
    pohja.fillColor = rgb(15, 20, 30);
    pohja.borderColor = rgb(90, 90, 110);
    pohja.zOrder(1);
  }
  Kuva.move(300, 1200, 4500, 3400);
  Kuva.stretch = true;
  // The list is never shown; it only holds the venues so that the title can be read from it by
  // line.
  Lista.visible = false;
  Info.wordWrap = true;
  Info.caption = KisapaikanInfo;
  Otsikko.textAsIs = true;  // the venue's name
  const std::pair<const char*, double> saannot[] = {
      {"Kilpailun säännöt ja voitot", 5100}, {"Kilpailet sarjassa :", 5500},
      {"4 Tiputus ajoa kukin omassa sarjassa", 5800}, {"Pistejako: 6,4,2,1,0 = ei jatkoon", 6100},
      {"1 sijan voittosumma sarjassasi:", 6500}, {"voitetusta kisasta :", 6900}};
  // Six fixed rule lines taken from the table above, with the first (the heading) in size 12 and
  // the rest in size 10.
  for (int i = 0; i < 6; ++i)
    teksti(*this, "Saanto", i, 300, saannot[i].second, 6000, 330, i == 0 ? 12 : 10, Valkoinen).caption =
        saannot[i].first;
  // Moving over the bare form takes the underline off both links, so an underline lasts only while
  // the pointer stays on that link.
  onMouseMove = [this](int, int, double, double) {
    for (Label* l : {&Takaisin, &Osallistu})
      if (l->font.underline) {
        l->font.underline = false;
        App::get().invalidate();
      }
  };
}

void Kisat2::avaa() {
  Guard g;
  if (taustaPuuttuu()) g.step([&] { lataaTausta(); });
  move(KohdePerilla, 0, KohdeLeveys, 9000);
  show();
  // v is drawn before the list is filled; a v of 3 gives the third venue (`list(2)`) and
  // `kisapaikanKuva(3)`.
  const int v = rng().draw(6, 1);
  Lista.clear();
  g.step([&] {
    for (const std::string& paikka : kisapaikat()) Lista.addItem(paikka);
  });
  // The venue announced is the one the die chose (the list's line v).
  Otsikko.caption = Lista.list(v - 1);
  // The picture uses the same v as the title, so the name and the picture always belong to one
  // venue.
  g.step([&] { Kuva.setPicture(LoadPicture(kisapaikanKuva(v))); });
  // The three captions follow the player's current series (`t.Divisioona`), so they change when
  // the series does.
  const Kisasaannot s = kisasaannot(t.Divisioona);
  Sarja.caption = s.sarja;
  Voittosumma.caption = s.voittosumma;
  Kisasumma.caption = s.kisasumma;
}

void Kisat2::osallistu() {
  // The announcement closes first, so the race-day screen that `aloitaSarjakisa` drives is the one
  // left in view.
  hide();
  ruudut.ruutu<Sijoitus>().aloitaSarjakisa();
}

}  // namespace ura
