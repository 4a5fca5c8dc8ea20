/*
 * Lists a folder's visible sub-folders for folder pickers. An unreadable folder throws
 * PathNotFound naming the folder; names starting with '.' are dropped, and the rest are sorted by
 * their case-folded form.
 */
#include "common/Kansiot.h"

#include <algorithm>

#include "platform/Fault.h"
#include "platform/files.h"

namespace kansiot {

std::vector<std::string> alikansiot(const std::filesystem::path& kansio) {
  std::error_code ec;
  std::filesystem::directory_iterator it(kansio, ec);
  if (ec) throw Fault(fault::PathNotFound, kansio.string());
  std::vector<std::string> nimet;
  for (const auto& e : it) {
    std::string nimi = e.path().filename().string();
    // An entry whose type check fails is treated as not a folder.
    if (!nimi.empty() && nimi[0] != '.' && e.is_directory(ec)) nimet.push_back(nimi);
  }
  std::sort(nimet.begin(), nimet.end(), [](const std::string& a, const std::string& b) {
    return files::foldCase(a) < files::foldCase(b);
  });
  return nimet;
}

}  // namespace kansiot
