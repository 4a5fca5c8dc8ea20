/*
 * Builds and drives the notice box: the constructor lays out a title, a shadowed main message, six
 * shadowed history rows and a "Sulje" picture button, and wires clicks, the hover growth, a sound
 * on activation and closing on a key press. A notice goes through Ilmoita, which puts the message
 * into the hidden `Text` label and calls TyhjennäIlmoitus. That hands `Text` and the hidden
 * `Lista` to koostaIlmoitus, writes the trimmed list back and fills the labels. The hidden label
 * and list carry state between calls, and sulje empties the list again.
 */
#include "career/menu/Ilmotus.h"

#include <algorithm>

#include "career/menu/IlmoitusHistoria.h"
#include "career/Ruudut.h"
#include "career/Ruutuosat.h"
#include "career/menu/Valikko.h"
#include "common/Guard.h"
#include "common/äänet.h"

using namespace forms;

namespace ura {

namespace {

constexpr Color Varjo = colors::Black;
// History row n (1..6) sits at 480·n from the top, so row 6 is at 2880.
constexpr double RivinVali = 480;       // history rows, from the top
constexpr double ViestinAlareuna = 3500;  // the message ends above "Sulje"
constexpr Color Valo = colors::White;

}  // namespace

Ilmotus::Ilmotus(Ruudut& ruudut)
    : Form("Ilmotus"),
      otsikko(add<Label>("otsikko")),
      texti0(teksti(*this, "texti", 0, 695, 985, 4575, 2055, 10, Varjo)),
      texti1(teksti(*this, "texti", 1, 720, 960, 4575, 2055, 10, Valo)),
      txt{},
      Text(add<Label>("Text")),
      Lista(add<ListBox>("Lista")),
      nappi(add<Image>("nappi")),
      nappiTeksti(add<Label>("Label1")),
      Timer1(add<Timer>("Timer1")),
      ruudut_(ruudut) {
  move(0, 0, 6000, 4500);
  centre();
  backColor = colors::Black;
  keyPreview = true;

  otsikko.caption = " Ilmoitukset:";
  otsikko.move(0, 0, 6000, 360);
  otsikko.opaque = true;
  otsikko.backColor = rgb(0, 0, 96);
  otsikko.foreColor = Valo;
  otsikko.font = Font{"Arial", 11, true};
  for (int rivi = 0; rivi < 6; ++rivi) {
    const std::string nimi = "txt" + std::to_string(rivi + 1);
    const double y = RivinVali * (rivi + 1);
    // The shadow of a history row sits 30 left of its text and 30 lower.
    txt[rivi][0] = &teksti(*this, nimi.c_str(), 0, 210, y + 30, 5600, 330, 9, Varjo);
    txt[rivi][1] = &teksti(*this, nimi.c_str(), 1, 240, y, 5600, 330, 9, Valo);
  }
  Text.visible = false;
  Lista.visible = false;

  nappi.stretch = true;
  nappi.move(2250, 3600, 1500, 450);
  nappi.mousePointer = MousePointer::Hand;
  nappiTeksti.caption = "Sulje";
  nappiTeksti.alignment = Align::Center;
  nappiTeksti.move(2250, 3640, 1500, 400);
  nappiTeksti.foreColor = Valo;
  nappiTeksti.font = Font{"Arial", 12, true};
  nappiTeksti.mousePointer = MousePointer::Hand;
  // The caption is 12 points, and 14 while the mouse is over the button or the caption.
  korostukset_.lisaa(nappi, nappiTeksti, 14, 12);
  nappi.onClick = nappiTeksti.onClick = [this] { sulje(); };
  onMouseMove = [this](int, int, double, double) { korostukset_.palauta(); };

  onActivate = [] { äänet().SoitaWav(Valikkoääni::Virhe); };
  // k = 0 swallows the key. The box only hides: unlike sulje, it leaves the list, the captions and
  // the race-day screen as they are.
  onKeyDown = [this](int& k, int) {
    k = 0;
    hide();
  };
}

void Ilmotus::lataaKuvat(Guard& g) {
  g.step([&] { picture = LoadPicture("kuvat\\ilmoitus.jpg"); });
  g.step([&] { nappi.setPicture(LoadPicture("kuvat\\napit\\nappi.jpg")); });
}

void Ilmotus::lisaaHistoriaan(std::string_view rivi) { Lista.addItem(rivi); }

void Ilmotus::TyhjennäIlmoitus() {
  // The list is trimmed through a copy and written back, so at most seven lines stay for the next
  // notice.
  std::vector<std::string> lista = Lista.items();
  const IlmoitusNakyma n = koostaIlmoitus(Text.caption, lista);
  Lista.clear();
  for (const std::string& rivi : lista) Lista.addItem(rivi);
  texti0.caption = texti1.caption = n.teksti;
  int riveja = 0;
  for (std::size_t rivi = 0; rivi < HistoriaRiveja; ++rivi) {
    txt[rivi][0]->caption = txt[rivi][1]->caption = n.historia[rivi];
    // The filled rows are counted so that the message can move below them.
    if (!n.historia[rivi].empty()) ++riveja;
  }
  sijoitaViesti(riveja);
  // Cleared, so a later call to TyhjennäIlmoitus without Ilmoita shows no main message.
  Text.caption.clear();
  App::get().invalidate();
}

void Ilmotus::sijoitaViesti(int historiarivit) {
  // The message's own place is under the first history row; with more rows
  // shown it moves below them, so that the two never print over each other.
  const double ylareuna = std::max(960.0, RivinVali * (historiarivit + 1));
  // With 2 rows the top is max(960, 1440) = 1440 and the height is clamp(2060) = 2055; with 6 rows
  // the top is 3360 and the height rises to its floor of 400.
  const double korkeus = std::clamp(ViestinAlareuna - ylareuna, 400.0, 2055.0);
  texti1.move(720, ylareuna, 4575, korkeus);
  texti0.move(695, ylareuna + 25, 4575, korkeus);
}

void Ilmotus::Ilmoita(std::string_view viesti) {
  Text.caption = std::string(viesti);
  TyhjennäIlmoitus();
  centre();
  show();
}

void Ilmotus::sulje() {
  // The race-day screen stays: a notice during the day (a refusal at the
  // pits) must not take away a day that is only finished from its own board.
  ruudut_.kohde(KohdeId::Kisat).hide();
  hide();
  if (ruudut_.valikko().visible()) ruudut_.valikko().setFocus();
  Lista.clear();
  // Only a notice with a main message makes the Sijoitus screen load again on closing; one with
  // only history lines does not.
  if (!texti0.caption.empty()) {
    texti0.caption.clear();
    texti1.caption.clear();
    ruudut_.kohde(KohdeId::Sijoitus).load();
  }
  Timer1.enabled = false;
}

}  // namespace ura
