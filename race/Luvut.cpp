/*
 * Converts race values into fixed-size fields, turns panel text into numbers, and turns numbers
 * back into text. Every whole-number conversion goes through rounded.
 */
#include "race/Luvut.h"

#include <cfloat>
#include <cmath>

#include "common/PrintForm.h"
#include "platform/Fault.h"

namespace kisa {

namespace luvut {

namespace {
// Halves to even, and an overflow fault outside the field's range.
long long rounded(double v, double lo, double hi) {
  long long r = printform::roundHalfEven(v);  // non-finite values are an overflow there
  // The range check is made after rounding, so byte(255.5) becomes 256 and overflows, while
  // byte(255.4) gives 255.
  if (r < lo || r > hi) throw Fault(fault::Overflow);
  return r;
}
}  // namespace

std::int16_t int16(double v) { return static_cast<std::int16_t>(rounded(v, -32768, 32767)); }
std::int32_t int32(double v) {
  return static_cast<std::int32_t>(rounded(v, -2147483648.0, 2147483647.0));
}
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(rounded(v, 0, 255)); }
float single(double v) {
  // Written as a negated comparison so that NaN fails it too and is reported as an overflow.
  if (!(std::fabs(v) <= FLT_MAX)) throw Fault(fault::Overflow);
  return static_cast<float>(v);
}

double number(std::string_view field) {
  double v = printform::toNumber(field);
  if (!std::isfinite(v)) throw Fault(fault::Overflow);
  return v;
}
std::int16_t int16(std::string_view field) { return int16(number(field)); }
std::int32_t int32(std::string_view field) { return int32(number(field)); }
std::uint8_t byte(std::string_view field) { return byte(number(field)); }
bool truth(std::string_view field) { return printform::toTruth(field); }

std::string shown(double v) { return printform::shown(v); }

}  // namespace luvut

}  // namespace kisa
