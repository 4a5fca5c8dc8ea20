// The career's file work, one step after another, for bench/file-kill.sh and
// the flush floor in bench/FIGURES.md: a new career's draw (28 roster files)
// and its save, the other series' six race days (24 roster files each) each
// with the automatic save, and the season change (28 roster files) with its
// save. The same seed always writes the same bytes.
//
//   bench_file_steps INSTALLATION [STEPS] [--floor]
//   bench_file_steps INSTALLATION --start
//
// INSTALLATION is a copy of build/game (its Data is written); STEPS stops
// after that many steps (default: all). Prints each step's name, its files
// and wall time. --floor also times the disk's own cost of the same files
// right after each step: as many files of the same sizes, each written to a
// temporary, flushed and renamed, and each folder flushed once, with nothing
// else around it. --start does only what the career program does to its
// folders when it starts after a crash or a kill (finishing a set of files
// cut short, removing stray temporaries), as the kill test's next start.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/season/Arvonta.h"
#include "career/season/KaudenVaihto.h"
#include "career/season/Kisapaiva.h"
#include "career/season/Rosters.h"
#include "common/Guard.h"
#include "common/Rnd.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

double millisekunnit(std::chrono::steady_clock::time_point alku) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - alku).count();
}

// Every file under the folder by its inode: a replaced file has a new one.
std::map<fs::path, std::pair<ino_t, off_t>> tiedostot(const fs::path& kansio) {
  std::map<fs::path, std::pair<ino_t, off_t>> out;
  for (const auto& e : fs::recursive_directory_iterator(kansio)) {
    struct stat st {};
    if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0) out[e.path()] = {st.st_ino, st.st_size};
  }
  return out;
}

// The disk's own cost of writing these files as the safe writer does, into
// a folder beside them on the same file system.
double lattia(const fs::path& kansio, const std::vector<std::pair<fs::path, off_t>>& kirjoitetut) {
  std::set<fs::path> kansiot;
  std::vector<std::string> nimet;
  for (const auto& [polku, koko] : kirjoitetut) {
    const fs::path kohde = kansio / "lattia" / fs::relative(polku, kansio);
    fs::create_directories(kohde.parent_path());
    kansiot.insert(kohde.parent_path());
    nimet.push_back(kohde.string());
  }
  const auto alku = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < nimet.size(); ++i) {
    const std::string tmp = nimet[i] + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string tavut(static_cast<std::size_t>(kirjoitetut[i].second), 'x');
    if (fd < 0 || ::write(fd, tavut.data(), tavut.size()) != ssize_t(tavut.size()) || ::fsync(fd) != 0) std::abort();
    ::close(fd);
  }
  for (const std::string& n : nimet)
    if (::rename((n + ".tmp").c_str(), n.c_str()) != 0) std::abort();
  for (const fs::path& k : kansiot) {
    const int fd = ::open(k.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
  }
  return millisekunnit(alku);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_file_steps INSTALLATION [STEPS]\n");
    return 2;
  }
  files::setInstallDir(argv[1]);
  int askeleita = 1000;
  bool lattiaMukaan = false;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--start") {
      for (const char* kansio : {"Data", "Data\\nimet", "Data\\tilanteet", "Data\\talli"})
        files::removeStaleTemporaries(kansio);
      return 0;
    }
    if (std::string(argv[i]) == "--floor") lattiaMukaan = true;
    else askeleita = std::atoi(argv[i]);
  }
  const fs::path data = fs::path(argv[1]) / "Data";
  int virheita = 0;
  Guard g([&virheita](const Fault& f) {
    ++virheita;
    std::fprintf(stderr, "fault %d %s\n", f.code(), f.what());
  });
  Rnd r(1990);
  Pelitilanne t;
  aloitaUusiTilanne(t, "Tiedostot", 10000);
  const auto tallennus = [&] {
    LataaSarjat(t, g);
    kirjoitaTilanne(t, "AutoSave", g);
  };
  struct Askel {
    std::string nimi;
    std::function<void()> tee;
  };
  std::vector<Askel> askeleet{{"new career: draw", [&] { Arvonta(t.PelaajanNimi, r, g); }},
                              {"new career: save", tallennus}};
  for (int paiva = 1; paiva <= 6; ++paiva) {
    askeleet.push_back({"race day " + std::to_string(paiva) + ": other series",
                        [&] { muidenSarjojenKisapaivat(t.Divisioona, r, g); }});
    askeleet.push_back({"race day " + std::to_string(paiva) + ": save", tallennus});
  }
  askeleet.push_back({"season change", [&] {
                        LataaSarjat(t, g);
                        KaudenVaihto(t, r, g);
                      }});
  askeleet.push_back({"season change: save", tallennus});

  for (int i = 0; i < askeleita && i < int(askeleet.size()); ++i) {
    const auto ennen = lattiaMukaan ? tiedostot(data) : decltype(tiedostot(data)){};
    const auto alku = std::chrono::steady_clock::now();
    g.step(askeleet[std::size_t(i)].tee);
    const double ms = millisekunnit(alku);
    std::printf("%2d %-32s %8.2f ms", i + 1, askeleet[std::size_t(i)].nimi.c_str(), ms);
    if (lattiaMukaan) {
      std::vector<std::pair<fs::path, off_t>> kirjoitetut;
      for (const auto& [polku, tila] : tiedostot(data)) {
        if (polku.string().find("/lattia/") != std::string::npos) continue;
        auto it = ennen.find(polku);
        if (it == ennen.end() || it->second.first != tila.first) kirjoitetut.push_back({polku, tila.second});
      }
      const double l = lattia(data, kirjoitetut);
      std::printf("  %2zu files  floor %8.2f ms  ratio %.2f", kirjoitetut.size(), l, ms / l);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  return virheita ? 1 : 0;
}
