/*
 * Builds the message box and input box as modal forms and runs the App loop until a button, a key
 * or a scripted answer ends them. Each call creates a Waiter whose DialogState is pushed on
 * openStack, so openDialog returns the innermost open dialog for a script or test to answer
 * through the answered and scripted fields. Both functions follow the same order: build the form,
 * pushModal, show, set focus, runUntil, popModal, hide, then reactivate the form that was active
 * before.
 */
#include "platform/forms/DialogView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Kieli.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Form.h"

namespace forms {
namespace {

// Innermost dialog last; nested dialogs, such as the help box, push above their caller.
std::vector<DialogState*> openStack;

// Maps known button names to Finnish captions; other names, such as "OK", are shown unchanged.
std::string finnish(const std::string& button) {
  if (button == "Yes") return "Kyllä";
  if (button == "No") return "Ei";
  if (button == "Cancel") return "Peruuta";
  if (button == "Abort") return "Keskeytä";
  if (button == "Retry") return "Yritä uudelleen";
  if (button == "Ignore") return "Ohita";
  if (button == "Help") return "Ohje";
  return button;
}

// The icon of a message box, drawn once per kind.
Picture icon(int style) {
  // Only the bits under 0x70 select the icon; without them there is no icon and an empty Picture
  // is returned.
  const int kind = style & 0x70;
  if (!kind) return {};
  const int S = 32;
  Picture p = Picture::fromSurface(SDL_CreateRGBSurfaceWithFormat(0, S, S, 32, SDL_PIXELFORMAT_ARGB8888));
  auto* px = static_cast<Uint32*>(p.surface()->pixels);
  Color fill = kind == mb::Critical ? rgb(200, 30, 30) : kind == mb::Exclamation ? rgb(250, 200, 20) : rgb(30, 80, 200);
  // Alpha holds pixel coverage, giving a soft one-pixel edge. Example: a disc pixel 10 px from the
  // centre gets 16-1-10 clamped to 1 (opaque), and one at 15.5 px gets 0.
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      double cover;
      if (kind == mb::Exclamation) {  // a triangle
        double t = (y + 0.5) / S;
        // The triangle's half-width grows linearly from the top to S/2 at the bottom row.
        double half = t * S / 2;
        cover = std::clamp(std::min(half - std::abs(x + 0.5 - S / 2.0), double(S - 1 - y)), 0.0, 1.0);
      } else {  // a disc
        double d = std::hypot(x + 0.5 - S / 2.0, y + 0.5 - S / 2.0);
        cover = std::clamp(S / 2.0 - 1 - d, 0.0, 1.0);
      }
      // Coverage becomes alpha; the colour channels are the same for every pixel.
      Uint32 a = Uint32(cover * 255);
      px[y * S + x] = (a << 24) | (Uint32(redOf(fill)) << 16) | (Uint32(greenOf(fill)) << 8) | blueOf(fill);
    }
  p.touch();
  return p;
}

// The character drawn over the icon by a label, matching the same style bits.
const char* iconText(int style) {
  switch (style & 0x70) {
    case mb::Critical: return "X";
    case mb::Question: return "?";
    case mb::Exclamation: return "!";
    case mb::Information: return "i";
    default: return "";
  }
}

// Waits for a button of the dialog, a key, or a scripted answer.
struct Waiter {
  DialogState state;
  // Registering in the constructor and removing in the destructor keep openStack matched to the
  // dialogs still running, even when a dialog nests.
  Waiter() { openStack.push_back(&state); }
  ~Waiter() { std::erase(openStack, &state); }
};

constexpr int ButtonW = 88, ButtonH = 24, Gap = 8, Pad = 14;

}  // namespace

DialogState* openDialog() { return openStack.empty() ? nullptr : openStack.back(); }

int runMessageDialog(const std::string& prompt, int style, const std::string& title,
                     const std::vector<std::string>& names, int defaultIndex) {
  App& app = App::get();
  Form* previous = app.activeForm();
  Form dlg("MsgBox");
  dlg.scaleMode = ScaleMode::Pixels;
  dlg.border = true;
  dlg.caption = title;
  dlg.keyPreview = true;
  const bool help = style & mb::HelpButton;

  Font font;
  font.face = "Tahoma";
  font.points = 9;
  dlg.font = font;
  // Measured as shown; the label translates the prompt itself.
  auto lines = text::wrap(font, kieli::näytä(prompt), 560);
  int textW = 0;
  for (auto& l : lines) {
    int w, h;
    text::measure(font, l, w, h);
    textW = std::max(textW, w);
  }
  const int textH = int(lines.size()) * text::lineHeight(font);
  const Picture pic = icon(style);
  const int iconW = pic.empty() ? 0 : 32 + Pad;
  const int nButtons = int(names.size()) + (help ? 1 : 0);
  const int buttonsW = nButtons * ButtonW + (nButtons - 1) * Gap;
  // The box is wide enough for the text beside the icon or the button row, whichever is wider.
  // Example: two buttons need 2*88+8 = 184 px, so at least 212 px with padding.
  const int clientW = std::max(textW + iconW + 2 * Pad, buttonsW + 2 * Pad);
  const int clientH = std::max(textH, pic.empty() ? 0 : 32) + 3 * Pad + ButtonH;
  dlg.width = toTwips(std::min(ScreenWidth - 20, clientW + 6));
  dlg.height = toTwips(std::min(ScreenHeight - 20, clientH + 26));
  dlg.centre();

  if (!pic.empty()) {
    auto& img = dlg.add<Image>("Icon");
    img.move(Pad, Pad);
    img.setPicture(pic);
    auto& mark = dlg.add<Label>("IconMark");
    mark.caption = iconText(style);
    mark.font.points = 14;
    mark.font.bold = true;
    mark.foreColor = (style & 0x70) == mb::Exclamation ? colors::Black : colors::White;
    mark.alignment = Align::Center;
    mark.move(Pad, Pad + 4, 32, 26);
  }
  auto& label = dlg.add<Label>("Prompt");
  label.caption = prompt;
  label.move(Pad + iconW, Pad, textW + 4, textH + 2);

  Waiter waiter;
  int chosen = -1;
  std::vector<Button*> buttons;
  int x = (clientW - buttonsW) / 2;
  const int y = clientH - Pad - ButtonH;
  for (int i = 0; i < int(names.size()); ++i, x += ButtonW + Gap) {
    auto& b = dlg.add<Button>(names[i]);
    b.caption = finnish(names[i]);
    b.move(x, y, ButtonW, ButtonH);
    // Each button records its own index; the captured locals live until the loop below ends.
    b.onClick = [&, i] { chosen = i; };
    buttons.push_back(&b);
  }
  if (help) {
    auto& b = dlg.add<Button>("Help");
    b.caption = finnish("Help");
    b.move(x, y, ButtonW, ButtonH);
    // The help button opens a nested message box and does not answer this one.
    b.onClick = [&] {
      MsgBox("Valitse Kyllä, jos haluat jatkaa, tai Ei, jos haluat lopettaa. Jos sama vika toistuu, "
             "palauta pelin tiedostot ennalleen tai asenna peli uudestaan. Vikanumeroiden selitykset "
             "ja neuvot ovat pelin kansion tiedostossa ohjeita.htm.",
             mb::OkOnly | mb::Information, "Ohje");
    };
  }
  const auto find = [&](const std::string& n) {
    return int(std::find(names.begin(), names.end(), n) - names.begin());
  };
  // Escape answers Cancel when present, otherwise the single button, and is ignored otherwise.
  const int cancelIndex = find("Cancel") < int(names.size()) ? find("Cancel")
                          : names.size() == 1                   ? 0
                                                                : -1;
  dlg.onKeyDown = [&](int& k, int) {
    if (k == keys::Escape && cancelIndex >= 0) chosen = cancelIndex;
    // Left, Right and Tab cycle focus among the named buttons with wrap-around. Example: with 3
    // buttons and focus on 0, Left moves to (0+2)%3 = 2. Setting k to 0 consumes the key.
    if (k == keys::Left || k == keys::Right || k == keys::Tab) {
      auto it = std::find(buttons.begin(), buttons.end(), dlg.focused());
      int at = it == buttons.end() ? 0 : int(it - buttons.begin());
      at = (at + (k == keys::Left ? int(buttons.size()) - 1 : 1)) % int(buttons.size());
      buttons[at]->setFocus();
      k = 0;
    }
  };
  app.pushModal(&dlg);  // before showing: it goes above any dialog under it
  dlg.show();
  // The default index is clamped to the last button before it takes focus.
  buttons[std::min<std::size_t>(defaultIndex, buttons.size() - 1)]->setFocus();
  app.runUntil([&] {
    if (waiter.state.answered) {
      waiter.state.answered = false;
      // An empty scripted answer picks the default. A name not among the buttons is ignored, and
      // the dialog keeps waiting.
      int i = waiter.state.scripted.empty() ? defaultIndex : find(waiter.state.scripted);
      if (i >= 0 && i < int(names.size())) chosen = i;
    }
    return chosen >= 0;
  });
  app.popModal(&dlg);
  dlg.hide();
  if (previous && previous->visible()) app.activate(previous);
  // If the loop ends with no choice, the default, clamped to the last button, is returned.
  return chosen < 0 ? std::min<int>(defaultIndex, int(names.size()) - 1) : chosen;
}

bool runInputDialog(const std::string& prompt, const std::string& title, const std::string& defaultText,
                    std::string& out) {
  App& app = App::get();
  Form* previous = app.activeForm();
  Form dlg("InputBox");
  dlg.scaleMode = ScaleMode::Pixels;
  dlg.border = true;
  dlg.caption = title;
  dlg.keyPreview = true;
  Font font;
  font.face = "Tahoma";
  font.points = 9;
  dlg.font = font;
  // The fixed 420-px width leaves a right column for the stacked OK and Cancel buttons.
  const int clientW = 420, textW = clientW - 3 * Pad - ButtonW;
  auto lines = text::wrap(font, kieli::näytä(prompt), textW);
  // The prompt area is at least as tall as the two buttons and their gap.
  const int textH = std::max(2 * ButtonH + Gap, int(lines.size()) * text::lineHeight(font));
  const int clientH = Pad + textH + Gap + 24 + Pad;
  dlg.width = toTwips(clientW + 6);
  dlg.height = toTwips(clientH + 26);
  dlg.centre();

  auto& label = dlg.add<Label>("Prompt");
  label.caption = prompt;
  label.move(Pad, Pad, textW, textH);
  auto& ok = dlg.add<Button>("OK");
  ok.caption = "OK";
  ok.move(clientW - Pad - ButtonW, Pad, ButtonW, ButtonH);
  auto& cancel = dlg.add<Button>("Cancel");
  cancel.caption = finnish("Cancel");
  cancel.move(clientW - Pad - ButtonW, Pad + ButtonH + Gap, ButtonW, ButtonH);
  auto& field = dlg.add<TextBox>("Text");
  field.setText(defaultText);
  // Puts the caret after the default text.
  field.selStart = int(defaultText.size());
  field.move(Pad, Pad + textH + Gap, clientW - 2 * Pad, 24);

  Waiter waiter;
  int result = 0;  // 1 ok, 2 cancel
  ok.onClick = [&] { result = 1; };
  cancel.onClick = [&] { result = 2; };
  dlg.onKeyDown = [&](int& k, int) {
    // Return and Escape are consumed so the text box does not also handle them.
    if (k == keys::Return) result = 1, k = 0;
    if (k == keys::Escape) result = 2, k = 0;
  };
  app.pushModal(&dlg);
  dlg.show();
  field.setFocus();
  app.runUntil([&] {
    if (waiter.state.answered) {
      waiter.state.answered = false;
      // A scripted "<cancel>" cancels. Empty text accepts what the field holds; any other text
      // replaces it and accepts.
      if (waiter.state.scripted == "<cancel>") {
        result = 2;
      } else {
        if (!waiter.state.scripted.empty()) field.setText(waiter.state.scripted);
        result = 1;
      }
    }
    return result != 0;
  });
  app.popModal(&dlg);
  dlg.hide();
  if (previous && previous->visible()) app.activate(previous);
  // out receives the field's text even when the dialog was cancelled.
  out = field.text();
  return result == 1;
}

}  // namespace forms
