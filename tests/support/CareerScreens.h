#pragma once
// A throw-away installation for the career program's screens: the test
// installation of the career model with a car for every series, a few
// sponsor logos, the career number, an options file and every picture the
// start screen, the hub, the notice box and the destinations load (small
// flat pictures, one colour each), in test mode with a fresh fault count.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "career/Kohteet.h"
#include "career/Ruudut.h"
#include "career/model/Pelitilanne.h"
#include "career/season/Aloitus.h"
#include "career/season/KisaTilaus.h"
#include "common/FaultHandler.h"
#include "common/Ini.h"
#include "platform/files.h"
#include "platform/forms/forms.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/Screens.h"

// The pictures of the start screen, the hub and the notice box, which no
// row of the table of screens names (career/PICTURES.md).
inline constexpr const char* uranOmatKuvat[] = {
    "kuvat/aloitus.jpg",         "kuvat/napit/uusi.jpg",       "kuvat/napit/vanha.jpg",
    "kuvat/napit/asetukset.jpg", "kuvat/vasen3.jpg",           "kuvat/napit/autokauppa.jpg",
    "kuvat/napit/tekniikka.jpg", "kuvat/napit/työstö.jpg",     "kuvat/napit/talli.jpg",
    "kuvat/napit/taulukko.jpg",  "kuvat/napit/kisat.jpg",      "kuvat/napit/raha.jpg",
    "kuvat/ilmoitus.jpg",        "kuvat/napit/nappi.jpg",      "kuvat/logo.jpg"};

// Every picture the career's screens load: those, then each picture the table
// of screens (career/Kohteet.h) names, once, as the table spells it.
inline std::vector<std::string> uranKuvat() {
  std::vector<std::string> kuvat(std::begin(uranOmatKuvat), std::end(uranOmatKuvat));
  for (const ura::KohteenTiedot& k : ura::kohteet)
    for (const char* kuva : {k.tausta, k.lisakuva})
      if (*kuva && std::find(kuvat.begin(), kuvat.end(), kuva) == kuvat.end()) kuvat.emplace_back(kuva);
  return kuvat;
}

// One car per price window of the roster draw, cheapest first.
inline constexpr std::pair<const char*, int> uranAutot[] = {
    {"Pikku", 4000},    {"Kaara", 7000},    {"Sedan", 15000},  {"Kupla", 25000},
    {"Farmari", 35000}, {"Coupe", 60000},   {"Raketti", 100000}, {"Hirmu", 200000}};

struct UraAsennus : TestInstallation {
  UraAsennus() {
    initScreens();
    resetDialogs();
    FaultHandler::get().reset();
    write("Data/TilanneNro.dat", " 41 \r\n");
    asetus("Näyttö", "ResoPäällä", "0");
    asetus("Säädöt", "scrollaus", "40");
    asetus("Säädöt", "autosave", "1");
    asetus("Musat", "MusaPäällä", "0");
    for (auto [nimi, hinta] : uranAutot) asennaAuto(*this, nimi, hinta);
    // The part catalogues, as every installation has them.
    for (int k = 0; k < OsaLuokkia; ++k) {
      std::string rivit;
      for (const std::string& osa : tunnetutOsat(k)) rivit += osa + "\r\n";
      write(std::string("Data/") + osaLuokat[static_cast<std::size_t>(k)].luettelo, rivit);
    }
    for (const char* logo : {"Alfa", "Beeta", "Gamma"}) kuva(std::string("kuvat/sponsorit/") + logo + ".jpg");
    int i = 0;
    for (const std::string& k : uranKuvat()) {
      kuva(k, forms::rgb(40 + 7 * i, 60 + 5 * i, 90 + 3 * i));
      ++i;
    }
  }
  void asetus(std::string_view osio, std::string_view avain, std::string_view arvo) const {
    ini::writeString(ini::setupFile(), osio, avain, arvo);
  }
  // A picture by its path inside the installation, in the folders already
  // there whatever their letter case.
  void kuva(const std::string& polku, forms::Color c = forms::colors::Gray) const {
    std::filesystem::path p = files::resolveIn(dir.path(), polku);
    std::filesystem::create_directories(p.parent_path());
    forms::Picture::filled(64, 48, c).save(p);
  }
  void poista(std::string_view polku) const { std::filesystem::remove(files::resolveIn(dir.path(), polku)); }
  // The installation's own pictures in place of the flat ones, where the
  // content is built, so that screenshots show the game as a player sees it.
  void oikeatKuvat() const {
    for (const std::string& k : uranKuvat()) {
      const std::filesystem::path oikea = files::resolveIn(PELVANTO2_GAME_DIR, k);
      if (std::filesystem::exists(oikea))
        std::filesystem::copy_file(oikea, files::resolveIn(dir.path(), k),
                                   std::filesystem::copy_options::overwrite_existing);
    }
  }
  // Faults the handler has been given since the installation was made.
  int vikoja() const { return FaultHandler::get().count(); }
};

// The race program's stand-in in `Data`: answers every race with `voitto`
// ("True", "False", or anything for an unreadable result), the music flag
// and the run flag, and ends.
inline void sijaisKisa(const UraAsennus& a, const std::string& voitto) {
  a.write("Data/kisa", "#!/bin/sh\nprintf '" + voitto +
                           "\\r\\n' > voitto.tmp\nprintf 'True\\r\\n' > äänentaso.tmp\n"
                           "printf 'True\\r\\n' > ajettu.tmp\n");
  ::chmod((a.dir / "Data/kisa").c_str(), 0755);
}

// Waits for the race program (or its stand-in) to have written its run flag
// and, given the career, to have ended (only then may the next race start).
inline bool odotaAjettu(double sekunnit = 5, const Pelitilanne* t = nullptr) {
  return odotaProsessia(
      [t] {
        try {
          return lueLippu("ajettu.tmp") && !(t && kisaohjelmaKaynnissa(*t));
        } catch (const Fault&) {
          return false;
        }
      },
      sekunnit);
}

// The dialogs whose prompt holds the text.
inline int dialogeja(std::string_view teksti) {
  int n = 0;
  for (const auto& d : forms::dialogLog())
    if (d.prompt.find(teksti) != std::string::npos) ++n;
  return n;
}

// The career program's screens over a fresh installation, made anew by
// aloitus(), which shows the start screen and so runs its start-up.
struct UranRuudut : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  std::unique_ptr<ura::Ruudut> ruudut;

  ura::Aloitus& aloitus() {
    ruudut.reset();
    ruudut = std::make_unique<ura::Ruudut>(t);
    ruudut->aloitus().show();
    return ruudut->aloitus();
  }
};
