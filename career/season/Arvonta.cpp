/*
 * Draws the rival drivers of a new career and writes their roster files. Names come from the two
 * name tables, with an optional middle initial. A car is drawn from the installed list until its
 * price fits the tier's window, with a tolerance that widens at every draw; the nearest-priced car
 * is the fallback. `AutoArvonta` reads each car's price only once and caches the result, including
 * cars whose price cannot be read. `Arvonta` fills each tier in three passes (names, then cars,
 * then horsepower) and writes all rosters in one batch that is committed at the end.
 */
#include "career/season/Arvonta.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/CarFiles.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/Rnd.h"

// Some names appear twice, so they come up more often than the others.
const std::array<const char*, 57> etunimet = {
    "Kalle",  "Ville",   "Matti",  "Seppo",  "Kalle",  "Ville",  "Matti",  "Seppo",  "Teppo",
    "Jaakko", "Tomi",    "Kari",   "Teemu",  "Ari",    "Jari",   "Jukka",  "Tapio",  "Markku",
    "Kalevi", "Joonas",  "Janne",  "Jani",   "Toni",   "Rami",   "Roope",  "Riku",   "Reijo",
    "Saku",   "Ilpo",    "Ilkka",  "Olli",   "Esa",    "Erkko",  "Erkki",  "Eero",   "Elias",
    "Olavi",  "Rami",    "Lasse",  "Tuomas", "Marko",  "Mikko",  "Veijo",  "Väinö",  "Veikko",
    "Santeri","Sakari",  "Arto",   "Allu",   "Antti",  "Aki",    "Turo",   "Risto",  "Taisto",
    "Teuvo",  "Taneli",  "Sami"};

const std::array<const char*, 63> sukunimet = {
    "Anttila",   "Autio",      "Elo",       "Erkkilä",   "Eteläaho",  "Haanpää",   "Hakala",
    "Harju",     "Hietala",    "Hirvimäki", "Hyvärinen", "Häkkilä",   "Isomäki",   "Jaatinen",
    "Jokiaho",   "Järvinen",   "Jylhä",     "Kallio",    "Kaartinen", "Kangas",    "Katajamäki",
    "Kivinen",   "Ketola",     "Korpi",     "Koivisto",  "Korkeala",  "Kuha",      "Kuoppala",
    "Kuusisto",  "Kuusela",    "Laitala",   "Lähdemäki", "Lampi",     "Laakso",    "Latvala",
    "Lehto",     "Luoma",      "Manninen",  "Mustonen",  "Myllymäki", "Mäntylä",   "Niinistö",
    "Niemi",     "Nurminen",   "Olkkola",   "Paananen",  "Peltola",   "Pirttimäki","Puskala",
    "Rannila",   "Rantala",    "Rintamäki", "Savela",    "Salminen",  "Salonen",   "Siirilä",
    "Syrjälä",   "Syvänen",    "Törmä",     "Uusitalo",  "Vainio",    "Vehkamäki", "Ylitalo"};

namespace {

// Price window of each tier without tolerance; tier 1 has no lower end and
// no tolerance, tier 7 no upper end.
struct Ikkuna {
  long long ala, yla;
};
// A quarter of long long's maximum, so subtracting or adding a tolerance to an open end cannot
// overflow.
constexpr long long Ei = std::numeric_limits<long long>::max() / 4;
// Entry 0 is unused, so the index is the tier itself. The windows overlap, so one car can fit more
// than one tier.
constexpr Ikkuna ikkunat[8] = {
    {0, 0},       {-Ei, 8000},       {5000, 20000},  {10000, 30000},
    {20000, 40000}, {45000, 90000},  {70000, 120000}, {190000, Ei},
};
// Base horsepower per tier. `arvoHp` adds floor(rnd * 100 * taso); for example, tier 3 with rnd
// 0.5 gives 200 + 150 = 350.
constexpr int hpPohja[8] = {0, 50, 100, 200, 300, 450, 600, 750};

std::string arvoNimi(Rnd& r) {
  std::string nimi = etunimet[r.draw(53)];
  const char* suku = sukunimet[r.draw(63)];
  nimi += ' ';
  // The middle initial is one character of Keskikirjaimet, followed by a blank.
  if (r.draw(5, 1) == 1) {
    nimi += Keskikirjaimet[r.draw(10)];
    nimi += ' ';
  }
  nimi += suku;
  return nimi;
}

int arvoHp(int taso, Rnd& r) {
  return hpPohja[taso] + static_cast<int>(std::floor(static_cast<double>(r.rnd()) * 100 * taso));
}

}  // namespace

bool hintaSopii(int taso, long long hinta, long long toleranssi) {
  const Ikkuna& w = ikkunat[taso];
  // Tier 1 has an upper end only and ignores the tolerance.
  if (taso == 1) return hinta <= w.yla;
  // For example, at tier 2 on the third draw the tolerance is 1200, so prices from 3800 to 21200
  // fit.
  return hinta >= w.ala - toleranssi && hinta <= w.yla + toleranssi;
}

long long hinnanEtaisyys(int taso, long long hinta) {
  const Ikkuna& w = ikkunat[taso];
  if (hinta < w.ala) return w.ala - hinta;
  if (hinta > w.yla) return hinta - w.yla;
  return 0;
}

AutoArvonta::AutoArvonta(std::vector<std::string> autot, Guard& g)
    : autot_(std::move(autot)), hinnat_(autot_.size()), tila_(autot_.size(), 0), g_(g) {}

const long long* AutoArvonta::hinta(std::size_t i) {
  // The price is read on first use only. A failed step marks the car -1, so it is never read again
  // and never drawn.
  if (tila_[i] == 0)
    tila_[i] = g_.step([&] { hinnat_[i] = lueAutonHinta(autot_[i]); }) ? 1 : -1;
  return tila_[i] > 0 ? &hinnat_[i] : nullptr;
}

std::string AutoArvonta::lahin(int taso) {
  // autot_.size() means that no car has been found yet. The first readable car is taken, and after
  // that only a strictly smaller distance replaces it, so ties keep the earlier car.
  std::size_t paras = autot_.size();
  long long parasEtaisyys = 0;
  for (std::size_t i = 0; i < autot_.size(); ++i) {
    const long long* p = hinta(i);
    if (!p) continue;
    long long e = hinnanEtaisyys(taso, *p);
    if (paras == autot_.size() || e < parasEtaisyys) {
      paras = i;
      parasEtaisyys = e;
    }
  }
  // Gives an empty name when no car's price could be read.
  return paras < autot_.size() ? autot_[paras] : std::string();
}

std::string AutoArvonta::arvo(int taso, Rnd& r) {
  if (autot_.empty()) return {};
  long long toleranssi = 0;
  for (int yritys = 0; yritys < ArvontaYrityksia; ++yritys) {
    // Each draw picks any index, including cars already tried or unreadable ones.
    std::size_t i = static_cast<std::size_t>(r.draw(static_cast<int>(autot_.size())));
    // The tolerance grows before the check, so the first draw already allows 400. After all 5000
    // draws it reaches 2,000,000.
    toleranssi += 400;
    const long long* p = hinta(i);
    if (p && hintaSopii(taso, *p, toleranssi)) return autot_[i];
  }
  return lahin(taso);
}

Kilpailijataulukot Arvonta(const std::string& pelaajanNimi, Rnd& r, Guard& g,
                           const std::function<void()>& edistys) {
  std::vector<std::string> autot;
  g.step([&] { autot = autoLista(); });
  AutoArvonta arvonta(std::move(autot), g);
  Kilpailijataulukot taulut{};
  files::WriteBatch erä;  // the 28 roster files are flushed together at the end
  for (int taso = 1; taso <= 7; ++taso) {
    // `sarjaTasolla` maps the tier to its index in the tables.
    int s = sarjaTasolla(taso);
    SarjaTaulukko& taulu = taulut[s];
    for (int k = 0; k < SarjanKuljettajat; ++k) {
      // The last row of tier 1 is the player, who gets no car.
      bool pelaaja = taso == 1 && k == SarjanKuljettajat - 1;
      taulu[k][sarake::Nimi] = pelaaja ? pelaajanNimi : arvoNimi(r);
      taulu[k][sarake::Pisteet] = std::string("0");
    }
    // Cars are drawn only after all the names of the tier, and horsepower after all the cars. This
    // fixes the order in which `r` is used.
    for (int k = 0; k < SarjanKuljettajat; ++k) {
      bool pelaaja = taso == 1 && k == SarjanKuljettajat - 1;
      taulu[k][sarake::Auto] = pelaaja ? std::string() : arvonta.arvo(taso, r);
    }
    for (int k = 0; k < SarjanKuljettajat; ++k) {
      taulu[k][sarake::Hp] = std::to_string(arvoHp(taso, r));
      // Called once per row, after the row's last cell is filled.
      if (edistys) edistys();
    }
    // The files only join the batch here; they are written together at `commit`.
    kirjoitaRosteri(s, taulu, true, erä);
  }
  erä.commit();
  return taulut;
}
