/*
 * Builds the challenge screen's controls in code and runs a phone call with a rival. Choosing a
 * series fills the driver list, and choosing a driver shows that driver's car, points and
 * estimated times. Calling starts Timer1, which slides the phone panel in and, once it is in
 * place, gives the rival the first turn. The reply buttons drive the dialogue rules through the
 * shared puhelu_ state, and an accepted challenge launches a race. The same timer then polls until
 * haasteenTulos settles the outcome, while vuorossa_ keeps ticks and buttons out of a dialogue
 * step that is pausing.
 */
#include "career/market/Haasta.h"

#include <algorithm>
#include <cmath>

#include "career/KuvaNaytto.h"
#include "career/Ruudut.h"
#include "career/arvio/Arvio.h"
#include "career/market/HaastaSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/season/Kisat.h"
#include "career/season/KisaLahto.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Rosters.h"
#include "career/season/Sijoitus.h"
#include "common/CarFiles.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "common/äänet.h"

using namespace forms;

namespace ura {

namespace {

// The panel starts far off the left edge and stops once its left edge passes 240. The timer runs
// at interval 1 while the panel slides and at 100 while it polls for a result.
constexpr double PaneeliLahto = -4000, PaneeliPerilla = 240;
constexpr int Liukuvali = 1, Tulosvali = 100;
constexpr Kehys AutonKehys{6200, 3150, 3300, 1150};  // the rival's car picture
constexpr Color Musta = rgb(0, 0, 0);

// Gold headings, 300 high at size 9; this overload places them in the fixed right-hand column at x
// 6200.
Label& otsikko(Haasta& f, const char* nimi, const char* teksti_, double y) {
  Label& l = teksti(f, nimi, -1, 6200, y, 3300, 300, 9, Kulta);
  l.caption = teksti_;
  return l;
}

// The estimates' column, right of the horsepower and the points.
constexpr double ArvioX = 8250, ArvioLeveys = 1500;

Label& otsikko(Haasta& f, const char* nimi, const char* teksti_, double x, double y, double w) {
  Label& l = teksti(f, nimi, -1, x, y, w, 300, 9, Kulta);
  l.caption = teksti_;
  return l;
}

// Value labels are 330 high at size 11 in the light colour. By default they sit in the headings'
// column, each just below its heading.
Label& arvo(Haasta& f, const char* nimi, const char* alku, double y, double x = 6200, double w = 3300) {
  Label& l = teksti(f, nimi, -1, x, y, w, 330, 11, Vaalea);
  l.caption = alku;
  return l;
}

}  // namespace

Haasta::Haasta(Ruudut& r)
    : Kohde(r, Id),
      Nappi{},
      Divarix(teksti(*this, "Divarix", -1, 3000, 250, 3000, 450, 14, Kulta)),
      Vastus(add<ListBox>("Vastus")),
      nimi2(arvo(*this, "nimi2", "Vastuksen nimi", 650)),
      autonimi2(arvo(*this, "autonimi2", "Auton merkki", 1350)),
      Hp2(arvo(*this, "Hp2", "50", 2050)),
      Pisteitä2(arvo(*this, "Pisteitä2", "0", 2750)),
      Arvio2(arvo(*this, "Arvio2", EiArviota, 2050, ArvioX, ArvioLeveys)),
      OmaArvio(arvo(*this, "OmaArvio", EiArviota, 2750, ArvioX, ArvioLeveys)),
      Auto2(add<Image>("Auto2")),
      Nappi9(nappi(*this, korostukset, "Nappi9", "Soita kilpailijalle", 300, 3900, 2600, 400, 9, 10,
                   [this] { soita(); })),
      Nappi8(nappi(*this, korostukset, "Nappi8", "Poistu", 300, 8200, 2600, 400, 9, 10, [this] { poistu(); })),
      Soitetut(add<ListBox>("Soitetut")),
      Puhelimessa(add<PictureBox>("Puhelimessa")),
      Puhe(add<ListBox>("Puhe")),
      Valikko1(nappi(*this, vastaukset_, "Valikko1", "Kyllä", 200, 2650, 5800, 330, 9, 10, [this] { vastaa1(); })),
      Valikko2(nappi(*this, vastaukset_, "Valikko2", "Ei", 200, 3000, 5800, 330, 9, 10, [this] { vastaa2(); })),
      Suljepuh(nappi(*this, vastaukset_, "Suljepuh", "Lopetus", 200, 3350, 5800, 330, 9, 10,
                     [this] { lopetaPuhelu(); })),
      Timer1(add<Timer>("Timer1")) {
  // One button per series, stacked 430 apart from y 700, so the third (s = 2) sits at 1560. Each
  // lambda captures s by value, so each button selects its own series.
  for (int s = 0; s < SarjojenMaara; ++s) {
    Nappi[static_cast<std::size_t>(s)] = &nappi(*this, korostukset, "Nappi" + std::to_string(s + 1),
                                                sarjat[static_cast<std::size_t>(s)].otsikko, 300,
                                                700 + 430.0 * s, 2600, 400, 9, 10, [this, s] { valitseSarja(s); });
  }
  teksti(*this, "Otsikko", -1, 300, 250, 2600, 400, 12, Kulta).caption = "Sarjat";
  // The caption doubles as state: sarjaNyt finds the current series by matching the caption, and
  // "Kilpailijat" matches no title, so no driver can be chosen before a series is.
  Divarix.caption = "Kilpailijat";
  Vastus.move(3000, 750, 3000, 3550);
  Vastus.onClick = [this] { valitseKuljettaja(); };
  otsikko(*this, "Label1", "Nimi :", 350);
  otsikko(*this, "Label2", "Auto : ", 1050);
  otsikko(*this, "Label3", "Hevosvoima arvaus:", 1750);
  otsikko(*this, "Label4", "Pisteitä tällä kaudella :", 2450);
  otsikko(*this, "Label5", ArvioOtsake, ArvioX, 1750, ArvioLeveys);
  otsikko(*this, "Label6", "Oma autosi:", ArvioX, 2450, ArvioLeveys);
  Auto2.move(AutonKehys.left, AutonKehys.top, AutonKehys.width, AutonKehys.height);
  Auto2.stretch = true;
  Soitetut.visible = false;
  // Waits off-screen and hidden at the start position until a call slides it in.
  Puhelimessa.move(PaneeliLahto, 4550, 6400, 3800);
  Puhelimessa.visible = false;
  // Over the background every button returns to its size, over the panel the replies.
  onMouseMove = [this](int, int, double, double) {
    korostukset.palauta();
    vastaukset_.palauta();
  };
  Puhelimessa.onMouseMove = [this](int, int, double, double) { vastaukset_.palauta(); };
  // Puhe and the three replies are children of the panel, so they move with it as it slides.
  Puhe.setContainer(&Puhelimessa);
  Puhe.move(200, 200, 6000, 2350);
  for (Label* l : {&Valikko1, &Valikko2, &Suljepuh}) {
    l->setContainer(&Puhelimessa);
    l->foreColor = Musta;
  }
  // The timer stays off until a call or a race starts it.
  Timer1.enabled = false;
  Timer1.onTimer = [this] { tick(); };
}

// Returns -1 while the heading shows no series title, as at the start.
int Haasta::sarjaNyt() const {
  for (int s = 0; s < SarjojenMaara; ++s)
    if (Divarix.caption == sarjat[static_cast<std::size_t>(s)].otsikko) return s;
  return -1;
}

void Haasta::valitseSarja(int sarja) {
  Divarix.caption = sarjat[static_cast<std::size_t>(sarja)].otsikko;
  äänet().SoitaWav(13);
  // The series' table is sorted in place inside t, so list indices match the rows
  // valitseKuljettaja reads later.
  SarjaTaulukko& taulu = t.Kilpailijat[static_cast<std::size_t>(sarja)];
  jarjestaSarja(taulu);
  Vastus.clear();
  for (const KuljettajaRivi& rivi : taulu) Vastus.addItem(rivi[sarake::Nimi]);
  App::get().invalidate();
}

void Haasta::valitseKuljettaja() {
  const int s = sarjaNyt(), i = Vastus.listIndex();
  // Ignores a click made before a series is chosen, on no entry, or past SarjanKuljettajat rows.
  if (s < 0 || i < 0 || i >= SarjanKuljettajat) return;
  const KuljettajaRivi& rivi = t.Kilpailijat[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)];
  // A car without a picture that loads shows none.
  Guard hiljaa([](const Fault&) {});
  if (!hiljaa.step([&] {
        autonKuva_ = lueKuva(autonKuvaPolku(rivi[sarake::Auto]));
        naytaKuva(Auto2, autonKuva_, AutonKehys);
      })) {
    // The stored picture is cleared too; it is what a won car is written with later, so it would
    // otherwise carry an earlier rival's picture.
    autonKuva_ = {};
    Auto2.setPicture({});
  }
  autonimi2.caption = rivi[sarake::Auto];
  nimi2.caption = rivi[sarake::Nimi];
  Hp2.caption = rivi[sarake::Hp];
  Pisteitä2.caption = rivi[sarake::Pisteet];
  naytaArviot(rivi);
  App::get().invalidate();
}

void Haasta::naytaArviot(const KuljettajaRivi& rivi) {
  // The challenge's opponent draws its grip from the player's power as it stands.
  if (t.autoKaytossa()) laskeTekniikka(t);
  const int omaHp = t.Hp;
  // A points text giving a magnitude of 1e6 or more leaves the rival's estimate without a value.
  // The opponent factory captures the player's power as computed just above.
  const double hp = pisteetArvona(rivi[sarake::Hp]);
  std::optional<double> vastus;
  if (std::abs(hp) < 1e6)
    vastus = vastuksenAika(static_cast<int>(hp), [omaHp](int h, Rnd& r) {
      return haasteVastustaja("", h, omaHp, r);
    });
  Arvio2.caption = aikaTekstina(vastus);
  OmaArvio.caption = aikaTekstina(omaArvio(t));
}

void Haasta::soita() {
  const std::string nimi = nimi2.caption;
  // The record's list is the one the market empties after a race.
  Soitetut.clear();
  for (const std::string& s : t.Soitetut) Soitetut.addItem(s);
  // Each rival can be called once per record; a repeat only shows the message.
  if (std::find(t.Soitetut.begin(), t.Soitetut.end(), nimi) != t.Soitetut.end()) {
    MsgBox(nimi + JoSoitettu);
    return;
  }
  Guard g;
  // A race still waiting for its result keeps its flag for the screen polling it.
  if (!t.KisanTulosOdottaa) g.step([] { kirjoitaLippu("ajettu.tmp", false); });
  // From here the call counts as made: the name is recorded and the slide starts even when the
  // call ends at once (own name, or autoValmis false). In that case the panel stays hidden, so no
  // turn follows the slide.
  kaynnissa_ = false;
  Puhelimessa.left = PaneeliLahto;
  liukuu_ = true;
  Timer1.enabled = true;
  Timer1.setInterval(Liukuvali);
  Soitetut.addItem(nimi);
  t.Soitetut.push_back(nimi);
  if (nimi == t.PelaajanNimi) {
    MsgBox(Varattu);
    return;
  }
  if (!autoValmis(t)) return;
  // A fresh call at stage 0 with no stake kind. The rival's power is read back from the shown Hp
  // text.
  puhelu_.Vaihe = 0;
  puhelu_.PanosLaji.clear();
  puhelu_.nimi = nimi;
  puhelu_.autoNimi = autonimi2.caption;
  puhelu_.pelaaja = t.PelaajanNimi;
  puhelu_.Hp = t.Hp;
  puhelu_.H = static_cast<int>(pisteetArvona(Hp2.caption));
  Puhe.clear();
  Puhe.visible = true;
  Valikko1.caption = "Kyllä";
  Valikko2.caption = "Ei";
  Suljepuh.caption = "Lopetus";
  Valikko2.visible = true;
  // The background is loaded only on the first call that gets this far; a load fault goes to the
  // guard and leaves the panel without it.
  if (Puhelimessa.picture.empty()) g.step([&] { Puhelimessa.setPicture(LoadPicture("kuvat\\sini.jpg")); });
  Puhelimessa.stretch = true;
  Puhelimessa.visible = true;
  App::get().invalidate();
}

void Haasta::tick() {
  // While a dialogue step pauses and pumps events, ticks are ignored, so neither the slide nor the
  // poll can run inside it.
  if (vuorossa_) return;
  if (liukuu_) {
    // Each tick moves the panel 8 × Scrollaus, at least 8. With Scrollaus 5 it moves 40 a tick, so
    // from -4000 it passes 240 on the 107th tick.
    Puhelimessa.left += 8.0 * std::max(t.Scrollaus, 1);
    App::get().invalidate();
    if (Puhelimessa.left <= PaneeliPerilla) return;
    liukuu_ = false;
    // Once the panel is in place the timer slows to the polling interval; the rival speaks first
    // only if the panel is still shown.
    Timer1.setInterval(Tulosvali);
    if (Puhelimessa.visible) vuoro();
    return;
  }
  // After the slide the timer only polls, and only while a race waits.
  if (kaynnissa_) tulos();
}

void Haasta::tauko(bool pitka) {
  App::get().invalidate();
  // Test mode skips the wait but still redraws.
  if (!testMode()) App::get().pause(pitka ? 0.9 : 0.45);
}

void Haasta::vuoro() {
  vuorossa_ = true;
  tauko(false);
  nayta(vastustajanVuoro(puhelu_, rng()));
  vuorossa_ = false;
}

// Lines are appended and the list is scrolled so that the last six show: with 10 lines, topIndex
// becomes 4.
void Haasta::nayta(const Repliikki& v) {
  for (const std::string& rivi : v.rivit) Puhe.addItem(rivi);
  Puhe.setListIndex(-1);
  Puhe.topIndex = std::max(0, Puhe.listCount() - 6);
  // Odota keeps the call open. Only the non-empty captions replace the old ones, so a reply that
  // sets none keeps the previous buttons. Any other ending pauses longer, then either launches the
  // race or reports the hang-up, and hides the panel in both cases.
  if (v.loppu == Loppu::Odota) {
    if (!v.valikko1.empty()) Valikko1.caption = v.valikko1;
    if (!v.valikko2.empty()) Valikko2.caption = v.valikko2;
    if (!v.suljepuh.empty()) Suljepuh.caption = v.suljepuh;
    Valikko2.visible = v.valikko2Nakyy;
    App::get().invalidate();
    return;
  }
  tauko(true);
  if (v.loppu == Loppu::Hyvaksyy) {
    lahto();
  } else {
    MsgBox(PuheluKatkesi);
  }
  Puhelimessa.visible = false;
  App::get().invalidate();
}

// The question is asked until it has a stake it can take.
bool Haasta::kysyPanos(int& panos) {
  for (;;) {
    // The stake is checked against the current money. A rejected answer shows its reason and asks
    // again, so this only ever returns true.
    const PanoksenTarkistus p = tarkistaPanos(InputBox(PanosKysymys, PanosOtsikko, ""), t.Raha);
    if (p.ok) {
      panos = p.panos;
      return true;
    }
    MsgBox(p.viesti);
  }
}

void Haasta::vastaa1() {
  // Ignored during another step, while the panel slides, and after the panel is hidden.
  if (vuorossa_ || !Puhelimessa.visible || liukuu_) return;
  vuorossa_ = true;
  int panos = 0;
  // Stages 1 and 3 ask for a stake before the reply; at stage 3 the rival may first ask about the
  // sum. Otherwise panos stays 0 and valikko1 does not use it.
  if (panosKysytaan(puhelu_)) {
    if (auto rivi = ennenPanosta(puhelu_, rng())) Puhe.addItem(*rivi);
    kysyPanos(panos);
  }
  tauko(false);
  nayta(valikko1(puhelu_, rng(), panos));
  vuorossa_ = false;
}

void Haasta::vastaa2() {
  // Valikko2 answers only in stages 1 to 3, the same range valikko2 accepts.
  if (vuorossa_ || !Puhelimessa.visible || liukuu_ || puhelu_.Vaihe < 1 || puhelu_.Vaihe > 3) return;
  vuorossa_ = true;
  tauko(false);
  if (auto v = valikko2(puhelu_, rng())) nayta(*v);
  vuorossa_ = false;
}

void Haasta::lopetaPuhelu() {
  Puhelimessa.visible = false;
  App::get().invalidate();
}

void Haasta::lahto() {
  if (kisaohjelmaKaynnissa(t)) return;  // one race at a time: its files stay as they are
  Guard g;
  // The race files are written first; if that fails, or the car is not ready, no race starts and
  // kaynnissa_ stays false.
  if (!g.step([&] { kirjoitaHajo(t); })) return;
  if (!autoValmis(t)) return;
  bool lahti = false;
  g.step([&] {
    // The callback writes this challenge's opponent, whose grip is drawn from the player's current
    // power, and clears the ajettu.tmp flag as part of the launch.
    lahti = Kisa(t, rng(), [&] {
      kirjoitaVastus(haasteVastustaja(puhelu_.autoNimi, puhelu_.H, t.Hp, rng()));
      kirjoitaLippu("ajettu.tmp", false);
    });
  });
  if (!lahti) return;
  // Polling starts only once the race has really left. vikaIlmoitettu_ is reset so that a read
  // fault of this race gets reported, and the Sijoitus screen is told to follow the run.
  kaynnissa_ = true;
  vikaIlmoitettu_ = false;
  Timer1.enabled = true;
  ruudut.ruutu<Sijoitus>().seuraaKoeajoa();
}

// An unreadable flag is reported once and the poll goes on; nothing moves.
void Haasta::tulos() {
  Guard g;
  const HaasteenLoppu l = haasteenTulos(t, puhelu_, autonKuva_, rng(), g);
  // Odottaa means no result yet; the next tick asks again.
  if (l.tulos == Haastetulos::Odottaa) return;
  if (l.tulos == Haastetulos::Lukuvika) {
    // Rethrown through the guard so that its handler reports the stored fault.
    if (!vikaIlmoitettu_ && l.vika) g.step([&] { throw *l.vika; });
    vikaIlmoitettu_ = true;
    return;
  }
  // Any settled result stops the polling and shows its message, such as the money won or lost.
  kaynnissa_ = false;
  Timer1.enabled = false;
  if (!l.viesti.empty()) MsgBox(l.viesti);
  App::get().invalidate();
}

void Haasta::poistu() {
  // Stops both the slide and the poll and hides the panel before the screen hides; focus passes to
  // the Kisat screen.
  Timer1.enabled = false;
  kaynnissa_ = false;
  liukuu_ = false;
  Puhelimessa.visible = false;
  hide();
  Kohde& kisat = ruudut.kohde(KohdeId::Kisat);
  kisat.setFocus();
}

}  // namespace ura
