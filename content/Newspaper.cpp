// The newspaper's photographs (kuvat\lehti): the front-page race pictures
// kisa1..15 and the pictures of the second stories, all 320 x 240 with the
// slightly faded colour and grain of newsprint.
#include <cmath>
#include <functional>
#include <string>

#include "content/CarArt.h"
#include "content/Generator.h"
#include "content/Materials.h"
#include "content/Noise.h"
#include "content/Outdoor.h"
#include "content/PartArt.h"
#include "content/Props.h"
#include "content/Rng.h"
#include "content/Room.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

namespace {

// Every newspaper picture is 320 × 240 pixels, and the layout numbers below are in these pixels.
constexpr int kW = 320, kH = 240;
const std::string kDir = "kuvat/lehti/";

// One palette shared by car paint, clothes and tents.
const std::uint32_t kPaints[] = {0xb81c1c, 0x1c48a8, 0xe8e8e0, 0x1a1a1a, 0xe0b020, 0x2a7a3a, 0x7a2a8a, 0xd86a1a, 0x8a8e94};

// The draws come in a fixed order, style, paint, stripe, spoiler and then chrome, so a seed always
// gives the same car; a Classic is always chrome and skips the last draw, because || stops before
// rng.chance.
CarLook randomCar(Rng& rng) {
  static const BodyStyle styles[] = {BodyStyle::Saloon, BodyStyle::Coupe, BodyStyle::Fastback, BodyStyle::Hatch,
                                     BodyStyle::Sports, BodyStyle::Estate, BodyStyle::Classic, BodyStyle::Pickup};
  CarLook car{rng.pick(styles), Color::hex(rng.pick(kPaints))};
  car.stripe = rng.chance(0.35);
  car.spoiler = rng.chance(0.3);
  car.chrome = car.style == BodyStyle::Classic || rng.chance(0.2);
  return car;
}

// Newsprint: colours drawn towards grey, a little contrast, grain.
void newsprint(Picture& pic, std::uint32_t seed) {
  // Pixels are edited in place as 32-bit words with red in bits 16 to 23, green in 8 to 15 and
  // blue in 0 to 7; rows are stridePixels apart rather than width apart.
  std::uint32_t* px = pic.beginPixels();
  int stride = pic.stridePixels();
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) {
      std::uint32_t& p = px[y * stride + x];
      double r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      double l = 0.3 * r + 0.59 * g + 0.11 * b;
      // The grain, up to ±11, comes from a hash of position and seed and is the same for all three
      // channels, so it is grey.
      double n = (hash2(x, y, seed) - 0.5) * 22;
      auto ch = [&](double v) {
        // Each channel keeps 72% of its distance from the luma l, then contrast 1.08 about 128 is
        // applied and the grain added; a pure red pixel, l = 76.5, becomes red 211 with green and
        // blue 13 before grain.
        v = l + (v - l) * 0.72;
        v = (v - 128) * 1.08 + 128 + n;
        return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0));
      };
      p = 0xFF000000u | (ch(r) << 16) | (ch(g) << 8) | ch(b);
    }
  pic.endPixels();
  // The vignette goes on after the grain, over the finished picture.
  vignette(pic, 0.35);
}

// Two draws always, for horizon and focal length, and a third for the sky only by day; callers
// that replace the sky have still spent these draws.
Landscape outdoors(Rng& rng, bool evening) {
  Landscape land;
  land.vanishY = rng.range(0.38, 0.5);
  land.focal = rng.range(260, 340);
  land.haze = 0.008;
  if (evening) {
    land.sky = {Color::hex(0x22306a), Color::hex(0xe0905a), 0.4, Color::hex(0xc08070)};
    land.sky.sunGlow = {1, 0.6, 0.3, 0.5};
  } else {
    land.sky = {Color::hex(0x4a7ac0), Color::hex(0xd8e6f0), rng.range(0.2, 0.7)};
  }
  return land;
}

void carAt(cairo_t* cr, const Projection& p, double x, double z, const CarLook& car, bool rear) {
  // save and restore confine placeAt's transform to this one car.
  cairo_save(cr);
  placeAt(cr, p, x, 0, z);
  if (rear)
    drawCarRear(cr, car);
  else
    drawCarSide(cr, car);
  cairo_restore(cr);
}

// A drag race photograph; the seed picks the view, the light and the cars.
Picture raceShot(int n, std::uint32_t seed) {
  Picture pic(kW, kH);
  Rng rng(seed);
  // n picks the light and the view: n % 4 == 3 is evening and n % 3 the view, so kisa7 is an
  // evening side shot and kisa6 a daytime view down the strip.
  bool evening = n % 4 == 3;
  Landscape land = outdoors(rng, evening);
  int view = n % 3;
  cairo_t* cr = pic.cr();
  if (view == 0) {
    // Down the strip from behind the start line.
    land.ground = dragStrip(25, seed, evening);
    land.eyeHeight = 1.4;
    Projection p = renderLandscape(pic, land, seed);
    spruceLine(cr, 0, kW, p.cy + 1, 22, Color::hex(0x2a3a2e), seed + 1);
    grandstand(cr, p, 10, 15, 70, 4, seed + 2);
    startTree(cr, p, 0, 14, rng.between(1, 4));
    CarLook a = randomCar(rng), b = randomCar(rng);
    a.wideTyres = b.wideTyres = true;
    // Both cars are seen from behind, in the lanes at x = -4 and 4, somewhere 8 to 16 m ahead.
    carAt(cr, p, -4, rng.range(8, 16), a, true);
    carAt(cr, p, 4, rng.range(8, 16), b, true);
  } else {
    // From the side of the strip: the cars flash past, a grandstand behind.
    land.ground = [g = meadow(Color::hex(0x5a7a3a), seed)](double x, double z) {
      if (z > 9 && z < 20) return Color::hex(0x555558).mix(Color::hex(0x3a3a3c), std::fmod(z, 5.0) < 0.4 ? 0.5 : 0.0);
      if (z >= 20 && z < 20.8) return Color::hex(0xd0ccc4);
      return g(x, z);
    };
    Projection p = renderLandscape(pic, land, seed);
    spruceLine(cr, 0, kW, p.cy + 1, 26, Color::hex(0x2a3a2e), seed + 1);
    double scale = p.scale(22);
    for (int i = 0; i < 60; ++i) {  // the crowd behind the far barrier
      // Each spectator stands on the line at depth 22, just beyond the pale strip, raised by up to
      // 1.8 of that depth's scale to stagger the rows.
      double x = rng.range(0, kW), y = p.py(0, 22) - rng.range(0, 3) * scale * 0.6;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      person(cr, 1.7 * scale, Color::hex(rng.pick(kPaints)), Color::hex(0x2a3040), Color::hex(0xe0b8a0), seed + i);
      cairo_restore(cr);
    }
    CarLook a = randomCar(rng), b = randomCar(rng);
    a.wideTyres = b.wideTyres = true;
    double shift = rng.range(-3, 3);
    // The far car b is drawn first, at 17 m, and the near car a over it at 12 m; view 1 puts b 1.5
    // m right of a, view 2 puts it 1 m left.
    carAt(cr, p, shift + (view == 1 ? 1.5 : -1.0), 17, b, false);
    carAt(cr, p, shift, 12, a, false);
    // Speed: smoke behind the near car.
    for (int i = 0; i < 25; ++i)
      glow(cr, p.px(shift - 2.4 - rng.range(0, 4), 12), p.py(rng.range(0.1, 0.8), 12), rng.range(8, 22),
           Color{0.9, 0.9, 0.92, 0.18});
  }
  newsprint(pic, seed + 9);
  return pic;
}

// A small room for indoor stories (shop, show hall, office).
Projection smallRoom(Picture& pic, std::uint32_t seed, Color wall, Surface floor, bool dark = false) {
  // A room 10 m wide, 4 m high and 12 m deep; dark rooms get a plain dark ceiling and three times
  // the fog, and all three walls get the same paint, 30% darker below 1 m.
  Room room;
  room.width = 10;
  room.height = 4;
  room.depth = 12;
  room.focal = 200;
  room.vanishY = 0.42;
  room.fog = dark ? 0.12 : 0.04;
  room.floor = std::move(floor);
  room.ceiling = dark ? plainCeiling(Color::hex(0x202228), seed) : tubeCeiling(Color::hex(0xc8c8c4), 3, seed);
  room.leftWall = room.rightWall = room.backWall = paintedWall(wall.darker(0.3), wall, 1.0, seed + 1);
  return renderRoom(pic, room);
}

void spotlight(cairo_t* cr, double x, double y, double r, const Color& c) {
  // A triangle from the top edge at x down to a base 2r wide at y, filled with a gradient from 5%
  // opacity at the top to 30% at the base.
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x - r, y);
  cairo_line_to(cr, x + r, y);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, y);
  stop(g, 0, c.alpha(0.05));
  stop(g, 1, c.alpha(0.3));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A show hall: a car (or an engine) on a stage under coloured lights and
// an audience in front; `kind` 0 a car on show, 1 an engine unveiled, 2
// presenters beside a car.
Picture showHall(std::uint32_t seed, int kind) {
  Picture pic(kW, kH);
  Rng rng(seed);
  static const std::uint32_t lights[] = {0xfff0d0, 0xa0c0ff, 0xffa0d0, 0xc0ffc0, 0xffd080};
  Color light = Color::hex(rng.pick(lights));
  Color wall = Color::hex(0x2a2a38).mix(light, 0.12);
  Projection p = smallRoom(pic, seed, wall, tileFloor(Color::hex(0x3a3a40), Color::hex(0x2a2a30), 1.0, seed), true);
  cairo_t* cr = pic.cr();
  // A backdrop curtain with folds, and the stage.
  for (int i = 0; i < 32; ++i) {
    double x = i * 10.0;
    fillH(cr, x, 0, 10, p.py(0.4, 9.8), wall.darker(0.3), wall.lighter(0.15));
  }
  // The stage; everything set on it below is placed at height 0.4.
  box(cr, p, -3.5, 0, 7, 7, 0.4, 3, Color::hex(0x3a1a1a).mix(light, 0.1));
  int spots = rng.between(2, 4);
  // Spots are spread evenly and jittered by up to 20 px: with 3 of them the centres lie near 53,
  // 160 and 267.
  for (int i = 0; i < spots; ++i) spotlight(cr, kW * (i + 0.5) / spots + rng.range(-20, 20), p.py(0.4, 8.5), 55, light);
  if (kind == 1) {  // an engine on a plinth
    box(cr, p, -0.7, 0.4, 8, 1.4, 0.7, 1, Color::hex(0x1a1a1a));
    cairo_save(cr);
    // The engine is drawn in its own units, scaled by 0.55 and shifted so that its local point
    // (85, 140) falls on c, at height 1.1 and depth 8.
    Pt c{p.px(0, 8), p.py(1.1, 8)};
    double k = 0.55;
    cairo_translate(cr, c.x - 85 * k, c.y - 140 * k);
    cairo_scale(cr, k, k);
    metalBox(cr, 30, 70, 110, 62, 4, metal::iron.lighter(0.2));
    metalBox(cr, 36, 44, 98, 28, 4, metal::alu);
    metalBox(cr, 40, 30, 90, 16, 6, metal::red);
    cairo_restore(cr);
  } else {
    cairo_save(cr);
    // With presenters the car moves to x 1.2, leaving the stage to its left for them.
    placeAt(cr, p, kind == 2 ? 1.2 : rng.range(-0.8, 0.8), 0.4, 8.4);
    drawCarSide(cr, randomCar(rng));
    cairo_restore(cr);
  }
  if (kind == 2) {  // presenters in evening dress
    int n = rng.between(1, 3);
    for (int i = 0; i < n; ++i) {
      cairo_save(cr);
      // Presenters stand 0.8 m apart from x -2.4, at depth 8 on the stage.
      cairo_translate(cr, p.px(-2.4 + i * 0.8, 8.0), p.py(0.4, 8.0));
      static const std::uint32_t dresses[] = {0xb01030, 0x1a1a1a, 0xe8e0d0, 0x2a3a8a, 0xd0a020};
      person(cr, 1.72 * p.scale(8.0), Color::hex(rng.pick(dresses)), Color::hex(rng.pick(dresses)),
             Color::hex(0xf0c8a8), seed + i);
      cairo_restore(cr);
    }
  }
  // The audience's heads and shoulders in the foreground.
  for (int i = 0; i < 14; ++i) {
    // Fourteen people 24 px apart with a little jitter span the width; the single set per person
    // also colours the shoulders, since cairo_fill keeps the source.
    double x = i * 24 + rng.range(-6, 6), y = kH - rng.range(0, 14);
    ellipse(cr, x, y - 16, 11, 13);
    set(cr, Color::hex(0x141418));
    cairo_fill(cr);
    roundRect(cr, x - 20, y - 4, 40, 30, 10);
    cairo_fill(cr);
  }
  newsprint(pic, seed + 9);
  return pic;
}

// A car show outdoors: classic cars parked on a field, people among them.
Picture outdoorShow(std::uint32_t seed) {
  Picture pic(kW, kH);
  Rng rng(seed);
  Landscape land = outdoors(rng, false);
  land.ground = meadow(Color::hex(0x5f8a3c), seed);
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  spruceLine(cr, 0, kW, p.cy + 1, 22, Color::hex(0x2a3a2e), seed + 1);
  birchLine(cr, kW * 0.6, kW, p.cy + 2, 34, Color::hex(0x5a8a3a), seed + 2);
  // A marquee.
  double mx = p.px(6, 26), my = p.py(0, 26), ms = p.scale(26);
  polygon(cr, {{mx - 4 * ms, my - 2.6 * ms}, {mx, my - 3.8 * ms}, {mx + 4 * ms, my - 2.6 * ms}});
  set(cr, Color::hex(0xf0f0ea));
  cairo_fill(cr);
  fillRect(cr, mx - 4 * ms, my - 2.6 * ms, 8 * ms, 2.6 * ms, Color::hex(0xe8e8e0).darker(0.1));
  for (int i = 0; i < 5; ++i) {
    double z = rng.range(12, 24);
    CarLook car = randomCar(rng);
    // Chrome and style are overridden after randomCar has made its draws, so each car spends
    // randomCar's draws plus one for the style.
    car.chrome = true;
    car.style = rng.chance(0.5) ? BodyStyle::Classic : BodyStyle::Fastback;
    carAt(cr, p, rng.range(-9, 9), z, car, false);
  }
  for (int i = 0; i < 10; ++i) {
    double z = rng.range(9, 16);
    cairo_save(cr);
    cairo_translate(cr, p.px(rng.range(-9, 9), z), p.py(0, z));
    person(cr, 1.75 * p.scale(z), Color::hex(rng.pick(kPaints)), Color::hex(0x2a3040), Color::hex(0xe8c0a0), seed + i);
    cairo_restore(cr);
  }
  newsprint(pic, seed + 9);
  return pic;
}

// A street or yard scene with parked cars (repair shop, car park, scrapyard,
// traffic, night).
Picture streetScene(std::uint32_t seed, int kind) {
  Picture pic(kW, kH);
  Rng rng(seed);
  // kind 0 is a repair shop, 1 a car park seen from higher up, 2 a scrapyard, 3 night, 4 traffic;
  // any other kind, such as the 5 of the tie picture, is a plain road with three parked cars.
  bool night = kind == 3;
  Landscape land = outdoors(rng, false);
  if (night) {
    // The night sky replaces the one outdoors set, after outdoors has already spent its draws.
    land.sky = {Color::hex(0x04060c), Color::hex(0x182030), 0.1, Color::hex(0x202838)};
    land.haze = 0.03;
  }
  land.eyeHeight = kind == 1 ? 3.5 : 1.6;
  // The traffic road is 14 m wide instead of 8, and the scrapyard's verge is brown rather than
  // green.
  land.ground = road(kind == 4 ? 14 : 8, Color::hex(kind == 2 ? 0x7a6a4a : 0x5a7a3a), seed);
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  spruceLine(cr, 0, kW, p.cy + 1, 20, night ? Color::hex(0x080a0e) : Color::hex(0x2a3a2e), seed + 1);
  if (kind == 0 || kind == 1) {  // a building: repair shop or shopping centre
    // Repair shop: 150 px from x 150 with 2 dark doors 32 px high; shopping centre: 240 px from x
    // 40 with 6 windows 16 px high; openings are (w - 40) / n wide on a (w - 20) / n pitch, so the
    // shop's doors are 55 px every 65 px.
    double x0 = kind == 0 ? 150 : 40, w = kind == 0 ? 150 : 240;
    double top = p.cy - (kind == 0 ? 50 : 40), base = p.cy + 6;
    fillV(cr, x0, top, w, base - top, Color::hex(0xc8c0b0), Color::hex(0x9a9488));
    for (int i = 0; i < (kind == 0 ? 2 : 6); ++i) {
      double dx = x0 + 10 + i * (w - 20) / (kind == 0 ? 2 : 6);
      cairo_rectangle(cr, dx, base - (kind == 0 ? 32 : 16), (w - 40) / (kind == 0 ? 2 : 6), kind == 0 ? 32 : 16);
      set(cr, kind == 0 ? Color::hex(0x3a3a40) : Color::hex(0x8ab0c8));
      cairo_fill(cr);
    }
    fillRect(cr, x0, top, w, 6, kind == 0 ? Color::hex(0x2050a0) : Color::hex(0xc02020));
  }
  int cars = kind == 4 ? 10 : kind == 1 ? 12 : 3;
  for (int i = 0; i < cars; ++i) {
    CarLook car = randomCar(rng);
    if (kind == 2) {  // scrapyard: faded rust colours
      car.paint = Color::hex(rng.pick(kPaints)).mix(Color::hex(0x7a4a2a), 0.6);
      car.chrome = false;
    }
    // Traffic: two lanes at x ±1.8, one car every 2.5 m from 8 m on, the right-hand lane 1.2 m
    // further back, all seen from behind.
    double z = kind == 4 ? 8 + i * 2.5 : rng.range(8, 24);
    double x = kind == 4 ? (i % 2 ? 1.8 : -1.8) : rng.range(-12, 12);
    if (kind == 4) carAt(cr, p, x, z + (i % 2) * 1.2, car, true);
    else carAt(cr, p, x, z, car, kind != 2 && rng.chance(0.5));
  }
  if (night) {
    // Two lamp posts 5 m tall at depth 14, each with a warm glow at its top.
    for (double x : {-6.0, 7.0}) {
      double px = p.px(x, 14), top = p.py(5, 14);
      cairo_move_to(cr, px, p.py(0, 14));
      cairo_line_to(cr, px, top);
      set(cr, Color::hex(0x303038));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      glow(cr, px, top, 70, Color{1, 0.8, 0.45, 0.55});
    }
  }
  newsprint(pic, seed + 9);
  return pic;
}

// A weather map: Finland in green on the blue of the sea and its
// neighbours, with suns and clouds over the towns.
Picture weatherMap(std::uint32_t seed) {
  // The map itself is fixed; the seed decides only sun or cloud over each town, and the grain.
  Picture pic(kW, kH);
  cairo_t* cr = pic.cr();
  fillV(cr, 0, 0, kW, kH, Color::hex(0x3a6aa8), Color::hex(0x2a5080));
  fillRect(cr, 0, 0, kW, kH, Color::hex(0x6a8a6a, 0.35));  // the land around, faded
  // The border, as longitude and latitude, drawn with the north up.
  static const double border[][2] = {
      {28.0, 70.08}, {28.9, 69.0}, {28.5, 68.3}, {30.0, 67.7}, {29.2, 66.8}, {30.1, 65.7}, {29.8, 64.8},
      {30.5, 64.2}, {31.6, 62.9}, {29.6, 61.3}, {27.8, 60.5}, {26.5, 60.4}, {25.0, 60.15}, {23.0, 59.85},
      {22.3, 60.3}, {21.4, 60.8}, {21.5, 61.6}, {21.3, 62.4}, {21.6, 63.1}, {23.0, 63.9}, {24.5, 64.8},
      {25.4, 65.1}, {24.6, 65.7}, {24.1, 65.85}, {23.6, 66.6}, {23.8, 67.5}, {23.4, 68.0}, {22.3, 68.5},
      {20.6, 69.05}, {21.4, 69.3}, {23.0, 68.75}, {24.9, 68.6}, {25.8, 69.4}, {27.0, 69.9}};
  auto at = [](double lon, double lat) {
    // Longitude gets 21 × 0.44 ≈ 9.2 px per degree against 21.5 per degree of latitude, 0.44 being
    // about the cosine of 64° north; lon 25.8 is the middle column and lat 70.2 lies at y 10, so
    // Helsinki, (24.9, 60.2), lands near (152, 225).
    return Pt{kW / 2.0 + (lon - 25.8) * 21 * 0.44, 10 + (70.2 - lat) * 21.5};
  };
  std::vector<Pt> shape;
  for (const auto& b : border) shape.push_back(at(b[0], b[1]));
  cairo_save(cr);
  // The outline is clipped to so the land gradient fills only Finland; restore lifts the clip, and
  // the path is built again because cairo_clip consumes it.
  roundedPolygon(cr, shape, 1.5);
  cairo_clip(cr);
  fillV(cr, 0, 0, kW, kH, Color::hex(0x8ac060), Color::hex(0x4a8a3a));
  cairo_restore(cr);
  roundedPolygon(cr, shape, 1.5);
  set(cr, Color::hex(0xf0f0e0));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Rng rng(seed);
  // Helsinki, Tampere, Vaasa, Kuopio, Oulu, Rovaniemi.
  static const double towns[][2] = {{24.9, 60.2}, {23.8, 61.5}, {21.6, 63.1}, {27.7, 62.9}, {25.5, 65.0}, {25.7, 66.5}};
  for (const auto& t : towns) {
    Pt c = at(t[0], t[1]);
    // One draw per town: a sun, a glow under a yellow disc, or a cloud of three overlapping
    // ellipses filled together.
    if (rng.chance(0.5)) {
      glow(cr, c.x, c.y, 14, Color{1, 0.9, 0.2, 0.9});
      cairo_arc(cr, c.x, c.y, 6, 0, 2 * M_PI);
      set(cr, Color::hex(0xffd020));
      cairo_fill(cr);
    } else {
      for (int k = 0; k < 3; ++k) ellipse(cr, c.x + k * 7 - 7, c.y - (k == 1 ? 3 : 0), 7, 5.5);
      set(cr, Color::hex(0xe8ecf0));
      cairo_fill(cr);
    }
  }
  newsprint(pic, seed + 9);
  return pic;
}

// Close-up of a car boot with a hi-fi installation, or a wiring mess.
Picture hifi(std::uint32_t seed, int kind) {
  Picture pic(kW, kH);
  Rng rng(seed);
  cairo_t* cr = pic.cr();
  paintTexture(cr, concrete(kW, kH, Color::hex(0x3a3a42), seed));
  if (kind < 3) {  // speakers and an amplifier in a boot
    // kind 0 to 2 gives 1 to 3 woofers 95 px apart and centred: with 3 they sit at x 65, 160 and
    // 255.
    int woofers = kind + 1;
    for (int i = 0; i < woofers; ++i) {
      double cx = kW / 2.0 + (i - (woofers - 1) / 2.0) * 95, cy = 110;
      metalDisc(cr, cx, cy, 42, Color::hex(0x2a2a2e));
      cairo_arc(cr, cx, cy, 34, 0, 2 * M_PI);
      // The radial gradient's inner circle sits up and left of the centre, lighting the cone from
      // that side.
      cairo_pattern_t* g = cairo_pattern_create_radial(cx - 8, cy - 8, 2, cx, cy, 34);
      stop(g, 0, Color::hex(0x5a5a60));
      stop(g, 1, Color::hex(0x101012));
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      metalDisc(cr, cx, cy, 10, Color::hex(0x8a8e94));
    }
    metalBox(cr, 60, 175, 200, 40, 4, Color::hex(0x2050a0));
    for (int i = 0; i < 12; ++i) fillRect(cr, 70 + i * 15, 182, 6, 26, Color::hex(0x163a78));
  } else {  // a tangle of wires behind a dashboard
    for (int i = 0; i < 30; ++i) {
      static const std::uint32_t wires[] = {0xc02020, 0x202020, 0xe0c020, 0x2050c0, 0x30a040, 0xe0e0e0};
      // Each wire is a Bézier curve with all four points anywhere in the picture, in a random
      // colour and 2 to 5 px wide.
      cairo_move_to(cr, rng.range(0, kW), rng.range(0, kH));
      cairo_curve_to(cr, rng.range(0, kW), rng.range(0, kH), rng.range(0, kW), rng.range(0, kH), rng.range(0, kW),
                     rng.range(0, kH));
      set(cr, Color::hex(rng.pick(wires)));
      cairo_set_line_width(cr, rng.range(2, 5));
      cairo_stroke(cr);
    }
    metalBox(cr, 110, 90, 100, 50, 4, Color::hex(0x1a1a1a));
  }
  newsprint(pic, seed + 9);
  return pic;
}

// An old computer showing the game on its screen.
Picture computer(std::uint32_t seed) {
  // Only the wood texture and the grain depend on the seed; the screen shows a road between grass,
  // a centre line and a red and a blue car.
  Picture pic(kW, kH);
  cairo_t* cr = pic.cr();
  paintTexture(cr, wood(kW, kH, Color::hex(0x8a6a44), 30, false, seed));
  fillV(cr, 0, 0, kW, 150, Color::hex(0xd8d4c8), Color::hex(0xb8b4a8));
  roundRect(cr, 80, 20, 160, 130, 8);
  fillV(cr, 80, 20, 160, 130, Color::hex(0xe8e4d8), Color::hex(0xb8b4a8));
  roundRect(cr, 95, 32, 130, 100, 10);
  set(cr, Color::hex(0x101010));
  cairo_fill(cr);
  // The screen: a strip with two cars and grass.
  fillRect(cr, 100, 37, 40, 90, Color::hex(0x3a7a30));
  fillRect(cr, 180, 37, 40, 90, Color::hex(0x3a7a30));
  fillRect(cr, 140, 37, 40, 90, Color::hex(0x505054));
  fillRect(cr, 159, 37, 2, 90, Color::hex(0xe0e0e0));
  roundRect(cr, 145, 60, 11, 16, 2);
  set(cr, Color::hex(0xc02020));
  cairo_fill(cr);
  roundRect(cr, 164, 80, 11, 16, 2);
  set(cr, Color::hex(0x2050c0));
  cairo_fill(cr);
  glow(cr, 160, 82, 70, Color{0.7, 0.9, 1, 0.12});
  roundRect(cr, 60, 170, 200, 40, 4);  // keyboard
  fillV(cr, 60, 170, 200, 40, Color::hex(0xe0dcd0), Color::hex(0xb0aca0));
  set(cr, Color::hex(0x8a867c));
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 16; ++k) cairo_rectangle(cr, 66 + k * 12, 175 + r * 11, 9, 8);
  cairo_fill(cr);
  newsprint(pic, seed + 9);
  return pic;
}

// An airbrushed panther leaping across a dark bonnet, lit from behind.
Picture panther(std::uint32_t seed) {
  Picture pic(kW, kH);
  // Only the grain depends on the seed; the panther is drawn about (160, 125), turned 0.12 rad
  // anticlockwise so that it leaps up to the right.
  cairo_t* cr = pic.cr();
  fillV(cr, 0, 0, kW, kH, Color::hex(0x1a1430), Color::hex(0x3a1a40));
  glow(cr, 220, 80, 150, Color{0.9, 0.4, 0.8, 0.4});
  glow(cr, 90, 170, 120, Color{0.3, 0.5, 1.0, 0.3});
  cairo_save(cr);
  cairo_translate(cr, 160, 125);
  cairo_rotate(cr, -0.12);
  Color fur = Color::hex(0x0c0a10);
  set(cr, fur);
  ellipse(cr, 0, 0, 78, 22);  // body
  cairo_fill(cr);
  ellipse(cr, 56, -8, 30, 20);  // chest
  cairo_fill(cr);
  ellipse(cr, 92, -22, 17, 14);  // head
  cairo_fill(cr);
  polygon(cr, {{84, -32}, {88, -44}, {94, -33}});  // ears
  polygon(cr, {{96, -33}, {103, -43}, {104, -30}});
  cairo_fill(cr);
  polygon(cr, {{100, -20}, {114, -17}, {102, -11}});  // muzzle
  cairo_fill(cr);
  // The four legs are separate subpaths stroked once, 11 px wide with round ends.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 11);
  cairo_move_to(cr, 62, 6);  // front legs reaching forward
  cairo_curve_to(cr, 90, 14, 110, 18, 132, 10);
  cairo_move_to(cr, 52, 10);
  cairo_curve_to(cr, 80, 26, 100, 34, 124, 30);
  cairo_move_to(cr, -58, 8);  // hind legs pushing off
  cairo_curve_to(cr, -80, 24, -100, 34, -126, 40);
  cairo_move_to(cr, -48, 12);
  cairo_curve_to(cr, -70, 32, -88, 46, -108, 56);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 6);  // the tail
  cairo_move_to(cr, -74, -6);
  cairo_curve_to(cr, -110, -20, -120, -60, -100, -80);
  cairo_stroke(cr);
  // Rim light along the back and the eye.
  cairo_move_to(cr, -70, -18);
  cairo_curve_to(cr, -20, -26, 40, -28, 84, -34);
  set(cr, Color{0.9, 0.5, 1.0, 0.5});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ellipse(cr, 97, -25, 2.6, 1.6);
  set(cr, Color::hex(0xe8e040));
  cairo_fill(cr);
  cairo_restore(cr);
  newsprint(pic, seed + 9);
  return pic;
}

// A race team's tent and cars at a meeting (the weekend's race story).
Picture paddock(std::uint32_t seed) {
  Picture pic(kW, kH);
  Rng rng(seed);
  Landscape land = outdoors(rng, false);
  land.ground = meadow(Color::hex(0x6a8a44), seed);
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  spruceLine(cr, 0, kW, p.cy + 1, 24, Color::hex(0x2a3a2e), seed + 1);
  // Three tents 8 m apart at depth 16, each a roof triangle from 2.4 to 3.4 m on two poles at ±2.4
  // m, with a car 1.5 m in front.
  for (int i = 0; i < 3; ++i) {
    double x = -8 + i * 8, z = 16;
    Color c = Color::hex(rng.pick(kPaints));
    cairo_move_to(cr, p.px(x - 2.5, z), p.py(2.4, z));
    cairo_line_to(cr, p.px(x, z), p.py(3.4, z));
    cairo_line_to(cr, p.px(x + 2.5, z), p.py(2.4, z));
    cairo_close_path(cr);
    set(cr, c);
    cairo_fill(cr);
    for (double dx : {-2.4, 2.4}) {
      cairo_move_to(cr, p.px(x + dx, z), p.py(0, z));
      cairo_line_to(cr, p.px(x + dx, z), p.py(2.4, z));
    }
    set(cr, Color::hex(0x8a8a8a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    carAt(cr, p, x, z - 1.5, randomCar(rng), false);
  }
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    double z = rng.range(8, 12);
    cairo_translate(cr, p.px(rng.range(-8, 8), z), p.py(0, z));
    person(cr, 1.75 * p.scale(z), Color::hex(rng.pick(kPaints)), Color::hex(0x2a3040), Color::hex(0xe0b8a0), seed + i);
    cairo_restore(cr);
  }
  newsprint(pic, seed + 9);
  return pic;
}

using Draw = std::function<Picture(std::uint32_t)>;

}  // namespace

void addNewspaperJobs(Jobs& jobs) {
  // Each item is a file name and a drawing function of a seed; moottori1 and moottori2 draw the
  // same kind of picture and differ only through their seeds.
  std::vector<std::pair<std::string, Draw>> items = {
      {"sää", weatherMap},
      {"korjaamo", [](std::uint32_t s) { return streetScene(s, 0); }},
      {"parkki", [](std::uint32_t s) { return streetScene(s, 1); }},
      {"romuja", [](std::uint32_t s) { return streetScene(s, 2); }},
      {"yö", [](std::uint32_t s) { return streetScene(s, 3); }},
      {"liikenne", [](std::uint32_t s) { return streetScene(s, 4); }},
      {"rata", [](std::uint32_t s) { return raceShot(0, s); }},
      {"tie", [](std::uint32_t s) { return streetScene(s, 5); }},
      {"johto", [](std::uint32_t s) { return hifi(s, 3); }},
      {"talli", paddock},
      {"kisa", [](std::uint32_t s) { return raceShot(1, s); }},
      {"aiempi", computer},
      {"auto", [](std::uint32_t s) { return showHall(s, 0); }},
      {"tamuli", panther},
      {"moottori1", [](std::uint32_t s) { return showHall(s, 1); }},
      {"moottori2", [](std::uint32_t s) { return showHall(s, 1); }},
  };
  for (int i = 1; i <= 3; ++i) items.push_back({"hifi" + std::to_string(i), [i](std::uint32_t s) { return hifi(s, i - 1); }});
  // i % 3 splits the beibe pictures: 1, 4 and 7 are outdoor shows, 3 and 6 cars on show, 2, 5 and
  // 8 presenters beside a car.
  for (int i = 1; i <= 8; ++i)
    items.push_back({"beibe" + std::to_string(i), [i](std::uint32_t s) { return i % 3 == 1 ? outdoorShow(s) : showHall(s, i % 3 == 0 ? 0 : 2); }});
  // kisa2 serves both as a front-page picture and as the second story's.
  for (int i = 1; i <= 15; ++i)
    items.push_back({"kisa" + std::to_string(i), [i](std::uint32_t s) { return raceShot(i, s); }});
  for (auto& [name, draw] : items) {
    std::string path = kDir + name + ".jpg";
    // items is local to this function, so each job takes its own copy of the drawing function.
    Draw d = draw;
    jobs.push_back({path, [path, d](Installation& inst) {
                      // The picture's seed comes from the installation seed and the file's path,
                      // not from its place in the list.
                      Rng rng(inst.seed(), path);
                      save(inst, path, d(static_cast<std::uint32_t>(rng.next())));
                    }});
  }
}

}  // namespace content
