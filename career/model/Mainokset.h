#pragma once
// The sales paper's advertisements: eight used cars and eight used parts,
// drawn anew after every race, at a new career and at every load, and never
// saved. They are part of the running career (the record owns them), so
// the market's rules work without the paper's screen.
#include <array>
#include <string>

inline constexpr int Mainoksia = 8;

struct AutoMainos {
  std::string auto_;   // base name of a car of Autot
  std::string teksti;
  std::string hinta;   // whole number as digits
};

struct OsaMainos {
  std::string osa;     // a catalogue entry; empty on a name-less advertisement
  std::string teksti;
  std::string hinta;
  std::string laji;    // "moottori", "nokka-akseli", ...
};

struct Mainokset {
  std::array<AutoMainos, Mainoksia> autot;
  std::array<OsaMainos, Mainoksia> osat;
};
