#pragma once
// The challenge by phone: the dialogue with a rival driver, the stake
// question, the race order of an agreed challenge and its result. The screen
// `Haasta` shows the lines and captions these return and asks the questions;
// nothing here shows anything.
#include <optional>
#include <string>
#include <vector>

#include "career/garage/TallissaSaannot.h"
#include "career/season/KisaTilaus.h"
#include "platform/Fault.h"

class Guard;
class Rnd;
struct Pelitilanne;
struct Kuva;

// ---- the phone call -------------------------------------------------------------------------
inline constexpr const char* JoSoitettu = " : Ei tarvi soitella enään tänne!  Puhelu katkesi.";
inline constexpr const char* Varattu = "Hälyttää varattua. Mistähän mahtaa johtua?";
inline constexpr const char* PuheluKatkesi = "Puhelu katkesi..";

// What one call knows: the dialogue step, the stake (which outlives the
// call) and what was agreed.
struct Puhelu {
  int Vaihe = 0;
  int HaastePanos = 0;
  std::string PanosLaji;   // "raha" or "auto" once agreed
  std::string nimi;        // the rival (`nimi2`)
  std::string autoNimi;    // the rival's car (`autonimi2`)
  std::string pelaaja;     // PelaajanNimi
  int Hp = 0;              // the player's horsepower
  int H = 0;               // the rival's (`Hp2`)
};

// How a step ends: waiting for the player's reply, an agreed challenge (the
// race is launched), or the line going dead (after a refusal or at once).
enum class Loppu { Odota, Hyvaksyy, Katkaisee };

struct Repliikki {
  std::vector<std::string> rivit;  // lines added to the dialogue, in order
  Loppu loppu = Loppu::Odota;
  // The reply captions while waiting; an empty one leaves its button as it
  // was, `valikko2Nakyy` says whether the second reply is offered.
  std::string valikko1, valikko2, suljepuh;
  bool valikko2Nakyy = true;
};

// The rival's decisions, `arvo` being the step's draw (0..3 for the
// challenge, 0..4 for a stake): go on (to the stakes, or agree), haggle
// (lower the money, or money instead of the cars) or refuse.
enum class Paatos { Suostuu, Tinkii, Kieltaytyy };
Paatos haasteenPaatos(int Hp, int H, int arvo);
Paatos rahanPaatos(int Hp, int H, int panos, int arvo);
Paatos autonPaatos(int Hp, int H, int arvo);
// The lowered stake: half, rounded down, but never below 50.
int vastatarjous(int panos);

// The rival's turn for the call's current `Vaihe` (0..5): the draws of that
// step in their order; an agreement sets `PanosLaji`, a counter-offer the
// lowered `HaastePanos`.
Repliikki vastustajanVuoro(Puhelu& p, Rnd& r);

// The player's replies. Each moves `Vaihe` and returns the rival's answer;
// `Valikko1` in steps 1 and 3 needs the stake first (`panosKysytaan`).
bool panosKysytaan(const Puhelu& p);
// The line the rival says before the stake question (step 3 only; may be none).
std::optional<std::string> ennenPanosta(const Puhelu& p, Rnd& r);
// `Valikko1`; `panos` is the accepted stake when one was asked.
Repliikki valikko1(Puhelu& p, Rnd& r, int panos = 0);
// `Valikko2`; nothing (no step) outside steps 1..3.
std::optional<Repliikki> valikko2(Puhelu& p, Rnd& r);

// ---- the stake question -----------------------------------------------------------------
inline constexpr const char* PanosKysymys = "Anna summa josta lyöt vetoa.";
inline constexpr const char* PanosOtsikko = "Panos";
struct PanoksenTarkistus {
  bool ok = false;
  int panos = 0;
  std::string viesti;  // the refusal to show, when not ok
};
// The answer as typed: a number of at least 50 and at most `raha`, whole part.
PanoksenTarkistus tarkistaPanos(const std::string& vastaus, float raha);

// ---- the race --------------------------------------------------------------------------------
// The opponent of a challenge: the rival's car and horsepower as shown, the
// rest drawn (grip from the player's power).
Vastustaja haasteVastustaja(const std::string& auto_, int hp, int omaHp, Rnd& r);

// ---- the result ------------------------------------------------------------------------------
enum class Haastetulos { Odottaa, Lukuvika, VoititRahaa, VoititAuton, MenetitRahaa, MenetitAuton, AutoVika };
struct HaasteenLoppu {
  Haastetulos tulos = Haastetulos::Odottaa;
  std::string viesti;          // the message box of the outcome
  std::optional<Fault> vika;   // Lukuvika: what could not be read
};
// The result poll: `ajettu.tmp`, then `voitto.tmp`. While the race has not
// been run nothing happens (Odottaa). A flag that cannot be read moves
// nothing (Lukuvika, with its fault). A run race is applied: money either
// way, the rival's car into the garage (`kuva` its picture) or the car in
// use lost; then `ajettu.tmp` is "False" again. A won car whose files cannot
// be read or written is not given (AutoVika; the fault went to the guard).
HaasteenLoppu haasteenTulos(Pelitilanne& t, const Puhelu& p, const Kuva& kuva, Rnd& r, Guard& g);

// The rival's car as a garage car: its description, drawn machining, limiter,
// ignition and conditions (1..10 %, no turbo left), no spare parts.
TalliAuto voitettuAuto(int tilanneNro, const std::string& malli, const AutoTiedot& tiedot, Rnd& r);
// Reads the rival's car description, writes the garage entry (picture and
// file, both or neither) and lists it; false when something failed (guard).
bool voitettuAutoTalliin(Pelitilanne& t, const std::string& malli, const Kuva& kuva, Rnd& r, Guard& g);
