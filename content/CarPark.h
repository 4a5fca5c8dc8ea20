#pragma once
// The dealer's car park: invented cars of eight countries from 1950 to 2003,
// each written as Autot\<name>.car (a top-down picture, pointing down the
// screen) and Autot\<name>.car.nfo. Limits and prices follow the car
// editor's rules, so loading a car into the editor and saving it again
// gives the same file.
#include <string>
#include <vector>

#include "common/CarFiles.h"
#include "career/model/Pelitilanne.h"

namespace content {

// The seven roster tiers' price windows, from the cheapest series up.
enum class Tier { D3, D2, D1, SM, Scandi, Euro, MM };

struct ParkedCar {
  std::string file;  // Autot\<file>.car
  AutoTiedot info;
  Tier tier;
};

// Every car of the park with its description worked out (limits, the
// carburettor that feeds the engine best, the price), in a fixed order.
std::vector<ParkedCar> carPark();

// The technical model's view of a car with these parts, as the player gets
// it from the dealer (boost 0.7, neutral tyre pressure, ignition at zero).
Pelitilanne modelled(const AutoTiedot& a);

}  // namespace content
