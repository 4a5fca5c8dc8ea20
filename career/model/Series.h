#pragma once
// The seven series of the career, top to bottom. Index 0..6 is the order of
// the series tables in the career record and in the saved game.
#include <array>
#include <string>
#include <string_view>

constexpr int SarjojenMaara = 7;
constexpr int SarjanKuljettajat = 16;

struct Sarja {
  const char* nimi;     // what `Divisioona` holds: "MM" .. "3 Divisioona"
  const char* avain;    // prefix of the roster files: "mm" .. "d3"
  int taso;             // the roster generator's tier: 7 for MM .. 1 for 3 Divisioona
  const char* otsikko;  // caption of the standings screen
};

extern const std::array<Sarja, SarjojenMaara> sarjat;

// Index of a series by its name ("SM" -> 3) or by its key ("sm" -> 3); -1
// when there is none. Both compare exactly.
int sarjaNimella(std::string_view nimi);
int sarjaAvaimella(std::string_view avain);
// Index of the series of tier t (1..7).
int sarjaTasolla(int taso);

// Columns of a driver row.
namespace sarake {
constexpr int Nimi = 0, Pisteet = 1, Auto = 2, Hp = 3;
}

// One series table: sixteen rows of name, points, car, hp (all as text).
using KuljettajaRivi = std::array<std::string, 4>;
using SarjaTaulukko = std::array<KuljettajaRivi, SarjanKuljettajat>;
using Kilpailijataulukot = std::array<SarjaTaulukko, SarjojenMaara>;
