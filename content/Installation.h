#pragma once
// The installation folder being filled: every generated file goes through
// here, named the way the game names it ('/'-separated, UTF-8, folders made
// as needed), and is counted by kind for the generator's report.
#include <array>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace content {

enum class Kind { Picture, Sound, Music, Car, Text, Folder, Count };

class Installation {
 public:
  Installation(std::filesystem::path root, std::uint64_t seed);

  const std::filesystem::path& root() const { return root_; }
  std::uint64_t seed() const { return seed_; }

  // Raw bytes, replacing any older file of that name.
  void write(std::string_view relPath, std::string_view bytes, Kind kind);
  // A text file of the game: Windows-1252, every line ended by CR LF.
  void writeLines(std::string_view relPath, const std::vector<std::string>& lines,
                  Kind kind = Kind::Text);
  void folder(std::string_view relPath);

  int count(Kind kind) const;

 private:
  std::filesystem::path pathOf(std::string_view relPath) const;
  void note(Kind kind);

  std::filesystem::path root_;
  std::uint64_t seed_;
  mutable std::mutex mutex_;
  std::array<int, static_cast<int>(Kind::Count)> counts_{};
};

}  // namespace content
