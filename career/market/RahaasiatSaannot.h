#pragma once
// The money screen's rules: the bank's loan and the sponsor offers.
//
// The loan is the record's `Velka`, saved beside the game; the bank charges
// no interest and sets no due date. It lends at most 5000 in all, at least
// 100 at a time. An amount that is not a number is refused as one under 100.
//
// Sponsor offers are the record's `Sponsorit` (name, fee as text), browsed by
// a 1-based position. The bonus of an offer is ten times its fee.
#include <string>
#include <string_view>
#include <vector>

class Rnd;
struct Pelitilanne;

// ---- bank -----------------------------------------------------------------------
enum class Laina { Lainattu, YliViidentuhannen, AlleSadan, EiEnempaa };

struct LainaTulos {
  Laina tila;
  std::string viesti;  // the notice
};

// "Hyväksy" of the bank with the amount box's text, a whole number (digits
// only; anything else is refused as no amount). On success `Raha` and
// `laina` grow by the amount; a refusal changes nothing.
LainaTulos lainaa(Pelitilanne& t, double& laina, std::string_view maara);

struct MaksuTulos {
  bool maksettu;
  std::string viesti;  // the notice
};

// "Maksa velat": the whole loan at once, when there is one and the money covers it.
MaksuTulos maksaVelat(Pelitilanne& t, double& laina);

// ---- sponsors ---------------------------------------------------------------------
// The bonus shown beside a fee text: ten times the fee ("27,5" -> "275").
std::string bonusTekstina(const std::string& maksu);

// Opening the sponsor panel on an empty list: one offer at once, a logo of
// `logot` at random with a fee of 1..100 (no series factor). Nothing happens
// when offers exist or there are no logos.
void lisaaAloitustarjous(Pelitilanne& t, const std::vector<std::string>& logot, Rnd& r);

// The fine for breaking the signed contract: 20 x `SponMaksu`.
int sopimussakko(const Pelitilanne& t);
// The question asked before the signed contract is broken.
std::string purkukysymys(const Pelitilanne& t);
inline constexpr const char* PurkuOtsikko = "Sopimuksen purkaminen";

struct Sopimus {
  bool allekirjoitettu;
  std::string viesti;  // a refusal's message box text, empty on success
  int kohta;           // the offer to show afterwards (1-based)
};

// Signs the offer at `kohta`. `purku` tells that a contract is signed already
// and the player agreed to break it: the fine is then paid first, and the
// signing is refused (nothing changes) when the money does not cover it.
// `SponMaksu` and `SponBonus` are the fee and the bonus rounded halves to
// even; the offer leaves the list unless it is the only one. The logo
// (`SponKuva`) is the caller's to set. A fee beyond any sponsor's
// (`rajat::Sponsorimaksu`) throws fault 6 before anything changes.
Sopimus allekirjoita(Pelitilanne& t, int kohta, bool purku);

struct Hylkays {
  bool hylatty;
  std::string viesti;  // the refusal's message box text
  int kohta;
};

// Rejects the offer at `kohta`; refused while two or fewer offers remain.
Hylkays hylkaa(Pelitilanne& t, int kohta);

// The logo file of a sponsor: "kuvat\sponsorit\<name>.jpg".
std::string sponsorinLogo(std::string_view nimi);
