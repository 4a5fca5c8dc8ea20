#pragma once
// What the notice box shows: the main message and up to six history lines.
//
// Other screens add short history lines to the box's list (new sponsor
// offers, sales on the market) and then post a notice, possibly with an empty
// main text. The list keeps its newest seven lines; the box shows the newest
// six of them, oldest first, each in the first row still empty.
#include <array>
#include <string>
#include <vector>

inline constexpr std::size_t HistoriaaMuistissa = 7;
inline constexpr std::size_t HistoriaRiveja = 6;

struct IlmoitusNakyma {
  std::string teksti;                               // the main message ("" = none)
  std::array<std::string, HistoriaRiveja> historia;  // rows 1..6 from the top
};

// Composes the box from the message and the history list, dropping the
// oldest lines beyond seven from the list.
IlmoitusNakyma koostaIlmoitus(const std::string& teksti, std::vector<std::string>& lista);
