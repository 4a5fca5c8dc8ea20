#pragma once
// The roster files of the seven series and the career's series tables.
//
// Each series is held in four parallel files of `Data\nimet`, sixteen CR LF
// lines each, line k + 1 describing row k: <key>nimet.div (names),
// <key>autot.div (cars, the base name of a car file, empty for the player
// without a car), <key>hpt.div (horsepower) and <key>pisteet.div (points).
// File names match without regard to letter case. The row order on disk is
// whatever the last writer left; the tables in the career record are sorted
// by points, highest first.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "career/model/Series.h"

class Guard;
struct Pelitilanne;

// "Data\nimet\<key><file>" for column c (nimet, pisteet, autot, hpt).
std::string rosterinPolku(int sarja, int sarake);

// Puts the lines of one roster file into column c of a table, line k + 1 into
// row k, each line a guarded field (a short file is reported once at its end).
void sarakeRiveista(const std::vector<std::string>& rivit, int sarake, SarjaTaulukko& taulu,
                    Guard& g);
// Reads the four files of series s into a table in file order. Each file is
// read line by line under the guard: a missing file is reported once, a short
// one once at its end; cells not read keep their values.
void lueRosteri(int sarja, SarjaTaulukko& taulu, Guard& g);
// Writes the four files of series s from the table, rows in order (replacing
// each file through a temporary one; `Data\nimet` is made if missing).
// `isoAlku` writes the generator's spelling ("d3Nimet.div"); the file found
// on disk under any case is the one replaced. Throws the first fault.
void kirjoitaRosteri(int sarja, const SarjaTaulukko& taulu, bool isoAlku = false);
// The same by the files' key ("d3", or "osa" for the field of a cup event).
void lueRosteri(std::string_view avain, SarjaTaulukko& taulu, Guard& g);
void kirjoitaRosteri(std::string_view avain, const SarjaTaulukko& taulu, bool isoAlku = false);

// The whole part of a points cell ("12" -> 12, " 7 " -> 7); text that is not
// a number counts as 0.
double pisteetArvona(std::string_view pisteet);
// Orders a table by points, highest first, by the game's exchange sort: for
// i = 0..15 and j = 0..15, rows i and j change places whenever row i has more
// points than row j. Rows with equal points end in the order this leaves
// them; that order is the tie rule wherever "first" and "last" of a series
// count (the season change).
void jarjestaSarja(SarjaTaulukko& taulu);

// Reads all 28 roster files into `Kilpailijat` and sorts every table.
// Faults go to the guard (the forms without one: the program's handler) and
// the reading goes on. The files are not rewritten.
void LataaSarjat(Pelitilanne& t, Guard& g);
void LataaSarjat(Pelitilanne& t);

// Writes the car in use (`AutoTiedosto`, empty without a car) into every row
// of the player's series whose name equals `PelaajanNimi` exactly, in the
// files, keeping their row order; runs LataaSarjat first. Run it whenever the
// car in use changes. Has no handler of its own: faults are thrown to the
// caller's guard, and nothing is rewritten when a file cannot be read whole.
void PaivitaOmaAuto(Pelitilanne& t);

// Puts the player into series `uusi` the way a season change moves a driver:
// the player takes the last row of that series (by points) and the driver
// there takes the player's row in the old one; both series' files are
// rewritten (the new one in standings order) and `Divisioona` names the new
// series. Nothing is written unless both series were read whole (the fault
// is thrown); a player with no row in the old series only changes series.
void siirraPelaajaSarjaan(Pelitilanne& t, int uusi);

// Writes the seven tables of the record to their 28 roster files, in table
// order (after a saved game is loaded). Each file is a guarded step.
void Tiedostoon(const Pelitilanne& t, Guard& g);
void Tiedostoon(const Pelitilanne& t);
