#pragma once
// Design-time pictures of the race program (race/PICTURES.md lists them for
// the content generator). The race screen's own pictures lie in
// kuvat\kisaruutu, named after the control that shows them where the name
// says what they are:
//
//   Valot.bmp                      the light tree (45 x 140, lamps at x 7, y 6 + 34 n)
//   Puna.bmp Puna2.bmp             red lamp lit / dark (31 x 31)
//   Viher.bmp Viher2.bmp           green lamp lit / dark
//   Kierrosmittari.bmp             the rev counter dial Picture1 (90 x 90, pivot centre)
//   Ahtomittari.bmp                the boost dial Turpo (70 x 70, pivot centre)
//   Lieska.png                     the backfire flame (18 x 26, transparent)
//   r1_0.bmp .. r5_0.bmp           skid-mark masks (white, black mark), 3..7 x 7 px
//   r1_1.bmp .. r5_1.bmp           skid marks (mark on black)
//   Taulu.jpg                      the results board's background Image1 (400 x 300)
//
// The sprites of the never-shown sheet Katsomo lie in kuvat\katsomo: the
// crowd UkkoN_0.bmp / UkkoN_1.bmp and UccoN_0.bmp / UccoN_1.bmp (mask, image)
// and the objects <name>V.bmp / <name>M.bmp (mask, image).
#include <string>

#include "platform/Fault.h"
#include "platform/files.h"
#include "platform/forms/Picture.h"

namespace kisa {

namespace kisakuvat {

// The design path of a picture of the race screen, by its control's name
// ("Puna", "r3_0", "Picture1").
std::string path(const std::string& name);
// The design path of a sprite of Katsomo ("Ukko3_0", "Puu1V").
inline std::string spritePath(const std::string& name) { return "kuvat\\katsomo\\" + name + ".bmp"; }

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
