/*
 * Rows come from autoRivit with their estimates cached in ArvioMuisti. jarjestaAutot orders them
 * in place by one column, and autoRiviTekstina turns each into the list's tab-separated entry.
 */
#include "career/arvio/Autolista.h"

#include <algorithm>

#include "career/arvio/Arvio.h"
#include "career/market/AutotSaannot.h"
#include "common/CarFiles.h"

std::string naytettavaNimi(const std::string& tiedosto, const AutoTiedot& a) {
  if (!a.AutoNimi.empty()) return a.AutoNimi;
  std::string n = tiedosto;
  std::replace(n.begin(), n.end(), '_', ' ');
  return n;
}

std::vector<AutoRivi> autoRivit(const std::vector<std::string>& tiedostot, ArvioMuisti& muisti) {
  std::vector<AutoRivi> rivit;
  // One AutoTiedot serves every file, passed to tarjottavaAuto before each row; a file it rejects
  // adds no row.
  AutoTiedot a;
  for (const std::string& tiedosto : tiedostot) {
    if (!tarjottavaAuto(tiedosto, a)) continue;
    const KauppaArvio k = muisti.kauppaAuto(tiedosto, a);
    rivit.push_back({tiedosto, naytettavaNimi(tiedosto, a), kauppahinta(a), a.Vuosimalli, k.teho, k.aika});
  }
  return rivit;
}

namespace {

// -1, 0, 1 as a is before, with or after b; nothing (a dash) after any figure.
template <class T>
int vertaa(const std::optional<T>& a, const std::optional<T>& b, bool laskeva) {
  // A missing figure sorts after a present one in either direction: a present and b missing gives
  // -1, both missing gives 0.
  if (!a || !b) return a ? -1 : b ? 1 : 0;
  if (*a == *b) return 0;
  // Descending flips the less-than test: with laskeva true, 3 against 5 gives 1, so 5 comes first.
  return (*a < *b) != laskeva ? -1 : 1;
}

}  // namespace

void jarjestaAutot(std::vector<AutoRivi>& rivit, AutoSarake sarake, bool laskeva) {
  std::stable_sort(rivit.begin(), rivit.end(), [&](const AutoRivi& a, const AutoRivi& b) {
    switch (sarake) {
      case AutoSarake::Nimi:
        return vertaa<std::string>(a.nimi, b.nimi, laskeva) < 0;
      case AutoSarake::Hinta:
        return vertaa<int>(a.hinta, b.hinta, laskeva) < 0;
      case AutoSarake::Vuosi:
        return vertaa<int>(a.vuosi, b.vuosi, laskeva) < 0;
      case AutoSarake::Teho:
        return vertaa(a.teho, b.teho, laskeva) < 0;
      case AutoSarake::Aika:
        return vertaa(a.aika, b.aika, laskeva) < 0;
    }
    return false;
  });
}

// A missing power or time prints as the dash.
std::string autoRiviTekstina(const AutoRivi& r) {
  return r.nimi + '\t' + std::to_string(r.hinta) + '\t' + std::to_string(r.vuosi) + '\t' +
         (r.teho ? std::to_string(*r.teho) + " Hp" : EiArviota) + '\t' + aikaTekstina(r.aika);
}
