#pragma once
// Design-time pictures of the race program (race/PICTURES.md lists them for
// the content generator). They lie in kuvat\kisa, each named after the
// control that shows it:
//
//   Valot.bmp                      the light tree (45 x 140, lamps at x 10, y 8 + 33 n)
//   Puna.bmp Puna2.bmp             red lamp lit / dark (25 x 25)
//   Viher.bmp Viher2.bmp           green lamp lit / dark
//   Picture1.bmp                   the rev counter dial (96 x 96, pivot centre)
//   Turpo.bmp                      the boost dial (72 x 72, pivot centre)
//   Lieska.png                     the backfire flame (30 x 20, transparent)
//   r1_0.bmp .. r5_0.bmp           skid-mark masks (white, black mark), 3..7 x 7 px
//   r1_1.bmp .. r5_1.bmp           skid marks (mark on black)
//   Image1.bmp                     the results board's background (400 x 300)
//
// The sprites of the never-shown sheet Katsomo lie beside them: the crowd
// UkkoN_0.bmp / UkkoN_1.bmp and UccoN_0.bmp / UccoN_1.bmp (mask, image) and
// the objects <name>V.bmp / <name>M.bmp (mask, image).
#include <string>

#include "platform/Fault.h"
#include "platform/files.h"
#include "platform/forms/Picture.h"

namespace kisa {

namespace kisakuvat {

// The path inside the installation of a picture of the race screen, by its control's name
// ("Puna", "r3_0", "Picture1").
std::string path(const std::string& name);
// The path inside the installation of a sprite of Katsomo ("Ukko3_0", "Puu1V").
inline std::string spritePath(const std::string& name) { return "kuvat\\kisa\\" + name + ".bmp"; }

// Loads the picture into an Image or PictureBox; a picture that cannot be
// loaded is added to `missing` (the caller reports them together).
template <class Control>
void load(Control& control, const std::string& designPath, std::string& missing) {
  try {
    control.setPicture(forms::Picture::load(files::resolve(designPath)));
  } catch (const Fault&) {
    missing += (missing.empty() ? "" : ", ") + designPath;
  }
}

}  // namespace kisakuvat

}  // namespace kisa
