#pragma once
// The player's data folder: where it is, and making it from the
// installation's defaults.
#include <filesystem>
#include <string>
#include <vector>

namespace datafolder {

namespace fs = std::filesystem;

// $XDG_DATA_HOME/pelvanto2 when that variable holds an absolute path, else
// $HOME/.local/share/pelvanto2; empty when neither is usable.
fs::path forUser(const char* xdgDataHome, const char* home);
// A file named "portable" in the installation folder keeps the player's data
// in the installation's own Data folder.
bool portableMarker(const fs::path& installDir);

// Makes the folder and copies into it each default of the installation's Data
// (setup.ini, the career number, the roster, save and garage folders, ...) that
// it lacks. A file the player already has is never replaced, and a default
// that cannot be read whole is not copied. A folder that cannot be made or
// written in throws the write fault naming it (70, 61 or 75).
void prepare(const fs::path& folder, const fs::path& installData);

// The arguments that hand this program's data folder to a program it starts
// (the race and settings programs from the career).
std::vector<std::string> handOver();

}  // namespace datafolder
