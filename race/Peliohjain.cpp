/*
 * Collects game controller input through SDL's GameController API for the race. The constructor
 * starts the controller subsystem and registers an event watch, and each pumped event reaches
 * kirjaa, which hands button and axis events of known controllers to their Ohjaintila for
 * translation into the shared queue jono_. katso, called from the loop, closes detached
 * controllers after releasing their keys, opens newly attached ones and hands over the queue. A
 * recursive mutex guards the controller map and the queue between the watch and the loop.
 */
#include "race/Peliohjain.h"

#include <SDL.h>

namespace kisa {

Peliohjain::Peliohjain(Ohjainkartta kartta) : kartta_(std::move(kartta)) {
  // Without the subsystem (no joystick support) the race simply has no pad.
  käytössä_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // The watch is added only when the subsystem came up; the destructor checks käytössä_ to undo
  // exactly this.
  if (käytössä_) SDL_AddEventWatch(&Peliohjain::tapahtuma, this);
}

Peliohjain::~Peliohjain() {
  if (!käytössä_) return;
  // The watch is removed first, so no callback can reach ohjaimet_ while the controllers are being
  // closed and the subsystem is shut down.
  SDL_DelEventWatch(&Peliohjain::tapahtuma, this);
  for (auto& [id, o] : ohjaimet_) SDL_GameControllerClose(o.sdl);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Peliohjain::tapahtuma(void* self, SDL_Event* e) {
  static_cast<Peliohjain*>(self)->kirjaa(*e);
  return 1;
}

void Peliohjain::kirjaa(const SDL_Event& e) {
  std::lock_guard<std::recursive_mutex> l(lukko_);
  switch (e.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Events from a controller that katso has not opened yet are dropped, because it is not in
      // the map.
      auto it = ohjaimet_.find(e.cbutton.which);
      if (it != ohjaimet_.end())
        it->second.tila.tulo(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, jono_);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = ohjaimet_.find(e.caxis.which);
      if (it != ohjaimet_.end()) it->second.tila.akseli(e.caxis.axis, e.caxis.value, jono_);
      break;
    }
    default: break;
  }
}

void Peliohjain::avaaUudet() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    const int id = SDL_JoystickGetDeviceInstanceID(i);
    // An already open instance id is skipped, so each device is opened once. A device whose open
    // fails is tried again on the next look.
    if (ohjaimet_.count(id)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) ohjaimet_.emplace(id, Ohjain{c, Ohjaintila(kartta_)});
  }
}

void Peliohjain::suljePoistetut() {
  for (auto it = ohjaimet_.begin(); it != ohjaimet_.end();) {
    if (SDL_GameControllerGetAttached(it->second.sdl)) {
      ++it;
      continue;
    }
    // irti comes before closing, so the keys this controller still held are released through the
    // queue before it disappears.
    it->second.tila.irti(jono_);
    SDL_GameControllerClose(it->second.sdl);
    it = ohjaimet_.erase(it);
  }
}

std::vector<Ohjaintapahtuma> Peliohjain::katso() {
  // With the subsystem down, this returns an empty list without taking the lock.
  if (!käytössä_) return {};
  std::lock_guard<std::recursive_mutex> l(lukko_);
  suljePoistetut();
  avaaUudet();
  std::vector<Ohjaintapahtuma> ulos;
  // The swap hands over every queued event and leaves jono_ empty for the next look.
  ulos.swap(jono_);

  return ulos;
}

void Peliohjain::asetaKartta(const Ohjainkartta& k) {
  std::lock_guard<std::recursive_mutex> l(lukko_);
  // The controllers' states point at this one map.
  kartta_ = k;
}

int Peliohjain::kytkettyjä() const {
  std::lock_guard<std::recursive_mutex> l(lukko_);
  // Counts the controllers opened so far; one pulled out still counts until the next katso closes
  // it.
  return static_cast<int>(ohjaimet_.size());
}

}  // namespace kisa
