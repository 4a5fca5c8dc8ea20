#include "bench/career-sim/Ura.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "bench/career-sim/Parannus.h"
#include "career/arvio/Arvio.h"
#include "career/garage/TalliSaannot.h"
#include "career/garage/TallissaSaannot.h"
#include "career/market/AutotSaannot.h"
#include "career/market/RahaasiatSaannot.h"
#include "career/market/Sponsoritarjous.h"
#include "common/CarFiles.h"
#include "career/model/Pelitilanne.h"
#include "career/model/Series.h"
#include "career/model/TechnicalModel.h"
#include "career/season/Arvonta.h"
#include "career/season/KaudenVaihto.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Kisapaiva.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/RaceOrder.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "race/HeadlessRace.h"

#include <unistd.h>

namespace sim {

const char* nimi(Strategia s) {
  switch (s) {
    case Strategia::Idle: return "idle";
    case Strategia::Halvin: return "cheapest";
    case Strategia::Jarkeva: return "sensible";
    case Strategia::Asiantuntija: return "expert";
  }
  return "";
}

const char* nimi(Vaikeus v) {
  switch (v) {
    case Vaikeus::Helppo: return "Helppo";
    case Vaikeus::Normaali: return "Normaali";
    case Vaikeus::Vaikea: return "Vaikea";
  }
  return "";
}

float aloitusraha(Vaikeus v) {
  switch (v) {
    case Vaikeus::Helppo: return 20000;
    case Vaikeus::Normaali: return 10000;
    case Vaikeus::Vaikea: return 5000;
  }
  return 0;
}

int sarjanTaso(const std::string& sarja) {
  for (int i = 0; i < SarjojenMaara; ++i)
    if (sarja == sarjat[i].nimi) return SarjojenMaara - 1 - i;
  return -1;
}

namespace {

constexpr double Jakso = 0.04;  // the race's default game speed

// Dearer power than one horsepower for 300 coins is not bought: the money is
// kept for a car that can become stronger.
constexpr double Saastoraja = 1.0 / 300;

// How the strategy's driver drives: the expert finds the car's best launch
// and change points, everyone else drives by the book.
using Ajotapa = Ajopisteet;

kisa::Kuljettaja kuljettaja(const Ajotapa& tapa, Rnd& r) {
  kisa::Kuljettaja k;
  k.launchShare = tapa.lahto;
  k.shiftShare = tapa.vaihto;
  k.reactionTicks = kisa::drawReactionTicks(r, Jakso);
  return k;
}

// A car's strength as a player learns it on the strip: races against an
// invisible rival of `hp`, the wins and the mean finish.
struct Koe {
  int voitot = 0;
  double aika = 0;
  bool operator<(const Koe& o) const {
    return voitot != o.voitot ? voitot < o.voitot : aika > o.aika;
  }
};

Koe koeaja(const KisaAuto& a, const Ajotapa& tapa, int hp, int kertoja, std::uint64_t siemen) {
  Koe k;
  Rnd r(siemen);
  for (int i = 0; i < kertoja; ++i) {
    RaceOrder o;
    o.vastus = kisaVastustaja("", hp, r);
    o.auto_ = a;
    o.rata = {1, 1, 25};
    kisa::Kuljettaja driver = kuljettaja(tapa, r);
    const kisa::HeadlessOutcome out = kisa::runHeadless(o.files(), driver, r, Jakso);
    k.voitot += out.won;
    k.aika += out.finished ? out.finishTick : 3000;
  }
  k.aika /= kertoja;
  return k;
}

// The best launch and change points for a car, tried on the strip.
Ajotapa parasAjotapa(const KisaAuto& a, int hp) {
  Ajotapa paras;
  Koe parasKoe = koeaja(a, paras, hp, 6, 11);
  for (double lahto : {0.5, 0.65, 0.8, 0.95})
    for (double vaihto : {0.8, 0.88, 0.95, 1.0}) {
      const Ajotapa tapa{lahto, vaihto};
      const Koe k = koeaja(a, tapa, hp, 6, 11);
      if (parasKoe < k) parasKoe = k, paras = tapa;
    }
  return paras;
}

// The record with the dealer's car `nimi` in use and its price paid, for a
// look before buying.
std::optional<Pelitilanne> koeostos(const Pelitilanne& t, const std::string& nimi, AutoTiedot& a) {
  if (!tarjottavaAuto(nimi, a)) return std::nullopt;
  Pelitilanne k = t;
  Rnd r(1);
  // A look needs no picture, yet a car is in use only with one.
  static const Kuva katsottava = Kuva::tavuista("katsottava");
  otaAutoKayttoon(k, nimi, a, katsottava, r);
  k.Raha -= static_cast<float>(a.AutoHinta);
  laskeTekniikka(k);
  return k;
}

// The car `nimi` of the dealer as it would be in use.
std::optional<KisaAuto> katsoAuto(const Pelitilanne& t, const std::string& nimi, AutoTiedot& a) {
  const std::optional<Pelitilanne> k = koeostos(t, nimi, a);
  if (!k) return std::nullopt;
  return kisaAuto(*k);
}

// What the car in use of `t` can become with the money `t` has: a copy of
// the record after upgrades bought by power per coin.
Pelitilanne parannettuna(const Pelitilanne& t, Guard& g) {
  Pelitilanne u = t;
  Rnd r(1);
  sim::paranna(u, r, g, 0, Tapa::Jarkeva);
  return u;
}

// Its power figure.
int mahdollisuus(const Pelitilanne& t, Guard& g) { return parannettuna(t, g).Hp; }

// The quarter mile the garage's panel then estimates, in seconds; nothing
// when the car could not race.
std::optional<double> mahdollinenAika(const Pelitilanne& t, Guard& g) {
  return omaArvio(parannettuna(t, g));
}

// A car's worth to a player choosing among cars, higher is better: the
// expert weighs what the car becomes by its power figure, the sensible
// player by the estimated time the dealer and the garage show.
double autonArvo(Strategia s, const Pelitilanne& t, Guard& g) {
  if (s != Strategia::Jarkeva) return mahdollisuus(t, g);
  const std::optional<double> aika = mahdollinenAika(t, g);
  return aika ? -*aika : -1e9;
}

// How much better a car must be to be worth changing to: a tenth more power,
// or three per cent off the estimated time.
double vaihtoRaja(Strategia s, double nyt) {
  if (s != Strategia::Jarkeva) return nyt + std::max(10.0, nyt / 10);
  return nyt - 0.03 * nyt;
}

// A sponsor's fee as the offer list writes it ("27,5").
double maksu(const std::string& teksti) {
  std::string s = teksti;
  std::ranges::replace(s, ',', '.');
  return std::strtod(s.c_str(), nullptr);
}

class Ura {
 public:
  explicit Ura(const Asetukset& a)
      : a_(a), r_(a.siemen * 7919 + 1), kisaR_(a.siemen * 104729 + 7),
        g_([this](const Fault& f) {
          ++tulos_.virheet;
          if (std::getenv("CAREER_SIM_FAULTS")) std::fprintf(stderr, "fault %d %s\n", f.code(), f.what());
        }) {}

  UranTulos pelaa() {
    aloita();
    ostaAuto();
    for (int kausi = 0; kausi < a_.kaudet && !tulos_.konkurssi; ++kausi) pelaaKausi();
    return tulos_;
  }

 private:
  void aloita() {
    aloitaUusiTilanne(t_, "Simulaattori", aloitusraha(a_.vaikeus));
    g_.step([&] { Arvonta(t_.PelaajanNimi, r_, g_); });
    g_.step([&] { LataaSarjat(t_, g_); });
    const int tarjouksia = r_.draw(5, 1);
    for (int i = 0; i < tarjouksia; ++i) g_.step([&] { arvoSponsoritarjous(t_, r_); });
  }

  bool paivittaa() const {
    return a_.strategia == Strategia::Jarkeva || a_.strategia == Strategia::Asiantuntija;
  }

  // The dealer: the cheapest car; the one that does best on the strip as it
  // is (idle); or, for the players who upgrade, the one that becomes the
  // best with the money left after buying it (`autonArvo`).
  void ostaAuto() {
    std::string valittu;
    AutoTiedot valitutTiedot;
    Koe parasKoe{-1, 0};
    int halvin = 0;
    double parasArvo = 0;
    for (const std::string& nimi : tarjolla()) {
      AutoTiedot a;
      const std::optional<Pelitilanne> k = koeostos(t_, nimi, a);
      if (!k || a.AutoHinta > t_.Raha) continue;
      if (a_.strategia == Strategia::Halvin) {
        if (valittu.empty() || a.AutoHinta < halvin) valittu = nimi, valitutTiedot = a, halvin = a.AutoHinta;
      } else if (paivittaa()) {
        const double arvo = autonArvo(a_.strategia, *k, g_);
        if (valittu.empty() || arvo > parasArvo) parasArvo = arvo, valittu = nimi, valitutTiedot = a;
      } else {
        const Koe koe = koeaja(kisaAuto(*k), Ajotapa{}, 100, 8, 5);
        if (parasKoe < koe) parasKoe = koe, valittu = nimi, valitutTiedot = a;
      }
    }
    if (valittu.empty()) {
      tulos_.konkurssi = true;
      return;
    }
    osta(valittu, valitutTiedot);
    tulos_.auto_ = valittu;
  }

  void osta(const std::string& nimi, const AutoTiedot& a) {
    Kuva kuva;
    g_.step([&] { kuva = lueKuva(autonKuvaPolku(nimi), pictures::MaxCar); });
    g_.step([&] { ::ostaAuto(t_, nimi, a, kuva, r_, g_); });
    laskeTekniikka(t_);
    tulos_.autot.push_back(nimi);
    if (a_.strategia == Strategia::Asiantuntija) tapa_ = parasAjotapa(kisaAuto(t_), 100);
  }

  // A car that becomes clearly stronger than the one in use, with the money
  // there is, is bought: the old car is driven into the garage and put on
  // the sales paper at the garage's price, where the market may buy it.
  bool vaihdaAuto() {
    laskeTekniikka(t_);
    std::string valittu;
    AutoTiedot valitutTiedot;
    double parasArvo = vaihtoRaja(a_.strategia, autonArvo(a_.strategia, t_, g_));
    for (const std::string& nimi : tarjolla()) {
      AutoTiedot a;
      if (!tarjottavaAuto(nimi, a) || a.AutoHinta > t_.Raha || a.AutoHinta <= t_.AutoHinta) continue;
      const std::optional<Pelitilanne> k = koeostos(t_, nimi, a);
      if (!k) continue;
      const double arvo = autonArvo(a_.strategia, *k, g_);
      if (arvo > parasArvo) parasArvo = arvo, valittu = nimi, valitutTiedot = a;
    }
    if (valittu.empty()) return false;
    Sisaan s = Sisaan::Virhe;
    g_.step([&] { s = ::ajaTalliin(t_, r_, g_); });
    if (s != Sisaan::Ajettu || t_.TalliAutot.empty()) return false;
    const std::string vanha = t_.TalliAutot.back();
    TalliAuto a;
    if (lueTalliAuto(vanha, a, g_)) asetaMyyntiin(t_, vanha, myyntiEhdotus(a));
    osta(valittu, valitutTiedot);
    return true;
  }

  // The best offer is signed; a signed contract is broken only for an offer
  // that pays at least twice as much, the fine paid.
  void allekirjoitaParas() {
    if (t_.Sponsorit.empty()) return;
    int paras = 0;
    for (std::size_t i = 1; i < t_.Sponsorit.size(); ++i)
      if (maksu(t_.Sponsorit[i].hinta) > maksu(t_.Sponsorit[std::size_t(paras)].hinta)) paras = int(i);
    const NimiJaHinta tarjous = t_.Sponsorit[std::size_t(paras)];
    const bool purku = !t_.SponKuva.empty();
    if (purku && maksu(tarjous.hinta) < 2.0 * t_.SponMaksu) return;
    Kuva logo;
    if (!g_.step([&] { logo = lueKuva(sponsorinLogo(tarjous.nimi)); })) return;
    if (allekirjoita(t_, paras + 1, purku).allekirjoitettu) t_.SponKuva = logo;
  }

  // The spare parts that came off go on the sales paper at the garage's price.
  void myyVaraosat() {
    for (std::size_t i = t_.Varaosat.size(); i-- > 0;) {
      int hinta = 0;
      g_.step([&] { hinta = ura::myyntiHinta(t_, t_.Varaosat[i], g_); });
      if (hinta > 0) ura::laitaMyyntiin(t_, i, hinta);
    }
  }

  void pelaaKausi() {
    Kausi k;
    k.sarja = t_.Divisioona;
    bool vaihtui = false;
    kausi_ = &k;
    for (int paiva = 0; paiva < 12 && !vaihtui && !tulos_.konkurssi; ++paiva) {
      if (paivittaa()) {
        allekirjoitaParas();
        if (paiva == 0 && vaihdaAuto()) k.autoksi = t_.AutoTiedosto;
      }
      paranna(k);
      if (paivittaa()) myyVaraosat();
      const bool voitti = pelaaKisapaiva([&] {
        vaihtui = true;
        g_.step([&] { KaudenVaihto(t_, r_, g_); });
      });
      ++k.paivat;
      k.paivaVoitot += voitti;
      if (t_.Raha < 0) tulos_.konkurssi = true;
    }
    k.rahaLopussa = t_.Raha;
    laskeTekniikka(t_);
    k.hpLopussa = t_.Hp;
    k.sarjaSeuraavaksi = t_.Divisioona;
    tulos_.kaudet.push_back(k);
    kausi_ = nullptr;
  }

  // The shop, garage and workshop before a race day. A league race day asks
  // no entry fee, so nothing is kept back for it.
  void paranna(Kausi& k) {
    if (a_.strategia != Strategia::Jarkeva && a_.strategia != Strategia::Asiantuntija) return;
    const Tapa tapa = a_.strategia == Strategia::Jarkeva ? Tapa::Jarkeva : Tapa::Asiantuntija;
    Ajopisteet ajo = tapa_;
    ajo.saastoraja = Saastoraja;
    const Parannukset p = sim::paranna(t_, r_, g_, 0, tapa, ajo);
    k.parannuksiin += p.kulutettu;
    k.ostot.insert(k.ostot.end(), p.ostot.begin(), p.ostot.end());
  }

  // One league race day, heat by heat as the season screen runs it.
  bool pelaaKisapaiva(const std::function<void()>& kaudenVaihto) {
    Kisapaiva p;
    g_.step([&] { aloitaSarjakisa(p, t_); });
    g_.step([&] { aktivoi(p, t_, r_, g_); });
    for (int askel = 0; askel < 40; ++askel) {
      SeuraavaKisa s;
      if (!g_.step([&] { s = seuraavaKisa(p, t_, r_); }) || s.ohi) break;
      if (s.aja) g_.step([&] { ajaKisa(p, t_, r_, [&](Pelitilanne& t, Rnd&) { aja(t, p); return true; }); });
      Tikki k;
      if (!g_.step([&] { k = tikki(p, t_, r_); })) break;
      if (k.tila == Tikki::Finaali) break;
    }
    bool voitti = false;
    g_.step([&] { voitti = kisapaivanLoppu(p, t_, r_, g_, kaudenVaihto); });
    return voitti;
  }

  // The launcher: the race order the career writes, raced headless; the
  // result files as the race program leaves them.
  void aja(Pelitilanne& t, const Kisapaiva& p) {
    laskeTekniikka(t);
    RaceOrder o;
    o.vastus = Vastustaja::read(files::readLines(files::resolve("Data\\vastus.tmp")));
    o.auto_ = kisaAuto(t);
    o.rata.maisema = kisaR_.draw(8, 1);
    o.rata.tie = kisaR_.draw(5, 1);
    o.rata.vali = rataKerroin(t.Divisioona) * kisaR_.draw(50, 10);
    kisa::Kuljettaja driver = kuljettaja(tapa_, kisaR_);
    const kisa::HeadlessOutcome out = kisa::runHeadless(o.files(), driver, kisaR_, Jakso);
    tulos_.virheet += out.faults;
    kirjoitaLippu("voitto.tmp", out.won);
    kirjoitaLippu("ajettu.tmp", true);
    kirjoitaLippu("äänentaso.tmp", true);
    if (!kausi_) return;
    ++kausi_->erat;
    kausi_->voitot += out.won;
    if (p.Kierros == 1) {
      ++kausi_->kierros1Erat;
      kausi_->kierros1Voitot += out.won;
    }
  }

  Asetukset a_;
  Rnd r_, kisaR_;
  Guard g_;
  Pelitilanne t_;
  UranTulos tulos_;
  Ajotapa tapa_;
  Kausi* kausi_ = nullptr;
};

}  // namespace

UranTulos pelaaUra(const Asetukset& a) { return Ura(a).pelaa(); }

std::filesystem::path raaputus(const std::filesystem::path& peli) {
  namespace fs = std::filesystem;
  const fs::path pohja = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  static int kerta = 0;
  const fs::path kansio =
      pohja / ("pelvanto2-career-sim-" + std::to_string(::getpid()) + "-" + std::to_string(++kerta));
  fs::remove_all(kansio);
  fs::create_directories(kansio);
  for (const char* osa : {"Data", "Autot", "kuvat/sponsorit"}) {
    fs::create_directories((kansio / osa).parent_path());
    fs::copy(files::resolveIn(peli, osa), kansio / osa, fs::copy_options::recursive);
  }
  return kansio;
}

std::vector<AutonArvio> arvioiAutot(const std::vector<int>& hpt, int kertoja,
                                    const std::vector<float>& rahat) {
  Pelitilanne t;
  aloitaUusiTilanne(t, "Simulaattori", 1e9f);
  std::vector<AutonArvio> arviot;
  for (const std::string& nimi : tarjolla()) {
    AutoTiedot a;
    const std::optional<KisaAuto> k = katsoAuto(t, nimi, a);
    if (!k) continue;
    AutonArvio arvio{nimi, a.AutoHinta, a.Vuosimalli, k->Hp, k->Vaihteita, k->Vaihteistotyyppi, {}, {}};
    for (float raha : rahat) {
      Pelitilanne u = t;
      u.Raha = raha + static_cast<float>(a.AutoHinta);
      AutoTiedot b;
      const std::optional<Pelitilanne> v = koeostos(u, nimi, b);
      Guard g;
      arvio.mahdollisuudet.push_back(v ? mahdollisuus(*v, g) : 0);
    }
    for (int hp : hpt) arvio.voitot.push_back(koeaja(*k, Ajotapa{}, hp, kertoja, 3).voitot);
    arviot.push_back(arvio);
  }
  std::sort(arviot.begin(), arviot.end(),
            [](const AutonArvio& x, const AutonArvio& y) { return x.hinta < y.hinta; });
  return arviot;
}

}  // namespace sim
