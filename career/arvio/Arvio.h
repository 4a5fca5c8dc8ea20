#pragma once
// Estimated quarter-mile times, from the race itself: headless races
// (race/HeadlessRace.h) of the car as the race order carries it, with a
// standard good driver, or of a rival as the race program drives the
// opponent from its horsepower. Never a formula of its own: a change to the
// race changes the estimates with it.
//
// The player's times and the rivals' are the times the race's results board
// shows ("1/4M aika" and "Tietokone 1/4 aika"), so they compare like with
// like: the player's includes the driver's reaction, the opponent's none,
// as in the race.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "career/model/Series.h"
#include "common/RaceOrder.h"

class Rnd;
struct AutoTiedot;
struct Pelitilanne;

inline constexpr const char* ArvioOtsake = "Arvioitu 1/4 maili";
// What stands where a time cannot be computed.
inline constexpr const char* EiArviota = "–";

// ---- the player's car -------------------------------------------------------------------
// The standard good driver: launches from 80 % of the limiter six ticks
// after green and, with a manual box, changes up at 95 % of it, at the
// game's normal speed (0.04 s a tick).
inline constexpr int ArvioAjoja = 5;  // races per estimate; the median counts
inline constexpr double ArvioJakso = 0.04;

// The seeds of the estimate's races: 1 .. ArvioAjoja.
RaceOrder arvioTilaus(const KisaAuto& a);
// The median board time of ArvioAjoja races with seeds 1..ArvioAjoja, in
// the race's seconds; nothing when any of them faults or starts falsely,
// or when most never reach the line (one that does not counts as the
// slowest).
std::optional<double> arvioituAika(const KisaAuto& a);

// The car in use, its figures computed afresh on a copy of the record;
// nothing without a car that is ready to race.
std::optional<double> omaArvio(const Pelitilanne& t);
// The car `t` would be: the same, for a record changed on trial (a part
// fitted, an operation done). The record is the trial copy and changes.
std::optional<double> arvioKokeilusta(Pelitilanne& kokeilu);

// A dealer's car as it is bought (ignition in the middle, the settings a
// purchase gives): its power figure (nothing without an engine) and its
// estimated time (nothing for a car that could not race as it stands).
struct KauppaArvio {
  std::optional<int> teho;
  std::optional<double> aika;
  bool operator==(const KauppaArvio&) const = default;
};
KauppaArvio kauppaAutonArvio(const std::string& nimi, const AutoTiedot& a);

// ---- rivals ------------------------------------------------------------------------------
// How the race order draws a rival's other figures from its horsepower.
using VastusArvonta = std::function<Vastustaja(int hp, Rnd& r)>;
inline constexpr int VastusAjoja = 15;
// The median of VastusAjoja runs of the opponent alone, each with its own
// draw (seeds 1..VastusAjoja); a draw whose opponent never reaches the line
// counts as the slowest (some do not: the player of that race wins it).
// Nothing when any run faults or most never finish.
std::optional<double> vastuksenAika(int hp, const VastusArvonta& arvonta);
// A rival of a season race, with the season race's draws.
std::optional<double> kisaVastuksenAika(int hp);

// ---- remembered estimates ------------------------------------------------------------------
// The screens' estimates for the program's run, so that a screen opened
// again shows them at once. A dealer's car is remembered by its file name
// and its description's content (a car file edited in the editor is
// estimated anew); a season rival by its horsepower, all its race uses.
class ArvioMuisti {
 public:
  KauppaArvio kauppaAuto(const std::string& nimi, const AutoTiedot& a);
  std::optional<double> kisaVastus(int hp);
  // A row of a series table: the player's own row is the car in use as it
  // stands, a rival's the season race's opponent of its horsepower.
  std::optional<double> kuljettaja(const KuljettajaRivi& rivi, const Pelitilanne& t);
  // How many estimates were computed rather than remembered.
  int laskettuja() const { return laskettuja_; }

 private:
  std::map<std::pair<std::string, std::string>, KauppaArvio> autot_;
  std::map<int, std::optional<double>> vastukset_;
  int laskettuja_ = 0;
};

// ---- showing a time ------------------------------------------------------------------------
// "12,4 s", or EiArviota.
std::string aikaTekstina(std::optional<double> aika);
