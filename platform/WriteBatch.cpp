#include "platform/WriteBatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <set>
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

}  // namespace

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
  for (const auto& dir : dirs) {
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  if (failed) throw *failed;
}

}  // namespace files
