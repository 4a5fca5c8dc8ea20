#include "career/arvio/Arvio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "race/HeadlessRace.h"

namespace {

// A board time ("12,4") as seconds; nothing for a time the race never set.
std::optional<double> sekunnit(const std::string& aika) {
  Guard hiljaa([](const Fault&) {});
  double s = 0;
  if (!hiljaa.step([&] { s = printform::toNumber(aika); }) || !(s > 0)) return std::nullopt;
  return s;
}

// The player's car of a race the opponent drives alone: it never starts,
// but the race reads it at start-up like any car.
KisaAuto seisovaAuto() {
  KisaAuto a;
  a.Hp = 50;
  a.Tyhjäkäynti = 6;
  a.Kiihtyvyys = 1;
  a.Vaihteita = 4;
  a.Vaihtoaika = 5;
  a.Rajoitin = 26;
  a.kunto = {100, 100, 100, 100};
  a.AaniTiedosto = "s";
  return a;
}

// A race whose car never reaches the line counts as slower than any that
// does: the median stands when most of the races finish.
constexpr double EiMaalissa = std::numeric_limits<double>::infinity();

std::optional<double> mediaani(std::vector<double> ajat) {
  if (ajat.empty()) return std::nullopt;
  std::sort(ajat.begin(), ajat.end());
  const double m = ajat[ajat.size() / 2];
  if (m == EiMaalissa) return std::nullopt;
  return m;
}

}  // namespace

RaceOrder arvioTilaus(const KisaAuto& a) {
  RaceOrder o;
  o.vastus = koeajoVastustaja();
  o.auto_ = a;
  o.rata = {1, 1, 25};
  return o;
}

std::optional<double> arvioituAika(const KisaAuto& a) {
  const DataFiles tilaus = arvioTilaus(a).files();
  std::vector<double> ajat;
  for (int siemen = 1; siemen <= ArvioAjoja; ++siemen) {
    Rnd r(static_cast<std::uint64_t>(siemen));
    kisa::Kuljettaja kuski;
    const kisa::HeadlessOutcome out = kisa::runHeadless(tilaus, kuski, r, ArvioJakso);
    if (out.faults > 0 || out.falseStart) return std::nullopt;
    ajat.push_back(out.finished ? sekunnit(out.aika).value_or(EiMaalissa) : EiMaalissa);
  }
  return mediaani(std::move(ajat));
}

std::optional<double> arvioKokeilusta(Pelitilanne& kokeilu) {
  if (!valmiusPuute(kokeilu).empty()) return std::nullopt;
  laskeTekniikka(kokeilu);
  return arvioituAika(kisaAuto(kokeilu));
}

std::optional<double> omaArvio(const Pelitilanne& t) {
  Pelitilanne kokeilu = t;
  return arvioKokeilusta(kokeilu);
}

KauppaArvio kauppaAutonArvio(const std::string& nimi, const AutoTiedot& a) {
  Pelitilanne kokeilu;
  Rnd r(0);
  // The purchase's own steps on a record of its own; the ignition, drawn at
  // a purchase, stands in the middle. The picture only marks a car in use.
  otaAutoKayttoon(kokeilu, nimi, a, Kuva::tavuista("arvio"), r);
  kokeilu.Sytytys = 0;
  KauppaArvio k;
  laskeTekniikka(kokeilu);
  if (!kokeilu.Osa[luokka::Moottori].empty()) k.teho = kokeilu.Hp;
  k.aika = arvioKokeilusta(kokeilu);
  return k;
}

std::optional<double> vastuksenAika(int hp, const VastusArvonta& arvonta) {
  std::vector<double> ajat;
  for (int siemen = 1; siemen <= VastusAjoja; ++siemen) {
    Rnd r(static_cast<std::uint64_t>(siemen));
    RaceOrder o;
    o.vastus = arvonta(hp, r);
    // The opponent drives alone: the player's car never leaves the line.
    o.vastus.autoNimi.clear();
    o.auto_ = seisovaAuto();
    o.rata = {1, 1, 25};
    kisa::Katsoja katsoja;
    const kisa::HeadlessOutcome out = kisa::runHeadless(o.files(), katsoja, r, ArvioJakso);
    if (out.faults > 0) return std::nullopt;
    ajat.push_back(sekunnit(out.vastusAika).value_or(EiMaalissa));
  }
  return mediaani(std::move(ajat));
}

std::optional<double> kisaVastuksenAika(int hp) {
  return vastuksenAika(hp, [](int h, Rnd& r) { return kisaVastustaja("", h, r); });
}

KauppaArvio ArvioMuisti::kauppaAuto(const std::string& nimi, const AutoTiedot& a) {
  std::string sisalto;
  for (const std::string& rivi : autoTiedotRiveiksi(a)) sisalto += rivi + '\n';
  auto [i, uusi] = autot_.try_emplace({nimi, std::move(sisalto)});
  if (uusi) {
    i->second = kauppaAutonArvio(nimi, a);
    ++laskettuja_;
  }
  return i->second;
}

std::optional<double> ArvioMuisti::kisaVastus(int hp) {
  auto [i, uusi] = vastukset_.try_emplace(hp);
  if (uusi) {
    i->second = kisaVastuksenAika(hp);
    ++laskettuja_;
  }
  return i->second;
}

std::optional<double> ArvioMuisti::kuljettaja(const KuljettajaRivi& rivi, const Pelitilanne& t) {
  if (rivi[sarake::Nimi] == t.PelaajanNimi) return omaArvio(t);
  const double hp = pisteetArvona(rivi[sarake::Hp]);
  // Beyond any whole number the race holds: no race, no time.
  if (!(std::abs(hp) < 1e6)) return std::nullopt;
  return kisaVastus(static_cast<int>(hp));
}

std::string aikaTekstina(std::optional<double> aika) {
  if (!aika) return EiArviota;
  char teksti[32];
  std::snprintf(teksti, sizeof teksti, "%.1f s", *aika);
  std::string s = teksti;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}
