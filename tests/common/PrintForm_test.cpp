/*
 * Tests the text forms of numbers and truth values used in the exchange files, and their parsing.
 * Non-negative numbers get a leading space, every number gets a trailing space, the decimal comma
 * has no zero before it, singles keep 7 significant digits and doubles 15, and large or tiny
 * values switch to E notation. The parsers accept either separator, round halves to even for whole
 * and integer results, report Overflow (6) when a value is out of range and TypeMismatch (13) when
 * it is malformed.
 */
#include "common/PrintForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Rnd.h"
#include "tests/support/Faults.h"
#include "tests/support/ScratchDir.h"

using namespace printform;

TEST(PrintFormWrite, WholeNumbers) {
  EXPECT_EQ(whole(50), " 50 ");
  EXPECT_EQ(whole(0), " 0 ");
  // A minus sign takes the place of the leading space.
  EXPECT_EQ(whole(-1), "-1 ");
  EXPECT_EQ(whole(-2147483648LL), "-2147483648 ");
  EXPECT_EQ(truth(true), "True");
  EXPECT_EQ(truth(false), "False");
}

TEST(PrintFormWrite, Singles) {
  // Seven significant digits: 1234567.8 becomes 1234568, and 9999999 stays fixed while 1E+07 and
  // above use E form with trailing zeros trimmed (12345678 becomes 1,234568E+07). 0.0001 stays
  // fixed but 0.00001 becomes 1E-05, and -0 is written as " 0 ".
  const std::pair<float, const char*> cases[] = {
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {50.0f, " 50 "},
      {-5.0f, "-5 "},
      {0.7f, " ,7 "},
      {-0.7f, "-,7 "},
      {0.05f, " ,05 "},
      {1.5f, " 1,5 "},
      {12.2f, " 12,2 "},
      {100.0f, " 100 "},
      {1.0f / 3.0f, " ,3333333 "},
      {2.0f / 3.0f, " ,6666667 "},
      {1234567.8f, " 1234568 "},
      {9999999.0f, " 9999999 "},
      {10000000.0f, " 1E+07 "},
      {15000000.0f, " 1,5E+07 "},
      {-15000000.0f, "-1,5E+07 "},
      {12345678.0f, " 1,234568E+07 "},
      {123456789.0f, " 1,234568E+08 "},
      {3.4e38f, " 3,4E+38 "},
      {0.0001f, " ,0001 "},
      {0.00012f, " ,00012 "},
      {0.00001f, " 1E-05 "},
      {0.000015f, " 1,5E-05 "},
      {1e-30f, " 1E-30 "},
  };
  for (const auto& [v, line] : cases) EXPECT_EQ(single(v), line) << v;
}

TEST(PrintFormWrite, Doubles) {
  // At 15 digits, 0.1 + 0.2 prints as ,3. E form starts at 1E+15, and 1E+100 gets a three-digit
  // exponent.
  const std::pair<double, const char*> cases[] = {
      {0.7, " ,7 "},
      {0.1 + 0.2, " ,3 "},
      {-2.5, "-2,5 "},
      {1.0 / 3.0, " ,333333333333333 "},
      {15000000.0, " 15000000 "},
      {999999999999999.0, " 999999999999999 "},
      {1e15, " 1E+15 "},
      {1e100, " 1E+100 "},
      {0.00001, " 1E-05 "},
  };
  for (const auto& [v, line] : cases) EXPECT_EQ(dbl(v), line) << v;
}

// shown drops the padding and restores the leading zero. shownSingle keeps the 7-digit single
// form, so 15000000 shows as 1,5E+07 there but fixed in shown.
TEST(PrintFormWrite, ShownAsALabelShowsIt) {
  EXPECT_EQ(shown(12.2), "12,2");
  EXPECT_EQ(shown(0.6), "0,6");
  EXPECT_EQ(shown(-0.25), "-0,25");
  EXPECT_EQ(shown(15000000), "15000000");
  EXPECT_EQ(shown(0), "0");
  EXPECT_EQ(shown(5), "5");
  EXPECT_EQ(shown(0.00001), "1E-05");
  EXPECT_EQ(shownSingle(12.2f), "12,2");
  EXPECT_EQ(shownSingle(0.7f), "0,7");
  EXPECT_EQ(shownSingle(15000000.0f), "1,5E+07");
}

TEST(PrintFormRead, NumbersWithEitherSeparator) {
  // Allowed: either separator, blanks and tabs around the value, a + sign, a trailing separator, D
  // as the exponent letter (1D3 is 1000) and leading zeros. Underflow such as 1E-400 gives 0, not
  // a fault.
  const std::pair<const char*, double> cases[] = {
      {" ,7 ", 0.7},       {" .7 ", 0.7},         {"0,7", 0.7},       {"-,7 ", -0.7},
      {" 1,5E+07 ", 1.5e7}, {"1.5e7", 1.5e7},     {" 1E-05 ", 1e-5},  {"-5 ", -5},
      {"+5", 5},           {"5,", 5},             {"  12,25  ", 12.25}, {"\t3\t", 3},
      {"1D3", 1000},       {"007", 7},            {"1E-400", 0},      {" 0 ", 0},
  };
  for (const auto& [line, v] : cases) EXPECT_DOUBLE_EQ(toNumber(line), v) << line;
}

TEST(PrintFormRead, WhatIsNotANumber) {
  for (const char* line : {"", " ", "abc", "1,2,3", "1.2.3", "1 000", "1E", "E5", "--5", ",",
                           "5x", "True", "0x10", "1E+", "- 5", "1,5 E+07", "∞", "1,#INF"})
    EXPECT_EQ(faultOf([&] { toNumber(line); }), fault::TypeMismatch) << '"' << line << '"';
}

// 27,5 goes to 28 and 26,5 goes to 26, but 2,5000001 lies above the half and goes to 3. -32768,5
// rounds to even -32768, which is still in range.
TEST(PrintFormRead, WholeNumbersRoundHalvesToEven) {
  const std::pair<const char*, long long> cases[] = {
      {"27,5", 28},         {"26,5", 26},          {"-27.5", -28},      {"-26.5", -26},
      {"0,5", 0},           {"1,5", 2},            {"2,5000001", 3},    {"2,4999", 2},
      {" 2147483647 ", 2147483647LL},              {"-2147483648", -2147483648LL},
      {"1,5E+07", 15000000},
  };
  for (const auto& [line, v] : cases) EXPECT_EQ(toWhole(line), v) << line;
  EXPECT_EQ(toInteger("32767"), 32767);
  EXPECT_EQ(toInteger("-32768,5"), -32768);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(-3.5), -4);
}

TEST(PrintFormRead, OverflowIsFault6) {
  // The range is checked after rounding: 2147483647,5 rounds to even 2147483648 and overflows, and
  // so does 32767,5 for a 16-bit integer.
  for (const char* line : {"2147483648", "-2147483649", "2147483647,5", "1E+10", "1E+400"})
    EXPECT_EQ(faultOf([&] { toWhole(line); }), fault::Overflow) << line;
  for (const char* line : {"32768", "-32769", "32767,5", "1E+05"})
    EXPECT_EQ(faultOf([&] { toInteger(line); }), fault::Overflow) << line;
  EXPECT_EQ(faultOf([] { toSingle("1E+39"); }), fault::Overflow);
  EXPECT_EQ(faultOf([] { toNumber("1E+309"); }), fault::Overflow);
  EXPECT_EQ(faultOf([] { toNumber("1E+99999999999999999999"); }), fault::Overflow);
  // A huge exponent overflows even with a tiny mantissa, while a huge negative exponent at 708
  // underflows to 0.
  EXPECT_EQ(faultOf([] { toNumber(",0000001E+99999999999999999999"); }), fault::Overflow);
  EXPECT_EQ(toNumber("1000E-99999999999999999999"), 0.0);
  EXPECT_FLOAT_EQ(toSingle("3,4E+38"), 3.4e38f);
  // Just above the largest float still rounds to it; a little further does not.
  EXPECT_EQ(toSingle("-3,40282356E+38"), -std::numeric_limits<float>::max());
  EXPECT_EQ(faultOf([] { toSingle("3,4028236E+38"); }), fault::Overflow);
  // roundHalfEven reports Overflow itself for a value as large as 1e300.
  EXPECT_EQ(faultOf([] { roundHalfEven(1e300); }), fault::Overflow);
}

TEST(PrintFormRead, TruthValues) {
  // The words True and False match in any case and with blanks around them; any nonzero number, ,5
  // included, is true.
  const std::pair<const char*, bool> cases[] = {
      {"True", true}, {"False", false}, {"true", true}, {" FALSE ", false},
      {" 0 ", false}, {"-1 ", true},    {",5", true},   {" 1 ", true},
  };
  for (const auto& [line, v] : cases) EXPECT_EQ(toTruth(line), v) << line;
  EXPECT_EQ(faultOf([] { toTruth("Kyllä"); }), fault::TypeMismatch);
  EXPECT_EQ(faultOf([] { toTruth(""); }), fault::TypeMismatch);
}

TEST(PrintFormRoundTrip, SinglesComeBackToSevenDigits) {
  // For these values the 7-digit text reads back to exactly the same float.
  for (float v : {0.7f, 12.2f, 1.5e7f, -0.05f, 3.4e38f, 1e-30f, 1234567.0f, 0.1f, 44100.0f})
    EXPECT_EQ(toSingle(single(v)), v) << single(v);
  // Any float comes back within rounding at the seventh digit.
  Rnd r(7);
  for (int i = 0; i < 2000; ++i) {
    float v = (r.rnd() - 0.5f) * std::pow(10.0f, static_cast<float>(r.draw(60, -30)));
    float back = toSingle(single(v));
    EXPECT_NEAR(back, v, std::fabs(v) * 5e-7f) << single(v);
  }
  // The eighth digit is lost in the text, so 12345678 comes back as 12345680.
  EXPECT_EQ(toSingle(" 1,234568E+07 "), 12345680.0f);
  EXPECT_EQ(toWhole(whole(-123)), -123);
}

