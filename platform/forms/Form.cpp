/*
 * A Form owns its controls in a back-to-front vector and stays registered with App from its
 * constructor to its destructor. Placement is kept in position units and turned into screen pixels
 * by pixelRect(); clientRect() takes off the border and title bar when border is set. Each life
 * step (load, show, hide, unload) tells App about any change to stacking, activation or drawing.
 * draw() paints the frame, then the canvas or background, then the controls, and controlAt() walks
 * the same order backwards to find what was hit.
 */
#include "platform/forms/Form.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Kieli.h"
#include "platform/forms/App.h"
#include "platform/forms/Draw.h"
#include "platform/forms/Fonts.h"

namespace forms {
namespace {
// Pixel sizes of the frame: 3 px of border on every side and a 20 px band for the title bar.
constexpr int BorderPx = 3;
constexpr int TitlePx = 20;
}  // namespace

Form::Form(std::string name) : name_(std::move(name)) { App::get().registerForm(this); }

Form::~Form() {
  // The registry still holds pointers to our controls (the pressed one, the
  // hovered one); it must drop them while the controls can still say whose
  // they are.
  App::get().unregisterForm(this);
  controls_.clear();  // timers unregister themselves
}

void Form::move(double l, double t) {
  left = l;
  top = t;
  App::get().invalidate();
}

void Form::move(double l, double t, double w, double h) {
  left = l;
  top = t;
  width = w;
  height = h;
  App::get().invalidate();
}

void Form::centre() {
  left = (toTwips(ScreenWidth) - width) / 2;
  top = (toTwips(ScreenHeight) - height) / 2;
}

PixelRect Form::pixelRect() const {
  // Rounding the edges rather than the size makes forms that meet in position units also meet in
  // pixels. At 15 units per pixel, left 10 and width 20 give x0 = 1, x1 = 2 and a width of 1.
  int x0 = int(std::lround(left / TwipsPerPixel)), y0 = int(std::lround(top / TwipsPerPixel));
  int x1 = int(std::lround((left + width) / TwipsPerPixel)), y1 = int(std::lround((top + height) / TwipsPerPixel));
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

PixelRect Form::clientRect() const {
  PixelRect r = pixelRect();
  if (!border) return r;
  // An outer 200 x 150 rectangle leaves a 194 x 124 client area. A form smaller than its frame
  // gets negative sizes, which the surface sizes clamp to 0.
  return PixelRect{r.x + BorderPx, r.y + BorderPx + TitlePx, r.w - 2 * BorderPx, r.h - 2 * BorderPx - TitlePx};
}

double Form::scaleWidth() const { return clientRect().w * unitsPerPixel(); }
double Form::scaleHeight() const { return clientRect().h * unitsPerPixel(); }
int Form::surfacePixelWidth() const { return std::max(0, clientRect().w); }
int Form::surfacePixelHeight() const { return std::max(0, clientRect().h); }

void Form::load() {
  // onLoad fires only once, until unload() clears the flag.
  if (loaded_) return;
  loaded_ = true;
  if (onLoad) onLoad();
}

void Form::show() {
  load();
  visible_ = true;
  App::get().bringToFront(this);
  App::get().activate(this);
  App::get().invalidate();
}

void Form::showModal() {
  App& app = App::get();
  app.pushModal(this);  // before showing: it goes above any modal form under it
  show();
  while (visible_ && !app.quitting()) app.pause(0.01);
  app.popModal(this);
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  App::get().formHidden(this);
  App::get().invalidate();
}

void Form::unload() {
  hide();
  // onUnload fires only for a loaded form, so unloading twice runs it once.
  if (loaded_ && onUnload) onUnload();
  loaded_ = false;
  // An unloaded form's timers stop with it.
  for (const auto& c : controls_)
    if (auto* t = dynamic_cast<Timer*>(c.get())) t->enabled = false;
}

void Form::setFocus() {
  if (visible_) App::get().activate(this);
}

void Form::zOrder(int position) {
  if (position == 0)
    App::get().bringToFront(this);
  else
    App::get().sendToBack(this);
}

bool Form::active() const { return App::get().activeForm() == this; }

void Form::adopt(std::unique_ptr<Control> c) {
  controls_.push_back(std::move(c));
  App::get().invalidate();
}

Control* Form::find(std::string_view name, int index) const {
  for (auto& c : controls_)
    if (c->index() == index && c->name() == name) return c.get();
  return nullptr;
}

void Form::setFocusedControl(Control* c) {
  if (c == focused_) return;
  Control* old = focused_;
  // focused_ changes before the handlers run, so both see the new focus; the old control's
  // onLostFocus fires first.
  focused_ = c;
  if (old && old->onLostFocus) old->onLostFocus();
  if (c && c->onGotFocus) c->onGotFocus();
  App::get().invalidate();
}

void Form::raise(Control* c, int position) {
  auto it = std::find_if(controls_.begin(), controls_.end(), [&](auto& p) { return p.get() == c; });
  if (it == controls_.end()) return;
  auto owned = std::move(*it);
  controls_.erase(it);
  // The end of controls_ is the front. Position 0 makes the control drawn last and hit first, and
  // any other value sends it to the back.
  if (position == 0)
    controls_.push_back(std::move(owned));
  else
    controls_.insert(controls_.begin(), std::move(owned));
  App::get().invalidate();
}

Control* Form::controlAt(int px, int py) const {
  // Windowed controls lie above graphical ones; children above their container.
  std::function<Control*(Control*)> hit = [&](Control* container) -> Control* {
    for (int pass = 0; pass < 2; ++pass) {
      const bool wantWindowed = pass == 0;
      for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = it->get();
        if (c->container() != container || c->windowed() != wantWindowed) continue;
        if (!c->visible || !c->enabled || std::string_view(c->kind()) == "Timer") continue;
        if (!c->pixelRect().contains(px, py)) continue;
        // A container returns itself when the point misses all its children. A child is reached
        // only through a container that itself contains the point.
        if (c->isContainer())
          if (Control* inner = hit(c)) return inner;
        return c;
      }
    }
    return nullptr;
  };
  return hit(nullptr);
}

void Form::drawChildren(const DrawContext& dc, Control* container) {
  for (int pass = 0; pass < 2; ++pass) {
    // Graphical controls are drawn in the first pass and windowed ones in the second, which
    // matches controlAt() testing windowed ones first.
    const bool wantWindowed = pass == 1;
    for (auto& p : controls_) {
      Control* c = p.get();
      if (c->container() != container || c->windowed() != wantWindowed || !c->visible) continue;
      c->draw(dc);
      if (c->isContainer()) {
        // Children are clipped to their container's rectangle, inside the form's client clip.
        draw::Clip clip(dc.renderer, c->pixelRect());
        drawChildren(dc, c);
      }
    }
  }
}

void Form::draw(const DrawContext& dc) {
  SDL_Renderer* r = dc.renderer;
  const PixelRect outer = pixelRect();
  draw::Clip clipOuter(r, outer);
  if (border) {
    draw::fill(r, outer, colors::ButtonFace);
    draw::bevel(r, outer, false);
    PixelRect bar{outer.x + BorderPx, outer.y + BorderPx, outer.w - 2 * BorderPx, TitlePx - 2};
    // Title bar in the classic two-tone gradient.
    for (int i = 0; i < bar.w; ++i) {
      // The bar's colour runs from rgb(10, 36, 106) at the left edge to rgb(166, 202, 240) at the
      // right.
      double t = bar.w > 1 ? double(i) / (bar.w - 1) : 0;
      draw::setColor(r, rgb(int(10 + t * 156), int(36 + t * 166), int(106 + t * 134)));
      SDL_RenderDrawLine(r, bar.x + i, bar.y, bar.x + i, bar.y + bar.h - 1);
    }
    Font titleFont;
    titleFont.bold = true;
    draw::textLine(r, titleFont, colors::White, kieli::näytä(caption), PixelRect{bar.x + 4, bar.y, bar.w - 8, bar.h});
  }
  const PixelRect client = clientRect();
  draw::Clip clip(r, client);
  // With a canvas, its texture takes the place of backColor and picture and is copied at the
  // canvas's own size.
  if (hasCanvas()) {
    syncCanvasSize();
    if (SDL_Texture* t = canvas().texture(r)) {
      SDL_Rect dst{client.x, client.y, canvas().width(), canvas().height()};
      SDL_RenderCopy(r, t, nullptr, &dst);
    }
  } else {
    draw::fill(r, client, backColor);
    draw::picture(r, picture, client, false);
  }
  drawChildren(dc, nullptr);
}

}  // namespace forms
