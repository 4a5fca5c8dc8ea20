#pragma once
// Test-only input script, named by the environment variable PELVANTO2_SCRIPT
// (the programs take no arguments). One command a line, run from the event
// loop, so a script drives a program while its own loops (the race loop,
// dialogs) are running. Blank lines and lines starting with '#' are skipped.
//
//   wait MS                 let MS milliseconds of real time pass
//   key NAME                press and release a key (Up, Space, Escape, Return,
//                           Shift, Left, A..Z, 0..9, F1.., or a key code number)
//   down NAME / up NAME     hold / release a key
//   type TEXT               type text into the focused control
//   click FORM CONTROL [I]  click a control (I = index in a control array)
//   dblclick FORM CONTROL [I]
//   move FORM [CONTROL [I]] move the mouse over a control or the bare form
//   answer TEXT             answer the open dialog, or the next one
//   shot FILE.png           save a screenshot of the screen
//   waitfor FORM [CONTROL [I]] [MS]   wait until it is visible (default 10 s)
//   select FORM CONTROL TEXT  choose the entry of a list or drop-down box whose
//                           text is TEXT (else the first that starts with it)
//   read FORM CONTROL [I]   write what the control shows to the log (caption,
//                           text, or a list's entries separated by " | ")
//   log TEXT                write a line to the log (PELVANTO2_LOG)
//   quit                    end the program
#include <string>
#include <vector>

namespace forms {

class Script {
 public:
  explicit Script(std::vector<std::string> lines);
  // Runs the commands that are due now; called from every event round.
  void step();
  bool finished() const { return next_ >= lines_.size() && !waiting(); }

 private:
  bool waiting() const;
  bool runOne(const std::string& line);  // false: not done yet (waitfor)
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  double waitUntil_ = 0;
  double waitforDeadline_ = -1;
  std::string pendingUp_;  // the release that follows a "key" press
};

// Writes a line to the log file named by PELVANTO2_LOG (no-op without it).
void logLine(const std::string& line);

}  // namespace forms
