#pragma once
// Design-time pictures of the race program, loaded from the installation's
// kuvat\kisa folder, each file named after the control that shows it and a
// control array member adding "_" and its index (race/PICTURES.md lists the
// same names for the content generator):
//
//   Valot.bmp                      the light tree
//   Puna.bmp Puna2.bmp             red lamp lit / dark
//   Viher.bmp Viher2.bmp           green lamp lit / dark
//   Picture1.bmp                   the rev counter dial
//   Turpo.bmp                      the boost dial
//   Lieska.bmp                     the backfire flame
//   r1_0.bmp .. r5_0.bmp           skid-mark masks (white, black mark), 3..7 x 7 px
//   r1_1.bmp .. r5_1.bmp           skid marks (mark on black), 3..7 x 7 px
//   Ukko1_0.bmp .. Ukko14_1.bmp    crowd, left side: mask _0, image _1
//   Ucco1_0.bmp .. Ucco14_1.bmp    crowd, right side
//   Puu1V.bmp / Puu1M.bmp ...      objects: mask V, image M (Puu1-6, Puska1-2,
//                                  Kivi1, Roskis1, Kyltti1-2, Hot1)
//   Image1.bmp                     the results board's background
#include <string>

#include "platform/Fault.h"
#include "platform/files.h"
#include "platform/forms/Picture.h"

namespace kisakuvat {

// The design path of a design-time picture ("kuvat\kisa\Puna.bmp").
inline std::string path(const std::string& name) { return "kuvat\\kisa\\" + name + ".bmp"; }

// Loads the picture into an Image or PictureBox; a picture that cannot be
// loaded is added to `missing` (the caller reports them together).
template <class Control>
void load(Control& control, const std::string& name, std::string& missing) {
  try {
    control.setPicture(forms::Picture::load(files::resolve(path(name))));
  } catch (const Fault&) {
    missing += (missing.empty() ? "" : ", ") + path(name);
  }
}

}  // namespace kisakuvat
