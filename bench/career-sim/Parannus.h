#pragma once
// What a player does to the car between race days: buys parts in the parts
// shop and fits them in the garage, has the workshop machine the engine, and
// sets the adjustments, all through the career's own rules, clicks in the
// order the screens run them.
#include <string>
#include <vector>

struct Pelitilanne;
class Guard;
class Rnd;

namespace sim {

enum class Tapa {
  Jarkeva,       // the purchase that raises the power figure most per coin;
                 // the settings the figure cannot judge by the garage's estimate
  Asiantuntija,  // the purchase that gains most on the strip per coin
};

// How the player goes about it. Where the driver launches and changes up,
// as shares of the rev range (the race's own defaults unless the player has
// found better ones), and the fewest horsepower per coin the sensible
// player still buys rather than saving the money for a stronger car.
struct Ajopisteet {
  double lahto = 0.8, vaihto = 0.95;
  double saastoraja = 0;
};

struct Parannukset {
  std::vector<std::string> ostot;  // parts bought and machining done, in order
  float kulutettu = 0;             // money spent
  int hpEnnen = 0, hpNyt = 0;      // the power figure before and after
};

// Spends the money above `varaus` on the car in use, one purchase at a time,
// while a purchase that improves the car is affordable. The car stays ready
// to race; a car that is not ready, or no car, is left as it is.
// The expert's strip races are driven at `ajo`; the sensible player stops
// below `ajo.saastoraja`.
Parannukset paranna(Pelitilanne& t, Rnd& r, Guard& g, float varaus, Tapa tapa,
                    const Ajopisteet& ajo = {});

}  // namespace sim
