/*
 * Implements the hub: a strip 2250 wide with the money, the date, seven picture buttons, and the
 * music and quit labels. A button runs avaa, which prepares the chosen destination, places it at
 * KohdeAlku, hides the other destinations, shows it and starts Timer1. Each tick repaints the
 * texts and moves the destination by liukuAskel until it reaches KohdePerilla, then stops the
 * timer and calls perilla; avattu_ is the state that avaa and tick share. A click on the money
 * asks for a hidden word, and "Lopeta" asks for confirmation and, when the career changed since
 * the last save, offers the save screen first.
 */
#include "career/menu/Valikko.h"

#include "career/Naytto.h"
#include "career/Ruudut.h"
#include "career/menu/Salasanat.h"
#include "career/menu/ValikkoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/season/SaveLoad.h"
#include "career/season/Tilanne.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "common/äänet.h"

using namespace forms;

namespace ura {

const ValikonKohde valikonKohteet[7] = {
    {"Autokauppa", "Autot", "autokauppa", KohdeId::Autot},
    {"Tekniikka", "Tek", "tekniikka", KohdeId::Tek},
    {"Työstö", "Työstö", "työstö", KohdeId::Työstö},
    {"Talli", "Tal", "talli", KohdeId::Tal},
    {"Taulukko", "Taulukko", "taulukko", KohdeId::Taulukko},
    {"Kisat", "Kisat", "kisat", KohdeId::Kisat},
    {"Raha-asiat", "rahaasiat", "raha", KohdeId::Rahaasiat}};

namespace {


// The hub's labels are as high as their font needs.
Label& valikonTeksti(Form& f, const char* nimi, int indeksi, double x, double y, double w, double koko, Color c,
              Align a = Align::Left) {
  // The height is koko·30 + 60: a 10-point label is 360 high and a 14-point one 480.
  return ura::teksti(f, nimi, indeksi, x, y, w, koko * 30 + 60, koko, c, a);
}

// A repaint is asked for only when a caption really changes, so the per-tick refresh of unchanged
// texts costs nothing.
void asetaJosEri(Label& l, const std::string& arvo) {
  if (l.caption == arvo) return;
  l.caption = arvo;
  App::get().invalidate();
}

}  // namespace

Valikko::Valikko(Ruudut& ruudut)
    : Form("Valikko"),
      Otsikko(valikonTeksti(*this, "Label1", -1, 150, 150, 1950, 10, Vaalea)),
      Rahaz(valikonTeksti(*this, "Rahaz", -1, 150, 420, 1950, 14, Kulta)),
      Päiväys{&valikonTeksti(*this, "Päiväys", 0, 150, 870, 330, 10, Vaalea),
              &valikonTeksti(*this, "Päiväys", 1, 480, 870, 600, 10, Vaalea),
              &valikonTeksti(*this, "Päiväys", 2, 1110, 870, 1000, 10, Vaalea)},
      Image{},
      nappi{},
      Label3(valikonTeksti(*this, "Label3", -1, 0, 8280, 2250, 10, Vaalea, Align::Center)),
      Label2(valikonTeksti(*this, "Label2", -1, 0, 8640, 2250, 10, Vaalea, Align::Center)),
      Tyhjä(add<PictureBox>("Tyhjä")),
      Timer1(add<Timer>("Timer1")),
      ruudut_(ruudut),
      t_(ruudut.tilanne) {
  move(0, 0, 2250, 9000);
  backColor = colors::Black;
  mousePointer = MousePointer::Custom;
  Otsikko.caption = "Raha:";
  Rahaz.mousePointer = MousePointer::Hand;
  Rahaz.onClick = [this] { salasana(); };

  for (int i = 0; i < 7; ++i) {
    // The buttons are 1000 apart from 1230: the seventh sits at 7230, with its caption 640 lower
    // at 7870.
    const double y = 1230 + 1000.0 * i;
    Image[i] = &kuvanappi(*this, "Image" + std::to_string(i + 1), 495, y, 1260, 630);
    nappi[i] = &valikonTeksti(*this, ("nappi" + std::to_string(i + 1)).c_str(), -1, 0, y + 640, 2250, 12, Vaalea,
                       Align::Center);
    nappi[i]->caption = valikonKohteet[i].teksti;
    nappi[i]->mousePointer = MousePointer::Hand;
    korostukset_.lisaa(*Image[i], *nappi[i], 14, 12);
    // The picture and its caption open the same destination; i is captured by value for each
    // button.
    Image[i]->onClick = nappi[i]->onClick = [this, i] { avaa(i); };
  }
  Label3.caption = "Vaihda kappaletta";
  Label3.mousePointer = MousePointer::Hand;
  korostukset_.lisaa(Label3, Label3, 12, 10);
  Label3.onClick = [] {
    // Without music on there is no player to move to the next piece.
    if (äänet().asetukset.MusaPaalla) äänet().soitabiisi();
  };
  Label2.caption = "Lopeta";
  Label2.mousePointer = MousePointer::Hand;
  korostukset_.lisaa(Label2, Label2, 12, 10);
  Label2.onClick = [this] { lopeta(); };
  Tyhjä.visible = false;

  onMouseMove = [this](int, int, double, double) { korostukset_.palauta(); };
  // A click on the hub's own background hides every destination that the hub may hide.
  onClick = [this] { SuljeNakymat(); };
  Timer1.onTimer = [this] { tick(); };
  onRefresh = [this] { paivitaTekstit(); };
}

void Valikko::lataaKuvat(Guard& g) {
  for (int i = 0; i < 7; ++i)
    g.step([&] { Image[i]->setPicture(LoadPicture(std::string("kuvat\\napit\\") + valikonKohteet[i].kuva + ".jpg")); });
}

void Valikko::paivitaTekstit() {
  asetaJosEri(Rahaz, printform::shownSingle(t_.Raha));
  asetaJosEri(*Päiväys[0], std::to_string(t_.Kuukausi));
  asetaJosEri(*Päiväys[1], std::to_string(t_.Vuosi));
  asetaJosEri(*Päiväys[2], t_.Vuodenaika);
}

void Valikko::tick() {
  paivitaTekstit();
  // Before the first opening avattu_ holds no screen, so the timer just stops.
  Kohde* k = avattu_ ? &ruudut_.kohde(*avattu_) : nullptr;
  // A timer with nothing to move stops: a still hub costs no ticks.
  const bool liikkuu =
      k && k->visible() && k->left < KohdePerilla && liukuAskel(k->left, t_.Scrollaus) != k->left;
  if (!liikkuu) {
    Timer1.setInterval(0);
    return;
  }
  k->left = liukuAskel(k->left, t_.Scrollaus);
  App::get().invalidate();
  // perilla runs once per slide, on the tick that brings the screen to its place.
  if (k->left >= KohdePerilla) {
    Timer1.setInterval(0);
    k->perilla();
  }
}

void Valikko::SuljeNakymat() {
  for (const KohteenTiedot& k : kohteet)
    if (k.hubPiilottaa) ruudut_.kohde(k.id).hide();
}

void Valikko::avaa(int nro) {
  Kohde& k = ruudut_.kohde(valikonKohteet[nro].id);
  // ennenAvausta runs before Nakyma and avattu_ change, and avattu runs only after show.
  k.ennenAvausta();
  Nakyma = valikonKohteet[nro].nakyma;
  avattu_ = valikonKohteet[nro].id;
  k.move(KohdeAlku, 0, KohdeLeveys, k.height);
  k.lataaTaustaJosPuuttuu();
  // The other destinations are hidden after this one is placed; this one is shown right after,
  // even if the hub hides it too.
  SuljeNakymat();
  k.show();
  k.avattu();
  Timer1.setInterval(1);  // the slide-in
  setFocus();
  if (äänet().asetukset.ValikkoAanet) äänet().Wav_Liuku();
}

void Valikko::salasana() {
  const std::string sana = InputBox(SalasanaKehote, SalasanaOtsikko, "");
  // The words are read from the settings on every attempt, so a changed setup.ini counts at the
  // next try.
  if (!kaytaSalasanaa(t_, lueSalasanat(), sana)) MsgBox(VaaraSalasana);
}

void Valikko::lopeta() {
  // The question is a random entry of lopetusKysymykset.
  const char* kysymys = lopetusKysymykset[static_cast<std::size_t>(rng().draw(7))];
  if (MsgBox(kysymys, mb::YesNo | mb::Question, LopetusOtsikko) != answer::Yes) return;
  // Money won or lost since the last save would go without a word: Yes opens
  // the save screen instead of quitting, No quits, Cancel stays.
  if (muuttunutTallennuksesta(t_)) {
    const int vastaus = MsgBox(TallennusKysymys, mb::YesNoCancel | mb::Question, LopetusOtsikko);
    if (vastaus == answer::Cancel) return;
    if (vastaus == answer::Yes) {
      SuljeNakymat();
      ruudut_.ruutu<Tilanne>().avaaTallista();
      return;
    }
  }
  palautaNaytto();
  if (äänet().asetukset.MusaPaalla || äänet().asetukset.ValikkoAanet) äänet().sammutamasiina();
  endProgram(0);
}

}  // namespace ura
