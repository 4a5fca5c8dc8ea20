#pragma once
// What went wrong, for the player who starts the game from a terminal and for
// a bug report: each line goes to standard error and to the log file
// `pelvanto2.log` in the player's data folder (once the program has one).
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Fault.h"

namespace diagnostics {

// The program name that starts every line ("Pelvanto2", "kisa", ...).
void setProgram(std::string_view name);
// The log file; empty: standard error only (tests, before the data folder).
void setLogFile(const std::filesystem::path& file);
const std::filesystem::path& logFile();

// One line: "<program>: <text>".
void report(std::string_view text);
// A fault as code, text, the file or folder involved and the operation.
std::string describe(const Fault& f);
void reportFault(const Fault& f);

// The log is kept to the last part when it grows past this.
inline constexpr std::size_t kMaxLogBytes = 256 * 1024;

}  // namespace diagnostics
