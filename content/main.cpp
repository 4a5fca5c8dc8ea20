// content_generator <game dir> [--seed N]
// Writes the installation's content (pictures, sounds, music, car park,
// catalogues, data lists) into the game folder and prints what it made.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/Generator.h"
#include "content/Rng.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <game dir> [--seed N]\n", argv[0]);
    return 2;
  }
  std::uint64_t seed = content::kDefaultSeed;
  for (int i = 2; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 0);

  auto start = std::chrono::steady_clock::now();
  content::Installation inst(argv[1], seed);
  try {
    content::generateAll(inst, 2);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content_generator: %s\n", e.what());
    return 1;
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  using content::Kind;
  std::printf(
      "content: %d pictures, %d cars, %d sounds, %d music files, %d text files, %d folders "
      "in %.2f s\n",
      inst.count(Kind::Picture), inst.count(Kind::Car), inst.count(Kind::Sound),
      inst.count(Kind::Music), inst.count(Kind::Text), inst.count(Kind::Folder), seconds);
  return 0;
}
