#pragma once
// Shared pieces of the career readers' libFuzzer targets: bytes to lines the
// way the game reads a file, and checks that abort on a finding.
#include <cstdint>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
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
        c == fault::FileNotFound || c == fault::PathNotFound || c == fault::BadFileName ||
        c == fault::InvalidPicture);
}

// A guard for data the program wrote itself: it must read back without a fault.
inline void noFault(const Fault&) { std::abort(); }

// A scratch installation folder for the whole fuzzing run (made once, with
// the folders the career writes), set as the installation folder.
inline const std::filesystem::path& scratchInstall() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelvanto2-fuzz-XXXXXX").string();
    check(::mkdtemp(pattern.data()) != nullptr);
    for (const char* sub : {"Data/nimet", "Data/tilanteet", "Autot"})
      std::filesystem::create_directories(std::filesystem::path(pattern) / sub);
    return std::filesystem::path(pattern);
  }();
  files::setInstallDir(dir);
  return dir;
}

// Puts the bytes into a file as they are.
inline void writeRaw(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
  files::writeBytes(path, std::string_view(reinterpret_cast<const char*>(data), size));
}

inline std::vector<std::string> linesOf(const std::uint8_t* data, std::size_t size) {
  return files::splitLines(files::decodeText(
      std::string_view(reinterpret_cast<const char*>(data), size)));
}

}  // namespace fuzz
