#include "career/season/Taulukko.h"

#include "career/Ruudut.h"
#include "career/arvio/Arvio.h"
#include "career/menu/ValikkoSaannot.h"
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
// The columns (left, width): rank, driver, car, points. The series buttons
// take the rest of the screen, wide enough for their longest caption at the
// 14 points they grow to under the mouse.
struct Sarake {
  double x, w;
};
// The estimated quarter-mile time stands between the car and the points.
constexpr Sarake SijaSarake{300, 870}, NimiSarake{1200, 2000}, AutoSarake{3230, 1800},
    ArvioSarake{5060, 780}, PisteSarake{5870, 700};
constexpr double NappienX = 6600;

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
    : Kohde(r, Id),
      Divarix(teksti(*this, "Divarix", -1, 300, 250, 6800, 500, 16, Valkoinen)),
      label{}, Kuski{}, Car{}, Arvio{}, Piste{}, Sarjat{} {
  Divarix.caption = "Missä divisioonassa";
  // The header "Sijoitus Nimi Auto Pisteet", a word over each column.
  const std::pair<const char*, Sarake> otsakkeet[] = {
      {"Sijoitus", SijaSarake}, {"Nimi", NimiSarake}, {"Auto", AutoSarake},
      {"1/4 maili", ArvioSarake}, {"Pisteet", PisteSarake}};
  int i = 0;
  for (auto [sana, sarake] : otsakkeet)
    teksti(*this, "Otsikko", i++, sarake.x, 850, sarake.w, 330, 10, Valkoinen).caption = sana;
  for (int k = 0; k < SarjanKuljettajat; ++k) {
    label[k] = &solu(*this, "label", k, SijaSarake.x, SijaSarake.w);
    label[k]->caption = std::to_string(k + 1);
    label[k]->alignment = Align::Center;
    Kuski[k] = &solu(*this, "Kuski", k, NimiSarake.x, NimiSarake.w);
    Car[k] = &solu(*this, "Car", k, AutoSarake.x, AutoSarake.w);
    Kuski[k]->textAsIs = Car[k]->textAsIs = true;  // drivers' and cars' names
    Arvio[k] = &solu(*this, "Arvio", k, ArvioSarake.x, ArvioSarake.w);
    Arvio[k]->alignment = Align::Center;
    Piste[k] = &solu(*this, "Piste", k, PisteSarake.x, PisteSarake.w);
    Piste[k]->alignment = Align::Center;
  }
  for (int s = 0; s < SarjojenMaara; ++s) {
    Label& l = teksti(*this, "Sarja", s, NappienX, RivinY + 700.0 * s, KohdeLeveys - NappienX, 500, 10,
                      Valkoinen);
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
    Arvio[k]->caption = aikaTekstina(ruudut.arviot().kuljettaja(taulu[k], t));
  }
  App::get().invalidate();
}

}  // namespace ura
