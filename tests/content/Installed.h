#pragma once
// The generated installation under test, and ways to look into its files.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace installed {

inline const std::filesystem::path& game() {
  static const std::filesystem::path dir = PELVANTO2_GAME_DIR;
  return dir;
}

// A file named as the game names it ("kuvat\osat\perä.jpg"), found without
// regard to letter case.
inline std::filesystem::path file(std::string_view designPath) { return files::resolveIn(game(), designPath); }

}  // namespace installed
