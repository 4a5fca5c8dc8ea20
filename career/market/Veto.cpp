/*
 * Builds the betting screen: VetoRiveja coupon rows, each with two rivals' names, two odds labels
 * and two check boxes, plus a stake box, stake step buttons and the draw and run buttons. The
 * screen's state lives in `kuponki_`. Each handler passes it to a rule (asetaRasti, panosYlos,
 * arvoKertoimet, hyvaksy, suorita, ...) and then copies it back into the controls with
 * naytaRastit, naytaKertoimet or paivitaSumma. An accepted coupon locks the boxes and stake
 * controls until a run is made.
 */
#include "career/market/Veto.h"

#include "career/Ruudut.h"
#include "career/menu/Valikko.h"
#include "career/menu/ValikkoSaannot.h"
#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

using namespace forms;

namespace ura {

namespace {

// Layout is written in pixels and multiplied into twips.
constexpr double Px = TwipsPerPixel;
constexpr Color Muste = rgb(20, 40, 30);
constexpr Color Paperi = rgb(238, 236, 228);

// Where the coupon paper's rows and boxes lie (the paper is drawn a little askew).
double riviY(int rivi) { return (112 + 30 * rivi) * Px; }
// Side 1 sits at 437 px and side 2 at 517 px, shifting 1.2 px per row to follow the paper. For
// example, row 5 side 2 lies at 523 px. The "X" heading at 477 has no box below it.
double ruutuX(int rivi, int puoli) { return (puoli == 1 ? 437 : 517) * Px + rivi * 1.2 * Px; }

// Every button is 28 px high; only the width varies.
Button& painike(Form& f, const std::string& nimi, const std::string& caption, double x, double y, double w) {
  Button& b = f.add<Button>(nimi);
  b.caption = caption;
  b.move(x, y, w, 28 * Px);
  return b;
}

}  // namespace

Veto::Veto(Ruudut& r)
    : Kohde(r, Id),
      Label1(teksti(*this, "Label1", -1, 70 * Px, 16 * Px, 480 * Px, 36 * Px, 18, colors::White)),
      Otsikot(teksti(*this, "Otsikot", -1, 96 * Px, 74 * Px, 240 * Px, 20 * Px, 8, colors::White)),
      Vastus(add<ListBox>("Vastus")),
      Command5(painike(*this, "Command5", "arvonimet", 70 * Px, 560 * Px, 100 * Px)),
      Command3(painike(*this, "Command3", "arvo kertoimet", 180 * Px, 560 * Px, 110 * Px)),
      Command4(painike(*this, "Command4", "Suorita ajo", 300 * Px, 560 * Px, 100 * Px)),
      Label14(teksti(*this, "Label14", -1, 290 * Px, 398 * Px, 170 * Px, 20 * Px, 9, Muste)),
      VoittoSumma(teksti(*this, "VoittoSumma", -1, 460 * Px, 398 * Px, 90 * Px, 20 * Px, 9, Muste)),
      Label13(teksti(*this, "Label13", -1, 290 * Px, 428 * Px, 60 * Px, 20 * Px, 9, Muste)),
      Panos(add<TextBox>("Panos")),
      Command1(painike(*this, "Command1", "<", 420 * Px, 425 * Px, 26 * Px)),
      Command2(painike(*this, "Command2", ">", 450 * Px, 425 * Px, 26 * Px)),
      Label11(nappi(*this, korostukset, "Label11", "Tyhjennä kuponki", 290 * Px, 462 * Px, 200 * Px, 22 * Px, 10,
                    12, [this] { tyhjenna(kuponki_), naytaRastit(), paivitaSumma(); })),
      Label12(nappi(*this, korostukset, "Label12", "Hyväksy kuponki", 290 * Px, 490 * Px, 200 * Px, 22 * Px, 10, 12,
                    [this] { hyvaksyKuponki(); })),
      Takas(takaisin(*this, korostukset, [this] {
        // Hides the screen and returns focus to the menu.
        hide();
        ruudut.valikko().setFocus();
      }, 480 * Px, 560 * Px)) {
  width = 9750;
  Label1.caption = "Pelvantoajojen veikkauslista";
  // The headings stand over their own columns: the rivals, the odds, and
  // the coupon's 1, X and 2 boxes.
  Otsikot.caption = "Kilpailijat";
  teksti(*this, "OtsikkoKertoimet", -1, 352 * Px, 74 * Px, 80 * Px, 20 * Px, 8, colors::White).caption = "Kertoimet";
  const std::pair<const char*, double> merkit[] = {{"1", 437}, {"X", 477}, {"2", 517}};
  for (auto [merkki, x] : merkit)
    teksti(*this, std::string("Otsikko") + merkki, -1, x * Px, 74 * Px, 15 * Px, 20 * Px, 8, colors::White,
           Align::Center)
        .caption = merkki;
  Vastus.move(100 * Px, 396 * Px, 170 * Px, 140 * Px);
  for (int i = 0; i < VetoRiveja; ++i) teeRivi(i);
  Label14.caption = "Kupongin Voittosumma";
  VoittoSumma.caption = "0";
  Label13.caption = "Panos";
  Panos.move(350 * Px, 426 * Px, 64 * Px, 24 * Px);
  // Limits the typed stake to four characters.
  Panos.maxLength = 4;
  Panos.setText(kuponki_.panos);
  for (Label* l : {&Label11, &Label12}) l->foreColor = Muste;
  // Every text change is copied into the coupon so the win sum follows the typing.
  Panos.onChange = [this] {
    kuponki_.panos = Panos.text();
    paivitaSumma();
  };
  // The rule changes `kuponki_.panos`, and the box then shows the new stake.
  Command1.onClick = [this] { panosAlas(kuponki_), Panos.setText(kuponki_.panos); };
  Command2.onClick = [this] { panosYlos(kuponki_), Panos.setText(kuponki_.panos); };
  Command3.onClick = [this] { arvoKertoimet(kuponki_, rng()), naytaKertoimet(); };
  Command4.onClick = [this] { suoritaAjo(); };
  Command5.onClick = [this] { arvoNimetListaan(); };
  onActivate = [this] { lataaTaustaJosPuuttuu(); };
}

// Check boxes are named "v<row><side>" with side 1 or 2, stored at index side - 1.
void Veto::teeRivi(int i) {
  const auto k = static_cast<std::size_t>(i);
  const std::string rivi = std::to_string(i + 1);
  for (int puoli = 1; puoli <= 2; ++puoli) {
    CheckBox& c = add<CheckBox>("v" + rivi + std::to_string(puoli));
    c.move(ruutuX(i, puoli), riviY(i), 15 * Px, 15 * Px);
    c.backColor = Paperi;
    c.onClick = [this, i, puoli] { rastiMuuttui(i, puoli); };
    v[k][static_cast<std::size_t>(puoli - 1)] = &c;
  }
  for (int puoli = 0; puoli < 2; ++puoli) {
    Label& nimi = teksti(*this, "n" + rivi, puoli, (96 + 128 * puoli) * Px, riviY(i) + 2 * Px, 124 * Px, 18 * Px, 8,
                         Muste);
    nimi.caption = "Matti Meikäläinen";
    n[k][static_cast<std::size_t>(puoli)] = &nimi;
    Label& kerroin = teksti(*this, puoli == 0 ? "Kerroin1" : "Kerroin2", i, (352 + 38 * puoli) * Px,
                            riviY(i) + 2 * Px, 36 * Px, 18 * Px, 8, Muste);
    Kerroin[k][static_cast<std::size_t>(puoli)] = &kerroin;
  }
  // Runs after each row is built, so the null check in naytaKertoimet skips rows whose labels do
  // not exist yet.
  naytaKertoimet();
}

// Moves the screen to its place, shows it and takes focus, loading the background first if it is
// missing.
void Veto::avaa() {
  lataaTaustaJosPuuttuu();
  move(KohdePerilla, 0);
  show();
  setFocus();
}

// `naytetaan_` stops values set by naytaRastit from being taken as the player's clicks. The
// redisplay matters because the coupon keeps one side per row, so the rule's result can differ
// from the box just clicked.
void Veto::rastiMuuttui(int rivi, int puoli) {
  if (naytetaan_) return;
  asetaRasti(kuponki_, rivi, puoli, v[static_cast<std::size_t>(rivi)][static_cast<std::size_t>(puoli - 1)]->value != 0);
  naytaRastit();
  paivitaSumma();
}

void Veto::naytaKertoimet() {
  for (std::size_t i = 0; i < VetoRiveja; ++i)
    for (std::size_t puoli = 0; puoli < 2; ++puoli)
      if (Kerroin[i][puoli]) Kerroin[i][puoli]->caption = kuponki_.kertoimet[i][puoli];
  App::get().invalidate();
}

// A row shows at most one tick, for the side stored in `rasti[i]`; any other value shows none.
void Veto::naytaRastit() {
  naytetaan_ = true;
  for (std::size_t i = 0; i < VetoRiveja; ++i)
    for (int puoli = 1; puoli <= 2; ++puoli) v[i][static_cast<std::size_t>(puoli - 1)]->setValue(kuponki_.rasti[i] == puoli);
  naytetaan_ = false;
}

void Veto::paivitaSumma() {
  VoittoSumma.caption = voittosumma(kuponki_);
  App::get().invalidate();
}

// Locks or unlocks every check box and both stake buttons and the stake box together.
void Veto::lukitse(bool lukossa) {
  for (auto& rivi : v)
    for (CheckBox* c : rivi) c->enabled = !lukossa;
  Command1.enabled = Command2.enabled = Panos.enabled = !lukossa;
  App::get().invalidate();
}

// The list is cleared and refilled on every press.
void Veto::arvoNimetListaan() {
  äänet().SoitaWav(13);
  Vastus.clear();
  for (const std::string& nimi : arvoNimet(t)) Vastus.addItem(nimi);
}

// The box is refreshed because `hyvaksy` may change the stake, and only an accepted coupon locks
// the controls.
void Veto::hyvaksyKuponki() {
  const HyvaksyntaTulos tulos = hyvaksy(t, kuponki_);
  Panos.setText(kuponki_.panos);
  MsgBox(tulos.viesti);
  if (tulos.tila == Hyvaksynta::Hyvaksytty) lukitse(true);
}

// The controls are unlocked after every run, whatever its result.
void Veto::suoritaAjo() {
  const AjonTulos tulos = suorita(t, kuponki_, rng());
  MsgBox(tulos.viesti);
  lukitse(false);
}

}  // namespace ura
