/*
 * Tests ini reading and writing on a Windows-1252 file with CR LF line ends. Section and key names
 * match regardless of case, including accented letters, and surrounding blanks are trimmed from
 * names and values. A write changes only its own line, or appends a key or a section. The file is
 * read from disk once per run, and again only after it changes. An unreadable file gives one
 * fault, then defaults for every key, and a write to it is refused.
 */
#include "common/Ini.h"

#include <gtest/gtest.h>

#include "common/FaultHandler.h"
#include "platform/files.h"
#include "tests/support/Screens.h"
#include "tests/support/ScratchDir.h"

namespace {
// An options file as an editor might leave it: Windows-1252, CR LF, odd blanks.
const char* const kSetup =
    "; asetukset\r\n"
    "[Musat]\r\n"
    "MusaP\xE4\xE4ll\xE4=1\r\n"
    "  hz = 44100 \r\n"
    "mono=abc\r\n"
    "musavolume=12abc\r\n"
    "neg=-5\r\n"
    "quoted=\"7\"\r\n"
    "empty=\r\n"
    "\r\n"
    "[N\xE4ytt\xF6]\r\n"
    "ResX=800\r\n";

class IniFile : public ::testing::Test {
 protected:
  // dir is declared before file, so it is built first; file's initializer needs it to write the
  // options file.
  ScratchDir dir;
  std::filesystem::path file = dir.write("Data/setup.ini", kSetup);
};
}  // namespace

TEST_F(IniFile, IntegerReads) {
  struct Case {
    const char* section;
    const char* key;
    int expected;
  };
  // "mono=abc" reads as 0, not as the default 9, while "12abc" reads its leading 12 and quotes are
  // stripped. An empty value falls back to the default, as a missing key does. A key is looked up
  // only in its own section, so Näyttö/MusaPäällä gives 9.
  const Case cases[] = {
      {"Musat", "MusaPäällä", 1},  {"MUSAT", "musapÄÄllä", 1}, {"Musat", "HZ", 44100},
      {"Musat", "mono", 0},        {"Musat", "musavolume", 12}, {"Musat", "neg", -5},
      {"Musat", "quoted", 7},      {"Musat", "empty", 9},      {"Musat", "wavevolume", 9},
      {"Säädöt", "autosave", 9},   {"NÄYTTÖ", "resx", 800},    {"Näyttö", "MusaPäällä", 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ini::getInt(file, c.section, c.key, 9), c.expected) << c.section << "/" << c.key;
  // Without a default argument, the default is 0.
  EXPECT_EQ(ini::getInt(file, "Musat", "wavevolume"), 0);
  EXPECT_EQ(ini::getInt(dir / "Data/none.ini", "Musat", "hz", 3), 3);
  // getString returns the trimmed text, "44100", from the line "  hz = 44100 ".
  EXPECT_EQ(ini::getString(file, "musat", "HZ"), "44100");
  EXPECT_EQ(ini::getString(file, "Musat", "nothing", "x"), "x");
}

// Every byte except the value stays the same, and the key keeps its spelling "ResX" even though it
// was written as "RESX".
TEST_F(IniFile, WriteChangesOnlyItsLine) {
  ini::writeString(file, "näyttö", "RESX", "1024");
  std::string expected = kSetup;
  // 8 is the length of "ResX=800".
  expected.replace(expected.find("ResX=800"), 8, "ResX=1024");
  EXPECT_EQ(dir.read("Data/setup.ini"), expected);
  EXPECT_EQ(ini::getInt(file, "Näyttö", "ResX"), 1024);
}

TEST_F(IniFile, WriteAddsKeysAndSections) {
  ini::writeString(file, "Musat", "wavevolume", "90");
  ini::writeString(file, "Säädöt", "autosave", "1");
  // readLines gives decoded lines without CR LF. The new key goes after the last entry of its
  // section, before the blank line, and the new section goes at the end after a blank line.
  EXPECT_EQ(files::readLines(file),
            (std::vector<std::string>{"; asetukset", "[Musat]", "MusaPäällä=1", "  hz = 44100 ",
                                      "mono=abc", "musavolume=12abc", "neg=-5", "quoted=\"7\"",
                                      "empty=", "wavevolume=90", "", "[Näyttö]", "ResX=800", "",
                                      "[Säädöt]", "autosave=1"}));
  EXPECT_EQ(ini::getInt(file, "Musat", "wavevolume"), 90);
  EXPECT_EQ(ini::getInt(file, "Säädöt", "autosave"), 1);
}

TEST(IniNew, CreatesTheFileInWindows1252) {
  ScratchDir dir;
  // Only the directory exists beforehand; the file is made by the first write, starting with the
  // section header.
  dir.mkdir("Data");
  auto file = dir / "Data/setup.ini";
  ini::writeString(file, "Musat", "valikkoäänet", "1");
  ini::writeString(file, "Musat", "8bit", "0");
  EXPECT_EQ(dir.read("Data/setup.ini"), "[Musat]\r\nvalikko\xE4\xE4net=1\r\n8bit=0\r\n");
  EXPECT_EQ(ini::getInt(file, "musat", "VALIKKOÄÄNET"), 1);
}

TEST(IniNew, SetupFileLivesInData) {
  ScratchDir dir;
  dir.write("data/SETUP.INI", "[Musat]\r\nhz=22050\r\n");
  InstallDirAt install(dir.path());
  // setupFile returns the path as spelled on disk, "data/SETUP.INI", under the directory set by
  // install.
  EXPECT_EQ(ini::setupFile(), dir / "data/SETUP.INI");
  EXPECT_EQ(ini::getInt(ini::setupFile(), "Musat", "hz"), 22050);
}

TEST(IniOnce, ReadOncePerRunAndAgainOnlyAfterAWrite) {
  ScratchDir dir;
  auto file = dir.write("Data/setup.ini", "[Musat]\r\nhz=22050\r\n");
  const int before = ini::diskReads();
  for (int i = 0; i < 13; ++i) EXPECT_EQ(ini::getInt(file, "Musat", "hz"), 22050);
  // Taking the difference keeps reads from earlier tests out of the count; the 13 reads cost one
  // disk read.
  EXPECT_EQ(ini::diskReads() - before, 1);
  ini::writeString(file, "Musat", "hz", "44100");
  EXPECT_EQ(ini::getInt(file, "Musat", "hz"), 44100);
  // Another program (the settings program) replaces the file.
  files::writeLines(file, {"[Musat]", "hz=11025", "mono=1"});
  EXPECT_EQ(ini::getInt(file, "Musat", "hz"), 11025);
  EXPECT_EQ(ini::getInt(file, "Musat", "mono"), 1);
}

TEST(IniOnce, AnUnreadableFileIsOneFaultAndEveryKeyAtItsDefault) {
  ScratchDir dir;
  // A directory named like the file makes reading fail with code 75, as the check at 399 expects.
  dir.mkdir("Data/setup.ini");  // unreadable to anyone, root included
  auto file = dir / "Data/setup.ini";
  initScreens();
  resetDialogs();
  // The count is zeroed so that the 1 checked at 397 belongs to this test. The queued Yes answers
  // the one question.
  FaultHandler::get().reset();
  forms::queueAnswer("Yes");
  EXPECT_EQ(ini::getInt(file, "Säädöt", "nopeus", 1), 1);
  EXPECT_EQ(ini::getString(file, "Säädöt", "koodi", "vorka"), "vorka");
  EXPECT_EQ(ini::getInt(file, "Musat", "hz"), 0);
  // Three reads give a single fault: later reads take their defaults silently.
  EXPECT_EQ(FaultHandler::get().count(), 1);
  ASSERT_FALSE(forms::dialogLog().empty());
  EXPECT_NE(forms::dialogLog().back().prompt.find("vikanro.75"), std::string::npos);
  // Writing over a file that cannot be read would lose it: the write refuses.
  EXPECT_THROW(ini::writeString(file, "Musat", "hz", "1"), Fault);
  // The count is reset so later tests start at zero.
  FaultHandler::get().reset();
}
