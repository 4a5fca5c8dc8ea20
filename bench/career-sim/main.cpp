// The career simulator: plays whole careers with the career's own rules and
// the race program's own race, headless, and reports how each strategy fares
// on each difficulty.
//
//   career-sim [--careers N] [--seasons M] [--seed S] [--strategy NAME|all]
//              [--difficulty NAME|all] [--game DIR] [--csv FILE]
//   career-sim --cars    the dealer's cars on the strip and after upgrades
//   career-sim --loops   the ways to money without racing, tried
//
// It plays in a scratch copy of the installation (in /dev/shm where there is
// one): every career rewrites the rosters there, never the player's own.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/career-sim/Silmukat.h"
#include "bench/career-sim/Ura.h"
#include "platform/files.h"

namespace fs = std::filesystem;
using namespace sim;

namespace {

struct Valinnat {
  int urat = 20, kaudet = 10;
  std::uint64_t siemen = 1;
  std::vector<Strategia> strategiat{Strategia::Idle, Strategia::Halvin, Strategia::Jarkeva,
                                    Strategia::Asiantuntija};
  std::vector<Vaikeus> vaikeudet{Vaikeus::Helppo, Vaikeus::Normaali, Vaikeus::Vaikea};
  fs::path peli = PELVANTO2_GAME_DIR;
  bool autot = false;  // --cars: the dealer's cars on the strip, then end
  bool silmukat = false;  // --loops: the ways to money without racing, then end
  std::string csv;     // --csv FILE: money and series per season, for the pictures
};

// Prints the fault and the usage to stderr and exits with status 2, so the checks in lue need no
// path after a failed option.
[[noreturn]] void kaytto(const char* virhe) {
  std::fprintf(stderr, "career-sim: %s\nusage: career-sim [--careers N] [--seasons M] [--seed S] "
                       "[--strategy idle|cheapest|sensible|expert|all] "
                       "[--difficulty Helppo|Normaali|Vaikea|all] [--game DIR] [--cars] [--loops] [--csv FILE]\n", virhe);
  std::exit(2);
}

Valinnat lue(int argc, char** argv) {
  Valinnat v;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // These two flags take no value, so the loop moves on without consuming the next argument;
    // both may be given in one run.
    if (a == "--cars" || a == "--loops") {
      (a == "--cars" ? v.autot : v.silmukat) = true;
      continue;
    }
    // Every other option needs a value; checking before ++i means an option given last is reported
    // rather than read past argv's end.
    if (i + 1 >= argc) kaytto(("missing value for " + a).c_str());
    const std::string arvo = argv[++i];
    // atoi yields 0 for text that is not a number, so "--careers x" becomes 1 career, and
    // "--seasons 500" is cut to 100.
    if (a == "--careers") v.urat = std::max(1, std::atoi(arvo.c_str()));
    else if (a == "--seasons") v.kaudet = std::clamp(std::atoi(arvo.c_str()), 1, 100);
    else if (a == "--seed") v.siemen = std::strtoull(arvo.c_str(), nullptr, 10);
    else if (a == "--game") v.peli = arvo;
    else if (a == "--csv") v.csv = arvo;
    else if (a == "--strategy") {
      // "all" leaves the list as it is, which is the full default unless an earlier --strategy
      // already narrowed it.
      if (arvo == "all") continue;
      // A named strategy replaces the default list, and only a name equal to what nimi returns for
      // one of the four is accepted.
      v.strategiat.clear();
      for (Strategia s : {Strategia::Idle, Strategia::Halvin, Strategia::Jarkeva, Strategia::Asiantuntija})
        if (arvo == nimi(s)) v.strategiat.push_back(s);
      if (v.strategiat.empty()) kaytto(("unknown strategy " + arvo).c_str());
    } else if (a == "--difficulty") {
      if (arvo == "all") continue;
      v.vaikeudet.clear();
      for (Vaikeus d : {Vaikeus::Helppo, Vaikeus::Normaali, Vaikeus::Vaikea})
        if (arvo == nimi(d)) v.vaikeudet.push_back(d);
      if (v.vaikeudet.empty()) kaytto(("unknown difficulty " + arvo).c_str());
    } else {
      kaytto(("unknown option " + a).c_str());
    }
  }
  return v;
}

// Takes the vector by value so the sort leaves the caller's order alone; -1 marks an empty set,
// and an even count averages the two middle values, e.g. {1, 3, 5, 7} gives (3 + 5) / 2 = 4.
double mediaani(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A zero total prints a dash instead of dividing by zero; otherwise 3 of 8 prints "38 % (3/8)".
std::string osuus(int osa, int koko) {
  if (koko == 0) return "–";
  char b[32];
  std::snprintf(b, sizeof b, "%.0f %% (%d/%d)", 100.0 * osa / koko, osa, koko);
  return b;
}

// Names and how many times each occurs, on the rest of the line.
void luettele(std::vector<std::string> nimet) {
  // Sorting puts equal names side by side, so each run from i to j is one name and its count, e.g.
  // {b, a, b} prints " a ×1; b ×2;".
  std::sort(nimet.begin(), nimet.end());
  for (std::size_t i = 0; i < nimet.size();) {
    std::size_t j = i;
    while (j < nimet.size() && nimet[j] == nimet[i]) ++j;
    std::printf(" %s ×%zu;", nimet[i].c_str(), j - i);
    i = j;
  }
  if (nimet.empty()) std::printf(" none");
  std::printf("\n");
}

// Prints one Markdown section for one strategy on one difficulty: a per-series table, then
// first-season, promotion, final-series, bankruptcy, money, upgrade and car lines.
void raportoi(Strategia s, Vaikeus d, const std::vector<UranTulos>& urat, int kaudet) {
  std::printf("\n### %s, %s (%zu careers × %d seasons)\n\n", nimi(s), nimi(d), urat.size(), kaudet);
  // Heats per series, first season's round 1 apart.
  std::printf("| series | heats won | race days won |\n|---|---|---|\n");
  // Levels 0 to 6 as sarjanTaso numbers them; the row takes its series name from the last matching
  // season found, and a level with no heats and no race days gets no row.
  for (int taso = 0; taso < 7; ++taso) {
    int e = 0, v = 0, p = 0, pv = 0;
    std::string sarjaNimi;
    for (const UranTulos& u : urat)
      for (const Kausi& k : u.kaudet)
        if (sarjanTaso(k.sarja) == taso) e += k.erat, v += k.voitot, p += k.paivat, pv += k.paivaVoitot,
                                          sarjaNimi = k.sarja;
    if (e + p > 0) std::printf("| %s | %s | %s |\n", sarjaNimi.c_str(), osuus(v, e).c_str(), osuus(pv, p).c_str());
  }
  int k1e = 0, k1v = 0, ekatPaivat = 0, konkurssit = 0, virheet = 0;
  std::vector<double> ylennys, loppu, rahat(kaudet, 0);
  std::vector<std::vector<double>> rahaKausittain(kaudet);
  for (const UranTulos& u : urat) {
    konkurssit += u.konkurssi;
    virheet += u.virheet;
    if (!u.kaudet.empty()) {
      k1e += u.kaudet[0].kierros1Erat;
      k1v += u.kaudet[0].kierros1Voitot;
      ekatPaivat += u.kaudet[0].paivaVoitot > 0;
    }
    // 99 stands for never promoted; otherwise it is the 1-based season after which the next series
    // is above level 0, e.g. 2 when the second season's change promoted the career.
    double ylennetty = 99;
    for (std::size_t i = 0; i < u.kaudet.size(); ++i) {
      rahaKausittain[i].push_back(u.kaudet[i].rahaLopussa);
      if (ylennetty == 99 && sarjanTaso(u.kaudet[i].sarjaSeuraavaksi) > 0) ylennetty = double(i + 1);
    }
    ylennys.push_back(ylennetty);
    // The level reached after the last season played, 0 for a career with no seasons.
    loppu.push_back(u.kaudet.empty() ? 0 : sarjanTaso(u.kaudet.back().sarjaSeuraavaksi));
  }
  std::printf("\n- first season, round-1 heats won: %s\n", osuus(k1v, k1e).c_str());
  std::printf("- careers winning a race day in the first season: %s\n", osuus(ekatPaivat, int(urat.size())).c_str());
  // Never-promoted careers enter the median as 99, so when more than half of them never leave the
  // bottom the median is 99 and "never" is printed.
  const double y = mediaani(ylennys);
  if (y >= 99) std::printf("- promoted from 3 Divisioona (median season): never\n");
  else std::printf("- promoted from 3 Divisioona (median season): %.1f\n", y);
  int mm = 0;
  // Level 6 is MM, so this counts careers that end there.
  for (double l : loppu) mm += l >= 6;
  std::printf("- series after %d seasons (median level, 0 = 3 Divisioona, 6 = MM): %.1f; MM reached: %s\n",
              kaudet, mediaani(loppu), osuus(mm, int(urat.size())).c_str());
  std::printf("- bankruptcies: %d; faults met: %d\n", konkurssit, virheet);
  std::printf("- money at season end (median):");
  for (int i = 0; i < kaudet; ++i)
    if (!rahaKausittain[i].empty()) std::printf(" %d: %.0f;", i + 1, mediaani(rahaKausittain[i]));
  std::printf("\n");
  // What the upgrading strategies did with the money: spent and power figure
  // per season (medians), and their most frequent purchases.
  std::map<std::string, int> ostot;
  std::printf("- spent on upgrades, power figure at season end (median):");
  for (int i = 0; i < kaudet; ++i) {
    std::vector<double> kulut, hp;
    for (const UranTulos& u : urat) {
      // A career that ended before season i is left out of that season's medians here, whereas
      // kirjoitaKaudet keeps its last season.
      if (std::size_t(i) >= u.kaudet.size()) continue;
      kulut.push_back(u.kaudet[i].parannuksiin);
      hp.push_back(u.kaudet[i].hpLopussa);
    }
    if (!kulut.empty()) std::printf(" %d: %.0f, %.0f hp;", i + 1, mediaani(kulut), mediaani(hp));
  }
  for (const UranTulos& u : urat)
    for (const Kausi& k : u.kaudet)
      for (const std::string& o : k.ostot) ++ostot[o];
  std::vector<std::pair<int, std::string>> yleisimmat;
  // The count is negated so the ascending sort puts the most bought first, with equal counts in
  // name order; at most 12 are printed.
  for (const auto& [o, n] : ostot) yleisimmat.push_back({-n, o});
  std::sort(yleisimmat.begin(), yleisimmat.end());
  if (!yleisimmat.empty()) std::printf("\n- most bought:");
  for (std::size_t i = 0; i < yleisimmat.size() && i < 12; ++i)
    std::printf(" %s ×%d;", yleisimmat[i].second.c_str(), -yleisimmat[i].first);
  std::printf("\n");
  std::vector<std::string> ensimmaiset, kaikki;
  for (const UranTulos& u : urat) {
    ensimmaiset.push_back(u.auto_);
    // The first entry of autot is the car bought first, already counted in auto_, so only the
    // later changes are gathered here.
    kaikki.insert(kaikki.end(), u.autot.begin() + (u.autot.empty() ? 0 : 1), u.autot.end());
  }
  std::printf("- first car bought:");
  luettele(ensimmaiset);
  std::printf("- cars changed to:");
  luettele(kaikki);
}

// Per season: the median money at its end and the mean series reached (0 =
// 3 Divisioona .. 6 = MM), one line each.
void kirjoitaKaudet(std::FILE* f, Strategia s, Vaikeus d, const std::vector<UranTulos>& urat, int kaudet) {
  // One line per season per strategy and difficulty: the season number is 1-based, money is the
  // median, and the series is the mean level.
  for (int i = 0; i < kaudet; ++i) {
    std::vector<double> rahat;
    double tasot = 0;
    for (const UranTulos& u : urat) {
      if (u.kaudet.empty()) continue;
      // A career that ended early stays where it ended.
      const std::size_t j = std::min<std::size_t>(std::size_t(i), u.kaudet.size() - 1);
      rahat.push_back(u.kaudet[j].rahaLopussa);
      tasot += sarjanTaso(u.kaudet[j].sarjaSeuraavaksi);
    }
    if (rahat.empty()) continue;
    std::fprintf(f, "%s %s %d %.0f %.2f\n", nimi(s), nimi(d), i + 1, mediaani(rahat), tasot / double(rahat.size()));
  }
}

void listaaAutot() {
  // Each car races Kertoja times against a rival of each power in hpt, and its upgraded power
  // figure is shown for each sum in rahat.
  const std::vector<int> hpt{50, 100, 149, 200, 300, 500, 750, 1100};
  const std::vector<float> rahat{5000, 20000, 1e6f};
  constexpr int Kertoja = 20;
  std::printf("| car | price | year | power figure | gears | box |");
  for (int hp : hpt) std::printf(" vs %d hp |", hp);
  for (float r : rahat) std::printf(" after %.0f |", r);
  std::printf("\n|---|---|---|---|---|---|");
  for (std::size_t i = 0; i < hpt.size() + rahat.size(); ++i) std::printf("---|");
  std::printf("\n");
  for (const AutonArvio& a : arvioiAutot(hpt, Kertoja, rahat)) {
    std::printf("| %s | %d | %d | %d | %d | %s |", a.nimi.c_str(), a.hinta, a.vuosi, a.hp, a.vaihteet,
                a.laatikko.c_str());
    // Integer percent of Kertoja races, e.g. 13 wins out of 20 print as 65 %.
    for (int v : a.voitot) std::printf(" %d %% |", v * 100 / Kertoja);
    for (int hp : a.mahdollisuudet) std::printf(" %d |", hp);
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Valinnat v = lue(argc, argv);
  // The third argument 0 keeps any value the user already set; otherwise OpenAL Soft is given its
  // null driver.
  setenv("ALSOFT_DRIVERS", "null", 0);
  const fs::path kansio = raaputus(v.peli);  // a scratch copy of the installation
  // Set before any career or car listing runs, so every read and write through files:: lands in
  // the scratch copy.
  files::setInstallDir(kansio);
  if (v.silmukat) {
    std::printf("| loop | tries | gained | best try | all tries | why |\n|---|---|---|---|---|---|\n");
    for (const Silmukka& l : kokeileSilmukat(v.siemen, 200))
      std::printf("| %s | %d | %d | %.0f | %.0f | %s |\n", l.nimi.c_str(), l.yrityksia, l.voitollisia, l.paras,
                  l.yhteensa, l.huomio.c_str());
  }
  if (v.autot) listaaAutot();
  // The listing modes play no careers: the scratch copy is removed and the program ends with
  // status 0.
  if (v.autot || v.silmukat) {
    fs::remove_all(kansio);
    return 0;
  }
  const auto alku = std::chrono::steady_clock::now();
  // The number of careers to play, used only for the progress line.
  const int yhteensa = int(v.strategiat.size() * v.vaikeudet.size()) * v.urat;
  int pelattu = 0;
  std::printf("## Career simulator: seed %llu\n", static_cast<unsigned long long>(v.siemen));
  // The CSV file is opened before any career is played, so a path that cannot be written stops the
  // run at once.
  std::FILE* csv = v.csv.empty() ? nullptr : std::fopen(v.csv.c_str(), "w");
  if (!v.csv.empty() && !csv) kaytto(("cannot write " + v.csv).c_str());
  if (csv) std::fprintf(csv, "# strategy difficulty season money_median series_mean\n");
  for (Strategia s : v.strategiat)
    for (Vaikeus d : v.vaikeudet) {
      std::vector<UranTulos> urat;
      for (int i = 0; i < v.urat; ++i) {
        // Career i gets the same seed under every strategy and difficulty, so they are compared on
        // the same draws; seed 1 and career 2 give 1000005.
        Asetukset a{s, d, v.kaudet, v.siemen * 1000003 + std::uint64_t(i)};
        urat.push_back(pelaaUra(a));
        ++pelattu;
        const double sek = std::chrono::duration<double>(std::chrono::steady_clock::now() - alku).count();
        // The carriage return rewrites one progress line on stderr, keeping the report on stdout
        // free of it.
        std::fprintf(stderr, "\r%d/%d careers, %.0f s", pelattu, yhteensa, sek);
      }
      raportoi(s, d, urat, v.kaudet);
      if (csv) kirjoitaKaudet(csv, s, d, urat, v.kaudet);
      // Each finished section is flushed, so it appears at once even when stdout goes to a pipe or
      // a file.
      std::fflush(stdout);
    }
  std::fprintf(stderr, "\n");
  if (csv) std::fclose(csv);
  // The scratch copy is removed once every career has been played and reported.
  fs::remove_all(kansio);
}
