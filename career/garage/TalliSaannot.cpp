#include "career/garage/TalliSaannot.h"

#include <array>
#include <map>

#include "common/Catalogues.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Rnd.h"

namespace ura {

namespace {

constexpr std::array<const char*, OsaLuokkia> kuvat = {
    "moottori.jpg", "kansi.jpg",     "nokka.jpg", "kaasutin.jpg", "laatikko.jpg",
    "perä.jpg",     "turbo.jpg",     "cooler.jpg", "pakosarja.jpg", "putki.jpg",
    "imusarja.jpg", "vanne.jpg",     "kumi.jpg",  "alusta.jpg"};

constexpr const char* RuiskuSana = "Ruisku";

// The three kinds of fuel feed, by their place in the carburettor catalogue:
// ten single carburettors, eleven twins, three injection systems.
enum class Syotto { Vakio, Tuplat, Ruisku };
Syotto syotonLaji(std::string_view kaasutin) {
  int sija = osanSija(luokka::Kaasutin, kaasutin);
  if (sija > 21) return Syotto::Ruisku;
  if (sija > 10) return Syotto::Tuplat;
  return Syotto::Vakio;
}

bool sopiiImusarjaan(Syotto laji, std::string_view imusarja) {
  if (imusarja == "Vakio imusarja") return laji == Syotto::Vakio;
  if (imusarja == "Tupla imusarja") return laji == Syotto::Tuplat;
  if (imusarja == "Turbon imusarja") return laji == Syotto::Vakio || laji == Syotto::Ruisku;
  if (imusarja == "Ruiskun imusarja" || imusarja == "Ruiskuturbon imusarja")
    return laji == Syotto::Ruisku;
  return false;
}

// Valves a head needs per cylinder count: the standard head and the twin-cam.
bool sopiiMoottoriin(int sylinterit, std::string_view kansi) {
  static const std::map<int, std::pair<int, int>> venttiilit = {
      {4, {8, 16}}, {5, {10, 20}}, {6, {12, 24}}, {8, {16, 32}}, {10, {20, 40}}, {12, {24, 48}}};
  auto v = venttiilit.find(sylinterit);
  if (v == venttiilit.end()) return false;
  return kansi == std::to_string(v->second.first) + "-venttiilinen" ||
         kansi == std::to_string(v->second.second) + "-venttiilinen";
}

bool peltisarja(std::string_view pakosarja) {
  return pakosarja == "Vakio peltisarja" || pakosarja == "Sports peltisarja" ||
         pakosarja == "Rally peltisarja";
}

// The refusal of the car for a part of type `nimike` whose slot is free:
// the message box's text and the short reason the shop shows before a
// purchase; both empty when it goes on.
struct Esto {
  std::string viesti, syy;
};
Esto esto(const Pelitilanne& t, std::string_view nimike, const std::string& osa) {
  const auto& o = t.Osa;
  using namespace luokka;
  switch (nimikkeenLuokka(nimike)) {
    case Kansi:
      if (o[Moottori].empty()) return {"Asenna ensin moottori johon voit kiinnittää kannen", "ei moottoria"};
      if (!sopiiMoottoriin(t.Sylinterit, osa))
        return {"Sinulla on " + std::to_string(t.Sylinterit) + " sylinterinen moottori eikä " + osa +
                    " kansi sovi siihen",
                std::to_string(t.Sylinterit) + "-sylinterinen moottori"};
      return {};
    case Nokka:
      if (o[Kansi].empty()) return {"Asenna ensin kansi johon voit kiinnittää nokka-akselin", "ei kantta"};
      return {};
    case Kaasutin:
      if (o[Imusarja].empty())
        return {nimike == RuiskuSana ? "Asenna ensin imusarja johon voit kiinnittää ruiskun"
                                     : "Asenna ensin imusarja johon voit kiinnittää kaasuttimen",
                "ei imusarjaa"};
      if (!sopiiImusarjaan(syotonLaji(osa), o[Imusarja]))
        return {osa + " ja " + o[Imusarja] + " eivät ole yhteensopivia.", o[Imusarja]};
      return {};
    case Turbo:
      if (o[Pakosarja].empty()) return {"Asenna ensin pakosarja johon voit kiinnittää turbon", "ei pakosarjaa"};
      if (peltisarja(o[Pakosarja])) return {"Turboa ei voi yhdistää peltisarjojen kanssa.", o[Pakosarja]};
      return {};
    case Cooler:
      if (o[Turbo].empty())
        return {"Asenna ensin turbo, jotta välijäähdyttimestä on jotain hyötyä", "ei turboa"};
      return {};
    case Pakosarja:
      if (o[Moottori].empty()) return {"Asenna ensin moottori johon voit kiinnittää pakosarjan", "ei moottoria"};
      return {};
    case Kumit:
      if (o[Vanteet].empty()) return {"Asenna ensin vanteet johon voit asentaa kumet", "ei vanteita"};
      return {};
    default:
      return {};
  }
}

// The parts that hang on a slot, in the order they come off with it.
const std::vector<int>& riippuvat(int k) {
  using namespace luokka;
  static const std::map<int, std::vector<int>> taulu = {
      {Moottori, {Kansi, Nokka, Imusarja, Kaasutin, Turbo}},
      {Kansi, {Nokka}},
      {Imusarja, {Kaasutin, Turbo}},
      {Pakosarja, {Turbo}},
      {Vanteet, {Kumit}},
      {Alusta, {Kumit, Vanteet}},
  };
  static const std::vector<int> ei;
  auto r = taulu.find(k);
  return r == taulu.end() ? ei : r->second;
}

}  // namespace

std::string osanNimike(std::string_view osa) {
  for (int k = 0; k < OsaLuokkia; ++k) {
    if (osanSija(k, osa) == 0) continue;
    if (k == luokka::Kaasutin && syotonLaji(osa) == Syotto::Ruisku) return RuiskuSana;
    return osaLuokat[k].sana;
  }
  return TuntematonOsa;
}

int nimikkeenLuokka(std::string_view nimike) {
  if (nimike == RuiskuSana) return luokka::Kaasutin;
  for (int k = 0; k < OsaLuokkia; ++k)
    if (nimike == osaLuokat[k].sana) return k;
  return -1;
}

const char* luokanKuva(int k) { return kuvat.at(k); }

std::string nimikkeenKuva(std::string_view nimike) {
  int k = nimikkeenLuokka(nimike);
  return k < 0 ? "" : std::string("kuvat\\osat\\") + kuvat[k];
}

std::string valitseVaraosa(Pelitilanne& t, std::string_view osa) {
  std::string nimike = osanNimike(osa);
  switch (nimikkeenLuokka(nimike)) {
    case luokka::Kumit: t.RenkHaj = 100; break;
    case luokka::Moottori: t.MootHaj = 100; break;
    case luokka::Vaihteisto: t.VaihtHaj = 100; break;
    case luokka::Turbo: t.TurbHaj = 100; break;
    default: break;
  }
  return nimike;
}

AsennusTulos asennaVaraosa(Pelitilanne& t, std::size_t i, Rnd& r) {
  if (i >= t.Varaosat.size()) return {Asennus::EiPaikkaa, "", ""};
  laskeTekniikka(t);
  const std::string osa = t.Varaosat[i];
  const std::string nimike = osanNimike(osa);
  const int k = nimikkeenLuokka(nimike);
  AsennusTulos tulos{Asennus::EiPaikkaa, "", ""};
  if (k >= 0 && t.Osa[k].empty()) {
    Esto e = esto(t, nimike, osa);
    tulos.viesti = std::move(e.viesti);
    tulos.syy = std::move(e.syy);
    tulos.tulos = tulos.viesti.empty() ? Asennus::Asennettu : Asennus::Kielletty;
    if (tulos.tulos == Asennus::Asennettu) {
      t.Osa[k] = osa;
      t.Varaosat.erase(t.Varaosat.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (k == luokka::Moottori) t.Sytytys = r.draw(10, -5);
  if (k == luokka::Vaihteisto) t.Vaihteistosäätö = 0;
  return tulos;
}

std::vector<IrrotusAskel> irrotusAskeleet(const Pelitilanne& t, int k) {
  std::vector<IrrotusAskel> askeleet;
  if (k < 0 || k >= OsaLuokkia || t.Osa[k].empty()) return askeleet;
  const auto& rivi = riippuvat(k);
  if (rivi.empty()) return {{k, Tauko::Ei}};
  // The chassis comes apart without a visible pause.
  const Tauko tauko = k == luokka::Alusta ? Tauko::Lyhyt : Tauko::Pitka;
  askeleet.push_back({k, tauko});
  for (std::size_t j = 0; j < rivi.size(); ++j) {
    if (t.Osa[rivi[j]].empty()) continue;
    askeleet.push_back({rivi[j], j + 1 < rivi.size() ? tauko : Tauko::Ei});
  }
  return askeleet;
}

void irrotaOsa(Pelitilanne& t, int k) {
  if (t.Osa.at(k).empty()) return;
  t.Varaosat.push_back(t.Osa[k]);
  t.Osa[k].clear();
}

std::string myyntiKysymys(int hinta) {
  return "Sopiva hinta kyseiselle osalle olisi " + std::to_string(hinta);
}

int myyntiHinta(const std::vector<std::string>& hyvaksytyt, std::string_view osa) {
  for (std::size_t i = 0; i < hyvaksytyt.size(); ++i)
    if (hyvaksytyt[i] == osa) return 400 * static_cast<int>(i + 1);
  return 0;
}

int myyntiHinta(const Pelitilanne& t, std::string_view osa, Guard& g) {
  int k = nimikkeenLuokka(osanNimike(osa));
  if (k < 0 || t.OsaRaja[k] <= 0) return 0;
  return myyntiHinta(lueLuettelo(k, t.OsaRaja[k], g), osa);
}

void laitaMyyntiin(Pelitilanne& t, std::size_t i, int hinta) {
  if (i >= t.Varaosat.size()) return;
  t.MyytavatOsat.push_back({t.Varaosat[i], std::to_string(hinta)});
  t.Varaosat.erase(t.Varaosat.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace ura
