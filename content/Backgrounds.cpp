// Backgrounds of the screens: garage, showroom, shop, workshop, office,
// competitions, standings and the rest. Screens draw their own captions, so
// nothing here carries writing.
#include <cmath>

#include "content/CarArt.h"
#include "content/Generator.h"
#include "content/Materials.h"
#include "content/Noise.h"
#include "content/Props.h"
#include "content/Rng.h"
#include "content/Room.h"
#include "content/Screens.h"
#include "content/Shapes.h"
#include "content/Texture.h"

namespace content {

// The garage hub: a Finnish home garage, roller door, workbench, tyres.
Picture garage(std::uint32_t seed) {
  // Each scene runs in the same order: a screen-sized picture, a room whose surfaces are functions
  // of position, then renderRoom for the shell and the Projection that places the props, then the
  // props, then grain and vignette over everything. The surfaces use seed and seed + 1 .. seed +
  // 4, and grain uses seed + 9, so each surface gets different noise from one picture seed.
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 6.5;
  room.height = 3.0;
  room.depth = 8.5;
  room.focal = 360;
  room.vanishX = 0.5;
  room.vanishY = 0.45;
  room.floor = concreteFloor(Color::hex(0x8a8680), 2.0, seed);
  room.ceiling = plainCeiling(Color::hex(0x9a9890), seed + 1);
  room.leftWall = paintedWall(Color::hex(0x6f7a6a), Color::hex(0xc9c3b0), 1.1, seed + 2);
  room.rightWall = brickWall(Color::hex(0x9a5a3c), Color::hex(0xb0a898), seed + 3);
  room.backWall = paintedWall(Color::hex(0x6f7a6a), Color::hex(0xc9c3b0), 1.1, seed + 4);
  // Props are painted on the same cairo context after the room, in call order, so each overpaints
  // what came before it.
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  rollerDoor(cr, p, -1.6, 1.6, 2.4, room.depth, 0.0);
  backWindow(cr, p, 2.0, 3.0, 1.3, 2.2, room.depth);
  toolBoard(cr, p, -room.width / 2, 3.5, 7.8, seed);
  // The shelving stands at room.depth - 0.01, just in front of the back wall's depth.
  shelving(cr, p, 2.0, room.depth - 0.01, 1.1, 1.0, seed);
  wallPoster(cr, p, room.width / 2, 4.5, 5.6, 1.4, 2.2, 0);
  workbench(cr, p, -3.2, 5.8, 2.2);
  tyreStack(cr, p, 2.4, 4.6, 4);
  tyreStack(cr, p, 2.5, 5.6, 3);
  oilDrum(cr, p, -3.0, 3.6, Color::hex(0x2050a0));
  toolCabinet(cr, p, 2.1, 3.3, Color::hex(0xb8261c));
  hangingLamp(cr, p, 0, 5.5, room.height);
  grain(pic, 0.05, seed + 9);
  vignette(pic, 0.55);
  return pic;
}

// The car dealer's showroom: chequered floor, big windows, a car on show.
Picture showroom(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 12;
  room.height = 4.2;
  room.depth = 14;
  room.focal = 380;
  room.vanishY = 0.4;
  room.fog = 0.03;
  room.floor = tileFloor(Color::hex(0xd8d6d0), Color::hex(0x8a8c90), 0.6, seed);
  room.ceiling = tubeCeiling(Color::hex(0xdedcd6), 3.0, seed + 1);
  room.leftWall = paintedWall(Color::hex(0x8a1c20), Color::hex(0xe8e4da), 1.0, seed + 2);
  room.rightWall = paintedWall(Color::hex(0x8a1c20), Color::hex(0xe8e4da), 1.0, seed + 3);
  room.backWall = paintedWall(Color::hex(0x8a1c20), Color::hex(0xe8e4da), 1.0, seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  backWindow(cr, p, -5.5, -0.5, 1.1, 3.6, room.depth);
  backWindow(cr, p, 0.5, 5.5, 1.1, 3.6, room.depth);
  backPoster(cr, p, -5.8, -3.4, 1.4, 2.6, room.depth - 0.02, 0);
  pottedPlant(cr, p, -5.5, 10.5);
  pottedPlant(cr, p, 5.0, 9.5);
  CarLook far{BodyStyle::Coupe, Color::hex(0x1c3f8c)};
  far.chrome = true;
  // The far car at depth 11 is drawn before the one at 9, so the nearer car overlaps it.
  carOnFloor(cr, p, -2.4, 11.0, far);
  CarLook show{BodyStyle::Saloon, Color::hex(0xc8c8cc)};
  carOnFloor(cr, p, 2.6, 9.0, show);
  grain(pic, 0.035, seed + 9);
  vignette(pic, 0.45);
  return pic;
}


// The parts shop: a counter, shelves of boxed parts, tyres on racks.
Picture partsShop(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 8;
  room.height = 3.4;
  room.depth = 9;
  room.focal = 380;
  room.vanishY = 0.4;
  room.floor = tileFloor(Color::hex(0xb8b2a4), Color::hex(0xa8a294), 0.4, seed);
  room.ceiling = tubeCeiling(Color::hex(0xc8c6c0), 2.4, seed + 1);
  room.leftWall = paintedWall(Color::hex(0x2a4a7a), Color::hex(0xd8d4c8), 1.0, seed + 2);
  room.rightWall = paintedWall(Color::hex(0x2a4a7a), Color::hex(0xd8d4c8), 1.0, seed + 3);
  room.backWall = paintedWall(Color::hex(0x2a4a7a), Color::hex(0xd8d4c8), 1.0, seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  shelving(cr, p, -3.9, room.depth - 0.01, 2.5, 2.4, seed);
  shelving(cr, p, -1.2, room.depth - 0.01, 2.5, 2.4, seed + 1);
  shelving(cr, p, 1.5, room.depth - 0.01, 2.4, 2.4, seed + 2);
  // Three tyre stacks along x 3.1, at depths 4.2, 5.3 and 6.4, with 4, 3 and 4 tyres from 4 - i %
  // 2.
  for (int i = 0; i < 3; ++i) tyreStack(cr, p, 3.1, 4.2 + i * 1.1, 4 - i % 2);
  wallPoster(cr, p, -room.width / 2, 4.0, 5.2, 1.4, 2.4, 1);
  // The counter across the front.
  box(cr, p, -3.0, 0, 4.0, 4.2, 1.05, 0.7, Color::hex(0x8a5a30));
  // The top slab sits at height 1.05, where the counter's 1.05-high box ends. The till and the
  // part stand on it at 1.1.
  box(cr, p, -3.05, 1.05, 3.95, 4.3, 0.05, 0.8, Color::hex(0x3a3a3a));
  box(cr, p, -0.6, 1.1, 4.1, 0.45, 0.35, 0.35, Color::hex(0x2c2c30));  // till
  box(cr, p, 0.4, 1.1, 4.15, 0.5, 0.25, 0.4, Color::hex(0xb03020));   // a boxed part
  hangingLamp(cr, p, -1.0, 5.0, room.height);
  grain(pic, 0.04, seed + 9);
  vignette(pic, 0.5);
  return pic;
}

namespace {

// A lathe: bed, headstock, tailstock, chuck.
void lathe(cairo_t* cr, const Projection& p, double x, double z) {
  Color green = Color::hex(0x5a7262);
  floorShadow(cr, p, x, z, 2.2, 0.8);
  // Two pedestals 0.85 high at x and x + 1.7 carry the bed at 0.85. The bed's 0.18 thickness puts
  // the headstock and tailstock at 1.03.
  box(cr, p, x, 0, z + 0.1, 0.5, 0.85, 0.6, green);
  box(cr, p, x + 1.7, 0, z + 0.1, 0.5, 0.85, 0.6, green);
  box(cr, p, x, 0.85, z + 0.15, 2.2, 0.18, 0.5, green.darker(0.15));
  box(cr, p, x, 1.03, z + 0.1, 0.6, 0.5, 0.6, green.lighter(0.05));  // headstock
  box(cr, p, x + 1.8, 1.03, z + 0.2, 0.35, 0.3, 0.4, green);           // tailstock
  box(cr, p, x + 0.6, 1.08, z + 0.2, 0.12, 0.36, 0.36, Color::hex(0xa8acb0));  // chuck
  // Runs from x + 0.72, the chuck's far end (0.6 + 0.12), for 1.08 to x + 1.8, where the tailstock
  // begins.
  box(cr, p, x + 0.72, 1.2, z + 0.32, 1.08, 0.06, 0.06, Color::hex(0xd0d4d8));  // work piece
}

// A pillar drill.
void pillarDrill(cairo_t* cr, const Projection& p, double x, double z) {
  Color grey = Color::hex(0x6a7278);
  floorShadow(cr, p, x, z, 0.6, 0.6);
  box(cr, p, x, 0, z, 0.6, 0.08, 0.6, grey.darker(0.2));
  // The column starts on top of the 0.08-thick base and rises 1.7.
  box(cr, p, x + 0.25, 0.08, z + 0.45, 0.1, 1.7, 0.1, Color::hex(0xb0b4b8));
  box(cr, p, x + 0.1, 0.85, z + 0.1, 0.4, 0.05, 0.4, grey);
  box(cr, p, x + 0.05, 1.55, z + 0.15, 0.5, 0.35, 0.45, grey.lighter(0.1));
  box(cr, p, x + 0.28, 1.2, z + 0.3, 0.04, 0.35, 0.04, Color::hex(0xd8dce0));
}

}  // namespace

// The machine shop: lathe, drill, bright tubes, a green painted floor.
Picture machineShop(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 9;
  room.height = 4.0;
  room.depth = 11;
  room.focal = 370;
  room.vanishY = 0.42;
  room.floor = concreteFloor(Color::hex(0x6e8a78), 3.0, seed);
  room.ceiling = tubeCeiling(Color::hex(0xb8bcbc), 2.2, seed + 1);
  room.leftWall = corrugated(Color::hex(0xa8b0b4), seed + 2);
  room.rightWall = paintedWall(Color::hex(0x4a5a50), Color::hex(0xc8ccc4), 1.3, seed + 3);
  room.backWall = brickWall(Color::hex(0xa06848), Color::hex(0xb8b0a0), seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  backWindow(cr, p, -3.5, -1.0, 1.6, 3.2, room.depth);
  backWindow(cr, p, 1.0, 3.5, 1.6, 3.2, room.depth);
  toolBoard(cr, p, room.width / 2, 4.0, 8.0, seed);
  // The lathe at depth 7.8 is drawn before the nearer one at 4.6, so in call order the nearer
  // props overpaint the farther.
  lathe(cr, p, -4.2, 7.8);
  pillarDrill(cr, p, 2.8, 7.5);
  workbench(cr, p, 2.0, 5.0, 2.4);
  lathe(cr, p, -4.3, 4.6);
  toolCabinet(cr, p, 3.6, 3.2, Color::hex(0x2c5aa0));
  oilDrum(cr, p, -4.1, 3.0, Color::hex(0xc8a020));
  grain(pic, 0.045, seed + 9);
  vignette(pic, 0.5);
  return pic;
}

// The fitting bay: a car up on a two-post lift, engine on a stand.
Picture fittingBay(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 8;
  room.height = 4.2;
  room.depth = 10;
  room.focal = 360;
  room.vanishY = 0.46;
  room.floor = concreteFloor(Color::hex(0x7a7a78), 2.5, seed);
  room.ceiling = tubeCeiling(Color::hex(0xa8a8a4), 2.6, seed + 1);
  room.leftWall = paintedWall(Color::hex(0x8a2a24), Color::hex(0xd0ccc0), 1.2, seed + 2);
  room.rightWall = paintedWall(Color::hex(0x8a2a24), Color::hex(0xd0ccc0), 1.2, seed + 3);
  room.backWall = paintedWall(Color::hex(0x8a2a24), Color::hex(0xd0ccc0), 1.2, seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  rollerDoor(cr, p, -3.6, -0.4, 3.4, room.depth, 0.25);
  toolBoard(cr, p, -room.width / 2, 4.0, 8.5, seed);
  shelving(cr, p, 1.0, room.depth - 0.01, 2.8, 2.2, seed);
  carLift(cr, p, -1.0, 7.0, 4.6);
  CarLook car{BodyStyle::Saloon, Color::hex(0x2f6a9a)};
  // save and restore keep placeAt's transform from reaching the props drawn after the car. The
  // height 1.6 raises the car off the floor.
  cairo_save(cr);
  placeAt(cr, p, 1.3, 1.6, 7.2);
  drawCarSide(cr, car);
  cairo_restore(cr);
  engineStand(cr, p, 2.2, 4.2);
  toolCabinet(cr, p, -3.6, 3.6, Color::hex(0xb8261c));
  tyreStack(cr, p, 3.2, 6.0, 2);
  grain(pic, 0.045, seed + 9);
  vignette(pic, 0.5);
  return pic;
}

// The office: desk, window, filing cabinets, a plant.
Picture office(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 5.5;
  room.height = 2.7;
  room.depth = 6.0;
  room.focal = 400;
  room.vanishY = 0.42;
  room.fog = 0.03;
  room.floor = [seed](double x, double z) {
    // Planks run along z and are 0.18 wide in x, e.g. x = 0.5 lies in plank floor(0.5 / 0.18) = 2.
    double plank = std::floor(x / 0.18);
    // The noise is offset by the plank number so neighbouring planks show different grain. hash2
    // gives each plank its own brightness factor.
    double g = fbm(static_cast<float>(z * 2 + plank * 3), static_cast<float>(x * 12), 4, seed);
    double k = (0.8 + 0.25 * hash2(static_cast<int>(plank), 0, seed)) * (0.85 + 0.2 * g);
    // Within 0.004 of a plank edge the remainder is near zero, and the colour is scaled by 0.6 to
    // draw the seam.
    if (std::fabs(std::remainder(x, 0.18)) < 0.004) k *= 0.6;
    Color c = Color::hex(0x8a5a34);
    return Color{c.r * k, c.g * k, c.b * k, 1};
  };
  room.ceiling = plainCeiling(Color::hex(0xe0ddd4), seed + 1);
  room.leftWall = boards(Color::hex(0xb8905a), 0.12, seed + 2);
  room.rightWall = paintedWall(Color::hex(0xc8c0a8), Color::hex(0xe6e0cc), 0.9, seed + 3);
  room.backWall = paintedWall(Color::hex(0xc8c0a8), Color::hex(0xe6e0cc), 0.9, seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  backWindow(cr, p, -1.2, 1.2, 0.9, 2.2, room.depth);
  backPoster(cr, p, 1.6, 2.4, 1.3, 1.9, room.depth - 0.02, 2);
  wallPoster(cr, p, -room.width / 2, 3.0, 4.0, 1.2, 1.9, 3);
  filingCabinet(cr, p, 1.9, 4.6, Color::hex(0x8a9098));
  filingCabinet(cr, p, 1.35, 4.9, Color::hex(0x8a9098));
  pottedPlant(cr, p, -2.5, 5.0);
  desk(cr, p, -1.1, 3.2, 2.0, Color::hex(0x6a4428));
  grain(pic, 0.035, seed + 9);
  vignette(pic, 0.5);
  return pic;
}

// The garage cars: a long storage hall with cars parked in bays.
Picture storageHall(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 14;
  room.height = 5.0;
  room.depth = 22;
  room.focal = 380;
  room.vanishY = 0.42;
  room.fog = 0.05;
  // The concrete function is held inside the lambda, so the floor keeps it after the call.
  room.floor = [base = concreteFloor(Color::hex(0x7c7a76), 4.0, seed)](double x, double z) {
    Color c = base(x, z);
    // Yellow bay lines.
    if (std::fabs(std::remainder(x + 1.5, 3.0)) < 0.05 && std::fabs(x) > 2.5) return c.mix(Color::hex(0xd8b020), 0.8);
    return c;
  };
  room.ceiling = tubeCeiling(Color::hex(0x8a8c8e), 3.0, seed + 1);
  room.leftWall = corrugated(Color::hex(0x8a949a), seed + 2);
  room.rightWall = corrugated(Color::hex(0x8a949a), seed + 3);
  room.backWall = corrugated(Color::hex(0x7a848a), seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  rollerDoor(cr, p, -2.0, 2.0, 3.6, room.depth, 0.0);
  static const std::uint32_t paints[] = {0x8a1c1c, 0x1c4a8a, 0xd8d8d0, 0x2a2a2a, 0x3a6a2a, 0xc89a20};
  for (int i = 0; i < 4; ++i) {
    // Four bays at depths 19, 14.8, 10.6 and 6.4, drawn far to near so nearer cars overlap farther
    // ones.
    double z = 19 - i * 4.2;
    CarLook left{i % 2 ? BodyStyle::Coupe : BodyStyle::Saloon, Color::hex(paints[i])};
    // The right-hand cars take paints from the other end of the table: i = 0 uses paints[5], i = 3
    // uses paints[2]. Body styles alternate with i % 2.
    CarLook right{i % 2 ? BodyStyle::Estate : BodyStyle::Fastback, Color::hex(paints[5 - i])};
    cairo_save(cr);
    // The left cars are placed by hand so they can be mirrored; the right ones go through
    // carOnFloor unmirrored.
    placeAt(cr, p, -4.6, 0, z);
    cairo_scale(cr, -1, 1);  // nose towards the middle aisle
    drawCarSide(cr, left);
    cairo_restore(cr);
    carOnFloor(cr, p, 4.6, z, right);
  }
  hangingLamp(cr, p, 0, 9, room.height);
  grain(pic, 0.045, seed + 9);
  vignette(pic, 0.55);
  return pic;
}

// Saving and loading: an archive of binders and drawers.
Picture archiveRoom(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 6;
  room.height = 2.8;
  room.depth = 7;
  room.focal = 380;
  room.vanishY = 0.44;
  room.floor = tileFloor(Color::hex(0x7a6a58), Color::hex(0x6a5a48), 0.3, seed);
  room.ceiling = tubeCeiling(Color::hex(0xc8c4b8), 2.0, seed + 1);
  room.leftWall = paintedWall(Color::hex(0x5a6a78), Color::hex(0xcac6b8), 1.0, seed + 2);
  room.rightWall = paintedWall(Color::hex(0x5a6a78), Color::hex(0xcac6b8), 1.0, seed + 3);
  room.backWall = paintedWall(Color::hex(0x5a6a78), Color::hex(0xcac6b8), 1.0, seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  shelving(cr, p, -2.9, room.depth - 0.01, 1.9, 2.3, seed);
  shelving(cr, p, -0.9, room.depth - 0.01, 1.9, 2.3, seed + 1);
  shelving(cr, p, 1.1, room.depth - 0.01, 1.8, 2.3, seed + 2);
  for (int i = 0; i < 3; ++i) filingCabinet(cr, p, 2.35, 5.6 - i * 0.62, Color::hex(0x6a7a6a));
  for (int i = 0; i < 2; ++i) filingCabinet(cr, p, -2.85, 5.0 - i * 0.62, Color::hex(0x6a7a6a));
  desk(cr, p, -1.0, 3.0, 1.8, Color::hex(0x7a5030));
  grain(pic, 0.04, seed + 9);
  vignette(pic, 0.55);
  return pic;
}

// The adjustments: a dyno cell, the car on rollers, instruments on a cart.
Picture dynoRoom(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 7;
  room.height = 3.6;
  room.depth = 9;
  room.focal = 380;
  room.vanishY = 0.44;
  room.fog = 0.07;
  room.floor = [base = concreteFloor(Color::hex(0x4a4c50), 2.0, seed)](double x, double z) {
    Color c = base(x, z);
    // The rollers' pit across the floor.
    if (z > 6.0 && z < 6.6 && std::fabs(x) < 1.6) return c.darker(0.7);
    if (std::fabs(z - 6.3) < 0.12 && std::fabs(x) < 1.5) return Color::hex(0x9aa0a6);
    return c;
  };
  room.ceiling = tubeCeiling(Color::hex(0x70737a), 2.2, seed + 1);
  room.leftWall = [](double a, double y) {  // acoustic panelling
    // A 0.6 grid: within 0.02 past each grid line the surface is at 0.5 brightness, elsewhere at
    // 0.85. The function takes no seed.
    double u = std::fmod(a, 0.6), v = std::fmod(y, 0.6);
    double k = (u < 0.02 || v < 0.02) ? 0.5 : 0.85;
    return Color{0.22 * k, 0.24 * k, 0.28 * k, 1};
  };
  // All three walls share one function, so they come out identical.
  room.rightWall = room.leftWall;
  room.backWall = room.leftWall;
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  CarLook car{BodyStyle::Coupe, Color::hex(0xd8b020)};
  car.stripe = true;
  car.stripeColor = Color::hex(0x151515);
  cairo_save(cr);
  placeAt(cr, p, 0.3, 0, 6.6);
  drawCarSide(cr, car);
  cairo_restore(cr);
  // An instrument cart with a glowing screen.
  box(cr, p, -3.0, 0, 3.8, 0.7, 0.9, 0.5, Color::hex(0x3a3c40));
  box(cr, p, -2.95, 0.9, 3.85, 0.6, 0.45, 0.3, Color::hex(0x202226));
  // The screen's corners are at depth 3.84, just in front of the upper box's face at 3.85. They
  // span heights 0.95 to 1.3, inside that box's 0.9 to 1.35.
  Pt a{p.px(-2.9, 3.84), p.py(1.3, 3.84)}, b{p.px(-2.41, 3.84), p.py(0.95, 3.84)};
  cairo_rectangle(cr, a.x, a.y, b.x - a.x, b.y - a.y);
  set(cr, Color::hex(0x1a3a2a));
  cairo_fill(cr);
  cairo_move_to(cr, a.x + 2, b.y - 4);
  // 21 points across the screen, 2 px in from each side. With t = i / 20, the height factor
  // sin(2.6t)(0.4 + 0.6t) is 0 at t = 0, about 0.79 near t = 0.7 and about 0.52 at t = 1, times
  // the screen's height less 8 px.
  for (int i = 0; i <= 20; ++i)
    cairo_line_to(cr, a.x + 2 + (b.x - a.x - 4) * i / 20.0, b.y - 4 - (b.y - a.y - 8) * std::sin(i / 20.0 * 2.6) * (0.4 + 0.6 * i / 20.0));
  set(cr, Color::hex(0x50ff80));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A faint glow of radius 60 over the screen's centre, drawn after the trace.
  glow(cr, (a.x + b.x) / 2, (a.y + b.y) / 2, 60, Color{0.3, 1, 0.5, 0.12});
  // Exhaust extraction hose from the ceiling.
  cairo_move_to(cr, p.px(-2.5, 6.8), p.py(3.6, 6.8));
  // In the plane at depth 6.8, the hose starts at the ceiling height 3.6 and curves down to 0.45
  // at x -2.0.
  cairo_curve_to(cr, p.px(-2.5, 6.8), p.py(1.5, 6.8), p.px(-2.3, 6.8), p.py(0.6, 6.8), p.px(-2.0, 6.8), p.py(0.45, 6.8));
  set(cr, Color::hex(0x6a6a60));
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  hangingLamp(cr, p, 0.5, 6.0, room.height);
  grain(pic, 0.05, seed + 9);
  vignette(pic, 0.6);
  return pic;
}

// The standings: the club room's wall, panelled, with a big dark board.
Picture clubhouse(std::uint32_t seed) {
  Picture pic(kScreenW, kScreenH);
  Room room;
  room.width = 8;
  room.height = 3.0;
  room.depth = 4.2;
  // A focal length of 520 (360..400 in the other rooms) with a room only 4.2 deep.
  room.focal = 520;
  room.vanishY = 0.45;
  room.fog = 0.02;
  room.floor = tileFloor(Color::hex(0x5a3a2a), Color::hex(0x4a2e22), 0.5, seed);
  room.ceiling = plainCeiling(Color::hex(0xd8d0c0), seed + 1);
  room.leftWall = boards(Color::hex(0x9a6a3a), 0.15, seed + 2);
  room.rightWall = boards(Color::hex(0x9a6a3a), 0.15, seed + 3);
  room.backWall = boards(Color::hex(0x9a6a3a), 0.15, seed + 4);
  Projection p = renderRoom(pic, room);
  cairo_t* cr = pic.cr();
  // The board covers most of the back wall.
  Pt a{p.px(-2.9, room.depth), p.py(2.75, room.depth)}, b{p.px(3.1, room.depth), p.py(0.35, room.depth)};
  // A frame 8 px larger on each side is filled first, and the gradient board is painted over it,
  // leaving a border.
  roundRect(cr, a.x - 8, a.y - 8, b.x - a.x + 16, b.y - a.y + 16, 4);
  set(cr, Color::hex(0x5a3a1e));
  cairo_fill(cr);
  fillV(cr, a.x, a.y, b.x - a.x, b.y - a.y, Color::hex(0x243028), Color::hex(0x1a221c));
  // This grain is limited to the board's rectangle and uses its own seed + 5, ahead of the
  // whole-picture grain at the end.
  grain(pic, 0.06, seed + 5, 1.0, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
        static_cast<int>(b.y - a.y));
  // Trophies on a shelf below.
  box(cr, p, -3.6, 0.25, 3.5, 7.2, 0.05, 0.45, Color::hex(0x6a4424));
  for (int i = 0; i < 7; ++i) {
    // Seven trophies at x -3.3, -2.25 .. 3.0, spaced 1.05 apart on a shelf running from -3.6 to
    // 3.6.
    double x = -3.3 + i * 1.05;
    // hash2 varies each trophy's height by its index and the seed; the stem takes half of h.
    double h = 0.25 + 0.15 * hash2(i, 0, seed);
    box(cr, p, x, 0.3, 3.65, 0.14, 0.06, 0.14, Color::hex(0x2a2a2a));
    box(cr, p, x + 0.05, 0.36, 3.7, 0.04, h * 0.5, 0.04, Color::hex(0xd8b040));
    Pt c{p.px(x + 0.07, 3.7), p.py(0.36 + h * 0.5 + 0.08, 3.7)};
    // The cup sits 0.08 above the stem's top, and its radii scale with p.scale at depth 3.7 like
    // the boxes do.
    ellipse(cr, c.x, c.y, p.scale(3.7) * 0.1, p.scale(3.7) * 0.09);
    set(cr, Color::hex(0xe8c050));
    cairo_fill(cr);
  }
  grain(pic, 0.035, seed + 9);
  vignette(pic, 0.55);
  return pic;
}

void addBackgroundJobs(Jobs& jobs) {
  auto add = [&](const char* path, Picture (*draw)(std::uint32_t)) {
    // The job captures path and draw by value because it runs after add returns. path is a string
    // literal, so the pointer stays valid.
    jobs.push_back({path, [path, draw](Installation& inst) {
                      // The Rng is made from both the installation's seed and the path, and its
                      // first number becomes the picture's seed.
                      Rng rng(inst.seed(), path);
                      save(inst, path, draw(static_cast<std::uint32_t>(rng.next())));
                    }});
  };
  add("kuvat/autotalli.jpg", garage);
  add("kuvat/autokauppa.jpg", showroom);
  add("kuvat/moottori3.jpg", partsShop);
  add("kuvat/työstö2.jpg", machineShop);
  add("kuvat/talli.jpg", fittingBay);
  add("kuvat/toimisto2.jpg", office);
  add("kuvat/aloitus.jpg", startScreen);
  add("kuvat/kisa.jpg", competitions);
  add("kuvat/kisapaikat/KisaTausta.jpg", venueAnnouncement);
  add("kuvat/Haasta.jpg", nightMeet);
  add("kuvat/sijoitus.jpg", raceDay);
  add("kuvat/tallissa.jpg", storageHall);
  add("kuvat/tallennus.jpg", archiveRoom);
  add("kuvat/säädöt.jpg", dynoRoom);
  add("kuvat/Taulukko.jpg", clubhouse);
}

}  // namespace content
