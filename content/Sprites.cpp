// The crowd and the roadside objects the race program paints beside the
// strip (kuvat\kisa, beside the race screen's other pictures), each as a
// mask and an image: UkkoN_0.bmp /
// UkkoN_1.bmp for the left side's spectators, UccoN_0.bmp / UccoN_1.bmp for
// the right side's, and <Name>V.bmp (mask) / <Name>M.bmp (image) for the
// trees, bushes, rock, bin, signs and the grill kiosk.
#include <cmath>
#include <functional>
#include <string>

#include "content/Generator.h"
#include "content/Noise.h"
#include "content/Paint.h"
#include "content/Picture.h"
#include "content/Rng.h"
#include "content/Shapes.h"

namespace content {

namespace {

const std::string kDir = "kuvat/kisa/";

struct Outfit {
  Color shirt, trousers, skin, hair;
  int kind;  // 0 t-shirt, 1 jacket, 2 dress, 3 cap, 4 waving a flag, 5 child
};

// Draws happen in a fixed order: shirt from the side's own palette, then trousers, skin, hair and
// kind. Reordering them changes every spectator for a given stream. Callers that draw from rng
// afterwards, such as the flag choice in spectator(), get whatever comes after these five.
Outfit outfit(Rng& rng, bool rightSide) {
  static const std::uint32_t shirtsL[] = {0xc02828, 0x2a58b0, 0xe8e8e0, 0x2a2a2a, 0xe0b020, 0x2f8040, 0x7a3aa0, 0xe07020};
  static const std::uint32_t shirtsR[] = {0x1a3a7a, 0xd8d8d0, 0x8a1c1c, 0x3a6a3a, 0xf0c040, 0x5a5a5a, 0x20a0c0, 0xb04080};
  static const std::uint32_t trousers[] = {0x2a3a5a, 0x303030, 0x4a3a2a, 0x5a6a7a, 0x1e2a44};
  static const std::uint32_t skins[] = {0xf0c8a8, 0xe8b894, 0xd8a07a, 0xf4d4bc};
  static const std::uint32_t hairs[] = {0x3a2414, 0xc8a060, 0x1a1410, 0x8a5a30, 0xd8c8a0};
  Outfit o;
  o.shirt = Color::hex(rightSide ? rng.pick(shirtsR) : rng.pick(shirtsL));
  o.trousers = Color::hex(rng.pick(trousers));
  o.skin = Color::hex(rng.pick(skins));
  o.hair = Color::hex(rng.pick(hairs));
  o.kind = rng.between(0, 5);
  return o;
}

// A standing spectator filling a 23 x 38 box, feet at the bottom.
void standing(cairo_t* cr, const Outfit& o, double w, double h) {
  double cx = w / 2;
  bool child = o.kind == 5;
  double s = child ? 0.72 : 1.0;
  // A child is scaled to 72%, and top is chosen so design row 37 lands on h, keeping the feet on
  // the bottom edge. Y maps a design row to pixels: an adult at h 38 has top 1 and Y(21) = 22,
  // while a child has top 11.36 and Y(21) = 26.48.
  double top = h - 37 * s;
  auto Y = [&](double v) { return top + v * s; };
  // Legs or skirt.
  if (o.kind == 2) {
    // A dress is a trapezoid skirt from row 20 to 31 in a darker shirt shade, with short
    // skin-coloured legs below it.
    cairo_move_to(cr, cx - 4, Y(20));
    cairo_line_to(cr, cx - 7, Y(31));
    cairo_line_to(cr, cx + 7, Y(31));
    cairo_line_to(cr, cx + 4, Y(20));
    cairo_close_path(cr);
    set(cr, o.shirt.darker(0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 4, Y(31), 2.5, 6 * s);
    cairo_rectangle(cr, cx + 1.5, Y(31), 2.5, 6 * s);
    set(cr, o.skin);
    cairo_fill(cr);
  } else {
    // The trouser legs start at row 21 and run 16 scaled rows, ending at row 37, the feet.
    cairo_rectangle(cr, cx - 4.5, Y(21), 4, 16 * s);
    cairo_rectangle(cr, cx + 0.5, Y(21), 4, 16 * s);
    set(cr, o.trousers);
    cairo_fill(cr);
  }
  // Shoes.
  cairo_rectangle(cr, cx - 5.5, h - 2, 5, 2);
  // The shoes sit at h - 2 in unscaled pixels, so a child's shoes are as big as an adult's.
  cairo_rectangle(cr, cx + 0.5, h - 2, 5, 2);
  set(cr, Color::hex(0x1a1a1a));
  cairo_fill(cr);
  // Torso.
  Color body = o.kind == 1 ? o.shirt.darker(0.35) : o.shirt;
  roundRect(cr, cx - 6, Y(9), 12, 13 * s, 2.5);
  set(cr, body);
  cairo_fill(cr);
  if (o.kind == 1) {  // open jacket over a shirt
    cairo_rectangle(cr, cx - 1.5, Y(9), 3, 12 * s);
    set(cr, Color::hex(0xe8e8e0));
    cairo_fill(cr);
  }
  // Arms: one raised when cheering with a flag.
  set(cr, body.darker(0.1));
  // The arms are round-capped 3 px strokes a little darker than the body, and the left one always
  // hangs down.
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - 6, Y(11));
  cairo_line_to(cr, cx - 8, Y(21));
  cairo_stroke(cr);
  // A flag waver's right arm rises to row 2, and a 1 px stick runs from row 3 up to row -2;
  // spectator() then paints the flag itself at the picture's top.
  if (o.kind == 4) {
    cairo_move_to(cr, cx + 6, Y(11));
    cairo_line_to(cr, cx + 9, Y(2));
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 9.5, Y(3));
    cairo_line_to(cr, cx + 9.5, Y(-2));
    set(cr, Color::hex(0x6a5030));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, cx + 6, Y(11));
    cairo_line_to(cr, cx + 8, Y(21));
    cairo_stroke(cr);
  }
  // Head and hair (or a cap).
  ellipse(cr, cx, Y(5), 3.6, 4.2);
  set(cr, o.skin);
  cairo_fill(cr);
  if (o.kind == 3) {
    cairo_rectangle(cr, cx - 4, Y(0.2), 8, 2.8);
    cairo_rectangle(cr, cx, Y(2), 6, 1.3);
    set(cr, o.shirt.darker(0.3));
    cairo_fill(cr);
  } else {
    ellipse(cr, cx, Y(2.2), 3.8, 2.4);
    if (o.kind == 2) cairo_rectangle(cr, cx - 4, Y(2), 8, 7);
    set(cr, o.hair);
    cairo_fill(cr);
  }
}

// A flag in the cheering spectator's hand (inside the picture's top).
void flag(cairo_t* cr, double x, double y, bool finnish) {
  // An 8 × 5 field crossed by one vertical and one horizontal bar; finnish only switches between
  // the two colour pairs.
  cairo_rectangle(cr, x, y, 8, 5);
  set(cr, finnish ? Color::hex(0xf4f4f4) : Color::hex(0xe8c020));
  cairo_fill(cr);
  set(cr, finnish ? Color::hex(0x1a4aa8) : Color::hex(0x1a1a1a));
  cairo_rectangle(cr, x + 2, y, 1.5, 5);
  cairo_rectangle(cr, x, y + 2, 8, 1.2);
  cairo_fill(cr);
}

Picture spectator(Rng& rng, bool rightSide) {
  Picture pic(23, 38);
  Outfit o = outfit(rng, rightSide);
  standing(pic.cr(), o, 23, 38);
  // chance(0.6) is drawn only for kind 4, after outfit(), so other spectators consume no extra
  // draw.
  if (o.kind == 4) flag(pic.cr(), 13.5, 0, rng.chance(0.6));
  return pic;
}

// Ukko11: a spectator sitting on a cool box.
Picture sitting(Rng& rng, bool rightSide) {
  // The box colour depends on the side, with a lid stripe on top. The torso sits on the box, the
  // thighs run right from it and the shins drop to the ground at x 18 to 22, with a shoe at the
  // bottom.
  Picture pic(25, 28);
  cairo_t* cr = pic.cr();
  Outfit o = outfit(rng, rightSide);
  roundRect(cr, 3, 19, 15, 9, 1.5);
  set(cr, rightSide ? Color::hex(0x2a6ab0) : Color::hex(0xc83020));
  cairo_fill(cr);
  cairo_rectangle(cr, 3, 19, 15, 2.5);
  set(cr, Color::hex(0xf0f0ea));
  cairo_fill(cr);
  roundRect(cr, 6, 6, 10, 13, 2.5);
  set(cr, o.shirt);
  cairo_fill(cr);
  cairo_rectangle(cr, 12, 15, 9, 4);  // thighs
  cairo_rectangle(cr, 18, 15, 4, 12);  // shins
  set(cr, o.trousers);
  cairo_fill(cr);
  cairo_rectangle(cr, 18, 26, 6, 2);
  set(cr, Color::hex(0x1a1a1a));
  cairo_fill(cr);
  ellipse(cr, 11, 3.8, 3.4, 3.8);
  set(cr, o.skin);
  cairo_fill(cr);
  ellipse(cr, 11, 1.6, 3.5, 2.0);
  set(cr, o.hair);
  cairo_fill(cr);
  return pic;
}

// Ukko12: two spectators sitting on a blanket with a picnic basket.
Picture picnic(Rng& rng, bool rightSide) {
  Picture pic(41, 26);
  cairo_t* cr = pic.cr();
  cairo_rectangle(cr, 0, 18, 41, 8);
  set(cr, rightSide ? Color::hex(0x3a7a3a) : Color::hex(0xa02828));
  cairo_fill(cr);
  // Blanket over the bottom 8 rows with 3 px translucent stripes every 6 px, seven of them across
  // 41 px.
  for (int x = 0; x < 41; x += 6) {
    cairo_rectangle(cr, x, 18, 3, 8);
  }
  set(cr, Color{1, 1, 1, 0.5});
  cairo_fill(cr);
  // Two seated people at x 4 and 24, each drawing its own outfit from rng, with a basket at x 15
  // between them.
  for (int i = 0; i < 2; ++i) {
    Outfit o = outfit(rng, rightSide);
    double x = 4 + i * 20;
    roundRect(cr, x, 6, 10, 13, 2.5);
    set(cr, o.shirt);
    cairo_fill(cr);
    ellipse(cr, x + 5, 3.6, 3.4, 3.6);
    set(cr, o.skin);
    cairo_fill(cr);
    ellipse(cr, x + 5, 1.5, 3.5, 1.9);
    set(cr, o.hair);
    cairo_fill(cr);
  }
  roundRect(cr, 15, 14, 7, 6, 1);
  set(cr, Color::hex(0xb88a4a));
  cairo_fill(cr);
  return pic;
}

// A trunk at the bottom, then h/9 tiers, truncated, so h 93 gives 10 and h 56 gives 6. Tiers are
// drawn bottom first, so each higher tier covers the top of the one below.
void spruce(cairo_t* cr, double w, double h, const Color& c, std::uint32_t seed) {
  cairo_rectangle(cr, w / 2 - 1.5, h - 8, 3, 8);
  set(cr, Color::hex(0x4a3020));
  cairo_fill(cr);
  int tiers = static_cast<int>(h / 9);
  for (int k = 0; k < tiers; ++k) {
    double t = static_cast<double>(k) / tiers;
    // Tier bases climb linearly from h - 6. Each half-width shrinks linearly toward the top and is
    // scaled by 0.85 + 0.15 × a per-tier hash. Tier height th is twice the spacing, e.g. h 93
    // gives spacing 8.7 and th 17.4, so neighbouring tiers overlap.
    double y = (h - 6) - (h - 10) * t;
    double half = (w / 2 - 1) * (1 - t) * (0.85 + 0.15 * hash2(k, 0, seed));
    double th = (h - 6) / tiers * 2.0;
    cairo_move_to(cr, w / 2 - half, y);
    cairo_curve_to(cr, w / 2 - half * 0.4, y - th * 0.3, w / 2 - half * 0.15, y - th * 0.7, w / 2, y - th);
    cairo_curve_to(cr, w / 2 + half * 0.15, y - th * 0.7, w / 2 + half * 0.4, y - th * 0.3, w / 2 + half, y);
    cairo_close_path(cr);
    // Each tier is shaded by its own hash, then filled with a gradient running lighter on the left
    // to darker on the right across its width.
    Color shade = c.mix(c.darker(0.45), 0.5 * hash2(k, 1, seed));
    cairo_pattern_t* g = cairo_pattern_create_linear(w / 2 - half, 0, w / 2 + half, 0);
    stop(g, 0, shade.lighter(0.15));
    stop(g, 1, shade.darker(0.35));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void leafyTree(cairo_t* cr, double w, double h, bool birch, const Color& leaves, std::uint32_t seed) {
  // The trunk runs from 35% of the height down to the bottom; the crown blobs are drawn after it
  // and lie over its top.
  double trunkTop = h * 0.35;
  cairo_rectangle(cr, w / 2 - 2, trunkTop, 4, h - trunkTop);
  set(cr, birch ? Color::hex(0xecebe4) : Color::hex(0x5a3a22));
  cairo_fill(cr);
  // Birch bark: six 2 × 1 dashes spaced down the trunk, alternating between its left and right
  // half.
  if (birch) {
    set(cr, Color::hex(0x202020));
    for (int i = 0; i < 6; ++i)
      cairo_rectangle(cr, w / 2 - 2 + (i % 2) * 2, trunkTop + 8 + i * (h - trunkTop - 10) / 6, 2, 1);
    cairo_fill(cr);
  }
  // 16 leaf blobs placed, sized and shaded by hashes of index and seed, with later blobs covering
  // earlier ones. Birch crowns spread over 50% of the height, the other kind over 45%.
  for (int i = 0; i < 16; ++i) {
    double bx = w / 2 + (hash2(i, 0, seed) - 0.5) * (w - 10);
    double by = h * 0.08 + hash2(i, 1, seed) * h * (birch ? 0.5 : 0.45);
    double r = w * (0.14 + 0.12 * hash2(i, 2, seed));
    ellipse(cr, bx, by + r, r, r * 1.05);
    set(cr, leaves.mix(leaves.darker(0.4), hash2(i, 3, seed) * 0.7));
    cairo_fill(cr);
  }
}

void bush(cairo_t* cr, double w, double h, const Color& leaves, std::uint32_t seed) {
  for (int i = 0; i < 12; ++i) {
    // Each blob's centre sits r above the bottom, so it touches the bottom edge.
    double bx = 3 + hash2(i, 0, seed) * (w - 6);
    double r = h * (0.25 + 0.18 * hash2(i, 2, seed));
    double by = h - r;
    // The horizontal radius is capped at w/3, which for the 16 × 16 Puska2 is about 5.3 px while
    // the vertical radius can be larger.
    ellipse(cr, bx, by, std::min(r, w / 3), r);
    set(cr, leaves.mix(leaves.darker(0.45), hash2(i, 3, seed)));
    cairo_fill(cr);
  }
}

void rock(cairo_t* cr, double w, double h) {
  // Six points outline a lump with a flat bottom row. The diagonal gradient runs from the lighter
  // stop at top-left to the darker one at bottom-right.
  std::vector<Pt> shape = {{1, h - 1}, {2, h * 0.5}, {w * 0.35, 2}, {w * 0.75, 3}, {w - 1, h * 0.45}, {w - 1, h - 1}};
  roundedPolygon(cr, shape, 4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  stop(g, 0, Color::hex(0xb0ada4));
  stop(g, 1, Color::hex(0x5a5854));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void bin(cairo_t* cr, double w, double h) {
  roundRect(cr, 2, 3, w - 4, h - 3, 2);
  set(cr, Color::hex(0x2a6a3a));
  cairo_fill(cr);
  cairo_rectangle(cr, 1, 2, w - 2, 3);
  set(cr, Color::hex(0x1a4a28));
  cairo_fill(cr);
  set(cr, Color::hex(0x1a4a28));
  // Vertical slats every 3 px from x 5 while x < w - 4; for w 16 that is x 5, 8 and 11.
  for (int x = 5; x < w - 4; x += 3) cairo_rectangle(cr, x, 7, 1, h - 9);
  cairo_fill(cr);
}

// A roadside advertising board on two legs (a tyre and a chequered band).
void signBoard(cairo_t* cr, double w, double h) {
  // Two legs from row 24 run to the bottom under a 27 px board. On the board sit a tyre at the
  // left, an 8 × 2 chequer of 3.5 px cells with the odd cells filled, and a bar under the chequer.
  cairo_rectangle(cr, 6, 24, 3, h - 24);
  cairo_rectangle(cr, w - 9, 24, 3, h - 24);
  set(cr, Color::hex(0x6a6a6a));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, w, 27);
  set(cr, Color::hex(0xf0c020));
  cairo_fill(cr);
  ellipse(cr, 12, 13.5, 9, 9);
  set(cr, Color::hex(0x151515));
  cairo_fill(cr);
  ellipse(cr, 12, 13.5, 4, 4);
  set(cr, Color::hex(0xb0b4b8));
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 2; ++j)
      if ((i + j) % 2) fillRect(cr, 26 + i * 3.5, 9 + j * 3.5, 3.5, 3.5, Color::hex(0x151515));
  fillRect(cr, 26, 18, 26, 2, Color::hex(0xc02020));
  // The outline is offset by half a pixel so the 1 px stroke covers whole pixels.
  cairo_rectangle(cr, 0.5, 0.5, w - 1, 26);
  set(cr, Color::hex(0x3a3a3a));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A marker post (distance post) with reflectors.
void post(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 1, 0, w - 2, h);
  set(cr, Color::hex(0xf0f0ea));
  cairo_fill(cr);
  // Top band 8 px deep with a reflector inset 1 px inside it on each side.
  cairo_rectangle(cr, 1, 0, w - 2, 8);
  set(cr, Color::hex(0x151515));
  cairo_fill(cr);
  cairo_rectangle(cr, 2, 2, w - 4, 4);
  set(cr, Color::hex(0xff9a20));
  cairo_fill(cr);
}

// A grill kiosk: counter, awning, steam, a sausage on its sign.
void kiosk(cairo_t* cr, double w, double h) {
  // Body from row 20 down, a dark serving window from row 26 to 40, then a 4 px counter.
  cairo_rectangle(cr, 3, 20, w - 6, h - 20);
  set(cr, Color::hex(0xd8d2c0));
  cairo_fill(cr);
  cairo_rectangle(cr, 6, 26, w - 12, 14);
  set(cr, Color::hex(0x2a2420));
  cairo_fill(cr);
  cairo_rectangle(cr, 3, 40, w - 6, 4);
  set(cr, Color::hex(0x8a5a30));
  cairo_fill(cr);
  // Six equal awning stripes from row 14 to 22 alternate between two colours; a sign and the
  // sausage shape on it sit above them.
  for (int i = 0; i < 6; ++i) {  // striped awning
    cairo_move_to(cr, i * w / 6, 14);
    cairo_line_to(cr, (i + 1) * w / 6, 14);
    cairo_line_to(cr, (i + 1) * w / 6, 22);
    cairo_line_to(cr, i * w / 6, 22);
    cairo_close_path(cr);
    set(cr, i % 2 ? Color::hex(0xf0f0ea) : Color::hex(0xc02020));
    cairo_fill(cr);
  }
  roundRect(cr, w / 2 - 14, 1, 28, 12, 3);
  set(cr, Color::hex(0xf0c020));
  cairo_fill(cr);
  roundRect(cr, w / 2 - 9, 4.5, 18, 5, 2.5);
  set(cr, Color::hex(0xb0502a));
  cairo_fill(cr);
}

using Draw = std::function<void(cairo_t*, double, double, std::uint32_t)>;

}  // namespace

void addSpriteJobs(Jobs& jobs) {
  // One job per side writes all 14 spectators. base and right are captured by value so the job
  // keeps them after the loop ends.
  for (bool right : {false, true}) {
    std::string base = right ? "Ucco" : "Ukko";
    jobs.push_back({base, [base, right](Installation& inst) {
                      for (int n = 1; n <= 14; ++n) {
                        // Each n gets its own stream keyed by base + n, rather than sharing one
                        // stream across all 14 pictures.
                        Rng rng(inst.seed(), base + std::to_string(n));
                        // Number 11 is the seated figure, 12 the picnic, and every other number a
                        // standing spectator.
                        Picture pic = n == 11 ? sitting(rng, right) : n == 12 ? picnic(rng, right) : spectator(rng, right);
                        saveSpritePair(inst, kDir + base + std::to_string(n) + "_0.bmp",
                                       kDir + base + std::to_string(n) + "_1.bmp", pic);
                      }
                    }});
  }
  // Each entry holds a file base name, a picture size and a Draw that gets that size and a 32-bit
  // seed; drawers that don't use the seed still receive one.
  struct Object {
    const char* name;
    int w, h;
    Draw draw;
  };
  const Color spruceC = Color::hex(0x2c5a32), leafC = Color::hex(0x4a8a34);
  // The draw lambdas capture the colours by value, and each job lambda below copies its whole
  // Object, because objects is a local vector destroyed when addSpriteJobs returns.
  std::vector<Object> objects = {
      {"Puu1", 43, 93, [=](cairo_t* cr, double w, double h, std::uint32_t s) { spruce(cr, w, h, spruceC, s); }},
      {"Puu2", 51, 93, [=](cairo_t* cr, double w, double h, std::uint32_t s) { spruce(cr, w, h, spruceC.darker(0.15), s); }},
      {"Puu3", 30, 56, [=](cairo_t* cr, double w, double h, std::uint32_t s) { spruce(cr, w, h, spruceC.lighter(0.1), s); }},
      {"Puska1", 47, 29, [=](cairo_t* cr, double w, double h, std::uint32_t s) { bush(cr, w, h, leafC, s); }},
      {"Puska2", 16, 16, [=](cairo_t* cr, double w, double h, std::uint32_t s) { bush(cr, w, h, leafC.darker(0.1), s); }},
      {"Kivi1", 21, 20, [](cairo_t* cr, double w, double h, std::uint32_t) { rock(cr, w, h); }},
      {"Puu4", 34, 43, [=](cairo_t* cr, double w, double h, std::uint32_t s) { leafyTree(cr, w, h, false, leafC, s); }},
      {"Puu5", 48, 93, [=](cairo_t* cr, double w, double h, std::uint32_t s) { leafyTree(cr, w, h, true, leafC.lighter(0.1), s); }},
      {"Puu6", 43, 76, [=](cairo_t* cr, double w, double h, std::uint32_t s) { leafyTree(cr, w, h, true, leafC, s); }},
      {"Roskis1", 16, 22, [](cairo_t* cr, double w, double h, std::uint32_t) { bin(cr, w, h); }},
      {"Kyltti1", 56, 44, [](cairo_t* cr, double w, double h, std::uint32_t) { signBoard(cr, w, h); }},
      {"Kyltti2", 9, 37, [](cairo_t* cr, double w, double h, std::uint32_t) { post(cr, w, h); }},
      {"Hot1", 54, 58, [](cairo_t* cr, double w, double h, std::uint32_t) { kiosk(cr, w, h); }},
  };
  for (const Object& o : objects) {
    // The stream is keyed by the object's name, and its first draw, cut to 32 bits, is the seed
    // handed to the drawer.
    jobs.push_back({o.name, [o](Installation& inst) {
                      Rng rng(inst.seed(), o.name);
                      Picture pic(o.w, o.h);
                      // The canvas is o.w × o.h and the same size goes to draw, so every drawer
                      // lays itself out from w and h rather than fixed pixel sizes, except where
                      // it uses absolute offsets.
                      o.draw(pic.cr(), o.w, o.h, static_cast<std::uint32_t>(rng.next()));
                      saveSpritePair(inst, kDir + o.name + "V.bmp", kDir + o.name + "M.bmp", pic);
                    }});
  }
}

}  // namespace content
