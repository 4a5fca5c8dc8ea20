#pragma once
// Every screen of the career program, made once by main and alive for the
// whole run, with the one career record they work on. Screens reach each
// other through this: the start screen hands over to the hub, the hub opens
// destinations, everyone posts notices.
//
// A destination is reached by its class, `ruudut.ruutu<Tilanne>()`, or by its
// id when any destination will do (the hub's buttons). Each is made by its
// one row in the table of Ruudut.cpp.
#include <array>
#include <memory>
#include <vector>

#include "career/Kohde.h"

struct Pelitilanne;
class Guard;
class ArvioMuisti;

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
  // Estimated times the screens have computed in this run (career/arvio/Arvio.h).
  ArvioMuisti& arviot() { return *arviot_; }

  Kohde& kohde(KohdeId id) { return *kohteet_[static_cast<std::size_t>(id)]; }
  // The destination of class T. Its row in the table makes exactly a T for
  // T::Id, which is what makes the downcast safe.
  template <class T>
  T& ruutu() {
    return static_cast<T&>(kohde(T::Id));
  }

  // Every screen of the program, in the order the start paints them black.
  std::vector<forms::Form*> kaikki();
  // Loads the pictures the screens are drawn with (buttons, logos), each
  // picture one guarded step.
  void lataaKuvat(Guard& g);

 private:
  std::unique_ptr<ArvioMuisti> arviot_;
  std::unique_ptr<Pohja> pohja_;
  std::array<std::unique_ptr<Kohde>, KohteitaYhteensa> kohteet_;
  std::unique_ptr<Valikko> valikko_;
  std::unique_ptr<Ilmotus> ilmotus_;
  std::unique_ptr<Aloitus> aloitus_;
};

}  // namespace ura
