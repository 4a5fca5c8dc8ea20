#include "career/season/Taulukko.h"

#include "career/Ruudut.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/äänet.h"
#include "platform/forms/forms.h"

using namespace forms;

namespace ura {

namespace {

constexpr Color Valkoinen = rgb(255, 255, 255);
constexpr Color Musta = rgb(0, 0, 0);
constexpr double RivinY = 1250, RivinVali = 420;

// Rank 1 green, 2 pale green, 3..14 pale yellow, 15 pale orange, 16 pale red.
Color sijanVari(int k) {
  if (k == 0) return rgb(40, 170, 60);
  if (k == 1) return rgb(170, 235, 170);
  if (k == 14) return rgb(255, 205, 150);
  if (k == 15) return rgb(255, 170, 170);
  return rgb(255, 250, 185);
}

Label& solu(Taulukko& f, const char* nimi, int k, double x, double w) {
  Label& l = teksti(f, nimi, k, x, RivinY + RivinVali * k, w, RivinVali - 30, 9, Musta);
  l.opaque = true;
  l.backColor = sijanVari(k);
  return l;
}

}  // namespace

Taulukko::Taulukko(Ruudut& r)
    : Kohde(r, "Taulukko", "kuvat\\Taulukko.jpg"),
      Divarix(teksti(*this, "Divarix", -1, 300, 250, 6800, 500, 16, Valkoinen)),
      label{}, Kuski{}, Car{}, Piste{}, Sarjat{} {
  Divarix.caption = "Missä divisioonassa";
  teksti(*this, "Otsikko", -1, 300, 850, 6800, 330, 10, Valkoinen).caption =
      "Sijoitus       Nimi         Auto  Pisteet";
  for (int k = 0; k < SarjanKuljettajat; ++k) {
    label[k] = &solu(*this, "label", k, 300, 870);
    label[k]->caption = std::to_string(k + 1);
    label[k]->alignment = Align::Center;
    Kuski[k] = &solu(*this, "Kuski", k, 1200, 3000);
    Car[k] = &solu(*this, "Car", k, 4230, 2000);
    Piste[k] = &solu(*this, "Piste", k, 6260, 840);
    Piste[k]->alignment = Align::Center;
  }
  for (int s = 0; s < SarjojenMaara; ++s) {
    Label& l = teksti(*this, "Sarja", s, 7400, RivinY + 700.0 * s, 2200, 500, 10, Valkoinen);
    l.caption = sarjat[s].otsikko;
    l.mousePointer = MousePointer::Hand;
    korostukset.lisaa(l, l, 14, 10);
    l.onClick = [this, s] { naytaSarja(s); };
    Sarjat[s] = &l;
  }
  onActivate = [this] { LataaSarjat(t); };
}

void Taulukko::ennenAvausta() { Divarix.caption = t.Divisioona; }

void Taulukko::avattu() {
  LataaSarjat(t);
  if (int s = sarjaNimella(t.Divisioona); s >= 0) naytaRivit(t.Kilpailijat[s]);
}

void Taulukko::naytaSarja(int sarja) {
  Divarix.caption = sarjat[sarja].otsikko;
  äänet().SoitaWav(13);
  jarjestaSarja(t.Kilpailijat[sarja]);
  naytaRivit(t.Kilpailijat[sarja]);
}

void Taulukko::naytaRivit(const SarjaTaulukko& taulu) {
  for (int k = 0; k < SarjanKuljettajat; ++k) {
    Kuski[k]->caption = taulu[k][sarake::Nimi];
    Piste[k]->caption = taulu[k][sarake::Pisteet];
    Car[k]->caption = taulu[k][sarake::Auto];
  }
  App::get().invalidate();
}

}  // namespace ura
