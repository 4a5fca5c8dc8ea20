/*
 * Implements the TextBox editing model and the ScrollBar and Slider value controls. The text is
 * UTF-8, while selStart, selLength and anchor_ count characters; byteOffset and charCount
 * translate between the two. Every edit goes through replaceSelection and then setText, which
 * trims the selection to the new length and raises onChange, so typing, deleting, cutting and
 * pasting all report changes in one place. The scroll bar recomputes its arrows and thumb from
 * barGeometry on each draw and click. Both ScrollBar and Slider clamp through setValue, which
 * raises onChange only on a change, and drags raise onScroll afterwards.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/forms/App.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Draw.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Form.h"

namespace forms {
namespace {

// Pixel size of a scroll arrow, also used as the width kept free for the scroll column of a
// multi-line box.
constexpr int Arrow = 16;

// Byte offset of the n:th UTF-8 character.
std::size_t byteOffset(const std::string& s, int chars) {
  // Each step passes one lead byte and then its continuation bytes, those matching 10xxxxxx.
  // Example: in "aé" two characters end at byte 3, since é takes two bytes. A count past the end
  // gives the string's size.
  std::size_t i = 0;
  for (int n = 0; n < chars && i < s.size(); ++n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

int charCount(std::string_view s) {
  // Counts bytes that are not continuation bytes, one per character.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// ---- TextBox -----------------------------------------------------------------------------

TextBox::TextBox(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  backColor = colors::Window;
}

void TextBox::setText(std::string_view t) {
  // Equal text returns early, so onChange fires only on a real change.
  if (t == text_) return;
  text_ = std::string(t);
  const int len = charCount(text_);
  // The selection and anchor are pulled inside the new length. Example: length 3 with selStart 5
  // gives selStart 3 and selLength 0.
  selStart = std::min(selStart, len);
  selLength = std::clamp(selLength, 0, len - selStart);
  anchor_ = std::min(anchor_, len);
  App::get().invalidate();
  fire(onChange);
}

std::string TextBox::selText() const {
  const std::size_t a = byteOffset(text_, selStart), b = byteOffset(text_, selStart + selLength);
  return text_.substr(a, b - a);
}

// When the anchor is the selection's start the caret is its far end; otherwise the selection was
// made leftwards and the caret is the start. Example: anchor 2 over 2..5 gives 5; anchor 5 over
// 2..5 gives 2.
int TextBox::caret() const { return selLength > 0 && anchor_ == selStart ? selStart + selLength : selStart; }

void TextBox::moveCaret(int to, bool extend) {
  to = std::clamp(to, 0, charCount(text_));
  if (!extend) {
    selStart = anchor_ = to;
    selLength = 0;
  } else {
    // Extending from no selection makes the present caret the fixed end.
    if (selLength == 0) anchor_ = selStart;
    // Example: anchor 4 and target 1 give selStart 1 and selLength 3.
    selStart = std::min(anchor_, to);
    selLength = std::abs(to - anchor_);
  }
  App::get().invalidate();
}

void TextBox::replaceSelection(std::string_view utf8) {
  if (locked) return;
  std::string add(utf8);
  if (maxLength > 0) {
    // Room is the limit less the characters that stay. Example: maxLength 10, text 8, selection 2
    // leaves room 4, and the inserted text is cut to 4 characters on a character boundary.
    const int room = std::max(0, maxLength - (charCount(text_) - selLength));
    add = add.substr(0, byteOffset(add, room));
  }
  if (add.empty() && selLength == 0) return;
  std::string t = text_;
  const std::size_t a = byteOffset(t, selStart), b = byteOffset(t, selStart + selLength);
  t.replace(a, b - a, add);
  // The caret lands just after the inserted text with nothing selected, before setText runs so its
  // trimming sees the new position.
  selStart = anchor_ = selStart + charCount(add);
  selLength = 0;
  setText(t);
  App::get().invalidate();
}

void TextBox::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, backColor);
  // The text area is 3 pixels inside a border, else 1.
  const int inset = border ? 3 : 1;
  PixelRect area{rc.x + inset, rc.y + inset, rc.w - 2 * inset, rc.h - 2 * inset};
  std::string shown = text_;
  // One passwordChar per character keeps character positions the same as in the real text.
  if (passwordChar) shown.assign(charCount(text_), passwordChar);
  const Color fore = looksEnabled() ? foreColor : rgb(128, 128, 128);
  const int lh = text::lineHeight(font);
  // The caret is not drawn in a locked box or when the form is inactive.
  const bool focus = hasFocus() && form().active() && !locked;
  if (multiLine) {
    auto lines = text::wrap(font, shown, area.w - Arrow);
    const int rows = std::max(1, area.h / lh);
    // Down and the wheel can push scrollLine_ past the end; it is pulled back here so the last
    // page stays full.
    scrollLine_ = std::clamp(scrollLine_, 0, std::max(0, int(lines.size()) - rows));
    std::vector<std::string> visibleLines(lines.begin() + scrollLine_, lines.end());
    draw::Clip inner(dc.renderer, area);
    text::drawLines(dc.renderer, font, fore, visibleLines, area.x, area.y, area.w - Arrow, alignment);
    if (int(lines.size()) > rows) {
      PixelRect bar{area.x + area.w - Arrow + 2, area.y, Arrow - 2, area.h};
      draw::fill(dc.renderer, bar, rgb(230, 230, 230));
      // The thumb's length is the visible share of the lines, at least 8 pixels. Example: height
      // 100, 5 rows of 20 lines gives 25; its top moves by scrollLine_ over lines minus rows.
      int th = std::max(8, area.h * rows / int(lines.size()));
      int ty = area.y + (area.h - th) * scrollLine_ / std::max(1, int(lines.size()) - rows);
      PixelRect thumb{bar.x, ty, bar.w, th};
      draw::fill(dc.renderer, thumb, colors::ButtonFace);
      draw::bevel(dc.renderer, thumb, false);
    }
  } else {
    auto xOf = [&](int chars) {
      int w, h;
      text::measure(font, std::string_view(shown).substr(0, byteOffset(shown, chars)), w, h);
      return w;
    };
    // Keep the caret in view: scroll the line left when it runs past the edge.
    const int caretX = xOf(caret());
    // Scrolls the line left just far enough to keep the caret 2 pixels inside the right edge.
    int shift = std::max(0, caretX - (area.w - 2));
    int tw, h;
    text::measure(font, shown, tw, h);
    int x = area.x - shift;
    // Centre and right alignment apply only while the text fits, and then replace the scroll.
    if (alignment == Align::Center && tw < area.w) x = area.x + (area.w - tw) / 2;
    if (alignment == Align::Right && tw < area.w) x = area.x + area.w - tw;
    draw::Clip inner(dc.renderer, area);
    const int lineH = std::min(lh, area.h);
    draw::textLine(dc.renderer, font, fore, shown, PixelRect{x, area.y, std::max(tw, area.w), lineH});
    // The selection is shown only while the box has focus, even when the caret is hidden.
    if (selLength > 0 && hasFocus()) {
      // The selection: light text on the highlight, over the line drawn above.
      const int x0 = xOf(selStart), x1 = xOf(selStart + selLength);
      draw::fill(dc.renderer, PixelRect{x + x0, area.y, x1 - x0, lineH}, colors::Highlight);
      const std::size_t a = byteOffset(shown, selStart), b = byteOffset(shown, selStart + selLength);
      draw::textLine(dc.renderer, font, colors::White, std::string_view(shown).substr(a, b - a),
                     PixelRect{x + x0, area.y, x1 - x0, lineH});
    }
    if (focus) {
      draw::setColor(dc.renderer, foreColor);
      SDL_RenderDrawLine(dc.renderer, x + caretX, area.y + 1, x + caretX, area.y + lineH - 2);
    }
  }
  if (border) draw::bevel(dc.renderer, rc, true);
}

void TextBox::keyDown(int keyCode, int shift) {
  const int len = charCount(text_);
  const bool extend = shift & shiftbits::Shift, ctrl = shift & shiftbits::Ctrl;
  switch (keyCode) {
    case keys::Left:
      // Without Shift an existing selection collapses to its left end; otherwise the caret steps
      // one character, clamped by moveCaret.
      moveCaret(selLength > 0 && !extend ? selStart : caret() - 1, extend);
      break;
    case keys::Right:
      moveCaret(selLength > 0 && !extend ? selStart + selLength : caret() + 1, extend);
      break;
    case keys::Home: moveCaret(0, extend); break;
    case keys::End: moveCaret(len, extend); break;
    case keys::Up:
      // Up and Down only scroll a multi-line box; the selection stays.
      if (multiLine) scrollLine_ = std::max(0, scrollLine_ - 1);
      break;
    case keys::Down:
      if (multiLine) ++scrollLine_;
      break;
    case keys::Back:
    case keys::Delete:
      if (locked) break;
      // Without a selection the character before (Backspace) or after the
      // caret is the one to go.
      if (selLength == 0) moveCaret(caret() + (keyCode == keys::Back ? -1 : 1), true);
      replaceSelection("");
      break;
    case keys::Return:
      // A multi-line Return inserts CR LF through the normal input path, so maxLength and onChange
      // apply.
      if (multiLine && !locked) textInput("\r\n");
      break;
    case 'A':
      if (ctrl) {
        // Selects all with the caret at the end, anchored at 0.
        moveCaret(0, false);
        moveCaret(len, true);
      }
      break;
    case 'C':
    case 'X':
      // A password box gives nothing away.
      if (ctrl && selLength > 0 && !passwordChar) {
        SDL_SetClipboardText(selText().c_str());
        if (keyCode == 'X') replaceSelection("");
      }
      break;
    case 'V':
      if (ctrl && !locked && SDL_HasClipboardText()) {
        char* clip = SDL_GetClipboardText();
        std::string t = clip ? clip : "";
        SDL_free(clip);
        // A one-line box drops line breaks from pasted text.
        if (!multiLine) t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == '\r' || c == '\n'; }), t.end());
        textInput(t);
      }
      break;
    default: break;
  }
  // Every key repaints, handled or not.
  App::get().invalidate();
}

void TextBox::textInput(std::string_view utf8) { replaceSelection(utf8); }

int TextBox::charAt(int px) const {
  const PixelRect rc = pixelRect();
  // Measured from the area inside a border. Returns the first character boundary whose prefix
  // width reaches the point, or the length past the end.
  const int target = px - rc.x - 3;
  const int len = charCount(text_);
  for (int i = 0; i <= len; ++i) {
    int w, h;
    text::measure(font, std::string_view(text_).substr(0, byteOffset(text_, i)), w, h);
    if (w >= target) return i;
  }
  return len;
}

void TextBox::mouseDown(int, int px, int) {
  // Clicks and drags do not place the caret in a multi-line box.
  if (multiLine) return;
  // The caret to the character nearest the click; with Shift the selection
  // reaches there. A drag from here selects (mouseDrag).
  moveCaret(charAt(px), App::get().shiftState() & shiftbits::Shift);
}

void TextBox::mouseDrag(int px, int) {
  if (multiLine) return;
  moveCaret(charAt(px), true);
}

void TextBox::mouseWheel(int dy) {
  // Three lines per wheel notch; a positive dy scrolls toward the top.
  if (multiLine) scrollLine_ = std::max(0, scrollLine_ - dy * 3);
  App::get().invalidate();
}

// ---- ScrollBar ---------------------------------------------------------------------------

void ScrollBar::setValue(int v) {
  // max may be below min for a reversed bar; clamping uses the smaller and larger of the two.
  const int lo = std::min(min, max), hi = std::max(min, max);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  value_ = v;
  App::get().invalidate();
  fire(onChange);
}

namespace {
struct BarGeometry {
  PixelRect lessArrow, moreArrow, thumb;
  int trackStart, trackLen, thumbLen;
};

BarGeometry barGeometry(const PixelRect& rc, bool vertical, int min, int max, int value, int large) {
  BarGeometry g{};
  const int len = vertical ? rc.h : rc.w, thick = vertical ? rc.w : rc.h;
  // Arrows are 16 pixels, or a third of the bar's length on short bars.
  const int arrow = std::min(Arrow, len / 3);
  g.trackStart = arrow;
  g.trackLen = std::max(0, len - 2 * arrow);
  const int range = std::abs(max - min);
  // The thumb's share of the track is largeChange over the range plus largeChange, kept between 8
  // pixels and the track. Example: track 100, range 90, largeChange 10 gives 10. A zero range
  // fills the track.
  g.thumbLen = std::clamp(range ? g.trackLen * std::max(1, large) / (range + std::max(1, large)) : g.trackLen, 8,
                          std::max(8, g.trackLen));
  // The fraction stays within 0..1 for reversed ranges too, since value and max lie on the same
  // side of min.
  const double frac = range ? double(value - min) / (max - min) : 0.0;
  const int pos = g.trackStart + int(std::lround((g.trackLen - g.thumbLen) * frac));
  if (vertical) {
    g.lessArrow = PixelRect{rc.x, rc.y, thick, arrow};
    g.moreArrow = PixelRect{rc.x, rc.y + rc.h - arrow, thick, arrow};
    g.thumb = PixelRect{rc.x, rc.y + pos, thick, g.thumbLen};
  } else {
    g.lessArrow = PixelRect{rc.x, rc.y, arrow, thick};
    g.moreArrow = PixelRect{rc.x + rc.w - arrow, rc.y, arrow, thick};
    g.thumb = PixelRect{rc.x + pos, rc.y, g.thumbLen, thick};
  }
  return g;
}
}  // namespace

void ScrollBar::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  draw::fill(dc.renderer, rc, rgb(224, 224, 224));
  auto g = barGeometry(rc, vertical, min, max, value_, largeChange);
  for (auto* b : {&g.lessArrow, &g.moreArrow, &g.thumb}) {
    draw::fill(dc.renderer, *b, colors::ButtonFace);
    draw::bevel(dc.renderer, *b, false);
  }
  const Color arrowColor = looksEnabled() ? colors::Black : rgb(128, 128, 128);
  draw::arrow(dc.renderer, g.lessArrow, vertical ? 0 : 3, arrowColor);
  draw::arrow(dc.renderer, g.moreArrow, vertical ? 2 : 1, arrowColor);
}

int ScrollBar::valueAt(int px, int py) const {
  const PixelRect rc = pixelRect();
  auto g = barGeometry(rc, vertical, min, max, value_, largeChange);
  // Measured so the thumb's centre follows the pointer, then mapped from 0..span onto min..max.
  // Example: span 80 with the centre 40 pixels along gives min plus half the range.
  const int along = (vertical ? py - rc.y : px - rc.x) - g.trackStart - g.thumbLen / 2;
  const int span = std::max(1, g.trackLen - g.thumbLen);
  return min + int(std::lround(double(max - min) * std::clamp(along, 0, span) / span));
}

void ScrollBar::mouseDown(int, int px, int py) {
  const PixelRect rc = pixelRect();
  auto g = barGeometry(rc, vertical, min, max, value_, largeChange);
  // dir flips the steps for a reversed range, so the lower arrow always moves toward min.
  const int dir = max >= min ? 1 : -1;
  if (g.lessArrow.contains(px, py)) return setValue(value_ - dir * smallChange);
  if (g.moreArrow.contains(px, py)) return setValue(value_ + dir * smallChange);
  if (g.thumb.contains(px, py)) {
    dragging_ = true;
    return;
  }
  // A click in the track pages one largeChange toward the side clicked.
  const bool before = vertical ? py < g.thumb.y : px < g.thumb.x;
  setValue(value_ + (before ? -dir : dir) * largeChange);
}

void ScrollBar::mouseDrag(int px, int py) {
  if (!dragging_) return;
  int before = value_;
  setValue(valueAt(px, py));
  // onScroll fires after setValue's onChange, and only when the drag moved the value.
  if (value_ != before) fire(onScroll);
}

void ScrollBar::keyDown(int keyCode, int) {
  const int dir = max >= min ? 1 : -1;
  if (keyCode == keys::Left || keyCode == keys::Up) setValue(value_ - dir * smallChange);
  if (keyCode == keys::Right || keyCode == keys::Down) setValue(value_ + dir * smallChange);
  if (keyCode == keys::PageUp) setValue(value_ - dir * largeChange);
  if (keyCode == keys::PageDown) setValue(value_ + dir * largeChange);
}

// A positive dy moves toward min, one smallChange per notch.
void ScrollBar::mouseWheel(int dy) { setValue(value_ - (max >= min ? 1 : -1) * dy * smallChange); }

// ---- Slider ------------------------------------------------------------------------------

void Slider::setValue(int v) {
  v = std::clamp(v, std::min(min, max), std::max(min, max));
  if (v == value_) return;
  value_ = v;
  App::get().invalidate();
  fire(onChange);
}

namespace {
// Margin keeps the track 12 pixels from each side so the 11-pixel thumb stays inside at both ends.
constexpr int ThumbW = 11, Margin = 12;
}

int Slider::valueAt(int px) const {
  const PixelRect rc = pixelRect();
  const int span = std::max(1, rc.w - 2 * Margin);
  // Maps the pointer along the track onto min..max. Example: min 0, max 10, width 124 gives a span
  // of 100; a click 62 pixels in is 50 along, value 5.
  return min + int(std::lround(double(max - min) * std::clamp(px - rc.x - Margin, 0, span) / span));
}

void Slider::draw(const DrawContext& dc) {
  const PixelRect rc = pixelRect();
  draw::Clip clip(dc.renderer, rc);
  const int span = std::max(1, rc.w - 2 * Margin);
  // The track sits halfway down, at most 14 pixels below the top, leaving room for the ticks 10
  // pixels below it.
  const int trackY = rc.y + std::min(rc.h / 2, 14);
  PixelRect track{rc.x + Margin - 2, trackY - 2, span + 4, 4};
  draw::fill(dc.renderer, track, colors::White);
  draw::bevel(dc.renderer, track, true);
  const Color tick = looksEnabled() ? foreColor : rgb(128, 128, 128);
  if (tickFrequency > 0 && max != min) {
    draw::setColor(dc.renderer, tick);
    // Ticks start at the smaller bound and step by tickFrequency; the larger bound gets a tick
    // only if the range divides evenly.
    for (int v = std::min(min, max); v <= std::max(min, max); v += tickFrequency) {
      int x = rc.x + Margin + int(std::lround(double(v - min) * span / (max - min)));
      SDL_RenderDrawLine(dc.renderer, x, trackY + 10, x, trackY + 13);
    }
  }
  int tx = rc.x + Margin + (max != min ? int(std::lround(double(value_ - min) * span / (max - min))) : 0);
  PixelRect thumb{tx - ThumbW / 2, trackY - 9, ThumbW, 18};
  draw::fill(dc.renderer, thumb, colors::ButtonFace);
  draw::bevel(dc.renderer, thumb, false);
  if (hasFocus()) draw::frame(dc.renderer, rc, rgb(128, 128, 128));
}

void Slider::mouseDown(int, int px, int) {
  // A press anywhere jumps the thumb to the pointer and starts a drag.
  dragging_ = true;
  int before = value_;
  setValue(valueAt(px));
  if (value_ != before) fire(onScroll);
}

void Slider::mouseDrag(int px, int) {
  if (!dragging_) return;
  int before = value_;
  setValue(valueAt(px));
  if (value_ != before) fire(onScroll);
}

void Slider::keyDown(int keyCode, int) {
  if (keyCode == keys::Left || keyCode == keys::Down) setValue(value_ - smallChange);
  if (keyCode == keys::Right || keyCode == keys::Up) setValue(value_ + smallChange);
  // PageUp raises the value and PageDown lowers it; Home and End go to min and max as given.
  if (keyCode == keys::PageUp) setValue(value_ + largeChange);
  if (keyCode == keys::PageDown) setValue(value_ - largeChange);
  if (keyCode == keys::Home) setValue(min);
  if (keyCode == keys::End) setValue(max);
}

// A positive dy raises the value, unlike the scroll bar.
void Slider::mouseWheel(int dy) { setValue(value_ + dy * smallChange); }

}  // namespace forms
