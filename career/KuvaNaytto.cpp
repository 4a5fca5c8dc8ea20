#include "career/KuvaNaytto.h"

namespace ura {

forms::Picture kuvaksi(const Kuva& k) {
  if (k.empty()) return {};
  return forms::Picture::fromBytes(*k.tiedot);
}

void naytaKuva(forms::PictureBox& p, const Kuva& k) { p.setPicture(kuvaksi(k)); }
void naytaKuva(forms::Image& i, const Kuva& k) { i.setPicture(kuvaksi(k)); }

}  // namespace ura
