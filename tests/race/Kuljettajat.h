#pragma once
// Drivers, an order and the race screen's set-up the race tests share.
#include "common/FaultHandler.h"
#include "common/RaceOrder.h"
#include "platform/files.h"
#include "platform/forms/forms.h"
#include "race/HeadlessRace.h"
#include "tests/race/RaceFixture.h"

namespace kisa::kuljettajat {

// The sample order with an automatic box against an opponent of `hp2`.
inline RaceOrder automaatti(int hp2) {
  RaceOrder o = RaceOrder::read(racefixture::sampleOrder());
  o.auto_.Vaihteistotyyppi = "Auto";
  o.vastus.hp = hp2;
  return o;
}

// Launches while the lights are still red.
struct Varaslähtijä : Driver {
  Kuljettaja inner;
  RaceInput input(const RaceSimulation& r) override {
    RaceInput in = inner.input(r);
    if (r.s.lightCount == 3 && r.s.engineOn) in.space = true;
    return in;
  }
};

// The race screen in this process: the window in test mode on the test
// clock, and an installation in `game` with the race's pictures and `order`.
inline void ikkunassa(const std::filesystem::path& game, const DataFiles& order) {
  forms::setTestMode(true);
  if (!forms::App::get().initialized()) forms::App::get().init("kisa");
  forms::App::get().setTestClock(true);
  FaultHandler::get().reset();
  forms::clearDialogLog();
  racefixture::pictures(game);
  racefixture::order(game, order);
  files::setInstallDir(game);
}

}  // namespace kisa::kuljettajat
