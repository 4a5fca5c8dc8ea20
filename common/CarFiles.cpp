/*
 * Maps car names to files in the Autot folder, lists the installed cars, and turns a description
 * record into its 35 lines and back. Writing builds every line and passes them to the platform
 * layer in one call. Reading goes through a printform::Reader under a Guard, so faults reach the
 * guard and the record keeps whatever was read. Every call that takes a name resolves its path
 * through tiedotPolku.
 */
#include "common/CarFiles.h"

#include <cmath>
#include <unordered_set>

#include "common/PrintFormReader.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "platform/files.h"

namespace {

// Six identity lines plus one limit and one part per category: 6 + 2 x 14 = 34.
constexpr std::size_t KaytetytRivit = 6 + 2 * OsaLuokkia;  // lines 1-34

std::string paljaat(long long v) { return std::to_string(v); }

std::filesystem::path tiedotPolku(std::string_view nimi) {
  // The check runs before the name is joined into a path, so a name that files::isSafeName refuses
  // never reaches files::resolve.
  if (!files::isSafeName(nimi)) throw Fault(fault::BadFileName, std::string(nimi));
  return files::resolve(autonTiedotPolku(nimi));
}

// A name as a notice can show it on one line: what Windows-1252 cannot hold
// and every control character become '?'.
std::string naytettavaNimi(std::string_view nimi) {
  // The round trip through Windows-1252 is what turns letters it cannot hold into '?'; the loop
  // then replaces control characters as well.
  std::string n = files::cp1252ToUtf8(files::utf8ToCp1252(nimi));
  for (char& c : n)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return n;
}

}  // namespace

std::string ohitettujenAutojenIlmoitus(const std::vector<std::string>& ohitetut) {
  std::string nimet;
  for (const auto& n : ohitetut) nimet += (nimet.empty() ? "" : ", ") + n;
  return "Autot-kansiossa on autoja, joiden nimeä peli ei voi käyttää. Ne jätettiin pois: " + nimet;
}

std::string autonKuvaPolku(std::string_view nimi) { return "Autot\\" + std::string(nimi) + ".car"; }
std::string autonTiedotPolku(std::string_view nimi) {
  return "Autot\\" + std::string(nimi) + ".car.nfo";
}

std::vector<std::string> autoLista(std::vector<std::string>* ohitetut) {
  std::vector<std::string> autot;
  // Each name's case-folded key made once: the list grows linearly.
  std::unordered_set<std::string> avaimet;
  for (const std::string& tiedosto : files::listFiles("Autot", "*.car")) {
    // When there is no '.', npos takes the whole name; "A.b.car" gives "A".
    std::string nimi = tiedosto.substr(0, tiedosto.find('.'));
    // The name goes into the rosters and the saved games as one line of
    // Windows-1252 and must find its file again from there.
    if (!files::isOneCp1252Line(nimi)) {
      if (ohitetut) ohitetut->push_back(naytettavaNimi(nimi));
      continue;
    }
    // The first spelling in folder order wins. A later name that folds to the same key is dropped
    // and is not added to `ohitetut`.
    if (avaimet.insert(files::foldCase(nimi)).second) autot.push_back(std::move(nimi));
  }
  return autot;
}

std::vector<std::string> autoTiedotRiveiksi(const AutoTiedot& a) {
  std::vector<std::string> rivit;
  rivit.reserve(KaytetytRivit + 1);
  rivit.push_back(a.Valmistusmaa);
  rivit.push_back(paljaat(a.AutoHinta));
  rivit.push_back(paljaat(a.Vuosimalli));
  rivit.push_back(a.AutoNimi);
  rivit.push_back(paljaat(a.Paino));
  rivit.push_back(a.Vetotapa);
  // The limits use the padded print form, while the price, year and weight are bare digits, as the
  // header's line table requires.
  for (int raja : a.OsaRaja) rivit.push_back(printform::whole(raja));
  for (const auto& osa : a.Osa) rivit.push_back(osa);
  rivit.emplace_back();
  return rivit;
}

void lueAutonTunniste(printform::Reader& r, AutoTiedot& a) {
  r.text(a.Valmistusmaa);
  r.whole(a.AutoHinta);
  r.whole(a.Vuosimalli);
  r.text(a.AutoNimi);
  r.whole(a.Paino);
  r.text(a.Vetotapa);
}

void lueAutonOsat(printform::Reader& r, AutoTiedot& a) {
  for (int& raja : a.OsaRaja) r.whole(raja);
  for (auto& osa : a.Osa) r.text(osa);
}

bool autoTiedotRiveista(const std::vector<std::string>& rivit, AutoTiedot& a, Guard& g) {
  printform::Reader r(rivit, g);
  // Identity first, then parts: the reader takes the lines in sequence, so this call order is the
  // file's line order.
  lueAutonTunniste(r, a);
  lueAutonOsat(r, a);
  return r.intact();
}

AutoTiedot lueAutoTiedotTiedostosta(const std::filesystem::path& polku, Guard& g) {
  AutoTiedot a;
  std::vector<std::string> rivit;
  // When the read fails, the guard has already reported it and the record stays
  // default-constructed.
  if (g.step([&] { rivit = files::readLines(polku); })) autoTiedotRiveista(rivit, a, g);
  return a;
}

AutoTiedot lueAutoTiedot(std::string_view nimi, Guard& g) {
  std::filesystem::path polku;
  // An unusable name goes to the guard like a missing file, so the caller gets an empty record
  // instead of an exception.
  if (!g.step([&] { polku = tiedotPolku(nimi); })) return {};
  return lueAutoTiedotTiedostosta(polku, g);
}

AutoTiedot lueAutoTiedot(std::string_view nimi) {
  Guard g;
  return lueAutoTiedot(nimi, g);
}

void kirjoitaAutoTiedotTiedostoon(const std::filesystem::path& polku, const AutoTiedot& a) {
  files::writeLines(polku, autoTiedotRiveiksi(a));
}

void kirjoitaAutoTiedot(std::string_view nimi, const AutoTiedot& a) {
  // There is no guard here, unlike the read path: a refused name throws out of tiedotPolku
  // straight to the caller.
  kirjoitaAutoTiedotTiedostoon(tiedotPolku(nimi), a);
}

long long lueAutonHinta(std::string_view nimi) {
  std::vector<std::string> rivit = files::readLines(tiedotPolku(nimi));
  if (rivit.size() < 2) throw Fault(fault::InputPastEnd, autonTiedotPolku(nimi));
  double hinta = printform::toNumber(rivit[1]);
  // The negated comparison also rejects NaN. The 9e15 bound lies below 2^53, so the floored value
  // is an exact whole number in a double and fits a long long.
  if (!(std::abs(hinta) < 9.0e15)) throw Fault(fault::Overflow, autonTiedotPolku(nimi));
  // Rounds down, so 1234.7 becomes 1234.
  return static_cast<long long>(std::floor(hinta));
}
