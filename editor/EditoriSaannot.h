#pragma once
// The car editor's rules, apart from its window: the car being made, its
// running price, the presets, the refusals of "Tee auto", and the car as the
// description the dealer reads (and back, when a car is loaded).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CarFiles.h"
#include "common/Catalogues.h"

namespace editori {

// The window's state as its controls hold it.
struct EditoriAuto {
  std::string maa;                // "" until a country is chosen
  std::string vuosi = "1990";     // the year box, as typed
  int paino = 1000;
  bool etuveto = false;
  std::string nimi = "Auto 2.0l sport";
  std::string savename = "Auto";
  std::array<int, OsaLuokkia> raja;              // the limit sliders
  std::array<std::string, OsaLuokkia> osa;       // fitted names ("" = none)
  std::array<int, OsaLuokkia> tag{};             // fitted numbers (see osanHintaNumero)
  EditoriAuto() { raja.fill(1); }
};

// The limit sliders' keys and row captions, in category order.
extern const std::array<const char*, OsaLuokkia> luokkaAvaimet;   // "moottori" .. "alusta"
extern const std::array<const char*, OsaLuokkia> rivinimet;       // "Moottori" .. "Alusta"
// The body sliders' steps.
extern const std::vector<int> painoAskeleet;   // 500 .. 1500
extern const std::vector<int> vuosiAskeleet;   // 1950 .. 2003
extern const std::vector<std::string> maat;
constexpr const char* EiMitään = "-Ei Mitään-";
bool voiOllaTyhjä(int k);  // Turbo and Cooler: the list ends with "-Ei Mitään-"

struct Esiasetus {
  const char* nimi;
  std::array<int, OsaLuokkia> rajat;
};
extern const std::vector<Esiasetus> esiasetukset;

// The year as the price and the checks read it: the leading number of the
// box, 0 when there is none.
int vuosiluku(std::string_view vuosi);
long long hinta(const EditoriAuto& a);

// Fitting the part at 0-based line `rivi` of category k's list; "-Ei
// Mitään-" (or rivi -1) clears it.
void kiinnitä(EditoriAuto& a, int k, int rivi, const std::string& nimi);
// The drive: front-wheel drive puts the rear axle to limit 1, nothing fitted.
void asetaVeto(EditoriAuto& a, bool etuveto);

// The first reason "Tee auto" refuses the car, or nullopt when it may be made.
std::optional<std::string> tarkista(const EditoriAuto& a);
extern const char* const VääräNimi;
extern const char* const LiianPitkäNimi;
// The confirmation once "Tee auto" has written the car.
std::string tehtyViesti(const EditoriAuto& a);

// The car as its description (price as the label shows it).
AutoTiedot autoTiedoiksi(const EditoriAuto& a);
// A loaded description back into the window: the fitted number of each part
// is its first place among the first `raja` lines of the catalogue (as
// `luettelo(k, n)` gives them), +2 for Turbo and Cooler; a part not found
// there keeps 0.
using Luettelo = std::function<std::vector<std::string>(int k, int n)>;
EditoriAuto autoTiedoista(const AutoTiedot& t, std::string_view tiedosto, const Luettelo& luettelo);

// The save name of a car file: its name up to the first ".".
std::string tallennusnimi(std::string_view tiedosto);

// A picture larger than 800 x 1100 position units does not fit the dealer.
bool liianSuuriKuva(int leveysPx, int korkeusPx);

}  // namespace editori
