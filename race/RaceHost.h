#pragma once
// What the race logic asks of the race screen: files of the Data folder,
// pictures, dialogs, the keyboard lamps and the event loop. The race screen
// implements it; tests use a recording fake.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RaceHost {
 public:
  virtual ~RaceHost() = default;

  // ---- files of the Data folder ------------------------------------------------
  // Lines of a file (Fault 53 when it is missing).
  virtual std::vector<std::string> readData(std::string_view name) = 0;
  virtual void writeData(std::string_view name, const std::vector<std::string>& lines) = 0;

  // ---- screens and pictures ------------------------------------------------------
  virtual void showScreens() = 0;  // Pohja, then Kisa
  // auto2 := the picture autot\<name>.car (Faults 52, 53, 481).
  virtual void showOpponentCar(const std::string& name) = 0;
  virtual void loadOwnCar() = 0;   // auto1 := OmaAuto.tmp
  virtual void loadSponsor() = 0;  // spon1 := OmaSpon.tmp, placed on the car
  // The hidden sound file list pointed at the äänet folder (Fault 76).
  virtual void pointSoundList() = 0;
  // T1 and T2 := kuvat\maisemat\tausta<n>.jpg.
  virtual void setScenery(int n) = 0;
  virtual void clearDrawing() = 0;
  virtual void showCursor(bool on) = 0;
  // The panel's values were changed by the race (the screen shows them).
  virtual void panelChanged() {}

  // ---- dialogs and devices -----------------------------------------------------------
  virtual void message(const std::string& text) = 0;
  virtual void applyLeds(const std::array<std::uint8_t, 256>& ledState) = 0;

  // ---- the event loop -----------------------------------------------------------------
  virtual double clock() = 0;                // seconds
  virtual void pauseUntil(double clock) = 0;  // processing events meanwhile
  virtual void doEvents() = 0;               // once
  virtual bool quitRequested() = 0;          // the window was closed
  [[noreturn]] virtual void endProgram() = 0;
};
