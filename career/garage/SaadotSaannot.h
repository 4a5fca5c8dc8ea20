#pragma once
// The rules of the adjustments screen: which menu items the fitted car
// allows, and the ranges, steps and gauge positions of each setting. Values
// that step by tenths (tyre pressure, boost) are kept as whole tenths, so
// that ten steps up and ten down land where they started.
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Pelitilanne;

// ---- the menu ---------------------------------------------------------------------------------
enum class SaatoKohta { Sytytys, Bensansyotto, Renkaat, Valitykset, Ahtopaineet, Alusta, Kytkin, Takaisin };

struct SaadonEste {
  std::string teksti;
  bool viestilaatikko;  // a message box instead of the notice box
};
// Why the item cannot be opened, or nothing when it can.
std::optional<SaadonEste> saadonEste(const Pelitilanne& t, SaatoKohta k);
// What "Alusta" and "Kytkin" say once they are allowed: they adjust nothing.
inline constexpr const char* AlustaViesti = "Alustan säätöä ei ole tehty vielä tähän versioon";
inline constexpr const char* KytkinViesti = "Tätä toimintoa ei ole tehty tähän versioon";
inline constexpr const char* RajoitinEste =
    "Et ole ostanut työstövalikosta kierrosten poistoa/säätöä, joten et voi säätää rajoitinta.";

// The adjustable gearbox's slider reaches -n .. n (3, 5 or 8); 0 for a box that is not adjustable.
int vaihteistonSaatovali(const std::string& vaihteisto);

// ---- ignition ---------------------------------------------------------------------------------
int sytytysAskel(int aste, int suunta);            // -10 .. 10
const char* sytytyksenAsento(int aste);            // "Keskellä", "Myöhään", "Ennakkoon"
inline int sytytysMerkki(int aste) { return 162 + aste; }

// ---- rev limiter ------------------------------------------------------------------------------
int seuraavaRaja(int rpm);                         // +500; above 10000 back to 5500
inline int rajoitinKoodi(int rpm) { return rpm / 250; }
std::pair<int, int> rajoittimenNeula(int rpm);     // needle end, from (600, 600)

// ---- power chip -------------------------------------------------------------------------------
int syottoAskel(int tila, int suunta);             // 0 .. 2
const char* syotonTeksti(int tila);                // "Taloudellinen", "Normaali", "Tehokas"

// ---- tyre pressure (tenths of a bar) ------------------------------------------------------------
int paineAlas(int kymmenykset);                    // -2 while above 5
int paineYlos(int kymmenykset);                    // +2 while below 32
std::pair<int, int> paineenNeula(int kymmenykset); // needle end, from (175, 145)

// ---- boost (tenths of a bar) ----------------------------------------------------------------------
int ahtoYlos(int kymmenykset, float maxAhtopaine); // +1 while the turbo's maximum is above
int ahtoAlas(int kymmenykset);                     // -1 while above 2
inline int toiminta(int kymmenykset) { return 2500 + 100 * kymmenykset; }  // the range label, rpm
// The chart's points for the boost: 200 steps of two points each, in the
// chart box of the given height (pixels).
std::vector<std::pair<double, double>> ahtokayra(double ahtopaine, double korkeus);
inline double rajoitinViiva(int rajoitin) { return 5.1 * rajoitin - 25; }
