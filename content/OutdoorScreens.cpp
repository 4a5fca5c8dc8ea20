// Backgrounds set outdoors: the drag strip at dusk (start screen), by day
// (competitions, venue announcement), the paddock of a race day and a night
// meet of street racers (challenges).
#include <cmath>

#include "content/CarArt.h"
#include "content/Noise.h"
#include "content/Outdoor.h"
#include "content/Paint.h"
#include "content/Props.h"
#include "content/Screens.h"
#include "content/Texture.h"

namespace content {

namespace {

// The transform placeAt sets stands the car's origin on the ground at (x, 0, z); the save and
// restore keep that transform from reaching whatever is drawn next.
void rearCar(cairo_t* cr, const Projection& p, double x, double z, const CarLook& car) {
  cairo_save(cr);
  placeAt(cr, p, x, 0, z);
  drawCarRear(cr, car);
  cairo_restore(cr);
}

// The strip with its treelines, stands and lights, shared by the scenes.
Projection stripScene(Picture& pic, std::uint32_t seed, const Sky& sky, bool dusk, double vanishY,
                      double focal) {
  // Builds a drag-strip landscape with concrete launch pads to 30 m, paints it, then lays
  // treelines and guard walls over it; dusk scenes get a little more haze (0.006 against 0.004 per
  // metre).
  Landscape land;
  land.sky = sky;
  land.vanishY = vanishY;
  land.focal = focal;
  land.eyeHeight = 1.7;
  land.haze = dusk ? 0.006 : 0.004;
  land.ground = dragStrip(30, seed, dusk);
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  // hy is the horizon's pixel row from the projection; the treelines stand 1 or 2 px below it so
  // their bases cover the seam between sky and ground.
  double hy = p.cy;
  Color far = dusk ? Color::hex(0x1c2630) : Color::hex(0x40604a);
  Color near = dusk ? Color::hex(0x10161a) : Color::hex(0x2a4530);
  // The far line spans the whole width at 5% of the picture height, while the two nearer lines
  // leave a gap from 42% to 60% of the width, around the default vanishing point at half the width
  // where the strip runs off.
  spruceLine(cr, 0, pic.width(), hy + 1, pic.height() * 0.05, far, seed + 1);
  spruceLine(cr, 0, pic.width() * 0.42, hy + 2, pic.height() * 0.09, near, seed + 2);
  spruceLine(cr, pic.width() * 0.6, pic.width(), hy + 2, pic.height() * 0.08, near, seed + 3);
  // Concrete guard walls along both sides.
  for (double side : {-1.0, 1.0}) {
    // Each wall is a quad at x = ±8.7 m from 2 m to 900 m deep and 0.9 m high; its four corners
    // are projected separately, so it narrows towards the horizon, and it is drawn after the trees
    // so it covers their feet.
    double x = side * 8.7;
    cairo_move_to(cr, p.px(x, 2.0), p.py(0, 2.0));
    cairo_line_to(cr, p.px(x, 900), p.py(0, 900));
    cairo_line_to(cr, p.px(x, 900), p.py(0.9, 900));
    cairo_line_to(cr, p.px(x, 2.0), p.py(0.9, 2.0));
    cairo_close_path(cr);
    set(cr, dusk ? Color::hex(0x8a8884) : Color::hex(0xd8d4cc));
    cairo_fill(cr);
  }
  return p;
}

}  // namespace

Picture startScreen(std::uint32_t seed) {
  Picture pic(800, 600);
  // The aggregate order is zenith, horizon, cloudiness, cloud colour; the later fields are set by
  // hand after it.
  Sky sky{Color::hex(0x1a2448), Color::hex(0xe88a50), 0.35, Color::hex(0xd08070)};
  sky.sunGlow = {1, 0.55, 0.25, 0.6};
  sky.sunX = 0.55;
  Projection p = stripScene(pic, seed, sky, true, 0.47, 520);
  cairo_t* cr = pic.cr();
  grandstand(cr, p, 11, 20, 90, 4.5, seed + 4);
  floodlight(cr, p, -11, 35, 14, true);
  floodlight(cr, p, -11, 90, 14, true);
  floodlight(cr, p, 12, 110, 14, true);
  startTree(cr, p, 0, 9, 2);
  CarLook left{BodyStyle::Fastback, Color::hex(0xc81c1c)};
  left.wideTyres = true;
  left.stripe = true;
  left.spoiler = true;
  CarLook right{BodyStyle::Coupe, Color::hex(0x1c48b0)};
  right.wideTyres = true;
  right.stripeColor = Color::hex(0xf0d020);
  right.stripe = true;
  rearCar(cr, p, 4.0, 7.0, right);
  rearCar(cr, p, -4.0, 7.0, left);
  // Tyre smoke behind the left car.
  for (int i = 0; i < 40; ++i) {
    // Each puff takes three hash2 values for index i, channels 0, 1 and 2, for its offset across
    // (spread over 3.2 m around x = -4), its height and its radius, so the same seed gives the
    // same smoke; at depth 6.6 the puffs lie just in front of the cars at 7 m and draw over them.
    double x = p.px(-4.0 + (hash2(i, 0, seed) - 0.5) * 3.2, 6.6);
    double y = p.py(0.3 + hash2(i, 1, seed) * 1.2, 6.6);
    glow(cr, x, y, 30 + 40 * hash2(i, 2, seed), Color{0.85, 0.85, 0.88, 0.12});
  }
  // A dark, soft-edged shade where the start screen prints its settings
  // (name, difficulty, start money, year), so the yellow values do not sit on
  // the lit start-light tree.
  for (int i = 0; i < 6; ++i) {
    // Six nested rounded rectangles, outermost first: grow runs 6 down to 1, so i = 0 covers (182,
    // 122) to 368 x 172 with radius 16 at alpha 0.06, and only the innermost (grow 1) is dark at
    // 0.55, which fades the edge out softly.
    double grow = 6 - i;
    roundRect(cr, 188 - grow, 128 - grow, 356 + 2 * grow, 160 + 2 * grow, 10 + grow);
    cairo_set_source_rgba(cr, 0.04, 0.05, 0.09, i == 5 ? 0.55 : 0.06);
    cairo_fill(cr);
  }
  // Grain and vignette come last so they lie over every element, the shade included.
  grain(pic, 0.04, seed + 9);
  vignette(pic, 0.6);
  return pic;
}

Picture competitions(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Sky sky{Color::hex(0x3a6ab0), Color::hex(0xc8dcec), 0.5};
  // By day, with a lower focal length (420) and the horizon at mid height; lit = 4 shows the green
  // lamp.
  Projection p = stripScene(pic, seed, sky, false, 0.5, 420);
  cairo_t* cr = pic.cr();
  grandstand(cr, p, -11, 15, 70, 4.5, seed + 4);
  grandstand(cr, p, 11, 25, 80, 4.0, seed + 5);
  floodlight(cr, p, 12, 20, 13, false);
  startTree(cr, p, 0, 12, 4);
  grain(pic, 0.035, seed + 9);
  vignette(pic, 0.5);
  return pic;
}

// Builds its own landscape instead of using stripScene, so this scene has no guard walls, pads end
// at 20 m and birches stand at both edges.
Picture venueAnnouncement(std::uint32_t seed) {
  Picture pic(800, 600);
  Sky sky{Color::hex(0x4a7ac0), Color::hex(0xdce8f0), 0.6};
  Landscape land;
  land.sky = sky;
  land.vanishY = 0.5;
  land.focal = 520;
  land.haze = 0.004;
  land.ground = dragStrip(20, seed, false);
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  spruceLine(cr, 0, 800, p.cy + 1, 40, Color::hex(0x3a5a42), seed + 1);
  birchLine(cr, 560, 800, p.cy + 3, 70, Color::hex(0x5a8a3a), seed + 2);
  birchLine(cr, 0, 220, p.cy + 3, 60, Color::hex(0x5a8a3a), seed + 3);
  grandstand(cr, p, 11, 18, 60, 3.5, seed + 4);
  startTree(cr, p, 0, 10, 0);
  CarLook car{BodyStyle::Saloon, Color::hex(0xe0e0e4)};
  car.wideTyres = true;
  rearCar(cr, p, -4, 8, car);
  grain(pic, 0.035, seed + 9);
  vignette(pic, 0.45);
  return pic;
}

Picture nightMeet(std::uint32_t seed) {
  Picture pic(800, 600);
  Sky sky{Color::hex(0x05070e), Color::hex(0x1c2434), 0.2, Color::hex(0x202a3a)};
  Landscape land;
  land.sky = sky;
  land.vanishY = 0.42;
  land.focal = 480;
  land.haze = 0.02;
  land.ground = [seed](double x, double z) {
    double n = fbm(static_cast<float>(x * 0.4), static_cast<float>(z * 0.4), 4, seed);
    // Brightness k is asphalt noise around 0.2; the bay lines sit where x is within 0.06 m of a
    // multiple of 2.8 m, and fmod(z, 14) < 5 makes them 5 m long repeating every 14 m.
    double k = 0.2 + 0.12 * n;
    // Parking bay lines.
    if (std::fabs(std::remainder(x, 2.8)) < 0.06 && std::fmod(z, 14.0) < 5.0) k = 0.75;
    // Pools of street light.
    double pool = std::exp(-(std::pow(std::remainder(x, 16.0), 2) + std::pow(std::remainder(z, 20.0), 2)) / 30.0);
    // The pool is a Gaussian around every multiple of 16 m in x and 20 m in z: at its centre pool
    // = 1, multiplying red, green and blue by 3.2, 2.8 and 2.2 for a warm tint, and about 5.5 m
    // away (squared distance 30) it falls to 1/e.
    return Color{k * (1 + pool * 2.2), k * (1 + pool * 1.8), k * (1 + pool * 1.2), 1};
  };
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  // The shop front spans x 470 to 670 and rises 40 px above the horizon, with a lit window strip
  // and a glow centred on it.
  spruceLine(cr, 0, 800, p.cy + 1, 30, Color::hex(0x080a0e), seed + 1);
  // A lit shop front on the horizon.
  cairo_rectangle(cr, 470, p.cy - 40, 200, 42);
  set(cr, Color::hex(0x20242c));
  cairo_fill(cr);
  cairo_rectangle(cr, 480, p.cy - 26, 180, 18);
  set(cr, Color::hex(0xf0e0a0));
  cairo_fill(cr);
  glow(cr, 570, p.cy - 17, 140, Color{1, 0.9, 0.6, 0.25});
  for (double x : {-8.0, 8.0})
    for (double z : {20.0, 40.0}) {
      // Four 6 m lamp posts at x = ±8 m and z = 20 or 40 m; the glow radius 60 * 20 / z shrinks
      // with depth, 60 px at 20 m and 30 px at 40 m.
      double px = p.px(x, z), top = p.py(6, z);
      cairo_move_to(cr, px, p.py(0, z));
      cairo_line_to(cr, px, top);
      set(cr, Color::hex(0x30343a));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      glow(cr, px, top, 60 * 20 / z, Color{1, 0.8, 0.5, 0.6});
    }
  CarLook a{BodyStyle::Coupe, Color::hex(0x101418)};
  a.wideTyres = true;
  CarLook b{BodyStyle::Fastback, Color::hex(0x8a1010)};
  b.stripe = true;
  // Each tuple holds its own CarLook; the tail-light glows at ±0.7 m and 0.8 m up are drawn after
  // the car so they lie on top of it.
  for (auto [x, z, car] : {std::tuple{-3.0, 11.0, a}, std::tuple{3.2, 13.0, b}}) {
    cairo_save(cr);
    placeAt(cr, p, x, 0, z);
    drawCarRear(cr, car);
    cairo_restore(cr);
    // Tail lights glow.
    glow(cr, p.px(x - 0.7, z), p.py(0.8, z), 50, Color{1, 0.1, 0.1, 0.35});
    glow(cr, p.px(x + 0.7, z), p.py(0.8, z), 50, Color{1, 0.1, 0.1, 0.35});
  }
  grain(pic, 0.06, seed + 9);
  vignette(pic, 0.6);
  return pic;
}

Picture raceDay(std::uint32_t seed) {
  Picture pic(800, 600);
  Sky sky{Color::hex(0x27386a), Color::hex(0xc07a60), 0.45, Color::hex(0x9a7890)};
  sky.sunGlow = {1, 0.6, 0.3, 0.4};
  sky.sunX = 0.3;
  // A lower horizon (vanishY 0.36) leaves more of the picture to ground and stands.
  Projection p = stripScene(pic, seed, sky, true, 0.36, 460);
  cairo_t* cr = pic.cr();
  grandstand(cr, p, -11, 14, 80, 4.5, seed + 4);
  grandstand(cr, p, 11, 14, 80, 4.5, seed + 5);
  floodlight(cr, p, -12, 25, 14, true);
  floodlight(cr, p, 12, 45, 14, true);
  startTree(cr, p, 0, 14, 1);
  // Grain is added before the 35% black overlay so it is dimmed along with the scene, and the
  // vignette follows to darken the corners further.
  grain(pic, 0.04, seed + 9);
  // The bracket is printed over this: keep it dark and calm.
  cairo_rectangle(cr, 0, 0, 800, 600);
  set(cr, Color{0, 0, 0, 0.35});
  cairo_fill(cr);
  vignette(pic, 0.6);
  return pic;
}

}  // namespace content
