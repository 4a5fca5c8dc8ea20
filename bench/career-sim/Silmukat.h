#pragma once
// The ways to make money without racing that a player might try, each tried
// many times through the career's own rules on a new Normaali career: bets,
// the sales paper's cars and parts bought to be sold again, the bank's loan,
// and parts bought in the shop to be sold again.
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct Silmukka {
  std::string nimi;
  int yrityksia = 0;     // tries
  int voitollisia = 0;   // tries that ended with more money than they began
  double paras = 0;      // the best single try's gain (negative: a loss)
  double yhteensa = 0;   // the sum over every try
  std::string huomio;    // what the rules say about it
};

// Runs in the installation folder that files:: points at.
std::vector<Silmukka> kokeileSilmukat(std::uint64_t siemen, int kertoja);

}  // namespace sim
