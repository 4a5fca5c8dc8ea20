#pragma once
// Saving and loading a career as whole operations, for the save/load screen
// and the automatic save after each race day. The screen does the talking:
// before saving it checks `tallennusEste` and asks `ylikirjoitusKysymys`
// (career/model/SavedGame.h); after it shows its notices.
#include <string_view>

class Guard;
struct Pelitilanne;

// Recomputes the car's figures, reloads the series tables from the roster
// files (so the saved tables are the ones on disk, sorted) and writes
// `<name>.sav` and, with a car in use, `<name>.kuv`. Every step is guarded;
// returns true when the .sav was written.
bool tallennaTilanne(Pelitilanne& t, std::string_view nimi, Guard& g);
bool tallennaTilanne(Pelitilanne& t, std::string_view nimi);

// Reads `<name>.sav` into the record and rewrites the 28 roster files from
// the tables just read, so the files on disk belong to the loaded career. A
// short or damaged file is reported through the guard and changes neither
// the record nor the rosters. Afterwards the screen reads the sound settings, runs the market's
// processing once and refreshes the player's row (PaivitaOmaAuto). Returns
// false when the file could not be opened or any fault occurred.
bool avaaTilanne(std::string_view nimi, Pelitilanne& t, Guard& g);
bool avaaTilanne(std::string_view nimi, Pelitilanne& t);

// A career under way that differs from what it was when last saved or
// loaded in this run (one never saved always does): quitting now would lose
// the difference. Saving and loading remember the career in `Tallennettu`.
bool muuttunutTallennuksesta(const Pelitilanne& t);
inline constexpr const char* TallennusKysymys = "Tallennetaanko tilanne?";
