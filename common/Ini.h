#pragma once
// The options file (Data\setup.ini) read and written the way the programs
// expect of a Windows profile file: sections and keys match without regard
// to case (ä/ö/å included), integer reads give the default when the key is
// missing and 0 when its value is not a number (leading digits count:
// "12abc" is 12), and a write keeps every other line of the file as it was.
// The file is Windows-1252 with CR LF lines.
//
// Reads never fail: a file that cannot be read is handed to the fault
// handler once and then reads as if it were empty (every key at its
// default). A file is read once and kept until it changes on disk (another
// program wrote it) or is written through writeString.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

// The lines of one profile file in memory; the parsing rules above.
class Profile {
 public:
  Profile() = default;
  explicit Profile(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The value of a key, quotes around it removed; nullopt when missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  int getInt(std::string_view section, std::string_view key, int def = 0) const;
  // Creates the section or the key as needed; every other line stays.
  void set(std::string_view section, std::string_view key, std::string_view value);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

int getInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
           int def = 0);
std::string getString(const std::filesystem::path& file, std::string_view section,
                      std::string_view key, std::string_view def = {});
// Creates the file, the section or the key as needed. A file that exists but
// cannot be read is not overwritten: the read's fault is thrown.
void writeString(const std::filesystem::path& file, std::string_view section,
                 std::string_view key, std::string_view value);

// How many times a file has been read from disk in this run (tests).
int diskReads();

// The installation's options file, Data\setup.ini.
std::filesystem::path setupFile();

}  // namespace ini
