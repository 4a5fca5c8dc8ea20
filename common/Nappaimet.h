#pragma once
// The race's keys and controller buttons as the player has chosen them:
// section "Näppäimet" of Data\setup.ini, written by the settings program and
// read by the race program. Without the section (or with a value that is not
// a key or button of the lists below) the keys are the race's own: Up revs,
// Space launches and shifts, Esc abandons; on a controller the right
// trigger, A and B.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace näppäimet {

enum class Toiminto { Kaasu, Lähtö, Keskeytä };
inline constexpr int Toimintoja = 3;
// "Kaasu (ylös)", "Lähtö ja vaihto", "Keskeytä kisa".
const char* toiminnonNimi(Toiminto t);
// The ini keys: "Kaasu", "Lähtö", "Keskeytä" and "KaasuNappi" ...
inline constexpr const char* Osio = "Näppäimet";

// A key by the race program's key code, a controller input by SDL's button
// number (a trigger: 100 + its axis).
struct Valinta {
  const char* nimi;
  int koodi;
};
// The keys and controller inputs that can be chosen, in the order lists
// show them.
const std::vector<Valinta>& näppäinvalinnat();
const std::vector<Valinta>& nappivalinnat();
// "" when the code is not in its list.
std::string näppäimenNimi(int koodi);
std::string napinNimi(int koodi);

struct Näppäimet {
  std::array<int, Toimintoja> näppäin{38, 32, 27};
  std::array<int, Toimintoja> nappi{105, 0, 1};  // right trigger, A, B

  int& näppäinOf(Toiminto t) { return näppäin[static_cast<int>(t)]; }
  int& nappiOf(Toiminto t) { return nappi[static_cast<int>(t)]; }
  // Gives the action a key (or a button). A key another action already
  // has, or one not in the list, is refused: the text says why, and
  // nothing changes.
  std::optional<std::string> asetaNäppäin(Toiminto t, int koodi);
  std::optional<std::string> asetaNappi(Toiminto t, int koodi);
  bool operator==(const Näppäimet&) const = default;
};

// A section with a value out of its list, or one key for two actions, reads
// as the race's own keys (all of them: half a mapping is no mapping).
Näppäimet lue(const std::filesystem::path& setupIni);
void kirjoita(const std::filesystem::path& setupIni, const Näppäimet& n);

}  // namespace näppäimet
