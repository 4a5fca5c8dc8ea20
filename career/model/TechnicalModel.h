#pragma once
// The car's technical figures, computed afresh from the fitted parts, the
// machining and the adjustments whenever a figure is needed (the technical
// panel, the adjustments and machining screens, before fitting a part,
// before a race writes its order files, before a save). It keeps no state of
// its own: it reads and writes fields of the career record.
#include <string>
#include <string_view>

struct Pelitilanne;

// Runs the whole calculation on the car in use. Figures the calculation does
// not reset (`Sylinterit`, `AaniTiedosto`, `Vaihteita`, `Vaihtoaika`,
// `Vaihteistotyyppi`, `MaxAhtopaine`, `Rengasluokka`) keep their last values
// when the slot that sets them is empty or holds an unknown name; with no
// engine `Hp` is left as it was.
void laskeTekniikka(Pelitilanne& t);

// One row of the engine table: power added, sound family, cylinders, fuel
// need added. Null for a name with no row. Every engine of the catalogue has
// a row: "2.2l-s4", "4.0l-v8" and "4.5l-v8" take the mean power and need of
// their catalogue neighbours and the family of their own layout.
struct MoottoriRivi {
  const char* nimi;
  int teho;
  const char* perhe;
  int sylinterit;
  int tarve;
};
const MoottoriRivi* moottoriRivi(std::string_view osa);
// True for a carburettor slot's name that is an injection system.
bool onRuisku(std::string_view kaasutin);

// ---- readiness ---------------------------------------------------------------------------
// The first thing that keeps the car from racing, in the order the player is
// told about it ("Ei ole autoa!", "Sinulla ei ole moottoria!", ...), or ""
// when the car is complete. Turbo, cooler and exhaust pipe are optional; a
// front-wheel-drive car needs no rear axle.
std::string valmiusPuute(const Pelitilanne& t);
// The readiness check: sets `AutoKesken` from valmiusPuute and returns what
// is missing ("" when the car can race); the screen shows it in a message
// box (career/Ruutuosat.h: autoValmis).
std::string tarkistaValmius(Pelitilanne& t);

// ---- the technical panel ("Autosi tekniset tiedot") -----------------------------------------
// The panel's texts after running the model; the screen only puts them in
// place beside their captions.
struct TekniikkaPaneeli {
  std::string otsikko;             // the car's display name
  std::string tekniikka;           // "Tekniikka :"  the engine
  std::string vaihteita;           // "Vaihteita :"  the gearbox
  std::string maxKierrokset;       // "Max kierrokset :"  "6500/RPM" (unknown code: "/RPM")
  std::string bensansaanti;        // "Bensansaanti :"  "Sopiva" or "Tukehtuu"
  std::string hpIlmanTurboa;       // "HP ilman turboa:"  "68 Hp"
  std::string hpTurbonKanssa;      // "HP arvio turbon kanssa:"
  std::string ahtopaineet;         // "Ahtopaineet :"  "0,7 Bar" ("0 Bar" without turbo)
  std::string moottorinKestavyys;  // "Moottorin kestävyys:"  "100" or "Ei moottoria"
  std::string vaihteistonKestavyys;// "Vaihteiston kestävyys:"  or "Ei laatikkoa"
  std::string turbonKestavyys;     // "Turbon kestävys:"  or "Ei turboa"
  std::string renkaidenPito;       // "Renkaiden pito:"  or "Ei kumeja"
};
TekniikkaPaneeli tekniikkaPaneeli(Pelitilanne& t);

// The notice shown instead of the panel when no car is in use.
inline constexpr const char* EiAutoaTekniikka =
    "Et voi katsoa teknisiä tietoja koska sinulla ei ole autoa!";

// Pieces of the panel, open for other screens that show the same figures.
std::string kierroksetTekstina(int rajoitin);  // 26 -> "6500/RPM"
// The rev-limiter codes the panel knows: the even codes 22..40 (5500..10000 RPM).
bool tunnettuRajoitin(int rajoitin);
int turboHpArvio(const Pelitilanne& t);        // the estimate with the boost
std::string singleNaytolla(float v);           // 0.7f -> "0,7", as the screens show a Single
