#pragma once
// A career's race history: the time slips of its last hundred runs (races,
// challenges and test drives), kept beside its saved games in
// `Data\tilanteet\historia<TilanneNro>.dat`, so that tuning can be compared
// run by run. Print form, one value a line: the number of runs, then per run
// the date, the place, the opponent, the car and the slip's lines.
#include <string>
#include <vector>

#include "common/Aikalappu.h"

struct Pelitilanne;

struct Ajo {
  std::string päivä;       // "5/1990"
  std::string paikka;      // "Koeajo", or the series the race was run in
  std::string vastustaja;  // the opponent's car; "" on a test drive
  std::string auto_;       // the player's car
  Aikalappu lappu;
  bool operator==(const Ajo&) const = default;
};

struct Ajohistoria {
  static constexpr int MaxAjoja = 100;
  std::vector<Ajo> ajot;  // oldest first
  // A file that could not be used is treated as empty and never written
  // over; `vika` says so to the player.
  bool kirjoitettava = true;
  std::string vika;
};

inline constexpr const char* HistoriaVioittunut =
    "Ajohistorian tiedosto on vioittunut, eikä uusia ajoja tallenneta siihen.";

// The design path of a career's history file.
std::string historiaTiedosto(int tilanneNro);
Ajohistoria lueHistoria(int tilanneNro);
// Lines of a history; a bad one throws its fault (62, 13, 6).
std::vector<Ajo> lueAjot(const std::vector<std::string>& lines);
std::vector<std::string> ajojenRivit(const std::vector<Ajo>& ajot);

// The run the race program just ended (its `aikalappu.tmp`), added to the
// career's history with the career's date, the opponent of `vastus.tmp` and
// the car in use; the oldest goes when there are a hundred. Nothing happens
// without a slip (the race never ran) or with a history file that could not
// be used. A file that cannot be written throws its fault.
void kirjaaAjo(const Pelitilanne& t);

// The history list's line of a run: date, place, opponent, result, time.
std::string ajonRivi(const Ajo& a);
