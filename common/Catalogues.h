#pragma once
// The fourteen part categories and their catalogues.
//
// Every car is a body plus one part per category, always in the order of
// `osaLuokat` (engine first, chassis last): the limits and fitted parts of a
// car description, the career record, the saved game and the garage car file
// all use this order. A catalogue `Data\<file>.txt` lists the part names of
// one category, cheapest first, one per line; the 1-based line number is the
// part's rank (the shop asks 500 x rank, a body accepts lines 1..its limit).
#include <array>
#include <string>
#include <string_view>
#include <vector>

class Guard;

constexpr int OsaLuokkia = 14;

// Indexes of the categories (slot k of `Osa`, `OsaRaja`).
namespace luokka {
constexpr int Moottori = 0, Kansi = 1, Nokka = 2, Kaasutin = 3, Vaihteisto = 4, Perä = 5,
              Turbo = 6, Cooler = 7, Pakosarja = 8, Putkisto = 9, Imusarja = 10, Vanteet = 11,
              Kumit = 12, Alusta = 13;
}

struct OsaLuokka {
  const char* sana;           // "Moottori", the fitting screen's row caption
  const char* luettelo;       // catalogue file name in Data, "moottori.txt"
  const char* kauppaNappi;    // the parts shop's button, "Moottorit"
  const char* kauppiasOtsake; // the dealer's label, "Moottori :"
  int kauppiasYhteensa;       // the fixed total the dealer prints after the limit
  int editoriMax;             // largest limit a car file can carry
};

extern const std::array<OsaLuokka, OsaLuokkia> osaLuokat;

// The part names the game knows in category k, in catalogue order. The
// installation's catalogues hold these (at least editoriMax of them); other
// names in a car or a save are kept and shown but add nothing to a car.
const std::vector<std::string>& tunnetutOsat(int k);

// The 1-based rank of a part among the known names of category k, 0 when
// the name is not one of them.
int osanSija(int k, std::string_view osa);

// "Data\moottori.txt" for category k.
std::string luettelonPolku(int k);

// Lines 1..n of category k's catalogue, in order (the shop's and the
// editor's part list). The file is read whole and closed within the call.
// A missing catalogue (fault 53/76) or one with fewer than n lines (fault
// 62) goes to the guard's handler once, and the names read so far are
// returned: the shop then offers what there is instead of ending the run.
std::vector<std::string> lueLuettelo(int k, int n, Guard& g);
// The same under the program's fault handler.
std::vector<std::string> lueLuettelo(int k, int n);
