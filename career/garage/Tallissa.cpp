#include "career/garage/Tallissa.h"

#include "career/KuvaNaytto.h"
#include "career/Ruudut.h"
#include "career/Tekstipaneeli.h"
#include "career/garage/Tal.h"
#include "career/garage/TallissaSaannot.h"
#include "career/menu/Ilmotus.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

using namespace forms;

namespace ura {

namespace {

constexpr double Px = 15;
constexpr int TekstinSarake = 82;  // the screen column the text area starts at
constexpr int SiirtoAani = 12;     // the menu sound "Siirto"

// A car picture at twice its own size, its top left corner kept.
void kahdesti(Image& i, const ::Kuva& k) {
  Guard g;
  Picture p;
  g.step([&] { p = kuvaksi(k); });
  i.picture = p;
  if (!p.empty()) i.move(i.left, i.top, 2 * p.width() * Px, 2 * p.height() * Px);
  App::get().invalidate();
}

}  // namespace

Tallissa::Tallissa(Ruudut& r)
    : Kohde(r, Id),
      Autot(add<ListBox>("Autot")),
      Kuva(add<Image>("Kuva")),
      Teksti(add<PictureBox>("Teksti")),
      Käytössä(add<Image>("Käytössä")),
      Timer1(add<Timer>("Timer1")) {
  teksti(*this, "Label1", -1, 20 * Px, 15 * Px, 300 * Px, 26 * Px, 14, Kulta).caption =
      "Tallissa olevat autot";
  Autot.move(20 * Px, 50 * Px, 170 * Px, 210 * Px);
  Autot.font = Font{"Arial", 9, false};
  Autot.onClick = [this] { valitse(Autot.listIndex()); };

  Kuva.stretch = true;
  Kuva.move(200 * Px, 50 * Px, 100 * Px, 140 * Px);
  teksti(*this, "Label2", -1, 315 * Px, 50 * Px, 320 * Px, 20 * Px, 10, Kulta).caption =
      "Valikoidun auton tiedot:";
  Teksti.move(315 * Px, 72 * Px, 325 * Px, 190 * Px);
  Teksti.backColor = rgb(25, 28, 34);
  Teksti.foreColor = Vaalea;
  Teksti.font = Font{"Arial", 8, true};

  teksti(*this, "Label3", -1, 20 * Px, 290 * Px, 250 * Px, 20 * Px, 10, Kulta).caption =
      "Käytössä oleva autosi :";
  Käytössä.stretch = true;
  Käytössä.move(20 * Px, 315 * Px, 100 * Px, 140 * Px);

  struct Toiminto {
    const char* nimi;
    const char* teksti;
    void (Tallissa::*tee)();
  };
  const Toiminto toiminnot[] = {{"Label4", "Aja käyttö autosi talliin", &Tallissa::ajaSisaan},
                                {"Label5", "Aja valittu auto tallista", &Tallissa::ajaUlos},
                                {"Label6", "Aseta valittu auto myyntiin", &Tallissa::myyntiin}};
  double y = 300;
  for (const Toiminto& a : toiminnot) {
    nappi(*this, korostukset, a.nimi, a.teksti, 300 * Px, y * Px, 330 * Px, 26 * Px, 10, 11,
          [this, tee = a.tee] { (this->*tee)(); });
    y += 32;
  }
  nappi(*this, korostukset, "Takaisin", "Takaisin", 300 * Px, 430 * Px, 200 * Px, 26 * Px, 10, 12,
        [this] { takaisin(); });
  Timer1.onTimer = [this] { seuraaAutoa(); };
}

void Tallissa::avattu() {
  tyhjennaEsikatselu();
  taytaLista();
  kaytossa_ = {};
  Käytössä.picture = Picture();
  seuraaAutoa();
  Timer1.setInterval(100);
}

void Tallissa::seuraaAutoa() {
  if (kaytossa_ == t.AutoKuva) return;
  kaytossa_ = t.AutoKuva;
  kahdesti(Käytössä, kaytossa_);
}

void Tallissa::taytaLista() {
  listalla_ = listattavat(t);
  Autot.clear();
  // The blanks before the number keep it out of sight: the list shows the model.
  for (int i : listalla_) {
    const std::string& nimi = t.TalliAutot[static_cast<std::size_t>(i)];
    Autot.addItem(nimi.substr(0, nimi.rfind(std::string(30, ' '))));
  }
}

void Tallissa::tyhjennaEsikatselu() {
  esikatselu_ = {};
  Kuva.picture = Picture();
  Teksti.cls();
  App::get().invalidate();
}

int Tallissa::valittu() const {
  const int rivi = Autot.listIndex();
  return rivi >= 0 && rivi < static_cast<int>(listalla_.size()) ? listalla_[static_cast<std::size_t>(rivi)]
                                                               : -1;
}

void Tallissa::valitse(int rivi) {
  tyhjennaEsikatselu();
  if (rivi < 0 || rivi >= static_cast<int>(listalla_.size())) return;
  const std::string nimi = t.TalliAutot[static_cast<std::size_t>(listalla_[static_cast<std::size_t>(rivi)])];
  Guard g;
  g.step([&] {
    ::Kuva k = lueKuva(talliKuvaPolku(nimi));
    kuvaksi(k);  // a file that is no picture leaves the preview empty
    esikatselu_ = k;
  });
  kahdesti(Kuva, esikatselu_);
  TalliAuto a;
  if (lueTalliAuto(nimi, a, g)) tulosta(Teksti, esittelyRivit(a), TekstinSarake);
}

void Tallissa::ajaSisaan() {
  if (!t.autoKaytossa()) {
    ruudut.ilmotus().Ilmoita(EiAutoaTalliin);
    return;
  }
  if (äänet().asetukset.ValikkoAanet) äänet().SoitaWav(SiirtoAani);
  Guard g;
  if (ajaTalliin(t, rng(), g) != Sisaan::Ajettu) return;
  taytaLista();
  tyhjennaEsikatselu();
  seuraaAutoa();
}

void Tallissa::ajaUlos() {
  Guard g;
  const Ulos u = ::ajaUlos(t, valittu(), esikatselu_, g);
  if (u == Ulos::Ajettu) {
    taytaLista();
    tyhjennaEsikatselu();
    seuraaAutoa();
  } else if (u != Ulos::Virhe) {
    ruudut.ilmotus().Ilmoita(ulosTeksti(u));
  }
}

void Tallissa::myyntiin() {
  if (Autot.listCount() == 0) {
    ruudut.ilmotus().Ilmoita(EiAutojaMyytavaksi);
    return;
  }
  const int i = valittu();
  if (i < 0) {
    ruudut.ilmotus().Ilmoita(ValitseMyytava);
    return;
  }
  const std::string nimi = t.TalliAutot[static_cast<std::size_t>(i)];
  Guard g;
  TalliAuto a;
  if (!lueTalliAuto(nimi, a, g)) return;
  const MyyntiEhdotus e = myyntiEhdotus(a);
  if (MsgBox(myyntiKysymys(e), mb::YesNo | mb::Question, MyyntiOtsikko) != answer::Yes) return;
  asetaMyyntiin(t, nimi, e);
}

void Tallissa::takaisin() {
  hide();
  Timer1.setInterval(0);
  ruudut.ruutu<Tal>().paivitaAuto();
}

}  // namespace ura
