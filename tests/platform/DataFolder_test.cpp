// The command line, the player's data folder and where "Data" paths lead.
#include "platform/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CommandLine.h"
#include "platform/Diagnostics.h"
#include "platform/files.h"
#include "platform/forms/Startup.h"
#include "tests/support/Faults.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Lets the tests pass brace lists, which become a vector of string_view.
cli::Options parse(std::vector<std::string_view> args) { return cli::parse(args); }

// Points "Data" at the player's folder for one test and back afterwards.
class DataDirAt {
 public:
  explicit DataDirAt(const fs::path& dir) { files::setDataDir(dir); }
  // An empty path puts "Data" back at the installation's own folder, as the end of the resolve
  // test shows.
  ~DataDirAt() { files::setDataDir({}); }
};

}  // namespace

TEST(CommandLine, OptionsAndRefusals) {
  // No arguments at all is no error.
  EXPECT_TRUE(parse({}).error.empty());
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"-h"}).help);
  EXPECT_TRUE(parse({"--version"}).version);
  EXPECT_TRUE(parse({"--portable"}).portable);
  // windowed is optional: set by either flag, empty when neither is given.
  EXPECT_EQ(parse({"--windowed"}).windowed, true);
  EXPECT_EQ(parse({"--fullscreen"}).windowed, false);
  EXPECT_EQ(parse({"--windowed", "--fullscreen"}).windowed, false);  // the last one counts
  EXPECT_FALSE(parse({}).windowed.has_value());
  // A separate value keeps its spaces and non-ASCII letters as they are.
  EXPECT_EQ(parse({"--data", "/a b/ä"}).dataDir, "/a b/ä");
  EXPECT_EQ(parse({"--data=/x"}).dataDir, "/x");

  // Each row gives arguments and the exact error: a bare argument counts as an unknown option,
  // --data needs a non-empty value, and an option given a value it does not take is refused even
  // after a valid one.
  const std::pair<std::vector<std::string_view>, std::string> refused[] = {
      {{"--nonsense"}, "tuntematon valitsin: --nonsense"},
      {{"-x"}, "tuntematon valitsin: -x"},
      {{"peli.sav"}, "tuntematon valitsin: peli.sav"},
      {{"--data"}, "--data tarvitsee kansion"},
      {{"--data="}, "--data tarvitsee kansion"},
      {{"--portable", "--help=1"}, "tuntematon valitsin: --help=1"},
  };
  for (const auto& [args, error] : refused) EXPECT_EQ(parse(args).error, error) << error;
}

TEST(CommandLine, HelpNamesTheProgramAndEveryOption) {
  // The help text starts with "Käyttö:" and the program's name.
  const std::string help = cli::usage("kisa", "Kisaohjelma.");
  EXPECT_EQ(help.rfind("Käyttö: kisa", 0), 0u) << help;
  for (const char* option : {"--windowed", "--fullscreen", "--portable", "--data", "--version", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_EQ(cli::versionLine("editori").rfind("editori (Pelvanto2) ", 0), 0u);
}

TEST(DataFolder, WhereThePlayersFolderIs) {
  // An absolute XDG data folder gets "pelvanto2" appended; otherwise the home folder's
  // .local/share is used.
  EXPECT_EQ(datafolder::forUser("/x/data", "/home/p"), fs::path("/x/data/pelvanto2"));
  EXPECT_EQ(datafolder::forUser(nullptr, "/home/p"), fs::path("/home/p/.local/share/pelvanto2"));
  // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
  EXPECT_EQ(datafolder::forUser("rel", "/home/p"), fs::path("/home/p/.local/share/pelvanto2"));
  // An empty XDG value counts as unset.
  EXPECT_EQ(datafolder::forUser("", "/home/p"), fs::path("/home/p/.local/share/pelvanto2"));
  // With no usable home folder the result is an empty path.
  EXPECT_EQ(datafolder::forUser(nullptr, nullptr), fs::path());
  EXPECT_EQ(datafolder::forUser(nullptr, ""), fs::path());
}

TEST(DataFolder, DisplayIsNeededUnlessADriverIsAskedFor) {
  // Any one non-empty value is enough; empty strings count as absent.
  EXPECT_TRUE(startup::displayAvailable(":0", nullptr, nullptr));
  EXPECT_TRUE(startup::displayAvailable(nullptr, "wayland-0", nullptr));
  EXPECT_TRUE(startup::displayAvailable(nullptr, nullptr, "offscreen"));
  EXPECT_FALSE(startup::displayAvailable(nullptr, nullptr, nullptr));
  EXPECT_FALSE(startup::displayAvailable("", "", ""));
}

TEST(DataFolder, MadeFromTheDefaultsWithoutTouchingWhatThePlayerHas) {
  ScratchDir asennus, koti;
  // The installation's Data folder mixes defaults to copy with a catalogue, a program, a
  // temporary, a lock, a log and a half-written temporary, none of which may be copied.
  asennus.write("Data/setup.ini", "[Musat]\r\nmusavolume=70\r\n");
  asennus.write("Data/TilanneNro.dat", " 0 \r\n");
  asennus.write("Data/moottori.txt", "catalogue");
  asennus.write("Data/kisa", "program");
  asennus.write("Data/nimet/d3nimet.div", "roster");
  asennus.mkdir("Data/tilanteet");
  asennus.write("Data/ajettu.tmp", "True\r\n");
  asennus.write("Data/Pelvanto2.lock", "1\n");
  asennus.write("Data/pelvanto2.log", "old");
  asennus.write("Data/.setup.ini.AbC123", "half");
  const fs::path oma = koti / "data/pelvanto2";
  // The player's own options (in another letter case) stay as they are.
  koti.write("data/pelvanto2/Setup.INI", "mine");

  datafolder::prepare(oma, asennus / "Data");
  EXPECT_EQ(koti.read("data/pelvanto2/Setup.INI"), "mine");
  // The player's Setup.INI counts as setup.ini, so no second copy is made beside it.
  EXPECT_FALSE(fs::exists(oma / "setup.ini"));
  EXPECT_EQ(koti.read("data/pelvanto2/TilanneNro.dat"), " 0 \r\n");
  EXPECT_EQ(koti.read("data/pelvanto2/nimet/d3nimet.div"), "roster");
  // Empty folders are made too.
  EXPECT_TRUE(fs::is_directory(oma / "tilanteet"));
  // None of the excluded files is copied, and no .kirjoitustesti is left in the player's folder.
  for (const char* ei : {"moottori.txt", "kisa", "ajettu.tmp", "Pelvanto2.lock", "pelvanto2.log",
                         ".setup.ini.AbC123", ".kirjoitustesti"})
    EXPECT_FALSE(fs::exists(oma / ei)) << ei;

  // A later start fills in only what is missing again.
  fs::remove(oma / "TilanneNro.dat");
  // A file the player changed is left alone by a later run.
  koti.write("data/pelvanto2/nimet/d3nimet.div", "the player's roster");
  datafolder::prepare(oma, asennus / "Data");
  // The removed file is copied again from the defaults.
  EXPECT_EQ(koti.read("data/pelvanto2/TilanneNro.dat"), " 0 \r\n");
  EXPECT_EQ(koti.read("data/pelvanto2/nimet/d3nimet.div"), "the player's roster");
}

TEST(DataFolder, AFileInTheFolderPlaceIsNamed) {
  // No one, root included, makes a folder where a file lies.
  ScratchDir asennus, koti;
  asennus.write("Data/setup.ini", "x");
  koti.write("tiedosto", "not a folder");
  // Both the file's own path and a path below it are refused, with the path in the fault's detail.
  for (const fs::path& kansio : {koti / "tiedosto", koti / "tiedosto/pelvanto2"}) {
    try {
      datafolder::prepare(kansio, asennus / "Data");
      ADD_FAILURE() << "prepared " << kansio;
    } catch (const Fault& f) {
      EXPECT_NE(f.detail().find(kansio.string()), std::string::npos) << f.detail();
    }
  }
  EXPECT_EQ(koti.read("tiedosto"), "not a folder");
}

TEST(DataFolder, AFolderThatCannotBeWrittenIsNamed) {
  // Skipped for root, whose writes the permission bits do not stop.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  ScratchDir asennus, koti;
  asennus.write("Data/setup.ini", "x");
  // The folder is made read-only (0555) and given back write permission at the end.
  const fs::path lukittu = koti.mkdir("lukittu");
  ::chmod(lukittu.c_str(), 0555);
  // Both the locked folder and a folder to be made inside it fail with PermissionDenied, and the
  // detail names the locked folder.
  for (const fs::path& kansio : {lukittu, lukittu / "pelvanto2"}) {
    try {
      datafolder::prepare(kansio, asennus / "Data");
      ADD_FAILURE() << "prepared " << kansio;
    } catch (const Fault& f) {
      EXPECT_EQ(f.code(), fault::PermissionDenied) << kansio;
      EXPECT_NE(f.detail().find(lukittu.string()), std::string::npos) << f.detail();
    }
  }
  ::chmod(lukittu.c_str(), 0755);
}

TEST(DataFolder, DataPathsLeadToThePlayersFolderAndShippedContentToTheInstallation) {
  ScratchDir asennus, koti;
  // Sets the installation folder for this test.
  InstallDirAt at(asennus.path());
  asennus.write("Data/setup.ini", "default");
  asennus.write("Data/Moottori.txt", "catalogue");
  asennus.write("Data/kisa", "program");
  asennus.write("kuvat/tausta.jpg", "picture");
  koti.write("nimet/d3nimet.div", "roster");
  koti.write("setup.ini", "mine");
  {
    DataDirAt data(koti.path());
    EXPECT_EQ(files::dataDir(), koti.path());
    // Backslash paths with a "Data" prefix in any letter case lead to the player's folder, and
    // file names match in any letter case.
    EXPECT_EQ(files::resolve("Data\\setup.ini"), koti / "setup.ini");
    EXPECT_EQ(files::resolve("data\\nimet\\D3NIMET.div"), koti / "nimet/d3nimet.div");
    EXPECT_EQ(files::resolve("Data\\tiedot.tmp"), koti / "tiedot.tmp");
    EXPECT_EQ(files::resolve("Data\\tilanteet\\a.sav"), koti / "tilanteet/a.sav");
    EXPECT_EQ(files::resolve("Data"), koti.path());
    // A catalogue the installation ships resolves to it, in the installed file's own letter case,
    // with or without a leading backslash.
    EXPECT_EQ(files::resolve("\\Data\\moottori.txt"), asennus / "Data/Moottori.txt");
    EXPECT_EQ(files::resolve("Data\\kisa"), asennus / "Data/kisa");
    // Paths outside Data always lead to the installation.
    EXPECT_EQ(files::resolve("kuvat\\tausta.jpg"), asennus / "kuvat/tausta.jpg");
    // A catalogue the installation does not ship is the player's.
    EXPECT_EQ(files::resolve("Data\\oma.txt"), koti / "oma.txt");
    // A path that climbs out with ".." is refused with BadFileName.
    EXPECT_EQ(faultOf([] { files::resolve("Data\\..\\x"); }), fault::BadFileName);
  }
  // Portable: Data is the installation's own.
  EXPECT_EQ(files::resolve("Data\\setup.ini"), asennus / "Data/setup.ini");
  // With the data folder unset, Data is the installation's own folder again.
  EXPECT_EQ(files::dataDir(), asennus / "Data");
}

TEST(Diagnostics, AFaultIsLoggedWithCodeTextOperationAndPath) {
  ScratchDir dir;
  const Fault f(fault::FileNotFound, "/koti/p/nimet/d3nimet.div", "luku");
  // The text is "vikanro." with the code, the fault's text, then the operation and the target when
  // given.
  EXPECT_EQ(diagnostics::describe(f),
            "vikanro.53 Tiedostoa ei löydy; toiminto: luku; kohde: /koti/p/nimet/d3nimet.div");
  EXPECT_EQ(diagnostics::describe(Fault(fault::Overflow)), "vikanro.6 Ylivuoto");

  // Logging goes to the file until the log file is set back to an empty path.
  diagnostics::setLogFile(dir / "pelvanto2.log");
  diagnostics::reportFault(f);
  diagnostics::report("äänilaitetta ei löytynyt");
  diagnostics::setLogFile({});
  const std::string loki = dir.read("pelvanto2.log");
  // Each logged line ends with ": " and the message.
  EXPECT_NE(loki.find(": vikanro.53 Tiedostoa ei löydy; toiminto: luku; kohde: /koti/p/nimet/d3nimet.div\n"),
            std::string::npos) << loki;
  EXPECT_NE(loki.find(": äänilaitetta ei löytynyt\n"), std::string::npos) << loki;
}

TEST(Diagnostics, TheLogKeepsItsNewestPartWhenItGrows) {
  ScratchDir dir;
  // The log already holds kMaxLogBytes of x's plus a newline before one more line is added.
  dir.write("pelvanto2.log", std::string(diagnostics::kMaxLogBytes, 'x') + "\n");
  diagnostics::setLogFile(dir / "pelvanto2.log");
  diagnostics::report("uusin rivi");
  diagnostics::setLogFile({});
  const std::string loki = dir.read("pelvanto2.log");
  // After the new line the log is no larger than the limit and still ends with the newest line.
  EXPECT_LE(loki.size(), diagnostics::kMaxLogBytes);
  EXPECT_NE(loki.find("uusin rivi\n"), std::string::npos);
}
