/*
 * Maps '/'-separated relative names onto files under a root folder, creating missing parent
 * folders before each write, and tallies each write by Kind. The tally is the only shared state
 * and is guarded by a mutex, so note and count may run on several threads.
 */
#include "content/Installation.h"

#include "platform/files.h"

namespace content {

namespace fs = std::filesystem;

Installation::Installation(fs::path root, std::uint64_t seed) : root_(std::move(root)), seed_(seed) {
  fs::create_directories(root_);
}

fs::path Installation::pathOf(std::string_view relPath) const {
  // Building a u8string makes the bytes be read as UTF-8, so names such as 'äänet' resolve alike
  // on every platform.
  return root_ / fs::path(std::u8string(relPath.begin(), relPath.end()));
}

void Installation::write(std::string_view relPath, std::string_view bytes, Kind kind) {
  fs::path path = pathOf(relPath);
  fs::create_directories(path.parent_path());
  files::writeBytes(path, bytes);
  note(kind);
}

void Installation::writeLines(std::string_view relPath, const std::vector<std::string>& lines,
                              Kind kind) {
  fs::path path = pathOf(relPath);
  fs::create_directories(path.parent_path());
  files::writeLines(path, lines);
  note(kind);
}

void Installation::folder(std::string_view relPath) {
  fs::create_directories(pathOf(relPath));
  note(Kind::Folder);
}

void Installation::note(Kind kind) {
  std::lock_guard lock(mutex_);
  ++counts_[static_cast<int>(kind)];
}

int Installation::count(Kind kind) const {
  std::lock_guard lock(mutex_);
  return counts_[static_cast<int>(kind)];
}

}  // namespace content
