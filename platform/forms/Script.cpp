#include "platform/forms/Script.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/forms/App.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"

namespace forms {
namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// The text after the first n words, as written.
std::string restAfter(const std::string& line, int n) {
  std::size_t i = 0;
  for (int k = 0; k < n; ++k) {
    i = line.find_first_not_of(' ', i);
    i = line.find(' ', i);
    if (i == std::string::npos) return {};
  }
  return line.substr(std::min(line.size(), i + 1));
}

bool isNumber(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

Control* findControl(const std::vector<std::string>& w, std::size_t from) {
  if (w.size() <= from + 1) return nullptr;
  Form* f = App::get().findForm(w[from]);
  if (!f) return nullptr;
  int index = w.size() > from + 2 && isNumber(w[from + 2]) ? std::atoi(w[from + 2].c_str()) : -1;
  return f->find(w[from + 1], index);
}

// What a control shows, for "read": a caption, a text, or a list's entries
// separated by " | ".
std::string shownText(Control* c) {
  if (auto* l = dynamic_cast<Label*>(c)) return l->caption;
  if (auto* t = dynamic_cast<TextBox*>(c)) return t->text();
  const std::vector<std::string>* items = nullptr;
  if (auto* l = dynamic_cast<ListBox*>(c)) items = &l->items();
  if (auto* b = dynamic_cast<ComboBox*>(c)) items = &b->items();
  std::string out;
  if (items)
    for (const std::string& item : *items) out += (out.empty() ? "" : " | ") + item;
  return out;
}

// A point of the form that no control covers (for "move FORM").
bool bareSpot(Form& f, int& px, int& py) {
  const PixelRect r = f.clientRect();
  for (int y = r.y + 2; y < r.y + r.h; y += 7)
    for (int x = r.x + 2; x < r.x + r.w; x += 7)
      if (!f.controlAt(x, y)) {
        px = x;
        py = y;
        return true;
      }
  return false;
}

// The entry of a list or drop-down box with this text: the same text, else
// the first that starts with it (garage entries end in blanks and a number).
int entryIndex(const std::vector<std::string>& items, const std::string& text) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return static_cast<int>(i);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].starts_with(text)) return static_cast<int>(i);
  return -1;
}

// Chooses an entry as the player does: the form becomes the active one, then
// the entry is selected (which raises the control's Click).
bool selectEntry(Control& c, const std::string& text) {
  if (!c.effectivelyVisible() || !c.effectivelyEnabled() || !c.form().visible()) return false;
  App::get().activate(&c.form());
  if (auto* l = dynamic_cast<ListBox*>(&c)) {
    const int i = entryIndex(l->items(), text);
    if (i < 0) return false;
    l->setListIndex(i);
    return true;
  }
  if (auto* b = dynamic_cast<ComboBox*>(&c)) {
    const int i = entryIndex(b->items(), text);
    if (i < 0) return false;
    b->setListIndex(i);
    return true;
  }
  return false;
}

}  // namespace

Script::Script(std::vector<std::string> lines) : lines_(std::move(lines)) {}

bool Script::waiting() const { return App::get().clock() < waitUntil_ || !pendingUp_.empty(); }

void Script::step() {
  App& app = App::get();
  if (app.clock() < waitUntil_) return;
  if (!pendingUp_.empty()) {
    std::string up = pendingUp_;
    pendingUp_.clear();
    app.keyUp(keys::byName(up), 0);
  }
  while (next_ < lines_.size() && app.clock() >= waitUntil_) {
    const std::string line = lines_[next_];
    const auto w = words(line);
    if (w.empty() || w[0][0] == '#') {
      ++next_;
      continue;
    }
    // Advance before running: the command may open a dialog or a long loop
    // whose own event rounds run the commands that follow.
    const std::size_t mine = next_++;
    if (!runOne(line)) {
      next_ = mine;  // not done yet (waitfor): try again next round
      return;
    }
    if (!pendingUp_.empty()) return;
  }
  // A dialog left open when the script has nothing more to say takes its
  // default answer, so an unattended run never hangs on one.
  if (next_ >= lines_.size() && !waiting() && dialogOpen()) answerOpenDialog("");
}

bool Script::runOne(const std::string& line) {
  App& app = App::get();
  const auto w = words(line);
  const std::string& cmd = w[0];
  if (cmd == "wait" && w.size() > 1) {
    waitUntil_ = app.clock() + std::atof(w[1].c_str()) / 1000.0;
  } else if (cmd == "key" && w.size() > 1) {
    app.keyDown(keys::byName(w[1]), 0);
    pendingUp_ = w[1];
    waitUntil_ = app.clock() + 0.05;
  } else if (cmd == "down" && w.size() > 1) {
    app.keyDown(keys::byName(w[1]), 0);
  } else if (cmd == "up" && w.size() > 1) {
    app.keyUp(keys::byName(w[1]), 0);
  } else if (cmd == "type") {
    app.textInput(restAfter(line, 1));
  } else if (cmd == "click" || cmd == "dblclick") {
    if (Control* c = findControl(w, 1)) {
      app.click(*c);
      if (cmd == "dblclick" && c->onDblClick) c->onDblClick();
    } else {
      logLine("script: no control for: " + line);
    }
  } else if (cmd == "move" && w.size() > 1) {
    Form* f = app.findForm(w[1]);
    int px = -1, py = -1;
    if (Control* c = findControl(w, 1)) {
      auto r = c->pixelRect();
      px = r.x + r.w / 2;
      py = r.y + r.h / 2;
    } else if (f) {
      bareSpot(*f, px, py);
    }
    if (px >= 0) app.mouseMove(px, py, 0);
  } else if (cmd == "answer") {
    std::string a = restAfter(line, 1);
    if (!answerOpenDialog(a)) queueAnswer(a);
  } else if (cmd == "shot" && w.size() > 1) {
    if (!app.saveScreenshot(restAfter(line, 1))) logLine("script: screenshot failed: " + line);
  } else if (cmd == "waitfor" && w.size() > 1) {
    double ms = 10000;
    auto args = w;
    if (args.size() > 2 && isNumber(args.back())) {
      ms = std::atof(args.back().c_str());
      args.pop_back();
    }
    if (waitforDeadline_ < 0) waitforDeadline_ = app.clock() + ms / 1000.0;
    bool shown = false;
    if (Form* f = app.findForm(args[1]); f && f->visible()) {
      shown = args.size() == 2;
      if (!shown)
        if (Control* c = findControl(args, 1)) shown = c->effectivelyVisible();
    }
    if (!shown && app.clock() < waitforDeadline_) return false;
    if (!shown) logLine("script: waitfor timed out: " + line);
    waitforDeadline_ = -1;
  } else if (cmd == "select" && w.size() > 3) {
    Form* f = app.findForm(w[1]);
    Control* c = f ? f->find(w[2], -1) : nullptr;  // the text may look like an index
    if (!c || !selectEntry(*c, restAfter(line, 3))) logLine("script: no entry for: " + line);
  } else if (cmd == "read" && w.size() > 2) {
    if (Control* c = findControl(w, 1))
      logLine(restAfter(line, 1) + ": " + shownText(c));
    else
      logLine("script: no control for: " + line);
  } else if (cmd == "log") {
    logLine(restAfter(line, 1));
  } else if (cmd == "quit") {
    endProgram(0);
  } else {
    logLine("script: unknown command: " + line);
  }
  return true;
}

void logLine(const std::string& line) {
  static std::ofstream out = [] {
    const char* path = std::getenv("PELVANTO2_LOG");
    return path && *path ? std::ofstream(path, std::ios::app) : std::ofstream();
  }();
  if (out.is_open()) out << line << '\n' << std::flush;
}

}  // namespace forms
