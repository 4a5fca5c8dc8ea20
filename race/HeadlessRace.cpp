/*
 * Runs the race simulation against a host that keeps the Data folder as a map of lines and ignores
 * drawing, sound and prompts, so only the Driver's inputs move the race. runHeadless starts up and
 * ticks until the race stops, ends or reaches the limit. It then presses keys at the board, exits
 * and finishes, and copies the board's texts, the result, the slip and the files into the outcome.
 * Kuljettaja and Katsoja decide each tick from the race's state and panel alone.
 */
#include "race/HeadlessRace.h"

#include <cmath>

#include "common/Rnd.h"
#include "platform/Fault.h"
#include "race/RaceSound.h"

namespace kisa {

namespace {

// The Data folder in memory; pictures, dialogs and lamps go nowhere, and the
// clock moves only when the race pauses.
class MemoryHost : public RaceHost {
 public:
  explicit MemoryHost(DataFiles files) : files_(std::move(files)) {}
  const DataFiles& files() const { return files_; }

  std::vector<std::string> readData(std::string_view name) override {
    auto it = files_.find(std::string(name));
    // The fault lueEnnätykset takes as a file not made yet.
    if (it == files_.end()) throw Fault(fault::FileNotFound, std::string(name));
    return it->second;
  }
  void writeData(std::string_view name, const std::vector<std::string>& lines) override {
    files_[std::string(name)] = lines;
  }
  void showScreens() override {}
  void showOpponentCar(const std::string&) override {}
  void loadOwnCar() override {}
  void loadSponsor() override {}
  void pointSoundList() override {}
  void setScenery(int) override {}
  void clearDrawing() override {}
  void setRoad(int) override {}
  void paintSprite(std::string_view, int, int) override {}
  int spriteHeight(std::string_view) override { return 40; }
  void showCursor(bool) override {}
  void showBoard() override {}
  void hideBoard() override {}
  void showRaceScreen(bool) override {}
  void message(const std::string&) override {}
  std::string inputBox(const std::string&, const std::string&) override { return ""; }
  void applyLeds(const std::array<std::uint8_t, 256>&) override {}
  double clock() override { return now_; }
  // The clock only moves forward, and only here: a pause costs no real time, and one to an earlier
  // moment changes nothing.
  void pauseUntil(double t) override {
    if (t > now_) now_ = t;
  }
  void doEvents() override {}

 private:
  DataFiles files_;
  double now_ = 0;
};

}  // namespace

RaceInput Kuljettaja::input(const RaceSimulation& race) {
  const RaceState& s = race.s;
  RaceInput in;
  // Counting starts on the first call that sees the green.
  if (s.greenGiven && sinceGreen_ < 0) sinceGreen_ = 0;
  if (!s.launched) {
    // At the line: revs up to the launch point, then off and on around it.
    in.up = !s.engineOn || s.rph < launchShare * s.rphMax;
    // The count is compared, then raised; with reactionTicks 6 the values 0 to 5 fail and space
    // first goes down on the seventh call after green.
    in.space = sinceGreen_ >= 0 && sinceGreen_++ >= reactionTicks && s.engineOn;
  } else {
    in.up = true;
    const bool manual = s.gearboxType == "Manuaali";
    const bool changing = s.shiftCounter > 0;
    // A tap a tick: a key held down would count as one press only.
    in.space = manual && s.engineOn && !changing && !spaceLast_ && s.gearNo < s.gears &&
               s.rph >= shiftShare * s.rphMax;
  }
  spaceLast_ = in.space;
  return in;
}

RaceInput Katsoja::input(const RaceSimulation& race) {
  RaceInput in;
  // The opponent's time stays "0" until it has finished first; Esc then ends the run.
  in.esc = race.panel.Aika2z != "0";
  return in;
}

int drawReactionTicks(Rnd& rnd, double period) {
  // 0.15 .. 0.35 s, the middle most likely.
  const double seconds = 0.15 + (rnd.rnd() + rnd.rnd()) * 0.1;
  // At 0.04 s a tick, 0.25 s gives lround(6.25) = 6 ticks; a very short period still gives at
  // least one.
  return std::max(1, static_cast<int>(std::lround(seconds / period)));
}

HeadlessOutcome runHeadless(const DataFiles& order, Driver& driver, Rnd& rnd, double tickPeriod,
                            int limit) {
  MemoryHost host(order);
  NoSound sound;
  RaceSimulation race(host, sound, rnd);
  race.tickPeriod = tickPeriod;
  HeadlessOutcome out;
  // Faults are counted and the run goes on.
  race.onFault = [&out](const Fault&) { ++out.faults; };
  race.startUp();
  while (race.s.running && !race.over() && race.ticks() < limit) {
    race.tick(driver.input(race));
    driver.seen(race);
  }
  // The board: any key closes it, the first one after breakdowns shows them.
  for (int keys = 0; !race.over() && keys < 3; ++keys) race.boardKey();
  if (!race.over()) race.exitRace();
  race.finish();
  out.won = race.won;
  out.falseStart = race.s.falseStart;
  out.finishTick = race.finishTick();
  // finishTick stays 0 when the player's car never crossed.
  out.finished = out.finishTick > 0;
  out.ticks = race.ticks();
  out.aika = race.panel.aikaz;
  out.reaktio = race.panel.reaktioz;
  out.vastusAika = race.panel.Aika2z;
  // Read from the Data folder as finish left it, so the result is what the race program would have
  // written.
  out.result = RaceResult::read(host.files());
  out.lappu = race.taulu.lappu;
  out.files = host.files();
  out.ennätys = race.taulu.ennätysIlmoitus;
  return out;
}

}  // namespace kisa
