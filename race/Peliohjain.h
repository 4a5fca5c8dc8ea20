#pragma once
// Game controllers in the race, through SDL's GameController API. A
// controller plugged in at any time is taken into use at the next look; one
// pulled out lets go of every key it held. The controllers' buttons reach the
// race as the keys they stand for (race/Ohjainkartta.h).
#include <map>
#include <mutex>
#include <vector>

#include "race/Ohjainkartta.h"

struct _SDL_GameController;
union SDL_Event;

namespace kisa {

class Peliohjain {
 public:
  explicit Peliohjain(Ohjainkartta kartta = Ohjainkartta::oletus());
  ~Peliohjain();
  Peliohjain(const Peliohjain&) = delete;
  Peliohjain& operator=(const Peliohjain&) = delete;

  // What the controllers did since the last look, in order; opens the ones
  // plugged in since and closes the ones pulled out. Call from the program's
  // loop (events are taken as SDL pumps them).
  std::vector<Ohjaintapahtuma> katso();
  int kytkettyjä() const;
  // The buttons as the player has chosen them.
  void asetaKartta(const Ohjainkartta& k);

 private:
  static int tapahtuma(void* self, SDL_Event* e);
  void kirjaa(const SDL_Event& e);
  void avaaUudet();
  void suljePoistetut();

  struct Ohjain {
    _SDL_GameController* sdl;
    Ohjaintila tila;
  };
  Ohjainkartta kartta_;
  bool käytössä_ = false;
  mutable std::recursive_mutex lukko_;  // the event watch and the loop
  std::map<int, Ohjain> ohjaimet_;  // by SDL's instance id
  std::vector<Ohjaintapahtuma> jono_;
};

}  // namespace kisa
