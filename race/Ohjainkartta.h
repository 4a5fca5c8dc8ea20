#pragma once
// What a game controller's buttons and triggers do in a race: each stands for
// one of the race's keys (Up revs, Space launches and shifts, Esc abandons),
// and any button pressed closes the results board. Plain rules over the
// controller's inputs; race/Peliohjain.h feeds them from SDL.
#include <array>
#include <vector>

#include "common/Nappaimet.h"

namespace kisa {

// An input of the controller: a button by SDL's GameController button number,
// or a trigger as Liipaisin + its axis number.
namespace ohjain {
inline constexpr int Liipaisin = 100;
// SDL_CONTROLLER_BUTTON_A, _B, _START, _RIGHTSHOULDER; the right trigger.
inline constexpr int A = 0, B = 1, Start = 6, OikeaOlka = 10;
inline constexpr int OikeaLiipaisin = Liipaisin + 5;
inline constexpr int NappejaEnintään = 21;  // SDL_CONTROLLER_BUTTON_MAX
// A trigger counts as pressed above the first and released below the second.
inline constexpr int LiipaisinPohjassa = 16000, LiipaisinIrti = 8000;
bool kelvollinen(int tulo);
}  // namespace ohjain

// The race's keys, in the order of the mapping's rows.
enum class Toiminto { Kaasu, Lähtö, Keskeytä };
inline constexpr int Toimintoja = 3;
// The race program's key code of each: Up 38, Space 32, Esc 27.
int näppäinkoodi(Toiminto t);

struct Ohjainkartta {
  std::array<std::vector<int>, Toimintoja> tulot;
  // The keyboard's key of each race key.
  std::array<int, Toimintoja> näppäin{38, 32, 27};

  // The player's choice: each race key on its chosen key and button; the
  // right shoulder also launches and Start also abandons while no other
  // race key has them.
  static Ohjainkartta kartasta(const näppäimet::Näppäimet& n);
  // The race's own: the right trigger revs; A or the right shoulder
  // launches and shifts; B or Start abandons; Up, Space and Esc.
  static Ohjainkartta oletus();
  // The race's key code a key of the keyboard stands for: a chosen key its
  // race key, one of the race's own keys given to none 0 (nothing), any
  // other key itself.
  int kisakoodi(int näppäinkoodi) const;
};

// Something the controller did: a race key went down or up, or (koodi 0) a
// button was pressed, which on the board closes it.
struct Ohjaintapahtuma {
  int koodi = 0;
  bool alas = true;
  bool operator==(const Ohjaintapahtuma&) const = default;
};

// One controller's inputs held now, and the race keys they hold.
class Ohjaintila {
 public:
  explicit Ohjaintila(const Ohjainkartta& k) : kartta_(&k) {}
  // A button or a trigger went down or up.
  void tulo(int tulo, bool alas, std::vector<Ohjaintapahtuma>& ulos);
  // A trigger's axis moved (0..32767).
  void akseli(int akseli, int arvo, std::vector<Ohjaintapahtuma>& ulos);
  // The controller is gone: every key it held goes up.
  void irti(std::vector<Ohjaintapahtuma>& ulos);

 private:
  bool pohjassa(Toiminto t) const;
  const Ohjainkartta* kartta_;
  std::array<bool, ohjain::Liipaisin + 8> alhaalla_{};
};

}  // namespace kisa
