#pragma once
// A screen of the career beyond the start screen and the hub: a destination
// the hub slides in beside itself, or a screen another one opens. Each knows
// its background picture and gives the hub the steps of its own; a screen
// class of the career derives from it and overrides what it needs.
#include <string>

#include "platform/forms/Form.h"

namespace ura {

class Kohde : public forms::Form {
 public:
  // `tausta` is the background's path inside the installation folder
  // ("kuvat\autokauppa.jpg"), empty for a screen without one.
  Kohde(std::string nimi, std::string tausta);

  const std::string& taustakuva() const { return tausta_; }
  bool taustaPuuttuu() const { return picture.empty(); }
  // Loads the background. Throws the picture's fault (53 when it is missing).
  void lataaTausta();

  // The hub's steps of this screen: before the steps every destination shares,
  // after it is shown, and when it has slid to its place beside the hub.
  virtual void ennenAvausta() {}
  virtual void avattu() {}
  virtual void perilla() {}

 private:
  std::string tausta_;
};

}  // namespace ura
