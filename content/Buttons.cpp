// Picture buttons and emblems (kuvat\napit, kuvat\logo.jpg): the hub's
// seven destinations (100 x 50), the start screen's three (100 x 50), the
// settings program's menu pictures (80 x 67), a plain button face, the tyre
// pressure's raise/lower buttons, the editor's placeholder car picture and
// the game's logo on the black background screen.
#include <cmath>
#include <functional>
#include <string>

#include "content/CarArt.h"
#include "content/Generator.h"
#include "content/PartArt.h"
#include "content/Picture.h"
#include "content/Rng.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

namespace {

using Icon = std::function<void(cairo_t*, double w, double h)>;

// Builds a w x h face in layers, each painting over the last. First comes a dark backing, then a
// rounded plate inset 1 px with a vertical gradient running lighter, then the face colour at
// mid-height, then darker. A 1 px darker outline and a translucent white gloss follow. The icon is
// drawn last, on top, and gets the full picture size so it can place itself in proportion to the
// button.
Picture button(int w, int h, const Color& face, const Icon& icon) {
  Picture pic(w, h);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, w, h, Color::hex(0x101214));
  roundRect(cr, 1, 1, w - 2, h - 2, 7);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  stop(g, 0, face.lighter(0.35));
  stop(g, 0.5, face);
  stop(g, 1, face.darker(0.45));
  cairo_set_source(cr, g);
  // fill_preserve keeps the rounded path so the outline stroke below follows the same edge. The
  // pattern can be destroyed right after, because cairo_set_source holds its own reference.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, face.darker(0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Gloss band: on a 50-px-high button it is 22.5 px tall, starts 2 px down and is inset 3 px on
  // each side.
  roundRect(cr, 3, 2, w - 6, h * 0.45, 5);
  set(cr, Color{1, 1, 1, 0.12});
  cairo_fill(cr);
  // Set once here so every icon's strokes get round ends and corners without setting them itself.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  icon(cr, w, h);
  return pic;
}

// Moves the origin to the horizontal middle, 80% down, which is the ground line, since the side
// view draws heights as negative y. It scales by h / 2.6, so a 50-px button gives about 19 px per
// body unit. save/restore keeps the transform from reaching later drawing.
void carIcon(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.8);
  cairo_scale(cr, h / 2.6, h / 2.6);
  CarLook car{BodyStyle::Coupe, Color::hex(0xd8d8dc)};
  drawCarSide(cr, car);
  cairo_restore(cr);
}

// Draws in a 140-unit design space that k = h / 140 maps onto the button, so h = 50 gives k ≈
// 0.357. The translation puts design point (85, 84) at the button centre. The three boxes stack
// from widest at the bottom to narrowest on top.
void engineIcon(cairo_t* cr, double w, double h) {
  double k = h / 140.0;
  cairo_save(cr);
  cairo_translate(cr, w / 2 - 85 * k, h / 2 - 84 * k);
  cairo_scale(cr, k, k);
  metalBox(cr, 30, 70, 110, 62, 4, metal::iron.lighter(0.3));
  metalBox(cr, 36, 44, 98, 28, 4, metal::alu);
  metalBox(cr, 40, 30, 90, 16, 6, metal::red);
  cairo_restore(cr);
}

// The 24 vertices step 15 degrees apart and alternate between r * 1.25 (even i) and r (odd i),
// giving 12 teeth. With r = 0.36h, a 50-px button gets an 18 px inner and 22.5 px outer radius.
// The outline gets a metal gradient over the square around r, then an iron hub of 0.4r goes on
// top.
void gearIcon(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2, r = h * 0.36;
  cairo_new_path(cr);
  for (int i = 0; i < 24; ++i) {
    double a = i * M_PI / 12, rr = (i % 2) ? r : r * 1.25;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  metalFill(cr, metal::alu, cx - r, cy - r, cx + r, cy + r);
  cairo_new_path(cr);
  metalDisc(cr, cx, cy, r * 0.4, metal::iron);
}

void garageIcon(cairo_t* cr, double w, double h) {
  double x = w / 2 - h * 0.5, y = h * 0.15, s = h * 0.7;
  polygon(cr, {{x - 4, y + s * 0.35}, {x + s * 0.7, y - 2}, {x + s * 1.4 + 4, y + s * 0.35}});
  set(cr, Color::hex(0xb03020));
  cairo_fill(cr);
  cairo_rectangle(cr, x, y + s * 0.33, s * 1.4, s * 0.67);
  set(cr, Color::hex(0xd8d0c0));
  cairo_fill(cr);
  cairo_rectangle(cr, x + s * 0.25, y + s * 0.5, s * 0.9, s * 0.5);
  set(cr, Color::hex(0x7a848c));
  cairo_fill(cr);
  set(cr, Color::hex(0x4a5258));
  // 1-px slats every 3 px over the lower door. All rectangles are gathered and filled in one call.
  // With h = 50, s = 35, so the slats run from y + 19.25 to just under y + 35.
  for (double ly = y + s * 0.55; ly < y + s; ly += 3) cairo_rectangle(cr, x + s * 0.25, ly, s * 0.9, 1);
  cairo_fill(cr);
}

// The cup is a flat rim at 0.15h closed by two mirrored curves that meet at 0.58h. Two ring
// handles go either side, then the stem and base are filled together.
void tableIcon(cairo_t* cr, double w, double h) {
  double cx = w / 2;
  // A trophy.
  cairo_move_to(cr, cx - h * 0.25, h * 0.15);
  cairo_line_to(cr, cx + h * 0.25, h * 0.15);
  cairo_curve_to(cr, cx + h * 0.25, h * 0.5, cx + h * 0.1, h * 0.55, cx, h * 0.58);
  cairo_curve_to(cr, cx - h * 0.1, h * 0.55, cx - h * 0.25, h * 0.5, cx - h * 0.25, h * 0.15);
  cairo_close_path(cr);
  metalFill(cr, Color::hex(0xd8b040), cx - h * 0.25, h * 0.15, cx + h * 0.25, h * 0.6);
  cairo_new_path(cr);
  // Each ring is stroked inside the loop so the path is cleared between them and no connecting
  // line joins the two arcs.
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, cx + side * h * 0.27, h * 0.3, h * 0.08, 0, 2 * M_PI);
    set(cr, Color::hex(0xb89030));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, cx - 2, h * 0.58, 4, h * 0.14);
  cairo_rectangle(cr, cx - h * 0.16, h * 0.72, h * 0.32, h * 0.1);
  set(cr, Color::hex(0xb89030));
  cairo_fill(cr);
}

// The pole runs from 0.15h to 0.9h. The flag is an 8 x 4 chequer of squares of side 0.1h, with the
// parity of i + j choosing the colour. Each column is shifted by 2 sin(0.8 i) px, the same for all
// its rows, so the cloth looks wavy.
void flagIcon(cairo_t* cr, double w, double h) {
  double x = w / 2 - h * 0.4, y = h * 0.15, s = h * 0.1;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, h * 0.9);
  set(cr, Color::hex(0x8a8e94));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) {
      double wave = std::sin(i * 0.8) * 2;
      fillRect(cr, x + 2 + i * s, y + j * s + wave, s, s, (i + j) % 2 ? Color::hex(0x151515) : Color::hex(0xf4f4f0));
    }
}

// Four coins are stacked 0.12h apart going up and alternate left and right by 0.35h with the
// parity of i. They are drawn bottom first so each later coin overlaps the one below. The banknote
// is then rotated -0.3 rad about a point to the right.
void coinsIcon(cairo_t* cr, double w, double h) {
  for (int i = 0; i < 4; ++i) {
    double cx = w / 2 - h * 0.2 + (i % 2) * h * 0.35, cy = h * 0.7 - i * h * 0.12;
    ellipse(cr, cx, cy, h * 0.24, h * 0.1);
    metalFill(cr, Color::hex(0xd8b040), cx - h * 0.24, cy - h * 0.1, cx + h * 0.24, cy + h * 0.1);
    cairo_new_path(cr);
  }
  // A banknote.
  cairo_save(cr);
  cairo_translate(cr, w / 2 + h * 0.35, h * 0.4);
  cairo_rotate(cr, -0.3);
  cairo_rectangle(cr, -h * 0.3, -h * 0.15, h * 0.6, h * 0.3);
  set(cr, Color::hex(0x6aa870));
  cairo_fill(cr);
  ellipse(cr, 0, 0, h * 0.08, h * 0.08);
  set(cr, Color::hex(0x3a7a44));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Three layers, each covering the one before: the folder's back, a sheet shifted 4 px up and
// right, and a lower, slightly wider front flap.
void folderIcon(cairo_t* cr, double w, double h) {
  double x = w / 2 - h * 0.45, y = h * 0.22;
  roundRect(cr, x, y, h * 0.9, h * 0.6, 3);
  set(cr, Color::hex(0xd8b060));
  cairo_fill(cr);
  roundRect(cr, x + 4, y - 4, h * 0.9, h * 0.6, 3);
  set(cr, Color::hex(0xf0f0e8));
  cairo_fill(cr);
  roundRect(cr, x - 2, y + h * 0.12, h * 0.95, h * 0.52, 3);
  set(cr, Color::hex(0xe8c070));
  cairo_fill(cr);
}

void monitorIcon(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.18, h * 0.12, w * 0.64, h * 0.55, 4);
  set(cr, Color::hex(0xd8d4c8));
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.24, h * 0.18, w * 0.52, h * 0.42);
  fillV(cr, w * 0.24, h * 0.18, w * 0.52, h * 0.42, Color::hex(0x3a7ad0), Color::hex(0x1a3a70));
  cairo_rectangle(cr, w * 0.44, h * 0.67, w * 0.12, h * 0.1);
  cairo_rectangle(cr, w * 0.32, h * 0.77, w * 0.36, h * 0.07);
  set(cr, Color::hex(0xb8b4a8));
  cairo_fill(cr);
}

// A box-and-cone hexagon, then two arcs of radius 0.12w and 0.22w about the cone's mouth spanning
// ±0.8 rad. Each arc is stroked alone so no line joins them.
void speakerIcon(cairo_t* cr, double w, double h) {
  polygon(cr, {{w * 0.22, h * 0.38}, {w * 0.36, h * 0.38}, {w * 0.52, h * 0.2}, {w * 0.52, h * 0.8}, {w * 0.36, h * 0.62},
               {w * 0.22, h * 0.62}});
  set(cr, Color::hex(0xe8e8e0));
  cairo_fill(cr);
  set(cr, Color::hex(0xe8e8e0));
  cairo_set_line_width(cr, 3);
  for (double r : {0.12, 0.22}) {
    cairo_arc(cr, w * 0.52, h * 0.5, w * r, -0.8, 0.8);
    cairo_stroke(cr);
  }
}

// A ring of radius 0.34h stroked 0.1h thick. Three spokes sit 120 degrees apart, the first
// pointing straight down (π/2 with y down), and are stroked together. An aluminium hub covers
// their meeting point.
void wheelIcon(cairo_t* cr, double w, double h) {
  cairo_arc(cr, w / 2, h / 2, h * 0.34, 0, 2 * M_PI);
  set(cr, Color::hex(0x1c1c1e));
  cairo_set_line_width(cr, h * 0.1);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    double a = M_PI / 2 + i * 2 * M_PI / 3;
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w / 2 + std::cos(a) * h * 0.32, h / 2 + std::sin(a) * h * 0.32);
  }
  set(cr, Color::hex(0x3a3a3e));
  cairo_set_line_width(cr, h * 0.08);
  cairo_stroke(cr);
  metalDisc(cr, w / 2, h / 2, h * 0.1, metal::alu);
}

// The chip body is 0.44w x 0.5h. Six pins sit 0.07w apart on the top and bottom edges, all filled
// in one call.
void chipIcon(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.28, h * 0.25, w * 0.44, h * 0.5, 3);
  set(cr, Color::hex(0x1a1a1a));
  cairo_fill(cr);
  set(cr, Color::hex(0xc8a050));
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, w * 0.3 + i * w * 0.07, h * 0.17, w * 0.03, h * 0.08);
    cairo_rectangle(cr, w * 0.3 + i * w * 0.07, h * 0.75, w * 0.03, h * 0.08);
  }
  cairo_fill(cr);
}

// The apex sits s above (or below) the centre and the base 0.6s on the other side. For a 30-px
// button s = 9, so the apex is 9 px from the centre and the base 5.4 px.
void arrowIcon(cairo_t* cr, double w, double h, bool up) {
  double cx = w / 2, cy = h / 2, s = h * 0.3;
  polygon(cr, up ? std::vector<Pt>{{cx, cy - s}, {cx + s, cy + s * 0.6}, {cx - s, cy + s * 0.6}}
                 : std::vector<Pt>{{cx, cy + s}, {cx + s, cy - s * 0.6}, {cx - s, cy - s * 0.6}});
  set(cr, Color::hex(0xf4f4f0));
  cairo_fill(cr);
}

// The placeholder car the editor shows until a picture is chosen: a grey
// outline of a car seen from above.
Picture placeholderCar() {
  // The 38 x 64 rounded outline is centred exactly: 7.5 + 19 = 26.5 = 53 / 2, and 4.5 + 32 = 36.5
  // = 73 / 2. It is stroked with a 3-on, 2-off dash.
  Picture pic(53, 73);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, 53, 73, Color::hex(0x404044));
  roundRect(cr, 7.5, 4.5, 38, 64, 10);
  set(cr, Color::hex(0x9a9ea4));
  cairo_set_line_width(cr, 1.5);
  cairo_set_dash(cr, (const double[]){3, 2}, 2, 0);
  cairo_stroke(cr);
  return pic;
}

// The game's logo: its name in chrome over a chequered band.
Picture gameLogo(std::uint32_t seed) {
  // On black, two rows of 10-px squares at y 92 and 102 span 40 columns, with only odd i + j
  // filled so the black shows between them. The text gradient drops sharply between stops 0.45 and
  // 0.5, giving the chrome a hard horizon line. The text outline is then stroked over the fill.
  Picture pic(400, 120);
  cairo_t* cr = pic.cr();
  fillRect(cr, 0, 0, 400, 120, Color::hex(0x000000));
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 2; ++j)
      if ((i + j) % 2) fillRect(cr, i * 10, 92 + j * 10, 10, 10, Color::hex(0x5a5a5e));
  // Font face and size belong to cairo's saved state, so the restore keeps them from reaching the
  // grain step or later users.
  cairo_save(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 70);
  cairo_move_to(cr, 22, 80);
  cairo_text_path(cr, "Pelvanto2");
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 82);
  stop(g, 0, Color::hex(0xffffff));
  stop(g, 0.45, Color::hex(0xa8b0bc));
  stop(g, 0.5, Color::hex(0x3a4250));
  stop(g, 1, Color::hex(0xd8dce4));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, Color::hex(0xc01818));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  grain(pic, 0.02, seed);
  return pic;
}

}  // namespace

// Queues one job per table entry, keyed by its output path kuvat/napit/<name>.jpg, plus a single
// "logo" job that writes both the logo and the placeholder car. "nappi" passes an empty icon, so
// it is a plain face. "lisää" and "laske" wrap arrowIcon to fix its direction. flagIcon and
// gearIcon are reused on other faces.
void addButtonJobs(Jobs& jobs) {
  const Color steel = Color::hex(0x3a4450), red = Color::hex(0x8a1c1c), blue = Color::hex(0x1c3a7a);
  struct Item {
    std::string name;
    int w, h;
    Color face;
    Icon icon;
  };
  std::vector<Item> items = {
      {"autokauppa", 100, 50, steel, carIcon},   {"tekniikka", 100, 50, steel, engineIcon},
      {"työstö", 100, 50, steel, gearIcon},      {"talli", 100, 50, steel, garageIcon},
      {"taulukko", 100, 50, steel, tableIcon},   {"kisat", 100, 50, steel, flagIcon},
      {"raha", 100, 50, steel, coinsIcon},       {"uusi", 100, 50, red, flagIcon},
      {"vanha", 100, 50, red, folderIcon},       {"asetukset", 100, 50, red, gearIcon},
      {"näyttö", 80, 67, blue, monitorIcon},     {"ääni", 80, 67, blue, speakerIcon},
      {"peli", 80, 67, blue, wheelIcon},         {"tietokone", 80, 67, blue, chipIcon},
      {"nappi", 100, 30, steel, [](cairo_t*, double, double) {}},
      {"lisää", 40, 30, Color::hex(0x2a7a3a), [](cairo_t* cr, double w, double h) { arrowIcon(cr, w, h, true); }},
      {"laske", 40, 30, Color::hex(0x9a2020), [](cairo_t* cr, double w, double h) { arrowIcon(cr, w, h, false); }},
  };
  for (const Item& item : items) {
    std::string path = "kuvat/napit/" + item.name + ".jpg";
    // path and item are captured by value because the job may run after this function returns and
    // items is destroyed.
    jobs.push_back({path, [path, item](Installation& inst) { save(inst, path, button(item.w, item.h, item.face, item.icon)); }});
  }
  jobs.push_back({"logo", [](Installation& inst) {
                    // The logo's grain seed is drawn from an Rng built from the installation's
                    // seed and the "logo" key.
                    Rng rng(inst.seed(), "logo");
                    save(inst, "kuvat/logo.jpg", gameLogo(static_cast<std::uint32_t>(rng.next())));
                    save(inst, "kuvat/napit/tyhjä.bmp", placeholderCar());
                  }});
}

}  // namespace content
