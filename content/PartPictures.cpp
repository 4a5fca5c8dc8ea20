// The pictures of kuvat\osat: one per part category (shop and fitting
// screen) and one per machining operation (workshop), each a drawn part on a
// studio backdrop.
#include <cmath>
#include <functional>

#include "content/Generator.h"
#include "content/PartArt.h"
#include "content/Picture.h"
#include "content/Rng.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

namespace {

// Every draw function below uses fixed coordinates in this 170 px square, so the centre of a
// picture is 85.
constexpr int kSize = 170;
using Draw = std::function<void(cairo_t*)>;

// Shapes are painted back to front, so each later call covers the earlier ones: the iron block,
// then the head and cam cover on top, then the pulley overlapping the left edge.
void engineBlock(cairo_t* cr) {
  metalBox(cr, 30, 70, 110, 62, 4, metal::iron);
  metalBox(cr, 36, 44, 98, 28, 4, metal::alu);        // head
  metalBox(cr, 40, 30, 90, 16, 6, metal::red);        // cam cover
  // Four leads 22 px apart, at x 46, 68, 90 and 112.
  for (int i = 0; i < 4; ++i) metalTube(cr, 46 + i * 22, 22, 8, 10, metal::rubber, false);  // leads
  metalBox(cr, 38, 130, 94, 12, 4, metal::iron.darker(0.2));  // sump
  metalDisc(cr, 28, 112, 16, metal::iron.lighter(0.1));       // pulley
  metalDisc(cr, 28, 112, 6, metal::alu);
  for (int i = 0; i < 5; ++i) bolt(cr, 44 + i * 20, 38, 2.5);
}

// With decked set, a bright strip is added along the bottom edge (y 104–109). It is ruled with 1
// px marks every 4 px from x 24 to 144, and all of them are gathered into one fill.
void cylinderHead(cairo_t* cr, bool decked) {
  metalBox(cr, 22, 60, 126, 48, 5, metal::alu);
  for (int i = 0; i < 4; ++i) {
    // A dark chamber of radius 10, then two 3.5 px valve heads 9 px apart inside it; chambers are
    // 29 px apart.
    cairo_arc(cr, 42 + i * 29, 84, 10, 0, 2 * M_PI);
    set(cr, metal::alu.darker(0.5));
    cairo_fill(cr);
    cairo_arc(cr, 38 + i * 29, 84, 3.5, 0, 2 * M_PI);
    cairo_arc(cr, 47 + i * 29, 84, 3.5, 0, 2 * M_PI);
    set(cr, metal::chrome);
    cairo_fill(cr);
  }
  for (int i = 0; i < 5; ++i) bolt(cr, 27 + i * 29, 66, 3);
  if (decked) {  // the machined face, bright and lined
    cairo_rectangle(cr, 22, 104, 126, 5);
    set(cr, metal::chrome.lighter(0.3));
    cairo_fill(cr);
    set(cr, Color{0, 0, 0, 0.2});
    for (int x = 24; x < 146; x += 4) cairo_rectangle(cr, x, 104, 1, 5);
    cairo_fill(cr);
  }
}

void camshaft(cairo_t* cr) {
  cairo_save(cr);
  // The shaft is drawn level around the origin, then turned by −0.35 rad about the picture centre;
  // the final restore undoes both steps.
  cairo_translate(cr, 85, 90);
  cairo_rotate(cr, -0.35);
  metalTube(cr, -70, -5, 140, 10, metal::chrome, true);
  for (int i = 0; i < 8; ++i) {
    // Lobes every 16 px from −60 to 52, shifted 3 px up or down in turn, so neighbouring lobes are
    // staggered.
    double x = -60 + i * 16;
    // The inner save and restore undo each lobe's translate, so the offsets do not add up from one
    // lobe to the next.
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    ellipse(cr, 0, (i % 2 ? -3 : 3), 5, 13);
    metalFill(cr, metal::chrome, -5, -13, 5, 13);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  // The disc sits on the left end of the shaft, whose tube begins at −70.
  metalDisc(cr, -72, 0, 16, metal::alu);
  cairo_restore(cr);
}

void carburettor(cairo_t* cr) {
  metalBox(cr, 50, 70, 70, 56, 6, metal::alu);
  for (int i = 0; i < 2; ++i) {
    // Two dark bores 30 px apart, at x 70 and 100.
    cairo_arc(cr, 70 + i * 30, 82, 10, 0, 2 * M_PI);
    set(cr, Color::hex(0x1a1a1a));
    cairo_fill(cr);
  }
  metalBox(cr, 40, 120, 90, 10, 2, metal::alu.darker(0.2));  // flange
  metalTube(cr, 120, 90, 22, 8, metal::brass, true);          // fuel inlet
  // The lid and its centre bolt are drawn after the body, so they cover its top edge.
  metalDisc(cr, 85, 58, 26, metal::chrome);                   // air filter lid
  bolt(cr, 85, 58, 4);
}

void gearbox(cairo_t* cr) {
  // The outline tapers from its left end to the flat right end at x 150, where the output shaft is
  // drawn.
  std::vector<Pt> casing = {{25, 70}, {75, 58}, {150, 80}, {150, 110}, {75, 130}, {25, 122}};
  roundedPolygon(cr, casing, 10);
  // The gradient box spans only x 25–80. Cairo gradients pad by default, so the rest of the casing
  // takes the last stop's colour.
  metalFill(cr, metal::alu, 25, 58, 80, 130);
  // The first three bolts sit at y 68 and the last three 6 px lower, at y 74.
  for (int i = 0; i < 6; ++i) bolt(cr, 40 + i * 20, 68 + (i > 2 ? 6 : 0), 3);
  metalTube(cr, 150, 88, 14, 14, metal::iron, true);    // output shaft
  metalTube(cr, 60, 40, 6, 30, metal::iron, false);     // gear lever
  metalDisc(cr, 63, 38, 9, Color::hex(0x222222));
}

void rearAxle(cairo_t* cr, bool locked) {
  // Drawing order is the axle tube across the full width, then the differential housing over its
  // middle, then a cover disc and a ring of eight bolts 45° apart at radius 26.
  metalTube(cr, 10, 88, 150, 14, metal::iron, true);
  ellipse(cr, 85, 95, 34, 32);
  metalFill(cr, metal::iron, 51, 63, 119, 127);
  metalDisc(cr, 85, 95, 20, metal::iron.lighter(0.2));
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    bolt(cr, 85 + 26 * std::cos(a), 95 + 26 * std::sin(a), 2.5);
  }
  metalDisc(cr, 12, 95, 14, metal::iron);
  metalDisc(cr, 158, 95, 14, metal::iron);
  if (locked) {  // the locking gear set inside, shown cut open
    // The locked variant adds ten 4×4 squares every 36° on a radius of 13. They are filled
    // together in one brass fill over the cover disc.
    for (int i = 0; i < 10; ++i) {
      double a = i * M_PI / 5;
      cairo_rectangle(cr, 85 + 13 * std::cos(a) - 2, 95 + 13 * std::sin(a) - 2, 4, 4);
    }
    set(cr, metal::brass);
    cairo_fill(cr);
  }
}

void turbo(cairo_t* cr) {
  // Snail housing with its inlet and the compressor side.
  cairo_arc(cr, 75, 92, 40, 0, 2 * M_PI);
  metalFill(cr, metal::iron.lighter(0.1), 35, 52, 115, 132);
  cairo_arc(cr, 75, 92, 22, 0, 2 * M_PI);
  set(cr, Color::hex(0x111111));
  cairo_fill(cr);
  // Nine blades 40° apart, from the hub out to radius 20, all stroked at once in aluminium over
  // the dark hole.
  for (int i = 0; i < 9; ++i) {
    double a = i * 2 * M_PI / 9;
    cairo_move_to(cr, 75, 92);
    cairo_line_to(cr, 75 + 20 * std::cos(a), 92 + 20 * std::sin(a));
  }
  set(cr, metal::alu);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  metalTube(cr, 108, 70, 40, 20, metal::alu, true);
  metalDisc(cr, 135, 120, 24, metal::alu);
  metalDisc(cr, 135, 120, 10, metal::iron);
}

void wastegate(cairo_t* cr) {
  // The whole turbo is drawn first. The actuator can is then placed over its upper left, with a
  // rod running down from the can.
  turbo(cr);
  metalDisc(cr, 40, 50, 20, metal::red);  // the actuator can
  metalTube(cr, 38, 66, 4, 28, metal::chrome, false);
  bolt(cr, 40, 50, 4);
}

void intercooler(cairo_t* cr) {
  metalBox(cr, 20, 55, 130, 70, 3, metal::alu);
  set(cr, metal::alu.darker(0.45));
  // Fins 2 px wide every 4 px, from x 28 to 140, with one fill for all of them.
  for (int x = 28; x < 142; x += 4) cairo_rectangle(cr, x, 62, 2, 56);
  cairo_fill(cr);
  // End tanks go at both sides, with rubber hose stubs poking out past them.
  metalBox(cr, 10, 60, 14, 60, 5, metal::alu.lighter(0.1));
  metalBox(cr, 146, 60, 14, 60, 5, metal::alu.lighter(0.1));
  metalTube(cr, 2, 80, 10, 20, metal::rubber, true);
  metalTube(cr, 158, 80, 10, 20, metal::rubber, true);
}

void exhaustManifold(cairo_t* cr) {
  set(cr, metal::iron.darker(0.1));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 35 + i * 30, 55);
    // All four runners start 30 px apart on the flange and bend into one point at (85, 130), where
    // the collector disc is drawn.
    cairo_curve_to(cr, 35 + i * 30, 95, 85, 90, 85, 130);
    cairo_set_line_width(cr, 15);
    set(cr, Color::hex(0x7a4a2a));
    // Each runner is stroked twice on the same path: 15 px dark, then 9 px lighter. This leaves a
    // 3 px dark edge on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    set(cr, Color::hex(0xa8683a));
    cairo_stroke(cr);
  }
  // The flange is drawn after the runners, so it covers their round top ends.
  metalBox(cr, 20, 46, 130, 14, 3, metal::iron);
  for (int i = 0; i < 4; ++i) bolt(cr, 35 + i * 30, 53, 3);
  metalDisc(cr, 85, 134, 12, metal::iron);
}

void exhaustPipe(cairo_t* cr) {
  metalTube(cr, 10, 78, 60, 12, metal::chrome, true);
  roundRect(cr, 62, 64, 70, 40, 18);
  // Both gradient points share x 62, so the silencer's shade changes only from top to bottom.
  metalFill(cr, metal::chrome, 62, 64, 62, 104);
  cairo_new_path(cr);
  metalTube(cr, 128, 86, 28, 14, metal::chrome, true);
  // The dark opening sits at the right end of the tailpipe tube, which spans x 128–156.
  cairo_arc(cr, 156, 93, 7, 0, 2 * M_PI);
  set(cr, Color::hex(0x151515));
  cairo_fill(cr);
}

void intakeManifold(cairo_t* cr) {
  metalBox(cr, 40, 50, 90, 26, 10, metal::alu);  // plenum
  // Four runners 14 px wide, 24 px apart from x 42, hang below the plenum.
  for (int i = 0; i < 4; ++i) metalTube(cr, 42 + i * 24, 74, 14, 50, metal::alu, false);
  metalBox(cr, 30, 120, 110, 12, 3, metal::alu.darker(0.15));
  metalDisc(cr, 32, 63, 14, metal::alu);
  cairo_arc(cr, 32, 63, 8, 0, 2 * M_PI);
  set(cr, Color::hex(0x151515));
  cairo_fill(cr);
}

void rim(cairo_t* cr) {
  metalDisc(cr, 85, 88, 58, metal::chrome);
  cairo_arc(cr, 85, 88, 48, 0, 2 * M_PI);
  set(cr, metal::chrome.darker(0.3));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    // Five spokes 72° apart, starting at −90° so the first one points straight up.
    double a = i * 2 * M_PI / 5 - M_PI / 2;
    cairo_save(cr);
    cairo_translate(cr, 85, 88);
    cairo_rotate(cr, a);
    // In the rotated frame each spoke runs along +x from radius 10 to 47. It widens from 12 to 24
    // px, and its gradient box matches that frame.
    cairo_move_to(cr, 10, -6);
    cairo_line_to(cr, 47, -12);
    cairo_line_to(cr, 47, 12);
    cairo_line_to(cr, 10, 6);
    cairo_close_path(cr);
    metalFill(cr, metal::chrome, 0, -12, 47, 12);
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  metalDisc(cr, 85, 88, 12, metal::alu);
  // Four wheel bolts 90° apart on a radius of 7 around the hub.
  for (int i = 0; i < 4; ++i) bolt(cr, 85 + 7 * std::cos(i * M_PI / 2), 88 + 7 * std::sin(i * M_PI / 2), 2);
}

void tyre(cairo_t* cr) {
  cairo_arc(cr, 85, 88, 62, 0, 2 * M_PI);
  set(cr, metal::rubber);
  cairo_fill(cr);
  // Tread blocks round the edge.
  for (int i = 0; i < 36; ++i) {
    // There are 36 blocks, one every 10°, centred on radius 57. The rotation lays each block's 8
    // px side along the radius.
    double a = i * 2 * M_PI / 36;
    cairo_save(cr);
    cairo_translate(cr, 85 + 57 * std::cos(a), 88 + 57 * std::sin(a));
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -4, -3, 8, 6);
    set(cr, Color::hex(0x2e2e30));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Sidewall, then a grey centre, then a faint highlight up and to the left.
  cairo_arc(cr, 85, 88, 46, 0, 2 * M_PI);
  set(cr, Color::hex(0x262628));
  cairo_fill(cr);
  cairo_arc(cr, 85, 88, 34, 0, 2 * M_PI);
  set(cr, Color::hex(0x4a4c50));
  cairo_fill(cr);
  glow(cr, 65, 62, 30, Color{1, 1, 1, 0.08});
}

void suspension(cairo_t* cr) {
  metalTube(cr, 78, 30, 14, 110, metal::chrome, false);  // damper
  set(cr, metal::red);
  cairo_set_line_width(cr, 6);
  // Eight spring turns 11 px apart from y 46. They are stroked once in red over the damper, and
  // the mounting eyes drawn after cover its ends.
  for (int i = 0; i < 8; ++i) {  // the coil spring
    double y = 46 + i * 11;
    cairo_move_to(cr, 62, y);
    cairo_curve_to(cr, 70, y - 6, 100, y + 2, 108, y + 5);
  }
  cairo_stroke(cr);
  metalDisc(cr, 85, 40, 18, metal::alu);
  metalDisc(cr, 85, 136, 16, metal::alu);
}

void crankshaft(cairo_t* cr) {
  metalTube(cr, 10, 84, 150, 10, metal::chrome, true);
  for (int i = 0; i < 4; ++i) {
    double x = 30 + i * 34;
    // Throws sit at x 30, 64, 98 and 132. The middle two point up and the outer two down, and each
    // counterweight goes on the opposite side of its pin.
    bool up = i == 1 || i == 2;
    roundRect(cr, x - 6, up ? 60 : 84, 12, 34, 4);
    // The gradient always spans y 60–118, so up and down throws get the same shading.
    metalFill(cr, metal::iron.lighter(0.2), x - 6, 60, x + 6, 118);
    cairo_new_path(cr);
    ellipse(cr, x, up ? 118 : 60, 14, 10);  // counterweight
    metalFill(cr, metal::iron, x - 14, 50, x + 14, 128);
    cairo_new_path(cr);
  }
  metalDisc(cr, 12, 89, 12, metal::iron);
}

void portedHead(cairo_t* cr) {
  metalBox(cr, 22, 50, 126, 70, 5, metal::alu);
  for (int i = 0; i < 4; ++i) {  // polished ports
    ellipse(cr, 40 + i * 30, 86, 11, 16);
    // The gradient is dark at the centre and turns to chrome at 70% of its radius of 16. It is
    // brightest at the rim, so each port looks hollow and polished.
    cairo_pattern_t* g = cairo_pattern_create_radial(40 + i * 30, 86, 2, 40 + i * 30, 86, 16);
    stop(g, 0, Color::hex(0x101010));
    stop(g, 0.7, metal::chrome);
    stop(g, 1, metal::chrome.lighter(0.5));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void valves(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) {
    // Four valves 30 px apart, each a 6 px stem ending in a flat 16×6 head at y 122.
    double x = 40 + i * 30;
    metalTube(cr, x - 3, 30, 6, 90, metal::chrome, false);
    ellipse(cr, x, 122, 16, 6);
    metalFill(cr, metal::chrome, x - 16, 116, x + 16, 128);
    cairo_new_path(cr);
  }
}

void piston(cairo_t* cr) {
  metalBox(cr, 45, 40, 80, 70, 8, metal::alu);
  for (int i = 0; i < 3; ++i) {
    // Three ring grooves on the crown, at y 50, 57 and 64.
    cairo_rectangle(cr, 45, 50 + i * 7, 80, 2.5);
    set(cr, metal::iron.darker(0.3));
    cairo_fill(cr);
  }
  metalDisc(cr, 85, 88, 9, metal::chrome);
  // The connecting rod.
  cairo_move_to(cr, 78, 92);
  cairo_line_to(cr, 70, 140);
  cairo_line_to(cr, 100, 140);
  cairo_line_to(cr, 92, 92);
  cairo_close_path(cr);
  metalFill(cr, metal::iron.lighter(0.3), 70, 92, 100, 140);
  cairo_new_path(cr);
  metalDisc(cr, 85, 140, 16, metal::iron.lighter(0.3));
}

void bores(cairo_t* cr) {
  metalBox(cr, 18, 55, 134, 70, 4, metal::iron);
  for (int i = 0; i < 4; ++i) {
    cairo_arc(cr, 38 + i * 31, 90, 14, 0, 2 * M_PI);
    // The inner circle sits 4 px up and left of the bore centre, so the bright spot leans toward
    // the light.
    cairo_pattern_t* g = cairo_pattern_create_radial(34 + i * 31, 86, 2, 38 + i * 31, 90, 14);
    stop(g, 0, metal::chrome.lighter(0.5));
    stop(g, 1, metal::iron.darker(0.3));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void airFilter(cairo_t* cr) {
  // The filter is built as a cylinder, from bottom to top: the lower ellipse, the side band with
  // pleats every 5 px, then the chrome lid ellipse. The lid covers the top edge of the band, so
  // this order must stay.
  ellipse(cr, 85, 100, 58, 22);
  metalFill(cr, metal::red, 27, 78, 143, 122);
  cairo_new_path(cr);
  cairo_rectangle(cr, 27, 72, 116, 28);
  set(cr, Color::hex(0x8a1818));
  cairo_fill(cr);
  for (int x = 30; x < 142; x += 5) {  // pleats
    cairo_rectangle(cr, x, 74, 2, 24);
  }
  set(cr, Color::hex(0x5a1010));
  cairo_fill(cr);
  ellipse(cr, 85, 72, 58, 22);
  metalFill(cr, metal::chrome, 27, 50, 143, 94);
  cairo_new_path(cr);
  bolt(cr, 85, 72, 5);
}

void chip(cairo_t* cr) {
  metalBox(cr, 30, 50, 110, 76, 4, Color::hex(0x1c5a2a));
  // 14 pins 7 px apart on both the top and bottom edges, filled together in one brass fill.
  for (int i = 0; i < 14; ++i) {  // pins
    cairo_rectangle(cr, 38 + i * 7, 44, 3, 8);
    cairo_rectangle(cr, 38 + i * 7, 124, 3, 8);
  }
  set(cr, metal::brass);
  cairo_fill(cr);
  roundRect(cr, 55, 66, 60, 40, 3);
  set(cr, Color::hex(0x161616));
  cairo_fill(cr);
  glow(cr, 70, 75, 14, Color{1, 1, 1, 0.15});
  set(cr, Color::hex(0xd8c060));
  cairo_set_line_width(cr, 1);
  // Six short traces 10 px apart run to the left of the die, stroked once.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 36, 60 + i * 10);
    cairo_line_to(cr, 52, 60 + i * 10);
  }
  cairo_stroke(cr);
}

void propshaft(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 85, 90);
  // The shaft is drawn level and then tilted by −0.3 rad about the centre. The yokes at x −70 and
  // 60 overlap the tube ends at ±65.
  cairo_rotate(cr, -0.3);
  metalTube(cr, -65, -8, 130, 16, metal::iron.lighter(0.4), true);
  for (double x : {-70.0, 60.0}) {
    metalBox(cr, x, -14, 12, 28, 3, metal::iron);
  }
  cairo_restore(cr);
}

void flywheel(cairo_t* cr) {
  metalDisc(cr, 85, 88, 60, metal::iron.lighter(0.15));
  // 60 teeth 6° apart, stroked from radius 56 to 61, so they stand 1 px past the disc's edge of
  // 60.
  for (int i = 0; i < 60; ++i) {  // ring gear teeth
    double a = i * 2 * M_PI / 60;
    cairo_move_to(cr, 85 + 56 * std::cos(a), 88 + 56 * std::sin(a));
    cairo_line_to(cr, 85 + 61 * std::cos(a), 88 + 61 * std::sin(a));
  }
  set(cr, metal::iron.darker(0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, 85, 88, 40, 0, 2 * M_PI);
  set(cr, metal::chrome.darker(0.1));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {  // lightening holes
    double a = i * M_PI / 3;
    cairo_arc(cr, 85 + 27 * std::cos(a), 88 + 27 * std::sin(a), 7, 0, 2 * M_PI);
    set(cr, Color::hex(0x202020));
    cairo_fill(cr);
  }
  metalDisc(cr, 85, 88, 10, metal::iron);
}

void bodyShell(cairo_t* cr) {
  // A bare shell on stands: grey primer, no glass, no wheels.
  std::vector<Pt> body = {{18, 112}, {16, 90}, {30, 80}, {55, 78}, {70, 58}, {112, 57}, {128, 78},
                          {152, 84}, {156, 104}, {150, 112}};
  // The gradient covers only the left part (x 16–60), so the rest of the shell pads to the last
  // stop's colour.
  roundedPolygon(cr, body, 6);
  metalFill(cr, Color::hex(0x8a8e92), 16, 57, 60, 112);
  cairo_new_path(cr);
  std::vector<Pt> glass = {{74, 62}, {110, 61}, {122, 78}, {60, 79}};
  roundedPolygon(cr, glass, 3);
  set(cr, Color::hex(0x202428));
  cairo_fill(cr);
  for (double x : {45.0, 128.0}) {
    // The arc from π to 2π runs through the top on screen, giving a half-disc wheel arch. A red
    // stand hangs from each arch.
    cairo_arc(cr, x, 112, 14, M_PI, 2 * M_PI);
    set(cr, Color::hex(0x202020));
    cairo_fill(cr);
    metalBox(cr, x - 4, 112, 8, 22, 1, metal::red);
  }
}

void distributor(cairo_t* cr) {
  metalTube(cr, 72, 90, 26, 50, metal::alu, false);
  ellipse(cr, 85, 80, 40, 20);
  metalFill(cr, Color::hex(0x2a2a2a), 45, 60, 125, 100);
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    // Six leads at angles π to 2π in steps of π/5, spread over the top half of an ellipse 32 by 12
    // around (85, 76); each lead rises 22 px from its point.
    double a = M_PI + i * M_PI / 5;
    double x = 85 + 32 * std::cos(a), y = 76 + 12 * std::sin(a);
    metalTube(cr, x - 3, y - 22, 6, 22, Color::hex(0xb02020), false);
  }
  metalTube(cr, 82, 44, 6, 20, Color::hex(0x202020), false);
}

void clutch(cairo_t* cr) {
  metalDisc(cr, 72, 92, 52, metal::iron.lighter(0.2));
  cairo_arc(cr, 72, 92, 44, 0, 2 * M_PI);
  set(cr, Color::hex(0x6a5a48));  // friction facing
  cairo_fill(cr);
  metalDisc(cr, 72, 92, 18, metal::chrome);
  // Six dark rivets 60° apart on a radius of 30 on the friction facing.
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    cairo_arc(cr, 72 + 30 * std::cos(a), 92 + 30 * std::sin(a), 4, 0, 2 * M_PI);
    set(cr, Color::hex(0x3a3028));
    cairo_fill(cr);
  }
  // The second plate behind.
  cairo_arc(cr, 118, 80, 40, -1.2, 1.4);
  set(cr, metal::iron);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

void fuelPump(cairo_t* cr) {
  metalTube(cr, 40, 60, 80, 50, metal::chrome, true);
  metalBox(cr, 110, 56, 20, 58, 4, metal::alu);
  metalTube(cr, 20, 76, 24, 10, metal::brass, true);
  metalTube(cr, 128, 76, 24, 10, metal::brass, true);
  for (double x : {30.0, 146.0}) {
    cairo_rectangle(cr, x - 2, 118, 4, 20);
    set(cr, x < 100 ? Color::hex(0xb02020) : Color::hex(0x202020));
    cairo_fill(cr);
  }
}

// Drawing order is the backdrop, round line joins for every stroke the draw function makes, the
// part itself, and then grain. The grain seed comes from the installation's seed and this
// picture's path before the picture is saved.
void plainPicture(Installation& inst, const std::string& path, Color tint, const Draw& draw) {
  Picture pic(kSize, kSize);
  cairo_t* cr = pic.cr();
  studio(cr, kSize, kSize, tint);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  draw(cr);
  Rng rng(inst.seed(), path);
  grain(pic, 0.03, static_cast<std::uint32_t>(rng.next()));
  save(inst, path, pic);
}

}  // namespace

// Shop pictures get one backdrop tint and workshop pictures another. Each table entry becomes one
// job that writes kuvat/osat/<name>.jpg.
void addPartPictureJobs(Jobs& jobs) {
  const Color shop = Color::hex(0x5a6470), work = Color::hex(0x5a6a5a);
  struct Item {
    const char* name;
    Color tint;
    Draw draw;
  };
  std::vector<Item> items = {
      {"moottori", shop, engineBlock},
      {"kansi", shop, [](cairo_t* cr) { cylinderHead(cr, false); }},
      {"nokka", shop, camshaft},
      {"kaasutin", shop, carburettor},
      {"laatikko", shop, gearbox},
      {"perä", shop, [](cairo_t* cr) { rearAxle(cr, false); }},
      {"turbo", shop, turbo},
      {"cooler", shop, intercooler},
      {"pakosarja", shop, exhaustManifold},
      {"putki", shop, exhaustPipe},
      {"imusarja", shop, intakeManifold},
      {"vanne", shop, rim},
      {"kumi", shop, tyre},
      {"alusta", shop, suspension},
      {"alakerta", work, crankshaft},
      {"avarruta", work, portedHead},
      {"kansi2", work, [](cairo_t* cr) { cylinderHead(cr, true); }},
      {"venttiilit", work, valves},
      {"mäntä", work, piston},
      {"sylinteri", work, bores},
      {"suodin", work, airFilter},
      {"hukkaportti", work, wastegate},
      {"lastu", work, chip},
      {"lukkoperä", work, [](cairo_t* cr) { rearAxle(cr, true); }},
      {"kartaani", work, propshaft},
      {"vauhtipyörä", work, flywheel},
      {"kori", work, bodyShell},
      {"jakaja", work, distributor},
      {"kytkin", work, clutch},
      {"bensapumppu", work, fuelPump},
  };
  for (const Item& item : items) {
    std::string path = std::string("kuvat/osat/") + item.name + ".jpg";
    // The lambda copies path and item because both are locals that are gone when this function
    // returns, while the job is only run later with an Installation.
    jobs.push_back({path, [path, item](Installation& inst) { plainPicture(inst, path, item.tint, item.draw); }});
  }
}

}  // namespace content
