/*
 * Draws the display-only and simple clickable controls and handles their clicks and keys, all onto
 * the SDL renderer passed in each DrawContext. Sizes and positions are stored in form units and
 * turned into pixels by dividing by unitsPerPixel(); drawing works on the pixel rectangle. The
 * setters change a field, ask the App for a repaint and, for CheckBox and OptionButton, raise
 * handlers or clear sibling state. A Timer registers itself with the App when built and
 * unregisters when destroyed.
 */
#include <SDL.h>

#include <cmath>

#include "platform/forms/App.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Draw.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Form.h"
#include "platform/Kieli.h"

namespace forms {

namespace {
const Color disabledText = rgb(128, 128, 128);
}

// ---- Label -------------------------------------------------------------------------------

void Label::fitToText() {
  // The width in pixels is the current width divided by units per pixel. Without wordWrap a wrap
  // width of 0 is passed, which is what draw also passes for an autosized one-line label.
  if (!autoSize) return;
  const double upp = form().unitsPerPixel();
  const int wrapWidth = wordWrap ? int(std::lround(width / upp)) : 0;
  auto lines = text::wrap(font, shown(caption), wrapWidth);
  int maxW = 0;
  for (auto& l : lines) {
    int w, h;
    text::measure(font, l, w, h);
    maxW = std::max(maxW, w);
  }
  if (!wordWrap) width = (maxW + (border ? 4 : 0)) * upp;
  height = (int(lines.size()) * text::lineHeight(font) + (border ? 4 : 0)) * upp;
}

void Label::draw(const DrawContext& dc) {
  // Refitting on every draw keeps an autosized label in step with caption or font changes made
  // since the last frame.
  fitToText();
  const PixelRect rc = pixelRect();
  if (opaque) draw::fill(dc.renderer, rc, backColor);
  PixelRect inner = rc;
  if (border) inner = PixelRect{rc.x + 2, rc.y + 2, rc.w - 4, rc.h - 4};
  if (!caption.empty()) {
    draw::Clip clip(dc.renderer, rc);
    // Wrapping is clipped to the full rectangle but laid out inside the bordered inset, so the
    // bevel drawn last sits over any overflowing text.
    auto lines = text::wrap(font, shown(caption), autoSize && !wordWrap ? 0 : inner.w);
    text::drawLines(dc.renderer, font, looksEnabled() ? foreColor : disabledText, lines, inner.x, inner.y,
                    inner.w, alignment);
  }
  if (border) draw::bevel(dc.renderer, rc, true);
}

// ---- Image -------------------------------------------------------------------------------

void Image::setPicture(const Picture& p) {
  picture = p;
  // An empty picture leaves the size as it is; a stretched image keeps its own size and scales the
  // picture into it.
  if (!stretch && !p.empty()) {
    width = p.width() * form().unitsPerPixel();
    height = p.height() * form().unitsPerPixel();
  }
  App::get().invalidate();
}

void Image::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::picture(dc.renderer, picture, rc, stretch);
  if (border) draw::frame(dc.renderer, rc, colors::Black);
}

// ---- PictureBox --------------------------------------------------------------------------

int PictureBox::surfacePixelWidth() const { return std::max(0, int(std::lround(width / unitsPerPixel()))); }
// Rounded from units to pixels and never negative. Example: height 1500 units at 15 units per
// pixel gives 100.
int PictureBox::surfacePixelHeight() const { return std::max(0, int(std::lround(height / unitsPerPixel()))); }

void PictureBox::setPicture(const Picture& p) {
  picture = p;
  // Unlike Image, this resizes only with autoSize, and uses the box's own unitsPerPixel() rather
  // than the form's.
  if (autoSize && !p.empty()) {
    width = p.width() * unitsPerPixel();
    height = p.height() * unitsPerPixel();
  }
  App::get().invalidate();
}

void PictureBox::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  // With a canvas, the canvas texture is copied unscaled at its own pixel size from the box's
  // top-left corner, and the picture and back colour are not drawn.
  if (hasCanvas()) {
    syncCanvasSize();
    if (SDL_Texture* t = canvas().texture(dc.renderer)) {
      SDL_Rect dst{rc.x, rc.y, canvas().width(), canvas().height()};
      SDL_RenderCopy(dc.renderer, t, nullptr, &dst);
    }
  } else {
    draw::fill(dc.renderer, rc, backColor);
    draw::picture(dc.renderer, picture, rc, stretch);
  }
  if (border) draw::bevel(dc.renderer, rc, true);
}

// ---- Frame -------------------------------------------------------------------------------

void Frame::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, backColor);
  int th = text::lineHeight(font);
  if (border) {
    // The box starts half a text line down, so the caption drawn later sits across the top edge.
    PixelRect box{rc.x, rc.y + th / 2, rc.w, rc.h - th / 2};
    draw::frame(dc.renderer, box, rgb(128, 128, 128));
    // A grey line with a white line one pixel inside gives the etched look.
    draw::frame(dc.renderer, PixelRect{box.x + 1, box.y + 1, box.w - 2, box.h - 2}, colors::White);
  }
  if (!caption.empty()) {
    const std::string text = shown(caption);
    int w, h;
    text::measure(font, text, w, h);
    PixelRect cap{rc.x + 8, rc.y, w + 4, th};
    // The back colour behind the caption, 2 pixels wider on each side than the text, hides the
    // border line under it.
    draw::fill(dc.renderer, cap, backColor);
    draw::textLine(dc.renderer, font, foreColor, text, PixelRect{cap.x + 2, cap.y, w, th});
  }
}

// ---- Shape -------------------------------------------------------------------------------

void Shape::draw(const DrawContext& dc) {
  PixelRect rc = pixelRect();
  if (shape == ShapeKind::Square || shape == ShapeKind::Circle) {
    // Square and Circle use the smaller side centred in the control. Example: 100x60 gives a 60x60
    // area starting 20 pixels in.
    int s = std::min(rc.w, rc.h);
    rc = PixelRect{rc.x + (rc.w - s) / 2, rc.y + (rc.h - s) / 2, s, s};
  }
  SDL_Renderer* r = dc.renderer;
  if (shape == ShapeKind::Oval || shape == ShapeKind::Circle) {
    const double cx = rc.x + rc.w / 2.0, cy = rc.y + rc.h / 2.0, rx = rc.w / 2.0, ry = rc.h / 2.0;
    // The ellipse is drawn as 64 segments; each adds one filled triangle from the centre and one
    // smooth border segment.
    const int n = 64;
    for (int i = 0; i < n; ++i) {
      double a1 = 2 * M_PI * i / n, a2 = 2 * M_PI * (i + 1) / n;
      double x1 = cx + rx * std::cos(a1), y1 = cy + ry * std::sin(a1);
      double x2 = cx + rx * std::cos(a2), y2 = cy + ry * std::sin(a2);
      if (filled) {
        SDL_Color c{Uint8(redOf(fillColor)), Uint8(greenOf(fillColor)), Uint8(blueOf(fillColor)), 255};
        SDL_Vertex tri[3] = {{{float(cx), float(cy)}, c, {0, 0}},
                             {{float(x1), float(y1)}, c, {0, 0}},
                             {{float(x2), float(y2)}, c, {0, 0}}};
        SDL_RenderGeometry(r, nullptr, tri, 3, nullptr, 0);
      }
      if (borderWidth > 0) draw::smoothLine(r, x1, y1, x2, y2, borderColor, borderWidth);
    }
    return;
  }
  // Rectangle and RoundedRectangle both take this path: borderWidth nested one-pixel frames, each
  // one pixel further in.
  if (filled) draw::fill(r, rc, fillColor);
  for (int i = 0; i < borderWidth; ++i) draw::frame(r, PixelRect{rc.x + i, rc.y + i, rc.w - 2 * i, rc.h - 2 * i}, borderColor);
}

// ---- LineControl -------------------------------------------------------------------------

void LineControl::draw(const DrawContext& dc) {
  const PixelRect client = form().clientRect();
  const double upp = form().unitsPerPixel();
  double ox = client.x, oy = client.y;
  for (const Control* c = container(); c; c = c->container()) {
    ox += c->left / upp;
    oy += c->top / upp;
  }
  double ax = ox + x1 / upp, ay = oy + y1 / upp, bx = ox + x2 / upp, by = oy + y2 / upp;
  if (antialias) {
    draw::smoothLine(dc.renderer, ax, ay, bx, by, borderColor, borderWidth);
  } else {
    draw::setColor(dc.renderer, borderColor);
    SDL_RenderDrawLineF(dc.renderer, float(ax), float(ay), float(bx), float(by));
  }
}

// ---- Button ------------------------------------------------------------------------------

void Button::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, backColor);
  const bool down = pressed_;
  draw::bevel(dc.renderer, rc, down);
  // While the mouse is held the caption moves one pixel right and down to follow the sunken bevel.
  PixelRect tr{rc.x + (down ? 1 : 0), rc.y + (down ? 1 : 0), rc.w, rc.h};
  draw::textLine(dc.renderer, font, looksEnabled() ? foreColor : disabledText, shown(caption), tr, Align::Center);
  if (hasFocus()) draw::frame(dc.renderer, PixelRect{rc.x + 4, rc.y + 4, rc.w - 8, rc.h - 8}, rgb(96, 96, 96));
}

void Button::keyDown(int keyCode, int) {
  // Space and Return click the button the same way, raising onClick.
  if (keyCode == keys::Space || keyCode == keys::Return) fire(onClick);
}

// ---- CheckBox ----------------------------------------------------------------------------

void CheckBox::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, backColor);
  // A 13-pixel box centred vertically; the caption starts 18 pixels in, past it.
  PixelRect box{rc.x + 1, rc.y + (rc.h - 13) / 2, 13, 13};
  draw::fill(dc.renderer, box, colors::White);
  draw::bevel(dc.renderer, box, true);
  if (value) {
    draw::setColor(dc.renderer, colors::Black);
    // The tick is two line segments drawn on three consecutive rows, making it three pixels thick.
    for (int i = 0; i < 3; ++i) {
      SDL_RenderDrawLine(dc.renderer, box.x + 3, box.y + 5 + i, box.x + 5, box.y + 7 + i);
      SDL_RenderDrawLine(dc.renderer, box.x + 5, box.y + 7 + i, box.x + 9, box.y + 3 + i);
    }
  }
  draw::textLine(dc.renderer, font, looksEnabled() ? foreColor : disabledText, shown(caption),
                 PixelRect{rc.x + 18, rc.y, rc.w - 18, rc.h});
}

void CheckBox::mouseUp(int, int px, int py) {
  if (pixelRect().contains(px, py)) value = value ? 0 : 1;
}

void CheckBox::keyDown(int keyCode, int) {
  // Going through setValue makes the keyboard toggle raise onClick.
  if (keyCode == keys::Space) setValue(value ? 0 : 1);
}

void CheckBox::setValue(int v) {
  // An unchanged value returns at once, so onClick fires only on a real change.
  if (v == value) return;
  value = v;
  fire(onClick);
  App::get().invalidate();
}

// ---- OptionButton ------------------------------------------------------------------------

void OptionButton::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, backColor);
  // The ring has radius 6, centred 7.5 pixels from the left, drawn as 24 smooth segments.
  const double cx = rc.x + 7.5, cy = rc.y + rc.h / 2.0;
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    double a1 = 2 * M_PI * i / n, a2 = 2 * M_PI * (i + 1) / n;
    draw::smoothLine(dc.renderer, cx + 6 * std::cos(a1), cy + 6 * std::sin(a1), cx + 6 * std::cos(a2),
                     cy + 6 * std::sin(a2), rgb(96, 96, 96), 1);
  }
  if (value) draw::fill(dc.renderer, PixelRect{int(cx) - 2, int(cy) - 2, 5, 5}, colors::Black);
  draw::textLine(dc.renderer, font, looksEnabled() ? foreColor : disabledText, shown(caption),
                 PixelRect{rc.x + 18, rc.y, rc.w - 18, rc.h});
}

void OptionButton::mouseUp(int, int px, int py) {
  if (pixelRect().contains(px, py)) setValue(true);
}

void OptionButton::setValue(bool v) {
  value = v;
  // Clearing returns without touching the others and without a repaint.
  if (!v) return;
  // Every option button on the form sharing the same container pointer is cleared directly,
  // without going through its setValue.
  for (auto& c : form().controls()) {
    auto* o = dynamic_cast<OptionButton*>(c.get());
    if (o && o != this && o->container() == container()) o->value = false;
  }
  App::get().invalidate();
}

// ---- Timer -------------------------------------------------------------------------------

Timer::Timer(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  // A timer is never shown; it lives only to be polled by the App.
  visible = false;
  App::get().registerTimer(this);
}

Timer::~Timer() { App::get().unregisterTimer(this); }

void Timer::setInterval(int ms) {
  interval = ms;
  // The period restarts from now: 250 ms set at clock 10.0 makes nextDue 10.25.
  nextDue = App::get().clock() + ms / 1000.0;
  // An interval of 0 or a disabled timer records it as inactive.
  wasActive = enabled && ms > 0;
}

}  // namespace forms
