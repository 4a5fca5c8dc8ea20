#pragma once
// The program's one window and its event loop. All forms are drawn into an
// 800 x 600 logical canvas that is scaled, letterboxed, to whatever size the
// window has; Alt+Enter switches between full screen and a window.
//
// One main loop per program: pump events, fire due timers, draw the visible
// forms back to front and present; sleep until the next event or timer when
// nothing changes. Long procedures (the race loop, pauses) call doEvents() or
// pause() to keep the screen alive while they wait.
#include "platform/WindowOnly.h"
#include <filesystem>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Types.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace forms {

class Form;
class Control;
class Timer;
class Script;

// Whole milliseconds to sleep for `seconds`, rounded up: a wait of a
// fraction of a millisecond still sleeps, so the loop never spins towards a
// deadline; 0 once the deadline has passed.
int sleepMilliseconds(double seconds);

class App {
 public:
  static App& get();

  // Opens the window (full screen on the desktop's mode unless the
  // environment asks for a window: PELVANTO2_WINDOWED=1) and starts the
  // input script named by the variable `scriptVariable`, if any.
  // PELVANTO2_TEST_CLOCK=1 runs the program on the test clock (below).
  void init(const std::string& title, const char* scriptVariable = "PELVANTO2_SCRIPT");
  bool initialized() const { return window_ != nullptr; }
  const std::string& title() const { return title_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // ---- forms ---------------------------------------------------------------------
  void registerForm(Form* f);
  void unregisterForm(Form* f);
  Form* findForm(std::string_view name) const;
  const std::vector<Form*>& forms() const { return forms_; }  // back to front
  void bringToFront(Form* f);
  void sendToBack(Form* f);
  Form* activeForm() const { return active_; }
  void activate(Form* f);      // fires Activate / Deactivate
  void formHidden(Form* f);    // activates the next visible form
  void registerTimer(Timer* t);
  void unregisterTimer(Timer* t);

  // ---- the loop --------------------------------------------------------------------
  // Runs until quit(); returns normally then.
  void run();
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }
  // One round: pending events, due timers, and a frame when one is due.
  void doEvents();
  // Keeps doing events until `seconds` have passed, sleeping in between.
  void pause(double seconds);
  // Seconds since the program started.
  double clock() const;
  // Tests: the clock stands still except where the loop would sleep, and
  // there it jumps to the next thing due (a timer, a frame, the end of a
  // pause). Timers, slides and pauses then run by their ticks, whatever the
  // machine's load.
  void setTestClock(bool on);
  // Draw and present now (a frame is otherwise drawn at most at the display rate).
  void redraw();
  void invalidate() { dirty_ = true; }
  // Frames drawn and presented since the program started (tests, benches).
  std::uint64_t framesDrawn() const { return framesDrawn_; }

  // ---- the screen ------------------------------------------------------------------
  bool saveScreenshot(const std::filesystem::path& png);
  void setFullscreen(bool on);
  bool fullscreen() const;
  void showCursor(bool on);
  // Mouse position on the 800 x 600 canvas.
  void mousePosition(int& x, int& y) const { x = mouseX_; y = mouseY_; }

  // ---- input (also used by scripts and tests) --------------------------------------
  void keyDown(int keyCode, int shift);
  void keyUp(int keyCode, int shift);
  void textInput(std::string_view utf8);
  void mouseMove(int px, int py, int buttons);
  void mouseButton(int px, int py, int button, bool down, int clicks);
  void mouseWheel(int dy);
  // Clicks a control the way the mouse does (down, up, click).
  void click(Control& c);
  bool keyHeld(int keyCode) const;
  int shiftState() const;

  Script* script() const { return script_; }
  // The control whose pop-up (an open combo list) takes the next click.
  void setPopup(Control* c) { popup_ = c; }
  Control* popup() const { return popup_; }
  // Forms shown modally take all input while they are on top.
  void pushModal(Form* f);
  void popModal(Form* f);
  Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

  // Runs the loop until done() is true (or the program quits), sleeping
  // while nothing is due. Modal forms and dialogs wait through this.
  void runUntil(const std::function<bool()>& done);
  // What closing the window does (the window system's close button, or the
  // desktop asking the program to end: SIGTERM, SIGINT). Without a handler
  // the program ends through endProgram, so its end hooks run.
  std::function<void()> onCloseRequest;

 private:
  App();
  void closeRequest();
  void pump();
  void waitForWork();
  double nextWakeup() const;
  void handle(const SDL_Event& e);
  void keyPress(int ascii);
  void routeKey(int keyCode, int shift, bool down);
  void fireTimers();
  void drawFrame();
  void present();
  Form* formAt(int px, int py) const;
  void updateTooltip();
  void refreshForms();
  void toCanvas(int wx, int wy, int& cx, int& cy) const;

  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  void* target_ = nullptr;  // the 800 x 600 canvas texture
  std::vector<Form*> forms_;
  std::vector<Timer*> timers_;
  Form* active_ = nullptr;
  Control* mouseDownOn_ = nullptr;
  Form* mouseDownForm_ = nullptr;
  Control* hover_ = nullptr;
  double hoverSince_ = 0;
  bool tooltipShown_ = false;
  int mouseX_ = 0, mouseY_ = 0;
  bool quitting_ = false;
  bool dirty_ = true;
  // Something may have changed (a timer ran, a long procedure did events):
  // the next round compares the screen's appearance with the frame shown.
  bool maybeChanged_ = false;
  std::uint64_t shownLook_ = 0;
  double lastFrame_ = -1;
  std::uint64_t framesDrawn_ = 0;
  bool held_[256] = {};
  Script* script_ = nullptr;
  Control* popup_ = nullptr;
  std::vector<Form*> modal_;
  unsigned long long startTicks_ = 0;
  bool testClock_ = false;
  double testNow_ = 0;
  // Sleeps (or, on the test clock, moves the clock on) until `until` or an event.
  void sleepUntil(double until);
};

// ---- ending the program ------------------------------------------------------------
// Thrown instead of ending the process in test mode; never derived from
// std::exception, so guards let it through.
struct ProgramEnded {
  int code = 0;
};
// "End": runs the end hooks and ends the process at once (or,
// in test mode, throws ProgramEnded).
[[noreturn]] void endProgram(int code = 0);
void addEndHook(std::function<void()> hook);
void setTestMode(bool on);
bool testMode();

}  // namespace forms
