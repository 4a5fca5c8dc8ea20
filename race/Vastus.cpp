// The opponent: a simpler car than the player's. It blips its engine while
// waiting, takes off on green without a reaction delay, changes gear at its
// limiter at once, and sets the result when it crosses the finish first.
#include <cmath>

#include "common/Rnd.h"
#include "race/Layout.h"
#include "race/Luvut.h"
#include "race/RaceSimulation.h"

namespace kisa {

void RaceSimulation::opponentRevving() {
  // Runs only before green: above 7 the revs sink by one each tick, and once the tree has started
  // counting the opponent blips its engine.
  if (s.greenGiven) return;
  if (s.rph2 > 7) s.rph2 = s.rph2 - 1;
  if (s.lightCount > 0) {
    int r = rnd_.draw(4, 1);
    if (s.rph2 > 10) s.rph2 = float(s.rph2 - s.hp2 * 0.003);
    // A blip comes only when the draw gives 1 and adds hp2*0.01+3; with hp2 300 each tick also
    // takes 0.9 off, and a blip adds 6 while below rphMax2 + 8.
    if (s.rph2 < s.rphMax2 + s.hp2 * 0.01 + 5 && r == 1) s.rph2 = float(s.rph2 + s.hp2 * 0.01 + 3);
  }
}

void RaceSimulation::opponentTick() {
  if (!s.greenGiven) return;

  // Example: drive2 10, gears2 4, gearNo2 1 and no wheelspin give (10 + 3) * 0.5 = 6.5 before the
  // 16-bit conversion.
  s.speedStep2 = luvut::int16((s.drive2 + s.gears2 - s.gearNo2 - s.wheelspin2 * 0.05) * 0.5);
  // A step below 1 becomes 0, so heavy wheelspin stalls the car but never moves it back.
  if (s.speedStep2 < 1) s.speedStep2 = 0;
  if (scene.car2Top < layout::FinishTop) scene.car2Top += s.speedStep2;

  // Only below the limiter do revs and drive grow; in top gear at the limiter both stay where they
  // are.
  if (s.rph2 < s.rphMax2) {
    s.rph2 = float(s.rph2 + s.ratio2 * 0.05 + (s.gears2 - s.gearNo2) * 0.5);
    s.drive2 = luvut::int16(s.drive2 + (s.gearNo2 * 2 + s.hp2 * 0.1) * (s.rph2 * 0.5) * 0.02);
  }

  // The change is immediate; the take-off is the change into first gear.
  if (s.rph2 >= s.rphMax2 && s.gearNo2 < s.gears2) {
    s.gearNo2 = luvut::byte(s.gearNo2 + 1);
    // The spin is set from the horsepower times the gears left, counting the new one: hp2 200,
    // gears2 4, first gear and ratio2 30 give 830.
    s.wheelspin2 = float(s.hp2 * (s.gears2 - s.gearNo2 + 1) + s.ratio2);
    s.rph2 = float((s.gears2 - s.gearNo2) + s.rph2 * 0.02);
    if (s.turbo2 && s.opponentShown) {
      sound_.set(Kisaääni::VastusAhto, aani::Unchanged, rnd_.draw(25, 30), 60);
      sound_.play(Kisaääni::VastusAhto);
    }
  }

  if (s.wheelspin2 > 0) {
    // Spin wears off each tick by half the grip, the revs, three per gear and twice the ratio; at
    // or below 0 this block is skipped.
    s.wheelspin2 = float(s.wheelspin2 - (s.grip2 * 0.5 + s.rph2 + s.gearNo2 * 3) - s.ratio2 * 2);
    if (s.wheelspin2 > s.grip2) {
      int j = rnd_.draw(3) - 1;
      if (s.rph2 + j < s.rphMax2) s.rph2 = float(s.rph2 + j);
      // A test drive's opponent is invisible and silent: no marks, no squeal.
      if (s.opponentShown) {
        // Two marks share one height, which rises by a horsepower-based offset.
        int y = luvut::int32(scene.car2Top * 0.064 - luvut::int32(5 + s.hp2 * 0.01));
        host_.paintSprite("Raita3", luvut::int32((scene.car2Left + 150) * 0.0655), y);
        host_.paintSprite("Raita3", luvut::int32((scene.car2Left + scene.car2Width) * 0.0655), y);
        // The squeal starts once per spell of spin and is stopped when the spin falls to the grip
        // or below.
        if (!s.squeal2On) {
          s.squeal2On = true;
          sound_.set(Kisaääni::VastusKumi, aani::Unchanged, sound(std::floor(s.wheelspin2 * rnd_.rnd()) + 30), 54);
          sound_.play(Kisaääni::VastusKumi);
        }
      }
    } else {
      sound_.stop(Kisaääni::VastusKumi);
      s.squeal2On = false;
    }
  }

  // The player's reaction is counted from green until the launch.
  if (!s.launched) s.reactionTicks = luvut::int16(s.reactionTicks + 1.0);

  // Aika2z still "0" means the opponent has not finished, so this runs once.
  if (scene.car2Top > layout::FinishTop && panel.Aika2z == "0") {
    panel.Aika2z = luvut::shown(s.raceTicks * 0.2);
    decideByPositions();
    // A false start is never turned into a win here.
    if (s.falseStart) falseStartLoss();
    host_.panelChanged();
  }
}

void RaceSimulation::falseStartLoss() {
  won = false;
  taulu.ownCarWins = false;
  taulu.otsikko = "Otit varaslähdön ja hävisit kisan";
  panel.Voititko = "False";
}

void RaceSimulation::decideByPositions() {
  // A tie in position goes to the opponent.
  if (scene.car2Top >= scene.car1Top) {
    won = false;
    taulu.ownCarWins = false;
    taulu.otsikko = "Hävisit kilpailun";
  } else {
    won = true;
    taulu.ownCarWins = true;
    taulu.otsikko = "Voitit kilpailun";
  }
  panel.Voititko = won ? "True" : "False";
}

void RaceSimulation::opponentSounds() {
  // Example: rph2 10 gives 2000 + 6000 = 8000 Hz.
  const int freq = sound(2000 + s.rph2 * 600.0);
  sound_.set(Kisaääni::VastusMoottori, freq, aani::Unchanged, aani::PanUnchanged);
  if (s.turbo2) sound_.set(Kisaääni::VastusTurbo, freq, sound(20 + s.rph2 * 2.0), aani::PanUnchanged);
  if (s.exhaust2 > 1)
    sound_.set(Kisaääni::VastusHumina, sound(4500 + s.rph2 * 600.0), sound((40 - s.rph2) * s.exhaust2 * 0.13),
               aani::PanUnchanged);
  if (scene.car2Top > layout::FinishTop && s.fadeVolume2 > 0) {
    // Dropping 2 per tick, a volume of 40 dies out in 20 ticks, then every opponent slot is
    // stopped.
    s.fadeVolume2 -= 2;
    sound_.set(Kisaääni::VastusMoottori, aani::Unchanged, s.fadeVolume2, aani::PanUnchanged);
    if (s.squeal2On) sound_.set(Kisaääni::VastusKumi, aani::Unchanged, s.fadeVolume2, aani::PanUnchanged);
    if (s.turbo2) sound_.set(Kisaääni::VastusTurbo, aani::Unchanged, sound(s.fadeVolume2 * 0.5), aani::PanUnchanged);
    if (s.exhaust2 > 1) sound_.set(Kisaääni::VastusHumina, aani::Unchanged, s.fadeVolume2, aani::PanUnchanged);
    if (s.fadeVolume2 < 1)
      for (Kisaääni slot : {Kisaääni::VastusMoottori, Kisaääni::VastusTurbo, Kisaääni::VastusHumina,
                            Kisaääni::VastusKumi})
        sound_.stop(slot);
  }
}

}  // namespace kisa
