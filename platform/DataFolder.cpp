#include "platform/DataFolder.h"

#include <cerrno>
#include <system_error>

#include "platform/Fault.h"
#include "platform/files.h"

namespace datafolder {

fs::path forUser(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && *xdgDataHome == '/') return fs::path(xdgDataHome) / "pelvanto2";
  if (home && *home == '/') return fs::path(home) / ".local" / "share" / "pelvanto2";
  return {};
}

bool portableMarker(const fs::path& installDir) {
  std::error_code ec;
  return fs::exists(installDir / "portable", ec);
}

namespace {
// What a running game leaves in Data that is no default: the exchange files,
// the lock, the log and the safe writer's hidden halves.
bool leftByARun(const fs::path& rel) {
  const std::string name = rel.filename().string();
  return name.empty() || name[0] == '.' || files::matchesPattern(name, "*.tmp") ||
         files::matchesPattern(name, "*.lock") || files::sameName(name, "pelvanto2.log");
}

void makeFolder(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) throw files::writeFault(dir / ".", ec.value());
}
}  // namespace

void prepare(const fs::path& folder, const fs::path& installData) {
  makeFolder(folder);
  // A folder that exists but takes no files says so now, before any screen.
  const fs::path probe = folder / ".kirjoitustesti";
  files::writeBytes(probe, "");
  std::error_code ec;
  fs::remove(probe, ec);

  fs::recursive_directory_iterator it(installData, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path rel = fs::relative(it->path(), installData, ec);
    if (ec || files::isShippedContent(rel.generic_string()) || leftByARun(rel)) {
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    const fs::path mine = files::resolveIn(folder, rel.generic_string());
    if (it->is_directory(ec)) {
      makeFolder(mine);
    } else if (it->is_regular_file(ec) && !fs::exists(mine, ec)) {
      std::string bytes;
      try {
        bytes = files::readBytes(it->path());
      } catch (const Fault&) {
        continue;  // an unreadable default stays behind; the program's own faults name it
      }
      files::writeBytes(mine, bytes);
    }
  }
}

std::vector<std::string> handOver() { return {"--data", files::dataDir().string()}; }

}  // namespace datafolder
