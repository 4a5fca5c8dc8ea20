#pragma once
// The game's language as the options file keeps it: key "kieli" of section
// "Säädöt" of Data\setup.ini, the position in the settings program's list
// (0 Suomi, 1 Englanti, 2 Ruotsi). A file without the key (the first run)
// takes the language the environment asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); a value that is no language or whose catalogue is not
// installed shows the game in Finnish.
#include <filesystem>

#include "platform/Kieli.h"

namespace kielivalinta {

inline constexpr const char* Osio = "Säädöt";
inline constexpr const char* Avain = "kieli";

kieli::Kieli lue(const std::filesystem::path& setup);
// Every program at its start: the stored language into use.
void otaKäyttöön();

}  // namespace kielivalinta
