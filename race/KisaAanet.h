#pragma once
// The race's sound set through the program's sound module (race build):
// the module opens the slots of the äänet folder and the library keeps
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
  void set(Kisaääni slot, int frequency, int volume, int pan) override {
    m_.Asetukset(int(slot), frequency, volume, pan);
  }
  void play(Kisaääni slot) override { m_.SoitaWav(int(slot)); }
  void loop(Kisaääni slot) override { m_.SoitaLoopWav(int(slot)); }
  void stop(Kisaääni slot) override { m_.stoppaa(int(slot)); }
  void stopAll() override { m_.StoppaaKaikki(); }
  void shutdown() override { m_.SammutaMasiina(); }

 private:
  Äänet& m_;
};

}  // namespace kisa
