#pragma once
// The cup events: fourteen one-off race days in car classes. A class limits
// the drive, the power, the weight, the model year, the tuning or the origin
// of the cars; the player's car is tested against it before the fee is
// taken, and the field of sixteen rivals is drawn from the installed cars
// that fit it into the roster files of key `osa`, where the race-day screen
// reads it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "career/model/Series.h"
#include "common/CarFiles.h"

class Guard;
class Rnd;
struct Pelitilanne;

struct Luokkarajat {
  std::string tunnus;       // "o1" .. "o14"
  std::string vetotapa;     // "Takaveto" / "Etuveto"; "" = any
  int hpRaja = 0;           // highest horsepower; 0 = none
  int painoRaja = 0;        // kg; 0 = none
  std::string painoSuunta;  // "Alle" (at most) or "Yli" (at least)
  int vuosiRaja = 0;        // model year; 0 = none
  std::string viritys;      // "NA", "Turbo"; "" = any
  std::string maa;          // "Eurooppa", "Usa", "Japani"; "" = any
  int vastusHp = 0;         // the rivals' horsepower ceiling
};

struct Cupluokka {
  const char* nappi;   // the class button's caption
  Luokkarajat rajat;
  int maksu;           // the entry fee
  const char* rajaTeksti;
};
inline constexpr int CupLuokkia = 14;
inline constexpr int Voittosummax = 5000;
extern const std::array<Cupluokka, CupLuokkia> cupluokat;

// The rivals' turbo the class fixes: none for the naturally aspirated, a
// turbo for the turbocharged classes, else drawn heat by heat.
std::optional<bool> cupinTurbo(const Luokkarajat& r);

// True for a country of the European origins.
bool eurooppalainen(const std::string& maa);
// Whether an installed car may be a rival of the class (horsepower and
// tuning are not its own: the rivals' are drawn).
bool sopiiVastukseksi(const Luokkarajat& r, const AutoTiedot& a);
// `EtsiAutot`: the installed cars that fit, in the dealer's order. A car
// whose description cannot be read is reported and left out.
std::vector<std::string> EtsiAutot(const Luokkarajat& r, Guard& g);

// The first reason the car in use may not enter (the class tests, then the
// money against the fee), "" when it may.
std::string osallistumisEste(const Pelitilanne& t, const Luokkarajat& r, int maksu);

extern const std::array<const char*, 50> cupEtunimet;
// A cup's field: sixteen drawn names, cars of `vastukset` (never the last
// one listed; "" when there are none) and horsepower of at least half the
// class's ceiling, all with 0 points. Rows in drawing order.
SarjaTaulukko cupinKentta(const Luokkarajat& r, const std::vector<std::string>& vastukset, Rnd& rnd);
// `ArvoOsallistujat`: the drawn field into the four files of key `osa`.
// Throws the fault of a file that cannot be written.
void ArvoOsallistujat(const Luokkarajat& r, const std::vector<std::string>& vastukset, Rnd& rnd);
