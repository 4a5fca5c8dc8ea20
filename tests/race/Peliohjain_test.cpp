// Game controllers: what each button and trigger does, and a whole race in
// the race screen driven by SDL's virtual controller, pulled out and plugged
// in again on the way.
#include <gtest/gtest.h>

#include <SDL.h>

#include "common/FaultHandler.h"
#include "common/Rnd.h"
#include "platform/forms/forms.h"
#include "race/HeadlessRace.h"
#include "race/Kisa.h"
#include "race/Ohjainkartta.h"
#include "tests/race/Kuljettajat.h"
#include "tests/support/ScratchDir.h"

using namespace kisa;

namespace {

using T = Ohjaintapahtuma;

TEST(Ohjainkartta, ButtonsAndTriggersHoldTheRaceKeys) {
  const Ohjainkartta k = Ohjainkartta::oletus();
  Ohjaintila o(k);
  std::vector<T> ulos;
  // A launches: a press (for the board) and Space down.
  o.tulo(ohjain::A, true, ulos);
  EXPECT_EQ(ulos, (std::vector<T>{{0, true}, {32, true}}));
  // The shoulder too stands for Space: held by either, let go by both.
  ulos.clear();
  o.tulo(ohjain::OikeaOlka, true, ulos);
  o.tulo(ohjain::A, false, ulos);
  EXPECT_EQ(ulos, (std::vector<T>{{0, true}}));
  ulos.clear();
  o.tulo(ohjain::OikeaOlka, false, ulos);
  EXPECT_EQ(ulos, (std::vector<T>{{32, false}}));
  // B and Start abandon; a button standing for nothing is still a press.
  ulos.clear();
  o.tulo(ohjain::Start, true, ulos);
  o.tulo(3, true, ulos);
  EXPECT_EQ(ulos, (std::vector<T>{{0, true}, {27, true}, {0, true}}));
  // A button number SDL does not have is ignored.
  ulos.clear();
  o.tulo(55, true, ulos);
  o.tulo(-1, true, ulos);
  EXPECT_TRUE(ulos.empty());
}

TEST(Ohjainkartta, TheTriggerRevsPastItsThresholdAndLetsGoBelowTheOther) {
  const Ohjainkartta k = Ohjainkartta::oletus();
  Ohjaintila o(k);
  std::vector<T> ulos;
  struct Step {
    int arvo;
    std::vector<T> odotettu;
  };
  const Step steps[] = {{10000, {}},                      // not yet
                        {20000, {{0, true}, {38, true}}},  // pressed
                        {12000, {}},                      // between: still held
                        {30000, {}},
                        {5000, {{38, false}}},
                        {12000, {}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.arvo);
    ulos.clear();
    o.akseli(5, s.arvo, ulos);
    EXPECT_EQ(ulos, s.odotettu);
  }
  // The left trigger stands for nothing by default.
  ulos.clear();
  o.akseli(4, 30000, ulos);
  EXPECT_EQ(ulos, (std::vector<T>{{0, true}}));
}

TEST(Ohjainkartta, AControllerPulledOutLetsGoOfWhatItHeld) {
  const Ohjainkartta k = Ohjainkartta::oletus();
  Ohjaintila o(k);
  std::vector<T> ulos;
  o.akseli(5, 32767, ulos);
  o.tulo(ohjain::A, true, ulos);
  ulos.clear();
  o.irti(ulos);
  EXPECT_EQ(ulos, (std::vector<T>{{38, false}, {32, false}}));
  ulos.clear();
  o.irti(ulos);
  EXPECT_TRUE(ulos.empty());
}

TEST(Ohjainkartta, ThePlayersKeysAndButtons) {
  näppäimet::Näppäimet n;
  ASSERT_FALSE(n.asetaNäppäin(näppäimet::Toiminto::Kaasu, 'W'));
  ASSERT_FALSE(n.asetaNäppäin(näppäimet::Toiminto::Keskeytä, 'Q'));
  ASSERT_FALSE(n.asetaNappi(näppäimet::Toiminto::Keskeytä, ohjain::Start));
  const Ohjainkartta k = Ohjainkartta::kartasta(n);
  // W revs, Q abandons; the Up arrow and Esc now do nothing; Space and any
  // other key stay what they were (Shift still asks for the code).
  const std::pair<int, int> keys[] = {{'W', 38}, {'Q', 27}, {38, 0}, {27, 0}, {32, 32}, {16, 16}, {'A', 'A'}};
  for (auto [key, race] : keys) EXPECT_EQ(k.kisakoodi(key), race) << key;
  // Start is Keskeytä's own now, so it is no longer an extra; the shoulder still launches.
  EXPECT_EQ(k.tulot[2], std::vector<int>{ohjain::Start});
  EXPECT_EQ(k.tulot[1], (std::vector<int>{ohjain::A, ohjain::OikeaOlka}));
  EXPECT_EQ(Ohjainkartta::oletus().tulot[2], (std::vector<int>{ohjain::B, ohjain::Start}));
}

// ---- a whole race on SDL's virtual controller ----------------------------------------

class Virtuaaliohjain {
 public:
  Virtuaaliohjain() { liitä(); }
  ~Virtuaaliohjain() { irrota(); }
  void liitä() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = "Pelvanto2 test pad";
    laite_ = SDL_JoystickAttachVirtualEx(&d);
    ASSERT_GE(laite_, 0) << SDL_GetError();
    joy_ = SDL_JoystickOpen(laite_);
    ASSERT_NE(joy_, nullptr) << SDL_GetError();
  }
  void irrota() {
    if (joy_) SDL_JoystickClose(joy_);
    joy_ = nullptr;
    if (laite_ >= 0) SDL_JoystickDetachVirtual(laite_);
    laite_ = -1;
  }
  bool liitetty() const { return joy_ != nullptr; }
  void nappi(int n, bool alas) { SDL_JoystickSetVirtualButton(joy_, n, alas ? 1 : 0); }
  void liipaisin(bool pohjassa) {
    SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pohjassa ? 32767 : 0);
  }

 private:
  int laite_ = -1;
  SDL_Joystick* joy_ = nullptr;
};

TEST(Peliohjain, AVirtualControllerDrivesAWholeRace) {
  // The offscreen window never has the focus SDL wants before it passes on
  // a controller's events.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");

  ScratchDir dir;
  kuljettajat::ikkunassa(dir.path(), kuljettajat::automaatti(20).files());
  Pohja pohja;
  NoSound sound;
  Rnd rnd(42);
  Kisa kisa(pohja, sound, rnd);
  Virtuaaliohjain pad;
  Kuljettaja driver;
  RaceInput held;
  bool irrotettu = false, liitettyUudelleen = false;
  bool kaasuIrtiKunPoissa = false;
  kisa.onTick = [&](RaceSimulation& race) {
    // Pulled out half way down the strip, plugged in again a few ticks on.
    if (!irrotettu && race.scene.car1Top > 3000) {
      irrotettu = true;
      pad.irrota();
      return;
    }
    if (irrotettu && !liitettyUudelleen) {
      kaasuIrtiKunPoissa = race.s.keyState[38] == 0 && race.s.keyState[32] == 0;
      liitettyUudelleen = true;
      pad.liitä();
      held = {};
      return;
    }
    const RaceInput in = driver.input(race);
    if (in.up != held.up) pad.liipaisin(in.up);
    if (in.space != held.space) pad.nappi(SDL_CONTROLLER_BUTTON_A, in.space);
    held = in;
  };
  // The board: Start closes it once the race has finished.
  auto& close = kisa.add<forms::Timer>("testClose");
  close.onTimer = [&] {
    if (kisa.simulation().finishTick() == 0 || !pad.liitetty()) return;
    static bool alas = false;
    alas = !alas;
    pad.nappi(SDL_CONTROLLER_BUTTON_START, alas);
  };
  close.setInterval(300);
  EXPECT_THROW(kisa.runProgram(), forms::ProgramEnded);
  EXPECT_TRUE(irrotettu);
  EXPECT_TRUE(liitettyUudelleen);
  EXPECT_TRUE(kaasuIrtiKunPoissa);
  EXPECT_GT(kisa.simulation().finishTick(), 0);
  EXPECT_FALSE(kisa.simulation().s.falseStart);
  EXPECT_TRUE(kisa.simulation().won);
  EXPECT_EQ(dir.read("Data/voitto.tmp"), "True\r\n");
  EXPECT_EQ(dir.read("Data/ajettu.tmp"), "True\r\n");
}

}  // namespace
