/*
 * Converts a career's run history between its print-form lines and Ajo records, and appends each
 * finished run. kirjaaAjo reads the race program's slip and opponent files, loads the history
 * through lueHistoria, adds the run, drops the oldest past the limit and writes every line back. A
 * history that failed to load is flagged not writable, so kirjaaAjo leaves it untouched.
 */
#include "career/model/Ajohistoria.h"

#include "career/model/Pelitilanne.h"
#include "common/PrintForm.h"
#include "common/RaceOrder.h"
#include "platform/Fault.h"
#include "platform/files.h"

namespace {

// Each run takes four text lines (date, place, opponent, car) and then the slip's lines.
constexpr std::size_t RivejäAjossa = 4 + Aikalappu::Rivejä;
constexpr std::size_t MaxTeksti = 255;

std::string teksti(const std::string& s) {
  // Any field that spans more than one line or is longer than 255 bytes makes the whole history
  // unreadable.
  if (!files::isOneCp1252Line(s) || s.size() > MaxTeksti) throw Fault(fault::TypeMismatch, "historia");
  return s;
}

std::vector<std::string> lue(const char* nimi) {
  return files::readLines(files::resolve(std::string("Data\\") + nimi));
}

}  // namespace

std::string historiaTiedosto(int tilanneNro) {
  return "Data\\tilanteet\\historia" + std::to_string(tilanneNro) + ".dat";
}

std::vector<Ajo> lueAjot(const std::vector<std::string>& l) {
  if (l.empty()) throw Fault(fault::InputPastEnd, "historia");
  const long long n = printform::toWhole(l[0]);
  if (n < 0 || n > Ajohistoria::MaxAjoja) throw Fault(fault::Overflow, "historia");
  // The count must match the line total exactly: two runs need 1 + 2 × RivejäAjossa lines, and any
  // extra or missing line is a fault.
  if (l.size() != 1 + static_cast<std::size_t>(n) * RivejäAjossa) throw Fault(fault::InputPastEnd, "historia");
  std::vector<Ajo> ajot;
  for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
    const std::size_t i = 1 + k * RivejäAjossa;
    ajot.push_back({teksti(l[i]), teksti(l[i + 1]), teksti(l[i + 2]), teksti(l[i + 3]),
                    Aikalappu::read(l, i + 4)});
  }
  return ajot;
}

std::vector<std::string> ajojenRivit(const std::vector<Ajo>& ajot) {
  std::vector<std::string> l{printform::whole(static_cast<long long>(ajot.size()))};
  for (const Ajo& a : ajot) {
    l.insert(l.end(), {a.päivä, a.paikka, a.vastustaja, a.auto_});
    const auto lappu = a.lappu.lines();
    l.insert(l.end(), lappu.begin(), lappu.end());
  }
  return l;
}

Ajohistoria lueHistoria(int tilanneNro) {
  Ajohistoria h;
  std::vector<std::string> l;
  try {
    l = files::readLines(files::resolve(historiaTiedosto(tilanneNro)));
  } catch (const Fault& f) {
    // Only a missing file means an empty, writable history; any other read fault marks it damaged.
    if (f.code() == fault::FileNotFound) return h;  // no runs yet
    h.kirjoitettava = false;
    h.vika = HistoriaVioittunut;
    return h;
  }
  if (l.empty()) return h;  // held nothing to lose
  try {
    h.ajot = lueAjot(l);
  } catch (const Fault&) {
    h.kirjoitettava = false;
    h.vika = HistoriaVioittunut;
  }
  return h;
}

void kirjaaAjo(const Pelitilanne& t) {
  Ajo a;
  try {
    a.lappu = Aikalappu::read(lue(Aikalappu::Tiedosto));
  } catch (const Fault&) {
    return;  // the race never ran: no slip
  }
  try {
    // A missing or bad opponent file leaves vastustaja empty, which makes the run a test drive
    // below.
    a.vastustaja = teksti(Vastustaja::read(lue("vastus.tmp")).autoNimi);
  } catch (const Fault&) {
  }
  a.päivä = std::to_string(t.Kuukausi) + "/" + std::to_string(t.Vuosi);
  a.paikka = a.vastustaja.empty() ? "Koeajo" : t.Divisioona;
  a.auto_ = t.AutoNimi;
  Ajohistoria h = lueHistoria(t.TilanneNro);
  if (!h.kirjoitettava) return;
  h.ajot.push_back(std::move(a));
  // Only one run is added per call, so erasing a single front entry keeps the count at MaxAjoja.
  if (h.ajot.size() > Ajohistoria::MaxAjoja) h.ajot.erase(h.ajot.begin());
  files::writeLines(files::resolve(historiaTiedosto(t.TilanneNro)), ajojenRivit(h.ajot));
}

std::string ajonRivi(const Ajo& a) {
  const std::string vastus = a.vastustaja.empty() ? "–" : a.vastustaja;
  return a.päivä + "  " + a.paikka + "  " + vastus + "  " + aikalappu::tulosteksti(a.lappu.tulos) +
         "  " + aikalappu::aika(a.lappu.oma.at(Merkki::Maili4));
}
