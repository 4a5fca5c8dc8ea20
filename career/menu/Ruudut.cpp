/*
 * Makes every screen of the career once, in a fixed order, and finds them again by name. The
 * background comes first, then one plain Kohde per entry of kohteidenTiedot, then the hub, the
 * notice box and the start screen; each of the last three gets this object so it can reach the
 * others. Lookups compare names with files::sameName, so letter case does not matter, and kaikki
 * sorts all screens by case-folded name.
 */
#include "career/menu/Ruudut.h"

#include <algorithm>
#include <stdexcept>

#include "career/menu/Ilmotus.h"
#include "career/menu/Pohja.h"
#include "career/menu/Valikko.h"
#include "career/season/Aloitus.h"
#include "common/Guard.h"
#include "platform/files.h"

using namespace forms;

namespace ura {

namespace {

struct KohteenTiedot {
  const char* nimi;
  const char* tausta;
};
// Every screen beyond the start screen, the hub, the background and the
// notice box, with its background picture.
constexpr KohteenTiedot kohteidenTiedot[] = {
    {"Autot", "kuvat\\autokauppa.jpg"},
    {"Haasta", "kuvat\\Haasta.jpg"},
    {"Kisat", "kuvat\\kisa.jpg"},
    {"Kisat2", "kuvat\\KisaPaikat\\KisaTausta.jpg"},
    {"Lehti", "kuvat\\lehti.jpg"},
    {"Myynti", "kuvat\\Lehti2.jpg"},
    {"Osakilpailut", "kuvat\\KisaPaikat\\KisaTausta.jpg"},
    {"Rahaasiat", "kuvat\\toimisto2.jpg"},
    {"Sijoitus", "kuvat\\sijoitus.jpg"},
    {"Säädöt", "kuvat\\säädöt.jpg"},
    {"Tal", "kuvat\\autotalli.jpg"},
    {"Talli", "kuvat\\talli.jpg"},
    {"Tallissa", "kuvat\\tallissa.jpg"},
    {"Taulukko", "kuvat\\Taulukko.jpg"},
    {"Tek", "kuvat\\moottori3.jpg"},
    {"Tilanne", "kuvat\\tallennus.jpg"},
    {"Työstö", "kuvat\\työstö2.jpg"},
    {"Veto", "kuvat\\veto.jpg"},
};

// The save/load screen as the start screen's "Vanha tilanne" opens it: its
// background, loaded when it is first activated, and the way back.
void tilanteenPaluu(Kohde& tilanne) {
  // "Takaisin" only hides the screen; its caption grows to 14 points under the mouse and goes back
  // to 12 when the mouse is over the screen.
  Label& takas = tilanne.add<Label>("Takas");
  takas.caption = "Takaisin";
  takas.move(600, 8100, 2400, 400);
  takas.font = Font{"Arial", 12, true};
  takas.foreColor = colors::White;
  takas.mousePointer = MousePointer::Hand;
  takas.onClick = [&tilanne] { tilanne.hide(); };
  takas.onMouseMove = [&takas](int, int, double, double) { takas.font.points = 14; };
  tilanne.onMouseMove = [&takas](int, int, double, double) { takas.font.points = 12; };
  // The background is loaded on the first activation that finds it missing; a failed load is
  // swallowed, so the screen opens without it and the next activation tries again.
  tilanne.onActivate = [&tilanne] {
    if (!tilanne.taustaPuuttuu()) return;
    try {
      tilanne.lataaTausta();
    } catch (const Fault&) {
    }
  };
}

}  // namespace

Ruudut::Ruudut(Pelitilanne& t) : tilanne(t) {
  pohja_ = std::make_unique<Pohja>();
  // kohteet_ keeps the table's order, and etsiKohde searches it front to back, so the first name
  // match wins.
  for (const KohteenTiedot& k : kohteidenTiedot) kohteet_.push_back(luoKohde(k.nimi, k.tausta));
  valikko_ = std::make_unique<Valikko>(*this);
  ilmotus_ = std::make_unique<Ilmotus>(*this);
  aloitus_ = std::make_unique<Aloitus>(*this);
}

Ruudut::~Ruudut() = default;

std::unique_ptr<Kohde> Ruudut::luoKohde(const char* nimi, const char* tausta) {
  // A screen with a class of its own is made here by that class.
  auto k = std::make_unique<Kohde>(nimi, tausta);
  if (std::string_view(nimi) == "Tilanne") tilanteenPaluu(*k);
  return k;
}

Kohde* Ruudut::etsiKohde(std::string_view nimi) {
  for (auto& k : kohteet_)
    if (files::sameName(k->name(), nimi)) return k.get();
  return nullptr;
}

Kohde& Ruudut::kohde(std::string_view nimi) {
  if (Kohde* k = etsiKohde(nimi)) return *k;
  throw std::logic_error("no screen " + std::string(nimi));
}

std::vector<Form*> Ruudut::kaikki() {
  std::vector<Form*> ruudut{aloitus_.get(), ilmotus_.get(), pohja_.get(), valikko_.get()};
  for (auto& k : kohteet_) ruudut.push_back(k.get());
  std::sort(ruudut.begin(), ruudut.end(),
            [](Form* a, Form* b) { return files::foldCase(a->name()) < files::foldCase(b->name()); });
  return ruudut;
}

// Only the four screens with pictures of their own load them here; destination backgrounds are not
// loaded by this call.
void Ruudut::lataaKuvat(Guard& g) {
  aloitus_->lataaKuvat(g);
  valikko_->lataaKuvat(g);
  ilmotus_->lataaKuvat(g);
  pohja_->lataaKuvat(g);
}

}  // namespace ura
