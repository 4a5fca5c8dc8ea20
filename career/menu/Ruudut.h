#pragma once
// Every screen of the career program, made once by main and alive for the
// whole run, with the one career record they work on. Screens reach each
// other through this (the start screen hands over to the hub, the hub opens
// destinations, everyone posts notices).
//
// The destination screens of later areas of the game (the dealer, the parts
// shop, the garage ...) are made here too, each by `luoKohde` with its name
// and background; until a screen has its own class (derived from `Kohde`) it
// is a plain `Kohde`: its background and nothing else.
#include <memory>
#include <string_view>
#include <vector>

#include "career/menu/Kohde.h"

struct Pelitilanne;
class Guard;

namespace ura {

class Aloitus;
class Valikko;
class Pohja;
class Ilmotus;

class Ruudut {
 public:
  explicit Ruudut(Pelitilanne& t);
  ~Ruudut();
  Ruudut(const Ruudut&) = delete;
  Ruudut& operator=(const Ruudut&) = delete;

  Pelitilanne& tilanne;

  Aloitus& aloitus() { return *aloitus_; }
  Valikko& valikko() { return *valikko_; }
  Pohja& pohja() { return *pohja_; }
  Ilmotus& ilmotus() { return *ilmotus_; }
  // A destination or other screen by its name, letter case ignored
  // ("Työstö", "rahaasiat"); throws std::logic_error for a name not made here.
  Kohde& kohde(std::string_view nimi);
  Kohde* etsiKohde(std::string_view nimi);

  // Every screen of the program, in the order the start paints them black.
  std::vector<forms::Form*> kaikki();
  // Loads the pictures the screens are drawn with (buttons, logos), each
  // picture one guarded step.
  void lataaKuvat(Guard& g);

 private:
  std::unique_ptr<Kohde> luoKohde(const char* nimi, const char* tausta);
  std::unique_ptr<Pohja> pohja_;
  std::vector<std::unique_ptr<Kohde>> kohteet_;
  std::unique_ptr<Valikko> valikko_;
  std::unique_ptr<Ilmotus> ilmotus_;
  std::unique_ptr<Aloitus> aloitus_;
};

}  // namespace ura
