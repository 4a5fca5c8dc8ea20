/*
 * Holds the adjustments screen's rules as free functions over the game state and plain integers.
 * saadonEste decides whether a menu item may open. The remaining functions clamp or step each
 * setting and map values to gauge end points or chart points, for Säädöt to store and draw.
 */
#include "career/garage/SaadotSaannot.h"

#include <algorithm>

#include "common/Catalogues.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"

namespace {

// A part counts as fitted when its name in the slot is not empty.
bool on(const Pelitilanne& t, int k) { return !t.Osa[k].empty(); }

// Reasons built here go to the notice box, not a message box.
SaadonEste ilmoitus(const char* s) { return {s, false}; }

}  // namespace

std::optional<SaadonEste> saadonEste(const Pelitilanne& t, SaatoKohta k) {
  switch (k) {
    case SaatoKohta::Sytytys:
      if (!on(t, luokka::Moottori)) return ilmoitus("Sinulla ei ole edes moottoria!");
      break;
    case SaatoKohta::Bensansyotto:
      // The fuel-supply item opens with the power-chip work done, or with an injection system in
      // the carburettor slot.
      if (!t.Tyostetty[tyosto::AsennutaTehoLastu] && !onRuisku(t.Osa[luokka::Kaasutin]))
        return ilmoitus("Sinulla ei ole teholastua!");
      break;
    case SaatoKohta::Renkaat:
      if (!on(t, luokka::Kumit)) return ilmoitus("Sinulla ei ole edes renkaita!");
      break;
    case SaatoKohta::Valitykset:
      if (vaihteistonSaatovali(t.Osa[luokka::Vaihteisto]) == 0)
        return ilmoitus("Sinulla ei ole säädettävää vaihdelaatikkoa");
      break;
    case SaatoKohta::Ahtopaineet:
      if (!on(t, luokka::Turbo)) return ilmoitus("Sinulla ei ole edes turboa");
      if (!t.Tyostetty[tyosto::HukkaportinSaato])
        return ilmoitus("Sinulla ei ole ahtopaineiden säätöä asennettuna");
      break;
    case SaatoKohta::Alusta:
      // Only this exact chassis name allows chassis adjustment.
      if (t.Osa[luokka::Alusta] != "Säädettävä alusta") return ilmoitus("Sinulla ei ole säädettävää alustaa");
      break;
    case SaatoKohta::Kytkin:
      if (!on(t, luokka::Moottori))
        return ilmoitus("Sinulla ei ole edes moottoria, niin miten sinä kytkintä säätäisit?");
      break;
    case SaatoKohta::Takaisin:
      break;
  }
  return std::nullopt;
}

int vaihteistonSaatovali(const std::string& v) {
  if (v == "4-v säädettävä") return 3;
  if (v == "5-v säädettävä") return 5;
  if (v == "6-v säädettävä") return 8;
  return 0;
}

int sytytysAskel(int aste, int suunta) { return std::clamp(aste + suunta, -10, 10); }

const char* sytytyksenAsento(int aste) {
  if (aste == 0) return "Keskellä";
  return aste > 0 ? "Myöhään" : "Ennakkoon";
}

// For example, 9500 goes to 10000, and 10000 wraps back to 5500.
int seuraavaRaja(int rpm) { return rpm + 500 > 10000 ? 5500 : rpm + 500; }

std::pair<int, int> rajoittimenNeula(int rpm) {
  static constexpr std::pair<int, int> paat[] = {{840, 240},  {960, 240},  {960, 360},  {1050, 480},
                                                 {1080, 600}, {1080, 720}, {1050, 840}, {960, 960},
                                                 {840, 1000}, {720, 1040}};
  // Each 500 rpm above 5500 is one table entry: 5500 gives entry 0 and 10000 gives entry 9. Lower
  // values clamp to the first entry.
  const int i = std::clamp((rpm - 5500) / 500, 0, 9);
  return paat[i];
}

int syottoAskel(int tila, int suunta) { return std::clamp(tila + suunta, 0, 2); }

const char* syotonTeksti(int tila) {
  static constexpr const char* tekstit[] = {"Taloudellinen", "Normaali", "Tehokas"};
  return tekstit[std::clamp(tila, 0, 2)];
}

// Starting from 10, lowering gives 8, 6, 4 and then stops. Raising gives 12 … 32 and then stops.
int paineAlas(int p) { return p > 5 ? p - 2 : p; }
int paineYlos(int p) { return p < 32 ? p + 2 : p; }

std::pair<int, int> paineenNeula(int p) {
  if (p < 10) return {163, 138};
  if (p < 14) return {167, 134};
  if (p < 18) return {173, 135};
  if (p < 22) return {185, 132};
  if (p < 25) return {186, 138};
  return {186, 144};
}

// The comparison is done in float with a 0.01 margin, so a maximum of exactly p tenths blocks the
// step.
int ahtoYlos(int p, float maxAhtopaine) { return maxAhtopaine * 10 > static_cast<float>(p) + 0.01f ? p + 1 : p; }
int ahtoAlas(int p) { return p > 2 ? p - 1 : p; }

// Traces a rising curve whose start and initial slope grow with boost. The horizontal step g
// accelerates toward 1, and the climb d then eases off. At 0.7 bar, the curve starts at x 44 with
// d 0.386.
std::vector<std::pair<double, double>> ahtokayra(double boost, double korkeus) {
  std::vector<std::pair<double, double>> pisteet;
  pisteet.reserve(400);
  const double alue = 2500 + 1000 * boost;
  double x = 0.02 * alue - 20, y = korkeus - 20;
  double g = 0, h = 0, d = 0.05 + 0.48 * boost;
  for (int i = 0; i < 200; ++i) {
    pisteet.push_back({x, y});
    pisteet.push_back({x + 0.1, y - 0.1});
    x += g;
    y -= d;
    if (g < 1) {
      g += 0.002 + h;
      h += 0.001;
    }
    if (d > 0.07 && g >= 1 - 0.05 * boost) d = d - 0.05 + 0.013 * boost;
  }
  return pisteet;
}
