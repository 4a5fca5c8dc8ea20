/*
 * Gathers this machine's details for the information page: the processor from the text of
 * /proc/cpuinfo, the system from `uname`, and the desktop mode from `display::desktop`.
 * `tiedotRiveiksi` turns the result into fixed Finnish lines. Parsing is kept apart from reading
 * the file, so any text can be parsed directly. `äänetToimivat` is not set here.
 */
#include "settings/Tietokone.h"

#include <sys/utsname.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/display.h"

namespace asetukset {

namespace {

// The value of a "key<tab>: value" line whose key starts with `avain`.
bool arvo(std::string_view rivi, std::string_view avain, std::string& tulos) {
  // The key is matched as a prefix, so the tab before the colon is ignored: "model name\t: X"
  // gives "X". Only spaces after the first colon are stripped.
  if (rivi.substr(0, avain.size()) != avain) return false;
  const std::size_t kp = rivi.find(':');
  if (kp == std::string_view::npos) return false;
  std::string_view v = rivi.substr(kp + 1);
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  tulos = v;
  return true;
}

}  // namespace

Prosessori prosessoriTiedoista(std::string_view cpuinfo) {
  Prosessori p;
  std::istringstream in{std::string(cpuinfo)};
  std::string rivi, v;
  bool mhz = false;
  while (std::getline(in, rivi)) {
    // Only the first match counts; a machine with several processors repeats these lines, so the
    // first processor's values are kept.
    if (p.nimi.empty() && arvo(rivi, "model name", v)) p.nimi = v;
    if (!mhz && arvo(rivi, "cpu MHz", v)) {
      // Rounded to the nearest whole number: "2394.561" gives 2395. Text that is not a number
      // gives 0.
      p.mhz = static_cast<int>(std::lround(std::atof(v.c_str())));
      mhz = true;
    }
  }
  return p;
}

TietokoneTiedot tämäTietokone() {
  TietokoneTiedot t;
  // An unreadable file leaves the text empty, so the name stays empty and the lines show the "no
  // information" text.
  std::ifstream f("/proc/cpuinfo");
  std::stringstream ss;
  ss << f.rdbuf();
  t.prosessori = prosessoriTiedoista(ss.str());
  struct utsname u {};
  // When `uname` fails, `järjestelmä` stays "" and the lines show the "no information" text
  // instead.
  if (uname(&u) == 0)
    t.järjestelmä = std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
  const display::Mode m = display::desktop();
  t.leveys = m.width;
  t.korkeus = m.height;
  t.bitit = m.bitsPerPixel;
  return t;
}

std::vector<std::string> tiedotRiveiksi(const TietokoneTiedot& t) {
  std::vector<std::string> r = {"    Tietokoneesi:", ""};
  r.push_back("Prosessori:");
  r.push_back(t.prosessori.nimi.empty()
                  ? "Ei saatu tietoja prosessorista"
                  : t.prosessori.nimi + " " + std::to_string(t.prosessori.mhz) + " Mhz");
  r.push_back("Käyttöjärjestelmä:");
  r.push_back(t.järjestelmä.empty() ? "Käyttöjärjestelmästä ei saatu tietoja" : t.järjestelmä);
  r.push_back("Työpöydän käyttämä taso");
  r.push_back("Näytön tarkkuus: " + std::to_string(t.leveys) + " x " + std::to_string(t.korkeus));
  r.push_back("Värit: " + std::to_string(t.bitit) + "-bittiset");
  r.push_back("");
  r.push_back(t.äänetToimivat ? "Peli tukee äänikorttia." : "Peli ei tue suoraan äänikorttiasi.");
  return r;
}

}  // namespace asetukset
