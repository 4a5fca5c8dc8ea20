/*
 * The used-car and used-part sales paper screen: it builds its labels and lists, shows the
 * record's eight advertisements and buys one when it is clicked. The flag `autot_` chooses whether
 * the eight labels show `t.mainokset.autot` or `t.mainokset.osat`, and `osta` reads the same flag
 * to choose what a click buys. Hovering a label underlines or frames it, and moving over the
 * form's background clears every highlight again. The market round's outcome arrives through
 * `naytaKierros`, which shows its messages and history, closes the hub's views and moves the
 * focus.
 */
#include "career/market/Myynti.h"

#include <utility>

#include "career/Ruudut.h"
#include "career/market/Markkinat.h"
#include "career/market/Rahaasiat.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Valikko.h"
#include "career/menu/ValikkoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

using namespace forms;

namespace ura {

namespace {

constexpr double Px = TwipsPerPixel;
constexpr Color Muste = rgb(30, 26, 16);

// A category link. The early return repaints only on the first move over it, not on every mouse
// move.
Label& luokkanappi(Form& f, const std::string& nimi, const std::string& caption, double y) {
  Label& l = teksti(f, nimi, -1, 494 * Px, y * Px, 136 * Px, 44 * Px, 9, Muste);
  l.caption = caption;
  l.mousePointer = MousePointer::Hand;
  l.onMouseMove = [&l](int, int, double, double) {
    if (l.font.underline) return;
    l.font.underline = true;
    App::get().invalidate();
  };
  return l;
}

}  // namespace

Myynti::Myynti(Ruudut& r)
    : Kohde(r, Id),
      LehdenNimi(teksti(*this, "LehdenNimi", -1, 20 * Px, 10 * Px, 420 * Px, 44 * Px, 22, Muste)),
      Mainos(teksti(*this, "Mainos", -1, 446 * Px, 40 * Px, 190 * Px, 20 * Px, 8, Muste, Align::Right)),
      otsikko(teksti(*this, "otsikko", -1, 30 * Px, 72 * Px, 300 * Px, 24 * Px, 12, Muste)),
      k1(luokkanappi(*this, "k1", "Omat myynnissä olevat osat", 92)),
      k2(luokkanappi(*this, "k2", "Käytetyt osat ja tarvikkeet", 182)),
      k3(luokkanappi(*this, "k3", "Omat myynnissä olevat autot", 272)),
      k4(luokkanappi(*this, "k4", "Käytetyt autot ja kulkuneuvot", 336)),
      MyyntiOsat(add<ListBox>("MyyntiOsat")),
      OstosOtsikko(teksti(*this, "OstosOtsikko", -1, 494 * Px, 396 * Px, 136 * Px, 20 * Px, 9, Muste)),
      Ostos(add<ListBox>("Ostos")),
      Teksti(teksti(*this, "Teksti", -1, 30 * Px, 512 * Px, 440 * Px, 60 * Px, 8, Muste)),
      Takas(takaisin(*this, korostukset, [this] {
        hide();
        ruudut.ruutu<Rahaasiat>().show();
      }, 500 * Px, 556 * Px)) {
  width = KohdeLeveys;
  LehdenNimi.caption = lehdenNimet[0];
  Mainos.caption = "Mainos";
  otsikko.caption = "Myynnissä :";
  for (int i = 0; i < Mainoksia; ++i) {
    // The eight advertisement labels sit 50 px apart from y = 100. `i` is captured by value, so
    // each label buys its own slot.
    Label& l = teksti(*this, "j" + std::to_string(i + 1), -1, 34 * Px, (100 + 50 * i) * Px, 396 * Px, 46 * Px, 8, Muste);
    l.mousePointer = MousePointer::Hand;
    l.onClick = [this, i] { osta(i); };
    l.onMouseMove = [&l](int, int, double, double) {
      if (l.border) return;
      l.border = true;
      App::get().invalidate();
    };
    j[static_cast<std::size_t>(i)] = &l;
  }
  // The player's own items go into `MyyntiOsat`, which covers the advertisement labels' area. `k2`
  // and `k4` hide it again.
  k1.onClick = [this] { naytaOmat(omatOsatMyynnissa(t)); };
  k2.onClick = [this] { naytaOsat(); };
  k3.onClick = [this] { naytaOmat(omatAutotMyynnissa(t)); };
  k4.onClick = [this] { naytaAutot(); };
  MyyntiOsat.move(30 * Px, 100 * Px, 400 * Px, 400 * Px);
  MyyntiOsat.visible = false;
  OstosOtsikko.caption = "Ostoslista :";
  Ostos.move(494 * Px, 418 * Px, 136 * Px, 110 * Px);
  // Disabled: it only records what was bought during this visit.
  Ostos.enabled = false;
  Teksti.caption =
      "Lehtemme tarjoaa maan parhaan valikon osto / myynti sekä vaihto osista ja autoista. Ilmoituksen laittaminen "
      "lehteen on ilmaista. Lehden irtonumeron hinta on 5; ";
  Takas.foreColor = Muste;
  // Moving onto the background clears what the labels' own move handlers highlighted.
  onMouseMove = [this](int, int, double, double) { palautaKorostukset(); };
}


const Mainokset& Myynti::mainokset() const { return t.mainokset; }

void Myynti::avaaRahaasioista(double vasen) {
  move(vasen, 0);
  lataaTaustaJosPuuttuu();
  MyyntiOsat.clear();
  MyyntiOsat.visible = false;
  Ostos.clear();
  // `draw(8)` and `draw(9)` give indexes 0..7 and 0..8, matching the sizes of the two arrays.
  LehdenNimi.caption = lehdenNimet[static_cast<std::size_t>(rng().draw(8))];
  Mainos.caption = mainoslauseet[static_cast<std::size_t>(rng().draw(9))];
  autot_ = true;
  naytaMainokset();
  show();
}

void Myynti::palautaKorostukset() {
  korostukset.palauta();
  bool muuttui = false;
  // `std::exchange` returns the old flag, so `muuttui` is set only when some highlight was really
  // on, and only then is the screen repainted.
  for (Label* l : j) muuttui |= std::exchange(l->border, false);
  for (Label* l : {&k1, &k2, &k3, &k4}) muuttui |= std::exchange(l->font.underline, false);
  if (muuttui) App::get().invalidate();
}

void Myynti::naytaMainokset() {
  otsikko.caption = autot_ ? "Autot:" : "Osat:";
  // The texts are read from the record each time, so a sold advertisement, emptied by the
  // purchase, shows blank.
  for (std::size_t i = 0; i < Mainoksia; ++i)
    j[i]->caption = autot_ ? t.mainokset.autot[i].teksti : t.mainokset.osat[i].teksti;
  App::get().invalidate();
}

void Myynti::naytaOmat(const std::vector<std::string>& rivit) {
  äänet().SoitaWav(13);
  MyyntiOsat.clear();
  for (const std::string& rivi : rivit) MyyntiOsat.addItem(rivi);
  MyyntiOsat.visible = true;
}

void Myynti::naytaOsat() {
  // Without a car in use the view stays on whatever it showed, and `autot_` is unchanged.
  if (!t.autoKaytossa()) {
    MsgBox("Ei sinulla ole autoa mihin tarvitset osia!");
    return;
  }
  äänet().SoitaWav(13);
  MyyntiOsat.visible = false;
  autot_ = false;
  naytaMainokset();
}

void Myynti::naytaAutot() {
  äänet().SoitaWav(13);
  MyyntiOsat.visible = false;
  autot_ = true;
  naytaMainokset();
}

void Myynti::osta(int i) {
  const auto k = static_cast<std::size_t>(i);
  if (autot_)
    ostaAuto(t.mainokset.autot[k]);
  else
    ostaOsa(t.mainokset.osat[k]);
}

void Myynti::ostaAuto(AutoMainos& m) {
  // A sold, emptied advertisement ignores the click.
  if (m.auto_.empty()) return;
  if (const std::optional<std::string> este = autonOstonEste(t, m)) {
    MsgBox(*este);
    return;
  }
  // Everything is read before anything changes: a broken car file is
  // reported and buys nothing.
  Guard g;
  KaytettyAuto a;
  // If the description or picture cannot be read, nothing has changed yet, and the purchase stops
  // here.
  if (!g.step([&] { a = lueKaytettyAuto(m.auto_); })) return;
  Ostos.addItem(m.auto_);
  AutoMyynti(t, m, a, rng());
  // The roster row is refreshed in its own step, so a failure there does not undo the purchase
  // already made.
  g.step([&] { PaivitaOmaAuto(t); });
  // The part advertisements follow the car that has just been taken into use.
  arvoOsat();
  MsgBox("Ostit juuri auton");
}

void Myynti::arvoOsat() {
  Guard g;
  g.step([&] { ArvoOsat(t.mainokset, t, rng(), g); });
  // Called from outside the screen too, so the labels are refreshed only while the paper is shown.
  if (visible()) naytaMainokset();
}

void Myynti::ostaOsa(OsaMainos& m) {
  // Copied first because the purchase empties `m`. The leading `::` reaches the free function,
  // which the member of the same name hides.
  const std::string osa = m.osa;
  const OsanOsto tulos = ::ostaOsa(t, m);
  if (tulos.ostettu) {
    Ostos.addItem(osa);
    naytaMainokset();
  }
  MsgBox(tulos.viesti);
}

void Myynti::naytaKierros(const Markkinakierros& k) {
  for (const std::string& viesti : k.viestit) MsgBox(viesti);
  for (const std::string& rivi : k.historia) ruudut.ilmotus().lisaaHistoriaan(rivi);
  if (visible()) naytaMainokset();
  // If a sale or sponsor offer happened, the focus goes to the notice. Otherwise it goes to the
  // menu, but only when that is shown.
  ruudut.valikko().SuljeNakymat();
  if (k.tapahtui) {
    ruudut.ilmotus().Ilmoita("");
    ruudut.ilmotus().setFocus();
  } else if (ruudut.valikko().visible()) {
    ruudut.valikko().setFocus();
  }
}

}  // namespace ura
