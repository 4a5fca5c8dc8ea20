// The career's rules and the screens they speak through, in both languages:
// every notice, dialogue line, advertisement and story the rules make comes
// from the catalogue in English (the names of drivers, cars and parts put in
// are shown as they are), and the parts shop, machining, the challenge, the
// cups, the betting and the sales paper fit their controls and show only
// catalogue texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/garage/SaadotSaannot.h"
#include "career/garage/Tal.h"
#include "career/garage/TallissaSaannot.h"
#include "career/garage/Tek.h"
#include "career/garage/TekSaannot.h"
#include "career/garage/Tyosto.h"
#include "career/garage/TyostoSaannot.h"
#include "career/market/Haasta.h"
#include "career/market/HaastaSaannot.h"
#include "career/market/Myynti.h"
#include "career/market/MyyntiSaannot.h"
#include "career/market/RahaasiatSaannot.h"
#include "career/market/Veto.h"
#include "career/market/VetoSaannot.h"
#include "career/menu/Valikko.h"
#include "career/model/Mainokset.h"
#include "career/model/Pelitilanne.h"
#include "career/season/KaudenVaihto.h"
#include "career/season/KisaTilaus.h"
#include "career/season/LehtiArvonta.h"
#include "career/season/Osakilpailut.h"
#include "career/season/OsakilpailutSaannot.h"
#include "career/season/Rosters.h"
#include "common/Catalogues.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"
#include "tests/support/Kielet.h"

using namespace forms;
using namespace ura;

namespace {

// Shown texts without an entry, less the names the test put in.
std::set<std::string> puuttuvatPaitsi(const std::set<std::string>& nimet) {
  std::set<std::string> p;
  for (const std::string& s : kieli::puuttuvat())
    if (!nimet.contains(s)) p.insert(s);
  return p;
}

// Each text as the player would see it, so that the missing ones are kept.
template <typename Rivit>
void näytäRivit(const Rivit& rivit) {
  for (const auto& r : rivit) kieli::näytä(r.teksti);
}

// Every text a rule makes, as far as a few calls reach: each branch of the
// refusals, every story by number, and the drawn dialogue, adverts and
// stories over enough seeds to meet each choice.
void sääntöjenTekstit(UraAsennus& asennus) {
  using kieli::näytä;
  // The parts shop and machining.
  for (int k = 0; k < OsaLuokkia; ++k) näytäRivit(luokanKuvaus(k));
  näytäRivit(etuvetoTeksti());
  for (const Tyosto& o : tyostot) {
    näytä(o.nimi);
    näytäRivit(kuvausRivit(o));
  }
  näytäRivit(mahdotonRivit());
  for (TyostonTulos tulos : {TyostonTulos::EiVaraa, TyostonTulos::JoTehty, TyostonTulos::Tehty})
    näytäRivit(tulosRivit(tulos));

  // The adjustments' refusals with nothing fitted, and their settings' words.
  Pelitilanne tyhja;
  for (int k = 0; k <= static_cast<int>(SaatoKohta::Takaisin); ++k)
    if (auto este = saadonEste(tyhja, static_cast<SaatoKohta>(k))) näytä(este->teksti);
  for (const char* s : {AlustaViesti, KytkinViesti, RajoitinEste}) näytä(s);
  for (int aste : {-5, 0, 5}) näytä(sytytyksenAsento(aste));
  for (int tila = 0; tila < 3; ++tila) näytä(syotonTeksti(tila));

  // The garage's cars.
  for (Ulos u : {Ulos::TalliTyhja, Ulos::EiValittu, Ulos::AutoKaytossa, Ulos::EiKuvaa, Ulos::VanhojaOsia})
    näytä(ulosTeksti(u));
  for (const char* s : {EiAutoaTalliin, EiAutojaMyytavaksi, ValitseMyytava, MyyntiOtsikko}) näytä(s);
  for (int puuttuu : {0, 2, 5}) {
    MyyntiEhdotus e;
    e.hinta = 2100;
    e.puuttuu = puuttuu;
    näytä(myyntiKysymys(e));
  }

  // The cups: each class's button and limits, and each refusal.
  for (const Cupluokka& c : cupluokat) näytä(c.nappi), näytä(c.rajaTeksti);
  Pelitilanne auto_;
  auto_.Vetotapa = "Takaveto";
  auto_.Hp = 900;
  auto_.Paino = 1200;
  auto_.Vuosimalli = 1990;
  auto_.Valmistusmaa = "Saksa";
  auto_.Raha = 0;
  for (const Cupluokka& c : cupluokat) näytä(osallistumisEste(auto_, c.rajat, c.maksu));
  auto_.Vetotapa = "Etuveto";
  näytä(osallistumisEste(auto_, cupluokat[0].rajat, 0));
  auto_.Hp = 100;
  auto_.Paino = 800;
  auto_.Osa[luokka::Turbo] = "Turbo";
  for (const Cupluokka& c : cupluokat) näytä(osallistumisEste(auto_, c.rajat, c.maksu));

  // The season change and the newspaper.
  for (KaudenTulos tulos : {KaudenTulos::Pysyi, KaudenTulos::Ylos, KaudenTulos::Alas, KaudenTulos::Maailmanmestari,
                            KaudenTulos::Viimeinen})
    for (int k = 1; k <= juttujenMaara(tulos); ++k) näytä(kaudenJuttu(tulos, k, "Pelaaja"));
  for (std::uint64_t siemen = 1; siemen <= 40; ++siemen) {
    Rnd r(siemen);
    LehtiSivu sivu = lehdenArvonta(5, 1990, r);
    näytä(sivu.otsikko), näytä(sivu.mainos), näytä(sivu.juttu);
    for (int k = 1; k <= LehdenJuttuja; ++k) {
      arvoJuttu(k, r, sivu);
      näytä(sivu.juttu);
    }
  }

  // The challenge call, every step with rivals weaker and stronger.
  for (std::uint64_t siemen = 1; siemen <= 60; ++siemen) {
    Rnd r(siemen);
    for (int vaihe = 0; vaihe <= 5; ++vaihe)
      for (auto [hp, h] : {std::pair{100, 1000}, std::pair{1000, 100}, std::pair{100, 100}}) {
        Puhelu p{vaihe, 4000, "", "Kalle Kuski", "Kaara", "Pelaaja", hp, h};
        Repliikki v = vastustajanVuoro(p, r);
        for (const std::string& s : v.rivit) näytä(s);
        näytä(v.valikko1), näytä(v.valikko2), näytä(v.suljepuh);
        if (auto s = ennenPanosta(p, r)) näytä(*s);
      }
  }
  for (const char* vastaus : {"kaksi", "49", "1e9"}) näytä(tarkistaPanos(vastaus, 1000).viesti);
  for (const char* s : {Varattu, PuheluKatkesi, PanosKysymys, KisaTuloksetta}) näytä(s);
  näytä(std::string("Kalle Kuski") + JoSoitettu);

  // The sales paper: drawn adverts, the paper's names and slogans, buying.
  Pelitilanne t;
  aloitaUusiTilanne(t, "Pelaaja", 100);
  Mainokset m;
  std::vector<std::string> autot;
  for (auto [nimi, hinta] : uranAutot) autot.emplace_back(nimi);
  for (std::uint64_t siemen = 1; siemen <= 30; ++siemen) {
    Rnd r(siemen);
    ArvoAutot(m, t, autot, r);
    for (const AutoMainos& a : m.autot) näytä(a.teksti);
  }
  otaAutoKayttoon(t, "Kaara", testiAuto(7000), Kuva::tavuista("BM"), rng());
  for (std::uint64_t siemen = 1; siemen <= 30; ++siemen) {
    Rnd r(siemen);
    Guard g;
    ArvoOsat(m, t, r, g);
    for (const OsaMainos& o : m.osat)
      if (!o.osa.empty()) näytä(o.teksti);
  }
  for (const char* s : lehdenNimet) näytä(s);
  for (const char* s : mainoslauseet) näytä(s);
  if (auto este = autonOstonEste(t, m.autot[0])) näytä(*este);
  t.Raha = 0;
  if (auto este = autonOstonEste(Pelitilanne{}, m.autot[0])) näytä(*este);
  OsaMainos kallis = m.osat[0];
  kallis.hinta = "900";
  näytä(ostaOsa(t, kallis).viesti);
  t.Raha = 10000;
  näytä(ostaOsa(t, kallis).viesti);
  OsaMainos tyhjaMainos;
  näytä(ostaOsa(t, tyhjaMainos).viesti);
  t.MyytavatOsat = {{"Sport nokka", "800"}};
  t.MyytavatAutot = {{"Kaara", "5000"}};
  for (const std::string& s : omatOsatMyynnissa(t)) näytä(s);

  // Betting: each refusal, the acceptance and a run.
  Pelitilanne veikkaaja;
  veikkaaja.Raha = 50;
  Kuponki k;
  for (const char* panos : {"x", "100", "2"}) {
    k.panos = panos;
    näytä(hyvaksy(veikkaaja, k).viesti);
  }
  for (int rivi = 0; rivi < 4; ++rivi) asetaRasti(k, rivi, 0, true);
  k.panos = "10";
  näytä(hyvaksy(veikkaaja, k).viesti);
  näytä(hyvaksy(veikkaaja, k).viesti);
  Rnd r(3);
  arvoKertoimet(k, r);
  for (int i = 0; i < 5; ++i) näytä(suorita(veikkaaja, k, r).viesti);

  // Money matters.
  Pelitilanne pankki;
  pankki.Raha = 100;
  double laina = 0;
  näytä(maksaVelat(pankki, laina).viesti);
  for (const char* maara : {"abc", "50", "9000", "1000", "4000", "4000"}) näytä(lainaa(pankki, laina, maara).viesti);
  pankki.Raha = 0;
  näytä(maksaVelat(pankki, laina).viesti);
  pankki.Raha = 100000;
  näytä(maksaVelat(pankki, laina).viesti);
  pankki.SponMaksu = 50;
  näytä(purkukysymys(pankki));
  näytä(PurkuOtsikko);
  (void)asennus;
}

TEST_F(UranRuudut, TheRulesNoticesStoriesAndDialogueComeFromTheCatalogueInEnglish) {
  Kielellä kielellä(kieli::Kieli::Englanti);
  sääntöjenTekstit(asennus);
  // Names stay as they are: the rival, a part, and what the rules put in.
  const std::set<std::string> nimet = {"Kalle Kuski"};
  EXPECT_EQ(puuttuvatPaitsi(nimet), std::set<std::string>{}) << "Shown without an entry in po/en.po:\n"
                                                            << merkintöinä(puuttuvatPaitsi(nimet));
}

// A text built from parts reads as a whole in English, the parts that are
// words of the game translated too, and Finnish stays byte for byte.
TEST_F(UranRuudut, BuiltNoticesTranslateAsWholesAndStayFinnishInFinnish) {
  struct Tapaus {
    std::string suomeksi, englanniksi;
  };
  Pelitilanne etuveto;
  etuveto.Vetotapa = "Etuveto";
  const Tapaus tapaukset[] = {
      {kaudenJuttu(KaudenTulos::Pysyi, 2, "Pelaaja"),
       "One of the drivers staying in the division is Pelaaja. The season went quite well for Pelaaja, but not "
       "quite well enough to win on points. It would be no surprise to see Pelaaja move up next season."},
      {osallistumisEste(etuveto, cupluokat[0].rajat, 0), " Your car has Front drive!"},
      {"Voitit juuri 600 käteistä", "You just won 600 in cash"},
      {"Sport nokka Hinta : 800", "Sport nokka Price: 800"},
      {"Myydään Sport nokka nokka-akseli. Hinta 510", "Selling a Sport nokka camshaft. Price 510"},
      {"Nyt on avattu uusi pelvantoajorata Oulussa. Ensimmäisiä testiajoja päästiin ajaan jo viime viikonlopulla. "
       "Kuljettajat olivat erittäin tyytyväisiä uuteen ja tasaiseen pelvantosuoraan. Yleisölle viidettä takaavat "
       "laajat katsomo alueet sekä mahtavat kuppilat radat vieressä. Yleisöhaastatteluja lisää sivulla A 16.",
       "A new drag strip has opened in Oulu. The first test runs were driven last weekend. The drivers were very "
       "happy with the new, smooth strip. Wide stands and great cafés next to the track promise the crowd a good "
       "time. More interviews with the crowd on page A 16."},
  };
  for (const Tapaus& c : tapaukset) {
    {
      Kielellä kielellä(kieli::Kieli::Englanti);
      EXPECT_EQ(kieli::näytä(c.suomeksi), c.englanniksi);
    }
    EXPECT_EQ(kieli::näytä(c.suomeksi), c.suomeksi);
  }
}

// The shop, machining, the challenge with a call under way, the cups, the
// betting, the sales paper, the garage notebook's data page and the hub's
// other destinations, each opened in both languages: every caption fits, and
// in English nothing shown lacks an entry but the names.
struct KieliNakymat : UranRuudut {
  KieliNakymat() {
    for (int s = 0; s < SarjojenMaara; ++s) {
      SarjaTaulukko taulu;
      for (int i = 0; i < SarjanKuljettajat; ++i)
        taulu[i] = {"S" + std::to_string(s) + " K" + std::to_string(i), std::to_string(i), "Kaara",
                    std::to_string(100 + i)};
      kirjoitaRosteri(s, taulu);
    }
    aloitus();
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    LataaSarjat(t);
    otaAutoKayttoon(t, "Kaara", testiAuto(7000), Kuva::tavuista("BM"), rng());
    ruudut->valikko().show();
  }
  // With the mouse off the captions: one under it grows on purpose.
  void tarkasta(const std::string& missä) {
    App::get().mouseMove(2, 2, 0);
    App::get().redraw();
    for (Form* f : App::get().forms())
      if (f->visible()) EXPECT_EQ(ylivuodot(*f), std::vector<std::string>{}) << missä;
  }
};

TEST_F(KieliNakymat, EveryDestinationFitsAndComesFromTheCatalogue) {
  for (kieli::Kieli kieli : {kieli::Kieli::Suomi, kieli::Kieli::Englanti}) {
    SCOPED_TRACE(kieli::koodi(kieli));
    resetDialogs();
    clearDialogLog();
    t.Soitetut.clear();  // the rival answers the call again
    Kielellä kielellä(kieli);
    std::set<std::string> nimet;

    Tek& tek = ruudut->ruutu<Tek>();
    tek.ennenAvausta();
    tek.show();
    tek.avattu();
    App::get().click(tek.get<Label>("Luokka", luokka::Kansi));
    for (int i = 0; i < 1000 && tek.get<Timer>("Timer1").enabled; ++i) tek.liuku();
    ListBox& osat = tek.get<ListBox>("Lista");
    ASSERT_GT(osat.listCount(), 0);
    osat.setListIndex(0);
    const std::string osa = osat.itemKey(0);
    t.Raha = 0;
    App::get().click(tek.get<Label>("Osta"));  // too little money
    t.Raha = 10000;
    App::get().click(tek.get<Label>("Osta"));
    App::get().click(tek.get<Label>("Osta"));  // bought already
    nimet.insert({osa + "!", t.AutoNimi});
    for (int i = 0; i < osat.listCount(); ++i) nimet.insert(osat.itemKey(i));
    tarkasta("tek");
    tek.hide();

    Työstö& tyosto = ruudut->ruutu<Työstö>();
    tyosto.ennenAvausta();
    tyosto.show();
    for (int i : {1, 8, 0}) tyosto.valitse(i);  // a head's, an injection's (none fitted), the engine's
    t.Raha = 0;
    tyosto.tyostaOsa();
    t.Raha = 10000;
    tyosto.tyostaOsa();
    tyosto.tyostaOsa();
    tarkasta("tyosto");
    tyosto.hide();

    Haasta& h = ruudut->ruutu<Haasta>();
    h.show();
    App::get().click(*h.Nappi[0]);
    h.Vastus.setListIndex(3);
    nimet.insert({h.nimi2.caption, h.autonimi2.caption});
    h.Puhe.clear();
    App::get().click(h.Nappi9);
    for (int i = 0; i < 2000 && h.Timer1.interval == 1; ++i) h.tick();
    EXPECT_GE(h.Puhe.listCount(), 2);
    tarkasta("haasta");
    App::get().click(h.Suljepuh);
    App::get().click(h.Nappi9);  // the same driver again
    h.hide();

    Osakilpailut& cup = ruudut->ruutu<Osakilpailut>();
    cup.show();
    cup.valitse(0);
    t.Raha = 0;  // a refusal whatever else the car is: no race starts
    App::get().click(cup.Osallistu);
    t.Raha = 10000;
    for (int i = 0; i < cup.Vastukset.listCount(); ++i) nimet.insert(cup.Vastukset.list(i));
    nimet.insert(cup.KisanNimi.caption);
    tarkasta("osakilpailut");
    cup.hide();

    Veto& veto = ruudut->ruutu<Veto>();
    veto.show();
    App::get().click(veto.Command5);
    App::get().click(veto.Label12);  // too few picks
    for (const std::string& n : arvoNimet(t)) nimet.insert(n);
    for (const auto& c : veto.controls())
      if (auto* l = dynamic_cast<Label*>(c.get()); l && l->name().size() > 1 && l->name()[0] == 'n')
        nimet.insert(l->caption);
    tarkasta("veto");
    veto.hide();

    Myynti& myynti = ruudut->ruutu<Myynti>();
    myynti.show();
    for (Label* k : {&myynti.k1, &myynti.k2, &myynti.k3, &myynti.k4}) {
      App::get().click(*k);
      tarkasta("myynti " + k->name());
    }
    myynti.hide();

    // The garage notebook's data page: the panel's figures, the dyno's line.
    Tal& tal = ruudut->ruutu<Tal>();
    tal.ennenAvausta();
    tal.show();
    tal.tekniset();
    if (!tal.get<forms::Label>("Ratkaisevat").visible) tal.tekniset();  // it toggles: open again
    nimet.insert({t.AutoNimi, t.Osa[luokka::Moottori], t.Osa[luokka::Vaihteisto]});
    tarkasta("tal");
    tal.historia();
    tarkasta("tal historia");
    tal.hide();

    // The other destinations of the hub as they open.
    for (KohdeId id : {KohdeId::Autot, KohdeId::Rahaasiat, KohdeId::Säädöt, KohdeId::Taulukko,
                       KohdeId::Tilanne, KohdeId::Lehti, KohdeId::Tallissa}) {
      Kohde& k = ruudut->kohde(id);
      k.ennenAvausta();
      k.show();
      k.avattu();
      tarkasta(kohteenTiedot(id).lomake);
      k.hide();
    }

    // The refusals the screens were made to give were given.
    EXPECT_EQ(dialogeja("Ei tarvi soitella"), 1);
    EXPECT_EQ(dialogeja("Kupongissa tulee olla yli 3 veikkauskohdetta"), 1);
    EXPECT_EQ(dialogeja("Sinulla ei ole varaa osallistua kilpailuun!") + dialogeja("Autosi"), 1);
    for (const auto& d : dialogLog()) kieli::näytä(d.prompt), kieli::näytä(d.title);
    if (kieli == kieli::Kieli::Englanti)
      EXPECT_EQ(puuttuvatPaitsi(nimet), std::set<std::string>{}) << "Shown without an entry in po/en.po:\n"
                                                                << merkintöinä(puuttuvatPaitsi(nimet));
  }
}

}  // namespace
