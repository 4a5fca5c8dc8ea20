#include "platform/forms/Script.h"

#include <algorithm>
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

// The picture a picture box or image shows; null for other controls.
const Picture* pictureOf(Control* c) {
  if (auto* p = dynamic_cast<PictureBox*>(c)) return &p->picture;
  if (auto* i = dynamic_cast<Image*>(c)) return &i->picture;
  return nullptr;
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

// "Form.Control" or "Form.Control(I)", as the log names a control.
std::string controlName(const Control& c) {
  std::string n = c.form().name() + "." + c.name();
  if (c.index() >= 0) n += "(" + std::to_string(c.index()) + ")";
  return n;
}

// The entries of a list, combo box or file list (nullptr for other controls).
const std::vector<std::string>* entries(const Control& c) {
  if (auto* l = dynamic_cast<const ListBox*>(&c)) return &l->items();
  if (auto* b = dynamic_cast<const ComboBox*>(&c)) return &b->items();
  return nullptr;
}

// What a control shows as one text: its caption or its text.
bool shownText(const Control& c, std::string& out) {
  if (auto* l = dynamic_cast<const Label*>(&c)) out = l->caption;
  else if (auto* t = dynamic_cast<const TextBox*>(&c)) out = t->text();
  else if (auto* b = dynamic_cast<const Button*>(&c)) out = b->caption;
  else if (auto* k = dynamic_cast<const CheckBox*>(&c)) out = k->caption;
  else if (auto* o = dynamic_cast<const OptionButton*>(&c)) out = o->caption;
  else if (auto* f = dynamic_cast<const Frame*>(&c)) out = f->caption;
  else if (auto* l = dynamic_cast<const ListBox*>(&c)) out = l->text();
  else if (auto* b = dynamic_cast<const ComboBox*>(&c)) out = b->text();
  else return false;
  return true;
}

// read: the control's text, one log line per line of it, then its list
// entries, each line prefixed "read Form.Control: " (entries "read
// Form.Control[n]: ").
void readControl(const Control& c) {
  const std::string name = controlName(c);
  std::string text;
  if (shownText(c, text)) {
    std::istringstream lines(text);
    std::string one;
    bool any = false;
    while (std::getline(lines, one)) {
      if (!one.empty() && one.back() == '\r') one.pop_back();
      logLine("read " + name + ": " + one);
      any = true;
    }
    if (!any) logLine("read " + name + ": ");
  }
  if (const auto* list = entries(c))
    for (std::size_t i = 0; i < list->size(); ++i)
      logLine("read " + name + "[" + std::to_string(i) + "]: " + (*list)[i]);
}

// select: the entry with this text chosen as a click on its row chooses it
// (the mouse over the control, mouse down, the new entry with its Click,
// mouse up). False when the control has no such entry.
bool selectEntry(Control& c, const std::string& text) {
  const auto* list = entries(c);
  if (!list) return false;
  auto it = std::find(list->begin(), list->end(), text);
  int row = int(it - list->begin());
  // A list's entry may also go by its key (a car's file name).
  if (auto* l = dynamic_cast<ListBox*>(&c); l && it == list->end())
    for (row = 0; row < l->listCount() && l->itemKey(row) != text; ++row) {
    }
  if (row >= int(list->size())) return false;
  App& app = App::get();
  Form& f = c.form();
  if (!c.effectivelyVisible() || !c.effectivelyEnabled() || !f.visible() || !f.enabled ||
      (app.modalForm() && &f != app.modalForm())) {
    logLine("select ignored: " + controlName(c) + " is not visible and enabled");
    return true;
  }
  const PixelRect r = c.pixelRect();
  const double x = r.w / 2 * f.unitsPerPixel(), y = r.h / 2 * f.unitsPerPixel();
  app.activate(&f);
  app.mouseMove(r.x + r.w / 2, r.y + r.h / 2, 0);
  if (c.focusable()) f.setFocusedControl(&c);
  if (c.onMouseDown) c.onMouseDown(buttons::Left, 0, x, y);
  if (auto* l = dynamic_cast<ListBox*>(&c)) l->setListIndex(row);
  else if (auto* b = dynamic_cast<ComboBox*>(&c)) b->setListIndex(row);
  if (c.onMouseUp) c.onMouseUp(buttons::Left, 0, x, y);
  app.invalidate();
  return true;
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
  } else if (cmd == "waitlike" && w.size() > 3) {
    // waitlike FORM CONTROL OTHER [MS]: until CONTROL shows OTHER's picture.
    const double ms = w.size() > 4 && isNumber(w[4]) ? std::atof(w[4].c_str()) : 10000;
    if (waitforDeadline_ < 0) waitforDeadline_ = app.clock() + ms / 1000.0;
    const Picture* a = pictureOf(findControl({w[0], w[1], w[2]}, 1));
    const Picture* b = pictureOf(findControl({w[0], w[1], w[3]}, 1));
    const bool same = a && b && !b->empty() && *a == *b;
    if (!same && app.clock() < waitforDeadline_) return false;
    if (!same) logLine("script: waitlike timed out: " + line);
    waitforDeadline_ = -1;
  } else if (cmd == "waitcolor" && w.size() > 3) {
    // waitcolor FORM CONTROL RRGGBB [MS]: until CONTROL's back colour is RRGGBB.
    const double ms = w.size() > 4 && isNumber(w[4]) ? std::atof(w[4].c_str()) : 10000;
    if (waitforDeadline_ < 0) waitforDeadline_ = app.clock() + ms / 1000.0;
    const Control* c = findControl({w[0], w[1], w[2]}, 1);
    const unsigned long want = std::strtoul(w[3].c_str(), nullptr, 16);
    const bool same = c && c->backColor == rgb(int(want >> 16), int(want >> 8), int(want));
    if (!same && app.clock() < waitforDeadline_) return false;
    if (!same) logLine("script: waitcolor timed out: " + line);
    waitforDeadline_ = -1;
  } else if (cmd == "select" && w.size() > 3) {
    // select FORM CONTROL [I] TEXT: the index is there when a number follows
    // the control and more words follow it.
    const bool indexed = w.size() > 4 && isNumber(w[3]);
    Control* c = findControl(indexed ? w : std::vector<std::string>(w.begin(), w.begin() + 3), 1);
    const std::string text = restAfter(line, indexed ? 4 : 3);
    if (!c) logLine("script: no control for: " + line);
    else if (!selectEntry(*c, text)) logLine("script: no entry \"" + text + "\" in: " + line);
  } else if (cmd == "read" && w.size() > 2) {
    if (Control* c = findControl(w, 1)) readControl(*c);
    else logLine("script: no control for: " + line);
  } else if (cmd == "log") {
    logLine(restAfter(line, 1));
  } else if (cmd == "quit") {
    endProgram(0);
  } else {
    logLine("script: unknown command: " + line);
  }
  return true;
}

namespace {
std::function<void(const std::string&)>& logListener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}
}  // namespace

void setLogListener(std::function<void(const std::string&)> listener) {
  logListener() = std::move(listener);
}

void logLine(const std::string& line) {
  if (logListener()) logListener()(line);
  static std::ofstream out = [] {
    const char* path = std::getenv("PELVANTO2_LOG");
    return path && *path ? std::ofstream(path, std::ios::app) : std::ofstream();
  }();
  if (out.is_open()) out << line << '\n' << std::flush;
}

}  // namespace forms
