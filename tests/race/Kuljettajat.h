#pragma once
// Drivers and an order the headless race tests share.
#include "common/RaceOrder.h"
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

}  // namespace kisa::kuljettajat
