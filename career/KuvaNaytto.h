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

}  // namespace ura
