#pragma once
// A throw-away installation folder for career logic tests, a guard that
// records fault codes instead of asking the player, and a small car park.
#include <string>
#include <vector>

#include "career/model/CarFiles.h"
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
inline void asennaAuto(const TestInstallation& inst, const std::string& nimi, int hinta) {
  inst.write("Autot/" + nimi + ".car", "BM");
  AutoTiedot a = testiAuto(hinta);
  a.AutoNimi = nimi;
  kirjoitaAutoTiedot(nimi, a);
}
