#pragma once
// The dealer's list as a table: each car on offer by its display name with
// its price, model year, power figure and estimated quarter-mile time, in
// columns, sorted by any of them. A car stays named by its file name for
// everything else (the data panel, buying, scripts).
#include <optional>
#include <string>
#include <vector>

class ArvioMuisti;
struct AutoTiedot;

struct AutoRivi {
  std::string tiedosto;  // the car's file name, "Norrvik_Tarna"
  std::string nimi;      // as shown: the description's name, "Norrvik Tarna 1.6"
  int hinta = 0;
  int vuosi = 0;
  std::optional<int> teho;
  std::optional<double> aika;
};

enum class AutoSarake { Nimi, Hinta, Vuosi, Teho, Aika };
inline constexpr const char* autoSarakkeet[] = {"Auto", "Hinta", "Vuosi", "Teho", "1/4 maili"};

// The name a car is shown by: its description's name, or without one the
// file name with spaces for underscores.
std::string naytettavaNimi(const std::string& tiedosto, const AutoTiedot& a);
// The rows of the cars `tiedostot` (those of the search), their estimates
// from `muisti`. A car whose description cannot be read is left out.
std::vector<AutoRivi> autoRivit(const std::vector<std::string>& tiedostot, ArvioMuisti& muisti);
// Sorts by a column, ascending or descending; a figure that could not be
// computed ("–") goes last either way, and equal rows keep their order.
void jarjestaAutot(std::vector<AutoRivi>& rivit, AutoSarake sarake, bool laskeva);
// The list's entry: the columns separated by tabs.
std::string autoRiviTekstina(const AutoRivi& r);
