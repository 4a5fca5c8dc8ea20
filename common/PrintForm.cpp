/*
 * Converts numbers to and from the text of print files, where a comma is the decimal point, and
 * collects such lines into a file. Writing finds the fewest digits that read back to the same
 * value, then lays them out in fixed or exponent form. whole, single and dbl add a blank for
 * non-negatives and a trailing blank. Reading accepts a strict grammar with ',' or '.' and E or D
 * exponents, throws TypeMismatch on bad text and Overflow on out-of-range values, and rounds whole
 * numbers half to even.
 */
#include "common/PrintForm.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/Fault.h"
#include "platform/files.h"

namespace printform {

// ---- writing numbers -----------------------------------------------------------

namespace {

// A finite non-zero number as significant digits d1 d2 ... and the power of
// ten of d1: value = d1,d2d3... x 10^exp10.
struct Decimal {
  std::string digits;
  int exp10 = 0;
};

// The fewest digits (at most maxDigits) that read back to the same value in
// type T; when none does, the value rounded to maxDigits.
template <class T>
Decimal shortestDecimal(T v, int maxDigits) {
  char buf[64];
  std::to_chars_result res{};
  // Tries 1, 2, … significant digits. For 0.1f, one digit gives "1e-01", which reads back equal,
  // so digits are "1" and exp10 is -1. If no try matches, buf keeps the maxDigits attempt.
  for (int p = 1; p <= maxDigits; ++p) {
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, p - 1);
    T back{};
    std::from_chars(buf, res.ptr, back, std::chars_format::scientific);
    if (back == v) break;
  }
  // buf now holds "d.ddde+XX" (or "de+XX").
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t e = text.find('e');
  Decimal d;
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') d.digits.push_back(c);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string_view ex = text.substr(e + 1);
  if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
  std::from_chars(ex.data(), ex.data() + ex.size(), d.exp10);
  return d;
}

// The digits laid out with the comma: fixed form when 1E-04 <= |v| < 10^expFrom,
// exponent form ("1,5E+07", "1E-05") otherwise.
std::string layout(const Decimal& d, int expFrom, bool zeroBeforeComma) {
  const std::string& g = d.digits;
  std::string out;
  // With expFrom 7, digits "15" and exp10 7 give "1,5E+07"; exp10 -5 gives "1,5E-05". The exponent
  // always has at least two digits.
  if (d.exp10 >= expFrom || d.exp10 < -4) {
    out += g[0];
    if (g.size() > 1) out += "," + g.substr(1);
    int e = std::abs(d.exp10);
    out += d.exp10 < 0 ? "E-" : "E+";
    if (e < 10) out += '0';
    out += std::to_string(e);
  } else if (d.exp10 >= 0) {
    std::size_t whole = static_cast<std::size_t>(d.exp10) + 1;
    if (g.size() <= whole) {
      // Digits "12" with exp10 3 give "1200"; digits "125" with exp10 0 give "1,25".
      out = g + std::string(whole - g.size(), '0');
    } else {
      out = g.substr(0, whole) + "," + g.substr(whole);
    }
  } else {
    // Digits "25" with exp10 -2 give ",025", or "0,025" with zeroBeforeComma.
    out = zeroBeforeComma ? "0," : ",";
    out += std::string(static_cast<std::size_t>(-d.exp10 - 1), '0') + g;
  }
  return out;
}

// Sign (or the blank in its place) and the number; no trailing blank.
template <class T>
std::string signedText(T v, int maxDigits, int expFrom, bool zeroBeforeComma, bool blankSign) {
  // Negative zero gets no minus, because v != 0 is false for it.
  std::string sign = std::signbit(v) && v != 0 ? "-" : (blankSign ? " " : "");
  if (std::isnan(v)) return "-1,#IND";
  if (std::isinf(v)) return sign + "1,#INF";
  if (v == 0) return sign + "0";
  return sign + layout(shortestDecimal<T>(std::fabs(v), maxDigits), expFrom, zeroBeforeComma);
}

}  // namespace

std::string whole(long long v) {
  // A negative number carries its own '-' in place of the blank: 5 gives " 5 ", -5 gives "-5 ".
  return (v < 0 ? "" : " ") + std::to_string(v) + " ";
}

std::string single(float v) { return signedText(v, 7, 7, false, true) + " "; }

std::string dbl(double v) { return signedText(v, 15, 15, false, true) + " "; }

std::string truth(bool v) { return v ? "True" : "False"; }

// Display forms put a zero before the comma and have neither a sign blank nor a trailing blank.
std::string shown(double v) { return signedText(v, 15, 15, true, false); }

std::string shownSingle(float v) { return signedText(v, 7, 7, true, false); }

// ---- reading numbers ---------------------------------------------------------------

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view takeDigits(std::string_view s, std::size_t& pos) {
  std::size_t start = pos;
  while (pos < s.size() && isDigit(s[pos])) ++pos;
  return s.substr(start, pos - start);
}

// The power of ten of the leading digit of intPart,fracPart x 10^exp with
// the exponent's digits saturated, so a huge exponent still tells overflow
// from underflow.
long long magnitude(std::string_view intPart, std::string_view fracPart, bool expNeg,
                    std::string_view expDigits) {
  long long e = 0;
  // Saturating at 10^9 keeps e from overflowing on an exponent with very many digits.
  for (char c : expDigits) e = std::min<long long>(e * 10 + (c - '0'), 1'000'000'000);
  if (expNeg) e = -e;
  std::size_t lead = intPart.find_first_not_of('0');
  // For "120" with exponent 5, lead is 0 and the size is 3, so the result is 5 + 2 = 7.
  if (lead != std::string_view::npos) return e + static_cast<long long>(intPart.size() - lead) - 1;
  std::size_t fracLead = fracPart.find_first_not_of('0');
  // Zero returns LLONG_MIN, so it always counts as underflow, never as overflow.
  if (fracLead == std::string_view::npos) return LLONG_MIN;  // zero
  // For ",005", fracLead is 2, so the result is -3, the power of ten of 5E-3.
  return e - static_cast<long long>(fracLead) - 1;
}

}  // namespace

double toNumber(std::string_view line) {
  std::string_view s = trimmed(line);
  std::size_t pos = 0;
  bool neg = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) neg = s[pos++] == '-';
  std::string_view intPart = takeDigits(s, pos);
  std::string_view fracPart;
  if (pos < s.size() && (s[pos] == ',' || s[pos] == '.')) fracPart = takeDigits(s, ++pos);
  // Empty text, a sign alone or a comma alone is not a number.
  if (intPart.empty() && fracPart.empty()) throw Fault(fault::TypeMismatch, std::string(line));
  bool expNeg = false;
  std::string_view expDigits;
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) expNeg = s[pos++] == '-';
    expDigits = takeDigits(s, pos);
    if (expDigits.empty()) throw Fault(fault::TypeMismatch, std::string(line));
  }
  // Any text left over, such as "12abc", is a mismatch; ini's integer reading would take 12
  // instead.
  if (pos != s.size()) throw Fault(fault::TypeMismatch, std::string(line));

  // Rebuilt with '.' because from_chars reads only that; a missing integer part becomes "0".
  std::string normal(intPart.empty() ? "0" : intPart);
  normal += ".";
  normal += fracPart;
  if (!expDigits.empty()) normal += (expNeg ? "e-" : "e+") + std::string(expDigits);
  double v = 0;
  auto res = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  // An out-of-range result can be overflow or underflow. magnitude tells them apart, and underflow
  // reads as 0.
  if (res.ec == std::errc::result_out_of_range) {
    if (magnitude(intPart, fracPart, expNeg, expDigits) > 0)
      throw Fault(fault::Overflow, std::string(line));
    v = 0;
  } else if (res.ec != std::errc() || res.ptr != normal.data() + normal.size() || !std::isfinite(v)) {
    throw Fault(fault::Overflow, std::string(line));
  }
  return neg ? -v : v;
}

long long roundHalfEven(double v) {
  double r = std::nearbyint(v);  // the default rounding mode takes halves to even
  // Beyond about ±9.2e18 the cast to long long could not hold the value; NaN also fails this test.
  if (!(r >= -9.2e18 && r <= 9.2e18)) throw Fault(fault::Overflow);
  return static_cast<long long>(r);
}

namespace {
long long wholeInRange(std::string_view line, long long lo, long long hi) {
  double v = toNumber(line);
  // This rough check on the double keeps huge values away from the rounding; the exact check comes
  // after it. 2147483647.5 passes here, rounds to 2147483648 and is refused; -32768.5 rounds to
  // -32768 and fits int16.
  if (!(v > static_cast<double>(lo) - 1 && v < static_cast<double>(hi) + 1))
    throw Fault(fault::Overflow, std::string(line));
  long long r = roundHalfEven(v);
  if (r < lo || r > hi) throw Fault(fault::Overflow, std::string(line));
  return r;
}
}  // namespace

long long toWhole(std::string_view line) { return wholeInRange(line, INT32_MIN, INT32_MAX); }

int16_t toInteger(std::string_view line) {
  return static_cast<int16_t>(wholeInRange(line, INT16_MIN, INT16_MAX));
}

float toSingle(std::string_view line) {
  // From 2^128 - 2^103 on, a double no longer rounds to the largest float.
  constexpr double kBeyondSingle = 0x1.ffffffp127;
  double v = toNumber(line);
  if (std::fabs(v) >= kBeyondSingle) throw Fault(fault::Overflow, std::string(line));
  return static_cast<float>(v);
}

bool toTruth(std::string_view line) {
  std::string_view s = trimmed(line);
  // "True" and "False" match without regard to case. Anything else must be a number, where
  // non-zero means true; other text throws TypeMismatch.
  if (files::sameName(s, "True")) return true;
  if (files::sameName(s, "False")) return false;
  return toNumber(s) != 0;
}

// ---- whole files -------------------------------------------------------------------


Writer& Writer::text(std::string_view v) {
  // Each method appends one line and returns the writer so calls can be chained.
  lines_.emplace_back(v);
  return *this;
}
Writer& Writer::whole(long long v) {
  lines_.push_back(printform::whole(v));
  return *this;
}
Writer& Writer::single(float v) {
  lines_.push_back(printform::single(v));
  return *this;
}
Writer& Writer::dbl(double v) {
  lines_.push_back(printform::dbl(v));
  return *this;
}
Writer& Writer::truth(bool v) {
  lines_.push_back(printform::truth(v));
  return *this;
}

// Nothing reaches the file until save, which writes every collected line in one call.
void Writer::save(const std::filesystem::path& path) const { files::writeLines(path, lines_); }

}  // namespace printform
