#pragma once
// The car dealer's rules: which cars the search lists, the data panel of the
// car looked at, and buying it. The screen `Autot` only wires its controls to
// these and shows the texts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/CarFiles.h"
#include "career/model/Tekstirivi.h"
#include "career/model/Kuva.h"

class Guard;
class Rnd;
struct Pelitilanne;

// ---- the filters ----------------------------------------------------------------------------
inline constexpr const char* Kaikki = "Kaikki";
inline constexpr std::array<const char*, 9> autoMaat = {
    Kaikki, "Saksa", "Usa", "Englanti", "Ranska", "Italia", "Japani", "Venäjä", "Ruotsi"};
inline constexpr std::array<const char*, 5> alimmatVuodet = {"1950", "1960", "1970", "1980", "1990"};
// The last one is the editor's last model year (ViimeinenVuosimalli), so that
// every car the park or the editor can hold is found.
inline constexpr std::array<const char*, 6> ylimmatVuodet = {"1960", "1970", "1980", "1990", "2000", "2003"};
inline constexpr const char* ValitseMaa = "Valitse maa";
inline constexpr const char* AlinKysymys = "Alin?";
inline constexpr const char* YlinKysymys = "Ylin?";
// What an untouched year box stands for when the search runs.
inline constexpr const char* AlinOletus = "1950";
inline constexpr const char* YlinOletus = "2003";

// The description of a car the dealer can offer: read quietly, and only a
// whole one (every line there, every number a number). A car with a missing
// or short description is not on offer at all, so nobody looks at or buys
// half a car.
bool tarjottavaAuto(std::string_view nimi, AutoTiedot& a);

// Every installed car that is on offer, in the folder's order (the list as
// the screen opens). A missing Autot folder lists nothing.
std::vector<std::string> tarjolla();

// The search: cars of the chosen country ("Kaikki" = any; "" = none chosen
// yet, which no car has) whose model year lies within the bounds, both
// inclusive. A bound that is not a number counts as its default.
std::vector<std::string> haeAutot(std::string_view maa, std::string_view alin,
                                  std::string_view ylin);

// ---- looking at a car ---------------------------------------------------------------------------
// What the dealer asks for a car: its price, at least 1 (an old heavy car's
// description may carry a price below nothing, which would pay the buyer).
int kauppahinta(const AutoTiedot& a);
// The panel's lines: price (`kauppahinta`), year, weight and drive, then a line per category
// with the fitted part, the body's limit and the catalogue's size.
Tekstirivit tietoRivit(const AutoTiedot& a);

// ---- buying -------------------------------------------------------------------------------------
// Vioittunut: the car's description leaves the career's ranges (an edited
// file); reported through the guard (fault 380) and nothing is bought.
enum class Osto { EiVaraa, AutoKaytossa, Ostettu, Vioittunut };

// The panel after a purchase or a refusal: eight empty lines and the text.
Tekstirivit ostonRivit(Osto tulos);
const char* ostonTeksti(Osto tulos);

// The question after the "car in use" refusal; Yes opens the garage.
inline constexpr const char* SiirtoKysymys =
    "Sinulla on jo auto, siirrä se ensin talliin. Haluatko siirtyä suoraan autotalliisi?";
inline constexpr const char* SiirtoOtsikko = "Siirretään auto talliin";

// Buys the car `nimi` described by `a`: refused (and nothing changed) when it
// costs more than the money or a car is in use; otherwise the car is taken
// into use with its picture, paid for, the player's roster row rewritten and
// the market draws its part advertisements anew. A fault of the roster files
// goes to the guard after the car is bought.
Osto ostaAuto(Pelitilanne& t, const std::string& nimi, const AutoTiedot& a, Kuva kuva,
              Rnd& r, Guard& g);
