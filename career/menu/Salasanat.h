#pragma once
// The hub's hidden words: a click on the money asks for a word; one word adds
// money, the other moves the player to the "SM" series. The words are
// settings of `Data\setup.ini` (section "Säädöt", keys "rahasana" and
// "sarjasana"), so they are not written into the program.
#include <string>
#include <string_view>

struct Pelitilanne;

inline constexpr const char* SalasanaKehote =
    "Tarvitset huijaukseen oikeat sanat, ja sinun on tiedettävä mitä tarvitset";
inline constexpr const char* SalasanaOtsikko = "Salasana";
inline constexpr const char* VaaraSalasana = "Annettu salasana oli väärä";
inline constexpr float SalasananRaha = 100000;
inline constexpr const char* SalasananSarja = "SM";

struct Salasanat {
  std::string raha = "sulka";
  std::string sarja = "lompsa";
};

// The words from the options file; a missing file or key keeps the default.
Salasanat lueSalasanat();

// Applies a typed word: the money word adds 100000 to `Raha`, the series word
// moves the player with their roster row to the "SM" series (the same word
// for both does both; a roster that cannot be moved goes to the fault
// handler and the series changes all the same). A word
// matches only exactly; an empty word, or an empty setting, never matches.
// False when the word did nothing (the screen then says it was wrong).
bool kaytaSalasanaa(Pelitilanne& t, const Salasanat& sanat, std::string_view sana);
