/*
 * Reader takes one line per field, from a vector or a file, converts it to the requested type and
 * returns whether it worked. A failed conversion or a read past the end is passed to the Guard's
 * handler, the target keeps its value, and the line is still used up. Writer writes the same line
 * format, so the two round-trip.
 */
#include "common/PrintFormReader.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"

using namespace printform;

namespace {

// The guard's lambda captures this and pushes into codes, so codes must be declared first, and a
// Codes object must stay where it was built.
struct Codes {
  std::vector<int> codes;
  Guard guard{[this](const Fault& f) { codes.push_back(f.code()); }};
};

TEST(PrintFormReader, EachFieldTakesItsLineAndABadOneKeepsItsValue) {
  Codes c;
  // " ,5 " is one half with a comma and no leading zero, and " 99999 " is outside int16_t.
  Reader r(std::vector<std::string>{"Ferrari", " 5 ", "x", " ,5 ", "True", "-2 ", " 99999 "}, c.guard);
  std::string name;
  int five = 0, kept = 7;
  float half = 0;
  bool yes = false;
  int16_t small = 0, tooBig = 3;
  EXPECT_TRUE(r.text(name));
  EXPECT_TRUE(r.whole(five));
  // "x" fails with TypeMismatch and kept stays 7; the next read gets " ,5 ".
  EXPECT_FALSE(r.whole(kept));  // used up all the same
  EXPECT_TRUE(r.single(half));
  EXPECT_TRUE(r.truth(yes));
  EXPECT_TRUE(r.integer(small));
  // 99999 overflows int16_t, giving Overflow, and tooBig keeps 3.
  EXPECT_FALSE(r.integer(tooBig));
  EXPECT_EQ(name, "Ferrari");
  EXPECT_EQ(five, 5);
  EXPECT_EQ(kept, 7);
  EXPECT_FLOAT_EQ(half, 0.5f);
  EXPECT_TRUE(yes);
  EXPECT_EQ(small, -2);
  EXPECT_EQ(tooBig, 3);
  EXPECT_EQ(c.codes, (std::vector<int>{fault::TypeMismatch, fault::Overflow}));
  // intact turns false after any failed field. ended stays false because no read went past the
  // last line.
  EXPECT_FALSE(r.intact());
  EXPECT_FALSE(r.ended());
}

TEST(PrintFormReader, TheEndIsToldOnceOrAtEveryRead) {
  for (auto end : {Reader::End::Once, Reader::End::EveryRead}) {
    Codes c;
    Reader r(std::vector<std::string>{" 1 "}, c.guard, end);
    int a = 0, b = 9, d = 9;
    r.whole(a);
    r.whole(b);
    r.whole(d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(d, 9);
    EXPECT_TRUE(r.ended());
    // In Once mode only the first read past the end is reported; in EveryRead mode both are.
    // Either way b and d keep 9.
    EXPECT_EQ(c.codes.size(), end == Reader::End::Once ? 1u : 2u);
    EXPECT_EQ(c.codes.front(), fault::InputPastEnd);
  }
}

TEST(PrintFormReader, AFileThatCannotBeReadIsToldOnceAndReadsNothing) {
  ScratchDir dir;
  Codes c;
  // A missing file is reported once as FileNotFound, even in EveryRead mode, and every read then
  // returns false.
  Reader r(dir / "vastus.tmp", c.guard, Reader::End::EveryRead);
  std::string kept = "kept";
  EXPECT_FALSE(r.text(kept));
  EXPECT_FALSE(r.text(kept));
  EXPECT_EQ(kept, "kept");
  EXPECT_FALSE(r.opened());
  EXPECT_EQ(c.codes, std::vector<int>{fault::FileNotFound});
}

TEST(PrintFormReader, WriterAndReaderShareTheFile) {
  ScratchDir dir;
  Writer w;
  w.text("Pää").whole(5).single(0.7f).single(15000000.0f).truth(true).dbl(-2.5);
  w.save(dir / "tiedot.tmp");
  // Fields are saved in Windows-1252 with CR LF. Numbers carry a sign position and a trailing
  // space, and 15000000 as a single becomes " 1,5E+07 ".
  EXPECT_EQ(dir.read("tiedot.tmp"), "P\xE4\xE4\r\n 5 \r\n ,7 \r\n 1,5E+07 \r\nTrue\r\n-2,5 \r\n");
  // A rethrowing guard throws faults to the caller instead of handling them, so any failed
  // conversion here would fail the test.
  Guard strict = Guard::rethrowing();
  Reader r(dir / "tiedot.tmp", strict);
  std::string text;
  long long five = 0, big = 0;
  float seven = 0;
  bool yes = false;
  double negative = 0;
  r.text(text);
  r.whole(five);
  r.single(seven);
  // A whole-number read accepts exponent form: "1,5E+07" gives 15000000.
  r.whole(big);
  r.truth(yes);
  r.number(negative);
  EXPECT_EQ(r.lineCount(), 6u);
  EXPECT_EQ(text, "Pää");
  EXPECT_EQ(five, 5);
  EXPECT_FLOAT_EQ(seven, 0.7f);
  EXPECT_EQ(big, 15000000);
  EXPECT_TRUE(yes);
  EXPECT_DOUBLE_EQ(negative, -2.5);
  EXPECT_TRUE(r.intact());
  // A rethrowing guard hands the end on to the caller.
  EXPECT_THROW(r.skip(), Fault);
}

}  // namespace
