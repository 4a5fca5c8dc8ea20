#pragma once
// Modal message boxes and the input box. Both run a nested event loop until
// answered, drawn over the current screen.
//
// Scripted answers: tests (and input scripts) queue answers beforehand; a
// dialog takes the next queued answer. In test mode a dialog with nothing
// queued takes its default button at once, so no test can hang on one.
// Every dialog is recorded (kind, title, prompt, answer) for tests to check,
// and written to the file named by PELVANTO2_LOG when that is set.
#include "platform/WindowOnly.h"
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// Buttons, icon and extras of a message box, added together (YesNo | Question).
namespace mb {
constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
constexpr int HelpButton = 16384;
}  // namespace mb

// Answers.
namespace answer {
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

// Shows the prompt; returns the button chosen. An empty title gives the
// program's title.
int MsgBox(std::string_view prompt, int style = mb::OkOnly, std::string_view title = {});
// Asks for a line of text; "" when cancelled.
std::string InputBox(std::string_view prompt, std::string_view title = {},
                     std::string_view defaultText = {});

struct DialogRecord {
  std::string kind;  // "MsgBox" or "InputBox"
  std::string title;
  std::string prompt;
  int style = 0;
  std::string answer;  // "Yes", "No", "OK", "Cancel", ... or the text typed
};

// Queue an answer: a button name ("OK", "Yes", "No", "Cancel", "Abort",
// "Retry", "Ignore") for a message box, any text for an input box, or
// "<cancel>" to cancel an input box.
void queueAnswer(std::string answer);
void clearAnswers();
const std::vector<DialogRecord>& dialogLog();
void clearDialogLog();
// True while a dialog waits for its answer (scripts answer it then).
bool dialogOpen();
// Answer the open dialog now (script); false when none is open.
bool answerOpenDialog(const std::string& answer);

}  // namespace forms
