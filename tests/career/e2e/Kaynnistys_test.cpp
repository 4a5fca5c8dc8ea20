// The four programs as a person starts them from a terminal or a menu: the
// command line, no display, and the career kept in the player's own data
// folder while the installation stays as it was installed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "tests/career/e2e/VanhaTilanne.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path peli(PELVANTO2_GAME_DIR);

struct Ohjelmat {
  const char* nimi;
  const char* polku;
};
constexpr Ohjelmat ohjelmat[] = {
    {"Pelvanto2", "Pelvanto2"}, {"kisa", "Data/kisa"}, {"asetukset", "asetukset"}, {"editori", "editori"}};

// A terminal without a display.
std::vector<std::string> ilmanNayttoa(const ScratchDir& koti) {
  return {"HOME=" + koti.path().string(), "XDG_DATA_HOME=" + (koti / "data").string(), "PATH=/usr/bin:/bin"};
}

int rivit(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(Kaynnistys, HelpVersionAndUnknownOptionsForEveryProgram) {
  ScratchDir koti;
  for (const Ohjelmat& o : ohjelmat) {
    SCOPED_TRACE(o.nimi);
    Komento apu = ajaKomento(peli / o.polku, {"--help"}, ilmanNayttoa(koti), koti / "apu");
    EXPECT_EQ(apu.tila, 0);
    EXPECT_EQ(apu.tuloste.rfind(std::string("Käyttö: ") + o.nimi, 0), 0u) << apu.tuloste;
    EXPECT_EQ(apu.virheet, "");

    Komento versio = ajaKomento(peli / o.polku, {"--version"}, ilmanNayttoa(koti), koti / "versio");
    EXPECT_EQ(versio.tila, 0);
    EXPECT_EQ(versio.tuloste.rfind(std::string(o.nimi) + " (Pelvanto2) ", 0), 0u) << versio.tuloste;
    EXPECT_EQ(rivit(versio.tuloste), 1);

    Komento outo = ajaKomento(peli / o.polku, {"--windowed", "--lentava"}, ilmanNayttoa(koti), koti / "outo");
    EXPECT_EQ(outo.tila, 2);
    EXPECT_EQ(outo.tuloste, "");
    EXPECT_EQ(rivit(outo.virheet), 1) << outo.virheet;
    EXPECT_NE(outo.virheet.find("tuntematon valitsin: --lentava"), std::string::npos) << outo.virheet;
  }
  // Nothing of the player's was made for any of it.
  EXPECT_FALSE(fs::exists(koti / "data"));
}

TEST(Kaynnistys, WithoutADisplayEveryProgramSaysSoAndEnds) {
  ScratchDir koti;
  for (const Ohjelmat& o : ohjelmat) {
    SCOPED_TRACE(o.nimi);
    Komento k = ajaKomento(peli / o.polku, {"--portable"}, ilmanNayttoa(koti), koti / "nayton");
    EXPECT_EQ(k.tila, 1);
    EXPECT_EQ(k.virheet, std::string(o.nimi) + ": Pelvanto2 tarvitsee näytön (DISPLAY tai WAYLAND_DISPLAY puuttuu)\n");
  }
  // A display that is named but not there is refused the same way, never run unseen.
  std::vector<std::string> vaara = ilmanNayttoa(koti);
  vaara.push_back("DISPLAY=:7654");
  Komento k = ajaKomento(peli / "Pelvanto2", {"--data", koti.mkdir("oma").string()}, vaara, koti / "vaara");
  EXPECT_EQ(k.tila, 1);
  EXPECT_NE(k.virheet.find("Pelvanto2 tarvitsee näytön"), std::string::npos) << k.virheet;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> sisalto(const fs::path& kansio) {
  std::map<std::string, std::string> s;
  for (const auto& e : fs::recursive_directory_iterator(kansio))
    if (e.is_regular_file()) s[fs::relative(e.path(), kansio).string()] = files::readBytes(e.path());
  return s;
}

struct OmaKansio : ::testing::Test {
  ScratchDir asennus, koti;
  fs::path oma;
  void SetUp() override {
    fs::copy(peli, asennus.path(), fs::copy_options::recursive);
    // An installed game: no portable marker.
    fs::remove(asennus / "portable");
    oma = koti / "data/pelvanto2";
    ::setenv("XDG_DATA_HOME", (koti / "data").c_str(), 1);
  }
  void TearDown() override {
    files::setDataDir({});
    ::unsetenv("XDG_DATA_HOME");
  }
  std::string aja(const std::string& skripti, std::vector<std::string> argumentit = {}) {
    const fs::path loki = koti / "loki.txt";
    fs::remove(loki);
    const int tila = ajaOhjelma(asennus / "Pelvanto2", koti.write("skripti.txt", skripti), loki, 60,
                                "PELVANTO2_SCRIPT", std::move(argumentit));
    if (tila != 0) return "ended with " + std::to_string(tila);
    return fs::exists(loki) ? koti.read("loki.txt") : "no log";
  }
};

TEST_F(OmaKansio, TheCareerIsSavedAndOpenedInThePlayersFolderAndTheInstallationStaysAsItWas) {
  const auto ennen = sisalto(asennus.path());
  EXPECT_EQ(aja("quit\n"), "end 0\n");
  // The first run made the folder from the installation's defaults.
  EXPECT_EQ(koti.read("data/pelvanto2/setup.ini"), asennus.read("Data/setup.ini"));
  EXPECT_TRUE(fs::is_directory(oma / "tilanteet"));
  EXPECT_TRUE(fs::exists(oma / "Pelvanto2.lock"));
  EXPECT_FALSE(fs::exists(oma / "moottori.txt")) << "a catalogue was copied";

  // A game left by an earlier run, then opened, saved under a new name and
  // opened again in the next run.
  {
    TestInstallation testi;  // test mode for the writer's dialogs
    files::setInstallDir(asennus.path());
    files::setDataDir(oma);
    kirjoitaVanhaTilanne("Vanha", 4242);
  }
  const std::string avaa = "waitfor Aloitus Label4 30000\nwait 500\nclick Aloitus Label4\nwaitfor Tilanne File\n"
                           "select Tilanne File Vanha.sav\nclick Tilanne avaa\nwaitfor Valikko\nwait 300\n"
                           "read Valikko Rahaz\nclick Ilmotus nappi\n";
  const std::string eka = aja(avaa +
                              "click Valikko Image4\nwaitfor Tal\nwait 1500\nclick Tal Kohta 3\n"
                              "waitfor Tilanne Tnimi\nwait 300\nclick Tilanne Tnimi\nkey End\n"
                              "key BackSpace\nkey BackSpace\nkey BackSpace\nkey BackSpace\nkey BackSpace\n"
                              "type Uusi\nclick Tilanne tallenna\nwait 300\nread Ilmotus texti 0\nquit\n");
  EXPECT_NE(eka.find("read Valikko.Rahaz: 4242"), std::string::npos) << eka;
  EXPECT_NE(eka.find("read Ilmotus.texti(0): Tilanne tallennettu onnistunesti"), std::string::npos) << eka;
  EXPECT_TRUE(fs::exists(oma / "tilanteet/Uusi.sav"));
  const std::string toka = aja(
      "waitfor Aloitus Label4 30000\nwait 500\nclick Aloitus Label4\nwaitfor Tilanne File\nread Tilanne File\nquit\n");
  EXPECT_NE(toka.find("read Tilanne.File[0]: Uusi.sav\nread Tilanne.File[1]: Vanha.sav"), std::string::npos) << toka;

  EXPECT_EQ(sisalto(asennus.path()), ennen) << "the installation was written to";
}

TEST_F(OmaKansio, AFolderThatCannotBeWrittenIsNamedAndNothingStarts) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  koti.mkdir("data");
  ::chmod((koti / "data").c_str(), 0555);
  const std::string loki = aja("quit\n");
  ::chmod((koti / "data").c_str(), 0755);
  EXPECT_EQ(loki, "ended with 1");
  EXPECT_FALSE(fs::exists(oma));
}

TEST_F(OmaKansio, AFileInTheFolderPlaceIsNamedAndNothingStarts) {
  // A file where the folder should be: no user can write into it, root neither.
  koti.write("data/pelvanto2", "not a folder");
  const fs::path loki = koti / "loki.txt";
  Komento k = ajaKomento(asennus / "Pelvanto2", {},
                         {"HOME=" + koti.path().string(), "XDG_DATA_HOME=" + (koti / "data").string(),
                          "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "PELVANTO2_LOG=" + loki.string(),
                          // no commands: the message box takes its default answer
                          "PELVANTO2_SCRIPT=" + koti.write("tyhja.txt", "").string()},
                         koti / "tiedosto");
  EXPECT_EQ(k.tila, 1);
  EXPECT_NE(k.virheet.find("Tallennuskansiota " + oma.string() + " ei voi käyttää"), std::string::npos)
      << k.virheet;
  EXPECT_EQ(rivit(k.virheet), 1) << k.virheet;
  // The same words in the window, then the end; never a half-started career.
  EXPECT_NE(koti.read("loki.txt").find("Tallennuskansiota " + oma.string()), std::string::npos);
  EXPECT_EQ(koti.read("data/pelvanto2"), "not a folder");
}

}  // namespace
