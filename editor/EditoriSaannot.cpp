/*
 * Implements the editor's rules: the fixed tables of categories, body steps, countries and
 * presets, the year as a number, the running price, fitting parts and setting the drive (keeping
 * each name `osa` and its number `tag` in step), the checks before a car may be made, and the
 * conversion to the dealer's description and back. When a car is loaded, `autoTiedoista` asks the
 * `luettelo` callback for each category's catalogue lines so it can recover the fitted numbers
 * that the description does not store.
 */
#include "editor/EditoriSaannot.h"

#include <cctype>
#include <cstdlib>

#include "common/AutoHinta.h"
#include "platform/files.h"

namespace editori {

const std::array<const char*, OsaLuokkia> luokkaAvaimet = {
    "moottori", "kansi",     "nokka",    "kaasutin", "vaihteisto", "perä",   "turbo",
    "cooler",   "pakosarja", "putkisto", "imusarja", "vanteet",    "kumet", "alusta"};
const std::array<const char*, OsaLuokkia> rivinimet = {
    "Moottori", "Kansi",     "Nokka",    "Kaasutin", "Vaihteisto", "Perä",  "Turbo",
    "Cooler",   "Pakosarja", "Putkisto", "Imusarja", "Vanteet",    "Kumet", "Alusta"};
const std::vector<int> painoAskeleet = {500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500};
const std::vector<int> vuosiAskeleet = {1950, 1955, 1960, 1965, 1970, 1975,
                                        1980, 1985, 1990, 1995, 2000, ViimeinenVuosimalli};
const std::vector<std::string> maat = {"Saksa",  "Usa",    "Englanti", "Ranska",
                                       "Italia", "Japani", "Venäjä",   "Ruotsi"};

// Each preset holds fourteen limits in category order, matching `luokkaAvaimet`; for example
// "Vakio" sets the "moottori" limit to 5 and the "alusta" limit to 3.
const std::vector<Esiasetus> esiasetukset = {
    {"Vakio", {5, 4, 4, 11, 5, 3, 4, 2, 5, 6, 5, 7, 10, 3}},
    {"Tuning", {13, 6, 6, 16, 10, 6, 7, 3, 6, 10, 5, 10, 14, 5}},
    {"Jenkki", {28, 7, 7, 15, 6, 9, 6, 3, 6, 12, 4, 12, 16, 5}},
};

const char* const VääräNimi =
    "Tallennusnimessä ei saa olla kansiomerkkejä (\\ tai /), pisteitä eikä ohjausmerkkejä, eikä "
    "se saa olla tyhjä.";
const char* const LiianPitkäNimi = "Tallennusnimi on liian pitkä, lyhennä sitä.";

bool voiOllaTyhjä(int k) { return k == luokka::Turbo || k == luokka::Cooler; }

// Leading spaces are dropped and `atoi` reads the leading digits, so " 1985x" gives 1985, while
// "x" or "" gives 0.
int vuosiluku(std::string_view vuosi) {
  while (!vuosi.empty() && vuosi.front() == ' ') vuosi.remove_prefix(1);
  return std::atoi(std::string(vuosi).c_str());
}

long long hinta(const EditoriAuto& a) {
  return laskeAutonHinta(a.raja, a.tag, a.paino, vuosiluku(a.vuosi));
}

void kiinnitä(EditoriAuto& a, int k, int rivi, const std::string& nimi) {
  // Clearing happens on row -1, or on "-Ei Mitään-" only in Turbo and Cooler; in any other
  // category that text would be fitted like a part name.
  if (rivi < 0 || (voiOllaTyhjä(k) && nimi == EiMitään)) {
    a.osa[k].clear();
    a.tag[k] = 0;
    return;
  }
  a.osa[k] = nimi;
  a.tag[k] = osanHintaNumero(k, rivi);
}

void asetaVeto(EditoriAuto& a, bool etuveto) {
  a.etuveto = etuveto;
  if (!etuveto) return;
  // Front-wheel drive forces the rear axle limit to 1 and removes its part; switching back to rear
  // drive restores neither.
  a.raja[luokka::Perä] = 1;
  a.osa[luokka::Perä].clear();
  a.tag[luokka::Perä] = 0;
}

std::string tehtyViesti(const EditoriAuto& a) {
  return "Auto " + a.nimi + " on tehty. Löydät sen nyt Pelvanto2:n autokaupasta nimellä " + a.savename + ".";
}

std::optional<std::string> tarkista(const EditoriAuto& a) {
  const int vuosi = vuosiluku(a.vuosi);
  // The checks run in a fixed order and the first failure is the one reported; an unreadable year
  // parses as 0 and so counts as too old.
  if (vuosi < EnsimmainenVuosimalli) return "Autosi on liian vanha, ei alle 1950 luvun autoja!";
  if (vuosi > ViimeinenVuosimalli) return "Autosi on tulevaisuudesta, ei yli 2003 luvun autoja!";
  if (a.maa.empty()) return "Et ole valinnut autolle valmistusmaata";
  for (int k = 0; k < OsaLuokkia; ++k)
    if (a.raja[k] < a.tag[k]) return "Et voi laittaa parempia osia, kuin on mahdollista!";
  // The name becomes a file in Autot; it must stay there, and the career
  // must list it under the same name (its lists end a name at the first ".").
  if (a.savename.size() > files::kMaxNameBytes) return LiianPitkäNimi;
  // Dots are refused because `tallennusnimi` cuts at the first ".", so a car saved as "A.b" would
  // load back as "A".
  if (!files::isSafeName(a.savename) || a.savename.find('.') != std::string::npos) return VääräNimi;
  return std::nullopt;
}

AutoTiedot autoTiedoiksi(const EditoriAuto& a) {
  AutoTiedot t;
  t.Valmistusmaa = a.maa;
  t.AutoHinta = static_cast<int>(hinta(a));
  t.Vuosimalli = vuosiluku(a.vuosi);
  t.AutoNimi = a.nimi;
  t.Paino = a.paino;
  // On load only the exact text "Etuveto" reads back as front-wheel drive; any other text means
  // rear drive.
  t.Vetotapa = a.etuveto ? "Etuveto" : "Takaveto";
  t.OsaRaja = a.raja;
  t.Osa = a.osa;
  return t;
}

std::string tallennusnimi(std::string_view tiedosto) {
  // "Auto.txt" gives "Auto"; with no dot, `find` returns npos and the whole name is kept.
  return std::string(tiedosto.substr(0, tiedosto.find('.')));
}

EditoriAuto autoTiedoista(const AutoTiedot& t, std::string_view tiedosto, const Luettelo& luettelo) {
  EditoriAuto a;
  a.maa = t.Valmistusmaa;
  a.vuosi = std::to_string(t.Vuosimalli);
  a.nimi = t.AutoNimi;
  a.paino = t.Paino;
  a.etuveto = t.Vetotapa == "Etuveto";
  a.savename = tallennusnimi(tiedosto);
  a.raja = t.OsaRaja;
  for (int k = 0; k < OsaLuokkia; ++k) {
    a.osa[k] = t.Osa[k];
    // An empty part keeps number 0; otherwise the first matching line i among the first `raja`
    // lines sets the number, and a part not found keeps 0.
    if (t.Osa[k].empty()) continue;
    const auto lista = luettelo(k, t.OsaRaja[k]);
    for (std::size_t i = 0; i < lista.size(); ++i)
      if (lista[i] == t.Osa[k]) {
        a.tag[k] = osanHintaNumero(k, static_cast<int>(i));
        break;
      }
  }
  return a;
}

bool liianSuuriKuva(int leveysPx, int korkeusPx) {
  // A 60-pixel width gives 900, which exceeds 800 and is refused; 53 pixels give 795, which fits.
  return leveysPx * 15 > 800 || korkeusPx * 15 > 1100;
}

}  // namespace editori
