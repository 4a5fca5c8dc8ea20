/*
 * Holds the keys and controller inputs that can be chosen, and keeps each action's binding on its
 * list and distinct from the others. aseta checks a code against its list and against the other
 * actions before storing it; otherwise it returns the refusal text. lue reads each value with the
 * default as fallback, then resets a whole table to the defaults if any code is off its list or
 * repeated. kirjoita writes all six values, each through its own writeString.
 */
#include "common/Nappaimet.h"

#include <algorithm>

#include "common/Ini.h"

namespace näppäimet {

namespace {

// These three arrays are indexed by Toiminto and must keep its order: Nimet names the actions in
// refusal texts, Avaimet and NappiAvaimet are the ini keys.
const char* const Nimet[] = {"Kaasu (ylös)", "Lähtö ja vaihto", "Keskeytä kisa"};
const char* const Avaimet[] = {"Kaasu", "Lähtö", "Keskeytä"};
const char* const NappiAvaimet[] = {"KaasuNappi", "LähtöNappi", "KeskeytäNappi"};

std::vector<Valinta> teeNäppäimet() {
  // Shift is the race's access-code key and Enter with Alt the full-screen
  // switch: neither can be chosen.
  std::vector<Valinta> v = {{"Ylös-nuoli", 38}, {"Alas-nuoli", 40}, {"Vasen nuoli", 37},
                            {"Oikea nuoli", 39}, {"Välilyönti", 32}, {"Esc", 27},
                            {"Ctrl", 17}, {"Sarkain", 9}, {"Askelpalautin", 8}};
  static const char* const kirjaimet[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                          "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                          "S", "T", "U", "V", "W", "X", "Y", "Z"};
  // Letters and digits use their uppercase ASCII codes: 'A' + 2 gives 67 for "C".
  for (int i = 0; i < 26; ++i) v.push_back({kirjaimet[i], 'A' + i});
  static const char* const numerot[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int i = 0; i < 10; ++i) v.push_back({numerot[i], '0' + i});
  return v;
}

bool kelpaa(const std::vector<Valinta>& lista, int koodi) {
  return std::any_of(lista.begin(), lista.end(), [koodi](const Valinta& v) { return v.koodi == koodi; });
}

std::string nimi(const std::vector<Valinta>& lista, int koodi) {
  for (const Valinta& v : lista)
    if (v.koodi == koodi) return v.nimi;
  // aseta calls this only after kelpaa has passed, so the empty result never appears in its texts.
  return "";
}

// The refusals of one kind of choice: the start of the text naming it, and
// what to do instead.
struct Tekstit {
  const char* kuka;     // "Näppäin"
  const char* muu;      // "Valitse toinen näppäin."
  const char* eiListalla;
};
constexpr Tekstit NäppäinTekstit{"Näppäin", "Valitse toinen näppäin.", "Tätä näppäintä ei voi valita."};
constexpr Tekstit NappiTekstit{"Ohjaimen nappi", "Valitse toinen nappi.", "Tätä nappia ei voi valita."};

std::optional<std::string> aseta(std::array<int, Toimintoja>& taulu, Toiminto t, int koodi,
                                 const std::vector<Valinta>& lista, const Tekstit& teksti) {
  // The list check comes first, so a code off the list is refused even when no other action uses
  // it.
  if (!kelpaa(lista, koodi)) return std::string(teksti.eiListalla);
  for (int i = 0; i < Toimintoja; ++i) {
    // The action's own current code is skipped, so choosing the same key again succeeds.
    if (i == static_cast<int>(t) || taulu[i] != koodi) continue;
    // Example: giving Lähtö code 38 while Kaasu has 38 yields: Näppäin "Ylös-nuoli" on jo käytössä
    // toiminnolle "Kaasu (ylös)". Valitse toinen näppäin.
    return std::string(teksti.kuka) + " \"" + nimi(lista, koodi) + "\" on jo käytössä toiminnolle \"" +
           Nimet[i] + "\". " + teksti.muu;
  }
  taulu[static_cast<int>(t)] = koodi;
  return std::nullopt;
}

bool erilaiset(const std::array<int, Toimintoja>& a) {
  // The three comparisons cover every pair only while Toimintoja is 3.
  return a[0] != a[1] && a[0] != a[2] && a[1] != a[2];
}

}  // namespace

const char* toiminnonNimi(Toiminto t) { return Nimet[static_cast<int>(t)]; }

const std::vector<Valinta>& näppäinvalinnat() {
  // Built on first use; the returned reference stays valid for the rest of the program.
  static const std::vector<Valinta> v = teeNäppäimet();
  return v;
}

const std::vector<Valinta>& nappivalinnat() {
  // SDL's GameController buttons by number; the triggers as 100 + axis.
  static const std::vector<Valinta> v = {
      {"Oikea liipaisin", 105}, {"Vasen liipaisin", 104}, {"A", 0}, {"B", 1}, {"X", 2},
      {"Y", 3}, {"Back", 4}, {"Start", 6}, {"Vasen olka", 9}, {"Oikea olka", 10},
      {"Vasen tikku", 7}, {"Oikea tikku", 8}, {"Ristiohjain ylös", 11},
      {"Ristiohjain alas", 12}, {"Ristiohjain vasen", 13}, {"Ristiohjain oikea", 14}};
  return v;
}

std::string näppäimenNimi(int koodi) { return nimi(näppäinvalinnat(), koodi); }
std::string napinNimi(int koodi) { return nimi(nappivalinnat(), koodi); }

std::optional<std::string> Näppäimet::asetaNäppäin(Toiminto t, int koodi) {
  return aseta(näppäin, t, koodi, näppäinvalinnat(), NäppäinTekstit);
}

std::optional<std::string> Näppäimet::asetaNappi(Toiminto t, int koodi) {
  return aseta(nappi, t, koodi, nappivalinnat(), NappiTekstit);
}

Näppäimet lue(const std::filesystem::path& setupIni) {
  const Näppäimet oletus;
  Näppäimet n;
  for (int i = 0; i < Toimintoja; ++i) {
    n.näppäin[i] = ini::getInt(setupIni, Osio, Avaimet[i], oletus.näppäin[i]);
    n.nappi[i] = ini::getInt(setupIni, Osio, NappiAvaimet[i], oletus.nappi[i]);
  }
  const bool näppäimetOk =
      erilaiset(n.näppäin) && std::all_of(n.näppäin.begin(), n.näppäin.end(), [](int k) {
        return kelpaa(näppäinvalinnat(), k);
      });
  const bool napitOk = erilaiset(n.nappi) && std::all_of(n.nappi.begin(), n.nappi.end(), [](int k) {
                         return kelpaa(nappivalinnat(), k);
                       });
  // Keys and buttons are judged separately, so a bad button table leaves valid keys in place.
  if (!näppäimetOk) n.näppäin = oletus.näppäin;
  if (!napitOk) n.nappi = oletus.nappi;
  return n;
}

void kirjoita(const std::filesystem::path& setupIni, const Näppäimet& n) {
  for (int i = 0; i < Toimintoja; ++i) {
    // Each writeString rereads and rewrites the whole file, so a failure partway leaves the
    // earlier values already written.
    ini::writeString(setupIni, Osio, Avaimet[i], std::to_string(n.näppäin[i]));
    ini::writeString(setupIni, Osio, NappiAvaimet[i], std::to_string(n.nappi[i]));
  }
}

}  // namespace näppäimet
