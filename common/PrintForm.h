#pragma once
// The print form: how every text file of the game holds its values, one per
// line. Whole numbers are written blank-digits-blank (" 50 ", "-5 "),
// fractional numbers the same way with the comma and no zero before it
// (" ,7 ", " 1,5 ", " 1,5E+07 "), truth values as "True"/"False", text as is.
// Readers take whole lines, ignore the blanks and accept a comma or a point.
//
// Faults (see platform/Fault.h): reading past the last line is 62, a line
// that is not a number where a number is needed is 13, a whole number that
// does not fit its type is 6, a missing file 53 (76 for a missing folder).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace printform {

// ---- one value as a line ------------------------------------------------------
std::string whole(long long v);  // " 50 ", "-5 ", " 0 "
// A Single: shortest form that reads back to the same float, at most 7
// significant digits; exponent form from 1E+07 up and below 1E-04
// (" 1,5E+07 ", " 1E-05 ").
std::string single(float v);
// A Double: the same with at most 15 significant digits; exponent form from
// 1E+15 up.
std::string dbl(double v);
std::string truth(bool v);  // "True" / "False"

// ---- a number as the screens show it -------------------------------------------
// Shortest decimal text with the comma, a zero before the comma, no blanks:
// 12.2 -> "12,2", 0.6 -> "0,6", 15000000 -> "15000000" (Double digits).
std::string shown(double v);
// The same for a Single: at most 7 significant digits, exponent form from
// 1E+07 (15000000 -> "1,5E+07"), so a float shows as written, not as the
// double it widens to (12.2f -> "12,2").
std::string shownSingle(float v);

// ---- reading a line ---------------------------------------------------------------
// Surrounding blanks are ignored; ',' and '.' are both decimal separators;
// "1,5E+07", ",7", "-5", "+5", "5," all read. Anything else throws Fault 13;
// a number beyond the range of a Double throws 6 (one too small reads as 0).
double toNumber(std::string_view line);
// Whole numbers round halves to the even neighbour (27.5 -> 28, 26.5 -> 26).
long long toWhole(std::string_view line);                         // 32-bit range, else Fault 6
int16_t toInteger(std::string_view line);                          // 16-bit range, else Fault 6
float toSingle(std::string_view line);  // beyond the range of a Single: Fault 6
// "True"/"False" (any letter case, blanks ignored), or a number (0 false,
// anything else true); else 13.
bool toTruth(std::string_view line);

// Rounding used by every whole-number conversion: halves to even. Beyond
// the range of long long: Fault 6.
long long roundHalfEven(double v);

// ---- whole files -------------------------------------------------------------------
// Reading whole files: common/PrintFormReader.h.
class Writer {
 public:
  Writer& text(std::string_view v);
  Writer& whole(long long v);
  Writer& single(float v);
  Writer& dbl(double v);
  Writer& truth(bool v);
  const std::vector<std::string>& lines() const { return lines_; }
  // Windows-1252, CR LF, replaced whole through a temporary file.
  void save(const std::filesystem::path& path) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace printform
