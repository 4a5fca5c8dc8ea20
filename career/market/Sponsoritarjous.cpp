/*
 * Implements the drawing of sponsor offers. A table maps series names to fee factors, and the logo
 * folder's file names give the sponsor names. `arvoSponsoritarjous` combines them with draws from
 * Rnd to append one offer and pick its announcement. The draws are taken in a fixed order: whether
 * an offer comes, the logo, the fee, then the announcement line.
 */
#include "career/market/Sponsoritarjous.h"

#include "career/model/Pelitilanne.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "platform/Fault.h"
#include "platform/files.h"

namespace {

struct Kerroin {
  const char* sarja;
  double kerroin;
};
constexpr Kerroin kertoimet[] = {{"MM", 5},           {"Euro", 4},           {"Scandi", 3},
                                 {"SM", 2.5},         {"1 Divisioona", 2},   {"2 Divisioona", 1.5},
                                 {"3 Divisioona", 1}};

// Cut at the first dot: "abc.x.jpg" gives "abc", and a name with no dot is kept whole.
std::string ennenPistetta(const std::string& tiedosto) { return tiedosto.substr(0, tiedosto.find('.')); }

}  // namespace

const std::array<const char*, 5> tarjousIlmoitukset = {
    "Uusi sponsori tarjoaa sinulle sopimusta", "Sinulle on tullut viesti uudelta sponsorilta",
    "Sinulle tarjotaan uutta mainostajaa", "Uusi mainostaja sponsorivalikoissa",
    "Uusi sponsori on ottanut yhteyttä sinuun"};

double sarjakerroin(std::string_view divisioona) {
  for (const Kerroin& k : kertoimet)
    if (divisioona == k.sarja) return k.kerroin;
  // Matching is exact and case-sensitive, so any other spelling falls to 0.5.
  return 0.5;
}

std::vector<std::string> sponsorilogot() {
  std::vector<std::string> nimet;
  for (const std::string& f : files::listFiles("kuvat\\sponsorit", "*.jpg")) nimet.push_back(ennenPistetta(f));
  return nimet;
}

std::optional<std::string> arvoSponsoritarjous(Pelitilanne& t, Rnd& r) {
  const int tarjouksia = static_cast<int>(t.Sponsorit.size());
  // The folder is listed only after this draw passes.
  if (r.draw(tarjouksia, 1) != 1) return std::nullopt;
  const std::vector<std::string> logot = sponsorilogot();
  // Thrown before anything is appended, so the list stays unchanged.
  if (logot.empty()) throw Fault(fault::InvalidProperty, "kuvat\\sponsorit");
  const std::string& nimi = logot[static_cast<std::size_t>(r.draw(static_cast<int>(logot.size())))];
  // For example, "SM" with a draw of 11 gives 27.5, stored as text through printform::shown.
  const double maksu = sarjakerroin(t.Divisioona) * r.draw(90, 10);
  t.Sponsorit.push_back({nimi, printform::shown(maksu)});
  return tarjousIlmoitukset[static_cast<std::size_t>(r.draw(5))];
}
