#pragma once
// The race's sound set through the program's sound module (race build):
// the module opens the 26 slots of the äänet folder and the library keeps
// every frequency, volume and pan within its range.
#include "common/äänet.h"
#include "race/RaceSound.h"

namespace kisa {

class KisaÄänet : public RaceSound {
 public:
  explicit KisaÄänet(Äänet& module) : m_(module) {}
  void setup(const std::string& engineSound, const std::string& engineSound2) override {
    m_.asetaMoottoriäänet(engineSound, engineSound2);
    m_.ÄäniMääritykset();
  }
  void set(int slot, int frequency, int volume, int pan) override {
    m_.Asetukset(slot, frequency, volume, pan);
  }
  void play(int slot) override { m_.SoitaWav(slot); }
  void loop(int slot) override { m_.SoitaLoopWav(slot); }
  void stop(int slot) override { m_.stoppaa(slot); }
  void stopAll() override { m_.StoppaaKaikki(); }
  void shutdown() override { m_.SammutaMasiina(); }

 private:
  Äänet& m_;
};

}  // namespace kisa
