#pragma once
// What every program of the game does before its first screen: reads its
// command line, checks that there is a display, finds the installation and
// the player's data folder (making it from the installation's defaults), and
// opens the window with its fonts. Each failure is said plainly on standard
// error (and in the log once there is a data folder); none aborts.
#include "platform/WindowOnly.h"
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace startup {

struct Program {
  std::string_view name;     // "Pelvanto2", "kisa", "asetukset", "editori"
  std::string_view purpose;  // one line for --help
  int levelsUp = 0;          // folders from the executable up to the installation
};

// The refusal without a display.
inline constexpr std::string_view kNoDisplay = "Pelvanto2 tarvitsee näytön (DISPLAY tai WAYLAND_DISPLAY puuttuu)";

// Command line, display, installation and data folder. Answers the exit code
// when the program is to end now (0 after --help or --version, 2 for an
// option it does not know, 1 without a display or a usable data folder).
std::optional<int> begin(const Program& p, int argc, char** argv);

// True when the environment names a display, or a video driver explicitly
// (tests ask for the offscreen driver that way).
bool displayAvailable(const char* display, const char* waylandDisplay, const char* videoDriver);

// Opens the program's window and loads a first font; false after saying why.
bool openWindow(const std::string& title, const char* scriptVariable = "PELVANTO2_SCRIPT");

// Shows a start-up failure in a message box as well, when a window can be had.
void tellInWindow(const std::string& title, const std::string& text);

}  // namespace startup
