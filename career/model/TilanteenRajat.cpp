/*
 * Checks a loaded career record against the ranges in `rajat` and reads a whole amount the player
 * typed. `rajanYlitys` passes each field to one `Tarkastus`, which keeps the name of the first
 * field that fails and ignores every later failure. Price lists are checked entry by entry, with
 * the entry's 0-based index in the reported name. `kokonainenSumma` trims blanks, accepts digits
 * only and caps the value at 10^15.
 */
#include "career/model/TilanteenRajat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "career/model/Pelitilanne.h"
#include "common/PrintForm.h"
#include "platform/Fault.h"

namespace {

// Walks the fields with their ranges; `ylitys` keeps the first field out.
struct Tarkastus {
  // Empty while every check passes. The first failing check sets it, and nothing replaces it after
  // that, so the report names the earliest field in check order.
  std::optional<std::string> ylitys;

  void kentta(bool ok, std::string_view nimi) {
    if (!ok && !ylitys) ylitys = std::string(nimi);
  }
  void kentta(bool ok, std::string_view nimi, std::size_t i) {
    // The index is 0-based. For example, a third sponsor out of range reads "Sponsorit(2)".
    if (!ok && !ylitys) ylitys = std::string(nimi) + "(" + std::to_string(i) + ")";
  }
  // Both bounds are inclusive. The long long parameters hold bounds such as 10LL * Sponsorimaksu
  // without int arithmetic.
  void valilla(long long v, long long lo, long long hi, std::string_view nimi) {
    kentta(v >= lo && v <= hi, nimi);
  }
};

// A price or fee held as text: when it is a number, within -hi..hi.
bool hintaValilla(const std::string& teksti, double hi) {
  // An amount that is a number passes when its absolute value is at most hi, so negative prices
  // are bounded too. Text that toNumber rejects with a Fault passes, because it is left to the
  // code that uses it.
  try {
    return std::fabs(printform::toNumber(teksti)) <= hi;
  } catch (const Fault&) {
    return true;
  }
}

void hinnat(Tarkastus& k, const std::vector<NimiJaHinta>& lista, double hi, std::string_view nimi) {
  for (std::size_t i = 0; i < lista.size(); ++i) k.kentta(hintaValilla(lista[i].hinta, hi), nimi, i);
}

}  // namespace

std::optional<std::string> rajanYlitys(const Pelitilanne& t) {
  Tarkastus k;
  // The isfinite test comes first so that NaN and infinity fail as well.
  k.kentta(std::isfinite(t.Raha) && std::fabs(t.Raha) <= rajat::Raha, "Raha");
  k.valilla(t.Kuukausi, 1, 12, "Kuukausi");
  k.valilla(t.Vuosi, 1, rajat::VuosiMax, "Vuosi");
  k.valilla(t.KaudenKisat, 0, rajat::KaudenKisatMax, "KaudenKisat");
  k.valilla(t.SponMaksu, 0, rajat::Sponsorimaksu, "SponMaksu");
  k.valilla(t.SponBonus, 0, 10LL * rajat::Sponsorimaksu, "SponBonus");
  k.valilla(t.AutojaYhteensa, 0, rajat::Luku, "AutojaYhteensa");
  k.valilla(t.Hp, -rajat::Luku, rajat::Luku, "Hp");
  k.valilla(t.Vaihteistoarvo, -rajat::Luku, rajat::Luku, "Vaihteistoarvo");
  k.valilla(t.Pitoarvo, -rajat::Luku, rajat::Luku, "Pitoarvo");
  k.valilla(t.Scrollaus, rajat::ScrollausMin, rajat::ScrollausMax, "Scrollaus");
  k.valilla(t.Paino, 0, rajat::Luku, "Paino");
  k.valilla(t.Vuosimalli, 0, rajat::VuosiMax, "Vuosimalli");
  // Cars bought before prices had a floor may carry a negative one.
  k.valilla(t.AutoHinta, -rajat::Hinta, rajat::Hinta, "AutoHinta");
  // The career number is counted on by one at every new career.
  k.valilla(t.TilanneNro, 0, std::numeric_limits<int>::max() - 1, "TilanneNro");
  // Each part class has its own upper bound, taken from `osaLuokat[i].editoriMax`. The name of a
  // failing class carries its index.
  for (std::size_t i = 0; i < OsaLuokkia; ++i)
    k.kentta(t.OsaRaja[i] >= 0 && t.OsaRaja[i] <= osaLuokat[i].editoriMax, "OsaRaja", i);
  k.valilla(t.Rajoitin, 0, rajat::RajoitinMax, "Rajoitin");
  // Boost is a float, so it must be finite and within 0..AhtopaineMax.
  k.kentta(std::isfinite(t.Ahtopaine) && t.Ahtopaine >= 0 && t.Ahtopaine <= rajat::AhtopaineMax,
           "Ahtopaine");
  k.valilla(t.Bensansyotto, 0, 2, "Bensansyotto");
  k.valilla(t.Sytytys, -rajat::SytytysMax, rajat::SytytysMax, "Sytytys");
  // These four fields share the range 0..100.
  k.valilla(t.MootHaj, 0, 100, "MootHaj");
  k.valilla(t.VaihtHaj, 0, 100, "VaihtHaj");
  k.valilla(t.TurbHaj, 0, 100, "TurbHaj");
  k.valilla(t.RenkHaj, 0, 100, "RenkHaj");
  hinnat(k, t.MyytavatOsat, rajat::Hinta, "MyytavatOsat");
  hinnat(k, t.MyytavatAutot, rajat::Hinta, "MyytavatAutot");
  hinnat(k, t.Sponsorit, rajat::Sponsorimaksu, "Sponsorit");
  return k.ylitys;
}

std::optional<long long> kokonainenSumma(std::string_view teksti) {
  // The cap, 10^15.
  constexpr long long Katto = 1000000000000000LL;
  const auto alku = teksti.find_first_not_of(' ');
  if (alku == std::string_view::npos) return std::nullopt;
  // Leading and trailing blanks are cut off; inner blanks stay and fail the digit test. For
  // example, "  42 " becomes "42", which reads 42, and "4 2" gives nothing.
  teksti = teksti.substr(alku, teksti.find_last_not_of(' ') - alku + 1);
  long long v = 0;
  for (char c : teksti) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at every digit keeps v at or below 10^15, so v * 10 never comes near long long's
    // limit. For example, a twenty-digit input reads 10^15.
    v = std::min(v * 10 + (c - '0'), Katto);
  }
  return v;
}
