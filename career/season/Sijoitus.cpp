#include "career/season/Sijoitus.h"

#include <string>

#include "career/Ruudut.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/ValikkoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/market/Myynti.h"
#include "career/season/KaudenVaihto.h"
#include "career/season/KisaLahto.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Lehti.h"
#include "common/Guard.h"
#include "common/äänet.h"
#include "common/Rnd.h"
#include "platform/forms/forms.h"

using namespace forms;

namespace ura {

namespace {

constexpr Color Valkoinen = rgb(255, 255, 255);
constexpr Color Keltainen = rgb(255, 230, 120);
constexpr double RivinKorkeus = 450;

// Where the bracket's labels stand: column by stage, rows centred between
// the pair they came from.
constexpr double RivinLeveys = 1950;
constexpr Color Solu = rgb(25, 25, 35);
constexpr Color Muste = rgb(35, 25, 15);
double rivinX(int vaihe) { return 300 + 2350.0 * (vaihe - 1); }
double rivinY(int vaihe, int m) {
  const double vali = RivinKorkeus * (1 << (vaihe - 1));
  return 900 + m * vali + (vali - RivinKorkeus) / 2;
}

// The player sees the draw: each exchange shown for a moment.
void nakyvaTauko() {
  App::get().redraw();
  if (!testMode()) App::get().pause(0.012);
}

constexpr const char* Selite[] = {"  Voittaja :    6 Pistettä", "Finaali :    4 Pistettä",
                                  "Semi Finaali 2 Pistettä", "Jatkopaikka: 1 Piste"};

}  // namespace

Sijoitus::Sijoitus(Ruudut& r)
    : Kohde(r, Id),
      Nimi{},
      Kierrosz(teksti(*this, "Kierrosz", -1, 1500, 200, 900, 330, 11, Keltainen)),
      VoittoSumma(teksti(*this, "VoittoSumma", -1, 4500, 200, 1500, 330, 11, Keltainen)),
      KisaSumma(teksti(*this, "KisaSumma", -1, 8100, 200, 1500, 330, 11, Keltainen)),
      Keskeytä(nappi(*this, korostukset, "Keskeytä", "Keskeytä", 300, 8300, 2000, 400, 10, 12,
                     [this] { keskeyta(); })),
      Varikko(nappi(*this, korostukset, "Varikko", "Varikko", 3000, 8300, 2000, 400, 10, 12,
                    [this] { varikko(); })),
      Seuraava(nappi(*this, korostukset, "SeuraavaKisa", "Seuraava Kisa", 9300, 8300, 2400, 400, 10,
                     12, [this] { SeuraavaKisa(); })),
      Taulu(add<PictureBox>("Taulu")),
      TauluOtsikko(teksti(*this, "TauluOtsikko", -1, 450, 600, 6000, 450, 14, Muste)),
      Sulje(teksti(*this, "Sulje", -1, 3000, 5550, 1200, 450, 12, Muste, Align::Center)),
      Timer1(add<Timer>("Timer1")),
      VarikkoAjastin(add<Timer>("VarikkoAjastin")),
      KoeajoAjastin(add<Timer>("KoeajoAjastin")) {
  move(0, 0, 12000, 9000);
  keyPreview = true;
  teksti(*this, "KierrosOtsikko", -1, 300, 200, 1200, 330, 11, Valkoinen).caption = "Kierros :";
  teksti(*this, "VoittoOtsikko", -1, 2900, 200, 1600, 330, 11, Valkoinen).caption = "Voittosumma:";
  teksti(*this, "KisaOtsikko", -1, 6000, 200, 2100, 330, 11, Valkoinen).caption = "Voitetusta kisasta:";
  for (int i = 0; i < 4; ++i)
    teksti(*this, "Selite", i, 8700, 900 + 330.0 * i, 3200, 330, 9, Valkoinen).caption = Selite[i];
  for (int vaihe = 1; vaihe <= Vaiheita; ++vaihe)
    for (int m = 0; m < vaiheenRivit(vaihe); ++m) {
      const int i = vaiheenAlku(vaihe) + m;
      Nimi[i] = &teksti(*this, "Nimi", i, rivinX(vaihe), rivinY(vaihe, m), RivinLeveys, 330, 9,
                        vaihe == Vaiheita ? Keltainen : Valkoinen);
      Nimi[i]->opaque = true;
      Nimi[i]->backColor = Solu;
      Nimi[i]->textAsIs = true;  // drivers' names
    }
  piirraKaavio();

  Taulu.move(2400, 1350, 7200, 6300);
  Taulu.visible = false;
  Taulu.backColor = rgb(20, 20, 40);
  Taulu.foreColor = Muste;
  Taulu.stretch = true;
  Taulu.font = Font{"Arial", 10, true};
  Taulu.textAsIs = true;  // the rows: drivers, cars and points
  TauluOtsikko.setContainer(&Taulu);
  TauluOtsikko.caption = "Kisan loppu pisteet :";
  Sulje.setContainer(&Taulu);
  Sulje.caption = "Sulje";
  Sulje.mousePointer = MousePointer::Hand;
  taulunKorostus_.lisaa(Sulje, Sulje, 14, 12);
  Sulje.onClick = [this] { KisapaivanLoppu(); };
  Taulu.onMouseMove = [this](int, int, double, double) { taulunKorostus_.palauta(); };

  Timer1.interval = 700;
  Timer1.enabled = false;
  Timer1.onTimer = [this] { tick(); };
  VarikkoAjastin.interval = 100;
  VarikkoAjastin.enabled = false;
  VarikkoAjastin.onTimer = [this] { varikoltaPalattu(); };
  KoeajoAjastin.interval = 700;
  KoeajoAjastin.enabled = false;
  KoeajoAjastin.onTimer = [this] { koeajoTick(); };

  onActivate = [this] { aktivoitu(); };
  onMouseMove = [this](int, int, double, double) { korostukset.palauta(); };
  onKeyDown = [this](int& key, int) {
    key = 0;
    if (Taulu.visible) KisapaivanLoppu();
    else SeuraavaKisa();
  };
}

// The bracket's lines: each pair joined and led on to the row its winner takes.
void Sijoitus::piirraKaavio() {
  int n = 0;
  auto viiva = [&](double x1, double y1, double x2, double y2) {
    LineControl& l = add<LineControl>("Viiva", n++);
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    l.borderColor = rgb(200, 200, 200);
  };
  for (int vaihe = 2; vaihe <= Vaiheita; ++vaihe) {
    const double x = rivinX(vaihe) - 200, loppu = rivinX(vaihe - 1) + RivinLeveys;
    for (int m = 0; m < vaiheenRivit(vaihe); ++m) {
      const double ya = rivinY(vaihe - 1, 2 * m) + 165, yb = rivinY(vaihe - 1, 2 * m + 1) + 165;
      viiva(loppu, ya, x, ya);
      viiva(loppu, yb, x, yb);
      viiva(x, ya, x, yb);
      viiva(x, (ya + yb) / 2, rivinX(vaihe), (ya + yb) / 2);
    }
  }
}

// ---- starting a day ---------------------------------------------------------------------

void Sijoitus::aloitaNakyma() {
  if (taustaPuuttuu()) {
    Guard g;
    g.step([&] { lataaTausta(); });
  }
  for (Label* l : Nimi) l->caption.clear();
  Kierrosz.caption = "0";
  VoittoSumma.caption = std::to_string(paiva_.VoittoSumma);
  KisaSumma.caption = std::to_string(paiva_.KisaSumma);
  Taulu.visible = false;
  Timer1.enabled = false;
  paiva_.musiikki = äänet().asetukset.MusaPaalla;
}

void Sijoitus::aloitaSarjakisa() {
  Guard g;
  g.step([&] { ::aloitaSarjakisa(paiva_, t); });
  aloitaNakyma();
  show();
  setFocus();
}

void Sijoitus::aloitaOsakilpailu(int voittoSumma, std::optional<bool> turbo) {
  Guard g;
  g.step([&] { ::aloitaOsakilpailu(paiva_, t, voittoSumma, turbo); });
  aloitaNakyma();
  show();
  setFocus();
}

void Sijoitus::naytaNimet(int alku, int loppu) {
  for (int i = alku; i < loppu; ++i) Nimi[i]->caption = paiva_.kaavio.nimi(i);
  App::get().invalidate();
}

void Sijoitus::aktivoitu() {
  // Once the first heat has started its opponent is fixed: the field stays.
  if (Timer1.enabled) return;
  Guard g;
  arvotaan_ = true;
  aktivoi(paiva_, t, rng(), g, [this] {
    naytaNimet(0, SarjanKuljettajat);
    nakyvaTauko();
  });
  arvotaan_ = false;
}

// ---- the heats ----------------------------------------------------------------------------

void Sijoitus::SeuraavaKisa() {
  // The heat waits until the player has seen the whole draw.
  if (arvotaan_) return;
  Guard g;
  ::SeuraavaKisa s;
  if (!g.step([&] { s = seuraavaKisa(paiva_, t, rng()); }) || s.ohi || s.kesken) return;
  if (!s.varoitus.empty()) MsgBox(s.varoitus);
  // A car that cannot race is refused before anything waits on the race
  // program's files. In the first round nothing has been raced: the day
  // waits for the player, and no timer reads files no race has written.
  if (!s.puute.empty()) MsgBox(s.puute);
  if (s.aja || paiva_.Kierros > 1) Timer1.enabled = true;
  if (s.aja) g.step([&] { ajaKisa(paiva_, t, rng(), [](Pelitilanne& t, Rnd& r) { return Kisa(t, r); }); });
}

void Sijoitus::tick() {
  Tikki k;
  Guard g;
  if (!g.step([&] { k = tikki(paiva_, t, rng()); })) return;
  if (k.musiikkiTaysille) musiikkiTaysille();
  Kierrosz.caption = std::to_string(paiva_.Kierros - 1);
  if (k.vika) g.step([&] { throw *k.vika; });
  if (k.tila == Tikki::Eteni) {
    const int vaihe = paiva_.Kierros - 1;
    naytaNimet(vaiheenAlku(vaihe), vaiheenAlku(vaihe) + vaiheenRivit(vaihe));
  } else if (k.tila == Tikki::Finaali) {
    naytaNimet(KaavionRivit - 1, KaavionRivit);
    Tauluun();
  }
  App::get().invalidate();
  // Told over the bracket that already shows the lost heat.
  if (k.tuloksetta) MsgBox(KisaTuloksetta);
}

void Sijoitus::Tauluun() {
  if (Taulu.picture.empty()) {
    Guard g;
    g.step([&] { Taulu.setPicture(LoadPicture("kuvat\\voittotaulu.jpg")); });
  }
  App::get().redraw();
  if (!testMode()) App::get().pause(0.3);
  Taulu.visible = true;
  Taulu.cls();
  Taulu.currentY = 900;  // below the board's heading
  for (const std::string& rivi : tulostaulu(paiva_.kaavio)) {
    Taulu.tab(5);
    Taulu.print(rivi);
  }
  App::get().invalidate();
}

// ---- the end of the day -----------------------------------------------------------------------

// The season change after the sixth race day, and the newspaper that
// reports it: the one place the race day calls it from.
void Sijoitus::kaudenVaihto() {
  Guard g;
  const KaudenVaihdonTulos tulos = KaudenVaihto(t, rng(), g);
  naytaLehti(ruudut, tulos.juttu);
}

void Sijoitus::KisapaivanLoppu() {
  Timer1.enabled = false;
  hide();
  Taulu.visible = false;
  const bool cup = paiva_.SarjaTunnus == CupinTunnus;
  Guard g;
  const bool voitti = kisapaivanLoppu(paiva_, t, rng(), g, [this] { kaudenVaihto(); });
  if (!cup) ruudut.ruutu<Myynti>().naytaKierros(paiva_.markkinat);
  if (cup) {
    if (osakilpailuPaattyi) osakilpailuPaattyi(voitti);
    Kohde& cupit = ruudut.kohde(KohdeId::Osakilpailut);
    cupit.show();
    cupit.setFocus();
  }
}

void Sijoitus::keskeyta() {
  Guard g;
  bool ulos = false;
  g.step([&] { ulos = ::keskeyta(paiva_); });
  paiva_.PelaajaMukana = false;
  if (!ulos) return;
  Timer1.enabled = false;
  hide();
  Kohde& takaisin = ruudut.kohde(paiva_.SarjaTunnus == CupinTunnus ? KohdeId::Osakilpailut : KohdeId::Kisat);
  takaisin.show();
}

void Sijoitus::varikko() {
  // The adjustments open at their place beside the hub, over the race day,
  // with the hub's own steps for them.
  Kohde& saadot = ruudut.kohde(KohdeId::Säädöt);
  saadot.ennenAvausta();
  saadot.move(KohdePerilla, 0, KohdeLeveys, 9000);
  saadot.lataaTaustaJosPuuttuu();
  enabled = false;
  saadot.show();
  saadot.avattu();
  saadot.perilla();
  VarikkoAjastin.enabled = true;
}

void Sijoitus::varikoltaPalattu() {
  if (ruudut.kohde(KohdeId::Säädöt).visible()) return;
  VarikkoAjastin.enabled = false;
  enabled = true;
  setFocus();
}

}  // namespace ura

namespace ura {

void Sijoitus::seuraaKoeajoa() { KoeajoAjastin.enabled = true; }

void Sijoitus::koeajoTick() {
  // The flags may be half-written while the race program ends: try again.
  try {
    palautaMusiikkiJosTaulu();
    const KisanTila kisa = kisanTila(t);
    if (!kisa.ajettu) return;
    KoeajoAjastin.enabled = false;
    if (kisa.tuloksetta) MsgBox(KisaTuloksetta);
  } catch (const std::exception&) {
  }
}

}  // namespace ura
