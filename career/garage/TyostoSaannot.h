#pragma once
// The machining workshop's sixteen one-off operations: what each costs, what
// it needs fitted, its description, and doing one.
#include <array>
#include <string>
#include <vector>

struct Pelitilanne;

// What an operation needs fitted. `Kori` is the car in use itself: without
// a car there is no body to lighten (and a car bought later comes with no
// machining, so the money would be lost).
enum class TyostonTarve { Kori, Moottori, Kansi, Kaasutin, Ruisku, Turbo, Perä };

struct Tyosto {
  const char* nimi;   // the caption, "Moottorin tasapainotus"
  const char* kuva;   // the part picture in kuvat\osat
  int hinta;
  int lippu;          // index into `Tyostetty`
  TyostonTarve tarve;
  std::vector<std::string> kuvaus;  // the information panel's lines
};

// In the order the workshop lists them.
extern const std::array<Tyosto, 16> tyostot;

enum class TyostonTila {
  Mahdoton,  // the part it needs is not fitted: cross mark, button off
  Tehty,     // done already: tick mark, button off
  Avoin,     // can be bought
};
TyostonTila tyostonTila(const Pelitilanne& t, const Tyosto& o);

enum class TyostonTulos { EiVaraa, JoTehty, Tehty };
// "Työstä osa": money below the price or the operation done already change
// nothing; otherwise the price is paid and the flag set.
TyostonTulos tyosta(Pelitilanne& t, const Tyosto& o);

// The panel's lines for each outcome, as (column, text); an empty text is an
// empty line.
struct PaneelinRivi {
  int sarake;
  std::string teksti;
};
std::vector<PaneelinRivi> kuvausRivit(const Tyosto& o);
std::vector<PaneelinRivi> mahdotonRivit();
std::vector<PaneelinRivi> tulosRivit(TyostonTulos tulos);
