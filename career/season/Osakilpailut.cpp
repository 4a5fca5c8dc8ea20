/*
 * The cup events screen. One clickable label per class from `cupluokat` stands on the left.
 * Choosing a class shows its limits, the prize and the fee, lists the candidate cars from
 * `EtsiAutot` in `Vastukset`, and enables "Osallistu". Entering checks the player's eligibility,
 * writes the field from exactly the listed cars, takes the fee and starts the cup's race day. A
 * callback on the race-day screen marks a won class: from then on it is greyed out and cannot be
 * chosen. `valittu_` and `voitettu_` keep this state between visits to the screen.
 */
#include "career/season/Osakilpailut.h"

#include "career/Ruudut.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Sijoitus.h"
#include "common/Guard.h"
#include "common/Rnd.h"

using namespace forms;

namespace ura {

namespace {

constexpr Color Valkoinen = rgb(255, 255, 255);
constexpr Color Tumma = rgb(22, 26, 34);  // the rules panel's dark
constexpr Color Harmaa = rgb(130, 130, 130);

}  // namespace

Osakilpailut::Osakilpailut(Ruudut& r)
    : Kohde(r, Id),
      Luokka{},
      Raja(teksti(*this, "Raja", -1, 4900, 900, 4500, 1900, 10, Valkoinen)),
      Voittosummax(teksti(*this, "Voittosummax", -1, 7300, 2900, 2100, 330, 10, Kulta)),
      Maksu(teksti(*this, "Maksu", -1, 7300, 3250, 2100, 330, 10, Kulta)),
      KisanNimi(teksti(*this, "KisanNimi", -1, 0, 0, 600, 300, 8)),
      Vastukset(add<ListBox>("Vastukset")),
      Osallistu(nappi(*this, korostukset, "Osallistu", "Osallistu", 4900, 7900, 2500, 500, 14, 16,
                      [this] { osallistu(); })),
      Takaisin(takaisin(*this, korostukset, [this] { hide(); })) {
  Shape& pohja = add<Shape>("Pohja");
  pohja.move(4750, 350, 4850, 7350);
  pohja.filled = true;
  pohja.fillColor = rgb(15, 20, 30);
  pohja.borderColor = rgb(90, 90, 110);
  pohja.zOrder(1);
  teksti(*this, "Otsikko", -1, 4900, 450, 4500, 400, 12, Kulta).caption = " Osallistumis Rajoitukset";
  Raja.wordWrap = true;
  teksti(*this, "Label1", -1, 4900, 2900, 2400, 330, 10, Valkoinen).caption = "Voittosumma :";
  teksti(*this, "Label2", -1, 4900, 3250, 2400, 330, 10, Valkoinen).caption = "Osallistumismaksu :";
  teksti(*this, "Label3", -1, 4900, 3750, 4500, 330, 10, Kulta).caption = "Mahdolliset osallistujat";
  Vastukset.move(4900, 4150, 4500, 3350);
  // The label is never shown; it only holds the chosen cup's key.
  KisanNimi.visible = false;
  // "Osallistu" starts disabled and grey; only `valitse` turns it on.
  Osallistu.enabled = false;
  Osallistu.foreColor = Harmaa;
  Osallistu.opaque = true;
  Osallistu.backColor = Tumma;
  for (int i = 0; i < CupLuokkia; ++i) {
    // The class labels are stacked 530 twips apart from y 400, so class 2 sits at 1460.
    Label& l = teksti(*this, "Luokka", i, 300, 400 + 530.0 * i, 4200, 430, 11, Valkoinen);
    // White on a dark strip: the picture behind is sky, a light car and road.
    l.opaque = true;
    l.backColor = Tumma;
    l.caption = cupluokat[static_cast<std::size_t>(i)].nappi;
    l.mousePointer = MousePointer::Hand;
    l.onClick = [this, i] { valitse(i); };
    // A frame on hover, removed again by the form's own mouse move through `reunatPois`.
    l.onMouseMove = [&l](int, int, double, double) {
      if (!l.border) {
        l.border = true;
        App::get().invalidate();
      }
    };
    Luokka[static_cast<std::size_t>(i)] = &l;
  }
  // Moving over the bare form clears every class frame and gives the other highlights back.
  onMouseMove = [this](int, int, double, double) {
    reunatPois();
    korostukset.palauta();
  };
}

void Osakilpailut::reunatPois() {
  for (Label* l : Luokka) {
    if (l->border) {
      l->border = false;
      App::get().invalidate();
    }
  }
}

void Osakilpailut::valitse(int luokka) {
  // A class already won cannot be chosen again; its label was also disabled when the win was
  // reported.
  if (voitettu_[static_cast<std::size_t>(luokka)]) return;
  const Cupluokka& c = cupluokat[static_cast<std::size_t>(luokka)];
  valittu_ = luokka;
  Raja.caption = c.rajaTeksti;
  // The prize is the single global `Voittosummax`, the same for every class; only the limits and
  // the fee differ.
  Voittosummax.caption = std::to_string(::Voittosummax);
  Maksu.caption = std::to_string(c.maksu);
  KisanNimi.caption = c.rajat.tunnus;
  // Until a class is chosen there is no cup to enter.
  Osallistu.enabled = true;
  Osallistu.foreColor = Vaalea;
  Vastukset.clear();
  Guard g;
  // The candidate list is rebuilt on every choice, so it always shows the cars that fit the class
  // chosen last.
  for (const std::string& nimi : EtsiAutot(c.rajat, g)) Vastukset.addItem(nimi);
  App::get().invalidate();
}

void Osakilpailut::osallistu() {
  // Without a chosen class there is nothing to enter.
  if (!valittu_) return;
  const int i = *valittu_;
  const Cupluokka& c = cupluokat[static_cast<std::size_t>(i)];
  autoValmis(t);  // every heat checks again; here it only tells
  if (const std::string este = osallistumisEste(t, c.rajat, c.maksu); !este.empty()) {
    MsgBox(este);
    return;
  }
  std::vector<std::string> autot;
  // The field is drawn from exactly the names shown in the list.
  for (int k = 0; k < Vastukset.listCount(); ++k) autot.push_back(Vastukset.list(k));
  Guard g;
  // The field is written before the fee is taken: a cup that cannot be
  // drawn costs nothing.
  if (!g.step([&] { ArvoOsallistujat(c.rajat, autot, rng()); })) return;
  // The fee comes off the player's money; a fee of 500 lowers `Raha` by 500.
  t.Raha -= static_cast<float>(c.maksu);
  hide();
  Sijoitus& paiva = ruudut.ruutu<Sijoitus>();
  // The callback captures the class entered (`i`), not the current choice. If that class is still
  // the chosen one when it is won, the choice is cleared and "Osallistu" is disabled again.
  paiva.osakilpailuPaattyi = [this, i](bool voitti) {
    if (!voitti) return;
    voitettu_[static_cast<std::size_t>(i)] = true;
    Luokka[static_cast<std::size_t>(i)]->enabled = false;
    Luokka[static_cast<std::size_t>(i)]->foreColor = Harmaa;
    if (valittu_ == i) {
      valittu_.reset();
      Osallistu.enabled = false;
      Osallistu.foreColor = Harmaa;
    }
  };
  // The prize is passed on together with the class's turbo rule for the opponents.
  paiva.aloitaOsakilpailu(::Voittosummax, cupinTurbo(c.rajat));
}

}  // namespace ura
