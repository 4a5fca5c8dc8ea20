#pragma once
// Shared pieces of the career readers' libFuzzer targets: bytes to lines the
// way the game reads a file, and checks that abort on a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/Guard.h"
#include "platform/Fault.h"
#include "platform/files.h"

namespace fuzz {

inline void check(bool ok) {
  if (!ok) std::abort();
}

// The faults a reader may meet on bad data; any other is a finding.
inline void expectedFault(const Fault& f) {
  int c = f.code();
  check(c == fault::TypeMismatch || c == fault::Overflow || c == fault::InputPastEnd ||
        c == fault::FileNotFound || c == fault::PathNotFound);
}

// A guard for data the program wrote itself: it must read back without a fault.
inline void noFault(const Fault&) { std::abort(); }

inline std::vector<std::string> linesOf(const std::uint8_t* data, std::size_t size) {
  return files::splitLines(files::decodeText(
      std::string_view(reinterpret_cast<const char*>(data), size)));
}

}  // namespace fuzz
