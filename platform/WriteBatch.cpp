#include "platform/WriteBatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/Fault.h"
#include "platform/files.h"

namespace files {
namespace {

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put == 0) errno = ENOSPC;  // nothing written: the disk took no more
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

constexpr const char* ListName = ".kesken";

void flushFolder(const std::filesystem::path& dir) {
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// A name the list may hold: a file of the folder itself.
bool plainName(const std::string& n) {
  return !n.empty() && n != "." && n != ".." && n.find('/') == std::string::npos;
}

}  // namespace

int finishInterruptedBatch(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const fs::path list = dir / ListName;
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(list, ec))) return 0;
  std::string text;
  try {
    text = readBytes(list, 1 << 20);
  } catch (const Fault&) {
    return 0;
  }
  int renamed = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string tmp = line.substr(0, tab), target = line.substr(tab + 1);
    // Only "." + target + ".XXXXXX", as the batch names its temporaries.
    if (!plainName(tmp) || !plainName(target) || tmp.size() != target.size() + 8 ||
        tmp.rfind("." + target + ".", 0) != 0)
      continue;
    if (fs::is_regular_file(fs::symlink_status(dir / tmp, ec)) &&
        ::rename((dir / tmp).c_str(), (dir / target).c_str()) == 0)
      ++renamed;
  }
  flushFolder(dir);
  fs::remove(list, ec);
  return renamed;
}

WriteBatch::~WriteBatch() {
  for (const Pending& p : pending_) {
    ::close(p.fd);
    ::unlink(p.tmp.c_str());
  }
}

void WriteBatch::add(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  namespace fs = std::filesystem;
  const fs::path dir = path.parent_path();
  std::error_code ec;
  if (!dir.empty() && !fs::is_directory(dir, ec)) throw Fault(fault::PathNotFound, dir.string(), "kirjoitus");
  if (fs::is_directory(path, ec)) throw Fault(fault::PathFileAccess, path.string(), "kirjoitus");
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += utf8ToCp1252(line);
    bytes += "\r\n";
  }
  std::string tmp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) throw writeFault(path, errno);
  if (!writeAll(fd, bytes) || ::fchmod(fd, replacementMode(path)) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    throw writeFault(path, err);
  }
  pending_.push_back({path, std::move(tmp), fd});
}

void WriteBatch::commit() {
  std::vector<Pending> all;
  all.swap(pending_);
  std::optional<Fault> failed;
  std::set<std::filesystem::path> dirs;
  // Every file's data reaches the disk before any name points at it.
  // Start every file's write-back at once, then wait for each: the disk
  // gets the whole set in one go instead of one file per round trip.
  for (const Pending& p : all) ::sync_file_range(p.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  std::vector<int> errors;
  for (const Pending& p : all) {
    errors.push_back(::fsync(p.fd) == 0 ? 0 : errno);
    ::close(p.fd);
  }
  // The renames of each folder, listed before the first of them: from here
  // on the new set is whole on the disk and the next start finishes it.
  std::map<std::filesystem::path, std::pair<int, std::string>> lists;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (errors[i]) continue;
    auto& [count, text] = lists[all[i].path.parent_path()];
    ++count;
    text += std::filesystem::path(all[i].tmp).filename().string() + "\t" + all[i].path.filename().string() + "\n";
  }
  for (auto it = lists.begin(); it != lists.end();) {
    bool written = it->second.first > 1;  // a single file is replaced whole by its rename
    if (written) {
      try {
        writeBytes(it->first / ListName, it->second.second);
      } catch (const Fault&) {
        written = false;  // without the list each file is still replaced whole, as before
      }
    }
    it = written ? std::next(it) : lists.erase(it);
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Pending& p = all[i];
    if (!errors[i] && ::rename(p.tmp.c_str(), p.path.c_str()) != 0) errors[i] = errno;
    if (errors[i]) {
      ::unlink(p.tmp.c_str());
      if (!failed) failed = writeFault(p.path, errors[i]);
      continue;
    }
    dirs.insert(p.path.parent_path());
  }
  for (const auto& dir : dirs) flushFolder(dir);
  // A list whose removal never reaches the disk names temporaries that are
  // gone: finishing it renames nothing.
  for (const auto& [dir, list] : lists) ::unlink((dir / ListName).c_str());
  if (failed) throw *failed;
}

}  // namespace files
