// Sponsor logos (kuvat\sponsorit\<name>.jpg): invented firms; a sponsor's
// name is its logo's file name, and the logo rides on the car as a sticker,
// so each is a wide badge readable when small.
#include <cmath>
#include <string>

#include "content/Generator.h"
#include "content/Picture.h"
#include "content/Rng.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

namespace {

// The emblem is centred at x 34 and the word starts at x 60, and the word must fit kW - 70 = 130
// px.
constexpr int kW = 200, kH = 80;

// shape selects 0 rounded rectangle, 1 ellipse, 2 slanted quadrilateral, anything else a plain
// rectangle; icon selects a case in emblem(), where anything past 6 is a star.
struct Sponsor {
  const char* name;   // file name and the logo's word
  std::uint32_t bg, fg, accent;
  int shape;          // badge form
  int icon;           // emblem beside the word
};

const Sponsor kSponsors[] = {
    {"Karhuöljy", 0x1a1a1a, 0xf0c020, 0xc02020, 0, 0},
    {"Pikapesu", 0x2a6ad0, 0xffffff, 0x7ad0f0, 1, 1},
    {"Lumikko", 0xf4f4f0, 0x1a2a5a, 0x6a9ad0, 2, 2},
    {"Peltiseppä", 0x8a1c1c, 0xf4f0e0, 0x2a2a2a, 3, 3},
    {"Kipinä", 0xf0d020, 0x1a1a1a, 0xd02020, 0, 4},
    {"Ruuvikauppa", 0x2a7a3a, 0xffffff, 0xf0c020, 1, 3},
    {"Vauhtivakuutus", 0x1a3a7a, 0xffffff, 0xd0d0d0, 2, 5},
    {"Salamalasi", 0x0a0a14, 0x7ad0ff, 0xf0f0ff, 3, 4},
    {"Hirvikumi", 0xe86a10, 0x1a1a1a, 0xffffff, 0, 2},
    {"Tervapata", 0x3a2414, 0xe8c890, 0xc08040, 1, 1},
    {"Kolmoskaasu", 0xc01c1c, 0xffffff, 0x1a1a1a, 2, 6},
    {"Revontuli", 0x101a3a, 0x60f0a0, 0xb070f0, 3, 7},
    {"Jarrumestari", 0xd8d8d4, 0xc01c1c, 0x1a1a1a, 0, 6},
    {"Ukkosvirta", 0x2a2a30, 0xf0e020, 0x7ab0ff, 1, 4},
};

// Fills the whole canvas first so corners outside the badge shape get that colour. It then builds
// the shape path, fills it with a vertical gradient lightened at the top and darkened at the
// bottom, and outlines it in the accent.
void badge(cairo_t* cr, const Sponsor& s) {
  Color bg = Color::hex(s.bg), accent = Color::hex(s.accent);
  fillRect(cr, 0, 0, kW, kH, Color::hex(0xffffff));
  switch (s.shape) {
    case 0:
      roundRect(cr, 3, 3, kW - 6, kH - 6, 10);
      break;
    case 1:
      ellipse(cr, kW / 2.0, kH / 2.0, kW / 2.0 - 3, kH / 2.0 - 3);
      break;
    case 2:
      polygon(cr, {{14, 4}, {kW - 2, 4}, {kW - 14, kH - 4}, {2, kH - 4}});
      break;
    default:
      cairo_rectangle(cr, 2, 2, kW - 4, kH - 4);
      break;
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
  stop(g, 0, bg.lighter(0.25));
  stop(g, 0.5, bg);
  stop(g, 1, bg.darker(0.35));
  cairo_set_source(cr, g);
  // fill_preserve keeps the shape path so the stroke below outlines exactly the same form.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, accent);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void emblem(cairo_t* cr, int icon, double cx, double cy, const Color& c, const Color& accent) {
  set(cr, c);
  switch (icon) {
    case 0:  // a bear's head
      ellipse(cr, cx, cy + 2, 14, 12);
      ellipse(cr, cx - 11, cy - 9, 5, 5);
      ellipse(cr, cx + 11, cy - 9, 5, 5);
      cairo_fill(cr);
      ellipse(cr, cx, cy + 7, 6, 4);
      set(cr, accent);
      cairo_fill(cr);
      break;
    case 1:  // a drop
      cairo_move_to(cr, cx, cy - 16);
      cairo_curve_to(cr, cx + 12, cy - 2, cx + 12, cy + 14, cx, cy + 14);
      cairo_curve_to(cr, cx - 12, cy + 14, cx - 12, cy - 2, cx, cy - 16);
      cairo_fill(cr);
      break;
    case 2:  // a tyre
      cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
      set(cr, accent);
      cairo_fill(cr);
      break;
    case 3:  // a spanner
      // save/restore limits the translate and rotate to the spanner, so drawing after this case
      // isn't rotated.
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, -0.7);
      cairo_rectangle(cr, -3, -4, 26, 8);
      cairo_arc(cr, -8, 0, 9, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, -12, 0, 4.5, 0, 2 * M_PI);
      set(cr, accent);
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    case 4:  // lightning
      polygon(cr, {{cx + 4, cy - 17}, {cx - 9, cy + 2}, {cx - 1, cy + 2}, {cx - 5, cy + 17}, {cx + 9, cy - 3}, {cx + 1, cy - 3}});
      cairo_fill(cr);
      break;
    case 5:  // a shield
      polygon(cr, {{cx - 13, cy - 14}, {cx + 13, cy - 14}, {cx + 13, cy + 2}, {cx, cy + 16}, {cx - 13, cy + 2}});
      cairo_fill(cr);
      polygon(cr, {{cx - 2, cy - 14}, {cx + 2, cy - 14}, {cx + 2, cy + 13}, {cx - 2, cy + 13}});
      set(cr, accent);
      cairo_fill(cr);
      break;
    case 6:  // a chequered flag
      // A 4 × 3 grid of 7 px cells whose colour alternates with (i + j) parity.
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
          fillRect(cr, cx - 14 + i * 7, cy - 12 + j * 7, 7, 7, (i + j) % 2 ? accent : c);
      break;
    default:  // a star
      // new_path drops any leftover path. Ten points alternate between radius 16 and 7 every 36°,
      // starting straight up, tracing a five-pointed star.
      cairo_new_path(cr);
      for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 7 : 16;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      }
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
  }
}

Picture logo(const Sponsor& s, std::uint32_t seed) {
  Picture pic(kW, kH);
  cairo_t* cr = pic.cr();
  badge(cr, s);
  Color fg = Color::hex(s.fg), accent = Color::hex(s.accent);
  emblem(cr, s.icon, 34, kH / 2.0, fg, accent);
  // The word, fitted to the room beside the emblem.
  std::string word = s.name;
  double size = 30;
  while (textWidth(cr, "Liberation Sans", size, true, word, true) > kW - 70 && size > 10) size -= 1;
  // A shadow copy offset 1.5 px down and right is drawn first. The baseline kH/2 + 0.36 × size
  // moves with the size, e.g. size 30 puts it at 40 + 10.8 = 50.8.
  text(cr, "Liberation Sans", size, true, 60 + 1.5, kH / 2.0 + size * 0.36 + 1.5, word, Color{0, 0, 0, 0.35},
       Align::Left, true);
  text(cr, "Liberation Sans", size, true, 60, kH / 2.0 + size * 0.36, word, fg, Align::Left, true);
  // An underline swoosh in the accent colour.
  cairo_move_to(cr, 60, kH / 2.0 + size * 0.55);
  cairo_curve_to(cr, 100, kH / 2.0 + size * 0.75, 150, kH / 2.0 + size * 0.5, kW - 16, kH / 2.0 + size * 0.58);
  set(cr, accent);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  grain(pic, 0.02, seed);
  return pic;
}

}  // namespace

void addSponsorJobs(Jobs& jobs) {
  for (const Sponsor& s : kSponsors) {
    std::string path = std::string("kuvat/sponsorit/") + s.name + ".jpg";
    // Capturing s by reference holds up because kSponsors has static storage and outlives every
    // job. The stream is keyed by the path, and its first draw, cut to 32 bits, seeds the logo.
    jobs.push_back({path, [path, &s](Installation& inst) {
                      Rng rng(inst.seed(), path);
                      save(inst, path, logo(s, static_cast<std::uint32_t>(rng.next())));
                    }});
  }
}

}  // namespace content
