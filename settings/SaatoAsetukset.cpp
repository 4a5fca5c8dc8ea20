/*
 * Builds the game panel over the shared `Arvot`. Each control's handler writes the user's choice
 * into `Arvot` only while `näyttää_` is false. `näytä`, `täytäKielet` and `näytäNäppäimet` raise
 * that flag while they select rows from the stored values, so their own selections never feed back
 * into `Arvot`. `täytäListat` has to fill the lists before `näytä` can select rows in them.
 */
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
  // The row number itself is stored as the speed; the info line is updated even while values are
  // being shown.
  Nopeus.onClick = [this] {
    const int rivi = Nopeus.listIndex();
    if (rivi < 0) return;
    if (!näyttää_) a_.nopeus = rivi;
    päivitysinfo.caption = nopeusInfot[static_cast<std::size_t>(rivi)];
  };
  // Stores the entry's text as a number, not its row: choosing the row "50" stores 50.
  scrollaus.onClick = [this] {
    if (!näyttää_ && scrollaus.listIndex() >= 0) a_.scrollaus = std::atoi(scrollaus.text().c_str());
  };
  // The languages are fetched again here so that the row maps to the same `Kieli` order that
  // `täytäKielet` used.
  kieli.onClick = [this] {
    const auto kielet = tarjottavatKielet();
    const int rivi = kieli.listIndex();
    if (näyttää_ || rivi < 0 || rivi >= static_cast<int>(kielet.size())) return;
    a_.kieli = static_cast<int>(kielet[static_cast<std::size_t>(rivi)]);
    // The program shows the chosen language at once; the others from their next start.
    ::kieli::valitse(kielet[static_cast<std::size_t>(rivi)]);
    // Refilled so that the names appear in the newly chosen language; `täytäKielet` raises the
    // flag, so its own selection does not re-enter this handler.
    täytäKielet();
    App::get().invalidate();
  };
  AutoSave.onClick = [this] {
    if (!näyttää_) a_.autosave = AutoSave.value;
  };
  Command3.onClick = [this] { hide(); };
  rakennaNäppäimet();
}

// For each race key it adds a name label and two combo boxes, starting at y 360 and 28 pixels
// apart.
void SäätöAsetukset::rakennaNäppäimet() {
  using näppäimet::Toiminto;
  teksti(*this, "Label4", 20, 336, 300, 20, "Kisan näppäimet", 9);
  teksti(*this, "Label5", 180, 336, 150, 20, "Näppäimistö", 9);
  teksti(*this, "Label6", 340, 336, 150, 20, "Peliohjain", 9);
  for (int i = 0; i < näppäimet::Toimintoja; ++i) {
    const double y = 360 + i * 28;
    auto& nimi = add<Label>("Toiminto", i);
    nimi.move(20, y + 3, 155, 20);
    nimi.caption = näppäimet::toiminnonNimi(Toiminto(i));
    nimi.font = Font{"Arial", 9, true};
    nimi.foreColor = colors::White;
    Näppäin[i] = &add<ComboBox>("Näppäin", i);
    Nappi[i] = &add<ComboBox>("Nappi", i);
    Näppäin[i]->move(180, y, 150, 22);
    Nappi[i]->move(340, y, 150, 22);
    for (const auto& v : näppäimet::näppäinvalinnat()) Näppäin[i]->addItem(v.nimi);
    for (const auto& v : näppäimet::nappivalinnat()) Nappi[i]->addItem(v.nimi);
    // A key already given to another race key is refused with the reason,
    // and the list goes back to what the race key has.
    auto valittu = [this, i](ComboBox& lista, const std::vector<näppäimet::Valinta>& valinnat,
                             bool näppäin) {
      if (näyttää_ || lista.listIndex() < 0) return;
      // The combo's row indexes `valinnat` directly, so the items must stay in the order they were
      // added from that same vector.
      const int koodi = valinnat[static_cast<std::size_t>(lista.listIndex())].koodi;
      auto& n = a_.näppäimet;
      const auto kielto =
          näppäin ? n.asetaNäppäin(Toiminto(i), koodi) : n.asetaNappi(Toiminto(i), koodi);
      if (!kielto) return;
      MsgBox(*kielto, mb::Exclamation, "Näppäin on jo käytössä");
      näytäNäppäimet();
    };
    Näppäin[i]->onClick = [this, i, valittu] {
      valittu(*Näppäin[i], näppäimet::näppäinvalinnat(), true);
    };
    Nappi[i]->onClick = [this, i, valittu] { valittu(*Nappi[i], näppäimet::nappivalinnat(), false); };
  }
}

// The earlier flag is saved and put back rather than cleared. A stored code that is not in the
// list gives -1, which leaves that combo without a selection.
void SäätöAsetukset::näytäNäppäimet() {
  const bool oli = näyttää_;
  näyttää_ = true;
  auto rivi = [](const std::vector<näppäimet::Valinta>& valinnat, int koodi) {
    for (std::size_t r = 0; r < valinnat.size(); ++r)
      if (valinnat[r].koodi == koodi) return static_cast<int>(r);
    return -1;
  };
  for (int i = 0; i < näppäimet::Toimintoja; ++i) {
    Näppäin[i]->setListIndex(rivi(näppäimet::näppäinvalinnat(), a_.näppäimet.näppäin[i]));
    Nappi[i]->setListIndex(rivi(näppäimet::nappivalinnat(), a_.näppäimet.nappi[i]));
  }
  näyttää_ = oli;
}

void SäätöAsetukset::täytäListat() {
  scrollaus.clear();
  for (int n : scrollausNopeudet) scrollaus.addItem(std::to_string(n));
  täytäKielet();
  Nopeus.clear();
  for (const auto& n : pelinopeudet) Nopeus.addItem(n);
}

// `listCount` read before `addItem` is the row the item is about to take. When the stored language
// is not offered (for example, a language whose catalogue is missing), `valittu` stays -1 and
// nothing is selected.
void SäätöAsetukset::täytäKielet() {
  const bool oli = näyttää_;
  näyttää_ = true;
  kieli.clear();
  int valittu = -1;
  for (const auto k : tarjottavatKielet()) {
    if (static_cast<int>(k) == a_.kieli) valittu = kieli.listCount();
    kieli.addItem(::kieli::näytä("kieli", ::kieli::nimi(k)));
  }
  kieli.setListIndex(valittu);
  näyttää_ = oli;
}

// A speed outside 0..2 leaves the list without a selection. The flag is lowered before the last
// two calls because each of them handles the flag itself.
void SäätöAsetukset::näytä() {
  näyttää_ = true;
  Nopeus.setListIndex(a_.nopeus >= 0 && a_.nopeus < 3 ? a_.nopeus : -1);
  scrollaus.setListIndex(scrollausRivi(a_.scrollaus));
  AutoSave.setValue(a_.autosave ? 1 : 0);
  näyttää_ = false;
  täytäKielet();
  näytäNäppäimet();
}

}  // namespace asetukset
