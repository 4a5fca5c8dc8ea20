#pragma once
// Small makers of the settings program's controls: the panels share one look
// (white text on black, Arial) and count in pixels.
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace asetukset {

inline forms::Label& teksti(forms::Form& f, std::string nimi, double x, double y, double w,
                            double h, std::string_view kuvateksti = {}, double pt = 10,
                            forms::Color vari = forms::colors::White) {
  auto& l = f.add<forms::Label>(std::move(nimi));
  l.move(x, y, w, h);
  l.caption = kuvateksti;
  l.font = forms::Font{"Arial", pt, true};
  l.foreColor = vari;
  return l;
}

template <class T>
T& ohjain(forms::Form& f, std::string nimi, double x, double y, double w, double h,
          std::string_view kuvateksti = {}) {
  auto& c = f.add<T>(std::move(nimi));
  c.move(x, y, w, h);
  c.font = forms::Font{"Arial", 9, true};
  if constexpr (requires { c.caption; }) c.caption = kuvateksti;
  if constexpr (std::is_same_v<T, forms::CheckBox>) {
    c.backColor = forms::colors::Black;
    c.foreColor = forms::colors::White;
  }
  return c;
}

// A panel: a borderless black form counted in pixels.
inline void paneeli(forms::Form& f) {
  f.scaleMode = forms::ScaleMode::Pixels;
  f.backColor = forms::colors::Black;
  f.foreColor = forms::colors::White;
}

}  // namespace asetukset
