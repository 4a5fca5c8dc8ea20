#pragma once
// A throw-away installation with the sound content the module looks for:
// setup.ini's "Musat" options, tiny tones in äänet and Äänet\Valikot, music
// modules in Musiikki and mp3 files in Mp3.
#include <map>
#include <string>

#include "common/FaultHandler.h"
#include "common/Ini.h"
#include "common/äänet.h"
#include "platform/audio/audio.h"
#include "platform/files.h"
#include "platform/forms/Dialogs.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Screens.h"
#include "tests/support/Tones.h"

struct ÄänetAsennus {
  ScratchDir dir;

  ÄänetAsennus() {
    initScreens();
    resetDialogs();
    audio::free();
    FaultHandler::get().reset();
    dir.mkdir("Data");
    files::setInstallDir(dir.path());
  }
  ~ÄänetAsennus() { audio::free(); }

  // Options of the section "Musat"; keys not given are not written.
  void asetukset(const std::map<std::string, int>& arvot) const {
    for (const auto& [avain, arvo] : arvot)
      ini::writeString(ini::setupFile(), "Musat", avain, std::to_string(arvo));
  }
  // Music and effects on at 44100 Hz, full volumes.
  void äänetPäälle(std::map<std::string, int> lisää = {}) const {
    std::map<std::string, int> a = {{"MusaPäällä", 1}, {"TehostePäällä", 1}, {"hz", 44100},
                                    {"hzwave", 44100}, {"musavolume", 70}, {"wavevolume", 90},
                                    {"valikkoäänet", 1}};
    for (const auto& [k, v] : lisää) a[k] = v;
    asetukset(a);
  }
  // A short tone as <folder>/<name>.wav.
  void ääni(const std::string& kansio, const std::string& nimi, int rate = 22050) const {
    dir.mkdir(kansio);
    tones::writeTone(dir / (kansio + "/" + nimi + ".wav"), 441, rate, 2.0);
  }
  void biisi(const std::string& nimi, int rivit = 16) const {
    dir.write("Musiikki/" + nimi, tones::tinyModule(rivit));
  }
  void mp3(const std::string& nimi) const {
    dir.mkdir("Mp3");
    tones::writeTone(dir / ("Mp3/" + nimi), 441, 44100, 2.0, 2, 0.5, "mp3");
  }
  static std::vector<std::string> viestit() {
    std::vector<std::string> v;
    for (const auto& d : forms::dialogLog()) v.push_back(d.prompt);
    return v;
  }
};
