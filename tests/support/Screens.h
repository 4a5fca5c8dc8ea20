#pragma once
// In-process screen tests: one headless window for the test program (the
// offscreen video driver), test mode on (ending the program throws
// forms::ProgramEnded, dialogs take queued answers or their default), and a
// clean slate of dialog answers and records for each test.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/forms/forms.h"

inline void initScreens() {
  static bool done = false;
  if (done) return;
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("PELVANTO2_WINDOWED", "1", 0);
  forms::setTestMode(true);
  forms::App::get().init("Pelvanto2");
  forms::App::get().setTestClock(true);  // timers and pauses by ticks, not by the machine's pace
  done = true;
}

inline void resetDialogs() {
  forms::clearAnswers();
  forms::clearDialogLog();
}

// Where screen tests leave their pictures for a person to look at.
inline std::filesystem::path screenshotPath(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(PELVANTO2_BUILD_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  return dir / (name + ".png");
}
