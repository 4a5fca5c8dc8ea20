// Flat backgrounds: newspaper pages, the betting desk, the editor's drawing
// board, the hub's side panel, the notice box and the result boards.
#include <cmath>

#include "content/CarArt.h"
#include "content/Generator.h"
#include "content/Materials.h"
#include "content/Noise.h"
#include "content/Props.h"
#include "content/Room.h"
#include "content/Rng.h"
#include "content/Screens.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

namespace {

// Grey bars standing for lines of small print (never readable text).
void printBlock(cairo_t* cr, double x, double y, double w, double h, double lineGap, Rng& rng,
                const Color& ink) {
  set(cr, ink);
  for (double ly = y; ly + 3 < y + h; ly += lineGap) {
    double lw = w;
    bool paragraphEnd = rng.chance(0.12);
    if (paragraphEnd) lw = w * rng.range(0.3, 0.8);
    double wx = x;
    while (wx < x + lw - 4) {
      double word = rng.range(6, 22);
      cairo_rectangle(cr, wx, ly, std::min(word, x + lw - wx), lineGap * 0.42);
      wx += word + 3;
    }
  }
  cairo_fill(cr);
}

Picture newspaperPage(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Rng rng(seed);
  Picture sheet = paper(kScreenW, kScreenH, Color::hex(0xeeebe0), seed);
  cairo_t* cr = pic.cr();
  cairo_set_source_surface(cr, sheet.surface(), 0, 0);
  cairo_paint(cr);
  Color ink = Color::hex(0x2a2a2a, 0.55);
  // Masthead rule lines (the title itself is the screen's own caption).
  fillRect(cr, 20, 72, kScreenW - 40, 3, Color::hex(0x1a1a1a));
  fillRect(cr, 20, 78, kScreenW - 40, 1, Color::hex(0x1a1a1a));
  // Front-page column and the second story's column.
  double colW = (kScreenW - 60) / 3.0;
  for (int c = 0; c < 3; ++c) {
    double x = 20 + c * (colW + 10);
    if (c < 2) {
      printBlock(cr, x, 350, colW, 230, 8, rng, ink);
    } else {
      printBlock(cr, x, 96, colW, 150, 8, rng, ink);
      printBlock(cr, x, 420, colW, 160, 8, rng, ink);
    }
    if (c > 0) fillRect(cr, x - 5, 96, 1, kScreenH - 116, Color::hex(0x1a1a1a, 0.5));
  }
  // Grey areas where the pictures and stories sit.
  fillRect(cr, 20, 96, colW * 2 + 10, 240, Color::hex(0xdedbd0));
  fillRect(cr, 20 + 2 * (colW + 10), 256, colW, 150, Color::hex(0xdedbd0));
  fillRect(cr, 20, kScreenH - 16, kScreenW - 40, 1, Color::hex(0x1a1a1a));
  grain(pic, 0.03, seed + 3);
  vignette(pic, 0.25);
  return pic;
}

// The sales paper: yellowish classified pages with boxed advertisements.
// The sales paper: a frame for each of the eight advertisements and for the
// paper's own notice down the left, a frame for each category button and the
// shopping list down the right, all left unprinted, since the screen prints
// its texts into them (career/market/Myynti.cpp places them). Small print
// fills only the gaps between.
Picture classifiedPage(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Rng rng(seed);
  Picture sheet = paper(kScreenW, kScreenH, Color::hex(0xf2e29a), seed);
  cairo_t* cr = pic.cr();
  cairo_set_source_surface(cr, sheet.surface(), 0, 0);
  cairo_paint(cr);
  const Color ink = Color::hex(0x2a2618, 0.35);
  fillRect(cr, 16, 64, kScreenW - 32, 4, Color::hex(0x2a2618));
  auto frame = [&](double x, double y, double w, double h, double line) {
    cairo_rectangle(cr, x, y, w, h);
    set(cr, Color::hex(0x2a2618, 0.6));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
  };
  for (int i = 0; i < 8; ++i) frame(28, 97 + 50 * i, 412, 48, i % 3 == 0 ? 1.6 : 0.8);
  frame(24, 506, 452, 70, 1.6);
  const double right = 488, rightW = 148;
  for (double y : {88.0, 178.0, 268.0, 332.0}) frame(right, y, rightW, 52, 1.2);
  frame(right, 392, rightW, 140, 1.2);
  // Small print in the gaps of the right column and beyond the visible page.
  printBlock(cr, right + 4, 144, rightW - 8, 28, 7, rng, ink);
  printBlock(cr, right + 4, 234, rightW - 8, 28, 7, rng, ink);
  for (double y = 80; y < kScreenH - 60; y += 90) printBlock(cr, 656, y, kScreenW - 672, 70, 7, rng, ink);
  grain(pic, 0.03, seed + 3);
  vignette(pic, 0.3);
  return pic;
}

// Betting: a coupon and pencils on a kiosk counter, seen from above.
Picture bettingDesk(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Rng rng(seed);
  Picture top = wood(kScreenW, kScreenH, Color::hex(0x6a4a2c), 46, false, seed);
  cairo_t* cr = pic.cr();
  cairo_set_source_surface(cr, top.surface(), 0, 0);
  cairo_paint(cr);
  // The coupon, slightly turned.
  cairo_save(cr);
  cairo_translate(cr, 330, 300);
  cairo_rotate(cr, -0.04);
  cairo_rectangle(cr, -255, -245, 510, 490);
  softShadow(cr, 5, 7, 0.5);
  Picture slip = paper(510, 490, Color::hex(0xf4f2e8), seed + 1);
  cairo_set_source_surface(cr, slip.surface(), -255, -245);
  cairo_fill(cr);
  fillRect(cr, -255, -245, 510, 34, Color::hex(0x1c7a3c));
  // Nine rows of boxes, one for each race on the coupon; the lower part is
  // left blank for the stake, the sum and the buttons the screen puts there.
  for (int row = 0; row < 9; ++row) {
    double y = -190 + row * 30;
    fillRect(cr, -235, y, 470, 1, Color::hex(0x1c7a3c, 0.6));
    for (int c = 0; c < 3; ++c) {
      cairo_rectangle(cr, 110 + c * 40, y + 6, 22, 18);
      set(cr, Color::hex(0x1c7a3c, 0.8));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  // A pencil and a coffee cup.
  cairo_save(cr);
  cairo_translate(cr, 575, 470);
  cairo_rotate(cr, -1.1);
  fillRect(cr, 0, -5, 150, 10, Color::hex(0xe8b820));
  fillRect(cr, 150, -5, 14, 10, Color::hex(0xd89a9a));
  cairo_move_to(cr, 0, -5);
  cairo_line_to(cr, -18, 0);
  cairo_line_to(cr, 0, 5);
  cairo_close_path(cr);
  set(cr, Color::hex(0xd8c0a0));
  cairo_fill(cr);
  cairo_restore(cr);
  ellipse(cr, 590, 90, 46, 46);
  softShadow(cr, 4, 6, 0.5);
  set(cr, Color::hex(0xf0f0ee));
  cairo_fill(cr);
  ellipse(cr, 590, 90, 36, 36);
  set(cr, Color::hex(0x3a2010));
  cairo_fill(cr);
  glow(cr, 580, 80, 14, Color{1, 1, 1, 0.25});
  grain(pic, 0.03, seed + 3);
  vignette(pic, 0.45);
  return pic;
}

// The car editor: a blueprint on the drawing board.
Picture drawingBoard(std::uint32_t seed) {
  Picture pic(800, 600);
  cairo_t* cr = pic.cr();
  fillV(cr, 0, 0, 800, 600, Color::hex(0x1c3a6a), Color::hex(0x122848));
  set(cr, Color{1, 1, 1, 0.08});
  cairo_set_line_width(cr, 1);
  for (int x = 0; x < 800; x += 20) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, 600);
  }
  for (int y = 0; y < 600; y += 20) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, 800, y + 0.5);
  }
  cairo_stroke(cr);
  // A car drawn in white lines, from the side and from above.
  cairo_save(cr);
  cairo_translate(cr, 560, 520);
  cairo_scale(cr, 48, 48);
  CarLook car{BodyStyle::Coupe, Color{1, 1, 1, 0.0}};
  car.paint = Color{0.6, 0.7, 0.9, 1};
  cairo_push_group(cr);
  drawCarSide(cr, car);
  cairo_pattern_t* g = cairo_pop_group(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_mask(cr, g);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  set(cr, Color{1, 1, 1, 0.3});
  cairo_set_line_width(cr, 1);
  for (double x : {395.0, 725.0}) {
    cairo_move_to(cr, x, 540);
    cairo_line_to(cr, x, 560);
  }
  cairo_move_to(cr, 395, 550);
  cairo_line_to(cr, 725, 550);
  cairo_stroke(cr);
  grain(pic, 0.04, seed);
  vignette(pic, 0.45);
  return pic;
}

// The hub's narrow panel: dark brushed steel with a carbon strip.
Picture hubPanel(std::uint32_t seed) {
  Picture pic(150, 600);
  Picture metal = brushedMetal(150, 600, Color::hex(0x4a5058), true, seed);
  cairo_t* cr = pic.cr();
  cairo_set_source_surface(cr, metal.surface(), 0, 0);
  cairo_paint(cr);
  Picture weave = carbon(14, 600, seed + 1);
  cairo_set_source_surface(cr, weave.surface(), 136, 0);
  cairo_paint(cr);
  fillH(cr, 130, 0, 6, 600, Color::hex(0x000000, 0), Color::hex(0x000000, 0.6));
  fillRect(cr, 0, 0, 150, 2, Color::hex(0x9098a0));
  // Recessed areas for the money/date and the picture buttons.
  for (int i = 0; i < 8; ++i) {
    double y = i == 0 ? 8 : 92 + (i - 1) * 66;
    double h = i == 0 ? 76 : 60;
    roundRect(cr, 8, y, 122, h, 6);
    set(cr, Color::hex(0x1a1c20, 0.55));
    cairo_fill(cr);
    roundRect(cr, 8.5, y + 0.5, 121, h - 1, 6);
    set(cr, Color::hex(0xffffff, 0.12));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Rivets.
  for (double y : {4.0, 596.0})
    for (double x : {6.0, 124.0}) {
      ellipse(cr, x, y, 2.2, 2.2);
      set(cr, Color::hex(0xb8bec4));
      cairo_fill(cr);
    }
  grain(pic, 0.04, seed + 3);
  return pic;
}

// The notice box: a dark blue enamel plate in a steel frame.
Picture noticePlate(std::uint32_t seed) {
  Picture pic(400, 300);
  cairo_t* cr = pic.cr();
  paintTexture(cr, brushedMetal(400, 300, Color::hex(0x6a727a), false, seed));
  roundRect(cr, 10, 10, 380, 280, 8);
  fillV(cr, 10, 10, 380, 280, Color::hex(0x22406e), Color::hex(0x12243e));
  roundRect(cr, 10, 10, 380, 280, 8);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  fillRect(cr, 10, 10, 380, 28, Color::hex(0x0c1a2e, 0.6));
  for (double x : {18.0, 382.0})
    for (double y : {18.0, 282.0}) {
      ellipse(cr, x, y, 3, 3);
      set(cr, Color::hex(0xc8ccd0));
      cairo_fill(cr);
    }
  grain(pic, 0.04, seed + 2);
  return pic;
}

// A results board: a framed cream card (the winners are printed on it).
Picture resultsCard(int w, int h, std::uint32_t seed) {
  Picture pic(w, h);
  cairo_t* cr = pic.cr();
  sheetOnBoard(pic, Color::hex(0x5a3a20), 30, 14, 14, w - 28, h - 28, Color::hex(0xf2ecd8), seed);
  // A chequered band along the top.
  for (int i = 0; (i * 10) < w - 28; ++i)
    for (int j = 0; j < 2; ++j)
      fillRect(cr, 14 + i * 10, 14 + j * 10, std::min(10.0, w - 28 - i * 10.0), 10,
               (i + j) % 2 ? Color::hex(0x1a1a1a) : Color::hex(0xf2ecd8));
  vignette(pic, 0.2);
  return pic;
}

// The settings program's picture: the tuner's corner of the garage, a
// computer on the workbench among the tools.
Picture settingsPicture(std::uint32_t seed) {
  Picture pic(640, 480);
  Room room;
  room.width = 4.5;
  room.height = 2.8;
  room.depth = 3.2;
  room.focal = 420;
  room.vanishX = 0.55;
  room.vanishY = 0.42;
  room.fog = 0.08;
  room.floor = concreteFloor(Color::hex(0x6a6a68), 2.0, seed);
  room.ceiling = plainCeiling(Color::hex(0x8a8a86), seed + 1);
  room.leftWall = paintedWall(Color::hex(0x4a5a6a), Color::hex(0xb8b4a8), 1.0, seed + 2);
  room.rightWall = room.leftWall;
  room.backWall = pegboardWall(seed + 3);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  toolBoard(cr, p, -room.width / 2, 1.0, 3.0, seed);
  workbench(cr, p, -1.4, 2.2, 3.2);
  // A computer on the bench: the monitor glows.
  box(cr, p, 0.1, 0.92, 2.45, 0.55, 0.12, 0.4, Color::hex(0xd8d4c8));
  box(cr, p, 0.15, 1.04, 2.5, 0.45, 0.42, 0.42, Color::hex(0xd8d4c8));
  Pt a{p.px(0.2, 2.49), p.py(1.42, 2.49)}, b{p.px(0.55, 2.49), p.py(1.1, 2.49)};
  cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
  fillV(cr, a.x, a.y, b.x - a.x, b.y - a.y, Color::hex(0x2a5ab0), Color::hex(0x102a60));
  glow(cr, (a.x + b.x) / 2, (a.y + b.y) / 2, 120, Color{0.5, 0.7, 1, 0.18});
  box(cr, p, -0.4, 0.92, 2.3, 0.5, 0.04, 0.18, Color::hex(0xc8c4b8));  // keyboard
  hangingLamp(cr, p, 0.3, 2.6, room.height);
  grain(pic, 0.045, seed + 9);
  vignette(pic, 0.6);
  return pic;
}

}  // namespace

void addPageJobs(Jobs& jobs) {
  auto add = [&](const char* path, auto draw) {
    jobs.push_back({path, [path, draw](Installation& inst) {
                      Rng rng(inst.seed(), path);
                      save(inst, path, draw(static_cast<std::uint32_t>(rng.next())));
                    }});
  };
  add("kuvat/lehti.jpg", newspaperPage);
  add("kuvat/lehti2.jpg", classifiedPage);
  add("kuvat/veto.jpg", bettingDesk);
  add("kuvat/edit.jpg", drawingBoard);
  add("kuvat/vasen3.jpg", hubPanel);
  add("kuvat/ilmoitus.jpg", noticePlate);
  add("kuvat/voittotaulu.jpg", [](std::uint32_t s) { return resultsCard(480, 420, s); });
  add("kuvat/kisa/Image1.bmp", [](std::uint32_t s) { return resultsCard(400, 300, s); });
  add("kuvat/asetukset.jpg", settingsPicture);
}

}  // namespace content
