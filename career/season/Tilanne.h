#pragma once
// The save/load screen: the saved games of the installation with a preview of
// the clicked one, the name box, saving under that name, loading the named
// game, and the way back. The start screen's "Vanha tilanne" and the garage
// notebook open it; the race day's automatic save runs its saving without
// showing it. Saved games themselves are career/season/SaveLoad.h.
#include <string>
#include <vector>

#include "career/Kohde.h"

namespace ura {

class Tilanne : public Kohde {
 public:
  static constexpr KohdeId Id = KohdeId::Tilanne;
  explicit Tilanne(Ruudut& r);

  // Opened from the start screen's "Vanha tilanne": centred over it.
  void avaaAlusta();
  // Opened from the garage notebook: beside the hub, like any destination.
  void avaaTallista();

  // "Tallenna tilanteesi" (`AutoTallennus` false) and the automatic save
  // (`AutoTallennus` true: under "AutoSave", no question, no notice). True
  // when the game was written whole; a save that failed anywhere reports no
  // success and keeps the screen open.
  bool Tallennus();
  bool autoTallennus();
  // "Avaa tilanne": the game named in `Tnimi`.
  void lataa();
  // A click on an entry of `File`: its name into `Tnimi`, its picture and
  // nine lines of preview.
  void esikatselu();
  void esikatselunPohja(const std::vector<std::string>& rivit);

  forms::FileList& File;
  forms::TextBox& Tnimi;
  forms::Image& Image1;
  forms::Image& Kuva;
  forms::Label& tallenna;
  forms::Label& avaa;
  forms::Label& Takas;

 private:
  void lueLista();
  bool kysyYlikirjoitus(const std::string& nimi);
  void valikkoon();
};

}  // namespace ura
