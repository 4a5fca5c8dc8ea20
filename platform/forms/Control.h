#pragma once
// The base of every control, and the drawing surface that forms and picture
// boxes share. Geometry is kept in the form's units (position units unless
// the form counts in pixels) relative to the control's container.
#include "platform/WindowOnly.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Canvas.h"
#include "platform/forms/Picture.h"
#include "platform/forms/Types.h"

struct SDL_Renderer;

namespace forms {

class Form;
class Control;

// Pixel rectangle on the 800 x 600 screen.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  PixelRect intersect(const PixelRect& o) const;
};

// What a surface needs to draw itself (the renderer and the clip).
struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  PixelRect clip;
};

// Event handler types.
using ClickHandler = std::function<void()>;
using MouseHandler = std::function<void(int button, int shift, double x, double y)>;
using KeyHandler = std::function<void(int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& ascii)>;

// The persistent drawing of a form or a picture box, with the printing of
// text the screens do: clear, print a line, move to a column.
class DrawSurface {
 public:
  virtual ~DrawSurface() = default;

  double currentX = 0, currentY = 0;  // in the owner's units
  bool fontTransparent = true;

  // Clear to the back colour and the picture; the print position goes to 0,0.
  void cls();
  // Print text at the print position and go to the start of the next line.
  void print(std::string_view text = {});
  // Print without the line end ("Print x;").
  void printInline(std::string_view text);
  // Move the print position to a character column (1-based), like Tab(n).
  void tab(int column);
  void line(double x1, double y1, double x2, double y2, Color c);
  void pset(double x, double y, Color c);
  // A picture at (x, y), at its own size or stretched to (w, h); units.
  void paintPicture(const Picture& pic, double x, double y, double w = -1, double h = -1,
                    Rop rop = Rop::Copy);

  // The surface itself (pixels), made on first use at the owner's size.
  Canvas& canvas();
  bool hasCanvas() const { return canvasUsed_; }
  // Grows with every change of the surface's pixels (0 before first use).
  std::uint64_t surfaceVersion() const { return canvasUsed_ ? canvas_.version() : 0; }
  int textWidth(std::string_view text);   // in the owner's units
  int textHeight(std::string_view text = "Ag");

 protected:
  virtual double surfaceUnitsPerPixel() const = 0;
  virtual int surfacePixelWidth() const = 0;
  virtual int surfacePixelHeight() const = 0;
  virtual const Font& surfaceFont() const = 0;
  virtual Color surfaceForeColor() const = 0;
  virtual Color surfaceBackColor() const = 0;
  virtual const Picture& surfacePicture() const = 0;
  // Printed text that is not the game's own (names in a table) is printed as it is.
  virtual bool surfaceTextAsIs() const { return false; }
  void syncCanvasSize();
  std::string printed(std::string_view text) const;  // as the player sees it

 private:
  Canvas canvas_;
  bool canvasUsed_ = false;
};

class Control {
 public:
  Control(Form& form, std::string name, int index);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 when not in a control array
  Form& form() const { return form_; }

  // ---- properties ----------------------------------------------------------
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  std::string tag;
  std::string toolTip;
  Font font;
  Color foreColor = colors::WindowText;
  Color backColor = colors::ButtonFace;
  MousePointer mousePointer = MousePointer::Default;
  // A text that is not the game's own (the name of a file, a driver or a car;
  // a symbol like the gear letter) is shown as it is in every language.
  bool textAsIs = false;

  void move(double l, double t);
  void move(double l, double t, double w, double h);
  // The container (a picture box or frame) this control lies in; null = the form.
  Control* container() const { return container_; }
  void setContainer(Control* c);
  void setFocus();
  bool hasFocus() const;
  // 0 brings the control to the front of its layer, 1 sends it to the back.
  void zOrder(int position = 0);

  // ---- events ----------------------------------------------------------------
  ClickHandler onClick, onDblClick, onChange, onGotFocus, onLostFocus;
  MouseHandler onMouseDown, onMouseUp, onMouseMove;
  KeyHandler onKeyDown, onKeyUp;
  KeyPressHandler onKeyPress;

  // ---- kinds -----------------------------------------------------------------
  // Windowed controls are drawn above the graphical ones (labels, images,
  // shapes, lines) whatever their order, and can take the focus.
  virtual bool windowed() const { return true; }
  virtual bool focusable() const { return windowed(); }
  virtual bool isContainer() const { return false; }
  virtual const char* kind() const = 0;

  // ---- used by the window system -------------------------------------------
  PixelRect pixelRect() const;                     // on the screen
  virtual void draw(const DrawContext& dc) = 0;
  // Default behaviour after the event handlers ran (selection, typing ...).
  virtual void mouseDown(int button, int px, int py) {}
  virtual void mouseUp(int button, int px, int py) {}
  virtual void mouseDrag(int px, int py) {}
  virtual void mouseWheel(int dy) {}
  virtual void keyDown(int keyCode, int shift) {}
  virtual void textInput(std::string_view utf8) {}
  // Whether a click (down and up inside) raises onClick by itself.
  virtual bool clickOnRelease() const { return true; }
  // A control that draws a pop-up above every form (an open combo list).
  virtual bool hasPopup() const { return false; }
  virtual PixelRect popupRect() const { return {}; }
  virtual void drawPopup(const DrawContext& dc) {}
  bool effectivelyVisible() const;  // itself and its containers
  bool effectivelyEnabled() const;
  // Drawn as enabled: the control and its containers are; a disabled form
  // ignores input but does not change how its controls look.
  bool looksEnabled() const;

  // A text of the control as the player sees it (see textAsIs).
  std::string shown(std::string_view text) const;

  // Fire an event handler if set (handlers may be empty).
  void fire(const ClickHandler& h) {
    if (h) h();
  }

 protected:
  double unitsPerPixel() const;

 private:
  Form& form_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
};

}  // namespace forms
