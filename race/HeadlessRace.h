#pragma once
// A whole race without a window, a clock or sound: the race program's own
// start-up and ticks over an order held in memory, driven by a driver policy
// instead of a keyboard. The career simulator runs thousands of these; a
// test checks that one goes tick for tick as the windowed program does.
#include <string>

#include "common/RaceOrder.h"
#include "race/RaceSimulation.h"

class Rnd;

namespace kisa {

// What the driver's hands do, tick by tick, from what the driver sees.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual RaceInput input(const RaceSimulation& race) = 0;
  // What the driver sees after each tick (a test records the positions).
  virtual void seen(const RaceSimulation&) {}
};

// A driver who holds the throttle from the start, keeps the revs near a
// launch point at the line, launches a set number of ticks after green and,
// with a manual box, changes up at a share of the limiter.
class Kuljettaja : public Driver {
 public:
  int reactionTicks = 6;   // ticks from green to the launch (0.24 s at 0.04 s a tick)
  double launchShare = 0.8;  // revs held at the line, as a share of the limiter
  double shiftShare = 0.95;  // a manual change up at this share of the limiter

  RaceInput input(const RaceSimulation& race) override;

 private:
  int sinceGreen_ = -1;
  bool spaceLast_ = false;
};

// A driver who never leaves the line and lets go once the opponent has
// crossed it: the opponent's run on its own, as the race drives it.
class Katsoja : public Driver {
 public:
  RaceInput input(const RaceSimulation& race) override;
};

// The reaction time of a driver: around 0.25 s, drawn, in ticks of `period`.
int drawReactionTicks(Rnd& rnd, double period);

struct HeadlessOutcome {
  bool won = false;
  bool falseStart = false;
  bool finished = false;   // the player's car crossed the line
  int ticks = 0;           // ticks run in all
  int finishTick = 0;      // the tick the player's car crossed the line (0 = never)
  std::string aika, reaktio;  // the board's times, as the race shows them
  std::string vastusAika;     // the opponent's time ("0" = not finished first)
  int faults = 0;             // faults the race met
  RaceResult result;          // the result files as the race program writes them
  Aikalappu lappu;            // the time slip the board shows
  DataFiles files;            // the Data folder as the race left it
  std::string ennätys;        // the board's record line ("Uusi ennätys!")
};

// Runs one race from `order` with `driver` and the race's random draws from
// `rnd`; at most `limit` ticks (a car that never finishes loses).
HeadlessOutcome runHeadless(const DataFiles& order, Driver& driver, Rnd& rnd,
                            double tickPeriod = 0.04, int limit = 3000);

}  // namespace kisa
