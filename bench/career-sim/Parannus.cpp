#include "bench/career-sim/Parannus.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "career/arvio/Arvio.h"
#include "career/garage/SaadotSaannot.h"
#include "career/garage/TalliSaannot.h"
#include "career/garage/TekSaannot.h"
#include "career/garage/TyostoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/season/KisaTilaus.h"
#include "common/Guard.h"
#include "common/RaceOrder.h"
#include "common/Rnd.h"
#include "race/HeadlessRace.h"

namespace sim {

namespace {

using namespace ura;

// A part from the shop: its slot, its name and the price of its line.
struct Osa {
  int luokka;
  std::string nimi;
  int hinta;
};

// One purchase: a part, or a part with what it needs to pay off (a head for
// a new engine's cylinders, an intake for a twin carburettor, an exhaust or
// the wastegate screw for a turbo), or a machining step.
struct Muutos {
  std::vector<Osa> osat;
  const Tyosto* tyosto = nullptr;

  int hinta() const {
    int h = tyosto ? tyosto->hinta : 0;
    for (const Osa& o : osat) h += o.hinta;
    return h;
  }
};

// The slots whose part another slot's new part may need changed with it.
const std::vector<int>& liittyvat(int k) {
  using namespace luokka;
  static const std::array<std::vector<int>, OsaLuokkia> taulu = [] {
    std::array<std::vector<int>, OsaLuokkia> a;
    a[Moottori] = {Kansi, Kaasutin};
    a[Kaasutin] = {Imusarja};
    a[Imusarja] = {Kaasutin};
    a[Turbo] = {Pakosarja, Imusarja, Kaasutin};
    a[Pakosarja] = {Turbo};
    a[Vanteet] = {Kumit};
    return a;
  }();
  return taulu.at(static_cast<std::size_t>(k));
}

// The shop's lines per category, read once a visit: the body's limits do not
// change while the player shops.
using Valikoima = std::array<std::vector<std::string>, OsaLuokkia>;

Valikoima valikoima(const Pelitilanne& t) {
  Valikoima v;
  for (int k = 0; k < OsaLuokkia; ++k)
    if (!eiPeraa(t, k)) v[static_cast<std::size_t>(k)] = kaupanOsat(t, k);
  return v;
}

// A double click on the spare `osa` in the garage: the first click selects
// it, the second fits it.
bool asenna(Pelitilanne& u, const std::string& osa, Rnd& r) {
  const auto i = std::find(u.Varaosat.rbegin(), u.Varaosat.rend(), osa);
  if (i == u.Varaosat.rend()) return false;
  const auto sija = static_cast<std::size_t>(u.Varaosat.rend() - i - 1);
  valitseVaraosa(u, osa);
  return asennaVaraosa(u, sija, r).tulos == Asennus::Asennettu;
}

// The clicks of a purchase: buy in the shop, take the slot's part (and what
// hangs on it) off, fit the new part, fit back what came off where there is
// room, then the workshop. False when a step is refused.
bool tee(Pelitilanne& u, Kauppa& kauppa, const Muutos& m, Rnd& r) {
  for (const Osa& o : m.osat)
    if (osta(u, kauppa, luokanAvain(o.luokka), o.nimi, o.hinta).tulos != Osto::Ostettu)
      return false;
  std::vector<std::string> irti;
  for (const Osa& o : m.osat) {
    for (const IrrotusAskel& a : irrotusAskeleet(u, o.luokka)) {
      irti.push_back(u.Osa[static_cast<std::size_t>(a.luokka)]);
      irrotaOsa(u, a.luokka);
    }
    if (!asenna(u, o.nimi, r)) return false;
  }
  for (const std::string& osa : irti) {
    const int k = nimikkeenLuokka(osanNimike(osa));
    if (k >= 0 && u.Osa[static_cast<std::size_t>(k)].empty()) asenna(u, osa, r);
  }
  if (m.tyosto) {
    if (tyostonTila(u, *m.tyosto) != TyostonTila::Avoin) return false;
    if (tyosta(u, *m.tyosto) != TyostonTulos::Tehty) return false;
  }
  return true;
}

// ---- judging a car ------------------------------------------------------------------------

// How good the car is, by the strategy's measure; higher is better.
class Tuomari {
 public:
  Tuomari(Tapa tapa, int vastusHp, std::uint64_t siemen, const Ajopisteet& ajo)
      : tapa_(tapa), vastusHp_(vastusHp), siemen_(siemen), ajo_(ajo) {}

  // The power figure, with the ignition's and fuel's misfit and the gearing
  // to tell settings of equal power apart.
  static double teho(Pelitilanne& u) {
    laskeTekniikka(u);
    return u.Hp - 0.01 * u.HuonoSäätö + 0.0001 * u.Vaihteistoarvo;
  }

  // Races against a rival of the series' strength, the same draws for every
  // car judged: wins first, then the mean finishing tick.
  double kisa(Pelitilanne& u) const {
    laskeTekniikka(u);
    Rnd r(siemen_);
    double arvo = 0;
    for (int i = 0; i < Kisoja; ++i) {
      RaceOrder o;
      o.vastus = kisaVastustaja("", vastusHp_, r);
      o.auto_ = kisaAuto(u);
      o.rata = {1, 1, 25};
      kisa::Kuljettaja kuski;
      kuski.launchShare = ajo_.lahto;
      kuski.shiftShare = ajo_.vaihto;
      kuski.reactionTicks = kisa::drawReactionTicks(r, Jakso);
      const kisa::HeadlessOutcome out = kisa::runHeadless(o.files(), kuski, r, Jakso);
      arvo += (out.won ? 1000 : 0) - (out.finished ? out.finishTick : 3000);
    }
    return arvo / Kisoja;
  }

  double arvo(Pelitilanne& u) const { return tapa_ == Tapa::Jarkeva ? teho(u) : kisa(u); }

 private:
  static constexpr int Kisoja = 3;
  static constexpr double Jakso = 0.04;
  Tapa tapa_;
  int vastusHp_;
  std::uint64_t siemen_;
  Ajopisteet ajo_;
};

// ---- the adjustments screen -------------------------------------------------------------------

// The values a setting reaches with the screen's own steps, from the lowest up.
template <class Alas, class Ylos>
std::vector<int> askeleet(int alku, Alas alas, Ylos ylos) {
  int a = alku;
  for (int b = alas(a); b != a; b = alas(a)) a = b;
  std::vector<int> v{a};
  for (int b = ylos(a); b != a; b = ylos(a)) v.push_back(a = b);
  return v;
}

// Sets one setting to the value among `arvot` the measure likes best; on a
// tie the value that stays is the one tried first.
template <class Aseta, class Mittari>
void parasArvo(Pelitilanne& u, const std::vector<int>& arvot, Aseta aseta, Mittari mittari) {
  int paras = arvot.front();
  double parasArvo = -1e18;
  for (int a : arvot) {
    aseta(a);
    const double m = mittari(u);
    if (m > parasArvo) parasArvo = m, paras = a;
  }
  aseta(paras);
  laskeTekniikka(u);
}

// The settings that move the power figure (ignition, fuel feed, boost), each
// where the figure is best, as a player turns them on the screen.
void saada(Pelitilanne& u) {
  const auto sallittu = [&](SaatoKohta k) { return !saadonEste(u, k); };
  if (sallittu(SaatoKohta::Sytytys))
    parasArvo(u, askeleet(u.Sytytys, [](int a) { return sytytysAskel(a, -1); },
                          [](int a) { return sytytysAskel(a, 1); }),
              [&](int a) { u.Sytytys = a; }, &Tuomari::teho);
  for (int kierros = 0; kierros < 2; ++kierros) {
    if (sallittu(SaatoKohta::Bensansyotto))
      parasArvo(u, askeleet(u.Bensansyotto, [](int a) { return syottoAskel(a, -1); },
                            [](int a) { return syottoAskel(a, 1); }),
                [&](int a) { u.Bensansyotto = a; }, &Tuomari::teho);
    if (sallittu(SaatoKohta::Ahtopaineet)) {
      laskeTekniikka(u);
      const float maksimi = u.MaxAhtopaine;
      parasArvo(u, askeleet(static_cast<int>(u.Ahtopaine * 10 + 0.5f), ahtoAlas,
                            [&](int a) { return ahtoYlos(a, maksimi); }),
                [&](int a) { u.Ahtopaine = static_cast<float>(a) / 10; }, &Tuomari::teho);
    }
  }
}

// A setting the power figure cannot judge, set by `mittari`: the current
// value stays on a tie, when the screen can show it at all.
template <class Aseta, class Mittari>
void saadaAjaen(Pelitilanne& t, const Mittari& mittari, std::vector<int> arvot, int nyt,
                Aseta aseta) {
  if (const auto i = std::ranges::find(arvot, nyt); i != arvot.end())
    std::rotate(arvot.begin(), i, i + 1);
  parasArvo(t, arvot, aseta, mittari);
}

// The tyre pressure trades power for grip, and the rev limiter (once the
// workshop has freed it) trades pull in each gear for revs: the power figure
// cannot judge them, so they are set by what the car does on the strip (the
// expert's own runs) or by the quarter mile the garage's panel estimates
// (the sensible player). The screen's gauges start at 1.0 bar and 6000 rpm
// each time it opens; the limiter goes round in steps of 500.
template <class Mittari>
void saadaAjaen(Pelitilanne& t, const Mittari& mittari) {
  if (!saadonEste(t, SaatoKohta::Renkaat))
    saadaAjaen(t, mittari, askeleet(10, paineAlas, paineYlos),
               static_cast<int>(t.Rengaspaine * 10 + 0.5f),
               [&](int p) { t.Rengaspaine = static_cast<float>(p) / 10; });
  if (t.Tyostetty[tyosto::PoistaKierrostenRajoitin]) {
    std::vector<int> rajat{6000};
    for (int r = seuraavaRaja(6000); r != rajat.front(); r = seuraavaRaja(r)) rajat.push_back(r);
    saadaAjaen(t, mittari, rajat, t.Rajoitin * 250,
               [&](int rpm) { t.Rajoitin = rajoitinKoodi(rpm); });
  }
}

// The garage's estimate as a measure, higher is better.
double arvioMittari(Pelitilanne& u) {
  const std::optional<double> aika = arvioKokeilusta(u);
  return aika ? -*aika : -1e9;
}

// ---- the purchases on offer -------------------------------------------------------------------

std::vector<Muutos> ehdokkaat(const Pelitilanne& t, const Valikoima& v, float kaytettavissa) {
  std::vector<Osa> osat;
  for (int k = 0; k < OsaLuokkia; ++k) {
    const auto& rivit = v[static_cast<std::size_t>(k)];
    for (std::size_t i = 0; i < rivit.size(); ++i)
      if (rivit[i] != t.Osa[static_cast<std::size_t>(k)])
        osat.push_back({k, rivit[i], kaupanHinta(static_cast<int>(i))});
  }
  std::vector<Muutos> m;
  const auto lisaa = [&](Muutos u) {
    if (static_cast<float>(u.hinta()) <= kaytettavissa) m.push_back(std::move(u));
  };
  for (const Tyosto& o : tyostot)
    if (tyostonTila(t, o) == TyostonTila::Avoin) lisaa({{}, &o});
  for (const Osa& a : osat) {
    lisaa({{a}});
    if (static_cast<float>(a.hinta) >= kaytettavissa) continue;
    for (const Osa& b : osat)
      if (std::ranges::count(liittyvat(a.luokka), b.luokka)) lisaa({{a, b}});
    // Machining the part makes possible (the wastegate screw of a turbo, the
    // chip of an injection).
    for (const Tyosto& o : tyostot)
      if (tyostonTila(t, o) == TyostonTila::Mahdoton) lisaa({{a}, &o});
  }
  return m;
}

// The purchase tried on a copy of the record: the copy after it, or nothing
// when a step is refused or the car would not be ready.
std::optional<Pelitilanne> kokeile(const Pelitilanne& t, const Kauppa& kauppa, const Muutos& m,
                                   Rnd r) {
  Pelitilanne u = t;
  Kauppa k = kauppa;
  if (!tee(u, k, m, r)) return std::nullopt;
  saada(u);
  if (!tarkistaValmius(u).empty()) return std::nullopt;
  return u;
}

// The rivals' mean horsepower in the player's series, 100 without a table.
int sarjanHp(const Pelitilanne& t) {
  const int s = sarjaNimella(t.Divisioona);
  if (s < 0) return 100;
  long summa = 0;
  int n = 0;
  for (const KuljettajaRivi& rivi : t.Kilpailijat[static_cast<std::size_t>(s)]) {
    const std::string& hp = rivi[sarake::Hp];
    int arvo = 0;
    const auto [p, ec] = std::from_chars(hp.data(), hp.data() + hp.size(), arvo);
    if (ec != std::errc{} || rivi[sarake::Nimi] == t.PelaajanNimi || arvo <= 0 || arvo > 10000)
      continue;
    summa += arvo;
    ++n;
  }
  return n ? static_cast<int>(summa / n) : 100;
}

// The series tables are most of the record and no garage rule reads them:
// they stand aside while purchases are tried on copies.
class TaulutSivuun {
 public:
  explicit TaulutSivuun(Pelitilanne& t) : t_(t), taulut_(std::exchange(t.Kilpailijat, {})) {}
  ~TaulutSivuun() { t_.Kilpailijat = std::move(taulut_); }
  TaulutSivuun(const TaulutSivuun&) = delete;
  TaulutSivuun& operator=(const TaulutSivuun&) = delete;

 private:
  Pelitilanne& t_;
  Kilpailijataulukot taulut_;
};

std::string kuvaus(const Muutos& m) {
  std::string s;
  for (const Osa& o : m.osat) s += (s.empty() ? "" : " + ") + o.nimi;
  if (m.tyosto) s += (s.empty() ? "" : " + ") + std::string(m.tyosto->nimi);
  return s;
}

// The figures a purchase changes: the power figure (with the settings' misfit
// as the tie-break) and the rest the race reads for gearing and grip.
struct Arvio {
  double teho = 0, muut = 0;
};

Arvio arvioi(Pelitilanne& u) {
  const double teho = Tuomari::teho(u);
  return {teho, u.Vaihteistoarvo + u.Pitoarvo + 2 * u.Kiihtyvyys};
}

// The best purchase so far: the most gained per coin, by at least `Kynnys`.
struct Valinta {
  static constexpr double Kynnys = 0.5;
  const Muutos* m = nullptr;
  double suhde = 0, arvo = 0;

  void harkitse(const Muutos& ehdokas, double arvoJalkeen, double nyt) {
    if (arvoJalkeen < nyt + Kynnys) return;
    const double s = (arvoJalkeen - nyt) / ehdokas.hinta();
    if (s > suhde) m = &ehdokas, suhde = s, arvo = arvoJalkeen;
  }
};

// The expert races only the few purchases the figures make most promising:
// the most power per coin, and the most gearing and grip per coin among those
// that cost no power.
constexpr std::size_t Kisaan = 3;

std::vector<const Muutos*> lupaavimmat(std::vector<std::pair<Arvio, const Muutos*>> toimivat,
                                       const Arvio& ennen) {
  std::vector<const Muutos*> valitut;
  const auto ota = [&](auto lisa) {
    std::vector<std::pair<double, const Muutos*>> jono;
    for (const auto& [a, m] : toimivat)
      if (const double l = lisa(a); l > 0) jono.push_back({l / m->hinta(), m});
    std::ranges::sort(jono, [](const auto& x, const auto& y) { return x.first > y.first; });
    for (std::size_t i = 0; i < jono.size() && i < Kisaan; ++i)
      if (!std::ranges::count(valitut, jono[i].second)) valitut.push_back(jono[i].second);
  };
  ota([&](const Arvio& a) { return a.teho - ennen.teho; });
  ota([&](const Arvio& a) { return a.teho >= ennen.teho ? a.muut - ennen.muut : 0; });
  return valitut;
}

}  // namespace

Parannukset paranna(Pelitilanne& t, Rnd& r, Guard& g, float varaus, Tapa tapa,
                    const Ajopisteet& ajo) {
  Parannukset p;
  laskeTekniikka(t);
  p.hpEnnen = p.hpNyt = t.Hp;
  if (!t.autoKaytossa() || !valmiusPuute(t).empty()) return p;
  const Tuomari tuomari(tapa, sarjanHp(t), static_cast<std::uint64_t>(r.draw(1000000)), ajo);
  const float alussa = t.Raha;
  TaulutSivuun sivuun(t);
  g.step([&] {
    const Valikoima v = valikoima(t);
    Kauppa kauppa;
    saada(t);
    double nyt = tuomari.arvo(t);
    for (;;) {
      const std::vector<Muutos> tarjolla = ehdokkaat(t, v, t.Raha - varaus);
      const Arvio ennen = arvioi(t);
      std::vector<std::pair<Arvio, const Muutos*>> toimivat;
      for (const Muutos& m : tarjolla)
        if (std::optional<Pelitilanne> u = kokeile(t, kauppa, m, r))
          toimivat.push_back({arvioi(*u), &m});
      Valinta paras;
      if (tapa == Tapa::Jarkeva) {
        for (const auto& [a, m] : toimivat) paras.harkitse(*m, a.teho, nyt);
        // Power that comes this dear is worth less than saving for a car
        // that takes more.
        if (paras.suhde < ajo.saastoraja) break;
      } else {
        for (const Muutos* m : lupaavimmat(toimivat, ennen)) {
          std::optional<Pelitilanne> u = kokeile(t, kauppa, *m, r);
          paras.harkitse(*m, tuomari.kisa(*u), nyt);
        }
      }
      if (!paras.m || !tee(t, kauppa, *paras.m, r)) break;
      saada(t);
      tarkistaValmius(t);
      p.ostot.push_back(kuvaus(*paras.m));
      nyt = paras.arvo;
    }
    if (!p.ostot.empty() || t.Rengaspaine == 0) {
      if (tapa == Tapa::Asiantuntija)
        saadaAjaen(t, [&](Pelitilanne& u) { return tuomari.kisa(u); });
      else
        saadaAjaen(t, &arvioMittari);
    }
  });
  laskeTekniikka(t);
  p.kulutettu = alussa - t.Raha;
  p.hpNyt = t.Hp;
  return p;
}

}  // namespace sim
