/*
 * Implements the list box, the file list and the combo box. These share the row drawing, tab-stop
 * field layout and scroll indicator defined first in this file. ListBox and ComboBox each keep
 * their entries in items_ and a selected index in index_ (-1 for none), and scroll by a top row.
 * Every change that alters what is shown ends with App::get().invalidate(). ComboBox shows its
 * list through the App popup: mouseDown registers it with setPopup, App then calls drawPopup and
 * popupClick, and close releases it. FileList fills the ListBox vectors from files matched on
 * disk.
 */
#include <SDL.h>

#include <algorithm>
#include <unordered_set>

#include "platform/Kieli.h"
#include "platform/files.h"
#include "platform/forms/App.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Draw.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Form.h"

namespace forms {
namespace {

// Returned by reference from the accessors for out-of-range indices, so it must outlive every
// caller.
const std::string emptyText;
constexpr int ScrollWidth = 16;

// Gives the insertion index that keeps items in case-folded order, after any equal entries. It
// assumes items are already in that order, which holds only if every insertion in a sorted list
// goes through here.
int sortedPosition(const std::vector<std::string>& items, std::string_view item) {
  const std::string key = files::foldCase(item);
  auto it = std::upper_bound(items.begin(), items.end(), key,
                             [](const std::string& k, const std::string& e) { return k < files::foldCase(e); });
  return int(it - items.begin());
}

// An entry's tab-separated fields, each from its stop.
void drawFields(SDL_Renderer* r, const Font& font, Color c, std::string_view item, const std::vector<int>& stops,
                const PixelRect& row, bool names) {
  // x is the pixel offset of the current field within the row.
  int x = 0;
  for (std::size_t field = 0;; ++field) {
    const std::size_t tab = item.find('\t');
    // A field starts at its stop or just past the previous field, whichever is further right.
    // Example: with stops {100} and "ab\tcd", where "ab" measures 14 px, the first field ends at
    // x=18 and the second starts at max(18,100)=100.
    if (field > 0 && field - 1 < stops.size()) x = std::max(x, stops[field - 1]);
    // With names set the field is drawn as it stands; otherwise it goes through kieli::näytä.
    const std::string text = names ? std::string(item.substr(0, tab)) : kieli::näytä(item.substr(0, tab));
    draw::textLine(r, font, c, text, PixelRect{row.x + x, row.y, std::max(0, row.w - x), row.h});
    if (tab == std::string_view::npos) break;
    int w = 0, h = 0;
    text::measure(font, text, w, h);
    // Leaves a 4-pixel gap so a field with no stop, or past its stop, still clears the previous
    // one.
    x += w + 4;
    item.remove_prefix(tab + 1);
  }
}

// Draws rows from top until the entries run out or the area is full. The selected row gets a
// highlight and white text; text is inset 2 px from the left.
void drawRows(SDL_Renderer* r, const Font& font, Color fore, const std::vector<std::string>& items, int top,
              int selected, const PixelRect& area, int rowH, bool names, const std::vector<int>& stops = {}) {
  draw::Clip clip(r, area);
  for (int i = top, y = area.y; i < int(items.size()) && y < area.y + area.h; ++i, y += rowH) {
    PixelRect row{area.x, y, area.w, rowH};
    if (i == selected) draw::fill(r, row, colors::Highlight);
    drawFields(r, font, i == selected ? colors::White : fore, items[i], stops,
               PixelRect{row.x + 2, row.y, row.w - 2, rowH}, names);
  }
}

// The first field of an entry, folded for comparing.
std::string firstField(std::string_view item) { return files::foldCase(item.substr(0, item.find('\t'))); }

// A plain vertical scroll indicator for lists: arrows and a proportional thumb.
void drawListScroll(SDL_Renderer* r, const PixelRect& bar, int top, int rows, int count) {
  // Both arrow buttons are square, ScrollWidth tall, at the ends of the bar; the track is what
  // lies between them.
  draw::fill(r, bar, rgb(230, 230, 230));
  PixelRect up{bar.x, bar.y, bar.w, ScrollWidth}, down{bar.x, bar.y + bar.h - ScrollWidth, bar.w, ScrollWidth};
  for (auto* b : {&up, &down}) {
    draw::fill(r, *b, colors::ButtonFace);
    draw::bevel(r, *b, false);
  }
  draw::arrow(r, up, 0, colors::Black);
  draw::arrow(r, down, 2, colors::Black);
  const int track = bar.h - 2 * ScrollWidth;
  // The thumb is shown only when there is more than one page and the track is taller than 8 px.
  if (count > rows && track > 8) {
    // Example: with a 200-px bar, track = 168; with rows=10, count=40 the thumb is max(8,42)=42
    // px; at top=15 it sits 16+(126*15/30)=79 px below the bar top.
    int th = std::max(8, track * rows / count);
    int ty = bar.y + ScrollWidth + (track - th) * top / std::max(1, count - rows);
    PixelRect thumb{bar.x, ty, bar.w, th};
    draw::fill(r, thumb, colors::ButtonFace);
    draw::bevel(r, thumb, false);
  }
}

}  // namespace

// ---- ListBox -----------------------------------------------------------------------------

ListBox::ListBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  backColor = colors::Window;
}

void ListBox::addItem(std::string_view item, int index) {
  // Sorted lists ignore index; otherwise an out-of-range index appends.
  int at = sorted ? sortedPosition(items_, item) : (index < 0 || index > listCount() ? listCount() : index);
  items_.insert(items_.begin() + at, std::string(item));
  data_.insert(data_.begin() + at, 0);
  // keys_ stays empty until the first setItemKey, and may be shorter than items_. It only gets a
  // slot here once it is in use.
  if (!keys_.empty()) keys_.insert(keys_.begin() + std::min<std::size_t>(at, keys_.size()), std::string());
  // Keeps the same entry selected after the insertion shifts it down. A selection of -1 is never
  // moved because at is never negative.
  if (index_ >= at) ++index_;
  App::get().invalidate();
}

void ListBox::setItemKey(int index, std::string_view key) {
  if (index < 0 || index >= listCount()) return;
  // Grows keys_ lazily to the entry count; missing keys read back as empty.
  if (keys_.size() < items_.size()) keys_.resize(items_.size());
  keys_[index] = std::string(key);
}

const std::string& ListBox::itemKey(int index) const {
  return index >= 0 && index < int(keys_.size()) ? keys_[index] : emptyText;
}

void ListBox::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  items_.erase(items_.begin() + index);
  data_.erase(data_.begin() + index);
  if (index < int(keys_.size())) keys_.erase(keys_.begin() + index);
  // Removing the selected entry clears the selection without firing onClick; later entries keep
  // their selection shifted up by one.
  if (index_ == index) index_ = -1;
  else if (index_ > index) --index_;
  topIndex = std::clamp(topIndex, 0, std::max(0, listCount() - 1));
  App::get().invalidate();
}

void ListBox::clear() {
  items_.clear();
  data_.clear();
  keys_.clear();
  typed_.clear();
  index_ = -1;
  topIndex = 0;
  App::get().invalidate();
}

const std::string& ListBox::list(int index) const {
  return index >= 0 && index < listCount() ? items_[index] : emptyText;
}

void ListBox::setList(int index, std::string_view item) {
  if (index >= 0 && index < listCount()) items_[index] = std::string(item);
  App::get().invalidate();
}

int ListBox::rowHeight() const { return text::lineHeight(font); }

int ListBox::visibleRows() const {
  PixelRect rc = pixelRect();
  // The border takes 2 px top and bottom. Example: 100 px high with a border and 16-px rows gives
  // 96/16 = 6 rows. There is always at least one row.
  return std::max(1, (rc.h - (border ? 4 : 0)) / rowHeight());
}

void ListBox::setListIndex(int index) {
  // On an empty list this clamps everything to -1.
  index = std::clamp(index, -1, listCount() - 1);
  if (index == index_) return;
  index_ = index;
  if (index_ >= 0) {
    // Scrolls just enough to bring the new selection onto the visible page.
    if (index_ < topIndex) topIndex = index_;
    if (index_ >= topIndex + visibleRows()) topIndex = index_ - visibleRows() + 1;
  }
  App::get().invalidate();
  // onClick fires only when the selection actually changed, whether from mouse, keys or code.
  fire(onClick);
}

void ListBox::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, backColor);
  const int inset = border ? 2 : 0;
  PixelRect area{rc.x + inset, rc.y + inset, rc.w - 2 * inset, rc.h - 2 * inset};
  const int rows = visibleRows();
  // Keeps the last page full: top never passes count minus visible rows.
  topIndex = std::clamp(topIndex, 0, std::max(0, listCount() - rows));
  if (listCount() > rows) {
    drawListScroll(dc.renderer, PixelRect{area.x + area.w - ScrollWidth, area.y, ScrollWidth, area.h}, topIndex, rows,
                   listCount());
    area.w -= ScrollWidth;
  }
  // A disabled-looking list draws its text grey; tabStops apply only to ListBox rows.
  drawRows(dc.renderer, font, looksEnabled() ? foreColor : rgb(128, 128, 128), items_, topIndex, index_, area,
           rowHeight(), textAsIs, tabStops);
  if (border) draw::bevel(dc.renderer, rc, true);
}

void ListBox::mouseDown(int, int px, int py) {
  const PixelRect rc = pixelRect();
  const int inset = border ? 2 : 0;
  const int rows = visibleRows();
  // Clicks in the rightmost ScrollWidth pixels scroll instead of selecting, but only while the
  // indicator is shown.
  if (listCount() > rows && px >= rc.x + rc.w - inset - ScrollWidth) {
    // Arrows step by one row, the track by a page.
    int rel = py - rc.y - inset, h = rc.h - 2 * inset;
    // Example: with h=200 and rows=6, rel=10 hits the up arrow (-1), rel=190 the down arrow (+1),
    // rel=150 the lower track (+6).
    int step = rel < ScrollWidth ? -1 : rel >= h - ScrollWidth ? 1 : (rel < h / 2 ? -rows : rows);
    topIndex = std::clamp(topIndex + step, 0, listCount() - rows);
    App::get().invalidate();
    return;
  }
  // A click ends any type-ahead prefix so the next typed letter starts a new search.
  typed_.clear();
  int row = topIndex + (py - rc.y - inset) / rowHeight();
  if (row >= 0 && row < listCount()) setListIndex(row);
}

void ListBox::mouseWheel(int dy) {
  // Each wheel notch moves three rows; positive dy scrolls toward the top.
  topIndex = std::clamp(topIndex - dy * 3, 0, std::max(0, listCount() - visibleRows()));
  App::get().invalidate();
}

void ListBox::textInput(std::string_view utf8) {
  if (!typeAhead || utf8.empty()) return;
  // Finds the first entry whose case-folded first field begins with the folded prefix.
  auto find = [this](const std::string& prefix) {
    const std::string folded = files::foldCase(prefix);
    for (int i = 0; i < listCount(); ++i)
      if (firstField(items_[i]).starts_with(folded)) return i;
    return -1;
  };
  // The prefix is extended while it still matches. Example: typed_ "ab" plus "c" with no match
  // restarts the search from "c" alone.
  int row = find(typed_ + std::string(utf8));
  if (row >= 0) {
    typed_ += utf8;
  } else {
    typed_ = std::string(utf8);
    row = find(typed_);
  }
  if (row >= 0) setListIndex(row);
}

void ListBox::keyDown(int keyCode, int) {
  // Moving by keys or Esc ends the typed search.
  if ((keyCode >= keys::PageUp && keyCode <= keys::Down) || keyCode == keys::Escape) typed_.clear();
  const int page = visibleRows();
  switch (keyCode) {
    // With no selection, index_-1 is -2 and max picks 0, so Up selects the first entry.
    case keys::Up: setListIndex(std::max(0, index_ - 1)); break;
    // On an empty list min gives -1, which leaves the selection unchanged.
    case keys::Down: setListIndex(std::min(listCount() - 1, index_ + 1)); break;
    case keys::PageUp: setListIndex(std::max(0, index_ - page)); break;
    case keys::PageDown: setListIndex(std::min(listCount() - 1, index_ + page)); break;
    case keys::Home: setListIndex(listCount() ? 0 : -1); break;
    case keys::End: setListIndex(listCount() - 1); break;
    default: break;
  }
}

// ---- FileList ----------------------------------------------------------------------------

void FileList::refresh() {
  // The same name found by two patterns is listed once.
  std::vector<std::string> names;
  // Tracks names already taken so the first pattern that finds a name keeps it.
  std::unordered_set<std::string> seen;
  std::size_t start = 0;
  std::string_view pats = pattern;
  for (;;) {
    // pattern is a ';'-separated list; each piece is passed to listFiles separately.
    std::size_t semi = pats.find(';', start);
    auto one = pats.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start);
    for (auto& n : files::listFiles(path, one))
      if (seen.insert(n).second) names.push_back(std::move(n));
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  // Several patterns yield concatenated runs, so they are re-sorted; a single pattern keeps
  // listFiles' order.
  if (pats.find(';') != std::string_view::npos) files::sortNames(names);
  items_ = std::move(names);
  // Every entry's data resets to 0, and the selection and scroll start over.
  data_.assign(items_.size(), 0);
  index_ = -1;
  topIndex = 0;
  App::get().invalidate();
}

// ---- ComboBox ----------------------------------------------------------------------------

ComboBox::ComboBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  backColor = colors::Window;
}

void ComboBox::addItem(std::string_view item, int index) {
  // Combo entries are never sorted; an out-of-range index appends.
  int at = index < 0 || index > listCount() ? listCount() : index;
  items_.insert(items_.begin() + at, std::string(item));
  if (index_ >= at) ++index_;
  App::get().invalidate();
}

void ComboBox::removeItem(int index) {
  if (index < 0 || index >= listCount()) return;
  items_.erase(items_.begin() + index);
  if (index_ == index) {
    index_ = -1;
    // Removing the selected entry also empties the shown text, without firing onChange.
    text_.clear();
  } else if (index_ > index) {
    --index_;
  }
  App::get().invalidate();
}

void ComboBox::clear() {
  items_.clear();
  index_ = -1;
  text_.clear();
  // Closing also releases the popup, so a cleared list cannot stay open.
  close();
  App::get().invalidate();
}

const std::string& ComboBox::list(int index) const {
  return index >= 0 && index < listCount() ? items_[index] : emptyText;
}

void ComboBox::setListIndex(int index) {
  index = std::clamp(index, -1, listCount() - 1);
  if (index == index_) return;
  index_ = index;
  // Choosing an entry copies it into the text. This path fires onClick only, not onChange.
  text_ = index >= 0 ? items_[index] : std::string();
  App::get().invalidate();
  fire(onClick);
}

void ComboBox::setText(std::string_view t) {
  if (t == text_) return;
  text_ = std::string(t);
  // Typing that exactly matches an entry selects it; any other text leaves index_ at -1.
  auto it = std::find(items_.begin(), items_.end(), text_);
  index_ = it == items_.end() ? -1 : int(it - items_.begin());
  App::get().invalidate();
  fire(onChange);
}

void ComboBox::close() {
  open_ = false;
  // Only releases the App popup when it is this box, so closing never dismisses another control's
  // popup.
  if (App::get().popup() == this) App::get().setPopup(nullptr);
  App::get().invalidate();
}

// The drop-down shows between 1 and maxDropRows rows.
int ComboBox::dropRows() const { return std::max(1, std::min(maxDropRows, listCount())); }

void ComboBox::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, backColor);
  PixelRect button{rc.x + rc.w - 2 - ScrollWidth, rc.y + 2, ScrollWidth, rc.h - 4};
  PixelRect field{rc.x + 2, rc.y + 2, rc.w - 4 - ScrollWidth, rc.h - 4};
  // Only the list-only style highlights its field when focused; editable styles draw it plain.
  const bool focus = hasFocus() && style == ComboStyle::DropdownList;
  if (focus) draw::fill(dc.renderer, field, colors::Highlight);
  // A field the player types in shows what was typed; a chosen entry is a text of the game.
  const std::string shown = style == ComboStyle::DropdownList && !textAsIs ? kieli::näytä(text_) : text_;
  draw::textLine(dc.renderer, font, focus ? colors::White : foreColor, shown,
                 PixelRect{field.x + 2, field.y, field.w - 2, field.h});
  draw::fill(dc.renderer, button, colors::ButtonFace);
  draw::bevel(dc.renderer, button, open_);
  draw::arrow(dc.renderer, button, 2, colors::Black);
  draw::bevel(dc.renderer, rc, true);
}

PixelRect ComboBox::popupRect() const {
  const PixelRect rc = pixelRect();
  // Two extra pixels hold the one-pixel frame drawn around the rows.
  const int h = dropRows() * text::lineHeight(font) + 2;
  int y = rc.y + rc.h;
  // Opens below the box unless that passes the screen bottom and there is room above.
  if (y + h > ScreenHeight && rc.y - h >= 0) y = rc.y - h;
  return PixelRect{rc.x, y, rc.w, h};
}

void ComboBox::drawPopup(const DrawContext& dc) {
  const PixelRect pr = popupRect();
  draw::fill(dc.renderer, pr, colors::Window);
  draw::frame(dc.renderer, pr, colors::Black);
  const int rows = dropRows();
  // Clamped at draw time as well, because entries may have been removed while open.
  popupTop_ = std::clamp(popupTop_, 0, std::max(0, listCount() - rows));
  PixelRect area{pr.x + 1, pr.y + 1, pr.w - 2, pr.h - 2};
  if (listCount() > rows) {
    drawListScroll(dc.renderer, PixelRect{area.x + area.w - ScrollWidth, area.y, ScrollWidth, area.h}, popupTop_,
                   rows, listCount());
    area.w -= ScrollWidth;
  }
  drawRows(dc.renderer, font, foreColor, items_, popupTop_, index_, area, text::lineHeight(font), textAsIs);
}

void ComboBox::popupClick(int px, int py) {
  const PixelRect pr = popupRect();
  const int rows = dropRows();
  // The scroll column pages the popup by half: upper half up a page, lower half down.
  if (listCount() > rows && px >= pr.x + pr.w - 1 - ScrollWidth) {
    int rel = py - pr.y;
    popupTop_ = std::clamp(popupTop_ + (rel < pr.h / 2 ? -rows : rows), 0, listCount() - rows);
    App::get().invalidate();
    return;
  }
  int row = popupTop_ + (py - pr.y - 1) / text::lineHeight(font);
  // Closes before selecting, so onClick handlers see the popup already shut. A click below the
  // last entry just closes.
  close();
  if (row >= 0 && row < listCount()) setListIndex(row);
}

void ComboBox::mouseDown(int, int, int) {
  // A click on the box toggles the list; an empty list never opens.
  if (open_) {
    close();
    return;
  }
  if (listCount() == 0) return;
  open_ = true;
  // Opens with the selection roughly centred. Example: index 7 with 6 rows starts at row 4; no
  // selection starts at 0.
  popupTop_ = std::max(0, index_ - dropRows() / 2);
  App::get().setPopup(this);
  App::get().invalidate();
}

void ComboBox::keyDown(int keyCode, int) {
  switch (keyCode) {
    case keys::Up: setListIndex(std::max(0, index_ - 1)); break;
    case keys::Down: setListIndex(std::min(listCount() - 1, index_ + 1)); break;
    case keys::Return:
    case keys::Escape: close(); break;
    case keys::Back:
      // Backspace edits only the editable styles; the text change goes through setText and fires
      // onChange.
      if (style != ComboStyle::DropdownList && !text_.empty()) {
        std::string t = text_;
        do t.pop_back();
        while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80);
        setText(t);
      }
      break;
    default: break;
  }
}

void ComboBox::textInput(std::string_view utf8) {
  if (style == ComboStyle::DropdownList) {
    // Typing a letter selects the next item that starts with it.
    const std::string key = files::foldCase(utf8);
    // Searches cyclically from the entry after the selection. Example: with 5 entries and index 2
    // it tries 3, 4, 0, 1, 2. Whole entries are compared, not first fields.
    for (int k = 1; k <= listCount(); ++k) {
      int i = (index_ + k) % listCount();
      if (files::foldCase(items_[i]).rfind(key, 0) == 0) {
        setListIndex(i);
        break;
      }
    }
    return;
  }
  setText(text_ + std::string(utf8));
}

void ComboBox::mouseWheel(int dy) {
  if (open_) {
    // The wheel scrolls only an open list, one row per notch.
    popupTop_ = std::clamp(popupTop_ - dy, 0, std::max(0, listCount() - dropRows()));
    App::get().invalidate();
  }
}

}  // namespace forms
