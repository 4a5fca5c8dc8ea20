#pragma once
// The dealer's car park: `Autot\<name>.car` (the side picture, a bitmap) and
// `Autot\<name>.car.nfo` (the description, `AutoTiedot`). A car is named by
// its picture's file name up to the first "."; names match without regard to
// letter case, so "Auto" and "AUTO" are the same car.
//
// The description is 35 CR LF lines:
//    1 Valmistusmaa   text ("Saksa", "Usa", ...)
//    2 AutoHinta      whole number as bare digits
//    3 Vuosimalli     whole number as bare digits
//    4 AutoNimi       text
//    5 Paino          whole number as bare digits
//    6 Vetotapa       "Takaveto" or "Etuveto"
//    7-20 OsaRaja[0..13]  print form (" 5 ")
//   21-34 Osa[0..13]      text, empty = no part fitted
//   35 an empty line
// Readers use lines 1-34, drop the blanks around numbers and ignore the rest.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Catalogues.h"

class Guard;
namespace printform {
class Reader;
}

// The model years a car can have: the editor makes cars of these years and
// the dealer's search reaches them all.
inline constexpr int EnsimmainenVuosimalli = 1950;
inline constexpr int ViimeinenVuosimalli = 2003;

struct AutoTiedot {
  std::string Valmistusmaa;
  int AutoHinta = 0;
  int Vuosimalli = 0;
  std::string AutoNimi;
  int Paino = 0;
  std::string Vetotapa;
  std::array<int, OsaLuokkia> OsaRaja{};
  std::array<std::string, OsaLuokkia> Osa{};

  bool operator==(const AutoTiedot&) const = default;
};

// "Autot\<name>.car" and "Autot\<name>.car.nfo".
std::string autonKuvaPolku(std::string_view nimi);
std::string autonTiedotPolku(std::string_view nimi);

// The installed cars: every "*.car" file of Autot, named up to its first "."
// (the whole name when it has none), in the folder's case-insensitive order;
// two files whose names differ only in case count once. A missing Autot
// folder gives fault 76. A name that cannot be one line of Windows-1252 (a
// line break in it, a letter outside the code page) is left out and, when
// `ohitetut` is given, added there as it can be shown.
std::vector<std::string> autoLista(std::vector<std::string>* ohitetut = nullptr);
// The one notice about the cars left out.
std::string ohitettujenAutojenIlmoitus(const std::vector<std::string>& ohitetut);

// ---- descriptions as lines ----------------------------------------------------
// The 35 lines of a description.
std::vector<std::string> autoTiedotRiveiksi(const AutoTiedot& a);
// Lines 1-34 into a record, field by field under the guard: a line that is
// not a number where one is needed (fault 13) leaves its field as it was, and
// a description that ends early (fault 62, reported once) keeps what it had.
// Returns false when any fault occurred.
bool autoTiedotRiveista(const std::vector<std::string>& rivit, AutoTiedot& a, Guard& g);
// The two halves of a description as another file holds them (the garage
// file puts its car file's name between them): lines 1-6, the car's identity,
// and lines 7-34, the part limits and the fitted parts.
void lueAutonTunniste(printform::Reader& r, AutoTiedot& a);
void lueAutonOsat(printform::Reader& r, AutoTiedot& a);

// ---- descriptions as files ------------------------------------------------------
// Reads `Autot\<name>.car.nfo`. A missing file goes to the guard (fault 53)
// and leaves the record empty. The forms without a guard use the program's
// fault handler, so a broken car file is explained to the player and never
// ends the run.
AutoTiedot lueAutoTiedot(std::string_view nimi, Guard& g);
AutoTiedot lueAutoTiedot(std::string_view nimi);
// Any file in the same form (the editor's and the tests' own paths).
AutoTiedot lueAutoTiedotTiedostosta(const std::filesystem::path& polku, Guard& g);

// Creates or replaces `Autot\<name>.car.nfo` (through a temporary file, so an
// interrupted write never leaves half a description). The name must be a
// plain file name (files::isSafeName), else fault 52. Other faults (a missing
// Autot folder 76, a disk error 75) are thrown to the caller.
void kirjoitaAutoTiedot(std::string_view nimi, const AutoTiedot& a);
void kirjoitaAutoTiedotTiedostoon(const std::filesystem::path& polku, const AutoTiedot& a);

// Only the price (line 2) of a car, as its whole part; what the roster draw
// needs for each candidate. Throws the fault of a missing or broken file.
long long lueAutonHinta(std::string_view nimi);
