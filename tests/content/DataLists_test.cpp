// The installation's text files: catalogues in the game's code page with
// CR LF lines, the venues, the sound and career-number files, the display
// lists, the options file, and the folders the career writes into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/Catalogues.h"
#include "common/FaultHandler.h"
#include "common/Ini.h"
#include "common/PrintFormReader.h"
#include "tests/content/Installed.h"

namespace fs = std::filesystem;

namespace {
// Reads the file whole and in binary, so CR LF pairs and single code-page bytes reach the checks
// unchanged; a file that cannot be opened gives an empty string.
std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(DataLists, CataloguesHoldEveryKnownNameInOrderInTheGamesCodePage) {
  // Walks every part class k from 0 to OsaLuokkia - 1, each with its own catalogue file.
  for (int k = 0; k < OsaLuokkia; ++k) {
    SCOPED_TRACE(osaLuokat[k].luettelo);
    fs::path p = installed::file(luettelonPolku(k));
    std::string raw = bytes(p);
    ASSERT_FALSE(raw.empty());
    // Passes only when the first LF directly follows a CR, so only the first line end is checked;
    // a file with no line end fails because npos + 1 wraps to 0.
    EXPECT_EQ(raw.find('\n'), raw.find("\r\n") + 1) << "CR LF line ends";
    // Scans the whole file for this one byte value.
    EXPECT_EQ(raw.find("\xC3"), std::string::npos) << "no UTF-8: the code page is Windows-1252";
    auto lines = files::readLines(p);
    // Compares the whole vector, so a missing, extra or reordered name fails as well.
    EXPECT_EQ(lines, tunnetutOsat(k));
    // The catalogue must hold at least as many lines as the class's editoriMax value.
    EXPECT_GE(static_cast<int>(lines.size()), osaLuokat[k].editoriMax);
  }
  // This catalogue is checked by bytes as well, for a word whose letter must be stored as one byte
  // and not as a multi-byte sequence.
  EXPECT_NE(bytes(installed::file("Data\\perä.txt")).find("pitk\xE4"), std::string::npos)
      << "ä as the single byte E4";
}

TEST(DataLists, VenuesSoundFileAndCareerNumber) {
  auto venues = files::readLines(installed::file("Data\\kisapaikat.txt"));
  // Checks only the first six venue lines; any further lines may be empty.
  ASSERT_GE(venues.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(venues[i].empty());
  Guard strict = Guard::rethrowing();
  printform::Reader sound(installed::file("data\\äänet.dat"), strict);
  // The start values are ones the checks reject (false, 0, -1), so a field the reader leaves
  // untouched fails its check.
  bool music = false;
  int volume = 0, careerNumber = -1;
  // The reads follow the file's field order: a truth value, two skipped, then a whole number.
  sound.truth(music);
  sound.skip(2);
  sound.whole(volume);
  EXPECT_TRUE(music);
  EXPECT_GT(volume, 0);
  // The sound file must be exactly five lines long, not only long enough for the fields read here.
  EXPECT_EQ(sound.lineCount(), 5u);
  printform::Reader number(installed::file("data\\tilannenro.dat"), strict);
  number.whole(careerNumber);
  EXPECT_GE(careerNumber, 0);
}

TEST(DataLists, DisplayListsEndWithTheirEmptyLine) {
  for (const char* name : {"Data\\NäytönTarkkuus.txt", "Data\\NäytönHerzit.txt", "Data\\NäytönVärit.txt"}) {
    SCOPED_TRACE(name);
    auto lines = files::readLines(installed::file(name));
    // At least three lines: two or more entries plus the closing empty line.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "");
    // Only the last line may be empty, so a blank line inside the list fails.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_FALSE(lines[i].empty());
  }
  auto resolutions = files::readLines(installed::file("Data\\NäytönTarkkuus.txt"));
  EXPECT_NE(std::find(resolutions.begin(), resolutions.end(), "800x600"), resolutions.end());
}

TEST(DataLists, OptionsSuitAModernDesktop) {
  fs::path ini = installed::file("Data\\setup.ini");
  struct Key {
    const char* section;
    const char* key;
    int value;
  };
  // Each key is read with a default of -1, which matches none of the expected values, so a missing
  // section or key fails instead of passing.
  for (Key k : {Key{"Musat", "MusaPäällä", 1}, {"Musat", "TehostePäällä", 1}, {"Musat", "valikkoäänet", 1},
                {"Musat", "hz", 44100}, {"Musat", "8bit", 1}, {"Musat", "mono", 0}, {"Näyttö", "ResoPäällä", 0},
                {"Näyttö", "syvyys", 0}, {"Näyttö", "virkistys", 0}}) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(ini::getInt(ini, k.section, k.key, -1), k.value);
  }
  // These two only need to be positive, so any volume or scroll setting above zero passes.
  EXPECT_GT(ini::getInt(ini, "Musat", "musavolume"), 0);
  EXPECT_GT(ini::getInt(ini, "Säädöt", "scrollaus"), 0);
}

TEST(DataLists, TheCareersFoldersExist) {
  for (const char* folder : {"Data\\nimet", "Data\\tilanteet", "Data\\talli"})
    EXPECT_TRUE(fs::is_directory(installed::file(folder))) << folder;
}

// The page the fault dialog names is shipped, and explains every code the
// handler can show with the handler's own texts.
TEST(DataLists, TheHelpPageExplainsEveryFaultCode) {
  // Opened under the installation root by its exact name, without the case-insensitive lookup that
  // installed::file does.
  const std::string page = bytes(installed::game() / "ohjeita.htm");
  ASSERT_FALSE(page.empty());
  // Unlike the catalogues, this page must declare UTF-8.
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  for (int code : {5, 6, 7, 9, 11, 13, 52, 53, 62, 75, 76, 380, 481}) {
    SCOPED_TRACE(code);
    // Each code must appear as a whole table row built from Fault::describe, for example
    // "<td>53</td><td>" + Fault::describe(53) + "</td>", so the page and the handler cannot drift
    // apart.
    EXPECT_NE(page.find("<td>" + std::to_string(code) + "</td><td>" + Fault::describe(code) + "</td>"),
              std::string::npos);
  }
  EXPECT_NE(page.find(FaultHandler::advice(fault::FileNotFound)), std::string::npos);
  // The text that advice returns for code 0 must not appear anywhere on the page.
  EXPECT_EQ(page.find(FaultHandler::advice(0)), std::string::npos) << "every code gets something to try";
}
