#pragma once
// The ranges a career's numbers keep in play, which a loaded saved game must
// keep too. A save outside them was not written by the game (edited, or
// damaged): it is refused whole, like a save that does not read, because
// every rule after it counts on them (the technical model's arithmetic, the
// calendar's season change at the sixth race, the hub's slide-in, the
// catalogue lines a car accepts, the sponsor's pay and bonus).
#include <optional>
#include <string>
#include <string_view>

struct Pelitilanne;

namespace rajat {
// Money: far beyond any career (a Single is whole only below 16,777,216),
// and finite, so sums with it stay numbers.
inline constexpr double Raha = 1e10;
inline constexpr int VuosiMax = 9999;
inline constexpr int KaudenKisatMax = 5;   // the sixth race changes the season
inline constexpr int ScrollausMin = 1;     // 0 or less: no screen ever slides in
inline constexpr int ScrollausMax = 1000;  // the settings offer 10..250
inline constexpr int Sponsorimaksu = 1000000;  // the bonus is ten times it
inline constexpr int Hinta = 1000000000;   // car prices, asking prices
inline constexpr int Luku = 1000000;       // counts and figures (cars, hp, weight)
inline constexpr int RajoitinMax = 100;    // 25000 rpm
inline constexpr float AhtopaineMax = 10;  // bar
inline constexpr int SytytysMax = 10;
}  // namespace rajat

// The first field of the record outside its range ("Raha", "OsaRaja(6)",
// "Sponsorit(2)"), or nothing when every field is in range. Money and boost
// must be finite; a sponsor's fee or an asking price on the market that is a
// number must be in range (one that is not counts as 0 or is reported by the
// market, as it always was); `OsaRaja[k]` at most the lines a car file can
// carry (which every catalogue holds).
std::optional<std::string> rajanYlitys(const Pelitilanne& t);

// An amount typed by the player (a loan, a stake): digits only, blanks
// around them allowed; nothing for anything else ("1e3", "4000,99", "-5",
// ""). More digits than any sum (beyond 10^15) read as 10^15.
std::optional<long long> kokonainenSumma(std::string_view teksti);
