/*
 * Reads and edits profile files kept as lines of text. The helpers find a section's span and a
 * key's line by name, compared without regard to case through files::sameName. Profile reads
 * values and edits its lines in place, so every untouched line survives a write. File-level reads
 * go through profileOf, which caches one Profile per path and rereads only when the file's stat
 * stamp changes. writeString drops the cached entry, rereads the file without a guard, edits it
 * and writes it back.
 */
#include "common/Ini.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>

#include "common/Guard.h"
#include "platform/files.h"

namespace ini {

namespace {

using Lines = std::vector<std::string>;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The section name of a "[name]" line.
std::optional<std::string_view> sectionName(std::string_view line) {
  std::string_view t = trimmed(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  std::size_t close = t.find(']');
  // A header without ']' takes the rest of the line as its name: "[abc" names "abc". For "[abc]",
  // close is 4, so close - 1 = 3 characters are taken from index 1.
  return trimmed(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// Key and value of a "key=value" line.
bool splitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
  // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimmed(line.substr(0, eq));
  value = trimmed(line.substr(eq + 1));
  return true;
}

// Where a section's lines lie: its header line and the line after its last entry.
struct Span {
  std::size_t header = 0, end = 0;
};

std::optional<Span> findSection(const Lines& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = sectionName(lines[i]);
    if (!name || !files::sameName(*name, section)) continue;
    // end stops after the last non-blank line before the next header. Blank lines that trail a
    // section therefore stay after any entry set() inserts there.
    Span span{i, i + 1};
    for (std::size_t j = i + 1; j < lines.size() && !sectionName(lines[j]); ++j)
      if (!trimmed(lines[j]).empty()) span.end = j + 1;
    return span;
  }
  return std::nullopt;
}

std::optional<std::size_t> findKey(const Lines& lines, const Span& span, std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    std::string_view k, v;
    // The first matching key in the section wins; a later duplicate is never read or updated.
    if (splitEntry(lines[i], k, v) && files::sameName(k, key)) return i;
  }
  return std::nullopt;
}

// Leading blanks, an optional sign and the digits that follow; the rest is
// ignored. Wraps at 32 bits like the platform's own conversion.
int leadingInt(std::string_view v) {
  v = trimmed(v);
  bool neg = false;
  if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
    neg = v.front() == '-';
    v.remove_prefix(1);
  }
  // Unsigned arithmetic wraps instead of overflowing. 0u - n followed by the cast to int gives the
  // two's-complement value, as C++20 defines: "-5" becomes 4294967291, then -5. Digits stop at the
  // first other character, so "12abc" is 12.
  std::uint32_t n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') break;
    n = n * 10u + static_cast<std::uint32_t>(c - '0');
  }
  if (neg) n = 0u - n;
  return static_cast<int>(n);
}

// What identifies one version of a file on disk; a file replaced by another
// program gets another inode, size or change time.
struct Stamp {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  std::int64_t mtime = 0, ctime = 0;
  bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const std::filesystem::path& file) {
  struct stat st;
  // A file that cannot be stat'd gets the all-default stamp. A missing file therefore keeps
  // matching its cached empty profile until the file appears.
  if (::stat(file.c_str(), &st) != 0) return {};
  return {true,
          st.st_dev,
          st.st_ino,
          st.st_size,
          st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
          st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

struct Cached {
  Stamp stamp;
  Profile profile;
};

std::map<std::filesystem::path, Cached>& cache() {
  static std::map<std::filesystem::path, Cached> c;
  return c;
}

int& diskReadCount() {
  static int n = 0;
  return n;
}

Lines readIfThere(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file reads as no lines, and no disk read is counted for it.
  if (!std::filesystem::exists(file, ec)) return {};
  ++diskReadCount();
  return files::readLines(file);
}

// The file's profile, read from disk only when it changed since the last read.
// A read that fails goes to the fault handler and leaves the profile empty.
const Profile& profileOf(const std::filesystem::path& file) {
  Stamp now = stampOf(file);
  auto it = cache().find(file);
  if (it != cache().end() && it->second.stamp == now) return it->second.profile;
  Cached fresh{now, {}};
  // A failing read goes to the program's fault handler. The stamp is still cached, so the failure
  // is reported once and that version of the file then reads as empty.
  Guard().step([&] { fresh.profile = Profile(readIfThere(file)); });
  // The returned reference points into the static map. It stays valid only until writeString
  // erases this path or a later reread replaces its entry.
  return (cache()[file] = std::move(fresh)).profile;
}

}  // namespace

std::optional<std::string> Profile::value(std::string_view section, std::string_view key) const {
  auto span = findSection(lines_, section);
  if (!span) return std::nullopt;
  auto at = findKey(lines_, *span, key);
  if (!at) return std::nullopt;
  std::string_view k, v;
  splitEntry(lines_[*at], k, v);
  // A matching pair of either quote kind is removed: "'a b'" becomes "a b". A lone quote or a
  // mismatched pair stays in the value.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

int Profile::getInt(std::string_view section, std::string_view key, int def) const {
  auto v = value(section, key);
  // An empty value gives def, just as a missing key does; a non-numeric value gives 0 through
  // leadingInt.
  if (!v || v->empty()) return def;
  return leadingInt(*v);
}

void Profile::set(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry = std::string(key) + "=" + std::string(value);
  if (auto span = findSection(lines_, section)) {
    if (auto at = findKey(lines_, *span, key)) {
      std::string_view k, v;
      splitEntry(lines_[*at], k, v);
      // The key keeps its existing spelling, and the spacing around '=' is dropped.
      lines_[*at] = std::string(k) + "=" + std::string(value);
    } else {
      // Inserting at span->end puts the new entry right after the section's last non-blank line.
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(span->end), entry);
    }
  } else {
    // A new section is separated by one blank line from non-blank content above it.
    if (!lines_.empty() && !trimmed(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(entry);
  }
}

int getInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
           int def) {
  return profileOf(file).getInt(section, key, def);
}

std::string getString(const std::filesystem::path& file, std::string_view section,
                      std::string_view key, std::string_view def) {
  auto value = profileOf(file).value(section, key);
  return value ? *value : std::string(def);
}

void writeString(const std::filesystem::path& file, std::string_view section,
                 std::string_view key, std::string_view value) {
  // Erasing first forces the next read to reload the file, even if the new file's stamp matches
  // the old one.
  cache().erase(file);
  // No guard here: a read that throws stops the write before anything is changed.
  Profile profile(readIfThere(file));
  profile.set(section, key, value);
  files::writeLines(file, profile.lines());
}

int diskReads() { return diskReadCount(); }

std::filesystem::path setupFile() { return files::resolve("Data\\setup.ini"); }

}  // namespace ini
