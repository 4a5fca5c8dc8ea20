/*
 * Implements the bank and sponsor rules as free functions over the game record. Each one checks
 * its input, changes `t` only when it accepts, and returns a struct with a status and the text the
 * screen shows. The sponsor rules also return the 1-based offer to display next. The loan is
 * passed by reference beside `t`, so the caller chooses which value holds it. Fee texts are parsed
 * with printform::toNumber, and an unreadable one counts as 0.
 */
#include "career/market/RahaasiatSaannot.h"

#include <algorithm>
#include <cmath>

#include "career/model/Pelitilanne.h"
#include "career/model/TilanteenRajat.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "platform/Fault.h"

namespace {

constexpr double SuurinLaina = SuurinVelka;
constexpr double PieninLaina = 100;

// A parse Fault becomes 0, so an unreadable fee gives fee 0 and bonus "0".
double lukuTaiNolla(std::string_view teksti) {
  try {
    return printform::toNumber(teksti);
  } catch (const Fault&) {
    return 0;
  }
}

// The position after an offer left the list: first brought down to the new
// end, then one back unless it is the first.
int kohtaPoiston(int kohta, int tarjouksia) {
  // Examples: position 4 with 3 offers left becomes 3, then 2. Position 1 stays 1, and with no
  // offers left the result is 1.
  const int uusi = std::clamp(kohta, 1, std::max(tarjouksia, 1));
  return uusi > 1 ? uusi - 1 : 1;
}

}  // namespace

// Checks run in order: parse, amount above the cap, amount under 100, then the floored loan plus
// the amount against the cap.
LainaTulos lainaa(Pelitilanne& t, double& laina, std::string_view maara) {
  // Whole units only: "1e3" or "4000,99" is no amount the bank lends.
  const std::optional<long long> summa = kokonainenSumma(maara);
  if (!summa) return {Laina::AlleSadan, "Mitä järkeä on lainata pankista alle satasta?"};
  const double a = static_cast<double>(*summa);
  if (a > SuurinLaina) return {Laina::YliViidentuhannen, "Pankki ei suostu lainaamaan sinulle enempää kuin 5000"};
  if (a < PieninLaina) return {Laina::AlleSadan, "Mitä järkeä on lainata pankista alle satasta?"};
  if (std::floor(laina) + std::floor(a) > SuurinLaina)
    return {Laina::EiEnempaa, "Turhaan yrität pankilta kerjätä rahaa. Pankki ei lainaa sinulle enempää."};
  t.Raha += static_cast<float>(a);
  // The loan's fraction is dropped: a loan of 300.9 plus 200 becomes 500. The message echoes
  // `maara` as typed.
  laina = std::floor(laina) + a;
  return {Laina::Lainattu, "Lainasit juuri pankista " + std::string(maara) + " käteistä"};
}

MaksuTulos maksaVelat(Pelitilanne& t, double& laina) {
  // A loan under 1, such as 0.5, counts as none. Repayment is all or nothing.
  if (laina < 1) return {false, "Et ole edes ottanut lainaa pankilta!"};
  if (t.Raha < laina) return {false, "Sinulla ei ole niin paljoa rahaa"};
  t.Raha -= static_cast<float>(laina);
  laina = 0;
  return {true, "Velkasi on maksettu"};
}

std::string bonusTekstina(const std::string& maksu) { return printform::shown(lukuTaiNolla(maksu) * 10); }

void lisaaAloitustarjous(Pelitilanne& t, const std::vector<std::string>& logot, Rnd& r) {
  if (!t.Sponsorit.empty() || logot.empty()) return;
  // The fee comes from std::to_string of a whole draw, so it has no decimal part.
  const std::string& nimi = logot[static_cast<std::size_t>(r.draw(static_cast<int>(logot.size())))];
  t.Sponsorit.push_back({nimi, std::to_string(r.draw(100, 1))});
}

// For example, a fee of 35 per race gives a fine of 700.
int sopimussakko(const Pelitilanne& t) { return 20 * t.SponMaksu; }

std::string purkukysymys(const Pelitilanne& t) {
  return "Sinulla on vielä edellinen sopimus voimassa. Tämänhetkinen sponsorisi maksaa " +
         std::to_string(t.SponMaksu) + " voitosta. Sopimuksen rikkomisesta joudut maksamaan sakkoa : " +
         std::to_string(sopimussakko(t)) + ". Haluatko varmasti perua sopimuksen?";
}

Sopimus allekirjoita(Pelitilanne& t, int kohta, bool purku) {
  const int tarjouksia = static_cast<int>(t.Sponsorit.size());
  // Not signed and no message. The position is clamped, e.g. 5 with 3 offers gives 3, and an empty
  // list gives 1.
  if (kohta < 1 || kohta > tarjouksia) return {false, "", std::clamp(kohta, 1, std::max(tarjouksia, 1))};
  // A fee no sponsor offers (an edited list) changes nothing: fault 6.
  const double maksu = lukuTaiNolla(t.Sponsorit[static_cast<std::size_t>(kohta - 1)].hinta);
  // Written as a negated <=, so a NaN fee also fails the check. The throw comes before any change
  // to `t`.
  if (!(std::fabs(maksu) <= rajat::Sponsorimaksu))
    throw Fault(fault::Overflow, t.Sponsorit[static_cast<std::size_t>(kohta - 1)].hinta);
  if (purku) {
    if (t.Raha < static_cast<float>(sopimussakko(t))) return {false, "Ei sinulla ole varaa perua sopimusta!", kohta};
    t.Raha -= static_cast<float>(sopimussakko(t));
  }
  // Halves round to even: 27.5 gives 28 and 22.5 gives 22. The bonus is rounded from ten times the
  // fee, e.g. 275.
  t.SponMaksu = static_cast<int>(printform::roundHalfEven(maksu));
  t.SponBonus = static_cast<int>(printform::roundHalfEven(maksu * 10));
  // The only offer is kept on the list, and the position stays.
  if (tarjouksia == 1) return {true, "", kohta};
  // For example, signing offer 3 of 3 leaves 2, and kohtaPoiston(3, 2) returns 1.
  t.Sponsorit.erase(t.Sponsorit.begin() + (kohta - 1));
  return {true, "", kohtaPoiston(kohta, tarjouksia - 1)};
}

Hylkays hylkaa(Pelitilanne& t, int kohta) {
  const int tarjouksia = static_cast<int>(t.Sponsorit.size());
  // Refusing at two or fewer means a rejection never leaves fewer than two offers.
  if (tarjouksia <= 2) return {false, "Jätä varalle ainakin muutama tarjous!", kohta};
  const int poistettava = std::clamp(kohta, 1, tarjouksia);
  t.Sponsorit.erase(t.Sponsorit.begin() + (poistettava - 1));
  return {true, "", kohtaPoiston(poistettava, tarjouksia - 1)};
}

std::string sponsorinLogo(std::string_view nimi) { return "kuvat\\sponsorit\\" + std::string(nimi) + ".jpg"; }
