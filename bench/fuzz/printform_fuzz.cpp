// libFuzzer target for the print-form reader: any bytes as the lines of an
// order or saved-game file. A reader may only answer with a number or a fault
// (13, 6, 62); anything else — a crash, a sanitizer report, a broken
// invariant below — is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/PrintForm.h"
#include "common/PrintFormReader.h"
#include "platform/Fault.h"
#include "platform/files.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkFault(const Fault& f) {
  int c = f.code();
  check(c == fault::TypeMismatch || c == fault::Overflow || c == fault::InputPastEnd);
}

// Whatever reads as a number writes back to a line that reads as (nearly) the same number.
void readLine(const std::string& line) {
  using namespace printform;
  try {
    double v = toNumber(line);
    check(std::isfinite(v));
    double back = toNumber(dbl(v));
    check(std::fabs(back - v) <= std::fabs(v) * 1e-14);
    check(toNumber(shown(v)) == back);
  } catch (const Fault& f) {
    checkFault(f);
  }
  try {
    float s = toSingle(line);
    check(std::isfinite(s));
    float back = toSingle(single(s));
    check(std::fabs(back - s) <= std::fabs(s) * 6e-7f);
    check(toSingle(shownSingle(s)) == back);
  } catch (const Fault& f) {
    checkFault(f);
  }
  try {
    long long w = toWhole(line);
    check(w >= INT32_MIN && w <= INT32_MAX);
    check(toWhole(whole(w)) == w);
  } catch (const Fault& f) {
    checkFault(f);
  }
  try {
    int16_t i = toInteger(line);
    check(toInteger(whole(i)) == i);
  } catch (const Fault& f) {
    checkFault(f);
  }
  try {
    toTruth(line);
  } catch (const Fault& f) {
    checkFault(f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The bytes as a file: decoded and split the way readers see a file.
  auto lines = files::splitLines(files::decodeText(bytes));
  for (const std::string& line : lines) readLine(line);

  // A reader walking the file past its end: every line is used up once,
  // and the read after the last one is fault 62.
  std::size_t i = 0;
  Guard g([&](const Fault& f) {
    checkFault(f);
    check(f.code() != fault::InputPastEnd || i == lines.size());
  });
  printform::Reader r(lines, g);
  for (; i <= lines.size(); ++i) {
    long long w;
    float x;
    bool t;
    if (i % 3 == 0) r.whole(w);
    else if (i % 3 == 1) r.single(x);
    else r.truth(t);
  }
  check(r.ended() && r.linesRead() == lines.size());

  // Text written back to disk is the bytes it came from.
  check(files::utf8ToCp1252(files::cp1252ToUtf8(bytes)) == bytes);
  return 0;
}
