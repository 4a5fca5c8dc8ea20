/*
 * Turns controller input into the race's key codes. Ohjainkartta lists the inputs that stand for
 * each race key, and Ohjaintila keeps track of which inputs are down. A key event is sent only
 * when a race key's held state as a whole changes, so a key held by two inputs goes up only once
 * both are released. Ohjaintila keeps a pointer to its map, so the map must outlive it.
 */
#include "race/Ohjainkartta.h"

#include <algorithm>

namespace kisa {

bool ohjain::kelvollinen(int tulo) {
  // Buttons 0 to 20 and only triggers 104 and 105 are accepted, and all of these fit in the 108
  // entries of alhaalla_.
  return (tulo >= 0 && tulo < NappejaEnintään) || tulo == Liipaisin + 4 || tulo == OikeaLiipaisin;
}

int näppäinkoodi(Toiminto t) {
  constexpr int koodit[] = {38, 32, 27};
  return koodit[static_cast<int>(t)];
}

Ohjainkartta Ohjainkartta::kartasta(const näppäimet::Näppäimet& n) {
  Ohjainkartta k;
  // Each race key starts with the button the player chose. An extra button is added only if no
  // race key has chosen it: if Kaasu is on button 10, Lähtö does not also get the right shoulder.
  for (int t = 0; t < Toimintoja; ++t) k.tulot[t] = {n.nappi[t]};
  const std::pair<Toiminto, int> lisät[] = {{Toiminto::Lähtö, ohjain::OikeaOlka},
                                           {Toiminto::Keskeytä, ohjain::Start}};
  for (auto [t, nappi] : lisät)
    if (std::find(n.nappi.begin(), n.nappi.end(), nappi) == n.nappi.end())
      k.tulot[static_cast<int>(t)].push_back(nappi);
  k.näppäin = n.näppäin;
  return k;
}

Ohjainkartta Ohjainkartta::oletus() { return kartasta({}); }

// If the player moves Kaasu to key 87, then 87 returns 38, while 38 itself, now given to no race
// key, returns 0 so it does nothing.
int Ohjainkartta::kisakoodi(int koodi) const {
  for (int t = 0; t < Toimintoja; ++t)
    if (näppäin[t] == koodi) return näppäinkoodi(Toiminto(t));
  for (int t = 0; t < Toimintoja; ++t)
    if (näppäinkoodi(Toiminto(t)) == koodi) return 0;
  return koodi;
}

bool Ohjaintila::pohjassa(Toiminto t) const {
  const auto& tulot = kartta_->tulot[static_cast<int>(t)];
  return std::any_of(tulot.begin(), tulot.end(), [this](int i) { return alhaalla_[i]; });
}

void Ohjaintila::tulo(int tulo, bool alas, std::vector<Ohjaintapahtuma>& ulos) {
  // Inputs that are not accepted are ignored, and so are repeats of the state an input already
  // has.
  if (!ohjain::kelvollinen(tulo) || alhaalla_[tulo] == alas) return;
  std::array<bool, Toimintoja> ennen;
  for (int t = 0; t < Toimintoja; ++t) ennen[t] = pohjassa(Toiminto(t));
  alhaalla_[tulo] = alas;
  // Every press first reports code 0, the press that closes the board, and then reports any race
  // keys that changed.
  if (alas) ulos.push_back({0, true});
  for (int t = 0; t < Toimintoja; ++t)
    if (pohjassa(Toiminto(t)) != ennen[t]) ulos.push_back({näppäinkoodi(Toiminto(t)), !ennen[t]});
}

void Ohjaintila::akseli(int akseli, int arvo, std::vector<Ohjaintapahtuma>& ulos) {
  const int t = ohjain::Liipaisin + akseli;
  if (!ohjain::kelvollinen(t)) return;
  // Between the two thresholds the trigger stays as it was.
  if (arvo > ohjain::LiipaisinPohjassa) tulo(t, true, ulos);
  else if (arvo < ohjain::LiipaisinIrti) tulo(t, false, ulos);
}

void Ohjaintila::irti(std::vector<Ohjaintapahtuma>& ulos) {
  // Up events are sent for the race keys held before the inputs are cleared, because pohjassa
  // reads alhaalla_.
  for (int t = 0; t < Toimintoja; ++t)
    if (pohjassa(Toiminto(t))) ulos.push_back({näppäinkoodi(Toiminto(t)), false});
  alhaalla_.fill(false);
}

}  // namespace kisa
