#include "platform/Diagnostics.h"

#include <cstdio>
#include <ctime>

#include "platform/files.h"

namespace diagnostics {

namespace {
std::string& program() {
  static std::string name = "Pelvanto2";
  return name;
}
std::filesystem::path& logRef() {
  static std::filesystem::path file;
  return file;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// Appends through the safe writer, so a crash never leaves half a log; faults
// are rare, so rewriting the small file each time costs nothing that matters.
void appendToLog(const std::string& line) {
  const std::filesystem::path& file = logRef();
  if (file.empty()) return;
  try {
    std::string text;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) text = files::readBytes(file);
    text += line + "\n";
    if (text.size() > kMaxLogBytes) {
      std::size_t cut = text.find('\n', text.size() - kMaxLogBytes / 2);
      text.erase(0, cut == std::string::npos ? text.size() - kMaxLogBytes / 2 : cut + 1);
    }
    files::writeBytes(file, text);
  } catch (const Fault&) {
    // A log that cannot be written is not a reason to stop: the line is on
    // standard error already.
  }
}
}  // namespace

void setProgram(std::string_view name) { program() = std::string(name); }
void setLogFile(const std::filesystem::path& file) { logRef() = file; }
const std::filesystem::path& logFile() { return logRef(); }

void report(std::string_view text) {
  const std::string line = program() + ": " + std::string(text);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  appendToLog(timestamp() + " " + line);
}

std::string describe(const Fault& f) {
  std::string s = "vikanro." + std::to_string(f.code()) + " " + f.description();
  if (!f.operation().empty()) s += "; toiminto: " + f.operation();
  if (!f.detail().empty()) s += "; kohde: " + f.detail();
  return s;
}

void reportFault(const Fault& f) { report(describe(f)); }

}  // namespace diagnostics
