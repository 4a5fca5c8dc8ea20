/*
 * Reads, writes, sorts and moves rows of the series rosters, which are kept as four column files
 * per series. Reading goes column by column through guarded steps into a table in file order.
 * Writing gathers a table's four columns into a WriteBatch and commits them together. The player's
 * functions read the files with a guard that rethrows, change rows and write back, so a failed
 * read stops them before any file is written.
 */
#include "career/season/Rosters.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/PrintFormReader.h"
#include "career/model/Pelitilanne.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "platform/WriteBatch.h"
#include "platform/files.h"

namespace {

// File name ends per column (nimi, pisteet, auto, hp), lower and capitalised.
constexpr const char* paatteet[4] = {"nimet.div", "pisteet.div", "autot.div", "hpt.div"};
// Same column order as paatteet, so one index picks both spellings.
constexpr const char* isotPaatteet[4] = {"Nimet.div", "Pisteet.div", "Autot.div", "Hpt.div"};

// Asked for by the spelling the files are written under ("d3Nimet.div"), so
// that a roster is found by its exact name; the case-insensitive search of
// the folder is left for files from elsewhere.
std::string polkuAvaimella(std::string_view avain, int sarake) {
  // For example, key "d3" with column 2 gives "Data\nimet\d3Autot.div".
  return "Data\\nimet\\" + std::string(avain) + isotPaatteet[sarake];
}

// The file the readers find when there is one under any case, so that with
// case twins on disk the writer replaces the very file the readers read; a
// new file gets the spelling asked for.
std::filesystem::path kirjoituspolku(std::string_view avain, int sarake, bool isoAlku) {
  std::filesystem::path p = files::resolve(polkuAvaimella(avain, sarake));
  std::error_code ec;
  // The error_code keeps a failed check from throwing; such a path counts as missing, and the
  // spelling chosen by isoAlku is used.
  if (!std::filesystem::exists(p, ec))
    p = files::resolve("Data\\nimet\\" + std::string(avain) + (isoAlku ? isotPaatteet[sarake] : paatteet[sarake]));
  // Makes Data\nimet when absent, so the first write has a folder.
  std::filesystem::create_directories(p.parent_path());
  return p;
}

// Column c of every row, in table order.
std::vector<std::string> sarake_(const SarjaTaulukko& taulu, int c) {
  std::vector<std::string> rivit;
  rivit.reserve(taulu.size());
  for (const auto& rivi : taulu) rivit.push_back(rivi[c]);
  return rivit;
}

}  // namespace

std::string rosterinPolku(int sarja, int sarake) {
  return polkuAvaimella(sarjat.at(sarja).avain, sarake);
}

void sarakeRiveista(const std::vector<std::string>& rivit, int sarake, SarjaTaulukko& taulu,
                    Guard& g) {
  printform::Reader r(rivit, g);
  // Each row takes one guarded field from the reader, in line order.
  for (auto& rivi : taulu) r.text(rivi[sarake]);
}

void lueRosteri(std::string_view avain, SarjaTaulukko& taulu, Guard& g) {
  for (int c = 0; c < 4; ++c) {
    std::vector<std::string> rivit;
    // A failed read skips only this column; the other files are still read, and cells not read
    // keep their values.
    if (g.step([&] { rivit = files::readLines(files::resolve(polkuAvaimella(avain, c))); }))
      sarakeRiveista(rivit, c, taulu, g);
  }
}

void lueRosteri(int sarja, SarjaTaulukko& taulu, Guard& g) {
  lueRosteri(sarjat.at(sarja).avain, taulu, g);
}

void kirjoitaRosteri(std::string_view avain, const SarjaTaulukko& taulu, bool isoAlku) {
  files::WriteBatch erä;
  // All four files are gathered first and replaced by one commit.
  for (int c = 0; c < 4; ++c) erä.add(kirjoituspolku(avain, c, isoAlku), sarake_(taulu, c));
  erä.commit();
}

void kirjoitaRosteri(int sarja, const SarjaTaulukko& taulu, bool isoAlku) {
  kirjoitaRosteri(sarjat.at(sarja).avain, taulu, isoAlku);
}

void kirjoitaRosteri(int sarja, const SarjaTaulukko& taulu, bool isoAlku, files::WriteBatch& erä) {
  // Only adds to the caller's batch; nothing is written until the caller commits it.
  for (int c = 0; c < 4; ++c) erä.add(kirjoituspolku(sarjat.at(sarja).avain, c, isoAlku), sarake_(taulu, c));
}

double pisteetArvona(std::string_view pisteet) {
  try {
    double v = printform::toNumber(pisteet);
    // Rounds down, so "7.9" gives 7 and "-2.5" gives -3; infinity or NaN gives 0.
    return std::isfinite(v) ? std::floor(v) : 0.0;
  } catch (const Fault&) {
    return 0.0;
  }
}

void jarjestaSarja(SarjaTaulukko& taulu) {
  std::array<double, SarjanKuljettajat> arvot;
  // Points are parsed once, and each value is swapped together with its row.
  for (int i = 0; i < SarjanKuljettajat; ++i) arvot[i] = pisteetArvona(taulu[i][sarake::Pisteet]);
  for (int i = 0; i < SarjanKuljettajat; ++i)
    for (int j = 0; j < SarjanKuljettajat; ++j)
      if (arvot[i] > arvot[j]) {
        std::swap(taulu[i], taulu[j]);
        std::swap(arvot[i], arvot[j]);
      }
}

void LataaSarjat(Pelitilanne& t, Guard& g) {
  for (int s = 0; s < SarjojenMaara; ++s) {
    lueRosteri(s, t.Kilpailijat[s], g);
    jarjestaSarja(t.Kilpailijat[s]);
  }
}

void LataaSarjat(Pelitilanne& t) {
  Guard g;
  LataaSarjat(t, g);
}

void PaivitaOmaAuto(Pelitilanne& t) {
  // Refreshes the record's tables; the player's own series is then read again from the files
  // below.
  LataaSarjat(t);
  int s = sarjaNimella(t.Divisioona);
  if (s < 0) throw Fault(fault::FileNotFound, "Data\\nimet: " + t.Divisioona);
  SarjaTaulukko oma;
  // This guard rethrows every fault, so an unreadable file aborts before the write.
  Guard tiukka([](const Fault& f) { throw f; });
  lueRosteri(s, oma, tiukka);
  for (auto& rivi : oma)
    if (rivi[sarake::Nimi] == t.PelaajanNimi) rivi[sarake::Auto] = t.AutoTiedosto;
  // Rows keep their file order; a file not yet on disk gets the lowercase spelling.
  kirjoitaRosteri(s, oma);
}

void siirraPelaajaSarjaan(Pelitilanne& t, int uusi) {
  const int vanha = sarjaNimella(t.Divisioona);
  // With no known old series, or the same one, only the name changes.
  if (vanha >= 0 && vanha != uusi) {
    Guard tiukka([](const Fault& f) { throw f; });
    SarjaTaulukko lahto, kohde;
    lueRosteri(vanha, lahto, tiukka);
    lueRosteri(uusi, kohde, tiukka);
    auto oma = std::find_if(lahto.begin(), lahto.end(),
                            [&](const KuljettajaRivi& r) { return r[sarake::Nimi] == t.PelaajanNimi; });
    if (oma != lahto.end()) {
      // Sorted so that the last row holds the lowest points.
      jarjestaSarja(kohde);
      // The two drivers trade rows; the old series stays in its file order.
      std::swap(*oma, kohde.back());
      kirjoitaRosteri(vanha, lahto);
      kirjoitaRosteri(uusi, kohde);
    }
  }
  // Set on every path, even when nothing was written.
  t.Divisioona = sarjat.at(uusi).nimi;
}

void Tiedostoon(const Pelitilanne& t, Guard& g) {
  // The 28 files are flushed together (one at a time costs ten times more).
  files::WriteBatch erä;
  for (int s = 0; s < SarjojenMaara; ++s)
    for (int c = 0; c < 4; ++c)
      g.step([&] { erä.add(kirjoituspolku(sarjat[s].avain, c, false), sarake_(t.Kilpailijat[s], c)); });
  g.step([&] { erä.commit(); });
}

void Tiedostoon(const Pelitilanne& t) {
  Guard g;
  Tiedostoon(t, g);
}
