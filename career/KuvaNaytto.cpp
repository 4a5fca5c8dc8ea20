/*
 * Decodes the career record's pictures for the screens and shows them in picture boxes and images,
 * optionally fitted and centred in a frame with their proportions kept.
 */
#include "career/KuvaNaytto.h"

#include <algorithm>

namespace ura {

forms::Picture kuvaksi(const Kuva& k) {
  if (k.empty()) return {};
  return forms::Picture::fromBytes(*k.tiedot);
}

void naytaKuva(forms::PictureBox& p, const Kuva& k) { p.setPicture(kuvaksi(k)); }
void naytaKuva(forms::Image& i, const Kuva& k) { i.setPicture(kuvaksi(k)); }

void naytaKuva(forms::Image& i, const Kuva& k, const Kehys& kehys) {
  naytaKuva(i, k);
  const int w = i.picture.width(), h = i.picture.height();
  if (w <= 0 || h <= 0) {
    i.move(kehys.left, kehys.top, kehys.width, kehys.height);
    return;
  }
  // The smaller of the two scales wins. For example, a 300 x 200 frame and a 100 x 400 picture
  // give scales of 3 and 0.5, so the picture is shown at 50 x 200, placed 125 in from the frame's
  // left.
  const double mittakaava = std::min(kehys.width / w, kehys.height / h);
  const double leveys = w * mittakaava, korkeus = h * mittakaava;
  i.move(kehys.left + (kehys.width - leveys) / 2, kehys.top + (kehys.height - korkeus) / 2, leveys, korkeus);
}

}  // namespace ura
