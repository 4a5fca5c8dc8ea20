#include "content/CarArt.h"

#include <cmath>
#include <vector>

#include "content/Shapes.h"

namespace content {

namespace {

struct Profile {
  std::vector<Pt> body;      // outline, heights as negative y
  std::vector<Pt> glass;     // side windows outline
  double pillar;             // x of the B pillar
  double rearWheel, frontWheel, wheelR;
  double roundness;
};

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
    g = cairo_pattern_create_linear(0, p.glass[1].y, 0, p.glass[0].y);
    stop(g, 0, Color::hex(0x9fb8cc));
    stop(g, 0.5, Color::hex(0x3d5264));
    stop(g, 1, Color::hex(0x1b2530));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (p.pillar < 5) {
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
    cairo_arc(cr, wx, -p.wheelR, ar, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    set(cr, Color::hex(0x0a0a0a));
    cairo_fill(cr);
  }
  wheel(cr, p.rearWheel, p.wheelR, car.chrome);
  wheel(cr, p.frontWheel, car.wideTyres ? 0.28 : p.wheelR, car.chrome);
  // Bumpers and lights.
  Color bumper = car.chrome ? Color::hex(0xdfe3e8) : car.paint.darker(0.65);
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
    double sx = p.body[2].x + 0.1, sy = p.body[2].y;
    cairo_rectangle(cr, sx - 0.05, sy - 0.16, 0.05, 0.16);
    cairo_rectangle(cr, sx - 0.12, sy - 0.2, 0.45, 0.06);
    set(cr, car.paint.darker(0.3));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void drawCarTop(cairo_t* cr, const CarLook& car, double w, double h) {
  // Drawn pointing up in a unit box, then turned to point down.
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -w / 2, -h / 2);
  double bw = w * 0.86, bl = h * 0.94;
  double x0 = (w - bw) / 2, y0 = (h - bl) / 2;
  // Shadow.
  roundRect(cr, x0 + 1.5, y0 + 2, bw, bl, bw * 0.22);
  set(cr, Color{0, 0, 0, 0.45});
  cairo_fill(cr);
  // Tyres peeking out.
  double tw = car.wideTyres ? bw * 0.2 : bw * 0.14, tl = bl * 0.16;
  set(cr, Color::hex(0x111111));
  for (double fy : {0.2, 0.72}) {
    bool rear = fy > 0.5;
    double t = rear && car.wideTyres ? tw * 1.3 : tw;
    cairo_rectangle(cr, x0 - t * 0.35, y0 + bl * fy, t, tl);
    cairo_rectangle(cr, x0 + bw - t * 0.65, y0 + bl * fy, t, tl);
  }
  cairo_fill(cr);
  // Body.
  double nose = bw * (car.style == BodyStyle::Sports || car.style == BodyStyle::Roadster ? 0.42 : 0.24);
  std::vector<Pt> outline = {{x0 + bw * 0.08, y0}, {x0 + bw * 0.92, y0}, {x0 + bw, y0 + nose},
                             {x0 + bw, y0 + bl * 0.9}, {x0 + bw * 0.94, y0 + bl},
                             {x0 + bw * 0.06, y0 + bl}, {x0, y0 + bl * 0.9}, {x0, y0 + nose}};
  roundedPolygon(cr, outline, bw * 0.16);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x0 + bw, 0);
  stop(g, 0, car.paint.darker(0.45));
  stop(g, 0.25, car.paint.lighter(0.05));
  stop(g, 0.42, car.paint.lighter(0.35));
  stop(g, 0.6, car.paint);
  stop(g, 1, car.paint.darker(0.5));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, car.paint.darker(0.7));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Cabin: windscreen, roof, rear window (or an open cockpit).
  double cabinTop, cabinBottom;
  switch (car.style) {
    case BodyStyle::Pickup: cabinTop = 0.3; cabinBottom = 0.58; break;
    case BodyStyle::Van: cabinTop = 0.2; cabinBottom = 0.96; break;
    case BodyStyle::Estate: cabinTop = 0.3; cabinBottom = 0.9; break;
    case BodyStyle::Hatch: cabinTop = 0.3; cabinBottom = 0.88; break;
    case BodyStyle::Sports: cabinTop = 0.38; cabinBottom = 0.72; break;
    case BodyStyle::Roadster: cabinTop = 0.4; cabinBottom = 0.68; break;
    case BodyStyle::Fastback: cabinTop = 0.32; cabinBottom = 0.82; break;
    default: cabinTop = 0.32; cabinBottom = 0.76; break;
  }
  double cx0 = x0 + bw * 0.13, cw = bw * 0.74;
  double cy0 = y0 + bl * cabinTop, ch = bl * (cabinBottom - cabinTop);
  if (car.style == BodyStyle::Roadster) {
    roundRect(cr, cx0, cy0, cw, ch, bw * 0.12);
    set(cr, Color::hex(0x2a1c14));
    cairo_fill(cr);
    // Seats.
    set(cr, Color::hex(0x4a3324));
    roundRect(cr, cx0 + cw * 0.08, cy0 + ch * 0.45, cw * 0.36, ch * 0.45, 2);
    roundRect(cr, cx0 + cw * 0.56, cy0 + ch * 0.45, cw * 0.36, ch * 0.45, 2);
    cairo_fill(cr);
    cairo_rectangle(cr, cx0, cy0 - 1, cw, 2);
    set(cr, Color::hex(0x8fb0c8));
    cairo_fill(cr);
  } else {
    roundRect(cr, cx0, cy0, cw, ch, bw * 0.1);
    set(cr, Color::hex(0x1e2a36));
    cairo_fill(cr);
    // Windscreen glare.
    double ws = ch * 0.22;
    roundRect(cr, cx0 + 1, cy0 + 1, cw - 2, ws, bw * 0.08);
    g = cairo_pattern_create_linear(cx0, 0, cx0 + cw, 0);
    stop(g, 0, Color::hex(0x45627a));
    stop(g, 0.5, Color::hex(0x9ab8cf));
    stop(g, 1, Color::hex(0x3a5468));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Roof.
    double roofTop = cy0 + ws + 1, roofBottom = cy0 + ch * (car.style == BodyStyle::Pickup ? 0.95 : 0.8);
    roundRect(cr, cx0 + 1.5, roofTop, cw - 3, roofBottom - roofTop, bw * 0.06);
    g = cairo_pattern_create_linear(cx0, 0, cx0 + cw, 0);
    stop(g, 0, car.paint.darker(0.3));
    stop(g, 0.45, car.paint.lighter(0.3));
    stop(g, 1, car.paint.darker(0.35));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  if (car.style == BodyStyle::Pickup) {
    double by0 = y0 + bl * 0.62;
    cairo_rectangle(cr, x0 + bw * 0.12, by0, bw * 0.76, bl * 0.33);
    set(cr, car.paint.darker(0.55));
    cairo_fill(cr);
  }
  // Stripes over bonnet, roof and boot.
  if (car.stripe) {
    set(cr, car.stripeColor.alpha(0.9));
    cairo_rectangle(cr, x0 + bw * 0.36, y0 + 1, bw * 0.1, bl - 2);
    cairo_rectangle(cr, x0 + bw * 0.54, y0 + 1, bw * 0.1, bl - 2);
    cairo_fill(cr);
  }
  // Bonnet scoop on drag cars.
  if (car.wideTyres) {
    roundRect(cr, x0 + bw * 0.36, y0 + bl * 0.08, bw * 0.28, bl * 0.14, 2);
    set(cr, Color::hex(0x202020));
    cairo_fill(cr);
  }
  // Headlights at the front, tail lights at the back.
  set(cr, Color::hex(0xfff6d0));
  cairo_rectangle(cr, x0 + bw * 0.1, y0 + 0.5, bw * 0.2, 1.6);
  cairo_rectangle(cr, x0 + bw * 0.7, y0 + 0.5, bw * 0.2, 1.6);
  cairo_fill(cr);
  set(cr, Color::hex(0xd01010));
  cairo_rectangle(cr, x0 + bw * 0.08, y0 + bl - 2, bw * 0.22, 1.6);
  cairo_rectangle(cr, x0 + bw * 0.7, y0 + bl - 2, bw * 0.22, 1.6);
  cairo_fill(cr);
  if (car.spoiler) {
    cairo_rectangle(cr, x0 - 1, y0 + bl * 0.93, bw + 2, bl * 0.05);
    set(cr, car.paint.darker(0.4));
    cairo_fill(cr);
  }
  // Mirrors.
  set(cr, car.paint.darker(0.3));
  cairo_rectangle(cr, x0 - 2, cy0 + ch * 0.1, 2.5, 2);
  cairo_rectangle(cr, x0 + bw - 0.5, cy0 + ch * 0.1, 2.5, 2);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace content
