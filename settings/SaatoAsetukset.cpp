#include "settings/SaatoAsetukset.h"

#include <cstdlib>

#include "settings/Ohjaimet.h"

using namespace forms;

namespace asetukset {

SäätöAsetukset::SäätöAsetukset(Arvot& arvot)
    : Form("SäätöAsetukset"),
      Nopeus(ohjain<ListBox>(*this, "Nopeus", 20, 42, 150, 60)),
      päivitysinfo(teksti(*this, "päivitysinfo", 190, 42, 420, 60, {}, 9, rgb(255, 255, 128))),
      kieli(ohjain<ListBox>(*this, "kieli", 20, 140, 150, 60)),
      scrollaus(ohjain<ListBox>(*this, "scrollaus", 190, 140, 150, 130)),
      AutoSave(ohjain<CheckBox>(*this, "AutoSave", 20, 300, 250, 22, "Automaatti tallennus")),
      Command3(ohjain<Button>(*this, "Command3", 490, 450, 130, 30, "Sulje")),
      a_(arvot) {
  paneeli(*this);
  teksti(*this, "Label1", 20, 20, 160, 20, "Pelin nopeus", 9);
  teksti(*this, "Label2", 20, 118, 160, 20, "Kieli", 9);
  teksti(*this, "Label3", 190, 118, 250, 20, "Kuvien rullausnopeus", 9);
  päivitysinfo.wordWrap = true;
  Nopeus.onClick = [this] {
    const int rivi = Nopeus.listIndex();
    if (rivi < 0) return;
    if (!näyttää_) a_.nopeus = rivi;
    päivitysinfo.caption = nopeusInfot[static_cast<std::size_t>(rivi)];
  };
  scrollaus.onClick = [this] {
    if (!näyttää_ && scrollaus.listIndex() >= 0) a_.scrollaus = std::atoi(scrollaus.text().c_str());
  };
  AutoSave.onClick = [this] {
    if (!näyttää_) a_.autosave = AutoSave.value;
  };
  Command3.onClick = [this] { hide(); };
}

void SäätöAsetukset::täytäListat() {
  scrollaus.clear();
  for (int n : scrollausNopeudet) scrollaus.addItem(std::to_string(n));
  kieli.clear();
  for (const auto& k : kielet) kieli.addItem(k);
  Nopeus.clear();
  for (const auto& n : pelinopeudet) Nopeus.addItem(n);
}

void SäätöAsetukset::näytä() {
  näyttää_ = true;
  Nopeus.setListIndex(a_.nopeus >= 0 && a_.nopeus < 3 ? a_.nopeus : -1);
  scrollaus.setListIndex(scrollausRivi(a_.scrollaus));
  AutoSave.setValue(a_.autosave ? 1 : 0);
  näyttää_ = false;
}

}  // namespace asetukset
