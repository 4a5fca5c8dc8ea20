// The player's car and engine, tick by tick: revving at standstill, the
// engine start and stall, the launch and gear changes, the limiter, boost,
// wheelspin, speed, backfires, the gauges and the engine sounds. Every
// quantity changes per tick; the real time between ticks plays no part.
#include <cmath>

#include "common/Rnd.h"
#include "race/Layout.h"
#include "race/Luvut.h"
#include "race/RaceSimulation.h"

namespace kisa {

namespace {
constexpr double Deg = 3.14159265358979323846 / 180;
}  // namespace

int RaceSimulation::sound(double v) const { return luvut::int32(v); }

// ---- keys ---------------------------------------------------------------------------------

void RaceSimulation::ylös() {
  if (!s.launched) {
    s.upHeld = true;
    s.decayTicks = 0;
    double a = s.rph, b = s.revRate, c = s.boost * 0.1;
    if (a + b + c >= s.rphMax) {
      s.rph = float(a - (b + c + 1));
      pauketta();
    } else {
      s.rph = float(a + (b + c + s.revMomentum) / 2);
      if (s.revMomentum < 2 * b) s.revMomentum = float(s.revMomentum + 0.1);
    }
  }
  if (!s.engineOn && s.idleRph >= s.rph - (s.revRate - 1)) startEngine();
  // The limiter puts back the last revs below it; revs held up at standstill
  // are those revs on the launch tick, never the 0 of a car not yet moving.
  if (!s.launched && s.rph < s.rphMax) s.prevRph = luvut::int32(s.rph);
}

void RaceSimulation::startEngine() {
  sound_.set(Kisaääni::Startti, aani::Unchanged, 50, -80);
  sound_.play(Kisaääni::Startti);
  if (s.exhaustVolume > 2) {
    sound_.set(Kisaääni::Humina, aani::Unchanged, sound((40 - s.rph) * s.exhaustVolume * 0.13), -40);
    sound_.loop(Kisaääni::Humina);
  }
  sound_.set(Kisaääni::OmaMoottori, aani::Unchanged, 70, -40);
  sound_.loop(Kisaääni::OmaMoottori);
  if (!s.knockOn && s.engineLife * 0.1 < 70) {
    sound_.set(Kisaääni::Nakutus, aani::Unchanged, sound(70 - s.engineLife * 0.1), -50);
    sound_.loop(Kisaääni::Nakutus);
    s.knockOn = true;
  }
  if (s.badTuning > 0) {
    sound_.set(Kisaääni::Nakutus, aani::Unchanged, sound(70 - s.engineLife * 0.1), -50);
    sound_.loop(Kisaääni::Pätkiminen);
  }
  s.rph = float(s.rph + s.idleRph / 3.0);
  s.engineOn = true;
}

void RaceSimulation::välilyönti() {
  if (!s.launched && s.engineOn) {
    s.launched = true;
    if (s.lightCount < 5) {
      s.falseStart = true;
      scene.lamps = {Lamppu::Puna, Lamppu::Puna, Lamppu::Puna, Lamppu::Puna};
    }
    s.drive = luvut::int16(s.rph * 0.3);
    s.gearNo = 0;
    s.shiftCounter = 1;
    s.wheelspin = float(s.powerFactor * (s.gears + 1) + s.ratio);
  } else if (!(s.launched && s.engineOn && s.gearboxType == "Manuaali" && s.gearNo < s.gears)) {
    return;
  }
  s.shiftTargetRph = luvut::int32((s.gears - s.gearNo) * 0.5 + s.rph * 0.2);
  sound_.set(Kisaääni::Vaihde, aani::Unchanged, 50, -10);
  sound_.play(Kisaääni::Vaihde);
  if (s.boostGauge > 0) {
    sound_.set(Kisaääni::Ahto, aani::Unchanged, s.boostGauge * 4, -60);
    sound_.play(Kisaääni::Ahto);
  }
  s.shiftCounter = 1;
}

// ---- the player's car -----------------------------------------------------------------------

void RaceSimulation::ownCarTick() {
  if (!s.launched) return;

  // 1. Speed and distance.
  s.speedStep = luvut::int16((s.drive + s.gears - s.gearNo - s.wheelspin * 0.05) * 0.5);
  if (s.speedStep < 1) s.speedStep = 0;
  scene.car1Top += s.speedStep;
  if (s.speedStep > 0) scene.speed = std::to_string(int(std::floor(s.speedStep * 0.8)));

  // 2. A gear change in progress.
  if (s.shiftCounter > 0) {
    s.shiftCounter = luvut::int16(s.shiftCounter + 1);
    if (s.shiftCounter > s.shiftTicks) {
      s.shiftCounter = 0;
      s.gearNo = luvut::byte(s.gearNo + 1);
      s.wheelspin = float(s.powerFactor * (s.gears - s.gearNo + 1) + s.ratio);
      s.gearboxLife = luvut::int32(s.gearboxLife - (s.rph - s.shiftTicks * 2));
    }
  }

  // 3. Boost.
  s.boost = s.boostOn ? float((s.boostSetting - 9) * 0.5) : 0.0f;

  // 4. A stalled engine loses drive and gears.
  if (!s.engineOn) {
    s.drive = luvut::int16(s.drive * 0.5);
    s.shiftCounter = 1;
    s.shiftDriveStep = 0;
    s.gearNo = luvut::byte(std::floor(s.gearNo * 0.7));
  }

  // 5. Drive gained per tick in gear.
  if (s.shiftCounter == 0)
    s.gearDriveStep = luvut::int16((s.gearNo + s.powerFactor + s.boost) * (s.rph * 0.5) * 0.03);

  // 6, 7. The limiter puts revs and drive back; below it both grow.
  if (s.rph >= s.rphMax) {
    s.rph = float(s.prevRph);
    s.drive = s.prevDrive;
    pauketta();
  }
  if (s.rph < s.rphMax) {
    s.prevRph = luvut::int32(s.rph);
    s.prevDrive = s.drive;
    s.drive = luvut::int16(s.drive + (s.shiftCounter > 0 ? s.shiftDriveStep : s.gearDriveStep));
    s.rph = float(s.rph + s.ratio * 0.05 + s.boost * 0.01 + s.revRate * 0.05 +
                  (s.gears - s.gearNo) * 0.15);
  }

  // 8. The automatic gearbox changes up at the limiter once the wheels grip.
  if (s.rph >= s.rphMax && s.gearboxType != "Manuaali" && s.wheelspin <= 0 &&
      s.gearNo < s.gears) {
    s.shiftTargetRph = luvut::int32((s.gears - s.gearNo) * 0.5 + s.rph * 0.2);
    s.shiftDriveStep = luvut::int16((s.gearNo + s.powerFactor + s.boost) * (s.rph * 0.7) * 0.01);
    s.shiftCounter = 1;
  }

  // 9. Wheelspin is worked off against the grip, wearing the tyres.
  if (s.wheelspin > 0) {
    s.wheelspin = float(s.wheelspin - (s.grip * 0.2 + s.rph * 0.1 + s.gearNo * 2));
    if (!s.punctured && s.tyreLife < 1) puncture();
    if (!s.squealOn) {
      sound_.set(Kisaääni::Kumi1, aani::Unchanged, 70, -70);
      sound_.play(Kisaääni::Kumi1);
    }
    s.tyreLife = float(s.tyreLife - s.wheelspin * 0.03);
  }

  // 10. Spinning beyond the grip: the revs wander and the tyres mark the road.
  if (s.wheelspin > s.grip && s.engineOn) {
    int j = rnd_.draw(3) - 1;
    if (s.rph + j < s.rphMax) s.rph = float(s.rph + j);
    if (!s.lockedRear) {
      double x = s.markSide == 1 ? scene.car1Left + 150 : scene.car1Left + scene.car1Width;
      host_.paintSprite("Raita1", luvut::int32(x * 0.0655),
                        luvut::int32(scene.car1Top * 0.064 - (5 + s.powerFactor * 0.2)));
    }
  } else {
    sound_.stop(Kisaääni::Kumi1);
  }

  // 11. The finish line.
  if (scene.car1Top > layout::FinishTop) maaliin();
}

// ---- the engine -------------------------------------------------------------------------------

void RaceSimulation::engineTick() {
  laskeMittarit();

  if (s.hasTurbo) {
    s.turboLife = luvut::int32(s.turboLife - std::pow(s.boostSetting - 10, 2) * 0.1);
    if (!s.boostOn && s.boostGauge > 1) s.boostGauge = luvut::int16(std::floor(s.boostGauge * 0.8));
    s.boostOn = s.rph > std::floor(s.boostSetting * 0.5) + 5;
  }

  if (s.shiftCounter > 0 && s.rph >= s.shiftTargetRph) {
    s.rph = float(s.rph - s.shiftTargetRph * 0.5);
    pauketta();
  }
  if (s.shiftCounter > s.shiftTicks) s.rph = float(s.shiftTargetRph);

  // Revs fall back toward idle when the throttle is released at standstill.
  if (!s.launched && !s.upHeld && s.rph > s.revRate * 0.6 + s.idleRph) {
    s.rph = float(s.rph - s.revRate * 0.5 + s.revMomentum);
    s.decayTicks = luvut::int32(s.decayTicks + 1.0);
    int r = rnd_.draw(5, 1);
    if (s.revMomentum > 0) s.revMomentum = float(s.revMomentum - 0.5);
    if (r == 1 && s.rph > 2 && s.decayTicks > 10) {
      showFlame();
      pauketta();
    }
  }

  engineSounds();

  if (s.badTuning > 0 && s.engineOn) {
    int r = rnd_.draw(5, 1);
    if (s.rph < s.rphMax && r > 2)
      s.rph = float(s.rph + std::floor(s.badTuning / 2.0 * rnd_.rnd()) - s.badTuning / 3.0);
    if (r > 3) {
      sound_.set(Kisaääni::Pätkiminen, sound(2000 + s.rph * 600.0), rnd_.draw(90, 10), -50);
      if (rnd_.draw(4, 1) == 1) pauketta();
    }
  }

  scene.gearLabel = s.shiftCounter != 0 || !s.engineOn ? "H" : std::to_string(s.gearNo);

  if (s.rph < 6 && s.engineOn) {
    s.rph = float(s.rph + rnd_.draw(3) - 1);
    if (s.rph < 2) stall();
  }

  opponentRevving();

  if (s.lightCount > 4) s.raceTicks = luvut::int16(s.raceTicks + 1.0);
  if (s.falseStart) valoShow();

  // A flame lasts until the next tick.
  if (scene.flameVisible && !flameFresh_) scene.flameVisible = false;
  flameFresh_ = false;
  // A car that stalled after the launch crawls until Up restarts it.
  scene.stallHintVisible = s.launched && !s.engineOn && s.running;
  shiftSigns();
}

// A manual box changes up only on Space: a driver who keeps the throttle
// down and waits sits at the limiter in first gear, so the rev counter
// lights near the limiter and a hint says what to press once the car has
// stayed there a moment.
void RaceSimulation::shiftSigns() {
  const bool canShift = s.gearboxType == "Manuaali" && s.launched && s.engineOn && s.running &&
                        s.shiftCounter == 0 && s.gearNo < s.gears;
  scene.shiftLight = canShift && s.rph >= s.rphMax * 0.9;
  limiterTicks_ = canShift && s.rph >= s.rphMax * 0.95 ? limiterTicks_ + 1 : 0;
  scene.shiftHintVisible = limiterTicks_ >= ShiftHintTicks;
}

void RaceSimulation::engineSounds() {
  const int freq = sound(2000 + s.rph * 600.0);
  sound_.set(Kisaääni::OmaMoottori, freq, aani::Unchanged, aani::PanUnchanged);
  if (s.exhaustVolume > 1)
    sound_.set(Kisaääni::Humina, sound(4500 + s.rph * 600.0), sound((40 - s.rph) * s.exhaustVolume * 0.13),
               aani::PanUnchanged);
  if (s.hasTurbo) {
    sound_.set(Kisaääni::Turbo, freq, sound(s.rph * (s.boostGauge + s.boost) * 0.1), -40);
    if (s.boostOn && !s.turboSoundOn) {
      sound_.loop(Kisaääni::Turbo);
      s.turboSoundOn = true;
    }
    if (!s.boostOn && s.turboSoundOn) {
      sound_.stop(Kisaääni::Turbo);
      s.turboSoundOn = false;
    }
  }
  if (s.knockOn)
    sound_.set(Kisaääni::Nakutus, sound(2000 + s.rph * 700.0), sound(70 - s.engineLife * 0.1 + s.rph / 2), -50);
  opponentSounds();
}

void RaceSimulation::stall() {
  for (Kisaääni slot : {Kisaääni::Humina, Kisaääni::Turbo, Kisaääni::Pätkiminen, Kisaääni::OmaMoottori})
    sound_.stop(slot);
  if (s.knockOn) {
    sound_.stop(Kisaääni::Nakutus);
    s.knockOn = false;
  }
  s.engineOn = false;
  s.rph = 0;
  s.squealOn = false;
  s.wheelspin = 0;
}

// ---- gauges and backfires -------------------------------------------------------------------

void RaceSimulation::laskeMittarit() {
  double theta = (210 + s.rph * 8.5) * Deg;
  scene.needleTipX = s.needleX + std::sin(theta) * 33;
  scene.needleTipY = s.needleY - std::cos(theta) * 33;

  int e = s.boostSetting - 8;
  if (s.boostOn && e * 0.8 > s.boostGauge)
    s.boostGauge = luvut::int16(s.boostGauge + 1 + (s.rph - e));
  if (s.boostGauge > 0) {
    double phi = (220 + s.boostGauge * 14.0) * Deg;
    scene.boostNeedleTipX = s.boostNeedleX + std::sin(phi) * 27;
    scene.boostNeedleTipY = s.boostNeedleY - std::cos(phi) * 27;
  }
}

void RaceSimulation::pauketta() {
  bool bang = s.ignition < 0 ? rnd_.draw(2, 1) == 1 : rnd_.draw(8, 1) == 1;
  if (!bang) return;
  showFlame();
  Kisaääni slot = rnd_.draw(2) == 0 ? Kisaääni::Pauke1 : Kisaääni::Pauke2;
  sound_.set(slot, aani::Unchanged, rnd_.draw(80, 20), -80);
  sound_.play(slot);
}

void RaceSimulation::showFlame() {
  scene.flameVisible = true;
  flameFresh_ = true;
}

}  // namespace kisa
