/*
 * Each record's lines() writes its fields in file order through printform::Writer, and its read()
 * takes them back in the same order through a Strict reader that rethrows the first fault.
 * RaceOrder and RaceResult map those line lists to Data-folder file names, with flag() for the
 * one-line files. The riveittain functions read an order the race program's way instead: each line
 * is its own guarded read, and values whose line fails are listed in a Lukematta.
 */
#include "common/RaceOrder.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/PrintFormReader.h"
#include "platform/Fault.h"

namespace {

// A name absent from the map throws fault 53 carrying that name, rather than yielding an empty
// list.
const std::vector<std::string>& file(const DataFiles& files, const char* name) {
  auto it = files.find(name);
  if (it == files.end()) throw Fault(fault::FileNotFound, name);
  return it->second;
}

// A one-line flag file.
bool flag(const DataFiles& files, const char* name) {
  const std::vector<std::string>& lines = file(files, name);
  // An empty flag file is a short file, fault 62. Only the first line is read, so extra lines are
  // ignored.
  if (lines.empty()) throw Fault(fault::InputPastEnd, name);
  return printform::toTruth(lines.front());
}

// The whole part of a number line, as the race names its road picture.
int kokonaisosa(std::string_view line) {
  // floor, not the half-even rounding of toWhole: " 3,9 " gives 3 and "-0,5" gives -1. A result
  // outside int throws 6 before the cast.
  const double v = std::floor(printform::toNumber(line));
  if (!(v >= INT_MIN && v <= INT_MAX)) throw Fault(fault::Overflow, std::string(line));
  return static_cast<int>(v);
}

// A reader that throws the first fault, so a damaged file is never half read.
struct Strict {
  Guard g = Guard::rethrowing();
  printform::Reader r;
  // g is declared before r, so the guard exists when the reader takes its reference to it.
  explicit Strict(const std::vector<std::string>& lines) : r(lines, g) {}
};

}  // namespace

std::vector<std::string> Vastustaja::lines() const {
  printform::Writer w;
  w.text(autoNimi).whole(hp).whole(vaihteet).dbl(pito).truth(turbo);
  w.whole(putkisto).whole(rajoitin).whole(vali);
  return w.lines();
}

Vastustaja Vastustaja::read(const std::vector<std::string>& lines) {
  Strict s(lines);
  Vastustaja v;
  s.r.text(v.autoNimi);
  s.r.whole(v.hp);
  s.r.whole(v.vaihteet);
  s.r.number(v.pito);
  s.r.truth(v.turbo);
  s.r.whole(v.putkisto);
  s.r.whole(v.rajoitin);
  s.r.whole(v.vali);
  return v;
}

std::vector<std::string> Kunto::lines() const {
  printform::Writer w;
  w.whole(moottori).whole(turbo).whole(vaihteisto).whole(renkaat);
  return w.lines();
}

Kunto Kunto::read(const std::vector<std::string>& lines) {
  Strict s(lines);
  Kunto k;
  s.r.whole(k.moottori);
  s.r.whole(k.turbo);
  s.r.whole(k.vaihteisto);
  s.r.whole(k.renkaat);
  return k;
}

std::vector<std::string> KisaAuto::lines() const {
  printform::Writer w;
  w.whole(Hp).whole(Vaihteistoarvo).whole(Pitoarvo).whole(Tyhjäkäynti);
  w.dbl(Kiihtyvyys).whole(Vaihteita).whole(Vaihtoaika).text(Vaihteistotyyppi);
  // Ahtopaine goes out as a Single, at most 7 significant digits, but is read back as a Double:
  // 1.23456789 is written " 1,234568 " and reads back as 1.234568.
  w.truth(Turbollinen).single(static_cast<float>(Ahtopaine)).whole(Rajoitin);
  for (const std::string& l : kunto.lines()) w.text(l);
  w.whole(Putkistoarvo).text(AaniTiedosto).text(Rengasluokka);
  w.truth(Lukkopera).whole(HuonoSäätö).whole(Sytytys);
  return w.lines();
}

KisaAuto KisaAuto::read(const std::vector<std::string>& lines) {
  Strict s(lines);
  KisaAuto a;
  s.r.whole(a.Hp);
  s.r.whole(a.Vaihteistoarvo);
  s.r.whole(a.Pitoarvo);
  s.r.whole(a.Tyhjäkäynti);
  s.r.number(a.Kiihtyvyys);
  s.r.whole(a.Vaihteita);
  s.r.whole(a.Vaihtoaika);
  s.r.text(a.Vaihteistotyyppi);
  s.r.truth(a.Turbollinen);
  s.r.number(a.Ahtopaine);
  s.r.whole(a.Rajoitin);
  s.r.whole(a.kunto.moottori);
  s.r.whole(a.kunto.turbo);
  s.r.whole(a.kunto.vaihteisto);
  s.r.whole(a.kunto.renkaat);
  s.r.whole(a.Putkistoarvo);
  s.r.text(a.AaniTiedosto);
  s.r.text(a.Rengasluokka);
  s.r.truth(a.Lukkopera);
  s.r.whole(a.HuonoSäätö);
  s.r.whole(a.Sytytys);
  return a;
}

std::vector<std::string> Rata::lines() const {
  printform::Writer w;
  w.whole(maisema).whole(tie).dbl(vali);
  return w.lines();
}

Rata Rata::read(const std::vector<std::string>& lines) {
  Strict s(lines);
  Rata r;
  s.r.whole(r.maisema);
  // The road is read as the floor of its number, so a fractional road line is accepted where
  // whole() would round it.
  s.r.field([&](const std::string& l) { r.tie = kokonaisosa(l); });
  s.r.number(r.vali);
  return r;
}

const std::array<const char*, 5>& RaceOrder::fileNames() {
  static const std::array<const char*, 5> names{"vastus.tmp", "hajo.tmp", "tiedot.tmp",
                                                "sponssi.tmp", "ratatiedot.tmp"};
  return names;
}

DataFiles RaceOrder::files() const {
  return {{"vastus.tmp", vastus.lines()},
          {"hajo.tmp", auto_.kunto.lines()},
          {"tiedot.tmp", auto_.lines()},
          {"sponssi.tmp", {printform::truth(tarra)}},
          {"ratatiedot.tmp", rata.lines()}};
}

RaceOrder RaceOrder::read(const DataFiles& files) {
  RaceOrder o;
  o.vastus = Vastustaja::read(file(files, "vastus.tmp"));
  // hajo.tmp is never read back here; the condition comes from tiedot.tmp. The files are read in
  // this order, and the first fault ends the whole read.
  o.auto_ = KisaAuto::read(file(files, "tiedot.tmp"));
  o.tarra = flag(files, "sponssi.tmp");
  o.rata = Rata::read(file(files, "ratatiedot.tmp"));
  return o;
}

std::vector<std::string> Kisaaja::lines() const { return {nimi, autoNimi}; }

Kisaaja Kisaaja::read(const std::vector<std::string>& lines) {
  // Fewer than two lines is fault 62 naming kisaaja.tmp. Later lines are ignored, and no
  // conversion is applied.
  if (lines.size() < 2) throw Fault(fault::InputPastEnd, Tiedosto);
  return {lines[0], lines[1]};
}

DataFiles RaceResult::files() const {
  return {{"voitto.tmp", {printform::truth(won)}},
          {"ajettu.tmp", {printform::truth(ended)}},
          {"hajo.tmp", kunto.lines()}};
}

RaceResult RaceResult::read(const DataFiles& files) {
  RaceResult r;
  // The flags are read first, so a missing voitto.tmp faults before hajo.tmp is looked at.
  r.won = flag(files, "voitto.tmp");
  r.ended = flag(files, "ajettu.tmp");
  r.kunto = Kunto::read(file(files, "hajo.tmp"));
  return r;
}

// ---- the race program's reading, line by line -------------------------------------------

namespace riveittain {

namespace {

// One order file, its lines counted as they are read.
class Rivit {
 public:
  Rivit(const char* nimi, const Lataa& lataa, Guard& g, Lukematta& lukematta)
      : nimi_(nimi), r_(lataa, g, printform::Reader::End::EveryRead), lukematta_(lukematta) {}

  // A value of its own field: unread until its line converts.
  template <class F>
  void arvo(F set) {
    // rivi is the 1-based line number. It is listed before the read and removed only when set
    // returns without throwing, so a missing line or a failed conversion leaves it listed. The
    // counter advances either way.
    const int rivi = ++rivi_;
    lukematta_.lisaa(nimi_, rivi);
    r_.field([&](const std::string& l) {
      set(l);
      lukematta_.poista(nimi_, rivi);
    });
  }
  void whole(int& v) {
    arvo([&](const std::string& l) { v = static_cast<int>(printform::toWhole(l)); });
  }
  // A line the race tests as text: `set` decides what it changes.
  template <class F>
  void teksti(F set) {
    // The line is counted but never listed in lukematta; what changes is left to set.
    ++rivi_;
    r_.field(set);
  }

 private:
  const char* nimi_;
  printform::Reader r_;
  Lukematta& lukematta_;
  int rivi_ = 0;
};

}  // namespace

void lue(Vastustaja& v, const Lataa& vastus, Guard& g, Lukematta& lukematta) {
  Rivit r("vastus.tmp", vastus, g, lukematta);
  r.teksti([&](const std::string& l) { v.autoNimi = l; });
  r.whole(v.hp);
  r.whole(v.vaihteet);
  r.arvo([&](const std::string& l) {
    // The whole number is thrown away. Its only effect is that a line beyond the 32-bit range
    // faults with 6, while pito keeps the fraction: " 62,25 " sets 62.25.
    static_cast<void>(printform::toWhole(l));  // the race rounds it: a whole number's range
    v.pito = printform::toNumber(l);
  });
  r.arvo([&](const std::string& l) { v.turbo = printform::toTruth(l); });
  r.whole(v.putkisto);
  r.whole(v.rajoitin);
  r.whole(v.vali);
}

void lue(KisaAuto& a, const Lataa& tiedot, Guard& g, Lukematta& lukematta) {
  Rivit r("tiedot.tmp", tiedot, g, lukematta);
  r.whole(a.Hp);
  r.whole(a.Vaihteistoarvo);
  r.whole(a.Pitoarvo);
  r.whole(a.Tyhjäkäynti);
  r.arvo([&](const std::string& l) {
    const double v = printform::toNumber(l);
    // The race turns it into a Single.
    if (std::fabs(v) > FLT_MAX) throw Fault(fault::Overflow, l);
    a.Kiihtyvyys = v;
  });
  r.whole(a.Vaihteita);
  r.whole(a.Vaihtoaika);
  r.teksti([&](const std::string& l) {
    // Any other text, "auto" included, leaves the gearbox as it was, "Auto" by default.
    if (l == "Auto" || l == "Manual") a.Vaihteistotyyppi = l;
  });
  r.teksti([&](const std::string& l) {
    if (l == "True") a.Turbollinen = true;
    if (l == "False") a.Turbollinen = false;
  });
  r.teksti([&](const std::string& l) {
    const double bar = printform::toNumber(l);
    // Below 0 the boost switch would sit under its range.
    if (bar < 0) throw Fault(fault::InvalidProperty, "Ahtopaine");
    a.Ahtopaine = bar;
  });
  r.whole(a.Rajoitin);
  r.whole(a.kunto.moottori);
  r.whole(a.kunto.turbo);
  r.whole(a.kunto.vaihteisto);
  r.whole(a.kunto.renkaat);
  r.whole(a.Putkistoarvo);
  r.teksti([&](const std::string& l) { a.AaniTiedosto = l; });
  r.teksti([&](const std::string& l) {
    for (const char* luokka : {"r1", "r2", "r3", "r4", "r5"})
      if (l == luokka) a.Rengasluokka = l;
  });
  // Unlike the turbo line, every text sets this field, and anything but the exact "True" turns it
  // off.
  r.teksti([&](const std::string& l) { a.Lukkopera = l == "True"; });
  r.whole(a.HuonoSäätö);
  r.whole(a.Sytytys);
}

bool tarra(const Lataa& sponssi, Guard& g) {
  bool on = false;
  printform::Reader r(sponssi, g, printform::Reader::End::EveryRead);
  // A missing line leaves on false, and the EveryRead reader reports fault 62.
  r.field([&](const std::string& l) { on = l == "True"; });
  return on;
}

}  // namespace riveittain
