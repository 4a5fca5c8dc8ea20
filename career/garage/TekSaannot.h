#pragma once
// Rules of the parts shop: what a category shows, what a part costs, what
// the panel says, and buying. The screen prints the lines these return.
#include <string>
#include <vector>

struct Pelitilanne;

namespace ura {

// A printed line: the text from a character column (0 = no column move).
struct TekstiRivi {
  int sarake = 0;
  std::string teksti;
  bool operator==(const TekstiRivi&) const = default;
};
using Tekstit = std::vector<TekstiRivi>;

// ---- categories ------------------------------------------------------------------------------
// The description printed on the shop's background for category k.
Tekstit luokanKuvaus(int k);
// The condition the category's parts renew when bought: "Moottori",
// "Vaihteisto", "Turbo", "Kumit", or "" for the other categories.
std::string luokanAvain(int k);
// A front-wheel-drive car has no rear axle to sell parts for.
bool eiPeraa(const Pelitilanne& t, int k);
Tekstit etuvetoTeksti();
// The catalogue lines the car's body accepts in category k.
std::vector<std::string> kaupanOsat(const Pelitilanne& t, int k);

// ---- the panel -------------------------------------------------------------------------------
inline constexpr const char* AutossasiAlku = "Tällä hetkellä autossasi : ";
// The first part of a list costs 500, each further one 500 more.
int kaupanHinta(int listanIndeksi);
// The panel once the picture and the panel have slid in.
Tekstit autossaRivi(const std::string& autossa);
// The panel for a selected part: what the car has now (only with an engine
// fitted), the car's name, the part and its price.
Tekstit valintaTekstit(const Pelitilanne& t, const std::string& autossa, const std::string& osa,
                       int hinta);

// ---- buying ----------------------------------------------------------------------------------
enum class Osto { EiVaraa, JoOstettu, Ostettu };
struct OstoTulos {
  Osto tulos;
  Tekstit paneeli;
};
// The shop's memory: the part bought last in it, for the program's run.
struct Kauppa {
  std::string viimeksiOstettu;
};
// Buys `osa` at `hinta`: refused when the money is short or it is the part
// just bought here; otherwise the money goes, the part joins the spares and
// a category with a condition (`avain`) renews it.
OstoTulos osta(Pelitilanne& t, Kauppa& kauppa, const std::string& avain, const std::string& osa,
               int hinta);

// ---- the slide of the picture and the panel ---------------------------------------------------
inline constexpr double KuvaPiilossa = -3100, KuvaPerilla = 1000;
inline constexpr double IkkunaPiilossa = 10000, IkkunaPerilla = 3930;
double kuvaAskel(double top, int scrollaus);
double ikkunaAskel(double vasen, int scrollaus);

}  // namespace ura
