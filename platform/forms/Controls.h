#pragma once
// The control kinds the screens are built from.
#include "platform/WindowOnly.h"
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

// Text on the form. Transparent over the form's picture unless made opaque.
class Label : public Control {
 public:
  using Control::Control;
  std::string caption;
  Align alignment = Align::Left;
  // Captions always wrap at word boundaries inside the width. With autoSize
  // the label takes the size of its text: one line as wide as the text, or,
  // with wordWrap, the width kept and the height grown to the wrapped text.
  bool autoSize = false;
  bool wordWrap = false;
  bool opaque = false;     // paint the back colour behind the text
  bool border = false;
  bool windowed() const override { return false; }
  const char* kind() const override { return "Label"; }
  void draw(const DrawContext& dc) override;
  // With autoSize, sets the size from the caption now (drawing does it too).
  void fitToText();
};

// A picture without a window of its own; stretched to its size when asked.
class Image : public Control {
 public:
  using Control::Control;
  Picture picture;
  bool stretch = false;
  bool border = false;
  bool windowed() const override { return false; }
  const char* kind() const override { return "Image"; }
  void draw(const DrawContext& dc) override;
  // An image without stretch takes its picture's size.
  void setPicture(const Picture& p);
};

// A picture with a window: holds other controls, has a drawing surface.
class PictureBox : public Control, public DrawSurface {
 public:
  using Control::Control;
  Picture picture;
  bool stretch = false;   // draw the picture at the box's size
  bool autoSize = false;  // take the picture's size when set through setPicture
  bool border = false;
  bool focusable() const override { return false; }
  bool isContainer() const override { return true; }
  const char* kind() const override { return "PictureBox"; }
  void draw(const DrawContext& dc) override;
  void setPicture(const Picture& p);

 protected:
  double surfaceUnitsPerPixel() const override { return unitsPerPixel(); }
  int surfacePixelWidth() const override;
  int surfacePixelHeight() const override;
  const Font& surfaceFont() const override { return font; }
  Color surfaceForeColor() const override { return foreColor; }
  Color surfaceBackColor() const override { return backColor; }
  const Picture& surfacePicture() const override { return picture; }
  bool surfaceTextAsIs() const override { return textAsIs; }
};

// A captioned box that groups controls.
class Frame : public Control {
 public:
  using Control::Control;
  std::string caption;
  bool border = true;
  bool focusable() const override { return false; }
  bool isContainer() const override { return true; }
  const char* kind() const override { return "Frame"; }
  void draw(const DrawContext& dc) override;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle };

class Shape : public Control {
 public:
  using Control::Control;
  ShapeKind shape = ShapeKind::Rectangle;
  Color borderColor = colors::Black;
  int borderWidth = 1;
  bool filled = false;
  Color fillColor = colors::Black;
  bool windowed() const override { return false; }
  const char* kind() const override { return "Shape"; }
  void draw(const DrawContext& dc) override;
};

// A line between two points of the form (units), like a line control.
class LineControl : public Control {
 public:
  using Control::Control;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color borderColor = colors::Black;
  double borderWidth = 1;
  bool antialias = true;
  bool windowed() const override { return false; }
  const char* kind() const override { return "Line"; }
  void draw(const DrawContext& dc) override;
};

class Button : public Control {
 public:
  using Control::Control;
  std::string caption;
  const char* kind() const override { return "CommandButton"; }
  void draw(const DrawContext& dc) override;
  void keyDown(int keyCode, int shift) override;
  void mouseDown(int button, int px, int py) override { pressed_ = true; }
  void mouseUp(int button, int px, int py) override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

class CheckBox : public Control {
 public:
  using Control::Control;
  std::string caption;
  int value = 0;  // 0 unchecked, 1 checked
  const char* kind() const override { return "CheckBox"; }
  void draw(const DrawContext& dc) override;
  void mouseUp(int button, int px, int py) override;
  void keyDown(int keyCode, int shift) override;
  // Setting the value in code raises onClick, as a click would: screens rely on it.
  void setValue(int v);
};

class OptionButton : public Control {
 public:
  using Control::Control;
  std::string caption;
  bool value = false;
  const char* kind() const override { return "OptionButton"; }
  void draw(const DrawContext& dc) override;
  void mouseUp(int button, int px, int py) override;
  // Selecting one clears the others of the same container.
  void setValue(bool v);
};

// A text field; multi-line fields wrap and scroll.
class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index);
  bool multiLine = false;
  bool locked = false;  // read-only
  int maxLength = 0;    // 0 = no limit
  char passwordChar = 0;
  Align alignment = Align::Left;
  bool border = true;

  const std::string& text() const { return text_; }
  // Changing the text raises onChange.
  void setText(std::string_view t);
  // The caret and the selection, in characters: the selection runs from
  // selStart over selLength characters (0: none). Typing, Backspace, Delete
  // and a paste replace the selection; Ctrl+A selects all, Shift with the
  // arrows, Home and End (or a drag of the mouse) extends it, and Ctrl+C,
  // Ctrl+X and Ctrl+V go through the system clipboard.
  int selStart = 0;
  int selLength = 0;
  std::string selText() const;

  const char* kind() const override { return "TextBox"; }
  void draw(const DrawContext& dc) override;
  void keyDown(int keyCode, int shift) override;
  void textInput(std::string_view utf8) override;
  void mouseDown(int button, int px, int py) override;
  void mouseDrag(int px, int py) override;
  void mouseWheel(int dy) override;

 private:
  // The character nearest a point on a one-line box.
  int charAt(int px) const;
  // Where the caret stands: the moving end of the selection.
  int caret() const;
  // Moves the caret to `to`, extending the selection from its fixed end when
  // `extend`, else dropping it.
  void moveCaret(int to, bool extend);
  void replaceSelection(std::string_view utf8);
  std::string text_;
  int scrollLine_ = 0;
  int anchor_ = 0;  // the fixed end of a selection made by Shift or the mouse
};

// A list of text items with one selected (-1 = none).
class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, int index);
  bool sorted = false;
  bool border = true;

  void addItem(std::string_view item, int index = -1);
  void removeItem(int index);
  void clear();
  int listCount() const { return int(items_.size()); }
  const std::string& list(int index) const;  // "" outside the list
  void setList(int index, std::string_view item);
  const std::vector<std::string>& items() const { return items_; }
  std::vector<long>& itemData() { return data_; }
  // A name of an entry besides what it shows (a car's file name beside its
  // display name): scripts select the entry by either. "" = none.
  void setItemKey(int index, std::string_view key);
  const std::string& itemKey(int index) const;
  // Columns: an entry's fields, separated by tabs, each start at their stop
  // (pixels from the row's left edge); a field past the last stop follows
  // the one before it.
  std::vector<int> tabStops;
  // Typing letters selects the first entry whose first field starts with
  // what was typed; a letter that matches no entry starts the search anew.
  bool typeAhead = false;

  int listIndex() const { return index_; }
  // Selecting an item, also from code, raises onClick: screens fill and react in one place.
  void setListIndex(int index);
  std::string text() const { return index_ >= 0 ? items_[index_] : std::string(); }
  int topIndex = 0;

  const char* kind() const override { return "ListBox"; }
  void draw(const DrawContext& dc) override;
  void mouseDown(int button, int px, int py) override;
  void mouseWheel(int dy) override;
  void keyDown(int keyCode, int shift) override;
  void textInput(std::string_view utf8) override;
  bool clickOnRelease() const override { return false; }
  int visibleRows() const;
  int rowHeight() const;

 protected:
  std::vector<std::string> items_;
  std::vector<long> data_;
  std::vector<std::string> keys_;
  int index_ = -1;
  std::string typed_;  // the type-ahead's letters so far
};

// A list of the files of a folder matching a pattern.
class FileList : public ListBox {
 public:
  FileList(Form& form, std::string name, int index) : ListBox(form, std::move(name), index) { textAsIs = true; }
  std::string path;             // design path inside the installation folder
  std::string pattern = "*.*";  // "*.car", "*.wav"; several separated by ';'
  // Reads the folder again; a missing folder throws Fault 76.
  void refresh();
  std::string fileName() const { return text(); }
  const char* kind() const override { return "FileListBox"; }
};

enum class ComboStyle { DropdownCombo, Simple, DropdownList };

class ComboBox : public Control {
 public:
  ComboBox(Form& form, std::string name, int index);
  ComboStyle style = ComboStyle::DropdownList;

  void addItem(std::string_view item, int index = -1);
  void removeItem(int index);
  void clear();
  int listCount() const { return int(items_.size()); }
  const std::string& list(int index) const;
  const std::vector<std::string>& items() const { return items_; }
  int listIndex() const { return index_; }
  // Selecting raises onClick; the text follows the selection.
  void setListIndex(int index);
  const std::string& text() const { return text_; }
  void setText(std::string_view t);  // raises onChange

  const char* kind() const override { return "ComboBox"; }
  void draw(const DrawContext& dc) override;
  void mouseDown(int button, int px, int py) override;
  void keyDown(int keyCode, int shift) override;
  void textInput(std::string_view utf8) override;
  void mouseWheel(int dy) override;
  bool clickOnRelease() const override { return false; }
  bool hasPopup() const override { return open_; }
  PixelRect popupRect() const override;
  void drawPopup(const DrawContext& dc) override;
  // A click inside the open list (screen pixels).
  void popupClick(int px, int py);
  void close();
  int maxDropRows = 8;

 private:
  int dropRows() const;
  std::vector<std::string> items_;
  int index_ = -1;
  std::string text_;
  bool open_ = false;
  int popupTop_ = 0;
};

// Horizontal or vertical scroll bar with min, max and value.
class ScrollBar : public Control {
 public:
  ScrollBar(Form& form, std::string name, int index, bool vertical = false)
      : Control(form, std::move(name), index), vertical(vertical) {}
  bool vertical;
  int min = 0, max = 32767, smallChange = 1, largeChange = 1;
  int value() const { return value_; }
  // Changing the value raises onChange (also from code).
  void setValue(int v);
  ClickHandler onScroll;  // while the thumb is dragged

  const char* kind() const override { return vertical ? "VScrollBar" : "HScrollBar"; }
  void draw(const DrawContext& dc) override;
  void mouseDown(int button, int px, int py) override;
  void mouseDrag(int px, int py) override;
  void mouseUp(int button, int px, int py) override { dragging_ = false; }
  void keyDown(int keyCode, int shift) override;
  void mouseWheel(int dy) override;
  bool clickOnRelease() const override { return false; }

 private:
  int valueAt(int px, int py) const;
  int value_ = 0;
  bool dragging_ = false;
};

class HScrollBar : public ScrollBar {
 public:
  HScrollBar(Form& form, std::string name, int index) : ScrollBar(form, std::move(name), index) {}
};

// A slider with tick marks (min .. max), a track bar.
class Slider : public Control {
 public:
  using Control::Control;
  int min = 0, max = 10, smallChange = 1, largeChange = 5, tickFrequency = 1;
  int value() const { return value_; }
  void setValue(int v);  // raises onChange
  ClickHandler onScroll;

  const char* kind() const override { return "Slider"; }
  void draw(const DrawContext& dc) override;
  void mouseDown(int button, int px, int py) override;
  void mouseDrag(int px, int py) override;
  void mouseUp(int button, int px, int py) override { dragging_ = false; }
  void keyDown(int keyCode, int shift) override;
  void mouseWheel(int dy) override;
  bool clickOnRelease() const override { return false; }

 private:
  int valueAt(int px) const;
  int value_ = 0;
  bool dragging_ = false;
};

// Fires onTimer every `interval` milliseconds while enabled and its form is
// loaded (interval 0 stops it). Short intervals fire once per frame.
class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int index);
  ~Timer() override;
  int interval = 0;
  ClickHandler onTimer;
  // Restart the period from now, as setting an interval always does.
  void setInterval(int ms);

  bool windowed() const override { return false; }
  bool focusable() const override { return false; }
  const char* kind() const override { return "Timer"; }
  void draw(const DrawContext&) override {}

  double nextDue = 0;      // seconds on the program clock
  bool running = false;    // its handler is running (never re-entered)
  bool wasActive = false;  // enabled with an interval when last seen
};

}  // namespace forms
