#pragma once
// The race screen `Kisa` with its backdrop `Pohja`. The screen holds the
// controls the race shows and implements the race logic's host; the race
// itself runs from the screen's load event (the start-up sequence).
//
// The screen's drawing surface is the race canvas: the scenery (T1, T2) and
// the road (Tie) are painted into it as its base layer, so that the crowd and
// the skid marks combine with them by the AND/OR mask rule; the T1, Tie and
// T2 controls hold those pictures.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "race/Katsomo.h"
#include "race/Lamput.h"
#include "race/LappuPaneeli.h"
#include "race/Peliohjain.h"
#include "race/RaceSimulation.h"
#include "race/Taulu.h"

class Rnd;

namespace kisa {

// The empty black backdrop behind the race screen.
class Pohja : public forms::Form {
 public:
  Pohja();
};

class Kisa : public forms::Form, public RaceHost {
 public:
  Kisa(Pohja& pohja, RaceSound& sound, Rnd& rnd);

  RaceSimulation& simulation() { return sim_; }

  // The race program's run: the start-up (the screen's load event), the
  // race ticked at its period, the results board until it is closed, then
  // the result files. Ends the program. The crowd laid out by the start-up
  // is painted once the race's first frame is shown.
  [[noreturn]] void runProgram();
  // The loop between start-up and result: ticks while the race runs, waits
  // on events while it does not (the board, the debug panel). `onTick`, when
  // set, runs before every tick (a scripted driver).
  void drive();
  std::function<void(RaceSimulation&)> onTick;
  Taulu& taulu() { return taulu_; }
  // The game controllers' presses since the last look, as the race's keys;
  // on the results board any button closes it.
  void ohjaimelta();
  // The keys and controller buttons the player has chosen.
  void asetaKartta(const Ohjainkartta& k);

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
  void setRoad(int n) override;
  void paintSprite(std::string_view name, int x, int y) override;
  int spriteHeight(std::string_view name) override;
  void showBoard() override;
  void hideBoard() override;
  void boardChanged() override;
  void showRaceScreen(bool on) override;
  std::string inputBox(const std::string& prompt, const std::string& title) override;
  void showCursor(bool on) override;
  void panelChanged() override;
  void sceneChanged() override { syncScene(); }
  void message(const std::string& text) override;
  void applyLeds(const std::array<std::uint8_t, 256>& ledState) override;
  double clock() override;
  void pauseUntil(double clock) override;
  void doEvents() override;
  void raceOver() override;

 private:
  void buildRaceControls();
  void buildPanel();
  void loadDesignPictures();
  void paintBase();
  void paintBaseNow();
  void paintNow(std::string_view name, int x, int y);
  // The first frame on screen, then the sprites that waited for it.
  void firstFrame();
  // A car's box at its picture's size, centred in its lane.
  void fitCar(const forms::Picture& pic, double laneCentre, double& left, double& width,
              double& height);
  // The mask and image of a sprite ("Raita1" is the pair Raita1/Raita2).
  std::pair<const forms::Picture*, const forms::Picture*> sprite(std::string_view name) const;

  // The controls the per-tick sync changes, found once.
  struct Ohjaimet {
    forms::PictureBox *auto1, *auto2, *valot, *turpo, *ikkuna;
    std::array<forms::PictureBox*, 4> valo;
    forms::LineControl *tikku, *tikku2;
    forms::Label *vaihdez, *ajat, *speed, *sammui, *vaihda;
    forms::PictureBox* vaihtovalo;
    forms::Image* lieska;
    forms::ListBox* vikalista;
    std::array<forms::Image*, 4> raita;             // Raita1..Raita4
    std::array<std::array<forms::Image*, 2>, 5> r;  // r1..r5, mask and image
    std::array<const forms::Picture*, 4> lamp;      // Puna, Puna2, Viher, Viher2
  };
  void findControls();

  Pohja& pohja_;
  Ohjaimet o_{};
  // Sprites painted before the first frame, in their order, and the base
  // under them (the program's run only: the pixel work of the crowd need not
  // hold the first frame up, nor the base be painted twice).
  struct Maalaus {
    std::string name;
    int x, y;
  };
  bool odotaEnsimmäistä_ = false;
  bool pohjaOdottaa_ = false;  // the scenery and road wait for it too
  std::vector<Maalaus> odottavat_;
  Katsomo katsomo_;
  Taulu taulu_;
  LappuPaneeli lappu_;
  Peliohjain ohjain_;
  Ohjainkartta kartta_ = Ohjainkartta::oletus();
  RaceSimulation sim_;
  Lamput lamps_;
};

}  // namespace kisa
