/*
 * Writes the race order's files into Data and reads back the flag files that the race program
 * answers with. kirjoitaKisatilaus recomputes the car with laskeTekniikka and then writes the car,
 * the driver, the pictures and the track. The caller writes the opponent and the wear before it.
 * kisanTila is the poll: it turns the flags and the program's running state into one answer and
 * records a finished run in the career history.
 */
#include "career/season/KisaTilaus.h"

#include <cmath>
#include <utility>

#include "career/model/Ajohistoria.h"
#include "career/model/Kuva.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Aikalappu.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/PrintFormReader.h"
#include "common/Rnd.h"
#include "platform/files.h"

namespace {

std::filesystem::path dataTiedosto(std::string_view nimi) {
  return files::resolve("Data\\" + std::string(nimi));
}

void tallenna(std::string_view nimi, const std::vector<std::string>& rivit) {
  files::writeLines(dataTiedosto(nimi), rivit);
}

void kirjoitaKuvat(const Pelitilanne& t) {
  kirjoitaKuvaTiedosto(t.AutoKuva, dataTiedosto("OmaAuto.tmp"));
  // The sponsor flag is written on every order, false without a sticker, so a flag left by an
  // earlier race cannot show a sticker now; OmaSpon.tmp is written only with one.
  const bool tarra = !t.SponKuva.empty();
  kirjoitaLippu("sponssi.tmp", tarra);
  if (tarra) kirjoitaKuvaTiedosto(t.SponKuva, dataTiedosto("OmaSpon.tmp"));
}

void kirjoitaRata(const Pelitilanne& t, Rnd& r) {
  Rata rata;
  rata.maisema = r.draw(8, 1);
  rata.tie = r.draw(5, 1);
  // rataKerroin scales the drawn ratio by series, so the same draw is five times as large in 3
  // Divisioona as in MM.
  rata.vali = rataKerroin(t.Divisioona) * r.draw(50, 10);
  tallenna("ratatiedot.tmp", rata.lines());
}


}  // namespace

Vastustaja kisaVastustaja(std::string autoNimi, int hp, Rnd& r, std::optional<bool> turbo) {
  Vastustaja v;
  v.autoNimi = std::move(autoNimi);
  v.hp = hp;
  v.vaihteet = r.draw(2, 4);
  // Grip is floor(hp/2 x rnd) + hp/4; for hp 200 and a draw of 0.5 it is floor(50) + 50 = 100.
  v.pito = std::floor(hp / 2.0 * r.rnd()) + hp / 4.0;
  // The turbo is drawn even when the caller fixes it, so the draws after it do not depend on
  // whether a cup fixed the turbo.
  const bool arvottuTurbo = r.draw(3, 1) == 1;
  v.turbo = turbo.value_or(arvottuTurbo);
  v.putkisto = r.draw(3) == 0 ? 0 : r.draw(18, 2);
  v.rajoitin = r.draw(14, 24);
  v.vali = r.draw(13, 1);
  if (v.vaihteet == 4) v.vali /= 2;
  return v;
}

// Fixed, without any draw, so every test drive meets the same opponent.
Vastustaja koeajoVastustaja() { return {"", 50, 4, 35, false, 0, 26, 5}; }

void kirjoitaVastus(const Vastustaja& v) { tallenna("vastus.tmp", v.lines()); }

void kirjoitaHajo(const Pelitilanne& t) { tallenna("hajo.tmp", kisaAuto(t).kunto.lines()); }

KisaAuto kisaAuto(const Pelitilanne& t) {
  KisaAuto a;
  a.Hp = t.Hp;
  a.Vaihteistoarvo = t.Vaihteistoarvo;
  a.Pitoarvo = t.Pitoarvo;
  a.Tyhjäkäynti = t.Tyhjäkäynti;
  a.Kiihtyvyys = t.Kiihtyvyys;
  a.Vaihteita = t.Vaihteita;
  a.Vaihtoaika = t.Vaihtoaika;
  a.Vaihteistotyyppi = t.Vaihteistotyyppi;
  a.Turbollinen = t.Turbollinen;
  a.Ahtopaine = t.Ahtopaine;
  a.Rajoitin = t.Rajoitin;
  a.kunto = {t.MootHaj, t.TurbHaj, t.VaihtHaj, t.RenkHaj};
  a.Putkistoarvo = t.Putkistoarvo;
  a.AaniTiedosto = t.AaniTiedosto;
  a.Rengasluokka = t.Rengasluokka;
  a.Lukkopera = t.Tyostetty[tyosto::TeetaLukkopera];
  a.HuonoSäätö = t.HuonoSäätö;
  a.Sytytys = t.Sytytys;
  return a;
}

void kirjoitaLippu(std::string_view tiedosto, bool arvo) {
  printform::Writer w;
  w.truth(arvo);
  w.save(dataTiedosto(tiedosto));
}

bool lueLippu(std::string_view tiedosto) {
  // A rethrowing guard makes a missing or unreadable flag throw rather than leave arvo at false.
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
  // Recomputed first so that tiedot.tmp carries the current setup, not figures left from before
  // the last change.
  laskeTekniikka(t);
  tallenna("tiedot.tmp", kisaAuto(t).lines());
  tallenna(Kisaaja::Tiedosto, Kisaaja{t.PelaajanNimi, t.AutoNimi}.lines());
  // The slip of an earlier race is no answer to this one.
  std::error_code ei;
  // The error_code overload makes a slip that does not exist no failure.
  std::filesystem::remove(dataTiedosto(Aikalappu::Tiedosto), ei);
  kirjoitaKuvat(t);
  kirjoitaRata(t, r);
}

bool tauluNaytetty() { return lueLippu("äänentaso.tmp"); }

bool kisaohjelmaKaynnissa(const Pelitilanne& t) { return t.Kisaohjelma.running(); }

KisanTila kisanTila(Pelitilanne& t) {
  // Looked at before the flag: a program seen ended has written all it will.
  const bool paattyi = t.KisanTulosOdottaa && !t.Kisaohjelma.running();
  KisanTila tila;
  tila.ajettu = lueLippu("ajettu.tmp");
  // Example: the program has ended but ajettu.tmp still reads False, so voitto.tmp becomes False
  // and ajettu.tmp True, and this one answer carries tuloksetta.
  if (!tila.ajettu && paattyi) {
    kirjoitaLippu("voitto.tmp", false);
    kirjoitaLippu("ajettu.tmp", true);
    tila.ajettu = tila.tuloksetta = true;
  }
  // KisanTulosOdottaa is cleared below as soon as ajettu is seen, so each started race reaches the
  // history at most once.
  if (tila.ajettu && t.KisanTulosOdottaa) {
    // The run goes into the career's history; a history that cannot be
    // written costs the run its entry, never the race its result.
    try {
      kirjaaAjo(t);
    } catch (const Fault&) {
    }
  }
  if (tila.ajettu) t.KisanTulosOdottaa = false;
  return tila;
}
