/*
 * Draws cars in two views onto a cairo context. drawCarSide works in body units with the origin on
 * the ground under the car's centre, the front towards +x and heights as negative y. profileOf
 * picks the outline, window shape, pillar and wheel positions for each body style, and wheel
 * paints each wheel. drawCarTop fits the car into a w x h box, takes cabin and taper proportions
 * from topLayout, and draws nose-first before turning the whole drawing half a turn. Both views
 * bracket their work with cairo_save/restore, so the caller's transform and drawing settings come
 * back unchanged; for the side view the caller sets the scale and ground point beforehand.
 */
#include "content/CarArt.h"

#include <cmath>
#include <vector>

#include "content/Shapes.h"

namespace content {

namespace {

// body and glass are polygons later rounded by roundedPolygon. A pillar of 10, or anything not
// below 5, means no B pillar is drawn, because drawCarSide only draws it when pillar < 5. Wheel
// positions and wheelR are in body units; roundness is the corner rounding passed to
// roundedPolygon.
struct Profile {
  std::vector<Pt> body;      // outline, heights as negative y
  std::vector<Pt> glass;     // side windows outline
  double pillar;             // x of the B pillar
  double rearWheel, frontWheel, wheelR;
  double roundness;
};

// L is half the car's length. The wheels sit at -0.62L and +0.66L: for length 4, L = 2, so they
// land at -1.24 and +1.32. Any style not listed falls to Saloon through default. Every body has at
// least 7 points and every non-empty glass exactly 4, which drawCarSide's indexing needs.
Profile profileOf(const CarLook& car) {
  const double L = car.length / 2;
  Profile p;
  p.wheelR = car.wideTyres ? 0.36 : 0.31;
  p.rearWheel = -L * 0.62;
  p.frontWheel = L * 0.66;
  p.roundness = 0.12;
  switch (car.style) {
    case BodyStyle::Hatch:
      p.body = {{-L, -0.34}, {-L - 0.02, -0.7}, {-L + 0.05, -1.0}, {-L + 0.25, -1.38}, {0.35, -1.42},
                {0.95, -1.0}, {L - 0.08, -0.86}, {L + 0.02, -0.58}, {L - 0.04, -0.32}};
      p.glass = {{-L + 0.33, -1.02}, {-L + 0.38, -1.3}, {0.3, -1.33}, {0.82, -1.02}};
      p.pillar = -0.25;
      break;
    case BodyStyle::Estate:
      p.body = {{-L, -0.34}, {-L - 0.02, -0.72}, {-L, -1.02}, {-L + 0.12, -1.42}, {0.45, -1.44},
                {1.1, -1.0}, {L - 0.1, -0.86}, {L + 0.02, -0.58}, {L - 0.04, -0.32}};
      p.glass = {{-L + 0.2, -1.03}, {-L + 0.24, -1.34}, {0.4, -1.36}, {0.98, -1.03}};
      p.pillar = -0.3;
      break;
    case BodyStyle::Coupe:
      p.body = {{-L, -0.34}, {-L - 0.03, -0.66}, {-L + 0.1, -0.92}, {-L + 0.75, -0.98}, {-0.35, -1.3},
                {0.35, -1.32}, {1.0, -0.95}, {L - 0.1, -0.82}, {L + 0.02, -0.55}, {L - 0.05, -0.3}};
      p.glass = {{-L + 0.95, -0.98}, {-0.35, -1.24}, {0.3, -1.26}, {0.88, -0.98}};
      p.pillar = -0.15;
      break;
    case BodyStyle::Fastback:
      p.body = {{-L, -0.36}, {-L - 0.04, -0.7}, {-L + 0.05, -0.95}, {-0.45, -1.28}, {0.3, -1.3},
                {1.0, -0.96}, {L - 0.1, -0.86}, {L + 0.03, -0.62}, {L - 0.05, -0.34}};
      p.glass = {{-L + 0.85, -0.98}, {-0.42, -1.22}, {0.25, -1.24}, {0.88, -0.98}};
      p.pillar = -0.1;
      break;
    case BodyStyle::Pickup:
      p.body = {{-L, -0.4}, {-L - 0.02, -0.98}, {-0.55, -0.98}, {-0.5, -1.62}, {0.4, -1.64},
                {0.8, -1.12}, {L - 0.1, -1.02}, {L + 0.02, -0.66}, {L - 0.04, -0.38}};
      p.glass = {{-0.42, -1.12}, {-0.4, -1.55}, {0.35, -1.56}, {0.7, -1.12}};
      p.pillar = 10;
      break;
    case BodyStyle::Sports:
      p.body = {{-L, -0.3}, {-L - 0.02, -0.62}, {-L + 0.08, -0.86}, {-0.8, -0.92}, {-0.25, -1.15},
                {0.25, -1.16}, {0.95, -0.82}, {L - 0.15, -0.68}, {L + 0.02, -0.46}, {L - 0.06, -0.26}};
      p.glass = {{-0.72, -0.92}, {-0.25, -1.1}, {0.22, -1.11}, {0.82, -0.84}};
      p.pillar = 10;
      p.roundness = 0.2;
      break;
    case BodyStyle::Van:
      p.body = {{-L, -0.38}, {-L - 0.02, -1.9}, {0.6, -1.92}, {1.35, -1.1}, {L - 0.05, -0.98},
                {L + 0.02, -0.62}, {L - 0.04, -0.36}};
      p.glass = {{0.1, -1.15}, {0.1, -1.75}, {0.6, -1.76}, {1.22, -1.15}};
      p.pillar = 10;
      break;
    case BodyStyle::Roadster:
      p.body = {{-L, -0.32}, {-L - 0.02, -0.66}, {-L + 0.1, -0.9}, {-0.2, -0.92}, {0.25, -1.22},
                {0.32, -1.2}, {0.55, -0.9}, {L - 0.12, -0.78}, {L + 0.02, -0.5}, {L - 0.05, -0.28}};
      p.glass = {};
      p.pillar = 10;
      p.roundness = 0.2;
      break;
    case BodyStyle::Classic:
      p.body = {{-L, -0.4}, {-L - 0.05, -0.75}, {-L + 0.15, -0.98}, {-L + 0.8, -1.05}, {-0.5, -1.5},
                {0.45, -1.52}, {0.95, -1.08}, {L - 0.15, -1.0}, {L + 0.03, -0.7}, {L - 0.05, -0.38}};
      p.glass = {{-L + 1.0, -1.07}, {-0.48, -1.44}, {0.4, -1.45}, {0.82, -1.08}};
      p.pillar = -0.05;
      p.roundness = 0.28;
      break;
    case BodyStyle::Saloon:
    default:
      p.body = {{-L, -0.34}, {-L - 0.02, -0.66}, {-L + 0.1, -0.98}, {-L + 0.85, -1.02}, {-0.5, -1.38},
                {0.45, -1.4}, {1.05, -1.0}, {L - 0.1, -0.86}, {L + 0.02, -0.58}, {L - 0.04, -0.32}};
      p.glass = {{-L + 1.02, -1.03}, {-0.48, -1.32}, {0.4, -1.33}, {0.92, -1.02}};
      p.pillar = -0.05;
      break;
  }
  return p;
}

void wheel(cairo_t* cr, double x, double r, bool chrome) {
  ellipse(cr, x, -r, r, r);
  set(cr, Color::hex(0x151515));
  cairo_fill(cr);
  // Tyre wall shading.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.2, -r * 1.2, r * 0.2, x, -r, r);
  stop(g, 0, Color::hex(0x3a3a3a));
  stop(g, 1, Color::hex(0x0c0c0c));
  ellipse(cr, x, -r, r * 0.97, r * 0.97);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  double rim = r * 0.62;
  Color metal = chrome ? Color::hex(0xe2e4e8) : Color::hex(0xa9adb3);
  g = cairo_pattern_create_linear(x, -r - rim, x, -r + rim);
  stop(g, 0, metal.lighter(0.4));
  stop(g, 1, metal.darker(0.35));
  ellipse(cr, x, -r, rim, rim);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, metal.darker(0.55));
  cairo_set_line_width(cr, r * 0.07);
  for (int k = 0; k < 5; ++k) {
    double a = k * 2 * M_PI / 5 + 0.3;
    cairo_move_to(cr, x + std::cos(a) * rim * 0.25, -r + std::sin(a) * rim * 0.25);
    cairo_line_to(cr, x + std::cos(a) * rim * 0.9, -r + std::sin(a) * rim * 0.9);
  }
  cairo_stroke(cr);
  ellipse(cr, x, -r, rim * 0.2, rim * 0.2);
  set(cr, metal.darker(0.2));
  cairo_fill(cr);
}

}  // namespace

// Order matters because each layer paints over the one before: shadow, body, shoulder and stripe,
// glass, pillar, reflection, door lines, arches, wheels, bumpers and lights, spoiler.
void drawCarSide(cairo_t* cr, const CarLook& car) {
  Profile p = profileOf(car);
  const double L = car.length / 2;
  cairo_save(cr);
  // Ground shadow.
  cairo_pattern_t* sh = cairo_pattern_create_radial(0, 0, 0.2, 0, 0, L * 1.1);
  stop(sh, 0, {0, 0, 0, 0.55});
  stop(sh, 1, {0, 0, 0, 0});
  cairo_save(cr);
  cairo_scale(cr, 1, 0.12);
  cairo_arc(cr, 0, 0, L * 1.1, 0, 2 * M_PI);
  cairo_set_source(cr, sh);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(sh);

  // Tilts everything drawn after it by 0.025 rad about the ground point under the centre. The
  // shadow is already drawn and stays level.
  if (car.wideTyres) {  // nose down, tail up: the drag stance
    cairo_translate(cr, 0, 0);
    cairo_rotate(cr, -0.025);
  }
  // Body with the light from above.
  double top = -1.7;
  roundedPolygon(cr, p.body, p.roundness);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, 0);
  stop(g, 0, car.paint.lighter(0.45));
  stop(g, 0.45, car.paint.lighter(0.08));
  stop(g, 0.56, car.paint.darker(0.12));
  stop(g, 1, car.paint.darker(0.55));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, car.paint.darker(0.6));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);

  // Shoulder highlight and lower sill line.
  double shoulder = p.body.size() > 3 ? -(std::fabs(p.body[2].y) - 0.04) : -0.9;
  cairo_move_to(cr, -L + 0.15, shoulder);
  cairo_line_to(cr, L - 0.2, shoulder + 0.08);
  set(cr, Color{1, 1, 1, 0.35});
  cairo_set_line_width(cr, 0.025);
  cairo_stroke(cr);
  if (car.stripe) {
    cairo_move_to(cr, -L + 0.05, -0.62);
    cairo_line_to(cr, L - 0.05, -0.6);
    set(cr, car.stripeColor);
    cairo_set_line_width(cr, 0.09);
    cairo_stroke(cr);
  }
  // Windows.
  if (!p.glass.empty()) {
    roundedPolygon(cr, p.glass, 0.06);
    // The gradient runs from the window's top rear corner (glass[1]) down to its bottom
    // (glass[0]).
    g = cairo_pattern_create_linear(0, p.glass[1].y, 0, p.glass[0].y);
    stop(g, 0, Color::hex(0x9fb8cc));
    stop(g, 0.5, Color::hex(0x3d5264));
    stop(g, 1, Color::hex(0x1b2530));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (p.pillar < 5) {
      // A 0.1-wide strip centred on the pillar, running from the top front glass point (glass[2])
      // down to the glass bottom.
      cairo_rectangle(cr, p.pillar - 0.05, p.glass[2].y, 0.1, p.glass[0].y - p.glass[2].y);
      set(cr, car.paint.darker(0.5));
      cairo_fill(cr);
    }
    // Reflection.
    cairo_move_to(cr, p.glass[1].x + 0.25, p.glass[1].y + 0.03);
    cairo_line_to(cr, p.glass[1].x + 0.5, p.glass[1].y + 0.03);
    cairo_line_to(cr, p.glass[1].x + 0.15, p.glass[0].y);
    cairo_line_to(cr, p.glass[1].x - 0.1, p.glass[0].y);
    cairo_close_path(cr);
    set(cr, Color{1, 1, 1, 0.12});
    cairo_fill(cr);
  }
  // Door lines and handle.
  set(cr, car.paint.darker(0.55));
  cairo_set_line_width(cr, 0.015);
  // The front door line sits 0.02 behind the front glass corner; Roadster, with no glass, uses
  // 0.55. The handle goes 0.3 behind it.
  double doorFront = p.glass.empty() ? 0.55 : p.glass[3].x - 0.02;
  cairo_move_to(cr, doorFront, -1.0);
  cairo_line_to(cr, doorFront + 0.02, -0.38);
  cairo_stroke(cr);
  if (p.pillar < 5) {
    cairo_move_to(cr, p.pillar, -1.0);
    cairo_line_to(cr, p.pillar, -0.38);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, doorFront - 0.3, -0.86, 0.14, 0.03);
  set(cr, Color::hex(0xc8c8c8));
  cairo_fill(cr);
  // Wheel arches cut dark, then the wheels.
  for (double wx : {p.rearWheel, p.frontWheel}) {
    double ar = p.wheelR + 0.06;
    // With y down, π to 2π runs over the top, so this is the upper half-circle above the hub,
    // closed by a chord at hub height. Both arches use p.wheelR even when the front wheel is drawn
    // smaller.
    cairo_arc(cr, wx, -p.wheelR, ar, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    set(cr, Color::hex(0x0a0a0a));
    cairo_fill(cr);
  }
  wheel(cr, p.rearWheel, p.wheelR, car.chrome);
  // With wide tyres the front wheel shrinks to 0.28 against the rear's 0.36, so its centre sits
  // lower.
  wheel(cr, p.frontWheel, car.wideTyres ? 0.28 : p.wheelR, car.chrome);
  // Bumpers and lights.
  Color bumper = car.chrome ? Color::hex(0xdfe3e8) : car.paint.darker(0.65);
  // Bumpers at both ends are filled together. The headlight goes at +L, the tail light at -L.
  cairo_rectangle(cr, L - 0.12, -0.6, 0.16, 0.16);
  cairo_rectangle(cr, -L - 0.05, -0.62, 0.16, 0.16);
  set(cr, bumper);
  cairo_fill(cr);
  cairo_rectangle(cr, L - 0.1, -0.8, 0.1, 0.1);
  set(cr, Color::hex(0xfff4c8));
  cairo_fill(cr);
  cairo_rectangle(cr, -L - 0.01, -0.84, 0.08, 0.12);
  set(cr, Color::hex(0xc01818));
  cairo_fill(cr);
  if (car.spoiler) {
    // The spoiler is anchored on body[2], the rear deck corner: a post and a blade above it.
    double sx = p.body[2].x + 0.1, sy = p.body[2].y;
    cairo_rectangle(cr, sx - 0.05, sy - 0.16, 0.05, 0.16);
    cairo_rectangle(cr, sx - 0.12, sy - 0.2, 0.45, 0.06);
    set(cr, car.paint.darker(0.3));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

namespace {

// Where the cabin sits along a body seen from above (fractions of its length
// from the nose), by style.
struct TopLayout {
  // cabinFront and cabinBack are fractions of the length from the nose, but nose, tail and flare
  // are multiplied by the body width in drawCarTop.
  double cabinFront, cabinBack, nose, tail, flare;
};

// default covers Saloon and any style not listed.
TopLayout topLayout(BodyStyle style) {
  switch (style) {
    case BodyStyle::Pickup: return {0.3, 0.56, 0.22, 0.06, 0.02};
    case BodyStyle::Van: return {0.16, 0.97, 0.22, 0.08, 0.0};
    case BodyStyle::Estate: return {0.31, 0.9, 0.24, 0.07, 0.02};
    case BodyStyle::Hatch: return {0.3, 0.88, 0.26, 0.1, 0.03};
    case BodyStyle::Sports: return {0.4, 0.72, 0.42, 0.16, 0.07};
    case BodyStyle::Roadster: return {0.42, 0.7, 0.4, 0.16, 0.05};
    case BodyStyle::Fastback: return {0.35, 0.84, 0.26, 0.1, 0.06};
    case BodyStyle::Coupe: return {0.36, 0.74, 0.28, 0.12, 0.04};
    case BodyStyle::Classic: return {0.33, 0.74, 0.3, 0.16, 0.05};
    default: return {0.32, 0.76, 0.24, 0.1, 0.02};
  }
}

}  // namespace

// The body box is 80% of w by 94% of h, centred. For 53 x 73 that gives bw = 42.4, bl ≈ 68.6, x0 =
// 5.3, y0 ≈ 2.2. Everything is laid out with the nose at y0, where the headlights go, and the π
// turn about the box centre moves it to the bottom of the picture.
void drawCarTop(cairo_t* cr, const CarLook& car, double w, double h) {
  // Drawn nose up in its box, then turned to point down the picture.
  TopLayout lay = topLayout(car.style);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -w / 2, -h / 2);
  const double bw = w * 0.8, bl = h * 0.94;
  const double x0 = (w - bw) / 2, y0 = (h - bl) / 2, cx = w / 2;
  const double flare = bw * lay.flare;  // wheel arches standing out
  // Shadow on the tarmac.
  roundRect(cr, x0 + 1, y0 + 2, bw, bl, bw * 0.2);
  set(cr, Color{0, 0, 0, 0.45});
  cairo_fill(cr);
  // Tyres under the arches.
  double tw = car.wideTyres ? bw * 0.19 : bw * 0.14, tl = bl * 0.17;
  for (double fy : {0.17, 0.7}) {
    // With wide tyres the rear pair (fy = 0.7) is 1.35 times wider. Each tyre sticks 0.3 of its
    // width out past the flared edge, and the rest tucks under the body.
    double t = fy > 0.5 && car.wideTyres ? tw * 1.35 : tw;
    for (double side : {-1.0, 1.0}) {
      double tx = side < 0 ? x0 - flare - t * 0.3 : x0 + bw + flare - t * 0.7;
      roundRect(cr, tx, y0 + bl * fy, t, tl, 1.2);
      set(cr, Color::hex(0x101010));
      cairo_fill(cr);
      cairo_rectangle(cr, tx + t * 0.25, y0 + bl * fy + 1, t * 0.12, tl - 2);
      set(cr, Color::hex(0x3a3a3a));
      cairo_fill(cr);
    }
  }
  // The body: nose and tail tapered, arches flared.
  const double nose = bw * lay.nose, tail = bw * lay.tail;
  // Sixteen points, clockwise from the nose. The nose and tail corners are cut in by the taper
  // widths. Points pushed out by flare at 20% and 76% of the length form the wheel arches.
  std::vector<Pt> outline = {
      {x0 + nose * 0.55, y0},
      {x0 + bw - nose * 0.55, y0},
      {x0 + bw, y0 + nose},
      {x0 + bw + flare, y0 + bl * 0.2},
      {x0 + bw, y0 + bl * 0.4},
      {x0 + bw, y0 + bl * 0.62},
      {x0 + bw + flare, y0 + bl * 0.76},
      {x0 + bw, y0 + bl - tail},
      {x0 + bw - tail * 0.5, y0 + bl},
      {x0 + tail * 0.5, y0 + bl},
      {x0, y0 + bl - tail},
      {x0 - flare, y0 + bl * 0.76},
      {x0, y0 + bl * 0.62},
      {x0, y0 + bl * 0.4},
      {x0 - flare, y0 + bl * 0.2},
      {x0, y0 + nose},
  };
  roundedPolygon(cr, outline, bw * 0.12);
  // A horizontal gradient across the full flared width, brightest at 40%, so the sides look
  // rounded.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0 - flare, 0, x0 + bw + flare, 0);
  stop(g, 0, car.paint.darker(0.5));
  stop(g, 0.22, car.paint);
  stop(g, 0.4, car.paint.lighter(0.4));
  stop(g, 0.55, car.paint.lighter(0.1));
  stop(g, 0.85, car.paint.darker(0.2));
  stop(g, 1, car.paint.darker(0.55));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, car.paint.darker(0.7));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  // Bumpers.
  Color bumper = car.chrome ? Color::hex(0xe0e4ea) : Color::hex(0x1e1e20);
  roundRect(cr, x0 + nose * 0.45, y0 - 0.6, bw - nose * 0.9, 1.6, 0.8);
  roundRect(cr, x0 + tail * 0.4, y0 + bl - 1.0, bw - tail * 0.8, 1.6, 0.8);
  set(cr, bumper);
  cairo_fill(cr);
  // A crease down the bonnet.
  double cabinTop = y0 + bl * lay.cabinFront, cabinBottom = y0 + bl * lay.cabinBack;
  cairo_move_to(cr, cx - bw * 0.18, y0 + 3);
  cairo_line_to(cr, cx - bw * 0.14, cabinTop - 1);
  cairo_move_to(cr, cx + bw * 0.18, y0 + 3);
  cairo_line_to(cr, cx + bw * 0.14, cabinTop - 1);
  set(cr, Color{0, 0, 0, 0.18});
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Cabin: glass all round (side windows as thin strips), the roof on top.
  double cw = bw * 0.8, cx0 = cx - cw / 2, ch = cabinBottom - cabinTop;
  // Roadster gets an open cockpit with two seats and a low curved windscreen stroke instead of
  // glass and roof.
  if (car.style == BodyStyle::Roadster) {
    roundRect(cr, cx0 + 1, cabinTop, cw - 2, ch, bw * 0.12);
    set(cr, Color::hex(0x2a1c14));
    cairo_fill(cr);
    set(cr, Color::hex(0x5a3a26));
    roundRect(cr, cx0 + cw * 0.12, cabinTop + ch * 0.42, cw * 0.32, ch * 0.48, 2);
    roundRect(cr, cx0 + cw * 0.56, cabinTop + ch * 0.42, cw * 0.32, ch * 0.48, 2);
    cairo_fill(cr);
    // Low windscreen.
    cairo_move_to(cr, cx0 + 1, cabinTop + 1.5);
    cairo_curve_to(cr, cx0 + cw * 0.3, cabinTop - 1, cx0 + cw * 0.7, cabinTop - 1, cx0 + cw - 1, cabinTop + 1.5);
    set(cr, Color::hex(0x9ab8d0));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else {
    // An octagon with chamfered corners, filled with a diagonal gradient from the front left.
    std::vector<Pt> glass = {{cx0 + cw * 0.12, cabinTop}, {cx0 + cw * 0.88, cabinTop}, {cx0 + cw, cabinTop + ch * 0.3},
                             {cx0 + cw, cabinBottom - ch * 0.1}, {cx0 + cw * 0.9, cabinBottom},
                             {cx0 + cw * 0.1, cabinBottom}, {cx0, cabinBottom - ch * 0.1}, {cx0, cabinTop + ch * 0.3}};
    roundedPolygon(cr, glass, bw * 0.08);
    g = cairo_pattern_create_linear(cx0, cabinTop, cx0 + cw, cabinBottom);
    stop(g, 0, Color::hex(0x7a98b0));
    stop(g, 0.45, Color::hex(0x22303c));
    stop(g, 1, Color::hex(0x3a5264));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Roof, inset from the glass, between windscreen and rear window.
    double roofTop = cabinTop + ch * (car.style == BodyStyle::Van ? 0.12 : 0.26);
    double roofBottom = cabinBottom - ch * (car.style == BodyStyle::Estate || car.style == BodyStyle::Van ? 0.06 : 0.2);
    roundRect(cr, cx0 + cw * 0.1, roofTop, cw * 0.8, roofBottom - roofTop, bw * 0.08);
    g = cairo_pattern_create_linear(cx0, 0, cx0 + cw, 0);
    stop(g, 0, car.paint.darker(0.25));
    stop(g, 0.4, car.paint.lighter(0.35));
    stop(g, 1, car.paint.darker(0.3));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  if (car.style == BodyStyle::Pickup) {  // the load bed behind the cab
    // The bed runs from 60% to 94% of the length and is drawn after the cabin. With Pickup's cabin
    // ending at 56%, it starts just behind it.
    roundRect(cr, x0 + bw * 0.1, y0 + bl * 0.6, bw * 0.8, bl * 0.34, 1.5);
    set(cr, car.paint.darker(0.55));
    cairo_fill(cr);
  }
  if (car.stripe) {
    set(cr, car.stripeColor.alpha(0.85));
    // Two bars 0.1bw wide with a 0.12bw gap about the centre line, running the full length less 1
    // unit at each end.
    cairo_rectangle(cr, cx - bw * 0.16, y0 + 1, bw * 0.1, bl - 2);
    cairo_rectangle(cr, cx + bw * 0.06, y0 + 1, bw * 0.1, bl - 2);
    cairo_fill(cr);
  }
  if (car.wideTyres) {  // bonnet scoop
    // Wide tyres also add a scoop between 8% and 22% of the length from the nose.
    roundRect(cr, cx - bw * 0.13, y0 + bl * 0.08, bw * 0.26, bl * 0.14, 1.5);
    set(cr, Color::hex(0x1a1a1a));
    cairo_fill(cr);
  }
  // Lights: headlights at the nose, tail lights at the back.
  set(cr, Color::hex(0xfff4c8));
  for (double side : {-1.0, 1.0}) {
    // Drawn near y0, the nose, so after the turn they end up at the bottom of the picture.
    ellipse(cr, cx + side * bw * 0.32, y0 + 1.6, bw * 0.09, 1.2);
    cairo_fill(cr);
  }
  set(cr, Color::hex(0xd01818));
  for (double side : {-1.0, 1.0}) {
    cairo_rectangle(cr, cx + side * bw * 0.34 - bw * 0.11, y0 + bl - 2.3, bw * 0.22, 1.4);
    cairo_fill(cr);
  }
  if (car.spoiler) {
    // The spoiler spans the full width plus 0.5 on each side, at 90% of the length.
    roundRect(cr, x0 - 0.5, y0 + bl * 0.9, bw + 1, bl * 0.05, 1);
    set(cr, car.paint.darker(0.45));
    cairo_fill(cr);
  }
  // Mirrors.
  set(cr, car.paint.darker(0.3));
  // Mirrors stand just outside the cabin's sides, 12% of the way down it.
  cairo_rectangle(cr, cx0 - 2.2, cabinTop + ch * 0.12, 2.5, 1.8);
  cairo_rectangle(cr, cx0 + cw - 0.3, cabinTop + ch * 0.12, 2.5, 1.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace content
