#pragma once
// The career record's pictures (career/model/Kuva.h) as the screens show them.
#include "career/model/Kuva.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Picture.h"

namespace ura {

// The picture decoded; the empty picture for none. A picture that cannot be
// decoded throws fault 481.
forms::Picture kuvaksi(const Kuva& k);
// The picture into a picture box or image (the empty picture clears it).
void naytaKuva(forms::PictureBox& p, const Kuva& k);
void naytaKuva(forms::Image& i, const Kuva& k);

// A frame on the screen (position units) that a picture is fitted into.
struct Kehys {
  double left, top, width, height;
};
// The picture as large as fits the frame with its own proportions, centred
// in it: a car's tall picture is not squashed into a wide frame.
void naytaKuva(forms::Image& i, const Kuva& k, const Kehys& kehys);

}  // namespace ura
