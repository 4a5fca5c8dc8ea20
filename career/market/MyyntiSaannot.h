#pragma once
// The sales paper's rules: its eight used-car and eight used-part
// advertisements, buying from them, and the market's round after a race
// (the player's own parts and cars on sale may find a buyer, a sponsor may
// call).
//
// The advertisements live while the program runs and are drawn anew after
// every race, at a new career and at every load; they are never saved.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CarFiles.h"
#include "career/model/Kuva.h"
#include "career/model/Mainokset.h"

class Guard;
class Rnd;
struct Pelitilanne;

// The paper's eight titles and nine one-line advertisements.
extern const std::array<const char*, 8> lehdenNimet;
extern const std::array<const char*, 9> mainoslauseet;

// ---- drawing the advertisements -----------------------------------------------------
// Eight used cars from `autot` (the installed cars), each priced 600 below to
// 399 above the dealer's price. Reads each car's description file; a missing
// or broken one throws its fault and the advertisements not yet drawn keep
// their old contents.
void ArvoAutot(Mainokset& m, const Pelitilanne& t, const std::vector<std::string>& autot, Rnd& r);
// Eight used parts of the car in use's engine, gearbox and turbo categories,
// drawn from the lines the car accepts; a rank-p part (from 0) costs
// 500 x (p + 1) less 100 to plus 199, as the shop's line p asks 500 x (p + 1):
// never below the garage's offer of 400 x (p + 1) for it. An advertisement whose drawn category the car does
// not accept (or any advertisement without a car) repeats the part and kind
// of the one before it (none for the first) at a price of 10..49. A missing
// or short catalogue goes to the guard and the lines read are used.
void ArvoOsat(Mainokset& m, const Pelitilanne& t, Rnd& r, Guard& g);

// ---- buying ----------------------------------------------------------------------------
// Why a car advertisement cannot be bought now (a car in use, too little money).
std::optional<std::string> autonOstonEste(const Pelitilanne& t, const AutoMainos& m);

struct OsanOsto {
  bool ostettu;
  std::string viesti;  // the message box's text
};
// Buys the part of an advertisement into the spare parts; the advertisement
// is then sold and leaves the paper (it becomes an empty one). An
// advertisement without a part sells nothing.
OsanOsto ostaOsa(Pelitilanne& t, OsaMainos& m);

// A used car as bought: its description and its picture.
struct KaytettyAuto {
  AutoTiedot tiedot;
  Kuva kuva;
};
// Reads everything a purchase of car `nimi` needs, before anything changes:
// a missing or broken description or picture throws its fault.
KaytettyAuto lueKaytettyAuto(std::string_view nimi);
// Buys the car of an advertisement (`AutoMyynti`): the price paid, the car
// taken into use with the dealer's price as its value, a rev limiter code of
// 34, 36, 38 or 40 (8500..10000 RPM), an ignition offset of -5..4 and every condition 10..99 percent.
// The advertisement leaves the paper. Afterwards the caller refreshes the
// player's roster row and draws the part advertisements anew.
void AutoMyynti(Pelitilanne& t, AutoMainos& m, const KaytettyAuto& a, Rnd& r);

// ---- the player's items on sale ---------------------------------------------------------
// The paper's lines of the player's parts and cars on sale: name (a car's
// garage entry up to its first blank) + " Hinta : " + price.
std::vector<std::string> omatOsatMyynnissa(const Pelitilanne& t);
std::vector<std::string> omatAutotMyynnissa(const Pelitilanne& t);
// A garage entry's car name: the text up to its first blank.
std::string autonNimiMerkinnasta(std::string_view merkinta);

// ---- the market's round after a race ------------------------------------------------------
struct Markkinakierros {
  std::vector<std::string> historia;  // lines for the notice box's history
  std::vector<std::string> viestit;   // message boxes to show (a lost price)
  bool tapahtui = false;              // a sale or a new sponsor offer
};

// New advertisements (cars, parts, and parts once more with a car in use);
// with chance 1/2 one of the player's parts on sale is bought and with 1/3
// one of the cars (its garage files removed, its entry gone from the garage);
// then one sponsor draw. Each step's fault goes to the guard and the round
// goes on with the next step.
Markkinakierros markkinaKierros(Pelitilanne& t, Mainokset& m, Rnd& r, Guard& g);
