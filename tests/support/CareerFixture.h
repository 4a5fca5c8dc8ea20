#pragma once
// A throw-away installation folder for career logic tests, a guard that
// records fault codes instead of asking the player, and a small car park.
#include <algorithm>
#include <string>
#include <vector>

#include "common/CarFiles.h"
#include "common/Guard.h"
#include "platform/files.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "tests/support/ScratchDir.h"

// Points the programs at a fresh installation folder with Data and Autot,
// in test mode (dialogs take their default answer and are logged).
struct TestInstallation {
  ScratchDir dir;
  TestInstallation() {
    dir.mkdir("Data");
    dir.mkdir("Autot");
    files::setInstallDir(dir.path());
    forms::setTestMode(true);
    forms::clearDialogLog();
  }
  std::string read(std::string_view rel) const { return dir.read(rel); }
  void write(std::string_view rel, std::string_view bytes) const { dir.write(rel, bytes); }
};

// A guard that keeps the fault codes it sees.
struct RecordingGuard {
  std::vector<int> codes;
  Guard guard{[this](const Fault& f) { codes.push_back(f.code()); }};
  operator Guard&() { return guard; }
};

// A complete, raceable front-engined rear-wheel-drive car.
inline AutoTiedot testiAuto(int hinta = 5000) {
  AutoTiedot a;
  a.Valmistusmaa = "Ruotsi";
  a.AutoHinta = hinta;
  a.Vuosimalli = 1985;
  a.AutoNimi = "Testivaunu 1.6";
  a.Paino = 1100;
  a.Vetotapa = "Takaveto";
  a.OsaRaja = {5, 3, 2, 5, 6, 2, 1, 1, 2, 4, 2, 3, 4, 1};
  a.Osa = {"1.6l-s4",          "8-venttiilinen", "200-nokka",     "40mm 1-k",
           "5-manual",         "5-p vakio",      "",              "",
           "Vakio pakosarja",  "1.5'x1 putki",   "Vakio imusarja", "14' peltivanteet",
           "165 normaali",     "Vakio alusta"};
  return a;
}

// Writes Autot\<name>.car (a stand-in picture) and its description.
#include "tests/support/Kuvat.h"

inline void asennaAuto(const TestInstallation& inst, const std::string& nimi, int hinta) {
  inst.write("Autot/" + nimi + ".car", *testiKuva(8, 4).tiedot);
  AutoTiedot a = testiAuto(hinta);
  a.AutoNimi = nimi;
  kirjoitaAutoTiedot(nimi, a);
}

// ---- a career with every saved field set to a value of its own ------------------

#include <gtest/gtest.h>

#include "career/model/Pelitilanne.h"
#include "common/Rnd.h"

// The fixture car in use, as bought, with the ignition in the middle.
inline Pelitilanne ostettuTestiauto(const AutoTiedot& a = testiAuto()) {
  Pelitilanne t;
  Rnd r(1);
  otaAutoKayttoon(t, "Testivaunu", a, testiKuva(4, 2), r);
  t.Sytytys = 0;
  return t;
}

inline Pelitilanne taysiTilanne() {
  Pelitilanne t;
  t.AutoKuva = testiKuva(6, 3, forms::rgb(200, 10, 10));
  t.Raha = 123456.5f;
  t.PelaajanNimi = "Äijä Öhman";
  t.Kuukausi = 7;
  t.Vuosi = 1993;
  t.Vuodenaika = "Kevät";
  t.KaudenKisat = 2;
  t.SponMaksu = 1500;
  t.SponBonus = 3000;
  t.AutojaYhteensa = 4;
  t.Hp = 312;
  t.Vaihteistoarvo = 14;
  t.Pitoarvo = 22;
  t.Scrollaus = 55;
  t.Divisioona = "Scandi";
  t.AutoNimi = "Testivaunu 2.5";
  t.AutoTiedosto = "Testivaunu";
  t.Vetotapa = "Takaveto";
  t.Paino = 1300;
  t.Vuosimalli = 1988;
  t.AutoHinta = 45000;
  t.Valmistusmaa = "Venäjä";
  t.Varalla = true;
  t.TilanneNro = 8123;
  for (int k = 0; k < OsaLuokkia; ++k) {
    t.OsaRaja[k] = std::min<int>(k + 1, static_cast<int>(tunnetutOsat(k).size()));  // within its catalogue
    t.Osa[k] = k % 4 == 3 ? "" : tunnetutOsat(k)[k % tunnetutOsat(k).size()];
  }
  for (int i = 0; i < Tyostoja; ++i) t.Tyostetty[i] = i % 3 == 0;
  t.Rajoitin = 36;
  t.Ahtopaine = 1.3f;
  t.Bensansyotto = 2;
  t.Sytytys = -4;
  t.MootHaj = 91;
  t.VaihtHaj = 82;
  t.TurbHaj = 73;
  t.RenkHaj = 64;
  for (int s = 0; s < SarjojenMaara; ++s)
    for (int r = 0; r < SarjanKuljettajat; ++r)
      t.Kilpailijat[s][r] = {"Kuski " + std::to_string(s) + "-" + std::to_string(r),
                             std::to_string(30 - r), "auto" + std::to_string(r % 5),
                             std::to_string(100 * s + r)};
  t.Varaosat = {"2.0l-s4", "Pieni cooler", "165 slicks"};
  t.MyytavatOsat = {{"4-manual", "1200"}, {"Iso cooler", "800"}};
  t.MyytavatAutot = {{"Vanha kärry", "5000"}};
  t.Sponsorit = {{"Äänekosken Öljy", "700"}, {"Firma", "1500"}, {"Toinen", "200"}};
  t.TalliAutot = {"8123-1", "8123-2"};
  return t;
}

// Every field a saved game carries, compared one by one.
inline void odotaSamatTallennetut(const Pelitilanne& a, const Pelitilanne& b) {
  EXPECT_EQ(a.autoKaytossa(), b.autoKaytossa());
  EXPECT_EQ(a.Raha, b.Raha);
  EXPECT_EQ(a.PelaajanNimi, b.PelaajanNimi);
  EXPECT_EQ(a.Kuukausi, b.Kuukausi);
  EXPECT_EQ(a.Vuosi, b.Vuosi);
  EXPECT_EQ(a.Vuodenaika, b.Vuodenaika);
  EXPECT_EQ(a.KaudenKisat, b.KaudenKisat);
  EXPECT_EQ(a.SponMaksu, b.SponMaksu);
  EXPECT_EQ(a.SponBonus, b.SponBonus);
  EXPECT_EQ(a.AutojaYhteensa, b.AutojaYhteensa);
  EXPECT_EQ(a.Hp, b.Hp);
  EXPECT_EQ(a.Vaihteistoarvo, b.Vaihteistoarvo);
  EXPECT_EQ(a.Pitoarvo, b.Pitoarvo);
  EXPECT_EQ(a.Scrollaus, b.Scrollaus);
  EXPECT_EQ(a.Divisioona, b.Divisioona);
  EXPECT_EQ(a.AutoNimi, b.AutoNimi);
  EXPECT_EQ(a.AutoTiedosto, b.AutoTiedosto);
  EXPECT_EQ(a.Vetotapa, b.Vetotapa);
  EXPECT_EQ(a.Paino, b.Paino);
  EXPECT_EQ(a.Vuosimalli, b.Vuosimalli);
  EXPECT_EQ(a.AutoHinta, b.AutoHinta);
  EXPECT_EQ(a.Valmistusmaa, b.Valmistusmaa);
  EXPECT_EQ(a.Varalla, b.Varalla);
  EXPECT_EQ(a.TilanneNro, b.TilanneNro);
  EXPECT_EQ(a.OsaRaja, b.OsaRaja);
  EXPECT_EQ(a.Osa, b.Osa);
  EXPECT_EQ(a.Tyostetty, b.Tyostetty);
  EXPECT_EQ(a.Rajoitin, b.Rajoitin);
  EXPECT_EQ(a.Ahtopaine, b.Ahtopaine);
  EXPECT_EQ(a.Bensansyotto, b.Bensansyotto);
  EXPECT_EQ(a.Sytytys, b.Sytytys);
  EXPECT_EQ(a.MootHaj, b.MootHaj);
  EXPECT_EQ(a.VaihtHaj, b.VaihtHaj);
  EXPECT_EQ(a.TurbHaj, b.TurbHaj);
  EXPECT_EQ(a.RenkHaj, b.RenkHaj);
  EXPECT_EQ(a.Kilpailijat, b.Kilpailijat);
  EXPECT_EQ(a.Varaosat, b.Varaosat);
  EXPECT_EQ(a.MyytavatOsat, b.MyytavatOsat);
  EXPECT_EQ(a.MyytavatAutot, b.MyytavatAutot);
  EXPECT_EQ(a.Sponsorit, b.Sponsorit);
  EXPECT_EQ(a.TalliAutot, b.TalliAutot);
}

// ---- roster files with the player on one row ----------------------------------------

#include "career/season/Rosters.h"

// Writes all seven series' roster files: drivers "k0".."k15" in car "vanha",
// except `pelaaja` on row `rivi` of the series `sarja`.
inline void kirjoitaRosterit(const std::string& pelaaja, const std::string& sarja, int rivi) {
  for (int s = 0; s < SarjojenMaara; ++s) {
    SarjaTaulukko taulu{};
    for (int i = 0; i < SarjanKuljettajat; ++i) taulu[i] = {"k" + std::to_string(i), "0", "vanha", "100"};
    if (s == sarjaNimella(sarja)) taulu[rivi][sarake::Nimi] = pelaaja;
    kirjoitaRosteri(s, taulu);
  }
}

// The car of row `rivi` in the roster file of the player's series.
inline std::string rosterinAuto(const std::string& sarjaAvain, int rivi) {
  return files::readLines(files::resolve("Data\\nimet\\" + sarjaAvain + "autot.div"))[rivi];
}
