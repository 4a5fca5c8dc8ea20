#include "career/season/KisaTilaus.h"

#include <cmath>
#include <utility>

#include "career/model/Kuva.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/PrintFormReader.h"
#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

std::filesystem::path dataTiedosto(std::string_view nimi) {
  return files::resolve("Data\\" + std::string(nimi));
}

void kirjoitaTiedot(const Pelitilanne& t) {
  printform::Writer w;
  w.whole(t.Hp).whole(t.Vaihteistoarvo).whole(t.Pitoarvo).whole(t.Tyhjäkäynti);
  w.dbl(t.Kiihtyvyys).whole(t.Vaihteita).whole(t.Vaihtoaika).text(t.Vaihteistotyyppi);
  w.truth(t.Turbollinen).single(t.Ahtopaine).whole(t.Rajoitin);
  w.whole(t.MootHaj).whole(t.TurbHaj).whole(t.VaihtHaj).whole(t.RenkHaj);
  w.whole(t.Putkistoarvo).text(t.AaniTiedosto).text(t.Rengasluokka);
  w.truth(t.Tyostetty[tyosto::TeetaLukkopera]).whole(t.HuonoSäätö).whole(t.Sytytys);
  w.save(dataTiedosto("tiedot.tmp"));
}

void kirjoitaKuvat(const Pelitilanne& t) {
  kirjoitaKuvaTiedosto(t.AutoKuva, dataTiedosto("OmaAuto.tmp"));
  const bool tarra = !t.SponKuva.empty();
  kirjoitaLippu("sponssi.tmp", tarra);
  if (tarra) kirjoitaKuvaTiedosto(t.SponKuva, dataTiedosto("OmaSpon.tmp"));
}

void kirjoitaRata(const Pelitilanne& t, Rnd& r) {
  printform::Writer w;
  w.whole(r.draw(8, 1)).whole(r.draw(5, 1));
  w.dbl(rataKerroin(t.Divisioona) * r.draw(50, 10));
  w.save(dataTiedosto("ratatiedot.tmp"));
}

void asetaMusiikki(int voimakkuus) {
  Äänet& a = äänet();
  a.Asetukset(static_cast<int>(a.MusaKanava), -1, voimakkuus, -101);
}

}  // namespace

Vastustaja kisaVastustaja(std::string autoNimi, int hp, Rnd& r, std::optional<bool> turbo) {
  Vastustaja v;
  v.autoNimi = std::move(autoNimi);
  v.hp = hp;
  v.vaihteet = r.draw(2, 4);
  v.pito = std::floor(hp / 2.0 * r.rnd()) + hp / 4.0;
  const bool arvottuTurbo = r.draw(3, 1) == 1;
  v.turbo = turbo.value_or(arvottuTurbo);
  v.putkisto = r.draw(3) == 0 ? 0 : r.draw(18, 2);
  v.rajoitin = r.draw(14, 24);
  v.vali = r.draw(13, 1);
  if (v.vaihteet == 4) v.vali /= 2;
  return v;
}

Vastustaja koeajoVastustaja() { return {"", 50, 4, 35, false, 0, 26, 5}; }

void kirjoitaVastus(const Vastustaja& v) {
  printform::Writer w;
  w.text(v.autoNimi).whole(v.hp).whole(v.vaihteet).dbl(v.pito).truth(v.turbo);
  w.whole(v.putkisto).whole(v.rajoitin).whole(v.vali);
  w.save(dataTiedosto("vastus.tmp"));
}

void kirjoitaHajo(const Pelitilanne& t) {
  printform::Writer w;
  w.whole(t.MootHaj).whole(t.TurbHaj).whole(t.VaihtHaj).whole(t.RenkHaj);
  w.save(dataTiedosto("hajo.tmp"));
}

void kirjoitaLippu(std::string_view tiedosto, bool arvo) {
  printform::Writer w;
  w.truth(arvo);
  w.save(dataTiedosto(tiedosto));
}

bool lueLippu(std::string_view tiedosto) {
  Guard heittava = Guard::rethrowing();
  printform::Reader r(dataTiedosto(tiedosto), heittava);
  bool arvo = false;
  r.truth(arvo);
  return arvo;
}

double rataKerroin(std::string_view divisioona) {
  constexpr std::pair<const char*, double> kertoimet[] = {
      {"MM", 1}, {"Euro", 1.5}, {"Scandi", 2}, {"SM", 2.5},
      {"1 Divisioona", 3}, {"2 Divisioona", 4}, {"3 Divisioona", 5}};
  for (auto [nimi, kerroin] : kertoimet)
    if (divisioona == nimi) return kerroin;
  return 5;
}

void kirjoitaKisatilaus(Pelitilanne& t, Rnd& r) {
  laskeTekniikka(t);
  kirjoitaTiedot(t);
  kirjoitaKuvat(t);
  kirjoitaRata(t, r);
}

bool kisaohjelmaKaynnissa(const Pelitilanne& t) { return t.Kisaohjelma.running(); }

bool Kisa(Pelitilanne& t, Rnd& r, const std::function<void()>& omat) {
  if (kisaohjelmaKaynnissa(t)) return false;
  if (omat) omat();
  kirjoitaKisatilaus(t, r);
  const ÄäniAsetukset& a = äänet().asetukset;
  if (a.MusaPaalla) asetaMusiikki(a.MusaVoimakkuus / 2);
  kirjoitaLippu("äänentaso.tmp", false);
  t.Kisaohjelma = process::start(files::resolve("Data\\kisa"));
  t.KisanTulosOdottaa = true;
  return true;
}

KisanTila kisanTila(Pelitilanne& t) {
  // Looked at before the flag: a program seen ended has written all it will.
  const bool paattyi = t.KisanTulosOdottaa && !t.Kisaohjelma.running();
  KisanTila tila;
  tila.ajettu = lueLippu("ajettu.tmp");
  if (!tila.ajettu && paattyi) {
    kirjoitaLippu("voitto.tmp", false);
    kirjoitaLippu("ajettu.tmp", true);
    tila.ajettu = tila.tuloksetta = true;
  }
  if (tila.ajettu) t.KisanTulosOdottaa = false;
  return tila;
}

bool musiikkiPalautettava() { return äänet().asetukset.MusaPaalla && lueLippu("äänentaso.tmp"); }

void palautaMusiikki() {
  asetaMusiikki(äänet().asetukset.MusaVoimakkuus);
  kirjoitaLippu("äänentaso.tmp", false);
}
