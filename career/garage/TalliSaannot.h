#pragma once
// Rules of the fitting screen: what a spare part is, whether it goes on the
// car, what comes off with a part, and the price a spare is offered at. The
// screen only shows what these return.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Pelitilanne;
class Guard;
class Rnd;

namespace ura {

// ---- what a spare part is -------------------------------------------------------------------
// The part-type word of a spare: the category word ("Moottori" .. "Alusta"),
// "Ruisku" for the three injection systems, or "Osan tarkoitus!" for a name
// no category knows. Every catalogue name is recognised, so every part the
// shop sells can also be fitted.
inline constexpr const char* TuntematonOsa = "Osan tarkoitus!";
std::string osanNimike(std::string_view osa);
// The slot a part-type word fits (Ruisku the carburettor's), -1 for none.
int nimikkeenLuokka(std::string_view nimike);
// The picture of a part-type word under kuvat\osat ("kuvat\osat\laatikko.jpg"),
// "" for an unknown part.
std::string nimikkeenKuva(std::string_view nimike);
// The picture file of category k ("laatikko.jpg"), shared with the parts shop.
const char* luokanKuva(int k);

// Selecting a spare: a spare engine, gearbox, turbo or tyre set brings the
// matching condition back to 100 whether or not it is then fitted. Returns
// the part-type word.
std::string valitseVaraosa(Pelitilanne& t, std::string_view osa);

// ---- fitting ---------------------------------------------------------------------------------
enum class Asennus {
  Asennettu,   // the part is in its slot and out of the spares
  Kielletty,   // the car refuses it; the message says why
  EiPaikkaa,   // its slot is taken or the part has none: nothing is said
};
struct AsennusTulos {
  Asennus tulos;
  std::string viesti;  // the refusal, for a message box
  std::string syy;     // the same in short, what the car has against it ("4-sylinterinen moottori")
};

// Fits spare number i. The car's figures are recomputed first (the head
// rule needs the engine's cylinders). Afterwards, whatever happened, a spare
// engine draws a new ignition offset -5..4 and a spare gearbox puts the
// adjustable gearbox's setting back to 0.
AsennusTulos asennaVaraosa(Pelitilanne& t, std::size_t i, Rnd& r);

// ---- taking off ------------------------------------------------------------------------------
// The pause after a part comes off, so that a part with others hanging on
// it visibly comes apart piece by piece.
enum class Tauko { Ei, Lyhyt, Pitka };
inline constexpr double PitkaTauko = 0.15;  // seconds, with a redraw before it

struct IrrotusAskel {
  int luokka;
  Tauko tauko;
};
// What a click on slot k takes off, in order: the part, then the fitted
// parts hanging on it. Empty when the slot is empty.
std::vector<IrrotusAskel> irrotusAskeleet(const Pelitilanne& t, int k);
// Slot k's part to the end of the spares; the slot is emptied.
void irrotaOsa(Pelitilanne& t, int k);

// ---- offering for sale -----------------------------------------------------------------------
inline constexpr const char* EiValittuna = "Sinulla ei ole yhtään osaa valittuna";
inline constexpr const char* MyyntiOtsikko = "Laita osa myyntiin";
std::string myyntiKysymys(int hinta);

// 400 x the part's line among the lines of its catalogue the car accepts;
// 0 for a part beyond the limit or of no category.
int myyntiHinta(const std::vector<std::string>& hyvaksytyt, std::string_view osa);
// The same over the category's catalogue file and the car's limit; a
// catalogue that cannot be read goes to the guard.
int myyntiHinta(const Pelitilanne& t, std::string_view osa, Guard& g);
// Spare number i goes on sale at the price and leaves the spares.
void laitaMyyntiin(Pelitilanne& t, std::size_t i, int hinta);

}  // namespace ura
