/*
 * The car market screen. The search combos, the sortable list and the "Osta auto" button work
 * through ostoLista, which reports a chosen row to katso and a purchase to osta. On each
 * activation tayta refills the combos and lists the cars on offer, and hae lists a search. katso
 * loads the car's picture and starts the timer, liuku slides the data panel in and then reads and
 * prints the description, and osta buys the car. katsottu_, kuva_, tiedot_ and ostettavissa_ carry
 * the viewed car from katso through liuku to osta, and unohdaAuto resets them all.
 */
#include "career/market/Autot.h"

#include <algorithm>

#include "career/KuvaNaytto.h"
#include "career/Ruudut.h"
#include "career/Tekstipaneeli.h"
#include "career/arvio/Arvio.h"
#include "career/garage/Tal.h"
#include "career/market/AutotSaannot.h"
#include "career/menu/Ilmotus.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

using namespace forms;

namespace ura {

namespace {

// Positions are written in pixels and scaled by 15, so 650 pixels gives 9750.
constexpr double Px = 15;                 // the screen counts its panel in pixels
constexpr double PaneeliAlku = 650 * Px;  // the data panel starts right of the screen
constexpr double PaneeliPerilla = 345 * Px;
// The panel waits at 10500 while closed, starts each slide at 9750 and stops at 5175.
constexpr double PaneeliAvatessa = 700 * Px;
// Printing starts 360 down so the text clears the clip.
constexpr double PaneelinYlareuna = 24 * Px;  // the clip at the top of the panel's picture

// The combos share one row, y=68 and 22 pixels high. Only x and width are given in pixels by the
// caller.
ComboBox& valinta(Form& f, const char* nimi, double x, double w) {
  ComboBox& c = f.add<ComboBox>(nimi);
  c.style = ComboStyle::DropdownList;
  c.move(x * Px, 68 * Px, w * Px, 22 * Px);
  c.font = Font{"Arial", 9, false};
  return c;
}

// The list is cleared and refilled, and the prompt is shown in place of a choice.
template <std::size_t N>
void tayta(ComboBox& c, const std::array<const char*, N>& rivit, const char* kehote) {
  c.clear();
  for (const char* r : rivit) c.addItem(r);
  c.setText(kehote);
}

}  // namespace

Autot::Autot(Ruudut& r)
    : Kohde(r, Id),
      File(add<ListBox>("File")),
      maat(valinta(*this, "maat", 15, 150)),
      luku1(valinta(*this, "luku1", 180, 70)),
      luku2(valinta(*this, "luku2", 265, 70)),
      Image2(kuvanappi(*this, "Image2", 15 * Px, 100 * Px, 180 * Px, 30 * Px)),
      hae_(teksti(*this, "hae", -1, 15 * Px, 105 * Px, 180 * Px, 22 * Px, 11, Vaalea, Align::Center)),
      Nimi(teksti(*this, "Nimi", -1, 15 * Px, 300 * Px, 320 * Px, 26 * Px, 14, Kulta)),
      auto_(add<Image>("auto")),
      Lista(add<PictureBox>("Lista")),
      Image1(kuvanappi(*this, "Image1", 170 * Px, 500 * Px, 160 * Px, 44 * Px)),
      txt(teksti(*this, "txt", -1, 170 * Px, 508 * Px, 160 * Px, 30 * Px, 16, Vaalea, Align::Center)),
      Timer1(add<Timer>("Timer1")),
      ostoLista(File, Image1, r) {
  teksti(*this, "Label1", -1, 15 * Px, 12 * Px, 320 * Px, 26 * Px, 14, Kulta).caption = "Autojen haku kone:";
  teksti(*this, "Label2", -1, 15 * Px, 46 * Px, 150 * Px, 20 * Px, 10).caption = "Valmistusmaa";
  teksti(*this, "Label3", -1, 180 * Px, 46 * Px, 160 * Px, 20 * Px, 10).caption =
      "Vuosilukut                   -";
  // The country is captured on click, and hae searches by this stored value.
  maat.onClick = [this] { maa_ = maat.text(); };

  hae_.caption = "Hae valitut autot";
  hae_.mousePointer = MousePointer::Hand;
  korostukset.lisaa(Image2, hae_, 12, 11);
  Image2.onClick = hae_.onClick = [this] { hae(); };

  // The columns: name, price, year, power, estimated time.
  constexpr int sarakkeet[5] = {0, 140, 184, 214, 256};
  // The tab stops are the four columns after the name.
  File.move(15 * Px, 150 * Px, 325 * Px, 140 * Px);
  File.font = Font{"Arial", 8, false};
  File.tabStops.assign(sarakkeet + 1, sarakkeet + 5);
  File.typeAhead = true;
  // A heading's width runs to the next column, and the last runs to the list's 325. Heading 0 is
  // at x=15 with width 140, and heading 4 is at x=271 with width 69.
  for (int i = 0; i < 5; ++i) {
    // Headings on a dark strip, readable over the showroom's light floor.
    const double x = 15 + sarakkeet[i], w = (i < 4 ? sarakkeet[i + 1] : 325) - sarakkeet[i];
    Label& l = teksti(*this, "Sarake", i, x * Px, 133 * Px, w * Px, 16 * Px, 8, Vaalea);
    l.opaque = true;
    l.backColor = rgb(30, 30, 45);
    l.caption = autoSarakkeet[i];
    l.mousePointer = MousePointer::Hand;
    l.onClick = [this, i] { jarjesta(static_cast<AutoSarake>(i)); };
    Sarake[static_cast<std::size_t>(i)] = &l;
  }
  auto_.stretch = true;
  auto_.move(15 * Px, 335 * Px, 100 * Px, 140 * Px);

  // The panel starts closed, off to the right.
  Lista.move(PaneeliAvatessa, 70 * Px, 300 * Px, 420 * Px);
  Lista.stretch = true;
  Lista.font = Font{"Arial", 8, true};
  Lista.foreColor = rgb(20, 30, 110);

  txt.caption = "Osta auto";
  txt.mousePointer = MousePointer::Hand;
  korostukset.lisaa(Image1, txt, 18, 16);
  // The buy goes through ostoLista, which calls back ostetaan and so reaches osta.
  txt.onClick = [this] { ostoLista.osta(); };
  naytaOsto(false);

  ostoLista.valittu = [this](int rivi) { katso(rivi); };
  ostoLista.ostetaan = [this](int) { return osta(); };
  // Every activation refills the combos and the list.
  onActivate = [this] { tayta(); };
  Timer1.onTimer = [this] { liuku(); };
}

// The list is hidden until perilla, and any car from the last visit is forgotten.
void Autot::ennenAvausta() {
  File.visible = false;
  unohdaAuto();
  Lista.left = PaneeliAvatessa;
}

void Autot::perilla() {
  File.visible = true;
  App::get().invalidate();
}

// The first country entry is picked and stored in maa_, while the year combos show only their
// prompts.
void Autot::tayta() {
  lataaKuvat();
  // "Kaikki" chosen: a search without a country of its own lists every car.
  ura::tayta(maat, autoMaat, ValitseMaa);
  maat.setListIndex(0);
  maa_ = maat.text();
  ura::tayta(luku1, alimmatVuodet, AlinKysymys);
  ura::tayta(luku2, ylimmatVuodet, YlinKysymys);
  naytaAutot(tarjolla());
}

// Year prompts not yet replaced become the defaults, so haeAutot never gets prompt texts.
void Autot::hae() {
  if (luku1.text() == AlinKysymys) luku1.setText(AlinOletus);
  if (luku2.text() == YlinKysymys) luku2.setText(YlinOletus);
  unohdaAuto();
  naytaAutot(haeAutot(maa_, luku1.text(), luku2.text()));
}

// A sort chosen earlier is applied again, so the order survives new searches.
void Autot::naytaAutot(const std::vector<std::string>& tiedostot) {
  rivit_ = autoRivit(tiedostot, ruudut.arviot());
  if (jarjestetty_) jarjestaAutot(rivit_, jarjestys_, laskeva_);
  naytaRivit();
}

// Each item gets its row's file name as its key, matched by index.
void Autot::naytaRivit() {
  std::vector<std::string> tekstit;
  for (const AutoRivi& r : rivit_) tekstit.push_back(autoRiviTekstina(r));
  ostoLista.tayta(tekstit);
  for (std::size_t i = 0; i < rivit_.size(); ++i) File.setItemKey(static_cast<int>(i), rivit_[i].tiedosto);
}

void Autot::jarjesta(AutoSarake sarake) {
  // The first click on a column sorts it ascending, and a second click on the same column flips
  // the order. A third click flips it back. Another column starts ascending.
  laskeva_ = jarjestetty_ && jarjestys_ == sarake && !laskeva_;
  jarjestys_ = sarake;
  jarjestetty_ = true;
  unohdaAuto();
  jarjestaAutot(rivit_, jarjestys_, laskeva_);
  naytaRivit();
}

// Only empty pictures are loaded, and the handler swallows faults, so a missing file leaves that
// picture blank without a message.
void Autot::lataaKuvat() {
  Guard hiljaa([](const Fault&) {});
  if (Lista.picture.empty())
    hiljaa.step([&] { Lista.setPicture(kuvaksi(lueKuva("kuvat\\valikko.jpg"))); });
  for (Image* nappi : {&Image1, &Image2})
    if (nappi->picture.empty())
      hiljaa.step([&] { nappi->picture = kuvaksi(lueKuva("kuvat\\napit\\nappi.jpg")); });
}

// The canvas is cleared only if it exists, and the print cursor goes back under the clip.
void Autot::tyhjennaPaneeli() {
  if (Lista.hasCanvas()) Lista.cls();
  Lista.currentX = 0;
  Lista.currentY = PaneelinYlareuna;
}

// An interval of 0 stops the slide. Clearing ostettavissa_ and hiding the button means a
// half-shown car cannot be bought.
void Autot::unohdaAuto() {
  Timer1.setInterval(0);
  katsottu_.clear();
  kuva_ = {};
  ostettavissa_ = false;
  auto_.picture = Picture();
  Nimi.caption.clear();
  tyhjennaPaneeli();
  naytaOsto(false);
}

void Autot::naytaOsto(bool nakyy) {
  Image1.visible = txt.visible = nakyy;
  App::get().invalidate();
}

// An out-of-range row is ignored. The file name is copied before unohdaAuto and then stored in
// katsottu_.
void Autot::katso(int rivi) {
  if (rivi < 0 || rivi >= static_cast<int>(rivit_.size())) return;
  const std::string nimi = rivit_[static_cast<std::size_t>(rivi)].tiedosto;
  unohdaAuto();
  Lista.left = PaneeliAlku;
  lataaKuvat();
  Guard hiljaa([](const Fault&) {});
  katsottu_ = nimi;
  Picture kuva;
  // A picture that cannot be read shows as none, and such a car cannot be bought.
  if (hiljaa.step([&] {
        kuva_ = lueKuva(autonKuvaPolku(nimi));
        kuva = kuvaksi(kuva_);
      })) {
    auto_.picture = kuva;
    // The picture is shown at twice its pixel size.
    auto_.move(auto_.left, auto_.top, 2 * kuva.width() * Px, 2 * kuva.height() * Px);
  } else {
    // The empty kuva_ is what later keeps ostettavissa_ false.
    kuva_ = {};
  }
  // Setting an interval starts the slide again from PaneeliAlku.
  Timer1.setInterval(1);
}

void Autot::liuku() {
  if (Lista.left > PaneeliPerilla) {
    // With Scrollaus 50 each tick moves 25 pixels, or 375, so the 4575 takes 13 ticks, and the
    // last one is clamped.
    Lista.left -= (15 + 0.2 * t.Scrollaus) * Px;
    App::get().invalidate();
    if (Lista.left > PaneeliPerilla) return;
  }
  Lista.left = PaneeliPerilla;
  Timer1.setInterval(0);
  Guard g;  // a description broken since the list was made is explained here
  tiedot_ = lueAutoTiedot(katsottu_, g);
  tyhjennaPaneeli();
  // On a fault the panel stays empty and the button stays hidden, because unohdaAuto has already
  // cleared ostettavissa_.
  if (g.faults() > 0) return;
  Nimi.caption = tiedot_.AutoNimi;
  Tekstirivit rivit = tietoRivit(tiedot_);
  // The estimate stands under the drive line, before the parts.
  rivit.insert(rivit.begin() + 5, {16, std::string(ArvioOtsake) + " : " +
                                           aikaTekstina(ruudut.arviot().kauppaAuto(katsottu_, tiedot_).aika)});
  tulosta(Lista, rivit);
  // The car can be bought only once its picture has loaded.
  ostettavissa_ = !kuva_.empty();
  naytaOsto(ostettavissa_);
}

// When the car cannot be bought, nothing changes and false is returned. Otherwise the outcome's
// lines replace the panel. AutoKaytossa offers to move to the garage but answers false; only
// Ostettu answers true.
OstonTulos Autot::osta() {
  if (!ostettavissa_) return {false, "", OstonTulos::Naytto::Ei};
  Guard g;
  const Osto tulos = ostaAuto(t, katsottu_, tiedot_, kuva_, rng(), g);
  tyhjennaPaneeli();
  tulosta(Lista, ostonRivit(tulos));
  if (tulos == Osto::AutoKaytossa &&
      MsgBox(SiirtoKysymys, mb::YesNo | mb::Question, SiirtoOtsikko) == answer::Yes)
    ruudut.ruutu<Tal>().liuta(KohdeId::Tallissa);
  return {tulos == Osto::Ostettu, "", OstonTulos::Naytto::Ei};
}

}  // namespace ura
