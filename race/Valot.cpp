// The start-light tree and the keys: the tree slides in, counts down in real
// seconds with the keyboard's lock lamps, and gives green; keys are held
// state for the race loop; Shift before green asks for the access code.
#include "race/Layout.h"
#include "race/Luvut.h"
#include "race/RaceSimulation.h"

namespace kisa {

void RaceSimulation::setLeds(bool on) {
  std::uint8_t v = on ? 1 : 0;
  s.ledState[led::NumLock] = s.ledState[led::CapsLock] = s.ledState[led::ScrollLock] = v;
  host_.applyLeds(s.ledState);
}

void RaceSimulation::lightTick() {
  if (scene.treeVisible) {
    if (scene.treeTop <= 0) {
      scene.treeTop += 70;
    } else {
      scene.timer3Interval = 1000;
      s.lightCount = luvut::int16(s.lightCount + 1.0);
    }
    if (scene.car1Top > layout::TreeHideCarTop && !s.falseStart) scene.treeVisible = false;
  }

  breakdownNotices();

  if (s.lightCount > 1 && s.lightCount < 5) {
    sound_.set(Kisaääni::Valo1, aani::Unchanged, 40, aani::PanUnchanged);
    sound_.play(Kisaääni::Valo1);
    static const int lamps[] = {led::NumLock, led::CapsLock, led::ScrollLock};
    int step = s.lightCount - 2;
    scene.lamps[step] = Lamppu::Puna;
    s.ledState[lamps[step]] = 1;
    host_.applyLeds(s.ledState);
  }
  if (s.lightCount == 5) {
    s.greenGiven = true;
    setLeds(false);
    scene.lamps[3] = Lamppu::Viher;
    sound_.set(Kisaääni::Valo2, aani::Unchanged, 40, aani::PanUnchanged);
    sound_.play(Kisaääni::Valo2);
  }
}

void RaceSimulation::valoShow() {
  bool lit = scene.lamps[0] == Lamppu::Puna;
  scene.lamps.fill(lit ? Lamppu::Puna2 : Lamppu::Puna);
  setLeds(!lit);
}

void RaceSimulation::keyDown(int code) {
  if (code < 0 || code > 255) return;
  s.keyState[code] = -1;
  s.keyLatched[code] = true;
  if (code == 16 && s.lightCount < 5) accessCodePrompt();
  // After the finish a key brings the breakdowns onto the board.
  if (scene.ajatVisible) breakdownsToBoard();
}

bool RaceSimulation::breakdownsToBoard() {
  if (taulu.vikaLista.size() >= scene.vikalista.size() && taulu.visible) return false;
  taulu.vikaLista.assign(scene.vikalista.begin(), scene.vikalista.end());
  taulu.visible = true;
  host_.showBoard();
  return true;
}

void RaceSimulation::boardKey() {
  if (!scene.vikalista.empty() && breakdownsToBoard()) return;
  exitRace();
}

void RaceSimulation::keyUp(int code) {
  if (s.upHeld) s.upHeld = false;
  if (code >= 0 && code <= 255) s.keyState[code] = 0;
}

void RaceSimulation::accessCodePrompt() {
  host_.showCursor(true);
  s.sceneryDrawn = false;
  // The light timer stops before the box opens: it would otherwise go on
  // counting behind the modal box.
  scene.timer3Interval = 0;
  host_.sceneChanged();
  if (host_.inputBox("Tarvitset huijaukseen oikean koodin", "Salasana") == accessCode) {
    scene.panelVisible = true;
    scene.panelEnabled = true;
    debugMode = true;
  } else {
    host_.message("Annettu salasana oli väärä");
    scene.timer3Interval = 1000;
  }
  host_.sceneChanged();
}

}  // namespace kisa
