// The crowd and the roadside along both sides of the strip, drawn once per
// race before the first tick. The spacing span of the track (ratatiedot.tmp
// line 3, read by Alku) sets the density: the higher series get the denser
// crowd.
#include <algorithm>
#include <cmath>

#include "common/Rnd.h"
#include "race/Luvut.h"
#include "race/RaceSimulation.h"

namespace kisa {

namespace {

// Objects drawn after a crowd figure at the same spot (11-29 nothing).
const char* const Objects[] = {"Puu1", "Puu2", "Puu3",   "Puska1", "Puska2",
                               "Kivi1", "Puu4", "Puu5", "Puu6",   "Roskis1"};
// Signs drawn last (5-80 nothing).
const char* const Signs[] = {"Kyltti1", "Kyltti2", "Hot1", "Roskis1"};

}  // namespace

void RaceSimulation::yleisö() {
  const int road = tilaus.rata.tie;
  // A negative span would step backwards and never finish a row.
  const double span = std::max(0.0, tilaus.rata.vali);
  host_.setRoad(road);
  scene.road = road;
  host_.doEvents();

  struct Side {
    const char* crowd;
    int wrap;    // a new row when x passes this
    int left;    // where the side starts on the screen
    int objects; // object table entries in use on this side
  };
  const Side sides[] = {{"Ukko", 240, 0, 10}, {"Ucco", 220, 550, 9}};
  for (const Side& side : sides) {
    double x = 0, y = 0;
    do {
      x += std::floor(rnd_.rnd() * span) + 10;
      if (x > side.wrap) {
        y += std::floor(rnd_.rnd() * span) + 12;
        x = -5;
      }
      if (y > 1000) break;  // the last row lies far below the screen
      const int left = side.left + static_cast<int>(x);
      const int base = static_cast<int>(y);
      int n = rnd_.draw(14, 1);
      host_.paintSprite(side.crowd + std::to_string(n), left, base - (n == 12 ? 26 : 38));
      int k = rnd_.draw(29, 1);
      if (k <= side.objects) {
        const char* object = Objects[k - 1];
        host_.paintSprite(object, left, base - host_.spriteHeight(object));
      }
      int m = rnd_.draw(80, 1);
      if (m <= 4) host_.paintSprite(Signs[m - 1], left, base - host_.spriteHeight(Signs[m - 1]));
    } while (y < 1000);
  }
  s.sceneryDrawn = true;
}

}  // namespace kisa
