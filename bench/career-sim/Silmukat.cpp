#include "bench/career-sim/Silmukat.h"

#include <algorithm>
#include <limits>

#include "career/garage/TalliSaannot.h"
#include "career/garage/TallissaSaannot.h"
#include "career/garage/TekSaannot.h"
#include "career/market/AutotSaannot.h"
#include "career/market/MyyntiSaannot.h"
#include "career/market/RahaasiatSaannot.h"
#include "career/market/VetoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Guard.h"
#include "common/Rnd.h"

namespace sim {

namespace {

// One try's gain added to the tally.
void kirjaa(Silmukka& s, double tulos) {
  if (s.yrityksia == 0 || tulos > s.paras) s.paras = tulos;
  ++s.yrityksia;
  s.voitollisia += tulos > 0;
  s.yhteensa += tulos;
}

// A new Normaali career; with `auto_` the dealer's car of that name in use.
Pelitilanne uusiUra(const std::string& auto_, Rnd& r, Guard& g) {
  Pelitilanne t;
  aloitaUusiTilanne(t, "Simulaattori", 10000);
  AutoTiedot a;
  if (!auto_.empty() && tarjottavaAuto(auto_, a)) {
    Kuva kuva;
    g.step([&] { kuva = lueKuva(autonKuvaPolku(auto_), pictures::MaxCar); });
    g.step([&] { ostaAuto(t, auto_, a, kuva, r, g); });
  }
  laskeTekniikka(t);
  return t;
}

// Coupons of three ticks on the favourites, the least a coupon takes, staked
// 100 each.
Silmukka vedot(Rnd& r, int kertoja) {
  Silmukka s{"bets (pools coupon)", 0, 0, 0, 0,
             "a right coupon pays back only its stake: no coupon can gain"};
  Pelitilanne t;
  aloitaUusiTilanne(t, "Simulaattori", 10000);
  for (int i = 0; i < kertoja; ++i) {
    Kuponki k;
    arvoKertoimet(k, r);
    for (int rivi = 0; rivi < 3; ++rivi) {
      const auto& kk = k.kertoimet[static_cast<std::size_t>(rivi)];
      asetaRasti(k, rivi, kk[0] <= kk[1] ? 1 : 2, true);
    }
    const float ennen = t.Raha;
    if (hyvaksy(t, k).tila != Hyvaksynta::Hyvaksytty) break;
    suorita(t, k, r);
    kirjaa(s, t.Raha - ennen);
  }
  return s;
}

// Every advertised car bought without a car in use, then offered in the
// garage: the garage's price against the price paid.
Silmukka lehdenAutot(Rnd& r, Guard& g, int kertoja) {
  Silmukka s{"sales paper: a car bought and offered again", 0, 0, 0, 0, ""};
  const Pelitilanne pohja = uusiUra("", r, g);
  const std::vector<std::string> autot = tarjolla();
  for (int i = 0; i < kertoja; ++i) {
    Mainokset m;
    g.step([&] { ArvoAutot(m, pohja, autot, r); });
    for (AutoMainos mainos : m.autot) {  // a copy: a bought advert is emptied
      Pelitilanne t = pohja;
      t.Raha = 1e6f;  // small enough for a float to count every coin
      if (mainos.auto_.empty() || autonOstonEste(t, mainos)) continue;
      KaytettyAuto a;
      if (!g.step([&] { a = lueKaytettyAuto(mainos.auto_); })) continue;
      const float ennen = t.Raha;
      AutoMyynti(t, mainos, a, r);
      const MyyntiEhdotus e = myyntiEhdotus(talliAutoksi(t));
      kirjaa(s, static_cast<double>(e.hinta) - (ennen - t.Raha));
    }
  }
  s.huomio = "a car offered from the garage fetches 7/10 of the dealer's price; the paper asks 600 below to "
             "399 above it";
  return s;
}

// Every advertised part bought for the car in use, then offered from the
// garage: the garage's price against the price paid.
Silmukka lehdenOsat(Rnd& r, Guard& g, const std::string& auto_, int kertoja) {
  Silmukka s{"sales paper: a part bought and offered again", 0, 0, 0, 0,
             "the garage offers 400 x (rank + 1), the paper asks 500 x (rank + 1) less 100 to plus 199"};
  Pelitilanne pohja = uusiUra(auto_, r, g);
  pohja.Raha = 1e6f;
  for (int i = 0; i < kertoja; ++i) {
    Mainokset m;
    g.step([&] { ArvoOsat(m, pohja, r, g); });
    for (OsaMainos mainos : m.osat) {  // a copy: a bought advert is emptied
      Pelitilanne t = pohja;
      const float ennen = t.Raha;
      if (!ostaOsa(t, mainos).ostettu) continue;
      int hinta = 0;
      g.step([&] { hinta = ura::myyntiHinta(t, mainos.osa, g); });
      kirjaa(s, hinta - (ennen - t.Raha));
    }
  }
  return s;
}

// Every part the shop sells for the car in use, bought and offered again.
Silmukka kaupanOsat(Rnd& r, Guard& g, const std::string& auto_) {
  Silmukka s{"shop: a part bought and offered again", 0, 0, 0, 0,
             "the shop asks 500 x (line + 1), the garage offers 400 x (line + 1)"};
  const Pelitilanne t = uusiUra(auto_, r, g);
  for (int k = 0; k < OsaLuokkia; ++k) {
    std::vector<std::string> rivit;
    g.step([&] { rivit = ura::kaupanOsat(t, k); });
    for (std::size_t i = 0; i < rivit.size(); ++i) {
      int hinta = 0;
      g.step([&] { hinta = ura::myyntiHinta(t, rivit[i], g); });
      kirjaa(s, hinta - ura::kaupanHinta(static_cast<int>(i)));
    }
  }
  return s;
}

// The bank: the most it lends, then the debts paid.
Silmukka laina(Rnd& r, Guard& g) {
  Silmukka s{"bank loan", 0, 0, 0, 0, ""};
  Pelitilanne t = uusiUra("", r, g);
  double velka = 0;
  const float alussa = t.Raha;
  lainaa(t, velka, "5000");
  const float lainattuna = t.Raha;
  maksaVelat(t, velka);
  kirjaa(s, t.Raha - alussa);
  s.huomio = "borrowed and paid back: " + std::to_string(static_cast<int>(t.Raha - alussa)) +
             "; kept unpaid: +" + std::to_string(static_cast<int>(lainattuna - alussa)) +
             " for as long as the program runs (no interest, no due date, the loan is not saved)";
  return s;
}

}  // namespace

std::vector<Silmukka> kokeileSilmukat(std::uint64_t siemen, int kertoja) {
  Rnd r(siemen);
  Guard g;
  const std::string auto_ = "Hikari_Kobo";
  return {vedot(r, kertoja), lehdenAutot(r, g, kertoja), lehdenOsat(r, g, auto_, kertoja),
          kaupanOsat(r, g, auto_), laina(r, g)};
}

}  // namespace sim
