#pragma once
// The bracket of a race day: sixteen drivers, four knock-out rounds
// (16 -> 8 -> 4 -> 2 -> 1), every heat a duel of two. Pure rules over the
// bracket and a random generator; the race-day screen, the simulated race
// days of the other series and the cups all use them.
//
// The 31 rows are numbered as the screen's labels `Nimi(0)` .. `Nimi(30)`:
//   stage 1 rows 0..15 (the field; heats (0,1), (2,3) .. (14,15)),
//   stage 2 rows 16..23, stage 3 rows 24..27, stage 4 rows 28..29,
//   stage 5 row 30 (the winner of the day).
// The winner of pair m of a stage goes to row m of the next stage.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/model/Series.h"

class Rnd;

inline constexpr int KaavionRivit = 31;
inline constexpr int Vaiheita = 5;

// First row and number of rows of stage 1..5.
constexpr int vaiheenAlku(int vaihe) {
  constexpr int alut[] = {0, 0, 16, 24, 28, 30};
  return alut[vaihe];
}
constexpr int vaiheenRivit(int vaihe) { return 32 >> vaihe; }

struct Kisakaavio {
  std::array<KuljettajaRivi, KaavionRivit> rivit{};
  // Race points of this day for the field (stage 1), moving with its rows.
  std::array<int, SarjanKuljettajat> kisapisteet{};

  const std::string& nimi(int rivi) const { return rivit[rivi][sarake::Nimi]; }
  bool paivaOhi() const { return !nimi(KaavionRivit - 1).empty(); }
  // Empties all 31 rows and the race points.
  void tyhjenna();
  // Stage 1 from a series table (row k from row k), race points 0.
  void asetaKentta(const SarjaTaulukko& taulu);
  SarjaTaulukko kentta() const;
};

// The whole part of a horsepower cell ("120" -> 120, " 85 " -> 85); text
// that is not a number counts as 0.
int hpArvona(std::string_view hp);

// The field drawn into its heats: four passes, each exchanging every row j
// of stage 1 with row floor(15 x rnd) (so row 15 is never the one drawn).
// `vaihdettu` runs after each of the 64 exchanges (the screen repaints the
// names so the player watches the draw).
void arvoKentta(Kisakaavio& k, Rnd& r, const std::function<void()>& vaihdettu = {});

// A heat decided by horsepower: each side draws floor(hp x rnd) until the
// draws differ; the larger draw wins. Two drivers whose draws stay equal for
// 1000 rounds (both at 0 hp, or 0 against 1) are decided by horsepower, and
// at equal horsepower by a fair coin. 0 when a wins, 1 when b wins.
int kaksintaistelu(int hpA, int hpB, Rnd& r);

// The player's own result, which overrides the draw of the player's heat.
struct PelaajanTulos {
  std::string nimi;  // `PelaajanNimi`; rows are matched by exact equality
  bool voitti = false;
};

// Fills stage 2, 3, 4 or 5 from the stage before it: every pair is drawn as
// above; where one of the pair is the player, the player goes on when they
// won and the other one when they did not, whatever the draw said. Only the
// four fields of a row are copied.
void taytaVaihe(Kisakaavio& k, int vaihe, Rnd& r, const std::optional<PelaajanTulos>& pelaaja);

// Race points after the final: 6 for the winner, 4 for the beaten finalist,
// 2 for a beaten semi-finalist, 1 for one beaten in round 2, 0 in round 1
// (a driver earns 1 for reaching stage 2 and 3 each, 2 for stage 4 and 5
// each; rows are matched by name). Adds them to each row's `pisteet`.
void jaaPisteet(Kisakaavio& k);

// The field sorted by the day's race points, highest first, by the game's
// exchange sort (all five fields move).
void jarjestaKisapisteilla(Kisakaavio& k);

// The results board: two empty lines, then "name, car : points" per row of
// the field in its current order.
std::vector<std::string> tulostaulu(const Kisakaavio& k);

// A whole race day without the player: the field drawn, every round decided
// by the draw, race points added to `pisteet` and then cleared. The field
// stays in its drawn order.
void simuloiKisapaiva(Kisakaavio& k, Rnd& r);

// The opponent of `nimi` in the pairs of a stage (the other row of the pair
// that holds the player), or nullopt when the player is not in the stage.
std::optional<KuljettajaRivi> vastustajaVaiheessa(const Kisakaavio& k, int vaihe,
                                                  std::string_view nimi);
