/*
 * Tests the platform file layer: conversion between Windows-1252 bytes and UTF-8 text, line
 * splitting, case-insensitive names and wildcards, resolution of backslash or slash paths to the
 * spelling on disk inside an install folder, and reads and writes that report failures as Fault
 * codes. Writes replace files whole, either one at a time or as a WriteBatch, and the next start's
 * clean-up completes or discards an interrupted batch. ScratchDir gives throwaway folders, faultOf
 * catches a fault code, and InstallDirAt points the install folder at a test folder.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "platform/WriteBatch.h"
#include "tests/support/Faults.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TaysiLevy.h"
#include "tests/support/Tappo.h"

namespace fs = std::filesystem;

// ---- encoding ------------------------------------------------------------------

TEST(Encoding, EveryByteSurvivesTheRoundTrip) {
  // All 256 byte values, including those Windows-1252 leaves undefined, must come back unchanged
  // after the trip to UTF-8.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string text = files::cp1252ToUtf8(all);
  EXPECT_EQ(files::utf8ToCp1252(text), all);
}

TEST(Encoding, BytesAndLettersBothWays) {
  struct Case {
    const char* cp1252;
    const char* utf8;
  };
  // Rows are checked both ways; bytes without a letter of their own map to two-byte UTF-8
  // sequences and back, and plain ASCII passes through untouched.
  const Case cases[] = {
      {"\xE4", "ä"},  {"\xC4", "Ä"},  {"\xF6", "ö"},  {"\xD6", "Ö"},  {"\xE5", "å"},
      {"\xC5", "Å"},  {"\x80", "€"},  {"\x8A", "Š"},  {"\x92", "’"},  {"\x96", "–"},
      {"\x99", "™"},  {"\x9F", "Ÿ"},  {"\x81", "\xC2\x81"},          {"\x9D", "\xC2\x9D"},
      {"\xA0", "\xC2\xA0"},          {"\xFF", "ÿ"},  {"Pelvanto2", "Pelvanto2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    EXPECT_EQ(files::utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  }
}

TEST(Encoding, WhatWindows1252CannotHold) {
  // Each character outside the code page becomes a single '?', whatever its UTF-8 length: three
  // bytes in the first case, four in the second.
  EXPECT_EQ(files::utf8ToCp1252("a日b"), "a?b");
  EXPECT_EQ(files::utf8ToCp1252("😀"), "?");
  // Bytes that are not UTF-8 are left alone rather than lost.
  EXPECT_EQ(files::utf8ToCp1252("p\xE4\xE4"), "p\xE4\xE4");
}

TEST(Encoding, DecodeTextTellsUtf8FromWindows1252) {
  // Invalid UTF-8 is read as Windows-1252, valid UTF-8 is kept, and a leading byte order mark is
  // dropped.
  EXPECT_EQ(files::decodeText("p\xE4\xE4"), "pää");
  EXPECT_EQ(files::decodeText("pää"), "pää");
  EXPECT_EQ(files::decodeText("\xEF\xBB\xBFpää"), "pää");
  EXPECT_EQ(files::decodeText("plain"), "plain");
  // One stray Windows-1252 byte makes the whole text Windows-1252.
  EXPECT_EQ(files::decodeText("ä \xE4"), "Ã¤ ä");
}

// CR LF, LF and CR each end a line, a final line end adds no empty line, and spaces are kept;
// "\n\r" counts as two ends, giving an empty line between a and b.
TEST(Lines, EveryLineEndSplits) {
  using L = std::vector<std::string>;
  const std::pair<std::string, L> cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\r\n", {""}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {" 5 \r\n ,7 ", {" 5 ", " ,7 "}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(files::splitLines(text), lines) << text;
}

// ---- names ---------------------------------------------------------------------

TEST(Names, CaseFoldingTakesNordicLetters) {
  // Folding covers ä, ö and å in both cases but does not strip the marks, so aanet and äänet
  // differ.
  EXPECT_TRUE(files::sameName("Data", "data"));
  EXPECT_TRUE(files::sameName("ÄÄNET", "äänet"));
  EXPECT_TRUE(files::sameName("NäytönTarkkuus.txt", "NÄYTÖNTARKKUUS.TXT"));
  EXPECT_TRUE(files::sameName("Åland", "åland"));
  EXPECT_FALSE(files::sameName("aanet", "äänet"));
  EXPECT_FALSE(files::sameName("Data", "Data2"));
  EXPECT_EQ(files::foldCase("MusaPÄÄLLÄ"), "musapäällä");
}

// Matching ignores case; * takes any run including none, ? exactly one character, and ä counts as
// one although it is two bytes in UTF-8; the pattern must cover the whole name, so *.car misses
// a.car.nfo.
TEST(Names, Wildcards) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {
      {"Ferrari.car", "*.car", true},  {"FERRARI.CAR", "*.car", true},
      {"a.car.nfo", "*.car", false},   {"a.car.nfo", "*.car.nfo", true},
      {"perä.txt", "PERÄ.*", true},    {"ä.sav", "?.sav", true},
      {"ab.sav", "?.sav", false},      {"anything", "*", true},
      {"", "*", true},                 {"tausta1.jpg", "tausta?.jpg", true},
      {"x.mp3", "*.wav", false},       {"a*b", "a*b", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(files::matchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(Names, OnlyPlainNamesAreSafe) {
  for (const char* ok : {"AutoSave", "Pää", "car.car", "a..b", "x y"})
    EXPECT_TRUE(files::isSafeName(ok)) << ok;
  // Empty and dot-only names, either separator, a drive-style colon and a leading slash are
  // refused, while a..b is accepted because it is not a whole parent step.
  for (std::string_view bad : {"", ".", "..", "../x", "..\\x", "a/b", "a\\b", "c:x", "/etc"})
    EXPECT_FALSE(files::isSafeName(bad)) << bad;
  // An embedded NUL is refused even though the rest is plain; the explicit length 3 keeps it
  // inside the view.
  EXPECT_FALSE(files::isSafeName(std::string_view("a\0b", 3)));
}

// ---- resolution ---------------------------------------------------------------

class Resolution : public ::testing::Test {
 protected:
  // Three files whose folders differ in case from the spellings the tests ask for.
  void SetUp() override {
    dir.write("Data/nimet/d3nimet.div", "x");
    dir.write("kuvat/Osat/Perä.jpg", "x");
    dir.write("Äänet/Valikot/klik.wav", "x");
  }
  // resolveIn resolves against the scratch folder directly, without the install folder.
  fs::path resolved(std::string_view design) { return files::resolveIn(dir.path(), design); }
  ScratchDir dir;
};

// Each step matches an existing entry regardless of case; backslashes, a leading separator, "."
// and empty steps are accepted, and a lone separator resolves to the folder itself.
TEST_F(Resolution, FindsWhatIsOnDiskInAnyCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"data\\NIMET\\D3NIMET.DIV", "Data/nimet/d3nimet.div"},
      {"Data/nimet/d3nimet.div", "Data/nimet/d3nimet.div"},
      {"\\KUVAT\\osat\\perä.jpg", "kuvat/Osat/Perä.jpg"},
      {"kuvat\\osat\\PERÄ.JPG", "kuvat/Osat/Perä.jpg"},
      {"äänet/valikot/KLIK.wav", "Äänet/Valikot/klik.wav"},
      {"Data\\.\\nimet\\\\d3nimet.div", "Data/nimet/d3nimet.div"},
      {"DATA", "Data"},
  };
  for (const auto& [design, real] : cases) EXPECT_EQ(resolved(design), dir / real) << design;
  EXPECT_EQ(resolved("\\"), dir.path());
}

// Case is matched as far as entries exist; the first missing step and all after it keep the
// caller's spelling, e.g. tilanteet and Uusi.sav under the real Data.
TEST_F(Resolution, MissingPartsKeepTheirSpelling) {
  EXPECT_EQ(resolved("data\\tilanteet\\Uusi.sav"), dir / "Data/tilanteet/Uusi.sav");
  EXPECT_EQ(resolved("DATA\\Uusi.SAV"), dir / "Data/Uusi.SAV");
  EXPECT_EQ(resolved("Mp3\\data"), dir / "Mp3/data");
}

TEST_F(Resolution, ExactSpellingWinsOverAnotherCase) {
  dir.write("Data/a.txt", "1");
  dir.write("Data/A.txt", "2");
  EXPECT_EQ(resolved("data\\a.txt"), dir / "Data/a.txt");
  EXPECT_EQ(resolved("data\\A.txt"), dir / "Data/A.txt");
  // With no exact match, sorted order puts A.txt before a.txt, since 'A' (0x41) sorts before 'a'
  // (0x61).
  EXPECT_EQ(resolved("data\\A.TXT"), dir / "Data/A.txt");  // the first in sorted order
}

// Any ".." step faults with BadFileName, even one that would end back inside the folder, as in the
// last case.
TEST_F(Resolution, NeverLeavesTheFolder) {
  for (const char* bad : {"..", "Data\\..\\..\\etc\\passwd", "../x", "Data/../Data/nimet"})
    EXPECT_EQ(faultOf([&] { resolved(bad); }), fault::BadFileName) << bad;
}

// Listing returns only files, so the sub.div folder is left out and Data/nimet lists 5 (A.div,
// b.div, c.DIV, d3nimet.div, x.txt); the pattern ignores case, and listing a missing folder faults
// with PathNotFound.
TEST_F(Resolution, InstallFolderNamesAndLists) {
  dir.write("Data/nimet/b.div", "");
  dir.write("Data/nimet/A.div", "");
  dir.write("Data/nimet/c.DIV", "");
  dir.write("Data/nimet/x.txt", "");
  dir.mkdir("Data/nimet/sub.div");
  InstallDirAt install(dir.path());
  EXPECT_EQ(files::installDir(), dir.path());
  EXPECT_EQ(files::resolve("\\data\\nimet"), dir / "Data/nimet");
  EXPECT_TRUE(files::exists("DATA\\NIMET\\D3NIMET.DIV"));
  EXPECT_FALSE(files::exists("Data\\nimet\\mm.div"));
  EXPECT_TRUE(files::isDirectory("data\\NIMET"));
  EXPECT_FALSE(files::isDirectory("data\\nimet\\d3nimet.div"));
  EXPECT_EQ(files::listFiles("data\\nimet", "*.div"),
            (std::vector<std::string>{"A.div", "b.div", "c.DIV", "d3nimet.div"}));
  EXPECT_EQ(files::listFiles("Data\\nimet").size(), 5u);
  EXPECT_EQ(faultOf([] { files::listFiles("Data\\talli", "*.dat"); }), fault::PathNotFound);
}

// initInstallDir(0) gives the running program's folder and 1 its parent, both compared with the
// target of /proc/self/exe.
TEST(InstallDir, FoundFromTheProgramsOwnPath) {
  InstallDirAt keep(files::installDir());
  fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
  files::initInstallDir(0);
  EXPECT_EQ(files::installDir(), exeDir);
  files::initInstallDir(1);
  EXPECT_EQ(files::installDir(), exeDir.parent_path());
}

// ---- reads and writes -------------------------------------------------------------

TEST(FileAccess, MissingFileOrFolderOrAFolderInstead) {
  // Faults distinguish a missing file in an existing folder (FileNotFound), a missing folder
  // (PathNotFound) and a folder where a file is expected (PathFileAccess), for reads and writes
  // alike.
  ScratchDir dir;
  dir.mkdir("Data");
  EXPECT_EQ(faultOf([&] { files::readBytes(dir / "Data/tiedot.tmp"); }), fault::FileNotFound);
  EXPECT_EQ(faultOf([&] { files::readLines(dir / "Data/tiedot.tmp"); }), fault::FileNotFound);
  EXPECT_EQ(faultOf([&] { files::readBytes(dir / "nope/tiedot.tmp"); }), fault::PathNotFound);
  EXPECT_EQ(faultOf([&] { files::readBytes(dir / "Data"); }), fault::PathFileAccess);
  EXPECT_EQ(faultOf([&] { files::writeLines(dir / "nope/x.tmp", {"a"}); }), fault::PathNotFound);
  EXPECT_EQ(faultOf([&] { files::writeLines(dir / "Data", {"a"}); }), fault::PathFileAccess);
}

// A FIFO, a link to an endless device and a file over kMaxFileSize are each refused with
// BadFileName; a FIFO opened for reading in the ordinary way would wait for a writer.
TEST(FileAccess, OnlyRegularFilesOfASaneSizeAreRead) {
  ScratchDir dir;
  fs::path fifo = dir / "tiedot.tmp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(faultOf([&] { files::readLines(fifo); }), fault::BadFileName);  // returns at once
  fs::create_symlink("/dev/zero", dir / "vastus.tmp");
  EXPECT_EQ(faultOf([&] { files::readBytes(dir / "vastus.tmp"); }), fault::BadFileName);
  fs::path big = dir.write("TilanneNro.dat", " 5 \r\n");
  fs::resize_file(big, files::kMaxFileSize + 1);  // sparse: costs no disk
  EXPECT_EQ(faultOf([&] { files::readBytes(big); }), fault::BadFileName);
  // Cut to 4 bytes, the file holds " 5 \r", and the lone CR still ends the line.
  fs::resize_file(big, 4);
  EXPECT_EQ(files::readLines(big), std::vector<std::string>{" 5 "});
}

// Root reads a file whatever its mode, so as root the read is tried in a
// child that has given root up.
TEST(FileAccess, UnreadableFile) {
  ScratchDir dir;
  // The folder is set to 0711 and the file to 0, so a non-root user can still reach the file and
  // the refusal comes from the file's own mode.
  fs::path p = dir.write("setup.ini", "[Musat]\r\n");
  ::chmod(dir.path().c_str(), 0711);
  ::chmod(p.c_str(), 0);
  const auto kokeile = [&] { return faultOf([&] { files::readBytes(p); }); };
  if (::geteuid() != 0) {
    EXPECT_EQ(kokeile(), fault::PathFileAccess);
    return;
  }
  // The child drops root and reports by exit status: 0 for the expected fault, 1 for another, 2 if
  // it could not drop root; _exit skips the test framework's exit handlers in the child.
  const pid_t lapsi = ::fork();
  ASSERT_NE(lapsi, -1);
  if (lapsi == 0) {
    const uid_t nobody = 65534;
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
    ::_exit(kokeile() == fault::PathFileAccess ? 0 : 1);
  }
  int tila = 0;
  ASSERT_EQ(::waitpid(lapsi, &tila, 0), lapsi);
  ASSERT_TRUE(WIFEXITED(tila));
  EXPECT_EQ(WEXITSTATUS(tila), 0) << "1: another fault than 75, 2: could not give root up";
}

// Only the hidden temporary of the existing file, its name plus a six-character suffix, is
// removed; a plain hidden file, one with a three-character suffix and a folder of the
// six-character form stay, and a missing folder counts 0 rather than faulting.
TEST(FileAccess, StaleTemporariesAreRemovedAndNothingElse) {
  ScratchDir dir;
  dir.write("Data/nimet/.d3nimet.div.a1B2c3", "half");
  dir.write("Data/nimet/d3nimet.div", "whole");
  dir.write("Data/nimet/.piilo", "keep");
  dir.write("Data/nimet/.x.div.abc", "keep");
  dir.mkdir("Data/nimet/.kansio.Q1w2E3");
  InstallDirAt install(dir.path());
  EXPECT_EQ(files::removeStaleTemporaries("data\\NIMET"), 1);
  EXPECT_FALSE(fs::exists(dir / "Data/nimet/.d3nimet.div.a1B2c3"));
  for (const char* kept : {"d3nimet.div", ".piilo", ".x.div.abc", ".kansio.Q1w2E3"})
    EXPECT_TRUE(fs::exists(dir / "Data/nimet" / kept)) << kept;
  EXPECT_EQ(files::removeStaleTemporaries("Data\\puuttuu"), 0);
}

// A set of files replaced together is whole after a kill at any moment of
// its replacement: after the next start's clean-up every file holds the same
// generation, old or new, and nothing of the batch is left behind. (In
// memory where the system has it, so that the kills land among the renames
// rather than in the flushes.)
TEST(FileAccess, ABatchKilledAnywhereLeavesTheWholeOldOrNewSet) {
  // /dev/shm, where present, keeps the files in memory; mkdtemp fills in the XXXXXX in place, so
  // pattern then holds the folder's path.
  std::string pattern = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()).string() +
                        "/pelvanto2-batch-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  // Pois removes the tree when the test leaves, also after a failed ASSERT.
  struct Pois {
    fs::path p;
    ~Pois() {
      std::error_code ec;
      fs::remove_all(p, ec);
    }
  } pois{root};
  const fs::path nimet = root / "Data" / "nimet";
  fs::create_directories(nimet);
  InstallDirAt install(root);
  constexpr int Files = 8;
  auto name = [&](int i) { return nimet / ("s" + std::to_string(i) + "Nimet.div"); };
  for (int i = 0; i < Files; ++i) files::writeLines(name(i), {"0"});
  // A fixed seed gives the same waits on every run, each under 3000 microseconds.
  std::mt19937 draw(7);
  int cut = 0;
  for (int round = 0; round < 150; ++round) {
    // Generation after generation, killed a moment after the first one.
    ASSERT_TRUE(tapaKesken(
        [&](const std::function<void()>& ensimmainenValmis) {
          // Generation g writes g into all eight files in each commit and loops until killed;
          // ensimmainenValmis is called once the first commit is done, so every round has at least
          // one whole generation on disk.
          for (int g = 1;; ++g) {
            files::WriteBatch b;
            for (int i = 0; i < Files; ++i) b.add(name(i), {std::to_string(g)});
            b.commit();
            if (g == 1) ensimmainenValmis();
          }
        },
        [&] { ::usleep(static_cast<useconds_t>(draw() % 3000)); }));
    // cut counts the rounds whose kill left the .kesken list behind; it is reported as the kills
    // between the renames.
    cut += fs::exists(nimet / ".kesken");
    // The clean-up must finish or drop the interrupted batch and leave no hidden names, after
    // which all eight files hold one generation.
    files::removeStaleTemporaries("Data\\nimet");
    const auto first = files::readLines(name(0));
    for (int i = 1; i < Files; ++i) ASSERT_EQ(files::readLines(name(i)), first) << "round " << round << ", file " << i;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(nimet))
      if (e.path().filename().string()[0] == '.') left.push_back(e.path().filename().string());
    // The message with left.front() is built only when the assertion fails, so it never reads an
    // empty vector.
    ASSERT_TRUE(left.empty()) << "round " << round << ": " << left.front();
  }
  RecordProperty("kills between the renames", cut);
}

// The list of an interrupted batch only ever renames one of the batch's own
// temporaries over the file it was made for, inside the folder; any other
// line is passed over, and the list is gone afterwards.
TEST(FileAccess, AnInterruptedBatchsListRenamesOnlyItsOwnTemporaries) {
  // Of the six list lines, only the first names a temporary made for its own target in this
  // folder, so the count is 1; the d2 temporary stays until removeStaleTemporaries, and once the
  // list is gone a second run finds nothing.
  ScratchDir dir;
  dir.write("Data/nimet/.d3Nimet.div.a1B2c3", "uusi");
  dir.write("Data/nimet/d3Nimet.div", "vanha");
  dir.write("Data/nimet/.d2Nimet.div.Zz9Yy8", "uusi");
  dir.write("Data/nimet/d2Nimet.div", "vanha");
  dir.write("Data/nimet/salainen", "ei siirry");
  dir.write("Data/muu.div", "ei korvaudu");
  dir.write("Data/nimet/.kesken",
            ".d3Nimet.div.a1B2c3\td3Nimet.div\n"   // the batch's own: renamed
            ".d2Nimet.div.Zz9Yy8\td1Nimet.div\n"   // made for another file
            "salainen\td1Nimet.div\n"              // not a temporary
            "../muu.div.abcdef\t../muu.div\n"       // outside the folder
            ".puuttuu.div.abcdef\tpuuttuu.div\n"    // gone already
            "rivi ilman sarkainta\n");
  InstallDirAt install(dir.path());
  EXPECT_EQ(files::finishInterruptedBatch(dir / "Data/nimet"), 1);
  EXPECT_EQ(dir.read("Data/nimet/d3Nimet.div"), "uusi");
  EXPECT_EQ(dir.read("Data/nimet/d2Nimet.div"), "vanha");
  EXPECT_FALSE(fs::exists(dir / "Data/nimet/d1Nimet.div"));
  EXPECT_EQ(dir.read("Data/nimet/salainen"), "ei siirry");
  EXPECT_EQ(dir.read("Data/muu.div"), "ei korvaudu");
  EXPECT_FALSE(fs::exists(dir / "Data/nimet/.kesken"));
  // The next start's clean-up then throws the stray temporary away.
  EXPECT_EQ(files::removeStaleTemporaries("Data\\nimet"), 1);
  EXPECT_EQ(files::finishInterruptedBatch(dir / "Data/nimet"), 0);
}

// Lines are stored as Windows-1252 with CR LF after each, the last included; an empty list gives
// an empty file, and reading that gives no lines.
TEST(FileAccess, WritesWindows1252WithCrLfAndReadsItBack) {
  ScratchDir dir;
  fs::path p = dir / "nimet.div";
  files::writeLines(p, {"Pää Öljynen", "", " 1,5E+07 ", "€"});
  EXPECT_EQ(dir.read("nimet.div"), "P\xE4\xE4 \xD6ljynen\r\n\r\n 1,5E+07 \r\n\x80\r\n");
  EXPECT_EQ(files::readLines(p), (std::vector<std::string>{"Pää Öljynen", "", " 1,5E+07 ", "€"}));
  files::writeLines(p, {});
  EXPECT_EQ(dir.read("nimet.div"), "");
  EXPECT_TRUE(files::readLines(p).empty());
}

// The replaced file keeps mode 0640 and is the folder's only entry, so no temporary outlives the
// write.
TEST(FileAccess, ReplacingLeavesNoTemporaryAndKeepsPermissions) {
  ScratchDir dir;
  fs::path p = dir.write("ajettu.tmp", "False\r\n");
  ::chmod(p.c_str(), 0640);
  files::writeBytes(p, "True\r\n");
  EXPECT_EQ(dir.read("ajettu.tmp"), "True\r\n");
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir.path())) entries += e.exists() ? 1 : 0;
  EXPECT_EQ(entries, 1);
}

// Within the TaysiLevy scope the 64-byte write fails with DiskFull and the detail names the
// folder, not the file; the old content is checked afterwards.
TEST(FileAccess, AFullDiskAndAFolderThatTakesNoWritingSaySoAndNameTheFolder) {
  ScratchDir dir;
  fs::path p = dir.write("Data/tilanteet/Ura.sav", "vanha");
  try {
    TaysiLevy levy(16);
    files::writeBytes(p, std::string(64, 'x'));
    ADD_FAILURE() << "the write went through";
  } catch (const Fault& f) {
    EXPECT_EQ(f.code(), fault::DiskFull);
    EXPECT_EQ(f.detail(), (dir / "Data/tilanteet").string());
  }
  EXPECT_EQ(dir.read("Data/tilanteet/Ura.sav"), "vanha");
  // A folder without write permission: as root tried in a child that gave root up.
  ::chmod(dir.path().c_str(), 0711);
  ::chmod((dir / "Data").c_str(), 0711);
  ::chmod((dir / "Data/tilanteet").c_str(), 0555);
  // The parents get 0711 so the file stays reachable while 0555 takes writing from its folder;
  // kokeile is true only for PermissionDenied naming that folder.
  const auto kokeile = [&] {
    try {
      files::writeBytes(p, "uusi");
    } catch (const Fault& f) {
      return f.code() == fault::PermissionDenied && f.detail() == (dir / "Data/tilanteet").string();
    }
    return false;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(kokeile());
  } else {
    const pid_t lapsi = ::fork();
    ASSERT_NE(lapsi, -1);
    if (lapsi == 0) {
      const uid_t nobody = 65534;
      if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
      ::_exit(kokeile() ? 0 : 1);
    }
    int tila = 0;
    ASSERT_EQ(::waitpid(lapsi, &tila, 0), lapsi);
    EXPECT_EQ(WEXITSTATUS(tila), 0);
  }
  ::chmod((dir / "Data/tilanteet").c_str(), 0755);
  EXPECT_EQ(dir.read("Data/tilanteet/Ura.sav"), "vanha");
}

TEST(FileAccess, AReplacementKeepsOnlyReadAndWriteBitsAndNeverFollowsALink) {
  ScratchDir dir;
  // umask 022 fixes the expected modes; the old mask is put back at the end.
  const mode_t maski = ::umask(022);
  fs::path kohde = dir.write("muualla/salainen", "alkuperäinen");
  ::chmod(kohde.c_str(), 06755);  // setuid, setgid, executable
  fs::create_directories(dir / "Data/tilanteet");
  fs::path linkki = dir / "Data/tilanteet/Ura.sav";
  fs::create_symlink(kohde, linkki);
  // Writing through a link replaces the link with a new file: the target keeps its content, and
  // its 06755 mode is not carried over, leaving 0644, which is 0666 with the umask 022 taken off.
  files::writeBytes(linkki, "tallennus");
  // The link was replaced by a file of its own; the target is as it was.
  EXPECT_FALSE(fs::is_symlink(linkki));
  EXPECT_EQ(dir.read("muualla/salainen"), "alkuperäinen");
  struct stat st {};
  ASSERT_EQ(::lstat(linkki.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  // A file of its own keeps its read and write bits, never more.
  fs::path oma = dir.write("Data/tilanteet/Oma.sav", "x");
  ::chmod(oma.c_str(), 06770);
  // From 06770, only the read and write bits 0660 remain before the umask, so setuid, setgid and
  // execute are dropped.
  files::writeBytes(oma, "y");
  ASSERT_EQ(::lstat(oma.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);  // rw-rw---- under the umask 022: rw-r-----
  ::umask(maski);
}
