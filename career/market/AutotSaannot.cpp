/*
 * Decides which installed cars the dealer offers and sells them. Each car's file name is read
 * through a silent guard and kept only if its description reads without any fault; the search then
 * filters the kept cars by country and by an inclusive model-year range. tietoRivit and ostonRivit
 * build the lines the screen shows. ostaAuto checks the money and the car in use, tries the
 * purchase on a copy of the state to see whether any limit would break, and only then changes the
 * real state.
 */
#include "career/market/AutotSaannot.h"

#include <algorithm>
#include <cmath>

#include "career/market/Markkinat.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TilanteenRajat.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"

namespace {

// A text that fails to parse, or gives a magnitude of 1e9 or more, falls back to the default; NaN
// also falls back, because the comparison is then false. The value is floored, so "1975.7" bounds
// at 1975.
int vuosiRaja(std::string_view teksti, const char* oletus) {
  Guard hiljaa([](const Fault&) {});
  double v = 0;
  if (!hiljaa.step([&] { v = printform::toNumber(teksti); }) || !(std::abs(v) < 1e9))
    v = printform::toNumber(oletus);
  return static_cast<int>(std::floor(v));
}

// Only "Kaikki" matches any country; any other value, "" included, must equal the car's country
// exactly.
bool sopii(const AutoTiedot& a, std::string_view maa, int alin, int ylin) {
  if (maa != Kaikki && maa != a.Valmistusmaa) return false;
  return a.Vuosimalli >= alin && a.Vuosimalli <= ylin;
}

// A fault while listing the folder is swallowed and leaves the list empty.
std::vector<std::string> asennetutAutot() {
  Guard hiljaa([](const Fault&) {});
  std::vector<std::string> kaikki;
  hiljaa.step([&] { kaikki = autoLista(); });
  return kaikki;
}

}  // namespace

// The handler swallows faults but the guard still counts them, so one fault is enough to keep the
// car off the list; `a` is overwritten either way.
bool tarjottavaAuto(std::string_view nimi, AutoTiedot& a) {
  Guard hiljaa([](const Fault&) {});
  a = lueAutoTiedot(nimi, hiljaa);
  return hiljaa.faults() == 0;
}

std::vector<std::string> tarjolla() {
  std::vector<std::string> autot;
  AutoTiedot a;
  for (const std::string& nimi : asennetutAutot())
    if (tarjottavaAuto(nimi, a)) autot.push_back(nimi);
  return autot;
}

std::vector<std::string> haeAutot(std::string_view maa, std::string_view alin,
                                  std::string_view ylin) {
  // Both bounds are parsed once, before the loop; a lower bound above the upper one matches no
  // car.
  int ala = vuosiRaja(alin, AlinOletus), yla = vuosiRaja(ylin, YlinOletus);
  std::vector<std::string> autot;
  AutoTiedot a;
  for (const std::string& nimi : asennetutAutot())
    if (tarjottavaAuto(nimi, a) && sopii(a, maa, ala, yla)) autot.push_back(nimi);
  return autot;
}

Tekstirivit tietoRivit(const AutoTiedot& a) {
  Tekstirivit r = {
      {0, ""},
      {16, "Hinta : " + std::to_string(kauppahinta(a))},
      {16, "Valmistusvuosi :" + std::to_string(a.Vuosimalli)},
      {16, "Korin paino : " + std::to_string(a.Paino)},
      {16, "Voimansiirto : " + a.Vetotapa},
  };
  // One line per category, in osaLuokat order: the dealer heading, the fitted part, the car's
  // limit and the category's dealer total.
  for (int k = 0; k < OsaLuokkia; ++k) {
    const OsaLuokka& l = osaLuokat[k];
    r.push_back({10, std::string(l.kauppiasOtsake) + a.Osa[k] + " / " +
                         std::to_string(a.OsaRaja[k]) + " / " +
                         std::to_string(l.kauppiasYhteensa)});
  }
  return r;
}

const char* ostonTeksti(Osto tulos) {
  switch (tulos) {
    case Osto::EiVaraa: return "Sinulla ei ole varaa tähän autoon!";
    case Osto::AutoKaytossa: return "Sinulla on auto käytössä!";
    case Osto::Ostettu: return "Ostit juuri uuden auton!";
    case Osto::Vioittunut: return "";
  }
  return "";
}

Tekstirivit ostonRivit(Osto tulos) {
  Tekstirivit r(8);
  r.push_back({tulos == Osto::Ostettu ? 10 : 8, ostonTeksti(tulos)});
  return r;
}

// A price of 0 or -300 in the description sells for 1; a price of 15000 stays 15000.
int kauppahinta(const AutoTiedot& a) { return std::max(a.AutoHinta, 1); }

Osto ostaAuto(Pelitilanne& t, const std::string& nimi, const AutoTiedot& tiedot, Kuva kuva,
              Rnd& r, Guard& g) {
  AutoTiedot a = tiedot;
  a.AutoHinta = kauppahinta(tiedot);
  // Compared as doubles, so a price exactly equal to the money can still be paid.
  if (static_cast<double>(a.AutoHinta) > static_cast<double>(t.Raha)) return Osto::EiVaraa;
  if (t.autoKaytossa()) return Osto::AutoKaytossa;
  // Limits past the catalogues, or a weight or year no car has, stay at the dealer.
  Pelitilanne koe = t;
  // The trial runs on a copy, with its own Rnd seeded 0 and no picture, so the player's state and
  // random stream stay untouched. It fails only when the copy breaks a limit that the current
  // state does not already break.
  Rnd kokeilu(0);
  otaAutoKayttoon(koe, nimi, a, Kuva(), kokeilu);
  if (auto kentta = rajanYlitys(koe); kentta && !rajanYlitys(t)) {
    g.step([&] { throw Fault(fault::InvalidProperty, autonTiedotPolku(nimi) + ": " + *kentta); });
    return Osto::Vioittunut;
  }
  // The real purchase reuses the caller's Rnd and moves the picture in; the money is deducted only
  // after the car is in use.
  otaAutoKayttoon(t, nimi, a, std::move(kuva), r);
  t.Raha -= static_cast<float>(a.AutoHinta);
  g.step([&] { PaivitaOmaAuto(t); });
  uudetOsaMainokset(t);
  return Osto::Ostettu;
}
