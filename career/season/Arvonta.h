#pragma once
// The rival drivers of a new career: all seven series drawn and written to
// their roster files.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "career/model/Series.h"

class Guard;
class Rnd;

// Names the drivers are drawn from. Only the first 53 first names can come
// up (the draw is floor(53 x rnd)); all 63 surnames can.
extern const std::array<const char*, 57> etunimet;
extern const std::array<const char*, 63> sukunimet;
// Middle initials, drawn with probability 1/5.
inline constexpr const char* Keskikirjaimet = "AGDSTKRPEJ";

// How many cars a tier looks at before settling for the car whose price is
// nearest its price window.
inline constexpr int ArvontaYrityksia = 5000;

// Whether a car of price p fits tier t (1 = 3 Divisioona .. 7 = MM) with the
// tolerance of the draws so far (400 per draw, the current one included).
bool hintaSopii(int taso, long long hinta, long long toleranssi);
// How far a price lies outside the tier's window without tolerance (0 inside).
long long hinnanEtaisyys(int taso, long long hinta);

// Generates the tables of all seven series, tier 1 (3 Divisioona) first, and
// writes each series' four roster files under the generator's spelling
// ("d3Nimet.div"). In tier 1, row 15 is the player (`pelaajanNimi`, no car);
// every other row gets a drawn name, a car whose price fits the tier (drawn
// from the installed cars; with none at all the car is empty and the race
// day's fallback car applies) and horsepower by tier. Every points cell is
// "0". `edistys` is called after each generated row (the loading bar).
//
// A car description that cannot be read is reported through the guard once
// and never drawn; writing a roster file throws its fault to the caller.
// Returns the tables in the index order of `sarjat` (MM first).
Kilpailijataulukot Arvonta(const std::string& pelaajanNimi, Rnd& r, Guard& g,
                           const std::function<void()>& edistys = {});
// The car list, price cache and draws of one generator run, open for tests
// and the benchmark: the car drawn for one row of tier t.
class AutoArvonta {
 public:
  AutoArvonta(std::vector<std::string> autot, Guard& g);
  std::string arvo(int taso, Rnd& r);

 private:
  const long long* hinta(std::size_t i);
  std::string lahin(int taso);
  std::vector<std::string> autot_;
  std::vector<long long> hinnat_;
  std::vector<signed char> tila_;  // 0 not read, 1 price known, -1 unreadable
  Guard& g_;
};
