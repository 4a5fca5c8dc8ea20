#pragma once
// Design-time pictures of the race program, loaded from the installation's
// kuvat\kisa folder, each file named after the control that shows it
// (race/PICTURES.md lists the same names for the content generator):
//
//   Valot.bmp                      the light tree
//   Puna.bmp Puna2.bmp             red lamp lit / dark
//   Viher.bmp Viher2.bmp           green lamp lit / dark
//   Picture1.bmp                   the rev counter dial
//   Turpo.bmp                      the boost dial
//   Lieska.bmp                     the backfire flame
//   r1_0.bmp .. r5_0.bmp           skid-mark masks (white, black mark), 3..7 x 7 px
//   r1_1.bmp .. r5_1.bmp           skid marks (mark on black), 3..7 x 7 px
#include <string>
#include <vector>

namespace kisakuvat {

// The design path of a design-time picture ("kuvat\kisa\Puna.bmp").
std::string path(const std::string& name);

}  // namespace kisakuvat
