#pragma once
// The race screen `Kisa` with its backdrop `Pohja`. The screen holds the
// controls the race shows and implements the race logic's host; the race
// itself runs from the screen's load event (the start-up sequence).
//
// The screen's drawing surface is the race canvas: the scenery (T1, T2) and
// the road (Tie) are painted into it as its base layer, so that the crowd and
// the skid marks combine with them by the AND/OR mask rule; the T1, Tie and
// T2 controls hold those pictures.
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "race/Race.h"

class Rnd;

// The empty black backdrop behind the race screen.
class Pohja : public forms::Form {
 public:
  Pohja();
};

class Kisa : public forms::Form, public RaceHost {
 public:
  Kisa(Pohja& pohja, RaceSound& sound, Rnd& rnd);

  Race& race() { return race_; }

  // The panel's values into its controls, and back.
  void panelToControls();
  void controlsToPanel();
  // Control positions, captions and pictures from the race's scene.
  void syncScene();

  // ---- RaceHost ---------------------------------------------------------------------
  std::vector<std::string> readData(std::string_view name) override;
  void writeData(std::string_view name, const std::vector<std::string>& lines) override;
  void showScreens() override;
  void showOpponentCar(const std::string& name) override;
  void loadOwnCar() override;
  void loadSponsor() override;
  void pointSoundList() override;
  void setScenery(int n) override;
  void clearDrawing() override;
  void showCursor(bool on) override;
  void panelChanged() override;
  void message(const std::string& text) override;
  void applyLeds(const std::array<std::uint8_t, 256>& ledState) override;
  double clock() override;
  void pauseUntil(double clock) override;
  void doEvents() override;
  bool quitRequested() override;
  [[noreturn]] void endProgram() override;

 private:
  void buildRaceControls();
  void buildPanel();
  void loadDesignPictures();
  void paintBase();
  const forms::Picture& lampPicture(Lamppu l) const;

  Pohja& pohja_;
  Race race_;
};
