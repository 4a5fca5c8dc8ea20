/*
 * Wires a shop screen's list and buy button to the screen's handlers. Every constructor ends in
 * one that takes a function giving the notice box, so the Ruudut form looks the box up only when a
 * text is shown.
 */
#include "career/OstoLista.h"

#include "career/Ruudut.h"
#include "career/menu/Ilmotus.h"
#include "platform/forms/Dialogs.h"

namespace ura {

OstoLista::OstoLista(forms::ListBox& lista, forms::Control& osta, Ilmotus& ilmotus)
    : OstoLista(lista, osta, [&ilmotus]() -> Ilmotus& { return ilmotus; }) {}

OstoLista::OstoLista(forms::ListBox& lista, forms::Control& osta, Ruudut& ruudut)
    : OstoLista(lista, osta, [&ruudut]() -> Ilmotus& { return ruudut.ilmotus(); }) {}

OstoLista::OstoLista(forms::ListBox& lista, forms::Control& osta, std::function<Ilmotus&()> ilmotus)
    : lista_(lista), ilmotus_(std::move(ilmotus)) {
  // Both handlers capture this, so the panel must stay at its address for as long as the controls
  // can fire.
  lista_.onClick = [this] {
    if (valittu && lista_.listIndex() >= 0) valittu(lista_.listIndex());
  };
  osta.onClick = [this] { this->osta(); };
}

void OstoLista::tayta(const std::vector<std::string>& rivit) {
  lista_.clear();
  for (const std::string& r : rivit) lista_.addItem(r);
}

void OstoLista::osta() {
  const int i = lista_.listIndex();
  if (i < 0 || !ostetaan) return;
  const OstonTulos tulos = ostetaan(i);
  // An empty text shows nothing, and so does Naytto::Ei. The purchase handler runs only after the
  // text has been shown.
  if (!tulos.viesti.empty()) {
    if (tulos.naytto == OstonTulos::Naytto::Ilmoitus) ilmotus_().Ilmoita(tulos.viesti);
    if (tulos.naytto == OstonTulos::Naytto::Viesti) forms::MsgBox(tulos.viesti);
  }
  if (tulos.ostettu && ostettu) ostettu(tulos);
}

}  // namespace ura
