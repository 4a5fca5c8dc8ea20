#pragma once
// Screen tests in another language: the installed English catalogue in use
// while the test runs, every shown text without an entry kept, and the checks
// a screen owes in every language: each text it shows comes from the
// catalogue, and each caption fits its control, measured with its font.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/Kieli.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/forms.h"

inline kieli::Luettelo asennettuLuettelo(kieli::Kieli k) {
  const auto tiedosto =
      std::filesystem::path(PELVANTO2_GAME_DIR) / "locale" / kieli::koodi(k) / "LC_MESSAGES" / "pelvanto2.mo";
  auto l = kieli::Luettelo::lue(tiedosto);
  EXPECT_TRUE(l) << tiedosto;
  return l ? *l : kieli::Luettelo();
}

// The game in a language for as long as this lives; Finnish again after.
struct Kielellä {
  explicit Kielellä(kieli::Kieli k) {
    kieli::valitse(k, k == kieli::Kieli::Suomi ? kieli::Luettelo() : asennettuLuettelo(k));
    kieli::kirjaaPuuttuvat(true);
  }
  ~Kielellä() {
    kieli::kirjaaPuuttuvat(false);
    kieli::valitse(kieli::Kieli::Suomi, kieli::Luettelo());
  }
  Kielellä(const Kielellä&) = delete;
  Kielellä& operator=(const Kielellä&) = delete;
};

// Shown texts without an entry, as the entries to add to the catalogue.
inline std::string merkintöinä(const std::set<std::string>& tekstit) {
  std::string s;
  for (const auto& t : tekstit) {
    std::string id;
    for (char c : t) id += c == '"' ? std::string("\\\"") : c == '\n' ? std::string("\\n") : std::string(1, c);
    s += "msgid \"" + id + "\"\nmsgstr \"\"\n\n";
  }
  return s;
}

// Captions of a form's visible controls that do not fit their control as
// shown in the language in use: "form.control: caption".
inline std::vector<std::string> ylivuodot(const forms::Form& lomake) {
  using namespace forms;
  std::vector<std::string> yli;
  auto leveys = [](const Font& f, const std::string& t) {
    int w = 0, h = 0;
    text::measure(f, t, w, h);
    return w;
  };
  for (const auto& c : lomake.controls()) {
    if (!c->effectivelyVisible()) continue;
    const PixelRect r = c->pixelRect();
    std::string kuvateksti;
    bool mahtuu = true;
    // One line beside the control's own drawing (the box of a check box ...);
    // a control without a caption (a bare tick box) has nothing to fit.
    auto rivillä = [&](const Font& f, const std::string& teksti, int varattu) {
      kuvateksti = c->shown(teksti);
      mahtuu = kuvateksti.empty() || leveys(f, kuvateksti) <= r.w - varattu;
    };
    if (auto* b = dynamic_cast<Button*>(c.get())) {
      rivillä(b->font, b->caption, 4);
    } else if (auto* k = dynamic_cast<CheckBox*>(c.get())) {
      rivillä(k->font, k->caption, 18);
    } else if (auto* o = dynamic_cast<OptionButton*>(c.get())) {
      rivillä(o->font, o->caption, 18);
    } else if (auto* f = dynamic_cast<Frame*>(c.get())) {
      rivillä(f->font, f->caption, 12);
    } else if (auto* l = dynamic_cast<Label*>(c.get())) {
      if (l->autoSize && !l->wordWrap) continue;  // takes its text's width
      kuvateksti = l->shown(l->caption);
      if (kuvateksti.empty()) continue;
      const int sisä = l->border ? 4 : 0;
      const auto rivit = text::wrap(l->font, kuvateksti, r.w - sisä);
      int w = 0, h = 0;
      for (const auto& rivi : rivit) {
        text::measure(l->font, rivi, w, h);
        mahtuu = mahtuu && w <= r.w - sisä;
      }
      // The last line needs the letters' height, the others their line's.
      mahtuu = mahtuu && (int(rivit.size()) - 1) * text::lineHeight(l->font) + h <= r.h - sisä;
    }
    if (!mahtuu)
      yli.push_back(lomake.name() + "." + c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : "") +
                    ": " + kuvateksti);
  }
  return yli;
}
