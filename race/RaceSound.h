#pragma once
// The race program's view of its sound set: the effect slots Kisaääni (their
// files are listed in common/äänet.cpp). The program plays them through the
// sound module; tests record the calls.
#include <string>

#include "common/äänet.h"

namespace kisa {

class RaceSound {
 public:
  virtual ~RaceSound() = default;

  // Opens the sound set (ÄäniMääritykset): the own engine's and the
  // opponent's engine sound names fill OmaMoottori and VastusMoottori.
  virtual void setup(const std::string& engineSound, const std::string& engineSound2) = 0;
  // Frequency in Hz, volume 0..100, pan -100..100; -1 (frequency, volume)
  // and -101 (pan) leave that value as it is.
  virtual void set(Kisaääni slot, int frequency, int volume, int pan) = 0;
  virtual void play(Kisaääni slot) = 0;  // once
  virtual void loop(Kisaääni slot) = 0;
  virtual void stop(Kisaääni slot) = 0;
  virtual void stopAll() = 0;   // every slot (StoppaaKaikki)
  virtual void shutdown() = 0;  // stop and free everything (SammutaMasiina)
};

// Silence: a race without a sound module.
class NoSound : public RaceSound {
 public:
  void setup(const std::string&, const std::string&) override {}
  void set(Kisaääni, int, int, int) override {}
  void play(Kisaääni) override {}
  void loop(Kisaääni) override {}
  void stop(Kisaääni) override {}
  void stopAll() override {}
  void shutdown() override {}
};

namespace aani {
constexpr int Unchanged = -1;     // frequency or volume
constexpr int PanUnchanged = -101;
}  // namespace aani

}  // namespace kisa
