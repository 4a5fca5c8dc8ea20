#pragma once
// A screen of the career beyond the start screen and the hub: a destination
// the hub slides in beside itself, or a screen another one opens. Each knows
// its background picture and gives the hub the steps of its own.
//
// A screen with behaviour is a class derived from Kohde with
// `static constexpr KohdeId Id`, made by its row in the table of
// career/Ruudut.cpp and reached as `ruudut.ruutu<Luokka>()`.
#include <string>

#include "career/Kohteet.h"
#include "career/Ruutuosat.h"
#include "platform/forms/Form.h"

struct Pelitilanne;

namespace ura {

class Ruudut;

class Kohde : public forms::Form {
 public:
  // The screen `id`, named and with its background as its row in the table
  // of career/Kohteet.h says.
  Kohde(Ruudut& ruudut, KohdeId id);

  const std::string& taustakuva() const { return tausta_; }
  bool taustaPuuttuu() const { return picture.empty(); }
  // Loads the background. Throws the picture's fault (53 when it is missing).
  void lataaTausta();
  // Loads the background if it is not there yet; a missing picture leaves the
  // screen without one, unreported: a screen works without its picture.
  void lataaTaustaJosPuuttuu();
  // Checks the headers of the screen's pictures (its background, then its
  // second picture) without decoding them. Throws the fault of the first
  // that would not load (53 missing, 481 not a picture).
  void tarkistaKuvat() const;

  // The hub's steps of this screen: before the steps every destination shares,
  // after it is shown, and when it has slid to its place beside the hub.
  virtual void ennenAvausta() {}
  virtual void avattu() {}
  virtual void perilla() {}

 protected:
  Ruudut& ruudut;
  Pelitilanne& t;
  // The screen's buttons that grow under the mouse; the bare form returns them.
  Korostukset korostukset;

 private:
  KohdeId id_;
  std::string tausta_;
};

}  // namespace ura
