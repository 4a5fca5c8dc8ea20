#include "career/garage/Tal.h"

#include <algorithm>

#include "career/KuvaNaytto.h"
#include "career/Ruudut.h"
#include "career/arvio/Arvio.h"
#include "career/garage/Koeajo.h"
#include "career/menu/Ilmotus.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Guard.h"
#include "platform/forms/App.h"

using namespace forms;

namespace ura {

namespace {

constexpr double Px = 15;             // units per pixel
constexpr double AlkuReuna = -7500;   // where a sub-screen starts its slide
constexpr double Perilla = 2270;      // where it stops, over this screen
constexpr double Leveys = 9755;
constexpr Color Muste = rgb(20, 30, 110);

constexpr const char* vihkonKohdat[6] = {"Asenna Tekniikkaa",     "Autosi tekniset tiedot",
                                         "Tallissa olevat autot", "Tilanne : Lataa/Tallenna",
                                         "Säädöt",                "Testaa autoasi"};

// The panel's captions, in the order of its values.
constexpr const char* tiedotOtsakkeet[Tal::TietoRiveja] = {
    "Tekniikka :",      "Vaihteita :",             "Max kierrokset :",    "Bensansaanti :",
    "HP ilman turboa:", "HP arvio turbon kanssa:", "Ahtopaineet :",       "Moottorin kestävyys:",
    "Vaihteiston kestävyys:", "Turbon kestävys:",  "Renkaiden pito:",     "Arvioitu 1/4 maili:"};

Label& musteella(Label& l, Control& paneeli) {
  l.setContainer(&paneeli);
  l.foreColor = Muste;
  return l;
}

}  // namespace

Tal::Tal(Ruudut& r)
    : Kohde(r, Id),
      Otsikko(teksti(*this, "Label1", -1, 20 * Px, 12 * Px, 300 * Px, 26 * Px, 14, Kulta)),
      Auto(add<Image>("Auto")),
      Spon(add<Image>("Spon")),
      vuosiz(teksti(*this, "vuosiz", -1, 270 * Px, 112 * Px, 120 * Px, 20 * Px, 10)),
      voimansiirtoz(teksti(*this, "voimansiirtoz", -1, 270 * Px, 137 * Px, 120 * Px, 20 * Px, 10)),
      painoz(teksti(*this, "painoz", -1, 270 * Px, 162 * Px, 120 * Px, 20 * Px, 10)),
      Vihko(add<PictureBox>("Vihko")),
      Tiedot(add<PictureBox>("Tiedot")),
      Timer1(add<Timer>("Timer1")) {
  Otsikko.caption = "Autosi nimi ja tiedot";
  Auto.stretch = true;
  Auto.move(20 * Px, 45 * Px, 100 * Px, 140 * Px);
  Spon.stretch = true;
  Spon.move(150 * Px, 45 * Px, 120 * Px, 60 * Px);
  const char* otsakkeet[3] = {"Valmistusvuosi", "Voimansiirto", "Korin paino"};
  for (int i = 0; i < 3; ++i)
    teksti(*this, "Label2", i, 150 * Px, (112 + 25 * i) * Px, 120 * Px, 20 * Px, 10, Kulta).caption =
        otsakkeet[i];
  teeVihko();
  teeTiedot();
  Timer1.onTimer = [this] { liuku(); };
}

void Tal::teeVihko() {
  Vihko.move(320 * Px, 190 * Px, 320 * Px, 400 * Px);
  Vihko.stretch = true;
  Vihko.visible = false;
  for (int i = 0; i < 6; ++i) {
    auto kohta = [this, i] {
      switch (i) {
        case 0: liuta(KohdeId::Talli); break;
        case 1: tekniset(); break;
        case 2: liuta(KohdeId::Tallissa); break;
        case 3: avaaTilanne(); break;
        case 4: liuta(KohdeId::Säädöt); break;
        default: testaa(); break;
      }
    };
    Label& l = musteella(teksti(*this, "Kohta", i, 60 * Px, (36 + 40 * i) * Px, 250 * Px, 24 * Px, 10),
                         Vihko);
    l.caption = vihkonKohdat[i];
    l.mousePointer = MousePointer::Hand;
    korostukset.lisaa(l, l, 12, 10);
    l.onClick = kohta;
    Kohta[i] = &l;
  }
  Vihko.onMouseMove = [this](int, int, double, double) { korostukset.palauta(); };
}

void Tal::teeTiedot() {
  Tiedot.move(10 * Px, 195 * Px, 300 * Px, 395 * Px);
  Tiedot.stretch = true;
  Tiedot.visible = false;
  Tiedotz = &musteella(teksti(*this, "Tiedotz", -1, 55 * Px, 14 * Px, 240 * Px, 24 * Px, 12), Tiedot);
  for (int i = 0; i < TietoRiveja; ++i) {
    const double y = (52 + 24 * i) * Px;
    musteella(teksti(*this, "TiedotOtsake", i, 55 * Px, y, 150 * Px, 20 * Px, 8), Tiedot).caption =
        tiedotOtsakkeet[i];
    Tieto[i] = &musteella(teksti(*this, "Tieto", i, 205 * Px, y, 90 * Px, 20 * Px, 8), Tiedot);
  }
  musteella(nappi(*this, korostukset, "Sulje", "Sulje Tiedot", 55 * Px, 350 * Px, 200 * Px, 24 * Px,
                  10, 12, [this] {
                    Tiedot.visible = false;
                    App::get().invalidate();
                  }),
            Tiedot);
  Tiedot.onMouseMove = [this](int, int, double, double) { korostukset.palauta(); };
}

void Tal::ennenAvausta() { Vihko.visible = false; }

void Tal::avattu() {
  paivitaAuto();
  Tiedot.visible = false;
  if (Vihko.picture.empty()) {
    Guard hiljaa([](const Fault&) {});
    hiljaa.step([&] { Vihko.setPicture(kuvaksi(lueKuva("kuvat\\vihko.jpg"))); });
  }
  Tiedot.picture = Vihko.picture;
}

void Tal::perilla() {
  Vihko.visible = true;
  App::get().invalidate();
}

void Tal::paivitaAuto() {
  Guard g;
  Picture kuva, logo;
  g.step([&] { kuva = kuvaksi(t.AutoKuva); });
  g.step([&] { logo = kuvaksi(t.SponKuva); });
  Auto.picture = kuva;
  if (!kuva.empty()) Auto.move(Auto.left, Auto.top, 2 * kuva.width() * Px, 2 * kuva.height() * Px);
  Spon.picture = logo;
  vuosiz.caption = std::to_string(t.Vuosimalli);
  voimansiirtoz.caption = t.Vetotapa;
  painoz.caption = std::to_string(t.Paino);
  App::get().invalidate();
}

void Tal::liuta(KohdeId id) {
  Kohde& k = ruudut.kohde(id);
  k.ennenAvausta();
  k.move(AlkuReuna, 0, Leveys, k.height);
  k.lataaTaustaJosPuuttuu();
  Tiedot.visible = false;
  k.show();
  k.avattu();
  liukuva_ = id;
  Timer1.setInterval(1);
}

void Tal::liuku() {
  Kohde& k = ruudut.kohde(liukuva_);
  if (!k.visible() || k.left >= Perilla) {
    Timer1.setInterval(0);
    return;
  }
  k.left = std::min(Perilla, k.left + 300 + 8 * t.Scrollaus);
  App::get().invalidate();
  if (k.left >= Perilla) {
    Timer1.setInterval(0);
    k.perilla();
  }
}

void Tal::avaaTilanne() {
  Kohde& k = ruudut.kohde(KohdeId::Tilanne);
  Tiedot.visible = false;
  k.ennenAvausta();
  k.move(Perilla, 0);
  k.lataaTaustaJosPuuttuu();
  k.show();
  k.avattu();
}

void Tal::tekniset() {
  if (!t.autoKaytossa()) {
    ruudut.ilmotus().Ilmoita(EiAutoaTekniikka);
    return;
  }
  if (Tiedot.visible) {
    Tiedot.visible = false;
    App::get().invalidate();
    return;
  }
  const TekniikkaPaneeli p = tekniikkaPaneeli(t);
  Tiedotz->caption = p.otsikko;
  const std::string* arvot[11] = {&p.tekniikka,         &p.vaihteita,           &p.maxKierrokset,
                                  &p.bensansaanti,      &p.hpIlmanTurboa,       &p.hpTurbonKanssa,
                                  &p.ahtopaineet,       &p.moottorinKestavyys,  &p.vaihteistonKestavyys,
                                  &p.turbonKestavyys,   &p.renkaidenPito};
  for (int i = 0; i < 11; ++i) Tieto[i]->caption = *arvot[i];
  Tieto[11]->caption = aikaTekstina(omaArvio(t));
  Tiedot.visible = true;
  App::get().invalidate();
}

void Tal::testaa() {
  if (testaaAuto(ruudut)) Tiedot.visible = false;
}

}  // namespace ura
