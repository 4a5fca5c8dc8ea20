// The end of a race: breakdown notices, the player's finish and the winner,
// the times and the results board.
#include <cmath>

#include "race/Layout.h"
#include "race/Luvut.h"
#include "race/RaceSimulation.h"

namespace kisa {

// Each notice adds one line to the list and keeps the list shown; nothing here clears it.
void RaceSimulation::notice(const std::string& text) {
  scene.vikalista.push_back(text);
  scene.vikalistaVisible = true;
}

void RaceSimulation::breakdownNotices() {
  // Each breakdown is announced only once: engineCut and gearboxBroken are set, and hasTurbo is
  // cleared, as soon as the notice goes out.
  if (s.engineLife <= 0 && !s.engineCut) {
    s.engineCut = true;
    notice("Moottori leikkasi");
    sound_.set(Kisaääni::Leikkaus, aani::Unchanged, aani::Unchanged, -80);
    sound_.play(Kisaääni::Leikkaus);
  }
  if (s.turboLife <= 0 && s.hasTurbo) {
    notice("Turbosi hajosi");
    s.hasTurbo = false;
    // With the turbo gone, boost, its life and its gauge are zeroed so the engine tick reads no
    // boost from it afterwards.
    s.boostOn = false;
    s.turboLife = 0;
    s.boostGauge = 0;
    sound_.set(Kisaääni::Leikkaus, aani::Unchanged, aani::Unchanged, -80);
    sound_.play(Kisaääni::Leikkaus);
    sound_.stop(Kisaääni::Turbo);
  }
  if (s.gearboxLife <= 0 && !s.gearboxBroken) {
    notice("Vaihteistosi hajosi");
    s.gearboxLife = 0;
    s.gearboxBroken = true;
  }
}

void RaceSimulation::puncture() {
  s.punctured = true;
  notice("Kumi puhkesi");
  sound_.set(Kisaääni::Räjähdys, aani::Unchanged, aani::Unchanged, -30);
  sound_.play(Kisaääni::Räjähdys);
  sound_.set(Kisaääni::Tyhjäkumi, aani::Unchanged, 80, -80);
  sound_.loop(Kisaääni::Tyhjäkumi);
}

void RaceSimulation::maaliin() {
  scene.timer3Interval = 0;
  s.running = false;
  host_.showCursor(true);
  setLeds(false);

  sound_.stopAll();

  // A tick counts as 0.2 of a second on the board: 57 race ticks are shown as 11,4.
  std::string aika = luvut::shown(s.raceTicks * 0.2);
  std::string reaktio = luvut::shown(s.reactionTicks * 0.2);
  panel.aikaz = taulu.aika = aika;
  panel.reaktioz = taulu.reaktio = reaktio;
  scene.ajatVisible = true;
  scene.ajat = "Reaktio " + reaktio + "   Loppuaika " + aika;

  s.rph = 0;
  s.rph2 = 0;
  s.sceneryDrawn = false;

  // The result is worked out from the car positions only when Aika2z is "0"; otherwise won is left
  // as it already stands.
  if (panel.Aika2z == "0") {
    decideByPositions();
    if (won) {
      sound_.set(Kisaääni::Yleisö2, aani::Unchanged, 50, aani::PanUnchanged);
      sound_.play(Kisaääni::Yleisö2);
    }
  }
  // This comes after the position check, so a false start decides the outcome even when the
  // player's car is ahead.
  if (s.falseStart) falseStartLoss();
  panel.Voititko = won ? "True" : "False";

  // What is left of the car, in percent; only the panel shows it.
  if (s.engineLife < 0) s.engineLife = 0;
  // Negative lives are clamped first, so none of the percentages below can come out negative.
  if (s.turboLife < 0) s.turboLife = 0;
  if (s.gearboxLife < 0) s.gearboxLife = 0;
  // The lives are scaled to percent with halves rounded to even: an engineLife of 735 becomes 74,
  // while tyre life is floored, so 735 becomes 73.
  s.engineLife = luvut::int32(s.engineLife * 0.1);
  s.turboLife = luvut::int32(s.turboLife * 0.01);
  s.gearboxLife = luvut::int32(s.gearboxLife * 0.2);
  s.tyreLife = float(std::floor(s.tyreLife * 0.1));
  Kunto& kunto = tilaus.auto_.kunto;
  kunto.moottori = s.engineLife;
  kunto.turbo = s.turboLife;
  kunto.vaihteisto = s.gearboxLife;
  kunto.renkaat = luvut::int32(s.tyreLife);
  host_.panelChanged();

  // In debug mode the race screen stays up with the panel enabled, and the board is never shown.
  if (debugMode) {
    scene.panelEnabled = true;
    scene.panelVisible = true;
    return;
  }
  host_.pauseUntil(host_.clock() + 0.05);  // a moment on the finished race
  taulu.visible = true;
  host_.showBoard();
  host_.writeData("äänentaso.tmp", {"True"});
  scene.raceScreenVisible = false;
  host_.showRaceScreen(false);
}

void RaceSimulation::closeBoard() {
  // When the board was opened over a visible panel, or in debug mode, closing it returns to the
  // race screen instead of leaving the race.
  if (debugMode || scene.panelVisible) {
    scene.raceScreenVisible = true;
    host_.showRaceScreen(true);
    taulu.visible = false;
    host_.hideBoard();
    return;
  }
  exitRace();
}

}  // namespace kisa
