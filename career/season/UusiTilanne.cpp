#include "career/season/UusiTilanne.h"

#include <functional>
#include <vector>

#include "career/market/Markkinat.h"
#include "career/market/Myynti.h"
#include "career/market/Sponsoritarjous.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Pohja.h"
#include "career/Ruudut.h"
#include "career/menu/Valikko.h"
#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/season/Aloitus.h"
#include "career/season/Arvonta.h"
#include "common/Guard.h"
#include "common/Ini.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "common/äänet.h"

using namespace forms;

namespace ura {

namespace {

void sponsoritarjoukset(Ruudut& r, Guard& g) {
  const int tarjouksia = rng().draw(5, 1);
  for (int i = 0; i < tarjouksia; ++i)
    g.step([&] {
      if (auto rivi = arvoSponsoritarjous(r.tilanne, rng())) r.ilmotus().lisaaHistoriaan(*rivi);
    });
}

// The loading steps, in order: the rosters' draw, the hub's own picture, then
// the pictures of every screen the table of screens marks for a new career.
// Those are only checked here, so that a missing or broken one is explained
// before the hub; each screen decodes its background when it is first shown.
using Latausvaihe = std::function<void(Ruudut&, Guard&)>;

std::vector<Latausvaihe> latausvaiheet() {
  std::vector<Latausvaihe> vaiheet = {
      [](Ruudut& r, Guard& g) {
        Aloitus& a = r.aloitus();
        g.step([&] { Arvonta(a.Nimiz.text(), rng(), g, [&] { a.kasvataLatausta(LatausRivi, false); }); });
      },
      [](Ruudut& r, Guard& g) { g.step([&] { r.valikko().picture = LoadPicture("kuvat\\vasen3.jpg"); }); },
  };
  for (const KohteenTiedot& k : kohteet)
    if (k.uusiUra)
      vaiheet.push_back([id = k.id](Ruudut& r, Guard& g) { g.step([&] { r.kohde(id).tarkistaKuvat(); }); });
  return vaiheet;
}

}  // namespace

bool aanetKayttoon() {
  const ÄäniAsetukset a = ÄäniAsetukset::lue(ini::setupFile());
  if (a.MusaPaalla || a.TehostePaalla || a.ValikkoAanet) äänet().ÄäniMääritykset();
  return a.MusaPaalla;
}

void avaaValikko(Ruudut& r) {
  Valikko& v = r.valikko();
  v.Timer1.setInterval(1);
  r.pohja().show();
  v.move(0, 0);
  r.aloitus().hide();
  r.pohja().enabled = false;
  v.show();
  v.setFocus();
}

void UusiTilanne(Ruudut& r) {
  Aloitus& a = r.aloitus();
  Pelitilanne& t = r.tilanne;
  Guard g;
  g.step([&] { a.naytaLataus(); });
  g.step([&] { kirjoitaTilanneNro(t.TilanneNro); });
  g.step([&] {
    if (aanetKayttoon()) äänet().soitabiisi();
  });
  // The name as typed and the money of the chosen difficulty, with every
  // other starting value of a career (month 5 of 1990, "3 Divisioona", the
  // start limits ...).
  g.step([&] { aloitaUusiTilanne(t, a.Nimiz.text(), static_cast<float>(printform::toNumber(a.summa.caption))); });
  sponsoritarjoukset(r, g);
  for (const Latausvaihe& vaihe : latausvaiheet()) {
    a.kasvataLatausta(LatausAskel);
    vaihe(r, g);
  }
  a.kasvataLatausta(LatausAskel);
  g.step([&] { r.ruutu<Myynti>().naytaKierros(markkinoidenKasittely(t)); });
  g.step([&] { avaaValikko(r); });
}

}  // namespace ura
