#pragma once
// A time slip: when each car passed the marks of the strip and how fast it
// went, as the race measured it. The race program fills it from its cars'
// positions (race/Ajanotto.h); the results board, the race history and the
// garage notebook show it. Its lines are print form, one value a line.
#include <array>
#include <string>
#include <vector>

// The marks of the strip, in the order a car passes them.
enum class Merkki { Jalkaa60, Jalkaa330, Maili8, Jalkaa1000, Maili4 };
inline constexpr int Merkkejä = 5;

// One car's run. Times are hundredths of a second on the race clock, which
// starts at green (the clock of the board's "Sinun loppu aika"); -1 = the car
// never got there.
struct Väliajat {
  int reaktio = -1;
  std::array<int, Merkkejä> aika{-1, -1, -1, -1, -1};
  int nopeus8 = -1;  // km/h at the 1/8 mile, as the speedometer shows it
  int nopeus4 = -1;  // km/h at the line (the trap speed)

  int at(Merkki m) const { return aika[static_cast<int>(m)]; }
  bool maalissa() const { return at(Merkki::Maili4) >= 0; }
  bool operator==(const Väliajat&) const = default;
};

enum class Ajotulos { Voitto, Häviö, Varaslähtö, Keskeytetty };

struct Aikalappu {
  Väliajat oma, vastus;
  Ajotulos tulos = Ajotulos::Häviö;
  // How far apart the cars were where the first one crossed the line: the
  // time between them when both crossed on different ticks, otherwise the
  // distance (tenths of a metre) between them on the tick the first crossed.
  // -1 when the player's car never crossed.
  int marginaali = -1;    // 1/100 s
  int marginaaliDm = -1;  // 1/10 m
  bool omaEdellä = false;  // the player's car crossed first

  std::vector<std::string> lines() const;
  // Reads the lines of `lines()` from `from` on; every value is range-checked.
  // Too few lines: Fault 62; a bad number 13; one out of its range 6.
  static Aikalappu read(const std::vector<std::string>& lines, std::size_t from = 0);
  static constexpr std::size_t Rivejä = 20;
  // The race program's answer beside its result: the slip of the run.
  static constexpr const char* Tiedosto = "aikalappu.tmp";

  // The slip as it is shown: a row per line of the slip, the label and the
  // two cars' values ("–" where the car never got).
  struct Rivi {
    std::string nimi, oma, vastus;
  };
  std::vector<Rivi> rivit() const;
  // What the slip says about the run as a whole ("Varaslähtö – ..."). 
  std::string otsikko() const;
  bool operator==(const Aikalappu&) const = default;
};

namespace aikalappu {
// A time as the board shows it: seconds in their shortest form with the comma
// ("12,2", "1,37"); "–" for -1.
std::string aika(int sadasosat);
const char* tulosteksti(Ajotulos t);
}  // namespace aikalappu
