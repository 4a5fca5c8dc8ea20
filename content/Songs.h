#pragma once
// The game's music: tracker modules of different moods.
#include <cstdint>
#include <string>
#include <vector>

#include "content/Xm.h"

namespace content {

struct Song {
  std::string file;  // without folder
  xm::Module module;
};

// The pieces of the Musiikki folder, each in its own mood.
int moduleSongCount();
Song moduleSong(int index, std::uint64_t seed);
// The piece rendered to the Mp3 folder.
Song mp3Song(std::uint64_t seed);

}  // namespace content
