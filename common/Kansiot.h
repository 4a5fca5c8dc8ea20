#pragma once
// Folder browsing for the drive and folder lists of the tools (the settings
// program's mp3 folder, the editor's pictures).
#include <filesystem>
#include <string>
#include <vector>

namespace kansiot {

// The sub-folders of a folder, sorted without regard to case; hidden ones
// (starting with '.') are left out. Throws Fault 76 when the folder cannot
// be read.
std::vector<std::string> alikansiot(const std::filesystem::path& kansio);

}  // namespace kansiot
