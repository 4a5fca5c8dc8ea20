/*
 * Applies the rules of the knock-out bracket. They fill the field from a series table, shuffle it,
 * decide each pair by horsepower draws, copy the winners up a stage, then add the race points and
 * sort. Rows and kisapisteet stay aligned only in stage 1, because vaihda swaps both. Later stages
 * hold copies of stage-1 rows, so points are found by matching names.
 */
#include "career/season/Kisakaavio.h"

#include <cmath>
#include <utility>

#include "career/season/Rosters.h"
#include "common/Rnd.h"

namespace {

// After this many equal draws a heat is no longer left to the draw: with
// 0 hp on both sides (or 0 against 1) the draws can never differ.
constexpr int TasapeliRaja = 1000;

// Points a driver earns for reaching stage 2, 3, 4 and 5.
constexpr int vaiheenPisteet(int vaihe) { return vaihe >= 4 ? 2 : 1; }

// The points move with the rows, so a driver keeps their points through the draw and the sort.
void vaihda(Kisakaavio& k, int a, int b) {
  std::swap(k.rivit[a], k.rivit[b]);
  std::swap(k.kisapisteet[a], k.kisapisteet[b]);
}

}  // namespace

void Kisakaavio::tyhjenna() {
  rivit = {};
  kisapisteet = {};
}

void Kisakaavio::asetaKentta(const SarjaTaulukko& taulu) {
  for (int i = 0; i < SarjanKuljettajat; ++i) rivit[i] = taulu[i];
  kisapisteet = {};
}

SarjaTaulukko Kisakaavio::kentta() const {
  SarjaTaulukko taulu;
  for (int i = 0; i < SarjanKuljettajat; ++i) taulu[i] = rivit[i];
  return taulu;
}

// Clamped before the cast so that a huge number in the cell cannot overflow int.
int hpArvona(std::string_view hp) {
  double v = pisteetArvona(hp);
  if (v > 2e9) return 2000000000;
  if (v < -2e9) return -2000000000;
  return static_cast<int>(v);
}

void arvoKentta(Kisakaavio& k, Rnd& r, const std::function<void()>& vaihdettu) {
  for (int kierros = 0; kierros < 4; ++kierros)
    for (int j = 0; j < SarjanKuljettajat; ++j) {
      // draw(15) never picks row 15, but row 15 still moves when j is 15.
      vaihda(k, r.draw(15), j);
      if (vaihdettu) vaihdettu();
    }
}

int kaksintaistelu(int hpA, int hpB, Rnd& r) {
  for (int kerta = 0; kerta < TasapeliRaja; ++kerta) {
    int a = r.draw(hpA), b = r.draw(hpB);
    if (a != b) return a > b ? 0 : 1;
  }
  // Reached only after 1000 equal draws; 0 hp against 1 hp gives the heat to the 1-hp side.
  if (hpA != hpB) return hpA > hpB ? 0 : 1;
  return r.draw(2);
}

void taytaVaihe(Kisakaavio& k, int vaihe, Rnd& r, const std::optional<PelaajanTulos>& pelaaja) {
  const int edellinen = vaiheenAlku(vaihe - 1), uusi = vaiheenAlku(vaihe);
  for (int m = 0; m < vaiheenRivit(vaihe); ++m) {
    // Pair m of the previous stage is rows a and a+1; for stage 3, edellinen is 16 and m = 2 gives
    // rows 20 and 21, with the winner going to row 26.
    const int a = edellinen + 2 * m, b = a + 1;
    int voittaja = kaksintaistelu(hpArvona(k.rivit[a][sarake::Hp]),
                                  hpArvona(k.rivit[b][sarake::Hp]), r) == 0 ? a : b;
    // The draw above has already run, so the player's real result replaces its outcome without
    // changing how many draws were made.
    if (pelaaja) {
      if (k.nimi(a) == pelaaja->nimi) voittaja = pelaaja->voitti ? a : b;
      else if (k.nimi(b) == pelaaja->nimi) voittaja = pelaaja->voitti ? b : a;
    }
    k.rivit[uusi + m] = k.rivit[voittaja];
  }
}

void jaaPisteet(Kisakaavio& k) {
  for (int i = 0; i < SarjanKuljettajat; ++i) {
    int pisteet = 0;
    // The day's winner appears in stages 2 to 5: 1 + 1 + 2 + 2 = 6; a driver beaten in round 1
    // matches no later row and gets 0.
    for (int vaihe = 2; vaihe <= Vaiheita; ++vaihe)
      for (int rivi = vaiheenAlku(vaihe); rivi < vaiheenAlku(vaihe) + vaiheenRivit(vaihe); ++rivi)
        if (k.nimi(rivi) == k.nimi(i)) pisteet += vaiheenPisteet(vaihe);
    k.kisapisteet[i] = pisteet;
    auto& kentta = k.rivit[i][sarake::Pisteet];
    // The cell is read as a number, cut to a whole one and rewritten with the day's points added;
    // "12" with 4 gives "16".
    kentta = std::to_string(static_cast<long long>(pisteetArvona(kentta)) + pisteet);
  }
}

void jarjestaKisapisteilla(Kisakaavio& k) {
  for (int i = 0; i < SarjanKuljettajat; ++i)
    for (int j = 0; j < SarjanKuljettajat; ++j)
      if (k.kisapisteet[i] > k.kisapisteet[j]) vaihda(k, i, j);
}

std::vector<std::string> tulostaulu(const Kisakaavio& k) {
  std::vector<std::string> rivit = {"", ""};
  for (int i = 0; i < SarjanKuljettajat; ++i)
    rivit.push_back(k.nimi(i) + ", " + k.rivit[i][sarake::Auto] + " : " +
                    std::to_string(k.kisapisteet[i]));
  return rivit;
}

void simuloiKisapaiva(Kisakaavio& k, Rnd& r) {
  // Stages 2 to 5 are emptied first, so that paivaOhi is false during the day and earlier winners
  // cannot match a name in jaaPisteet.
  for (int i = SarjanKuljettajat; i < KaavionRivit; ++i) k.rivit[i] = {};
  arvoKentta(k, r);
  for (int vaihe = 2; vaihe <= Vaiheita; ++vaihe) taytaVaihe(k, vaihe, r, std::nullopt);
  jaaPisteet(k);
  // Only the points added to pisteet remain; the day's own tally is not kept.
  k.kisapisteet = {};
}

std::optional<KuljettajaRivi> vastustajaVaiheessa(const Kisakaavio& k, int vaihe,
                                                  std::string_view nimi) {
  const int alku = vaiheenAlku(vaihe);
  // Half the stage's rows make its pairs; stage 1 has eight pairs over rows 0..15.
  for (int m = 0; m < vaiheenRivit(vaihe) / 2; ++m) {
    const int a = alku + 2 * m, b = a + 1;
    if (k.nimi(a) == nimi) return k.rivit[b];
    if (k.nimi(b) == nimi) return k.rivit[a];
  }
  return std::nullopt;
}
