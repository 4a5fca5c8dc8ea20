#pragma once
// The command line every program of the game takes:
//   --help, --version           print and end (exit 0)
//   --windowed, --fullscreen    the window mode for this run
//   --portable                  keep the player's data in the installation
//   --data FOLDER               the player's data folder (the career passes it
//                               to the race and settings programs it starts)
// Anything else is refused with one line on standard error and exit 2.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Options {
  bool help = false;
  bool version = false;
  bool portable = false;
  std::optional<bool> windowed;          // unset: the environment or the default
  std::filesystem::path dataDir;         // empty: found the usual way
  std::string error;                     // the refusal, when the line is not understood
};

Options parse(const std::vector<std::string_view>& args);

// What `--help` prints for the program (its name and a line on what it is).
std::string usage(std::string_view program, std::string_view purpose);
std::string versionLine(std::string_view program);

// Reads the command line the way every program's main does: prints help,
// version or the refusal and answers the exit code when the program is to end
// at once; otherwise fills `out` and answers nothing.
std::optional<int> read(std::string_view program, std::string_view purpose, int argc, char** argv,
                        Options& out);

}  // namespace cli
