#pragma once
// The race order: the files the career program writes into `Data` before it
// starts the race program, and the start itself. Every race goes through
// here: the heats of a race day or a cup event, a challenge and the garage's
// test drive. The race program reads the order at start-up and answers with
// `voitto.tmp` (the result) and then `ajettu.tmp` ("True" when it ended).
//
// Order of one race: the opponent (`vastus.tmp`) and the wear (`hajo.tmp`),
// then `Kisa`: the car (`tiedot.tmp`), its picture (`OmaAuto.tmp`), the
// sponsor sticker (`sponssi.tmp`, `OmaSpon.tmp`), the track
// (`ratatiedot.tmp`), the music flag (`äänentaso.tmp`), and the start.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Rnd;
struct Pelitilanne;

// The eight lines of `vastus.tmp`.
struct Vastustaja {
  std::string autoNimi;  // a car of the installation's `autot` folder; "" = invisible
  int hp = 0;
  int vaihteet = 0;
  double pito = 0;       // may carry a quarter: hp / 4 is not whole
  bool turbo = false;
  int putkisto = 0;      // exhaust sound volume
  int rajoitin = 0;
  int vali = 0;          // transmission ratio figure
};

// A season race's opponent: the rival's car and horsepower with gears,
// grip, turbo, exhaust, rev limiter and ratio drawn in this order. A cup of
// a tuning class fixes the turbo instead of drawing it.
Vastustaja kisaVastustaja(std::string autoNimi, int hp, Rnd& r,
                          std::optional<bool> turbo = std::nullopt);
// The test drive's invisible 50-hp opponent.
Vastustaja koeajoVastustaja();

// "Data\vastus.tmp"; "Data\hajo.tmp" (engine, turbo, gearbox, tyre condition).
void kirjoitaVastus(const Vastustaja& v);
void kirjoitaHajo(const Pelitilanne& t);
// A one-line flag file of `Data` ("ajettu.tmp", "voitto.tmp", "äänentaso.tmp").
void kirjoitaLippu(std::string_view tiedosto, bool arvo);
// Reads such a flag as a truth value; a missing, empty or unreadable file
// throws its fault.
bool lueLippu(std::string_view tiedosto);

// The crowd's density follows the player's series: "MM" 1, "Euro" 1.5,
// "Scandi" 2, "SM" 2.5, "1 Divisioona" 3, "2 Divisioona" 4, "3 Divisioona" 5
// (an unknown series counts as the lowest).
double rataKerroin(std::string_view divisioona);

// One race program at a time, whoever started it (a race day, a cup, a
// challenge, a test drive): true while the one started last still runs.
bool kisaohjelmaKaynnissa(const Pelitilanne& t);

// The launcher: `omat` writes the caller's part of the order (the opponent,
// the wear, its flags); then the car's figures are recomputed, the car, the
// pictures, the track and the music flag written (halving the music while the
// race runs) and `Data\kisa` started without waiting. While a race program
// still runs nothing is written or started and the answer is false. A file
// that cannot be written or a race program that cannot be started throws its
// fault.
bool Kisa(Pelitilanne& t, Rnd& r, const std::function<void()>& omat = {});
// The part of the launcher that only writes files (no music, no start).
void kirjoitaKisatilaus(Pelitilanne& t, Rnd& r);

// The poll of a screen waiting for a race: `ajettu.tmp` says the race has
// been run. A race program that ended without saying so (closed, killed,
// crashed) has its race written lost here, as its own Esc would have
// ("voitto.tmp" False, "ajettu.tmp" True), and the answer says so once, for
// the screen to tell the player; the heat is then over and never run again.
// An unreadable flag throws its fault.
struct KisanTila {
  bool ajettu = false;
  bool tuloksetta = false;  // the race program ended without a result: a lost race
};
KisanTila kisanTila(Pelitilanne& t);
inline constexpr const char* KisaTuloksetta =
    "Kisaohjelma sulkeutui ennen kuin kisa oli ajettu loppuun. Kisa lasketaan hävityksi.";

// Music is on and the race program has shown its results board
// (`äänentaso.tmp` "True"); throws the fault of an unreadable flag.
bool musiikkiPalautettava();
// The music back to its full volume and the flag back to "False".
void palautaMusiikki();
