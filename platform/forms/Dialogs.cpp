/*
 * Message boxes and input boxes take their answer in a fixed order: the oldest queued scripted
 * answer first, then the default button or default text when automatic() holds, and only otherwise
 * a real dialog. Each result goes through record(), which logs a line and appends a DialogRecord
 * that dialogLog() returns until clearDialogLog(). The queue and the record list are file-level
 * state shared by every dialog, so queued answers are used strictly in the order the dialogs open.
 */
#include "platform/forms/Dialogs.h"

#include <algorithm>
#include <deque>

#include "platform/forms/App.h"
#include "platform/forms/DialogView.h"
#include "platform/forms/Script.h"

namespace forms {
namespace {

std::deque<std::string> queued;
std::vector<DialogRecord> records;

// The low three bits pick the button set, and icon and default-button flags above them are masked
// off. YesNo | Question is 36, and 36 & 7 is 4, giving Yes and No; 6 and 7 fall to OK alone.
std::vector<std::string> buttonNames(int style) {
  switch (style & 7) {
    case mb::OkCancel: return {"OK", "Cancel"};
    case mb::AbortRetryIgnore: return {"Abort", "Retry", "Ignore"};
    case mb::YesNoCancel: return {"Yes", "No", "Cancel"};
    case mb::YesNo: return {"Yes", "No"};
    case mb::RetryCancel: return {"Retry", "Cancel"};
    default: return {"OK"};
  }
}

// Returns 0 for a name that is no known button, and MsgBox treats 0 as an answer to skip.
int answerCode(const std::string& name) {
  if (name == "OK") return answer::Ok;
  if (name == "Cancel") return answer::Cancel;
  if (name == "Abort") return answer::Abort;
  if (name == "Retry") return answer::Retry;
  if (name == "Ignore") return answer::Ignore;
  if (name == "Yes") return answer::Yes;
  if (name == "No") return answer::No;
  return 0;
}

// An index into buttonNames(), where DefaultButton3 wins when both flags are set. In automatic
// mode MsgBox clamps it, so OkOnly | DefaultButton3 asks for index 2 and gets 0.
int defaultButton(int style) {
  if (style & mb::DefaultButton3) return 2;
  if (style & mb::DefaultButton2) return 1;
  return 0;
}

void record(DialogRecord r) {
  logLine(r.kind + " [" + r.title + "] " + r.prompt + " => " + r.answer);
  records.push_back(std::move(r));
}

std::string titleOr(std::string_view title) {
  return title.empty() ? App::get().title() : std::string(title);
}

bool takeQueued(std::string& out) {
  if (queued.empty()) return false;
  out = queued.front();
  queued.pop_front();
  return true;
}

// The answer when nobody can give one (test mode, or a finished script).
bool automatic() { return testMode() || !App::get().initialized(); }

}  // namespace

int MsgBox(std::string_view prompt, int style, std::string_view title) {
  const auto names = buttonNames(style);
  std::string chosen;
  for (;;) {
    if (!takeQueued(chosen)) {
      if (automatic())
        chosen = names[std::min<std::size_t>(defaultButton(style), names.size() - 1)];
      else
        chosen = names[runMessageDialog(std::string(prompt), style, titleOr(title), names,
                                        defaultButton(style))];
    }
    if (answerCode(chosen)) break;
    // A scripted answer that is no button of this box is ignored.
  }
  record({"MsgBox", titleOr(title), std::string(prompt), style, chosen});
  return answerCode(chosen);
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  std::string text;
  bool cancelled = false;
  // A queued answer wins even outside test mode; only the literal "<cancel>" cancels, and any
  // other text, the empty string included, is taken as typed.
  if (takeQueued(text)) {
    cancelled = text == "<cancel>";
  } else if (automatic()) {
    text = std::string(defaultText);
  } else {
    cancelled = !runInputDialog(std::string(prompt), titleOr(title), std::string(defaultText), text);
  }
  if (cancelled) text.clear();
  record({"InputBox", titleOr(title), std::string(prompt), 0, cancelled ? "<cancel>" : text});
  return text;
}

void queueAnswer(std::string a) { queued.push_back(std::move(a)); }
void clearAnswers() { queued.clear(); }
const std::vector<DialogRecord>& dialogLog() { return records; }
void clearDialogLog() { records.clear(); }

bool dialogOpen() { return openDialog() != nullptr; }

bool answerOpenDialog(const std::string& a) {
  DialogState* d = openDialog();
  if (!d) return false;
  d->scripted = a;
  d->answered = true;
  return true;
}

}  // namespace forms
