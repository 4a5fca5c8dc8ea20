#pragma once
// The options file (Data\setup.ini) read and written the way the programs
// expect of a Windows profile file: sections and keys match without regard
// to case (ä/ö/å included), integer reads give the default when the key is
// missing and 0 when its value is not a number (leading digits count:
// "12abc" is 12), and a write keeps every other line of the file as it was.
// The file is Windows-1252 with CR LF lines.
#include <filesystem>
#include <string>
#include <string_view>

namespace ini {

int getInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
           int def = 0);
std::string getString(const std::filesystem::path& file, std::string_view section,
                      std::string_view key, std::string_view def = {});
// Creates the file, the section or the key as needed.
void writeString(const std::filesystem::path& file, std::string_view section,
                 std::string_view key, std::string_view value);

// The installation's options file, Data\setup.ini.
std::filesystem::path setupFile();

}  // namespace ini
