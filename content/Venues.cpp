// The two venue pictures of the race-day announcement (kuvat\kisapaikat):
// a strip by the dunes of the west coast and one by a lake in the forests.
#include <cmath>
#include <string>

#include "content/CarArt.h"
#include "content/Generator.h"
#include "content/Noise.h"
#include "content/Outdoor.h"
#include "content/Props.h"
#include "content/Rng.h"
#include "content/Texture.h"

namespace content {

namespace {

// Draws the coast venue in two stages. renderLandscape first draws the ground and sky from the
// landscape description, then the sea, trees, grandstand and start tree are drawn on top in
// projected coordinates. Grain and vignette come last so they cover everything drawn before them.
Picture coast(std::uint32_t seed) {
  Picture pic(320, 240);
  Landscape land;
  land.sky = {Color::hex(0x5a8ad0), Color::hex(0xe8eef4), 0.35};
  land.vanishY = 0.5;
  land.focal = 280;
  land.haze = 0.006;
  auto stripG = dragStrip(20, seed, false);
  land.ground = [=](double x, double z) {
    // Everything farther than 9.5 from the centre line is rippled sand. The mix weight 0.3 +
    // 0.3·sin ranges from 0 to 0.6, and fbm bends the ripples' phase.
    if (std::fabs(x) > 9.5) {
      double ripple = std::sin(z * 1.3 + fbm(static_cast<float>(x * 0.3), static_cast<float>(z * 0.3), 3, seed) * 6);
      return Color::hex(0xe0cc98).mix(Color::hex(0xc8b078), 0.3 + 0.3 * ripple);
    }
    return stripG(x, z);
  };
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  // The sea on the horizon and low pines.
  fillRect(cr, 0, p.cy - 6, 320, 6, Color::hex(0x4a7aa8));
  spruceLine(cr, 0, 110, p.cy, 16, Color::hex(0x3a5a3a), seed + 1);
  grandstand(cr, p, 11, 14, 50, 3, seed + 2);
  startTree(cr, p, 0, 10, 3);
  grain(pic, 0.04, seed + 9);
  vignette(pic, 0.35);
  return pic;
}

Picture lake(std::uint32_t seed) {
  Picture pic(320, 240);
  Landscape land;
  land.sky = {Color::hex(0x3a6ab8), Color::hex(0xdce8f0), 0.55};
  land.vanishY = 0.46;
  land.focal = 300;
  land.haze = 0.005;
  auto stripG = dragStrip(20, seed, false);
  land.ground = [=](double x, double z) {
    // Water only on the left side and beyond z 30, so the near part of the strip's verge stays
    // land.
    if (x < -9.5 && z > 30) {
      double w = fbm(static_cast<float>(x * 0.2), static_cast<float>(z * 0.05), 3, seed);
      // Highlights appear only where the noise exceeds 0.55. At 0.8 the blend is 0.5.
      return Color::hex(0x2a5a80).mix(Color::hex(0xa8c8dc), std::max(0.0, w - 0.55) * 2);
    }
    return stripG(x, z);
  };
  Projection p = renderLandscape(pic, land, seed);
  cairo_t* cr = pic.cr();
  spruceLine(cr, 0, 320, p.cy + 1, 28, Color::hex(0x27402c), seed + 1);
  birchLine(cr, 200, 320, p.cy + 3, 40, Color::hex(0x5a8a3a), seed + 2);
  grandstand(cr, p, 11, 14, 55, 3.5, seed + 3);
  CarLook car{BodyStyle::Fastback, Color::hex(0xc8a020)};
  car.wideTyres = true;
  // placeAt changes the transform, and the save/restore pair keeps that change from affecting the
  // grain and vignette.
  cairo_save(cr);
  placeAt(cr, p, 4, 0, 9);
  drawCarRear(cr, car);
  cairo_restore(cr);
  grain(pic, 0.04, seed + 9);
  vignette(pic, 0.35);
  return pic;
}

}  // namespace

void addVenueJobs(Jobs& jobs) {
  using Draw = Picture (*)(std::uint32_t);
  // Each entry pairs an output path with the function that draws that picture.
  const std::pair<const char*, Draw> venues[] = {{"kuvat/kisapaikat/kalajoki.jpg", coast},
                                                 {"kuvat/kisapaikat/vitasalmi.jpg", lake}};
  for (const auto& [path, draw] : venues) {
    std::string p = path;
    Draw d = draw;
    // The path and function are copied into the job, since the job runs after this loop and its
    // array have gone. The seed comes from the installation seed together with the path, so each
    // picture gets its own seed.
    jobs.push_back({p, [p, d](Installation& inst) {
                      Rng rng(inst.seed(), p);
                      save(inst, p, d(static_cast<std::uint32_t>(rng.next())));
                    }});
  }
}

}  // namespace content
