#pragma once
// The race program's one record of race settings and progress. Field types
// follow the widths the race arithmetic was tuned with: 16-bit fields stay
// 16-bit (see Luvut.h for the conversions that guard them).
#include <array>
#include <cstdint>
#include <string>

namespace kisa {

struct RaceState {
  // ---- settings, read from the panel by Alku --------------------------------
  std::int16_t powerFactor = 0;
  std::int16_t ratio = 0;
  std::int32_t grip = 0;
  std::int16_t idleRph = 0;
  float revRate = 0;
  std::uint8_t gears = 0;
  std::int16_t shiftTicks = 0;
  std::string gearboxType;  // "Automaatti" or "Manuaali"
  bool hasTurbo = false;
  std::int16_t boostSetting = 0;
  std::int16_t rphMax = 0;
  std::int32_t engineLife = 0;
  std::int32_t turboLife = 0;
  std::int32_t gearboxLife = 0;
  float tyreLife = 0;
  std::int32_t exhaustVolume = 0;
  std::int32_t badTuning = 0;
  std::int16_t ignition = 0;
  bool lockedRear = false;
  std::uint8_t markSide = 0;

  // ---- the opponent ------------------------------------------------------------
  std::int16_t hp2 = 0, grip2 = 0, ratio2 = 0, rphMax2 = 0;
  std::uint8_t gears2 = 0;
  bool turbo2 = false;
  std::int32_t exhaust2 = 0;
  bool opponentShown = false;
  std::int32_t fadeVolume2 = 0;

  // ---- progress ------------------------------------------------------------------
  float rph = 0, rph2 = 0;
  std::int32_t prevRph = 0;
  std::int16_t drive = 0, prevDrive = 0, drive2 = 0;
  std::uint8_t gearNo = 0, gearNo2 = 0;
  std::int16_t shiftCounter = 0;
  std::int16_t shiftDriveStep = 0, gearDriveStep = 0;
  std::int32_t shiftTargetRph = 0;
  float wheelspin = 0, wheelspin2 = 0;
  std::int16_t speedStep = 0, speedStep2 = 0;
  float revMomentum = 0;
  bool upHeld = false;
  std::int32_t decayTicks = 0;
  bool boostOn = false;
  std::int16_t boostGauge = 0;
  float boost = 0;
  bool turboSoundOn = false;
  bool engineOn = false;
  bool launched = false;
  bool falseStart = false;
  bool knockOn = false, engineCut = false, gearboxBroken = false, punctured = false;
  bool squealOn = false, squeal2On = false;
  std::int16_t lightCount = 0;
  bool greenGiven = false;
  bool running = false;
  bool sceneryDrawn = false;
  std::int16_t raceTicks = 0, reactionTicks = 0;

  // ---- input and gauges -------------------------------------------------------------
  std::array<std::int16_t, 256> keyState{};  // true (-1) while the key is held
  // A press not yet seen by a tick: a tap shorter than a tick still counts.
  std::array<bool, 256> keyLatched{};
  std::array<std::uint8_t, 256> ledState{};  // lock lamps: 144 num, 20 caps, 145 scroll
  std::int32_t needleX = 0, needleY = 0, boostNeedleX = 0, boostNeedleY = 0;
};

// Keyboard-state entries of the three lock lamps.
namespace led {
constexpr int NumLock = 144, CapsLock = 20, ScrollLock = 145;
}

}  // namespace kisa
