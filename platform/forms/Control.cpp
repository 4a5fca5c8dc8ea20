/*
 * Converts between the owner's units and canvas pixels for the shared drawing surface and the
 * control base. DrawSurface converts through surfaceUnitsPerPixel and makes its canvas on first
 * use, cleared to the owner's back colour and picture. It resizes the canvas to the owner on every
 * access and asks the App to redraw after each drawing call. Control keeps its geometry relative
 * to its container chain and maps it to screen pixels inside the form's client area. Its
 * visibility and enabled state also depend on every container above it.
 */
#include "platform/forms/Control.h"

#include <algorithm>
#include <cmath>

#include "platform/Kieli.h"
#include "platform/forms/App.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Form.h"

namespace forms {

// No overlap gives a zero size, never a negative one: (0,0,10,10) with (20,0,5,5) gives width 0.
PixelRect PixelRect::intersect(const PixelRect& o) const {
  int x1 = std::max(x, o.x), y1 = std::max(y, o.y);
  int x2 = std::min(x + w, o.x + o.w), y2 = std::min(y + h, o.y + o.h);
  return PixelRect{x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
}

// ---- DrawSurface ---------------------------------------------------------------------

void DrawSurface::syncCanvasSize() {
  canvas_.resize(surfacePixelWidth(), surfacePixelHeight());
}

Canvas& DrawSurface::canvas() {
  // The first use clears the canvas to the owner's background instead of leaving it black. Later
  // calls only follow the owner's size and keep what fits.
  if (!canvasUsed_) {
    canvasUsed_ = true;
    syncCanvasSize();
    canvas_.clear(surfaceBackColor(), surfacePicture());
  } else {
    syncCanvasSize();
  }
  return canvas_;
}

std::string DrawSurface::printed(std::string_view s) const {
  return surfaceTextAsIs() ? std::string(s) : kieli::näytä(s);
}

void DrawSurface::cls() {
  canvas().clear(surfaceBackColor(), surfacePicture());
  currentX = currentY = 0;
  App::get().invalidate();
}

void DrawSurface::printInline(std::string_view s) {
  const double upp = surfaceUnitsPerPixel();
  Canvas& c = canvas();
  // The position stays in units and is rounded only to pick the pixel; the drawn pixel width is
  // added back in units, so inline prints follow on.
  int w = c.text(printed(s), int(std::lround(currentX / upp)), int(std::lround(currentY / upp)), surfaceFont(),
                 surfaceForeColor());
  currentX += w * upp;
  App::get().invalidate();
}

void DrawSurface::print(std::string_view s) {
  const double upp = surfaceUnitsPerPixel();
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = s.find('\n', start);
    // Splits on \n and drops a trailing \r. Every part, even an empty one, moves down a line:
    // "a\n" leaves the position two lines down.
    std::string_view part = s.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
    printInline(part);
    currentX = 0;
    currentY += text::lineHeight(surfaceFont()) * upp;
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
}

void DrawSurface::tab(int column) {
  // Columns are 1-based, so Tab(1) and below go to x 0 and Tab(5) moves four column widths.
  currentX = std::max(0, column - 1) * text::columnWidth(surfaceFont()) * surfaceUnitsPerPixel();
}

void DrawSurface::line(double x1, double y1, double x2, double y2, Color c) {
  const double upp = surfaceUnitsPerPixel();
  canvas().line(x1 / upp, y1 / upp, x2 / upp, y2 / upp, c, 1, false);
  // Only line moves the print position, to its end point in units; pset and paintPicture leave it.
  currentX = x2;
  currentY = y2;
  App::get().invalidate();
}

void DrawSurface::pset(double x, double y, Color c) {
  const double upp = surfaceUnitsPerPixel();
  // Floor picks the pixel that contains the point.
  canvas().pset(int(std::floor(x / upp)), int(std::floor(y / upp)), c);
  App::get().invalidate();
}

void DrawSurface::paintPicture(const Picture& pic, double x, double y, double w, double h, Rop rop) {
  const double upp = surfaceUnitsPerPixel();
  int px = int(std::lround(x / upp)), py = int(std::lround(y / upp));
  // A negative w or h means the picture's own size; otherwise the size is converted and the
  // picture stretched.
  if (w < 0 || h < 0)
    canvas().paint(pic, px, py, rop);
  else
    canvas().paintStretched(pic, px, py, int(std::lround(w / upp)), int(std::lround(h / upp)), rop);
  App::get().invalidate();
}

int DrawSurface::textWidth(std::string_view s) {
  int w, h;
  text::measure(surfaceFont(), printed(s), w, h);
  return int(std::lround(w * surfaceUnitsPerPixel()));
}

int DrawSurface::textHeight(std::string_view s) {
  auto lines = text::wrap(surfaceFont(), printed(s), 0);
  // The height is the line height times the number of lines that text::wrap returns, converted to
  // units.
  return int(std::lround(text::lineHeight(surfaceFont()) * lines.size() * surfaceUnitsPerPixel()));
}

// ---- Control --------------------------------------------------------------------------

Control::Control(Form& form, std::string name, int index) : form_(form), name_(std::move(name)), index_(index) {
  font = form.font;
}

Control::~Control() = default;

std::string Control::shown(std::string_view text) const { return textAsIs ? std::string(text) : kieli::näytä(text); }

double Control::unitsPerPixel() const { return form_.unitsPerPixel(); }

void Control::move(double l, double t) {
  left = l;
  top = t;
}

void Control::move(double l, double t, double w, double h) {
  left = l;
  top = t;
  width = w;
  height = h;
}

void Control::setContainer(Control* c) { container_ = c; }

void Control::setFocus() {
  form_.setFocusedControl(this);
  // Focusing a control on an inactive form also gives the form the focus.
  if (!form_.active()) form_.setFocus();
}

bool Control::hasFocus() const { return form_.focused() == this; }

void Control::zOrder(int position) { form_.raise(this, position); }

PixelRect Control::pixelRect() const {
  const double upp = unitsPerPixel();
  double x = left, y = top;
  // Each container's offset is added walking up the chain, because left and top are relative to
  // the container.
  for (const Control* c = container_; c; c = c->container_) {
    x += c->left;
    y += c->top;
  }
  PixelRect client = form_.clientRect();
  // Round the edges, not the size, so neighbouring controls meet exactly.
  int x0 = int(std::lround(x / upp)), y0 = int(std::lround(y / upp));
  // With 15 units per pixel, left 100 and width 100 give edges 7 and 13, so width 6; a neighbour
  // at 200 starts at 13.
  int x1 = int(std::lround((x + width) / upp)), y1 = int(std::lround((y + height) / upp));
  return PixelRect{client.x + x0, client.y + y0, x1 - x0, y1 - y0};
}

bool Control::effectivelyVisible() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible) return false;
  return true;
}

bool Control::effectivelyEnabled() const { return looksEnabled() && form_.enabled; }

bool Control::looksEnabled() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled) return false;
  return true;
}

}  // namespace forms
