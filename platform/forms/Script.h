#pragma once
// Test-only input script, named by an environment variable (never an
// argument): PELVANTO2_SCRIPT for the career, settings and editor
// programs, PELVANTO2_RACE_SCRIPT for the race program, so that a career
// script and the races it starts each follow their own. One command a line,
// run from the event loop, so a script drives a program while its own loops
// (the race loop, dialogs) are running. Blank lines and lines starting with
// '#' are skipped.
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
//   waitlike FORM CONTROL OTHER [MS]
//                           wait until the picture box or image CONTROL shows
//                           the same picture as OTHER (a lamp lit), default 10 s
//   waitcolor FORM CONTROL RRGGBB [MS]
//                           wait until CONTROL's back colour is RRGGBB (a
//                           lamp drawn as a colour, like the race's shift
//                           light), default 10 s
//   select FORM CONTROL [I] TEXT
//                           choose the entry TEXT (exactly as shown, or a list
//                           box entry's key) of a list
//                           box, combo box or file list, with the events a
//                           click on its row fires (mouse down, Click when the
//                           choice changes, mouse up)
//   read FORM CONTROL [I]   write what the control shows to the log, one line
//                           each: its caption or text as "read FORM.CONTROL: X"
//                           ("FORM.CONTROL(I)" in a control array), a list's
//                           chosen entry the same way and each of its entries
//                           as "read FORM.CONTROL[n]: ENTRY"
//   log TEXT                write a line to the log (PELVANTO2_LOG)
//   quit                    end the program
#include "platform/WindowOnly.h"
#include <functional>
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
// Tests: every log line also goes here (an empty function stops it).
void setLogListener(std::function<void(const std::string&)> listener);

}  // namespace forms
