#pragma once
// A screen. Every form of a program is drawn into the one 800 x 600 canvas at
// its place (position units on the screen), back to front in the registry's
// order. A screen class derives from Form, makes its controls in its
// constructor with add<>() and wires their events to the logic.
#include "platform/WindowOnly.h"
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Controls.h"

namespace forms {

class Form : public DrawSurface {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // ---- properties --------------------------------------------------------------
  // Place and size on the screen, always in position units (1/15 px).
  double left = 0, top = 0, width = 12000, height = 9000;
  // Units of the controls and drawing inside the form.
  ScaleMode scaleMode = ScaleMode::Twips;
  std::string caption;
  Color backColor = colors::ButtonFace;
  Color foreColor = colors::WindowText;
  Picture picture;  // background, drawn at its own size at the top left
  Font font;
  bool border = false;
  bool enabled = true;      // a disabled form ignores the mouse and the keys
  bool keyPreview = false;  // the form sees keys before the focused control
  MousePointer mousePointer = MousePointer::Default;

  void move(double l, double t);
  void move(double l, double t, double w, double h);
  void centre();  // in the middle of the screen
  double scaleWidth() const;   // inner size in the form's units
  double scaleHeight() const;
  double unitsPerPixel() const { return scaleMode == ScaleMode::Twips ? TwipsPerPixel : 1.0; }

  // ---- life ------------------------------------------------------------------
  // Load fires onLoad once; show loads, shows, brings to the front and
  // activates. A modal show runs the events until the form is hidden.
  void load();
  bool loaded() const { return loaded_; }
  void show();
  void showModal();
  void hide();
  bool visible() const { return visible_; }
  // Unload hides, stops the form's timers and lets the form be loaded again
  // (onLoad fires again). A timer does not wait for its form to be loaded:
  // it runs once it is enabled with an interval.
  void unload();
  void setFocus();  // activate (fires onActivate when it was not active)
  void zOrder(int position = 0);
  bool active() const;

  // ---- controls ------------------------------------------------------------------
  template <class T, class... Args>
  T& add(std::string name, int index = -1, Args&&... args) {
    auto c = std::make_unique<T>(*this, std::move(name), index, std::forward<Args>(args)...);
    T& ref = *c;
    adopt(std::move(c));
    return ref;
  }
  // By name and index (-1 for a control that is not in an array); null when absent.
  Control* find(std::string_view name, int index = -1) const;
  template <class T>
  T& get(std::string_view name, int index = -1) const {
    auto* c = dynamic_cast<T*>(find(name, index));
    if (!c) throw std::logic_error("no control " + std::string(name) + " on " + name_);
    return *c;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* focused() const { return focused_; }

  // ---- events --------------------------------------------------------------------
  ClickHandler onLoad, onActivate, onDeactivate, onUnload, onClick, onDblClick;
  MouseHandler onMouseDown, onMouseUp, onMouseMove;
  KeyHandler onKeyDown, onKeyUp;
  KeyPressHandler onKeyPress;
  // Runs on every round of the loop in which something may have changed (an
  // event, a timer, a procedure doing events), before the loop decides on a
  // frame: a control kept in step with data that any screen may change (the
  // hub's money) follows it here, with no timer polling a still screen.
  ClickHandler onRefresh;

  // ---- used by the window system ---------------------------------------------
  PixelRect pixelRect() const;    // outer rectangle on the screen
  PixelRect clientRect() const;   // inside the border and the title bar
  void draw(const DrawContext& dc);
  void setFocusedControl(Control* c);
  void raise(Control* c, int position);
  // The topmost enabled, visible control under a screen pixel (null = the form).
  Control* controlAt(int px, int py) const;

 protected:
  double surfaceUnitsPerPixel() const override { return unitsPerPixel(); }
  int surfacePixelWidth() const override;
  int surfacePixelHeight() const override;
  const Font& surfaceFont() const override { return font; }
  Color surfaceForeColor() const override { return foreColor; }
  Color surfaceBackColor() const override { return backColor; }
  const Picture& surfacePicture() const override { return picture; }

 private:
  void adopt(std::unique_ptr<Control> c);
  void drawChildren(const DrawContext& dc, Control* container);
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;  // back to front
  Control* focused_ = nullptr;
  bool loaded_ = false;
  bool visible_ = false;
};

}  // namespace forms
