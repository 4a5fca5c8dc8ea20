/*
 * Owns every form of the career: the base, each destination made from a constexpr table of makers
 * indexed by KohdeId, the menu, the notice box and the start screen. kaikki hands the forms out
 * sorted by name, and lataaKuvat loads the pictures of the four screens outside the table.
 */
#include "career/Ruudut.h"

#include <algorithm>

#include "career/arvio/Arvio.h"
#include "career/garage/Saadot.h"
#include "career/garage/Tal.h"
#include "career/garage/Talli.h"
#include "career/garage/Tallissa.h"
#include "career/garage/Tek.h"
#include "career/garage/Tyosto.h"
#include "career/market/Autot.h"
#include "career/market/Haasta.h"
#include "career/market/Myynti.h"
#include "career/market/Rahaasiat.h"
#include "career/market/Veto.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Pohja.h"
#include "career/menu/Valikko.h"
#include "career/season/Aloitus.h"
#include "career/season/Kisat.h"
#include "career/season/Kisat2.h"
#include "career/season/Lehti.h"
#include "career/season/Osakilpailut.h"
#include "career/season/Sijoitus.h"
#include "career/season/Taulukko.h"
#include "career/season/Tilanne.h"
#include "common/Guard.h"
#include "platform/files.h"

using namespace forms;

namespace ura {

namespace {

using Tekija = std::unique_ptr<Kohde> (*)(Ruudut&);

template <class T>
std::unique_ptr<Kohde> tee(Ruudut& r) {
  return std::make_unique<T>(r);
}

struct KohteenRivi {
  KohdeId id;
  Tekija tee;  // makes the screen's class
};

// Pairs a class's own Id with its maker, so a class without a static Id does not compile here.
template <class T>
constexpr KohteenRivi luokka() {
  return {T::Id, &tee<T>};
}

// The classes of the destinations of career/Kohteet.h, one row each in the
// order of KohdeId.
constexpr KohteenRivi kohderivit[] = {
    luokka<Autot>(),
    luokka<Haasta>(),
    luokka<Kisat>(),
    luokka<Kisat2>(),
    luokka<Lehti>(),
    luokka<Myynti>(),
    luokka<Osakilpailut>(),
    luokka<Rahaasiat>(),
    luokka<Sijoitus>(),
    luokka<Säädöt>(),
    luokka<Tal>(),
    luokka<Talli>(),
    luokka<Tallissa>(),
    luokka<Taulukko>(),
    luokka<Tek>(),
    luokka<Tilanne>(),
    luokka<Työstö>(),
    luokka<Veto>(),
};
static_assert(std::size(kohderivit) == KohteitaYhteensa, "one row per destination");

// Each row's id must equal its index, because the constructor stores each screen in its id's slot.
// For example, swapping the Autot and Haasta rows puts id 1 in row 0 and fails the build.
constexpr bool riviPaikallaan() {
  for (std::size_t i = 0; i < std::size(kohderivit); ++i)
    if (static_cast<std::size_t>(kohderivit[i].id) != i) return false;
  return true;
}
static_assert(riviPaikallaan(), "rows in the order of KohdeId");

}  // namespace

// The destinations are made before the notice box, so a destination that shows notices must look
// the box up later, as OstoLista's Ruudut constructor does.
Ruudut::Ruudut(Pelitilanne& t) : tilanne(t), arviot_(std::make_unique<ArvioMuisti>()) {
  pohja_ = std::make_unique<Pohja>();
  for (const KohteenRivi& rivi : kohderivit) {
    auto& paikka = kohteet_[static_cast<std::size_t>(rivi.id)];
    paikka = rivi.tee(*this);
  }
  valikko_ = std::make_unique<Valikko>(*this);
  ilmotus_ = std::make_unique<Ilmotus>(*this);
  aloitus_ = std::make_unique<Aloitus>(*this);
}

Ruudut::~Ruudut() = default;

std::vector<Form*> Ruudut::kaikki() {
  std::vector<Form*> ruudut{aloitus_.get(), ilmotus_.get(), pohja_.get(), valikko_.get()};
  for (auto& k : kohteet_) ruudut.push_back(k.get());
  // Names are compared case-folded, so the order does not depend on their capitals.
  std::sort(ruudut.begin(), ruudut.end(),
            [](Form* a, Form* b) { return files::foldCase(a->name()) < files::foldCase(b->name()); });
  return ruudut;
}

void Ruudut::lataaKuvat(Guard& g) {
  aloitus_->lataaKuvat(g);
  valikko_->lataaKuvat(g);
  ilmotus_->lataaKuvat(g);
  pohja_->lataaKuvat(g);
}

}  // namespace ura
