#pragma once
// What the race logic asks of the race screen: files of the Data folder,
// pictures, dialogs, the keyboard lamps and the event loop. The race screen
// implements it; tests use a recording fake.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kisa {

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
  // Tie := kuvat\maisemat\tie<n>.jpg; the scenery and road are painted anew.
  virtual void setRoad(int n) = 0;
  // A sprite of the never-shown sheets (a crowd figure "Ukko3"/"Ucco3", an
  // object "Puu1", a skid mark "Raita1" or "Raita3") painted onto the race
  // canvas at (x, y) pixels: its mask by AND, then its image by OR.
  virtual void paintSprite(std::string_view name, int x, int y) = 0;
  virtual int spriteHeight(std::string_view name) = 0;  // pixels
  virtual void showCursor(bool on) = 0;
  // The panel's values were changed by the race (the screen shows them).
  virtual void panelChanged() {}
  // The scene changed outside a tick (the screen applies it now).
  virtual void sceneChanged() {}

  // The results board and the race screen.
  virtual void showBoard() = 0;
  virtual void hideBoard() = 0;
  // The board's values changed while it is shown (the opponent crossed in
  // the tick the player finished).
  virtual void boardChanged() {}
  virtual void showRaceScreen(bool on) = 0;

  // ---- dialogs and devices -----------------------------------------------------------
  virtual void message(const std::string& text) = 0;
  // An input box; "" when cancelled.
  virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
  virtual void applyLeds(const std::array<std::uint8_t, 256>& ledState) = 0;

  // ---- the event loop -----------------------------------------------------------------
  virtual double clock() = 0;                // seconds
  virtual void pauseUntil(double clock) = 0;  // processing events meanwhile
  virtual void doEvents() = 0;               // once
  // The race is over: the program's loop may stop waiting.
  virtual void raceOver() {}
};

}  // namespace kisa
