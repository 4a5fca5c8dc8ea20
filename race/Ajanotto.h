#pragma once
// The race's timing: the cars' positions, tick by tick, turned into the
// splits of a time slip. The one mapping of a place on the race screen to a
// distance down the strip lives here.
#include <array>

#include "common/Aikalappu.h"

namespace kisa {

// Distances down the strip. A car starts with its top at CarStartTop and has
// run the quarter mile when its top passes FinishTop, the line the race
// judges the finish at; between the two, distance grows evenly with the top.
namespace matka {
inline constexpr double NeljännesmailiM = 402.336;
double metreinä(double top);    // the distance a car with this top has run
double top(double metrit);      // where its top is after so many metres
double merkinMetrit(Merkki m);  // 60 ft, 330 ft, 1/8 mile, 1000 ft, 1/4 mile
}  // namespace matka

enum class Kaista { Oma, Vastus };

class Ajanotto {
 public:
  Ajanotto();
  // Where a car is right after it moved in a tick: `kello` is the race clock
  // at that moment (ticks of 0.2 s since green, as `raceTicks` counts it),
  // `askel` the speed step it moved by. The opponent's reaction is the clock
  // of its first move (it has no reaction delay of its own). A mark passed between two positions
  // gets the time interpolated between their clocks; the line itself gets
  // the tick it was crossed on, the time the board shows as the final time.
  void paikka(Kaista k, int kello, double top, int askel);
  const Väliajat& väliajat(Kaista k) const { return auto_[int(k)].v; }
  double viimeTop(Kaista k) const { return auto_[int(k)].top; }
  // The tick the car crossed the line on (-1 before).
  int maaliKello(Kaista k) const { return auto_[int(k)].maali; }
  // The distance between the cars (1/10 m) on the tick the first one crossed.
  int eroMaalissaDm() const { return eroDm_; }

 private:
  struct Auto {
    Väliajat v;
    int kello = 0;
    double top;
    bool liikkunut = false;
    int maali = -1;
  };
  std::array<Auto, 2> auto_;
  int eroDm_ = -1;
};

}  // namespace kisa
