#pragma once
// The race order: the files the career program writes into `Data` before it
// starts the race program, and the start itself. Every race goes through
// here: the heats of a race day or a cup event, a challenge and the garage's
// test drive. The race program reads the order at start-up and answers with
// `voitto.tmp` (the result) and then `ajettu.tmp` ("True" when it ended).
//
// Order of one race: the opponent (`vastus.tmp`) and the wear (`hajo.tmp`),
// then `Kisa`: the car (`tiedot.tmp`), who drives it (`kisaaja.tmp`), its
// picture (`OmaAuto.tmp`), the sponsor sticker (`sponssi.tmp`, `OmaSpon.tmp`),
// the track (`ratatiedot.tmp`), the music flag (`äänentaso.tmp`), and the start.
#include <optional>
#include <string>
#include <string_view>

#include "common/RaceOrder.h"

class Rnd;
struct Pelitilanne;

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

// The car in use as the race order carries it (its figures as computed last).
KisaAuto kisaAuto(const Pelitilanne& t);

// The race order's files: recomputes the car's figures, writes the car, the
// pictures and the track (the opponent and wear files are the caller's). A
// file that cannot be written throws its fault. The launcher that starts
// the race with them is career/season/KisaLahto.h.
void kirjoitaKisatilaus(Pelitilanne& t, Rnd& r);
// One race program at a time, whoever started it (a race day, a cup, a
// challenge, a test drive): true while the one started last still runs.
bool kisaohjelmaKaynnissa(const Pelitilanne& t);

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

// The race program has shown its results board (`äänentaso.tmp` "True");
// throws the fault of an unreadable flag.
bool tauluNaytetty();
