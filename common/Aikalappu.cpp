/*
 * Turns a race's time slip into a list of text lines and back, and into the rows of a two-column
 * table. lines() writes the result word, the player's splits, the rival's splits, the margin in
 * time and in decimetres and the lead flag; read() takes them back in that same order from any
 * starting index, throwing a Fault on a short list, an unknown word or an out-of-range number.
 * Negative values mean no value and are shown as a dash.
 */
#include "common/Aikalappu.h"

#include "common/PrintForm.h"
#include "platform/Fault.h"

namespace {

// The race clock runs at most 32767 ticks of 0.2 s; the speedometer shows
// a 16-bit step × 0.8.
constexpr int MaxAika = 32767 * 20;
constexpr int MaxNopeus = 32767;
constexpr int MaxMatkaDm = 100000;

// Indexed by Ajotulos: tulosteksti reads the word at the enum's value and read turns a matching
// word back into it, so the order must follow the enum.
const char* const Tulokset[] = {"Voitto", "Häviö", "Varaslähtö", "Keskeytetty"};

// Must write in the order Lukija::väliajat reads: reaction, each split, then the 1/8 and 1/4
// speeds.
void kirjoita(std::vector<std::string>& l, const Väliajat& v) {
  l.push_back(printform::whole(v.reaktio));
  for (int a : v.aika) l.push_back(printform::whole(a));
  l.push_back(printform::whole(v.nopeus8));
  l.push_back(printform::whole(v.nopeus4));
}

class Lukija {
 public:
  Lukija(const std::vector<std::string>& l, std::size_t from) : l_(l), i_(from) {}
  const std::string& rivi() {
    if (i_ >= l_.size()) throw Fault(fault::InputPastEnd, "aikalappu");
    return l_[i_++];
  }
  // -1 passes as the no-value marker; anything below it or above max throws.
  int luku(int max) {
    long long v = printform::toWhole(rivi());
    if (v < -1 || v > max) throw Fault(fault::Overflow, "aikalappu");
    return static_cast<int>(v);
  }
  Väliajat väliajat() {
    Väliajat v;
    v.reaktio = luku(MaxAika);
    for (int& a : v.aika) a = luku(MaxAika);
    v.nopeus8 = luku(MaxNopeus);
    v.nopeus4 = luku(MaxNopeus);
    return v;
  }

 private:
  const std::vector<std::string>& l_;
  std::size_t i_;
};

std::string nopeus(int kmh) { return kmh < 0 ? "–" : std::to_string(kmh); }

}  // namespace

namespace aikalappu {

// Hundredths to seconds: 1234 becomes shown(12.34).
std::string aika(int sadasosat) {
  return sadasosat < 0 ? "–" : printform::shown(sadasosat / 100.0);
}

const char* tulosteksti(Ajotulos t) { return Tulokset[static_cast<int>(t)]; }

}  // namespace aikalappu

std::vector<std::string> Aikalappu::lines() const {
  std::vector<std::string> l;
  l.reserve(Rivejä);
  l.push_back(aikalappu::tulosteksti(tulos));
  kirjoita(l, oma);
  kirjoita(l, vastus);
  l.push_back(printform::whole(marginaali));
  l.push_back(printform::whole(marginaaliDm));
  l.push_back(printform::truth(omaEdellä));
  return l;
}

Aikalappu Aikalappu::read(const std::vector<std::string>& lines, std::size_t from) {
  Lukija r(lines, from);
  Aikalappu a;
  const std::string& tulos = r.rivi();
  bool tunnettu = false;
  for (int i = 0; i < 4; ++i)
    if (tulos == Tulokset[i]) a.tulos = static_cast<Ajotulos>(i), tunnettu = true;
  if (!tunnettu) throw Fault(fault::TypeMismatch, "aikalappu");
  a.oma = r.väliajat();
  a.vastus = r.väliajat();
  a.marginaali = r.luku(MaxAika);
  a.marginaaliDm = r.luku(MaxMatkaDm);
  a.omaEdellä = printform::toTruth(r.rivi());
  return a;
}

std::vector<Aikalappu::Rivi> Aikalappu::rivit() const {
  using aikalappu::aika;
  std::vector<Rivi> r;
  r.push_back({"Reaktio", aika(oma.reaktio), aika(vastus.reaktio)});
  const char* const nimet[] = {"60 ft", "330 ft", "1/8 mailia", "1000 ft", "1/4 mailia"};
  for (int m = 0; m < Merkkejä; ++m) {
    r.push_back({nimet[m], aika(oma.aika[m]), aika(vastus.aika[m])});
    if (m == int(Merkki::Maili8)) r.push_back({"  km/h", nopeus(oma.nopeus8), nopeus(vastus.nopeus8)});
    if (m == int(Merkki::Maili4)) r.push_back({"  km/h", nopeus(oma.nopeus4), nopeus(vastus.nopeus4)});
  }
  std::string ero = "–";
  // The time margin wins; without one the distance margin in decimetres is shown in metres, 153
  // giving shown(15.3) and " m"; the text goes in the leader's column.
  if (marginaali >= 0) ero = aika(marginaali) + " s";
  else if (marginaaliDm >= 0) ero = printform::shown(marginaaliDm / 10.0) + " m";
  Rivi marginaaliRivi{"Ero maalissa", "", ""};
  (omaEdellä ? marginaaliRivi.oma : marginaaliRivi.vastus) = ero;
  r.push_back(marginaaliRivi);
  return r;
}

std::string Aikalappu::otsikko() const {
  switch (tulos) {
    case Ajotulos::Varaslähtö: return "Varaslähtö – ajat ajetulta matkalta";
    case Ajotulos::Keskeytetty: return "Keskeytetty – ajat ajetulta matkalta";
    default: return aikalappu::tulosteksti(tulos);
  }
}
