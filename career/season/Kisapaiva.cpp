/*
 * Runs a league race day or cup event step by step for its screen. aloitaSarjakisa or
 * aloitaOsakilpailu resets it, aktivoi loads and draws the field, seuraavaKisa writes the next
 * heat's opponent and wear, and ajaKisa starts the race. tikki is then polled to read the flag
 * files and move the bracket up a stage. Kierros counts the player's round, and LahtoKesken blocks
 * a new start until a tick has taken the result. kisapaivanLoppu closes the day with the calendar,
 * the season change after six days, the other series, the market and the autosave.
 */
#include "career/season/Kisapaiva.h"

#include <exception>
#include <utility>

#include "career/market/Markkinat.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "career/season/KisaTilaus.h"
#include "career/season/Rosters.h"
#include "career/season/SaveLoad.h"
#include "common/Guard.h"
#include "common/Ini.h"
#include "common/Rnd.h"

const char* const VastusAutoPuuttuu =
    "Ongelma, tietokoneen autoa ei löytynyt, olet saattanut poistaa tai editoida jotain väärin! "
    "Tilalle tilapäisesti Ascona, mutta jatkopaikka ongelmia syntyy...Jos vika ei korjaannu "
    "asenna Pelvanto2 uudestaan koneellesi, äläkä muokkaile peliä tai poista autoja kesken "
    "tilanteen!";

namespace {

// Reads a roster whole: every fault goes on to `g`; false when there was one.
bool lueKokonaan(std::string_view avain, SarjaTaulukko& taulu, Guard& g) {
  // Each fault is counted and handed to g as a step that throws it, so g handles it while the
  // count tells the caller whether the table is whole.
  int vikoja = 0;
  Guard laskeva([&](const Fault& f) {
    ++vikoja;
    g.step([&] { throw f; });
  });
  lueRosteri(avain, taulu, laskeva);
  return vikoja == 0;
}

bool cupissa(const Kisapaiva& p) { return p.SarjaTunnus == CupinTunnus; }

void aloita(Kisapaiva& p) {
  // Both flags are set False so that a True left from an earlier race cannot look like this race's
  // result in tikki.
  p.Kierros = 1;
  kirjoitaLippu("ajettu.tmp", false);
  kirjoitaLippu("voitto.tmp", false);
  p.kaavio.tyhjenna();
}

void asetaVastus(Kisapaiva& p, const KuljettajaRivi& vastus) {
  p.VastusAuto = vastus[sarake::Auto];
  p.VastusHp = hpArvona(vastus[sarake::Hp]);
}

void kirjoitaKisaVastus(Kisapaiva& p, Rnd& r) {
  // A nullopt cupinTurbo lets the opponent's turbo be drawn.
  kirjoitaVastus(kisaVastustaja(p.VastusAuto, p.VastusHp, r, p.cupinTurbo));
}

// The flag files a tick decides on, read together so that a file missing or
// half-written leaves the whole tick undone.
struct Liput {
  KisanTila kisa;
  bool musiikki = false;
  bool voitto = false;
};

// All three reads share one try, so if any of them throws, none of the values is used and the tick
// is tried again on the next poll.
std::optional<Fault> luePalat(Liput& l, Pelitilanne& t, bool musiikki) {
  try {
    l.kisa = kisanTila(t);
    l.musiikki = musiikki && tauluNaytetty();
    l.voitto = lueLippu("voitto.tmp");
  } catch (const std::exception&) {
    return toFault(std::current_exception());
  }
  return std::nullopt;
}

void finaali(Kisapaiva& p, Pelitilanne& t, Rnd& r, const PelaajanTulos& pelaaja) {
  taytaVaihe(p.kaavio, 5, r, pelaaja);
  // Only a player who won the final gets the day's prize, with SponBonus added.
  if (p.kaavio.nimi(KaavionRivit - 1) == t.PelaajanNimi)
    t.Raha += static_cast<float>(p.VoittoSumma + t.SponBonus);
  jaaPisteet(p.kaavio);
  jarjestaKisapisteilla(p.kaavio);
  // Cup fields are never written back to a roster file.
  if (!cupissa(p)) kirjoitaRosteri(p.SarjaTunnus, p.kaavio.kentta());
}

}  // namespace

// From 1 Divisioona up a race day pays enough that a driver who wins their
// series can save for the car the next series needs within a season or two
// (bench/career-sim measures it: bench/FIGURES.md, "Career balance").
Palkinnot sarjanPalkinnot(std::string_view divisioona) {
  constexpr std::pair<const char*, Palkinnot> palkinnot[] = {
      {"MM", {30000, 3000}},          {"Euro", {20000, 2000}},
      {"Scandi", {16000, 1600}},      {"SM", {10000, 1000}},
      {"1 Divisioona", {6000, 600}},  {"2 Divisioona", {2000, 200}},
      {"3 Divisioona", {1000, 100}}};
  for (auto [nimi, p] : palkinnot)
    if (divisioona == nimi) return p;
  // An unknown series pays nothing.
  return {};
}

void aloitaSarjakisa(Kisapaiva& p, Pelitilanne& t) {
  aloita(p);
  const Palkinnot palkinnot = sarjanPalkinnot(t.Divisioona);
  p.VoittoSumma = palkinnot.voittoSumma;
  p.KisaSumma = palkinnot.kisaSumma;
  p.cupinTurbo.reset();
  t.KisaTyyppi = "Divisioona";
}

void aloitaOsakilpailu(Kisapaiva& p, Pelitilanne& t, int voittoSumma, std::optional<bool> turbo) {
  aloita(p);
  p.VoittoSumma = voittoSumma;
  p.KisaSumma = 0;
  p.cupinTurbo = turbo;
  t.KisaTyyppi = "Osakilpailu";
}

bool aktivoi(Kisapaiva& p, Pelitilanne& t, Rnd& r, Guard& g, const std::function<void()>& vaihdettu) {
  // Only before the first heat; after that the field has already been drawn.
  if (p.Kierros > 1) return false;
  p.PelaajaMukana = true;
  SarjaTaulukko kentta = p.kaavio.kentta();
  bool luettu = false;
  if (t.KisaTyyppi == "Osakilpailu") {
    p.SarjaTunnus = CupinTunnus;
    luettu = lueKokonaan(p.SarjaTunnus, kentta, g);
    // In a cup the player replaces one of rows 0..14 of the cup roster, with 0 points and the
    // car's current hp.
    kentta[r.draw(15)] = {t.PelaajanNimi, "0", t.AutoTiedosto, std::to_string(t.Hp)};
  } else if (int s = sarjaNimella(t.Divisioona); s >= 0) {
    p.SarjaTunnus = sarjat[s].avain;
    luettu = lueKokonaan(p.SarjaTunnus, kentta, g);
  } else {
    p.SarjaTunnus.clear();
    // Not a known series: the fault goes to g, the field stays as the bracket held it, and the day
    // is marked bad below.
    g.step([&] { throw Fault(fault::FileNotFound, "Data\\nimet: " + t.Divisioona); });
  }
  p.kenttaVirheellinen = !luettu;
  p.kaavio.tyhjenna();
  p.kaavio.asetaKentta(kentta);
  arvoKentta(p.kaavio, r, vaihdettu);
  return true;
}

SeuraavaKisa seuraavaKisa(Kisapaiva& p, Pelitilanne& t, Rnd& r) {
  SeuraavaKisa tulos;
  if (p.LahtoKesken || kisaohjelmaKaynnissa(t)) {
    tulos.kesken = true;
    return tulos;
  }
  // A finished day or a bad field ends the day for the screen instead of ordering a race.
  if (p.kaavio.paivaOhi() || p.kenttaVirheellinen) {
    tulos.ohi = true;
    return tulos;
  }
  if (p.Kierros == 1) {
    // Round 1 takes its opponent from the player's pair in the drawn field; later rounds get
    // theirs from tikki.
    auto vastus = vastustajaVaiheessa(p.kaavio, 1, t.PelaajanNimi);
    asetaVastus(p, vastus.value_or(KuljettajaRivi{}));
    // No pair, or an empty car name, falls back to VaraAuto and VaraHp with a warning for the
    // screen.
    if (p.VastusAuto.empty()) {
      p.VastusAuto = VaraAuto;
      p.VastusHp = VaraHp;
      tulos.varoitus = VastusAutoPuuttuu;
    }
    kirjoitaKisaVastus(p, r);
  }
  kirjoitaHajo(t);
  if (p.PelaajaMukana) {
    // A non-empty answer from valmiusPuute marks the car unfinished, so voitto.tmp is set False
    // and no race is started.
    tulos.puute = valmiusPuute(t);
    t.AutoKesken = !tulos.puute.empty();
    if (t.AutoKesken) kirjoitaLippu("voitto.tmp", false);
    tulos.aja = !t.AutoKesken;
  }
  return tulos;
}

void ajaKisa(Kisapaiva& p, Pelitilanne& t, Rnd& r, const Lahto& lahto) {
  // SponMaksu is paid only when the launcher actually started a race.
  if (!lahto(t, r)) return;
  p.LahtoKesken = true;
  t.Raha += static_cast<float>(t.SponMaksu);
}

Tikki tikki(Kisapaiva& p, Pelitilanne& t, Rnd& r) {
  Tikki tulos;
  if (p.kaavio.paivaOhi() || p.kenttaVirheellinen) return tulos;
  Liput liput;
  if (auto vika = luePalat(liput, t, p.musiikki)) {
    tulos.tila = Tikki::Lukuvika;
    // A read fault is reported once; the report is allowed again after a tick reads the flags
    // cleanly.
    if (!p.lukuvikaIlmoitettu) tulos.vika = vika;
    p.lukuvikaIlmoitettu = true;
    return tulos;
  }
  p.lukuvikaIlmoitettu = false;
  p.Ajettu = liput.kisa.ajettu;
  tulos.tuloksetta = liput.kisa.tuloksetta;
  if (liput.musiikki) {
    kirjoitaLippu("äänentaso.tmp", false);
    tulos.musiikkiTaysille = true;
  }
  bool jatka = p.Ajettu;
  // From round 3, a voitto.tmp that reads False lets the bracket move on without waiting for
  // ajettu.tmp.
  if (p.Kierros > 2) {
    p.PelaajaMukana = liput.voitto;
    jatka = jatka || !p.PelaajaMukana;
  }
  if (!jatka) return tulos;
  // ajettu.tmp goes back to False so the next poll does not take the same race twice, and a new
  // start is allowed.
  kirjoitaLippu("ajettu.tmp", false);
  p.Ajettu = false;
  p.LahtoKesken = false;

  // The first heat only turns Kierros 1 into 2 and pays nothing; ticks at Kierros 3, 4 and 5 pay
  // KisaSumma for a won heat, and the one at 5 also plays the final.
  if (p.Kierros != 1) {
    if (liput.voitto) t.Raha += static_cast<float>(p.KisaSumma);
  } else {
    p.Kierros = 2;
  }
  const PelaajanTulos pelaaja{t.PelaajanNimi, liput.voitto};
  p.PelaajaMukana = liput.voitto;
  if (p.Kierros == 5) {
    finaali(p, t, r, pelaaja);
    tulos.tila = Tikki::Finaali;
    return tulos;
  }
  const int vaihe = p.Kierros;
  // Example: at Kierros 2, stage 2 is filled from the first heat and Kierros becomes 3.
  taytaVaihe(p.kaavio, vaihe, r, pelaaja);
  p.Kierros = vaihe + 1;
  // When the player is no longer in the stage, the opponent fields keep their last values.
  if (auto vastus = vastustajaVaiheessa(p.kaavio, vaihe, t.PelaajanNimi)) asetaVastus(p, *vastus);
  kirjoitaKisaVastus(p, r);
  tulos.tila = Tikki::Eteni;
  return tulos;
}

bool keskeyta(Kisapaiva& p) {
  p.PelaajaMukana = false;
  kirjoitaLippu("voitto.tmp", false);
  // True when the player drops out before the first heat.
  return p.Kierros == 1;
}

void muidenSarjojenKisapaivat(std::string_view divisioona, Rnd& r, Guard& g) {
  Kisakaavio k;
  for (const Sarja& sarja : sarjat) {
    if (divisioona == sarja.nimi) continue;
    SarjaTaulukko taulu;
    // A roster that cannot be read whole is skipped; its faults have already gone to g.
    if (!lueKokonaan(sarja.avain, taulu, g)) continue;
    k.asetaKentta(taulu);
    simuloiKisapaiva(k, r);
    g.step([&] { kirjoitaRosteri(sarja.avain, k.kentta()); });
  }
}

bool kisapaivanLoppu(Kisapaiva& p, Pelitilanne& t, Rnd& r, Guard& g,
                     const std::function<void()>& kaudenVaihto) {
  const bool voitti = p.kaavio.nimi(KaavionRivit - 1) == t.PelaajanNimi;
  if (!cupissa(p)) {
    ++t.Kuukausi;
    ++t.KaudenKisat;
    // After the sixth league day the tables are loaded sorted and the season change runs before
    // the other series are simulated, so muidenSarjojenKisapaivat skips the series the player is
    // in after any move.
    if (t.KaudenKisat == 6) {
      LataaSarjat(t, g);
      g.step([&] { kaudenVaihto(); });
    }
    muidenSarjojenKisapaivat(t.Divisioona, r, g);
    g.step([&] { p.markkinat = markkinoidenKasittely(t); });
  }
  automaattitallennus(t, g);
  return voitti;
}

bool automaattitallennus(Pelitilanne& t, Guard& g) {
  // An autosave value of 0, or a missing one, in the setup file's Säädöt section turns it off.
  if (ini::getInt(ini::setupFile(), "Säädöt", "autosave", 0) == 0) return false;
  t.AutoTallennus = true;
  return tallennaTilanne(t, "AutoSave", g);
}
