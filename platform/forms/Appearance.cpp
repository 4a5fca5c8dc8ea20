/*
 * Folds every visible form's drawable state into one 64-bit FNV-1a hash. appearance walks the
 * forms in list order and feeds each one's address, visibility, geometry, colours, picture and
 * surface versions and caption. It then passes each control to control(), which adds the common
 * properties and the fields of the control's concrete kind. Look is the accumulator both share,
 * and its h is the value returned.
 */
#include "platform/forms/Appearance.h"

#include <bit>
#include <string_view>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace forms {
namespace {

// FNV-1a over the values fed to it.
struct Look {
  std::uint64_t h = 1469598103934665603ull;
  // Feeds the eight bytes of v lowest first, so bools, colours, pointers and counts all pass
  // through the same eight rounds.
  void bits(std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 255)) * 1099511628211ull;
  }
  void num(double d) { bits(std::bit_cast<std::uint64_t>(d)); }
  // The length goes in before the bytes, so "ab" then "c" hashes differently from "a" then "bc".
  void text(std::string_view s) {
    bits(s.size());
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  }
  void font(const Font& f) {
    text(f.face);
    num(f.points);
    bits(f.bold | f.italic << 1 | f.underline << 2);
  }
};

// The dynamic_cast chain stops at the first kind that matches, so only that kind's fields are
// added; a kind not listed adds only the common fields.
void control(Look& l, const Control& c) {
  l.num(c.left), l.num(c.top), l.num(c.width), l.num(c.height);
  l.bits(c.visible | c.enabled << 1 | c.hasFocus() << 2);
  l.bits(c.foreColor), l.bits(c.backColor);
  // The container's address stands for which container holds the control, so moving it into
  // another frame changes the hash even at the same coordinates.
  l.bits(reinterpret_cast<std::uintptr_t>(c.container()));
  l.font(c.font);
  if (auto* x = dynamic_cast<const Label*>(&c)) {
    l.text(x->caption);
    // Alignment takes the low bits; the flags start at bit 4, so they cannot overlap any alignment
    // value below 16.
    l.bits(int(x->alignment) | x->autoSize << 4 | x->wordWrap << 5 | x->opaque << 6 | x->border << 7);
  } else if (auto* x = dynamic_cast<const Image*>(&c)) {
    // Pictures count by version, not by pixels, so a replaced picture costs one number.
    l.bits(x->picture.version()), l.bits(x->stretch | x->border << 1);
  } else if (auto* x = dynamic_cast<const PictureBox*>(&c)) {
    l.bits(x->picture.version()), l.bits(x->stretch | x->border << 1);
    // The box's drawing surface counts too, since lines and sprites painted on it change only its
    // version.
    l.bits(x->surfaceVersion());
  } else if (auto* x = dynamic_cast<const Frame*>(&c)) {
    l.text(x->caption), l.bits(x->border);
  } else if (auto* x = dynamic_cast<const Shape*>(&c)) {
    l.bits(int(x->shape)), l.bits(x->borderColor), l.bits(x->borderWidth);
    l.bits(x->filled), l.bits(x->fillColor);
  } else if (auto* x = dynamic_cast<const LineControl*>(&c)) {
    l.num(x->x1), l.num(x->y1), l.num(x->x2), l.num(x->y2);
    l.bits(x->borderColor), l.num(x->borderWidth), l.bits(x->antialias);
  } else if (auto* x = dynamic_cast<const Button*>(&c)) {
    l.text(x->caption);
  } else if (auto* x = dynamic_cast<const CheckBox*>(&c)) {
    l.text(x->caption), l.bits(x->value);
  } else if (auto* x = dynamic_cast<const OptionButton*>(&c)) {
    l.text(x->caption), l.bits(x->value);
  } else if (auto* x = dynamic_cast<const TextBox*>(&c)) {
    l.text(x->text()), l.bits(x->selStart), l.bits(x->selLength), l.bits(x->locked | x->multiLine << 1);
  } else if (auto* x = dynamic_cast<const ListBox*>(&c)) {
    for (const auto& item : x->items()) l.text(item);
    l.bits(x->listIndex()), l.bits(x->topIndex);
  } else if (auto* x = dynamic_cast<const ComboBox*>(&c)) {
    l.text(x->text()), l.bits(x->listIndex()), l.bits(x->listCount()), l.bits(x->hasPopup());
  } else if (auto* x = dynamic_cast<const ScrollBar*>(&c)) {
    l.bits(x->value()), l.bits(x->min), l.bits(x->max);
  } else if (auto* x = dynamic_cast<const Slider*>(&c)) {
    l.bits(x->value()), l.bits(x->min), l.bits(x->max);
  }
}

}  // namespace

std::uint64_t appearance(const std::vector<Form*>& forms) {
  Look l;
  for (const Form* f : forms) {
    // A hidden form still adds its address and hidden flag, so showing or hiding it changes the
    // value.
    l.bits(reinterpret_cast<std::uintptr_t>(f));
    l.bits(f->visible());
    if (!f->visible()) continue;
    l.num(f->left), l.num(f->top), l.num(f->width), l.num(f->height);
    l.bits(f->backColor), l.bits(f->picture.version()), l.text(f->caption), l.bits(f->enabled);
    l.bits(f->surfaceVersion());
    for (const auto& c : f->controls())
      if (c->visible) control(l, *c);
      else l.bits(0);
  }
  return l.h;
}

}  // namespace forms
