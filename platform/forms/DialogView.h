#pragma once
// The message box and input box as modal forms (internal to the window system).
#include "platform/WindowOnly.h"
#include <string>
#include <vector>

namespace forms {

// The dialog waiting for its answer. A script or test answers it by setting
// `scripted` (a button name or the text; empty = the default) and `answered`.
struct DialogState {
  bool answered = false;
  std::string scripted;
};
DialogState* openDialog();

// Returns the index of the button chosen.
int runMessageDialog(const std::string& prompt, int style, const std::string& title,
                     const std::vector<std::string>& buttons, int defaultIndex);
// False when cancelled.
bool runInputDialog(const std::string& prompt, const std::string& title, const std::string& defaultText,
                    std::string& out);

}  // namespace forms
