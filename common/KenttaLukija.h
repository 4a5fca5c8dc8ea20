#pragma once
// Field-by-field reading of a file's lines under a guard, the way the game's
// tolerant readers work: each field takes the next line through its own
// statement, so a line that does not convert is reported and leaves that one
// field as it was. When the lines run out the end is reported once (fault 62)
// and every later field keeps its value: a short file loads as far as it goes.
#include <string>
#include <vector>

#include "common/Guard.h"
#include "common/PrintForm.h"

class KenttaLukija {
 public:
  KenttaLukija(const std::vector<std::string>& rivit, Guard& g) : rivit_(rivit), g_(g) {}

  // Hands the next line to `aseta`; false when the line was missing or `aseta`
  // faulted.
  template <class F>
  bool kentta(F&& aseta) {
    if (loppui_) return false;
    if (seuraava_ >= rivit_.size()) {
      loppui_ = true;
      ++vikoja_;
      g_.step([] { throw Fault(fault::InputPastEnd); });
      return false;
    }
    const std::string& rivi = rivit_[seuraava_++];
    if (g_.step([&] { aseta(rivi); })) return true;
    ++vikoja_;
    return false;
  }

  // The usual conversions of the print form.
  bool teksti(std::string& v) {
    return kentta([&](const std::string& s) { v = s; });
  }
  bool kokonais(int& v) {
    return kentta([&](const std::string& s) { v = static_cast<int>(printform::toWhole(s)); });
  }
  bool single(float& v) {
    return kentta([&](const std::string& s) { v = printform::toSingle(s); });
  }
  bool totuus(bool& v) {
    return kentta([&](const std::string& s) { v = printform::toTruth(s); });
  }

  bool loppui() const { return loppui_; }
  bool ehja() const { return vikoja_ == 0; }
  std::size_t luettu() const { return seuraava_; }

 private:
  const std::vector<std::string>& rivit_;
  Guard& g_;
  std::size_t seuraava_ = 0;
  bool loppui_ = false;
  int vikoja_ = 0;
};
