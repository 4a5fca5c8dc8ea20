#include "career/season/Kisat.h"

#include "career/Ruudut.h"
#include "career/menu/ValikkoSaannot.h"
#include "career/season/Kisat2.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "platform/forms/forms.h"

using namespace forms;

namespace ura {

namespace {

Label& valinta(Kisat& k, Korostukset& korostukset, const char* nimi, const char* caption, double y,
               std::function<void()> onClick) {
  Label& l = nappi(k, korostukset, nimi, caption, 1500, y, 6700, 700, 18, 20, std::move(onClick));
  l.font.face = "Times New Roman";
  l.alignment = Align::Center;
  l.foreColor = rgb(25, 25, 50);
  // A light plate under each choice: behind them lie sky, the light post
  // and the road, which would cut through a bare caption.
  l.opaque = true;
  l.backColor = rgb(236, 234, 226);
  return l;
}

// A screen the menu leads to, at the menu's place beside the hub, its
// background loaded first when it has none (a missing one leaves it empty).
void avaaVieressa(Kohde& k, bool aina) {
  if (aina || k.taustaPuuttuu()) {
    Guard g;
    g.step([&] { k.lataaTausta(); });
  }
  k.move(KohdePerilla, 0, KohdeLeveys, 9000);
  k.show();
}

}  // namespace

Kisat::Kisat(Ruudut& r)
    : Kohde(r, Id),
      Varttimaili(valinta(*this, korostukset, "Varttimaili", "Varttimaili", 2400, [this] { varttimaili(); })),
      VapaaHaaste(valinta(*this, korostukset, "VapaaHaaste", "Vapaa haaste", 3900, [this] { vapaaHaaste(); })),
      Osakilpailut(valinta(*this, korostukset, "Osakilpailut", "Osakilpailut", 5400,
                           [this] { osakilpailut(); })) {}

void Kisat::varttimaili() { ruudut.ruutu<Kisat2>().avaa(); }

void Kisat::vapaaHaaste() {
  Kohde& haasta = ruudut.kohde(KohdeId::Haasta);
  avaaVieressa(haasta, false);
  LataaSarjat(t);
  haasta.setFocus();
}

void Kisat::osakilpailut() { avaaVieressa(ruudut.kohde(KohdeId::Osakilpailut), true); }

}  // namespace ura
