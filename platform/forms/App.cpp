#include "platform/forms/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/Kieli.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Draw.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Script.h"

namespace forms {
namespace {

constexpr double FramePeriod = 1.0 / 60.0;
constexpr double TooltipDelay = 0.6;

const auto processStart = std::chrono::steady_clock::now();

bool envFlag(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::string(v) != "0";
}

// The 800 x 600 canvas every form is drawn into. It is opaque and takes the
// window's own pixel format where the renderer offers it: the software
// renderer then scales it into the window in one pass, where a canvas of
// another format, or one copied with blending, goes through intermediate
// surfaces on every frame.
SDL_Texture* createCanvas(SDL_Window* window, SDL_Renderer* renderer) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  const Uint32 own = SDL_GetWindowPixelFormat(window);
  SDL_RendererInfo info;
  if (SDL_BYTESPERPIXEL(own) == 4 && !SDL_ISPIXELFORMAT_INDEXED(own) && SDL_GetRendererInfo(renderer, &info) == 0)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == own) format = own;
  SDL_Texture* canvas = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, ScreenWidth, ScreenHeight);
  if (canvas) SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  return canvas;
}

SDL_Cursor* systemCursor(MousePointer p) {
  static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  static SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return p == MousePointer::Hand || p == MousePointer::Custom ? hand : arrow;
}

}  // namespace

App& App::get() {
  static App app;
  return app;
}

App::App() = default;

double App::clock() const {
  if (testClock_) return testNow_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

void App::setTestClock(bool on) {
  if (on && !testClock_) testNow_ = clock();
  testClock_ = on;
}

int sleepMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;
  return int(std::ceil(seconds * 1000 - 1e-9));
}

void App::sleepUntil(double until) {
  const double now = clock();
  if (testClock_) {
    testNow_ = std::max(until, now + 0.0005);
    return;
  }
  const int ms = sleepMilliseconds(until - now);
  if (ms == 0) return;
  // Wakes at the deadline or at the first event, whichever comes first.
  if (window_) SDL_WaitEventTimeout(nullptr, ms);
  else SDL_Delay(Uint32(ms));
}

namespace {
// Set by SIGTERM and SIGINT (the desktop or a user ending the program); the
// loop takes it as a close request on its next round.
volatile std::sig_atomic_t endRequested = 0;
extern "C" void onEndSignal(int) { endRequested = 1; }

void catchEndSignals() {
  struct sigaction sa {};
  sa.sa_handler = onEndSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
}
}  // namespace

void App::init(const std::string& title, const char* scriptVariable) {
  if (window_) return;
  title_ = title;
  // Our own handler, so a signal ends the program through its close request
  // whatever SDL would do with it.
  // (A test process keeps the default: its runner's signals end it.)
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!testMode()) catchEndSignals();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) throw std::runtime_error(SDL_GetError());
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  const bool windowed = envFlag("PELVANTO2_WINDOWED");
  // Made hidden and then turned full screen, so that the first frame is
  // drawn at the size the window really has.
  Uint32 flags = SDL_WINDOW_RESIZABLE | (windowed ? 0 : SDL_WINDOW_HIDDEN);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth,
                             ScreenHeight, flags);
  if (!window_) throw std::runtime_error(SDL_GetError());
  if (!windowed) {
    setFullscreen(true);
    SDL_ShowWindow(window_);
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = display::createRenderer(window_);
  if (!renderer_) throw std::runtime_error(SDL_GetError());
  target_ = createCanvas(window_, renderer_);
  if (!target_) throw std::runtime_error(SDL_GetError());
  SDL_StartTextInput();
  // A test that runs a program as a process to check what it does, not how
  // fast, runs it on the test clock: its timers, pauses and script waits go
  // by ticks, as fast as the machine can run them.
  if (envFlag("PELVANTO2_TEST_CLOCK")) setTestClock(true);
  if (const char* path = std::getenv(scriptVariable); path && *path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    script_ = new Script(std::move(lines));
    // The script is this program's: a program it starts (the settings
    // program from the career) must not replay it.
    ::unsetenv(scriptVariable);
  }
  dirty_ = true;
}

// ---- forms --------------------------------------------------------------------------------

void App::registerForm(Form* f) { forms_.insert(forms_.begin(), f); }

void App::unregisterForm(Form* f) {
  std::erase(forms_, f);
  std::erase(modal_, f);
  if (active_ == f) active_ = nullptr;
  if (mouseDownForm_ == f) mouseDownForm_ = nullptr;
  if (mouseDownOn_ && &mouseDownOn_->form() == f) mouseDownOn_ = nullptr;
  if (hover_ && &hover_->form() == f) hover_ = nullptr;
  if (popup_ && &popup_->form() == f) popup_ = nullptr;
}

Form* App::findForm(std::string_view name) const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->name() == name) return *it;
  return nullptr;
}

void App::bringToFront(Form* f) {
  auto it = std::find(forms_.begin(), forms_.end(), f);
  if (it == forms_.end()) return;
  forms_.erase(it);
  forms_.push_back(f);
  // Modal forms stay above everything shown while they wait, in the order
  // they were opened: a dialog opened from another one (its "Ohje") lies
  // above it.
  for (Form* m : modal_) {
    std::erase(forms_, m);
    forms_.push_back(m);
  }
  dirty_ = true;
}

void App::sendToBack(Form* f) {
  auto it = std::find(forms_.begin(), forms_.end(), f);
  if (it == forms_.end()) return;
  forms_.erase(it);
  forms_.insert(forms_.begin(), f);
  dirty_ = true;
}

void App::activate(Form* f) {
  if (f == active_) return;
  Form* old = active_;
  active_ = f;
  if (f) bringToFront(f);
  if (old && old->onDeactivate) old->onDeactivate();
  if (f && f->onActivate) f->onActivate();
  dirty_ = true;
}

void App::formHidden(Form* f) {
  if (hover_ && &hover_->form() == f) hover_ = nullptr;
  if (popup_ && &popup_->form() == f) setPopup(nullptr);
  if (active_ != f) return;
  active_ = nullptr;
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if (*it != f && (*it)->visible() && (*it)->enabled) {
      activate(*it);
      break;
    }
}

void App::pushModal(Form* f) { modal_.push_back(f); }
void App::popModal(Form* f) { std::erase(modal_, f); }

void App::registerTimer(Timer* t) { timers_.push_back(t); }
void App::unregisterTimer(Timer* t) { std::erase(timers_, t); }

// ---- the loop -------------------------------------------------------------------------------

void App::fireTimers() {
  const double now = clock();
  const auto snapshot = timers_;
  for (Timer* t : snapshot) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;  // gone meanwhile
    // A timer runs once code has given it an interval, whether its form has
    // been loaded or shown yet: a screen may start the timer of another one
    // (the garage hub slides its sub-screens from the dealer).
    const bool activeNow = t->enabled && t->interval > 0;
    if (!activeNow) {
      t->wasActive = false;
      continue;
    }
    // Short intervals fire once a frame: a 1 ms timer is a "next frame" timer.
    const double period = std::max(t->interval / 1000.0, FramePeriod);
    if (!t->wasActive) {
      t->wasActive = true;
      t->nextDue = now + period;
      continue;
    }
    if (now < t->nextDue || t->running) continue;
    t->nextDue = std::max(t->nextDue + period, now + period * 0.5);
    t->running = true;
    try {
      if (t->onTimer) t->onTimer();
    } catch (...) {
      if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->running = false;
      throw;
    }
    if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->running = false;
    maybeChanged_ = true;
  }
}

void App::closeRequest() {
  if (onCloseRequest)
    onCloseRequest();
  else
    endProgram(0);
}

void App::pump() {
  SDL_Event e;
  if (window_)
    while (SDL_PollEvent(&e)) handle(e);
  if (endRequested) {
    endRequested = 0;
    closeRequest();
  }
  fireTimers();
  if (script_) script_->step();
  updateTooltip();
  if (dirty_ || maybeChanged_) refreshForms();
  if (window_ && !dirty_ && maybeChanged_) {
    maybeChanged_ = false;
    dirty_ = appearance(forms_) != shownLook_;
  }
  if (window_ && dirty_ && clock() - lastFrame_ >= FramePeriod * 0.9) redraw();
}

void App::refreshForms() {
  const auto snapshot = forms_;
  for (Form* f : snapshot)
    if (f->onRefresh && std::find(forms_.begin(), forms_.end(), f) != forms_.end()) f->onRefresh();
}

double App::nextWakeup() const {
  const double now = clock();
  double next = now + 0.25;
  for (Timer* t : timers_)
    if (t->enabled && t->interval > 0) next = std::min(next, t->wasActive ? t->nextDue : now);
  if (dirty_) next = std::min(next, lastFrame_ + FramePeriod);
  if (script_ && !script_->finished()) next = std::min(next, now + 0.005);
  if (hover_ && !tooltipShown_ && !hover_->toolTip.empty()) next = std::min(next, hoverSince_ + TooltipDelay);
  return next;
}

void App::waitForWork() {
  if (!window_) return;
  sleepUntil(nextWakeup());
}

void App::runUntil(const std::function<bool()>& done) {
  while (!quitting_ && !done()) {
    pump();
    if (quitting_ || done()) break;
    waitForWork();
  }
}

void App::run() {
  runUntil([] { return false; });
}

void App::doEvents() {
  maybeChanged_ = true;  // whoever calls this has usually changed something
  pump();
}

void App::pause(double seconds) {
  const double until = clock() + seconds;
  maybeChanged_ = true;
  for (;;) {
    pump();
    if (until - clock() <= 0 || quitting_) break;
    sleepUntil(std::min(until, nextWakeup()));
  }
}

// ---- drawing ----------------------------------------------------------------------------------

void App::drawFrame() {
  auto* target = static_cast<SDL_Texture*>(target_);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  DrawContext dc{renderer_, PixelRect{0, 0, ScreenWidth, ScreenHeight}};
  for (Form* f : forms_)
    if (f->visible()) f->draw(dc);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (popup_ && popup_->hasPopup()) popup_->drawPopup(dc);
  if (tooltipShown_ && hover_ && !hover_->toolTip.empty()) {
    Font f;
    auto lines = text::wrap(f, kieli::näytä(hover_->toolTip), 320);
    int w = 0;
    for (auto& l : lines) {
      int lw, lh;
      text::measure(f, l, lw, lh);
      w = std::max(w, lw);
    }
    const int h = int(lines.size()) * text::lineHeight(f);
    PixelRect box{std::min(mouseX_ + 8, ScreenWidth - w - 8), mouseY_ + 20, w + 6, h + 4};
    if (box.y + box.h > ScreenHeight) box.y = mouseY_ - box.h - 4;
    draw::fill(renderer_, box, rgb(255, 255, 225));
    draw::frame(renderer_, box, colors::Black);
    text::drawLines(renderer_, f, colors::Black, lines, box.x + 3, box.y + 2, w, Align::Left);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
}

namespace {
// Where the canvas lies in an output of this size: the largest 4:3
// rectangle that fits, centred.
PixelRect letterbox(int outputWidth, int outputHeight) {
  const double scale = std::min(double(outputWidth) / ScreenWidth, double(outputHeight) / ScreenHeight);
  const int w = std::max(1, int(ScreenWidth * scale)), h = std::max(1, int(ScreenHeight * scale));
  return PixelRect{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}
}  // namespace

void App::present() {
  int ow, oh;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const PixelRect c = letterbox(ow, oh);
  // Only the bars are blackened: the canvas covers the rest, and a clear of
  // the whole output would fill every pixel of a full-screen window once
  // more per frame.
  const SDL_Rect bars[] = {{0, 0, ow, c.y}, {0, c.y + c.h, ow, oh - c.y - c.h},
                           {0, c.y, c.x, c.h}, {c.x + c.w, c.y, ow - c.x - c.w, c.h}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  const SDL_Rect dst{c.x, c.y, c.w, c.h};
  SDL_RenderCopy(renderer_, static_cast<SDL_Texture*>(target_), nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void App::redraw() {
  if (!window_) return;
  drawFrame();
  present();
  lastFrame_ = clock();
  ++framesDrawn_;
  dirty_ = false;
  maybeChanged_ = false;
  shownLook_ = appearance(forms_);
}

bool App::saveScreenshot(const std::filesystem::path& png) {
  if (!window_) return false;
  drawFrame();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetRenderTarget(renderer_, static_cast<SDL_Texture*>(target_));
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  SDL_SetRenderTarget(renderer_, nullptr);
  // The pixels are opaque whatever the target's alpha says.
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) px[i] |= 0xFF000000u;
  bool ok = rc == 0 && IMG_SavePNG(s, png.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

namespace {
// Full screen is a request to the window manager. With none running (a bare
// X server, a kiosk) nothing honours it: the window keeps its size while
// SDL draws for the display's. Covering the display first makes both agree
// whether a manager runs or not.
void coverDisplay(SDL_Window* w) {
  SDL_Rect b;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(w), &b) != 0) return;
  SDL_SetWindowPosition(w, b.x, b.y);
  SDL_SetWindowSize(w, b.w, b.h);
}
}  // namespace

void App::setFullscreen(bool on) {
  if (!window_ || on == fullscreen()) return;
  if (on) coverDisplay(window_);
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) {
    SDL_SetWindowSize(window_, ScreenWidth, ScreenHeight);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  dirty_ = true;
}

bool App::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void App::showCursor(bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }

void App::toCanvas(int wx, int wy, int& cx, int& cy) const {
  int ww, wh, ow, oh;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  // Window coordinates to output pixels (high-dpi), then through the
  // letterbox the frame was presented in.
  const double fx = ww ? double(ow) / ww : 1.0, fy = wh ? double(oh) / wh : 1.0;
  const PixelRect c = letterbox(ow, oh);
  cx = int(std::floor((wx * fx - c.x) * ScreenWidth / c.w));
  cy = int(std::floor((wy * fy - c.y) * ScreenHeight / c.h));
}

void App::updateTooltip() {
  const bool show = hover_ && !hover_->toolTip.empty() && clock() - hoverSince_ >= TooltipDelay;
  if (show != tooltipShown_) {
    tooltipShown_ = show;
    dirty_ = true;
  }
}

// ---- events -------------------------------------------------------------------------------------

void App::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: closeRequest(); break;
    case SDL_WINDOWEVENT: dirty_ = true; break;
    case SDL_KEYDOWN: {
      const auto mods = e.key.keysym.mod;
      if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (mods & KMOD_ALT)) {
        if (!e.key.repeat) setFullscreen(!fullscreen());
        break;
      }
      keyDown(keys::fromSdl(e.key.keysym.sym), keys::shiftFromSdl(mods));
      break;
    }
    case SDL_KEYUP: keyUp(keys::fromSdl(e.key.keysym.sym), keys::shiftFromSdl(e.key.keysym.mod)); break;
    case SDL_TEXTINPUT:
      if (!(SDL_GetModState() & (KMOD_CTRL | KMOD_ALT))) textInput(e.text.text);
      break;
    case SDL_MOUSEMOTION: {
      int x, y;
      toCanvas(e.motion.x, e.motion.y, x, y);
      mouseMove(x, y, e.motion.state);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int x, y;
      toCanvas(e.button.x, e.button.y, x, y);
      int b = e.button.button == SDL_BUTTON_LEFT ? buttons::Left
              : e.button.button == SDL_BUTTON_RIGHT ? buttons::Right
                                                     : buttons::Middle;
      mouseButton(x, y, b, e.type == SDL_MOUSEBUTTONDOWN, e.button.clicks);
      break;
    }
    case SDL_MOUSEWHEEL: mouseWheel(e.wheel.y); break;
    default: break;
  }
}

bool App::keyHeld(int keyCode) const { return keyCode >= 0 && keyCode < 256 && held_[keyCode]; }

int App::shiftState() const {
  return (held_[keys::Shift] ? shiftbits::Shift : 0) | (held_[keys::Control] ? shiftbits::Ctrl : 0) |
         (held_[keys::Alt] ? shiftbits::Alt : 0);
}

void App::routeKey(int keyCode, int shift, bool down) {
  Form* f = modalForm() ? modalForm() : active_;
  if (!f || !f->enabled || !f->visible()) return;
  int k = keyCode;
  const KeyHandler& formHandler = down ? f->onKeyDown : f->onKeyUp;
  if (f->keyPreview && formHandler) {
    formHandler(k, shift);
    if (!k) return;
  }
  Control* c = f->focused();
  if (c && c->effectivelyVisible() && c->effectivelyEnabled() && c->focusable()) {
    const KeyHandler& h = down ? c->onKeyDown : c->onKeyUp;
    if (h) h(k, shift);
    if (k && down) c->keyDown(k, shift);
  } else if (!f->keyPreview && formHandler) {
    formHandler(k, shift);
  }
}

void App::keyDown(int keyCode, int shift) {
  if (keyCode > 0 && keyCode < 256) held_[keyCode] = true;
  dirty_ = true;
  if (popup_ && (keyCode == keys::Escape || keyCode == keys::Return)) {
    if (auto* combo = dynamic_cast<ComboBox*>(popup_)) combo->close();
    return;
  }
  routeKey(keyCode, shift, true);
  // Keys that also make a character in the key-press event.
  if (keyCode == keys::Return || keyCode == keys::Escape || keyCode == keys::Back || keyCode == keys::Tab)
    keyPress(keyCode);
}

void App::keyUp(int keyCode, int shift) {
  if (keyCode > 0 && keyCode < 256) held_[keyCode] = false;
  dirty_ = true;
  routeKey(keyCode, shift, false);
}

void App::keyPress(int ascii) {
  Form* f = modalForm() ? modalForm() : active_;
  if (!f || !f->enabled || !f->visible()) return;
  int a = ascii;
  if (f->keyPreview && f->onKeyPress) {
    f->onKeyPress(a);
    if (!a) return;
  }
  Control* c = f->focused();
  if (c && c->effectivelyVisible() && c->effectivelyEnabled() && c->focusable()) {
    if (c->onKeyPress) c->onKeyPress(a);
    if (a >= 32) c->textInput(files::cp1252ToUtf8(std::string(1, char(a))));
  } else if (!f->keyPreview && f->onKeyPress) {
    f->onKeyPress(a);
  }
}

void App::textInput(std::string_view utf8) {
  // One key press per character, in the code page (Windows-1252) the key-press events use.
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    std::string one = files::utf8ToCp1252(utf8.substr(i, n));
    if (!one.empty()) keyPress(static_cast<unsigned char>(one[0]));
    i += n;
  }
  dirty_ = true;
}

Form* App::formAt(int px, int py) const {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->visible() && (*it)->pixelRect().contains(px, py)) return *it;
  return nullptr;
}

namespace {
// Event coordinates: relative to the control (or the form's client area) in its units.
void relative(const Form& f, const Control* c, int px, int py, double& x, double& y) {
  const PixelRect r = c ? c->pixelRect() : f.clientRect();
  x = (px - r.x) * f.unitsPerPixel();
  y = (py - r.y) * f.unitsPerPixel();
}
}  // namespace

void App::mouseMove(int px, int py, int buttonState) {
  mouseX_ = px;
  mouseY_ = py;
  int b = (buttonState & SDL_BUTTON_LMASK ? buttons::Left : 0) | (buttonState & SDL_BUTTON_RMASK ? buttons::Right : 0);
  const int shift = shiftState();
  double x, y;
  if (mouseDownOn_) {
    mouseDownOn_->mouseDrag(px, py);
    relative(mouseDownOn_->form(), mouseDownOn_, px, py, x, y);
    if (mouseDownOn_->onMouseMove) mouseDownOn_->onMouseMove(b, shift, x, y);
    dirty_ = true;
    return;
  }
  Form* f = formAt(px, py);
  if (modalForm() && f != modalForm()) f = nullptr;
  Control* c = f && f->enabled ? f->controlAt(px, py) : nullptr;
  if (c != hover_) {
    hover_ = c;
    hoverSince_ = clock();
    if (tooltipShown_) dirty_ = true;  // the tooltip goes
    tooltipShown_ = false;
    if (window_) SDL_SetCursor(systemCursor(c ? c->mousePointer : f ? f->mousePointer : MousePointer::Default));
  }
  // A move changes the screen only through its handlers (hover fonts): the
  // loop compares what is shown before it draws a frame.
  maybeChanged_ = true;
  if (!f || !f->enabled) return;
  relative(*f, c, px, py, x, y);
  if (c) {
    if (c->onMouseMove) c->onMouseMove(b, shift, x, y);
  } else if (f->onMouseMove) {
    f->onMouseMove(b, shift, x, y);
  }
}

void App::mouseButton(int px, int py, int button, bool down, int clicks) {
  mouseX_ = px;
  mouseY_ = py;
  dirty_ = true;
  const int shift = shiftState();
  double x, y;
  if (down) {
    if (popup_) {
      Control* owner = popup_;
      if (owner->popupRect().contains(px, py)) {
        if (auto* combo = dynamic_cast<ComboBox*>(owner)) combo->popupClick(px, py);
        return;
      }
      if (auto* combo = dynamic_cast<ComboBox*>(owner)) combo->close();
      if (owner->pixelRect().contains(px, py)) return;  // the click that closes the list
    }
    Form* f = formAt(px, py);
    if (modalForm() && f != modalForm()) return;
    if (!f || !f->enabled) return;
    activate(f);
    Control* c = f->controlAt(px, py);
    mouseDownForm_ = f;
    mouseDownOn_ = c;
    relative(*f, c, px, py, x, y);
    if (c) {
      if (c->focusable()) f->setFocusedControl(c);
      if (c->onMouseDown) c->onMouseDown(button, shift, x, y);
      if (mouseDownOn_ == c) c->mouseDown(button, px, py);
    } else if (f->onMouseDown) {
      f->onMouseDown(button, shift, x, y);
    }
    return;
  }
  Control* c = mouseDownOn_;
  Form* f = mouseDownForm_;
  mouseDownOn_ = nullptr;
  mouseDownForm_ = nullptr;
  if (!f) return;
  relative(*f, c, px, py, x, y);
  if (c) {
    c->mouseUp(button, px, py);
    if (c->onMouseUp) c->onMouseUp(button, shift, x, y);
    const bool inside = c->pixelRect().contains(px, py) && c->effectivelyVisible() && c->effectivelyEnabled();
    if (button == buttons::Left && inside) {
      if (c->clickOnRelease() && c->onClick) c->onClick();
      if (clicks == 2 && c->onDblClick) c->onDblClick();
    }
  } else {
    if (f->onMouseUp) f->onMouseUp(button, shift, x, y);
    if (button == buttons::Left && f->visible() && f->clientRect().contains(px, py)) {
      if (f->onClick) f->onClick();
      if (clicks == 2 && f->onDblClick) f->onDblClick();
    }
  }
}

void App::mouseWheel(int dy) {
  Form* f = modalForm() ? modalForm() : formAt(mouseX_, mouseY_);
  if (popup_) return popup_->mouseWheel(dy);
  if (!f || !f->enabled) return;
  Control* c = f->controlAt(mouseX_, mouseY_);
  if (!c) c = f->focused();
  if (c && c->effectivelyEnabled()) c->mouseWheel(dy);
  dirty_ = true;
}

void App::click(Control& c) {
  Form& f = c.form();
  if (!c.effectivelyVisible() || !c.effectivelyEnabled() || !f.visible() || !f.enabled) {
    logLine("click ignored: " + f.name() + "." + c.name() + " is not visible and enabled");
    return;
  }
  if (modalForm() && &f != modalForm()) {
    logLine("click ignored: " + f.name() + "." + c.name() + " is behind a modal form");
    return;
  }
  const PixelRect r = c.pixelRect();
  const int px = r.x + r.w / 2, py = r.y + r.h / 2;
  activate(&f);
  mouseMove(px, py, 0);
  if (c.focusable()) f.setFocusedControl(&c);
  if (c.onMouseDown) c.onMouseDown(buttons::Left, 0, r.w / 2 * f.unitsPerPixel(), r.h / 2 * f.unitsPerPixel());
  c.mouseDown(buttons::Left, px, py);
  c.mouseUp(buttons::Left, px, py);
  if (c.onMouseUp) c.onMouseUp(buttons::Left, 0, r.w / 2 * f.unitsPerPixel(), r.h / 2 * f.unitsPerPixel());
  if (c.clickOnRelease() && c.onClick) c.onClick();
  dirty_ = true;
}

// ---- ending ----------------------------------------------------------------------------------------

namespace {
bool testing = false;
std::vector<std::function<void()>>& endHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void addEndHook(std::function<void()> hook) { endHooks().push_back(std::move(hook)); }
void setTestMode(bool on) { testing = on; }
bool testMode() { return testing; }

void endProgram(int code) {
  auto hooks = endHooks();
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
  logLine("end " + std::to_string(code));
  if (testing) throw ProgramEnded{code};
  SDL_Quit();
  std::_Exit(code);
}

}  // namespace forms
