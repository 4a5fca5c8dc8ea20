#pragma once
// The race simulation behind the race screen `Kisa`: the order, the race state and what the screen
// shows, changed by the start-up procedures and the race loop. Plain code
// over a host (files, pictures, dialogs, the event loop), a sound set and
// the program's random generator; the race screen draws from `scene`.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Aikalappu.h"
#include "common/Guard.h"
#include "common/RaceOrder.h"
#include "platform/Fault.h"
#include "race/Ajanotto.h"
#include "race/Ennatykset.h"
#include "race/Layout.h"
#include "race/Paneeli.h"
#include "race/RaceHost.h"
#include "race/RaceSound.h"
#include "race/RaceState.h"

class Rnd;

namespace kisa {

// Lamp pictures of the light tree.
enum class Lamppu { Puna, Puna2, Viher, Viher2 };

// What the race screen shows, in position units where it is a place.
struct RaceScene {
  double car1Top = 100, car2Top = 100;
  // The cars' boxes (the screen sizes them to their pictures).
  double car1Left = layout::Car1Left, car2Left = layout::Car2Left;
  double car1Width = layout::CarWidth, car2Width = layout::CarWidth;
  double car1Height = layout::CarHeight, car2Height = layout::CarHeight;
  bool car2Visible = false;
  bool treeVisible = false;
  double treeTop = -2055;
  std::array<Lamppu, 4> lamps{Lamppu::Puna2, Lamppu::Puna2, Lamppu::Puna2, Lamppu::Viher2};
  std::array<unsigned, 4> lampBack{128, 128, 128, 128};
  bool turpoVisible = false;
  bool ajatVisible = false;
  std::string ajat = "Reaktio 0.3    Loppuaika 12.5";
  std::string speed = "0";
  bool panelVisible = false, panelEnabled = true;
  int timer3Interval = 0;  // ms, 0 = stopped
  int ownMarkPair = 1;       // Raita1/Raita2: skid-mark pair r1..r5
  int opponentMarkPair = 1;  // Raita3/Raita4
  std::string gearLabel = "H";  // vaihdez
  bool flameVisible = false;    // Lieska, its bottom at the car's top
  // Needle tips in pixels inside their dials (the pivots are in RaceState).
  double needleTipX = 0, needleTipY = 0;
  double boostNeedleTipX = 0, boostNeedleTipY = 0;
  int road = 0;  // Tie: tie<n>.jpg, 0 = none yet
  // Breakdown notices of the race (Vikalista), shown once the first comes.
  std::vector<std::string> vikalista;
  bool vikalistaVisible = false;
  bool raceScreenVisible = true;
  bool stallHintVisible = false;  // the engine stalled after the launch
  // A manual car: the shift light on the rev counter is lit near the
  // limiter, and the hint comes when the car sits at the limiter in gear.
  bool shiftLight = false;
  bool shiftHintVisible = false;
};

// The results board `Taulu`.
struct TauluScene {
  bool visible = false;
  std::string otsikko;        // the result title
  bool ownCarWins = false;    // Auto shows the player's car, else the opponent's
  std::string reaktio, aika;  // times as shown
  std::vector<std::string> vikaLista;
  Aikalappu lappu;  // the time slip beside the board
  // The records after this race; the announcement "Uusi ennätys!", or what
  // was wrong with the records file.
  std::optional<Ennätys> omaEnnätys, parasEnnätys;
  std::string ennätysIlmoitus;
};

// Start-up messages of the race program.
namespace kisaviesti {
extern const char* const AlunVika;     // a fault in the start-up sequence
extern const char* const HajoHäiriö;   // a durability above 10000
}  // namespace kisaviesti

// The driver's hands for one tick: which keys are down. A key that goes down
// counts even when it is up again before the next tick.
struct RaceInput {
  bool up = false;     // throttle: revs at the line, restarts a stalled engine
  bool space = false;  // launch, and with a manual box a change up
  bool esc = false;    // abandons the race
};

// Writes one file of the Data folder.
using WriteData = std::function<void(std::string_view, const std::vector<std::string>&)>;
// The result files in their order: voitto.tmp, ajettu.tmp "True", hajo.tmp.
void writeResultFiles(const WriteData& write, bool won, Guard& g);

class RaceSimulation {
 public:
  RaceSimulation(RaceHost& host, RaceSound& sound, Rnd& rnd);

  // The race order as read at start-up (the panel's defaults where nothing
  // was read), with the values that could not be read; the panel edits it.
  RaceOrder tilaus = Paneeli::oletus();
  Lukematta lukematta;
  Paneeli panel;
  RaceState s;
  RaceScene scene;
  TauluScene taulu;
  // Program-wide values.
  bool soundOn = false;
  bool debugMode = false;
  bool won = false;
  std::string engineSound, engineSound2;
  std::string opponentName;
  double tickPeriod = 0.04;  // real seconds between ticks
  std::string accessCode = "vorka";  // opens the panel (Säädöt/koodi)

  // Faults of guarded statements go here (the fault handler by default).
  std::function<void(const Fault&)> onFault;

  // ---- start-up ------------------------------------------------------------------
  // The load event of the race screen: screens, order, sound, then the race.
  // After a failed start the race ends as lost through ExitRace.
  void startUp();
  void alkuMääritykset();
  // Takes the order's values into the race state and starts the race: from here on
  // the program's loop calls tick() until the race is over. Faults are not
  // caught here.
  void alku();
  // Alku up to the race loop (the figures and the screen's reset).
  void alkuAsetukset();
  // The panel's "Kisa" button in debug mode: Alku again with the order as
  // the panel left it. A value Alku cannot use is explained and the panel stays open.
  void alkuUudestaan();

  // ---- the race ----------------------------------------------------------------------
  // One tick of the race: the keys, the player's car, the opponent and the
  // engine, then the light tree's timer, which runs on race time so that a
  // race goes the same way whatever the machine's speed. A fault in the tick
  // loses the race as a fault in the start-up does. Returns the state after it.
  const RaceState& tick();
  // The same with the keys of `in` down: pressed or released before the tick.
  const RaceState& tick(const RaceInput& in);
  // The keys and the cars of one tick, without the tree's timer (tests that
  // set the lights themselves drive the race with this).
  void advance();
  // Ticks run since the race started (Alku), and the tick the player's car
  // crossed the line on (0 before).
  int ticks() const { return ticks_; }
  int finishTick() const { return finishTick_; }
  // The race has ended (finished and the board closed, abandoned, or a
  // start that failed): the program writes the result and ends.
  bool over() const { return over_; }
  void pressed();
  // The player's car and engine, once per tick (OmaAuto.cpp).
  void ylös();
  void välilyönti();
  void ownCarTick();
  void engineTick();
  void laskeMittarit();
  void pauketta();
  // Crowd, objects and signs along the strip, once per race (Yleiso.cpp).
  void yleisö();
  // The opponent (Vastus.cpp).
  void opponentTick();
  void opponentRevving();
  void opponentSounds();
  // Lights and keys (Valot.cpp).
  void lightTick();
  void valoShow();
  void keyDown(int code);
  void keyUp(int code);
  // The finish and the breakdowns (Maali.cpp).
  void maaliin();
  void breakdownNotices();
  void puncture();
  // The board's close button.
  void closeBoard();
  // A key on the board: the first one brings the race's breakdowns onto it
  // when there are any, the next (or the first, without any) ends the race.
  void boardKey();
  // Esc: the board is shown and the race ends as lost.
  void abandon();
  // Ends the race: nothing more runs and the program's loop stops (over()).
  void exitRace();
  // What the program does once the race is over: the result files
  // (voitto.tmp, ajettu.tmp, hajo.tmp), then the sound is freed.
  void finish();
  // A lost race until a result is written: a result write that fails later
  // leaves "False" in voitto.tmp, never the result of an earlier race.
  void markStarted();
  // The three result files, also written when the program ends another way;
  // before them the run's time slip (aikalappu.tmp) for the career's history.
  // ajettu.tmp is written even when voitto.tmp could not be, so the career
  // program never waits for ever.
  void writeResult();
  bool resultWritten() const { return resultWritten_; }
  // The time slip of the race as run so far.
  Aikalappu aikalappu() const;

  // The skid-mark pair of an opponent of the given horsepower (1..5).
  static int opponentMarkPair(int hp2);
  // The opponent's engine sound by its horsepower.
  static std::string opponentEngine(double hp2);
  // Ticks at the limiter before the shift hint shows.
  static constexpr int ShiftHintTicks = 8;
  // Seconds per tick for the game-speed option (Säädöt/nopeus).
  static double tickPeriodFor(int nopeus);

 private:
  void fault(const Fault& f);
  void accessCodePrompt();
  // Copies the breakdowns to the board and shows it; false when the board
  // already holds every one of them.
  bool breakdownsToBoard();
  void notice(const std::string& text);
  void setLeds(bool on);
  void decideByPositions();
  void falseStartLoss();
  void showFlame();
  void startEngine();
  void stall();
  void engineSounds();
  void shiftSigns();
  int sound(double v) const;  // a frequency, volume or pan from a real
  // What the lines the race tests as text set beside the order.
  void ownCarFlags();
  // A fault while the race runs: explained, and the race is lost.
  void runFailed(const Fault& f);
  void tickBody();
  // The final time of a finished run against the records file.
  void kirjaaEnnätys();
  void lightTimer();

  RaceHost& host_;
  RaceSound& sound_;
  Rnd& rnd_;
  bool resultWritten_ = false;
  bool flameFresh_ = false;  // the flame was lit during this tick
  bool over_ = false;
  bool abandoned_ = false;
  bool lappuValmis_ = false;  // the slip of a finished or abandoned run
  Ajanotto ajanotto_;
  int limiterTicks_ = 0;  // ticks in a row a manual car has sat at its limiter
  int ticks_ = 0, finishTick_ = 0;
  // The light tree's timer on race time, in ms since Alku.
  int lightInterval_ = 0;
  long long raceMs_ = 0, lightDueMs_ = 0;
};

}  // namespace kisa
