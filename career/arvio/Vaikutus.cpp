/*
 * Tries a shop part or a workshop operation on copies of the record; the record passed in is only
 * read. Both paths end in muutokset, which recomputes each copy, compares every figure of luvut
 * and adds the estimated time. osanVaikutus takes off the slot's part and what hangs on it, fits
 * the new part and refits what came off where it still goes. Parts that stay off lead the lines.
 * tyostonVaikutus checks the operation's state and marks it done on the copy.
 */
#include "career/arvio/Vaikutus.h"

#include <functional>
#include <optional>

#include "career/arvio/Arvio.h"
#include "career/garage/TalliSaannot.h"
#include "career/garage/TyostoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Rnd.h"

namespace {

using namespace ura;

// A figure of the car as the lines show it, with its unit.
struct Luku {
  const char* nimi;
  std::function<std::string(const Pelitilanne&)> arvo;
};

// An empty unit adds no space: (5, "") gives "5", and (68, "Hp") gives "68 Hp".
std::string kokonaisluku(int v, const char* yksikko) {
  return std::to_string(v) + (*yksikko ? " " : "") + yksikko;
}

const std::vector<Luku>& luvut() {
  // Built once on the first call; the order here is the order of the lines.
  static const std::vector<Luku> l = {
      {"Teho", [](const Pelitilanne& u) { return kokonaisluku(u.Hp, "Hp"); }},
      {"Teho turbolla",
       [](const Pelitilanne& u) { return u.Turbollinen ? kokonaisluku(turboHpArvio(u), "Hp") : "–"; }},
      {"Max ahtopaine",
       [](const Pelitilanne& u) { return u.Turbollinen ? singleNaytolla(u.MaxAhtopaine) + " Bar" : "–"; }},
      {"Vaihteita", [](const Pelitilanne& u) { return kokonaisluku(u.Vaihteita, ""); }},
      // A change takes this many ticks of the race, 0.2 s each.
      {"Vaihtoaika",
       [](const Pelitilanne& u) { return aikaTekstina(u.Vaihtoaika * 0.2); }},
      {"Välitys", [](const Pelitilanne& u) { return kokonaisluku(u.Vaihteistoarvo, ""); }},
      {"Pito", [](const Pelitilanne& u) { return kokonaisluku(u.Pitoarvo, ""); }},
      {"Kiihtyvyys", [](const Pelitilanne& u) { return singleNaytolla(static_cast<float>(u.Kiihtyvyys)); }},
      {"Bensansaanti", [](const Pelitilanne& u) { return u.HuonoSäätö == 0 ? "Sopiva" : "Tukehtuu"; }},
  };
  return l;
}

// The lines of what changes from `ennen` to `jalkeen` (both computed afresh).
std::vector<std::string> muutokset(Pelitilanne ennen, Pelitilanne jalkeen) {
  // Both records are copies taken by value, so recomputing them cannot reach the caller's records.
  laskeTekniikka(ennen);
  laskeTekniikka(jalkeen);
  std::vector<std::string> r;
  for (const Luku& l : luvut()) {
    const std::string a = l.arvo(ennen), b = l.arvo(jalkeen);
    if (a != b) r.push_back(std::string(l.nimi) + " : " + a + " → " + b);
  }
  // This line stands only for the figures; the time line follows in every case, with a single time
  // when it is unchanged.
  if (r.empty()) r.emplace_back("Ei muutosta lukuihin");
  const std::string a = aikaTekstina(arvioKokeilusta(ennen)), b = aikaTekstina(arvioKokeilusta(jalkeen));
  r.push_back(std::string(ArvioOtsake) + " : " + (a == b ? a : a + " → " + b));
  return r;
}

// A spare at the end of the stock goes on; the ignition stays as it was.
AsennusTulos asennaKokeeksi(Pelitilanne& u, const std::string& osa) {
  u.Varaosat.push_back(osa);
  valitseVaraosa(u, osa);
  // Kept and restored around the fitting, because fitting a new engine draws the ignition anew.
  const int sytytys = u.Sytytys;
  Rnd r(0);
  // The spare just pushed is the last one, so its index is size - 1.
  AsennusTulos tulos = asennaVaraosa(u, u.Varaosat.size() - 1, r);
  u.Sytytys = sytytys;
  return tulos;
}

const char* tarpeenPuute(const Pelitilanne& t, TyostonTarve tarve) {
  switch (tarve) {
    case TyostonTarve::Kori: return "ei autoa";
    case TyostonTarve::Moottori: return "ei moottoria";
    case TyostonTarve::Kansi: return "ei kantta";
    case TyostonTarve::Kaasutin: return "ei kaasutinta";
    case TyostonTarve::Ruisku: return "ei ruiskua";
    case TyostonTarve::Turbo: return "ei turboa";
    case TyostonTarve::Perä: return t.Vetotapa == "Etuveto" ? "etuvetoinen auto" : "ei perää";
  }
  return "";
}

}  // namespace

Vaikutus osanVaikutus(const Pelitilanne& t, const std::string& osa) {
  Vaikutus v;
  const int k = nimikkeenLuokka(osanNimike(osa));
  if (!t.autoKaytossa()) {
    v.este = "ei sovi: ei autoa";
    return v;
  }
  if (k < 0) {
    v.este = "ei sovi: tuntematon osa";
    return v;
  }
  Pelitilanne u = t;
  std::vector<std::string> irti;
  // Parts of other slots that come off are remembered for refitting; the slot's own old part is
  // dropped.
  for (const IrrotusAskel& a : irrotusAskeleet(u, k)) {
    if (a.luokka != k) irti.push_back(u.Osa[a.luokka]);
    irrotaOsa(u, a.luokka);
  }
  const AsennusTulos tulos = asennaKokeeksi(u, osa);
  if (tulos.tulos != Asennus::Asennettu) {
    // The short reason is preferred; the full message is used only when no reason is given.
    v.este = "ei sovi: " + (tulos.syy.empty() ? tulos.viesti : tulos.syy);
    return v;
  }
  std::vector<std::string> jaaIrti;
  for (const std::string& takaisin : irti) {
    const AsennusTulos t2 = asennaKokeeksi(u, takaisin);
    if (t2.tulos != Asennus::Asennettu)
      jaaIrti.push_back(takaisin + " jää irti" + (t2.syy.empty() ? "" : " (" + t2.syy + ")"));
  }
  v.rivit = muutokset(t, u);
  v.rivit.insert(v.rivit.begin(), jaaIrti.begin(), jaaIrti.end());
  return v;
}

Vaikutus tyostonVaikutus(const Pelitilanne& t, const Tyosto& o) {
  Vaikutus v;
  switch (tyostonTila(t, o)) {
    case TyostonTila::Mahdoton:
      v.este = std::string("ei mahdollinen: ") + tarpeenPuute(t, o.tarve);
      return v;
    case TyostonTila::Tehty:
      v.este = "tehty jo";
      return v;
    case TyostonTila::Avoin:
      break;
  }
  Pelitilanne u = t;
  // Only the flag is set on the copy; muutokset recomputes the copy with it set.
  u.Tyostetty[o.lippu] = true;
  v.rivit = muutokset(t, u);
  return v;
}
