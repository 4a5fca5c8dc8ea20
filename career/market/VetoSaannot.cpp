/*
 * Implements the coupon rules that the betting screen calls: odds drawn as texts, ticks set and
 * counted, the win sum figured, the stake stepped, acceptance charging the money, and the run
 * drawing each row's winner and settling it. Every number on the coupon is kept as text and read
 * through `luku`, so a stake or odd that is not a number becomes a refusal, a "0" or a stake left
 * alone, never an exception. `hyvaksy` and `suorita` share the coupon's `hyvaksytty` flag:
 * acceptance sets it after charging, and the run pays only while it is set and then clears it.
 */
#include "career/market/VetoSaannot.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "platform/Fault.h"

namespace {

// Reads a coupon text as a number; the Fault that printform::toNumber throws for a non-number
// becomes an empty result, so each caller decides what a bad text means.
std::optional<double> luku(const std::string& teksti) {
  try {
    return printform::toNumber(teksti);
  } catch (const Fault&) {
    return std::nullopt;
  }
}

// Builds one odd as "<whole>,<digit>0": for example draws of 2 and 5 give "2,50".
std::string kerroinTekstina(Rnd& r) {
  const int kokonaiset = r.draw(3, 1);
  const int kymmenykset = r.draw(9);
  return std::to_string(kokonaiset) + "," + std::to_string(kymmenykset) + "0";
}

// True when v fits a signed 16-bit integer (-32768..32767).
bool mahtuu16(long long v) {
  return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

// The stake changed by `muutos` when `sallittu` holds for its value.
template <class Ehto>
void muutaPanosta(Kuponki& k, double muutos, Ehto sallittu) {
  // The new stake is written back in printform::shown form, so stepping "100" down stores the
  // shown text of 90.
  const std::optional<double> arvo = luku(k.panos);
  if (arvo && sallittu(*arvo)) k.panos = printform::shown(*arvo + muutos);
}

// One row's outcome: draws from both odds until they differ; "2" wins with
// the larger draw.
int arvoVoittaja(const std::array<std::string, 2>& kertoimet, Rnd& r) {
  // An odd that cannot be read counts as 0, so that side's draw is always 0.
  const double k1 = luku(kertoimet[0]).value_or(0), k2 = luku(kertoimet[1]).value_or(0);
  // At most 1000 rounds, so odds that keep drawing equal values cannot loop forever.
  for (int kierros = 0; kierros < 1000; ++kierros) {
    const auto p1 = static_cast<long long>(std::floor(k1 * 10 * r.rnd()));
    const auto p2 = static_cast<long long>(std::floor(k2 * 10 * r.rnd()));
    if (p1 != p2) return p2 > p1 ? 2 : 1;
  }
  // Both odds below 0,1 can never differ; such a row goes to side "1".
  return 1;
}

}  // namespace

Kuponki::Kuponki() {
  // Both sides of every row read "1,5" until arvoKertoimet draws real odds.
  for (auto& rivi : kertoimet) rivi = {"1,5", "1,5"};
}

void arvoKertoimet(Kuponki& k, Rnd& r) {
  for (auto& rivi : k.kertoimet) {
    rivi[0] = kerroinTekstina(r);
    rivi[1] = kerroinTekstina(r);
  }
}

std::vector<std::string> arvoNimet(Pelitilanne& t) {
  SarjaTaulukko& mm = t.Kilpailijat[0];
  // mm is a reference, so the sort reorders the career's own table in place.
  jarjestaSarja(mm);
  std::vector<std::string> nimet;
  for (const KuljettajaRivi& rivi : mm) nimet.push_back(rivi[sarake::Nimi]);
  return nimet;
}

void asetaRasti(Kuponki& k, int rivi, int puoli, bool paalla) {
  // at() throws std::out_of_range for a row outside 0..8 instead of writing past the array.
  int& rasti = k.rasti.at(static_cast<std::size_t>(rivi));
  // Unticking clears the row only while it holds this side: if box 2 took the row from box 1, the
  // unticking of box 1 leaves the 2.
  if (paalla)
    rasti = puoli;
  else if (rasti == puoli)
    rasti = 0;
}

int rasteja(const Kuponki& k) {
  int n = 0;
  for (int rasti : k.rasti) n += rasti != 0;
  return n;
}

void tyhjenna(Kuponki& k) { k.rasti.fill(0); }

std::string voittosumma(const Kuponki& k) {
  // The sum is rounded after each addition: ticks on 2,50 then 1,50 give 2 (2.5 halves to even),
  // then 2 + 1.5 = 3.5 rounds to 4.
  long long summa = 0;
  for (int i = 0; i < VetoRiveja; ++i) {
    const int rasti = k.rasti[static_cast<std::size_t>(i)];
    if (rasti == 0) continue;
    const std::optional<double> kerroin = luku(k.kertoimet[static_cast<std::size_t>(i)][rasti - 1]);
    // One unreadable ticked odd makes the whole figure "0".
    if (!kerroin) return "0";
    summa = printform::roundHalfEven(static_cast<double>(summa) + *kerroin);
    if (!mahtuu16(summa)) return "0";
  }
  const std::optional<double> panos = luku(k.panos);
  // The bound keeps an enormous stake out of the rounding to a whole number.
  if (!panos || std::fabs(*panos) > 1e9) return "0";
  const long long kokonainen = printform::roundHalfEven(*panos);
  if (!mahtuu16(kokonainen)) return "0";
  // Both factors fit 16 bits, so the product cannot overflow long long; a stake of 100 with sum 4
  // gives "400".
  const long long tulo = kokonainen * summa;
  return mahtuu16(tulo) ? std::to_string(tulo) : "0";
}

void panosAlas(Kuponki& k) {
  // A stake of 100 steps down through 90 ... 30 to 20 and stops there; 25 steps once, to 15.
  muutaPanosta(k, -10, [](double v) { return v > 20; });
}

void panosYlos(Kuponki& k) {
  muutaPanosta(k, 10, [](double v) { return v < 9990; });
}

HyvaksyntaTulos hyvaksy(Pelitilanne& t, Kuponki& k) {
  if (k.hyvaksytty)
    return {Hyvaksynta::JoHyvaksytty, "Kuponki on jo hyväksytty. Suorita ajo ennen seuraavaa kuponkia."};
  const std::optional<double> panos = luku(k.panos);
  if (!panos)
    return {Hyvaksynta::EiNumero, "Kirjoita panokseski summa. Kirjaimet tai merkit eivät kelpaa"};
  // Only the whole part is checked and charged: a stake of "12,7" counts as 12.
  const double kokonainen = std::floor(*panos);
  if (kokonainen > t.Raha) {
    // The stake becomes the player's money, so the next press is checked against what they have.
    k.panos = printform::shownSingle(t.Raha);
    return {Hyvaksynta::YliRahan, "Panos ylittää rahatilanteesi"};
  }
  if (kokonainen < 5) {
    k.panos = "5";
    return {Hyvaksynta::AlleViiden, "Panoksen tulee olla yli 5"};
  }
  // At least three ticked rows are needed; unticked rows never count.
  if (rasteja(k) <= 2)
    return {Hyvaksynta::LiianVahanKohteita, "Kupongissa tulee olla yli 3 veikkauskohdetta"};
  // The money is charged before the flag is set, and only on this path, so a refusal above moves
  // nothing.
  t.Raha -= static_cast<float>(kokonainen);
  k.hyvaksytty = true;
  return {Hyvaksynta::Hyvaksytty, "Kuponki hyväksytty"};
}

AjonTulos suorita(Pelitilanne& t, Kuponki& k, Rnd& r) {
  // The result starts right; only a ticked row whose side lost makes it wrong.
  AjonTulos tulos{true, "", 0, ""};
  for (int i = 0; i < VetoRiveja; ++i) {
    const int voittaja = arvoVoittaja(k.kertoimet[static_cast<std::size_t>(i)], r);
    tulos.rivi += " " + std::to_string(voittaja);
    const int rasti = k.rasti[static_cast<std::size_t>(i)];
    if (rasti != 0 && rasti != voittaja) tulos.oikein = false;
  }
  if (tulos.oikein && k.hyvaksytty) {
    // An unreadable stake pays 0.
    tulos.maksettu = static_cast<float>(luku(k.panos).value_or(0));
    t.Raha += tulos.maksettu;
  }
  tulos.viesti = (tulos.oikein ? "Veikkaus kuponkisi meni oikein! Oikea veikkausrivi : "
                               : "Veikkaus kuponkisi meni väärin. Oikea veikkausrivi : ") +
                 tulos.rivi;
  // Cleared on every run, right or wrong, so the next coupon can be accepted.
  k.hyvaksytty = false;
  return tulos;
}
