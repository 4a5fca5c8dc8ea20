// `cmake --install` as a packager runs it: the layout of a standard
// installation, and the installed game started through its command on PATH.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

int aja(const std::string& komento) { return std::system((komento + " > /dev/null 2>&1").c_str()); }

TEST(Asentaminen, TheStandardLayoutAndTheInstalledGameStartsFromPath) {
  ScratchDir etuliite, koti;
  ASSERT_EQ(aja("cmake --install '" PELVANTO2_BUILD_DIR "' --prefix '" + etuliite.path().string() + "'"), 0);
  const fs::path peli = etuliite / "lib/pelvanto2";
  for (const char* ohjelma : {"Pelvanto2", "asetukset", "editori", "Data/kisa"})
    EXPECT_EQ(::access((peli / ohjelma).c_str(), X_OK), 0) << ohjelma;
  // The commands on PATH lead into the installation folder.
  EXPECT_EQ(fs::canonical(etuliite / "bin/pelvanto2"), fs::canonical(peli / "Pelvanto2"));
  EXPECT_EQ(fs::canonical(etuliite / "bin/pelvanto2-asetukset"), fs::canonical(peli / "asetukset"));
  EXPECT_EQ(fs::read_symlink(etuliite / "bin/pelvanto2"), "../lib/pelvanto2/Pelvanto2") << "not relocatable";
  for (const char* tiedosto :
       {"share/applications/fi.pelvanto2.Pelvanto2.desktop", "share/metainfo/fi.pelvanto2.Pelvanto2.metainfo.xml",
        "share/man/man6/pelvanto2.6", "share/doc/pelvanto2/LICENSE", "share/icons/hicolor/16x16/apps/pelvanto2.png",
        "share/icons/hicolor/256x256/apps/pelvanto2.png", "lib/pelvanto2/Data/setup.ini",
        "lib/pelvanto2/Data/moottori.txt", "lib/pelvanto2/kuvat/kuvake/pelvanto2-64.png"})
    EXPECT_TRUE(fs::is_regular_file(etuliite / tiedosto)) << tiedosto;
  // Nothing a developer played in build/game goes along: no marker, no saves.
  EXPECT_FALSE(fs::exists(peli / "portable"));
  EXPECT_TRUE(fs::is_empty(peli / "Data/tilanteet"));
  EXPECT_TRUE(fs::is_empty(peli / "Data/nimet"));
  if (aja("command -v desktop-file-validate") == 0) {
    EXPECT_EQ(aja("desktop-file-validate '" + (etuliite / "share/applications/fi.pelvanto2.Pelvanto2.desktop").string() + "'"), 0);
  }

  const std::vector<std::string> ymparisto = {"HOME=" + koti.path().string(), "SDL_VIDEODRIVER=offscreen",
                                              "ALSOFT_DRIVERS=null",
                                              "PELVANTO2_SCRIPT=" + koti.write("skripti.txt", "quit\n").string()};
  Komento versio = ajaKomento(etuliite / "bin/pelvanto2", {"--version"}, ymparisto, koti / "versio");
  EXPECT_EQ(versio.tila, 0);
  EXPECT_EQ(versio.tuloste.rfind("Pelvanto2 (Pelvanto2) ", 0), 0u) << versio.tuloste;
  Komento peliKayntiin = ajaKomento(etuliite / "bin/pelvanto2", {}, ymparisto, koti / "peli");
  EXPECT_EQ(peliKayntiin.tila, 0) << peliKayntiin.virheet;
  // The player's folder under the home, made from the installed defaults.
  EXPECT_EQ(koti.read(".local/share/pelvanto2/setup.ini"), files::readBytes(peli / "Data/setup.ini"));
}

}  // namespace
