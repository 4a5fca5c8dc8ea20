#pragma once
// The pools coupon of the betting screen: nine match-ups, a "1" or "2" tick
// per row, the odds of both sides, a stake, and the run that draws the row.
//
// Odds are texts such as "2,50" (a whole 1..3, a comma, a digit 0..8 and a
// trailing "0"; "1,5" before the first draw) read as 1.0 .. 3.8. The win
// sum shown beside the coupon is only a figure: a right coupon pays back the
// stake. The coupon lives while the program runs and is never saved.
//
// Money moves only for an accepted coupon: acceptance takes the whole part
// of the stake once, and a right run of that coupon pays the full stake back.
// A coupon already accepted is refused until it has been run, and a run of a
// coupon nobody paid for draws and reports the row but pays nothing.
#include <array>
#include <optional>
#include <string>
#include <vector>

class Rnd;
struct Pelitilanne;

inline constexpr int VetoRiveja = 9;

struct Kuponki {
  // Odds of side "1" (index 0) and side "2" (index 1) per row.
  std::array<std::array<std::string, 2>, VetoRiveja> kertoimet;
  // Tick per row: 0 none, 1 side "1", 2 side "2".
  std::array<int, VetoRiveja> rasti{};
  std::string panos = "100";
  // Accepted and paid, not yet run: ticks, stake and its buttons are locked.
  bool hyvaksytty = false;

  Kuponki();
};

// New odds for every row: for each row side "1" then side "2", two draws
// each. The win sum is not recomputed.
void arvoKertoimet(Kuponki& k, Rnd& r);

// Orders the MM table by points, highest first (the career's own table:
// later saves keep the order) and returns its sixteen names in that order.
std::vector<std::string> arvoNimet(Pelitilanne& t);

// The box of `puoli` (1 or 2) of row `rivi` (0..8) ticked or not: a tick
// replaces the other side's tick of the row.
void asetaRasti(Kuponki& k, int rivi, int puoli, bool paalla);
int rasteja(const Kuponki& k);
// Unticks every box (allowed while accepted; no stake comes back).
void tyhjenna(Kuponki& k);

// The win sum as shown: the odds of the ticked boxes added in row order in
// 16-bit whole numbers, rounding after each addition (halves to even), times
// the stake rounded the same way. "0" when the stake is not a number or the
// product leaves the 16-bit range.
std::string voittosumma(const Kuponki& k);

// "<" and ">": ten down while the stake is above 20, ten up while it is
// below 9990; a stake that is not a number is left alone.
void panosAlas(Kuponki& k);
void panosYlos(Kuponki& k);

enum class Hyvaksynta { Hyvaksytty, EiNumero, YliRahan, AlleViiden, LiianVahanKohteita, JoHyvaksytty };

struct HyvaksyntaTulos {
  Hyvaksynta tila;
  std::string viesti;  // the message box's text
};

// "Hyväksy kuponki". A refusal moves no money; a stake above the money
// becomes the money as text, one below 5 becomes "5".
HyvaksyntaTulos hyvaksy(Pelitilanne& t, Kuponki& k);

struct AjonTulos {
  bool oikein;
  std::string rivi;    // " 1 2 2 ..." (nine outcomes, each after a blank)
  float maksettu;      // money paid back (0 unless accepted and right)
  std::string viesti;  // the message box's text
};

// "Suorita ajo": the winner of every row drawn from its odds, the coupon
// settled, the coupon opened again. Ticks, stake and odds stay.
AjonTulos suorita(Pelitilanne& t, Kuponki& k, Rnd& r);
