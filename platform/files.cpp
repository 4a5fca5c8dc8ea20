/*
 * Maps the game's design paths onto the installation folder and the player's data folder, matching
 * each component regardless of case, and reads and writes whole files. resolve() splits a path and
 * resolveIn() walks it component by component with matchEntry(); "Data" paths go to the player's
 * folder unless they name shipped content the player has no copy of. Text is converted between
 * Windows-1252 on disk and UTF-8 in memory by the small UTF-8 decoder and encoder. Writes go to a
 * hidden temporary in the same folder that is renamed into place, and removeStaleTemporaries()
 * clears what an interrupted write left behind.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/Fault.h"
#include "platform/WriteBatch.h"

namespace files {

// ---- UTF-8 ------------------------------------------------------------------

namespace {
namespace utf8 {
// The code point starting at text[i]; len is its length in bytes, 0 when the
// bytes there are not well-formed UTF-8 (overlong forms and surrogates too).
char32_t decode(std::string_view text, std::size_t i, std::size_t& len) {
  len = 0;
  unsigned char b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) {
    len = 1;
    return b;
  }
  // The lead byte gives the length; a continuation byte (0x80..0xBF) as lead gets n = 0 and is
  // refused, as is a lead above 0xF4 and a sequence cut off by the end of the text.
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
  if (n == 0 || b > 0xF4 || i + n > text.size()) return 0;
  // Example: bytes C3 A4 give n = 2, cp = 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x24 = 0xE4, with
  // len 2.
  char32_t cp = b & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    unsigned char c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // kMin holds the smallest code point each length may carry, so the overlong C0 80 (cp 0 in two
  // bytes) is refused, and so are surrogates.
  if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  len = n;
  return cp;
}

void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Code points of UTF-8 text; a stray byte stands for itself.
std::u32string toCodePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
    char32_t cp = decode(text, i, len);
    if (len == 0) {
      cp = static_cast<unsigned char>(text[i]);
      len = 1;
    }
    out.push_back(cp);
  }
  return out;
}

// Well-formed UTF-8 with at least one multi-byte sequence.
bool isMultiByteText(std::string_view text) {
  bool multi = false;
  for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
    decode(text, i, len);
    if (len == 0) return false;
    // Pure ASCII is well-formed but gives false, so decodeText reads it through the Windows-1252
    // path, which leaves ASCII unchanged.
    multi = multi || len > 1;
  }
  return multi;
}
}  // namespace utf8
}  // namespace

// ---- the installation folder ----------------------------------------------

namespace {
fs::path& installDirRef() {
  static fs::path dir;
  return dir;
}
}  // namespace

void initInstallDir(int levelsUp) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // When /proc/self/exe cannot be read, the current directory stands in.
  fs::path dir = ec ? fs::current_path() : exe.parent_path();
  // The climb stops at the root, so a levelsUp larger than the depth leaves the root.
  for (int i = 0; i < levelsUp && dir.has_parent_path() && dir != dir.root_path(); ++i)
    dir = dir.parent_path();
  installDirRef() = dir;
}

void setInstallDir(const fs::path& dir) { installDirRef() = dir; }

const fs::path& installDir() {
  // An empty path means not set yet, so the first call finds the folder from the executable's
  // path.
  if (installDirRef().empty()) initInstallDir(0);
  return installDirRef();
}

// ---- names ------------------------------------------------------------------

std::string foldCase(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00C0..U+00DE (Latin-1 capitals, Ä Ö Å among them) have their small
      // letter 0x20 higher; U+00D7 is the multiplication sign.
      unsigned char d = static_cast<unsigned char>(out[i + 1]);
      // Only the second byte changes and the length stays, so sameName may compare sizes first;
      // for example C3 84 becomes C3 A4.
      if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
      // The continuation byte is skipped so it is never read as a lead byte of its own.
      ++i;
    }
  }
  return out;
}

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && foldCase(a) == foldCase(b);
}

bool isSafeName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return name.find_first_of(std::string_view("\\/:", 3)) == std::string_view::npos;
}

namespace {
// Glob match over code points so that '?' takes one letter, ä included.
bool globMatch(const std::u32string& name, const std::u32string& pat) {
  // starP and starN remember the last '*' and the name position it was tried at; on a mismatch the
  // star takes one more letter and matching resumes after it. Example: "a*c" against "abbc"
  // matches 'a', records the star at n = 1, fails 'c' against 'b' twice while starN rises to 3,
  // then matches 'c' and ends with p at the pattern's end: true.
  std::size_t n = 0, p = 0, starP = std::u32string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pat.size() && pat[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (starP != std::u32string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == U'*') ++p;
  return p == pat.size();
}
}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  // Both sides are folded before the split into code points, so the match ignores case and '?'
  // takes a two-byte ä as one letter.
  return globMatch(utf8::toCodePoints(foldCase(name)), utf8::toCodePoints(foldCase(pattern)));
}

// ---- resolution --------------------------------------------------------------

namespace {
std::vector<std::string> splitDesignPath(std::string_view designPath) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= designPath.size(); ++i) {
    if (i == designPath.size() || designPath[i] == '\\' || designPath[i] == '/') {
      std::string_view part = designPath.substr(start, i - start);
      // Empty components (from a leading or doubled separator) and "." are dropped, so "\kuvat\x"
      // and "kuvat/x" give the same parts.
      if (!part.empty() && part != ".") {
        if (part == ".." || part.find('\0') != std::string_view::npos)
          throw Fault(fault::BadFileName, std::string(designPath));
        parts.emplace_back(part);
      }
      start = i + 1;
    }
  }
  return parts;
}

// The entry of `dir` named `part` regardless of case; the exact spelling wins
// when both exist, then the first in sorted order, so the choice is stable.
// (Code must therefore spell one file one way for all its readers and writers.)
std::string matchEntry(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  // The exact spelling is checked first, so the folder is scanned only when it misses.
  if (fs::exists(dir / part, ec)) return part;
  std::string best;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (sameName(name, part) && (best.empty() || name < best)) best = name;
  }
  // With no match the given spelling is returned, so a new file is created as named.
  return best.empty() ? part : best;
}

// mkostemp's name for a file being replaced: "." + name + "." + six letters
// or digits.
bool isOurTemporary(const std::string& name) {
  // The shortest such name is nine bytes: the dot, one letter of name, a dot and six characters;
  // in ".a.txt.Ab3xY9" the dot before the suffix sits at size minus 7.
  if (name.size() < 9 || name.front() != '.') return false;
  std::size_t dot = name.size() - 7;
  if (name[dot] != '.') return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}
}  // namespace

fs::path resolveIn(const fs::path& base, std::string_view designPath) {
  fs::path path = base;
  bool onDisk = true;  // once a component is missing, the rest is kept as given
  for (const std::string& part : splitDesignPath(designPath)) {
    std::error_code ec;
    // A component is matched only inside an existing folder; once one is missing, or a file stands
    // where a folder is needed, every later component is appended as given.
    if (onDisk && fs::is_directory(path, ec)) {
      std::string found = matchEntry(path, part);
      onDisk = fs::exists(path / found, ec);
      path /= found;
    } else {
      onDisk = false;
      path /= part;
    }
  }
  return path;
}

namespace {
fs::path& dataDirRef() {
  static fs::path dir;
  return dir;
}
}  // namespace

void setDataDir(const fs::path& dir) { dataDirRef() = dir; }

fs::path dataDir() { return dataDirRef().empty() ? resolveIn(installDir(), "Data") : dataDirRef(); }

bool isShippedContent(std::string_view pathInData) {
  const std::vector<std::string> parts = splitDesignPath(pathInData);
  // Only a single component counts, so a *.txt in a subfolder of Data is always the player's.
  return parts.size() == 1 && (sameName(parts[0], "kisa") || matchesPattern(parts[0], "*.txt"));
}

fs::path resolve(std::string_view designPath) {
  const fs::path& own = dataDirRef();
  if (own.empty()) return resolveIn(installDir(), designPath);
  std::vector<std::string> parts = splitDesignPath(designPath);
  // Paths whose first component is not "Data", and all paths when no player's folder is set,
  // resolve in the installation.
  if (parts.empty() || !sameName(parts[0], "Data")) return resolveIn(installDir(), designPath);
  std::string rest;
  // rest rejoins the parts after "Data" with '/'; "Data\saves\x" gives "saves/x".
  for (std::size_t i = 1; i < parts.size(); ++i) rest += (i > 1 ? "/" : "") + parts[i];
  fs::path mine = resolveIn(own, rest);
  std::error_code ec;
  // The player's copy wins when it exists or when the path is not shipped content; the
  // installation's file is taken only when it exists, so a missing shipped name still resolves
  // into the player's folder.
  if (!isShippedContent(rest) || fs::exists(mine, ec)) return mine;
  fs::path shipped = resolveIn(installDir(), designPath);
  return fs::exists(shipped, ec) ? shipped : mine;
}

bool exists(std::string_view designPath) {
  std::error_code ec;
  return fs::exists(resolve(designPath), ec);
}

bool isDirectory(std::string_view designPath) {
  std::error_code ec;
  return fs::is_directory(resolve(designPath), ec);
}

std::vector<std::string> listFiles(std::string_view designDir, std::string_view pattern) {
  fs::path dir = resolve(designDir);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw Fault(fault::PathNotFound, dir.string(), "kansion luku");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && matchesPattern(name, pattern)) names.push_back(name);
  }
  sortNames(names);
  return names;
}

void sortNames(std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names.size());
  // Each name is folded once into its key; pairs sort by the folded key and then by the original
  // bytes, so "Abc" comes before "abc".
  for (std::string& n : names) keyed.emplace_back(foldCase(n), std::move(n));
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < keyed.size(); ++i) names[i] = std::move(keyed[i].second);
}

int removeStaleTemporaries(std::string_view designDir) {
  fs::path dir = resolve(designDir);
  finishInterruptedBatch(dir);  // its temporaries are the new files of a whole set
  std::error_code ec;
  // Entries are gathered first and removed after the scan, so the folder does not change while it
  // is iterated.
  std::vector<fs::path> stale;
  // When the folder cannot be opened the error code is set, the iteration yields nothing and the
  // count stays 0.
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file(ec) && isOurTemporary(entry.path().filename().string()))
      stale.push_back(entry.path());
  int removed = 0;
  for (const fs::path& p : stale) removed += fs::remove(p, ec) ? 1 : 0;
  return removed;
}

// ---- encoding ----------------------------------------------------------------

namespace {
// Code points of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves
// undefined map to the C1 control of the same value, so every byte survives a
// round trip.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int cp1252Byte(char32_t cp) {
  // Bytes below 0x80 and 0xA0..0xFF map to the code point of the same value; only 0x80..0x9F need
  // the table, whose index plus 0x80 is the byte.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  return -1;
}
}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out.push_back(ch);
    else
      utf8::append(out, b < 0xA0 ? kHigh[b - 0x80] : b);
  }
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t len = 0;
    char32_t cp = utf8::decode(text, i, len);
    if (len == 0) {
      // Not UTF-8 at all: the byte is kept, so text that never was decoded
      // goes back to disk unchanged.
      out.push_back(text[i++]);
      continue;
    }
    int b = cp1252Byte(cp);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
    i += len;
  }
  return out;
}

bool isOneCp1252Line(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  // The round trip differs when any character became '?', or when a stray non-UTF-8 byte was kept
  // and then read back as a Windows-1252 letter.
  return cp1252ToUtf8(utf8ToCp1252(text)) == text;
}

std::string decodeText(std::string_view bytes) {
  if (utf8::isMultiByteText(bytes)) {
    // A file of ASCII that starts with a byte-order mark still holds the mark's multi-byte
    // sequence, so it takes this path.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
  }
  return cp1252ToUtf8(bytes);
}

// ---- whole-file reads and writes --------------------------------------------

namespace {
[[noreturn]] void throwMissing(const fs::path& path) {
  std::error_code ec;
  fs::path parent = path.parent_path();
  // A path with no folder part counts as having its folder, giving FileNotFound.
  bool folderThere = parent.empty() || fs::is_directory(parent, ec);
  throw Fault(folderThere ? fault::FileNotFound : fault::PathNotFound, path.string(), "luku");
}


// Closes the descriptor when the scope ends, a thrown Fault included; a negative fd is left alone.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

mode_t replacementMode(const fs::path& path) {
  // The umask can only be read by setting it, so it is set to 0 and put straight back.
  mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t usual = 0666 & ~mask;
  // The path itself, never a link's target: the rename replaces the link.
  struct stat st;
  // Example: with umask 022, usual is 0644; a file at 0755 gets 0644, one at 0600 keeps 0600, and
  // a link or missing file gets 0644.
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & usual;
  return usual;
}

// A limit one byte over kMaxFileSize lets the check inside the loop catch a file that grows past
// the maximum while it is read.
std::string readBytes(const fs::path& path) { return readBytes(path, kMaxFileSize + 1); }

std::string readBytes(const fs::path& path, std::size_t limit) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; whatever is not a
  // regular file is refused before a byte is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) throwMissing(path);
    throw Fault(fault::PathFileAccess, path.string(), "luku");
  }
  FdCloser closer{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0) throw Fault(fault::PathFileAccess, path.string(), "luku");
  if (S_ISDIR(st.st_mode)) throw Fault(fault::PathFileAccess, path.string(), "luku");
  if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > kMaxFileSize)
    throw Fault(fault::BadFileName, path.string(), "luku");
  std::string data;
  // The reserve takes the smaller of the stated size and the limit, so a short header read does
  // not allocate room for the whole file.
  data.reserve(std::min(static_cast<std::size_t>(st.st_size), limit));
  char buf[65536];
  while (data.size() < limit) {
    // Each read asks for at most the buffer and never past the limit; EINTR retries, and zero ends
    // the file.
    ssize_t got = ::read(fd, buf, std::min(sizeof buf, limit - data.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Fault(fault::PathFileAccess, path.string(), "luku");
    if (got == 0) break;
    data.append(buf, static_cast<std::size_t>(got));
    // A file that grows while it is read is held to the same limit.
    if (data.size() > kMaxFileSize) throw Fault(fault::BadFileName, path.string(), "luku");
  }
  return data;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      // CR LF counts as one line end, so "a\r\nb" gives two lines, while "a\r\r\nb" gives "a", ""
      // and "b".
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // Only a non-empty last piece is added, so a trailing line end adds no empty line and an empty
  // text gives none.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> readLines(const fs::path& path) {
  return splitLines(decodeText(readBytes(path)));
}

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += utf8ToCp1252(line);
    bytes += "\r\n";
  }
  writeBytes(path, bytes);
}

Fault writeFault(const fs::path& path, int err) {
  std::string folder = path.parent_path().string();
  if (folder.empty()) folder = ".";
  if (err == ENOSPC || err == EDQUOT || err == EFBIG) return Fault(fault::DiskFull, folder, "kirjoitus");
  if (err == EACCES || err == EPERM || err == EROFS) return Fault(fault::PermissionDenied, folder, "kirjoitus");
  return Fault(fault::PathFileAccess, path.string(), "kirjoitus");
}

void writeBytes(const fs::path& path, std::string_view bytes) {
  fs::path dir = path.parent_path();
  std::error_code ec;
  if (!dir.empty() && !fs::is_directory(dir, ec)) throw Fault(fault::PathNotFound, dir.string(), "kirjoitus");
  if (fs::is_directory(path, ec)) throw Fault(fault::PathFileAccess, path.string(), "kirjoitus");
  // The temporary lies in the same folder so rename() replaces within one file system; mkostemp
  // fills the six X with unique characters, the form isOurTemporary recognises.
  std::string tmp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) throw writeFault(path, errno);
  int err = 0;
  {
    FdCloser closer{fd};
    std::size_t done = 0;
    while (!err && done < bytes.size()) {
      ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (put < 0 && errno == EINTR) continue;
      // A write of zero bytes is taken as a full disk, so the loop cannot spin forever.
      if (put < 0) err = errno;
      else if (put == 0) err = ENOSPC;
      else done += static_cast<std::size_t>(put);
    }
    // Permissions are set and the data flushed before the rename, so the name never points at a
    // file whose contents are not yet stored.
    if (!err && (::fchmod(fd, replacementMode(path)) != 0 || ::fsync(fd) != 0)) err = errno;
  }
  // The descriptor was closed at the end of the block; on any failure the temporary is unlinked so
  // no stray file remains.
  if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    throw writeFault(path, err);
  }
  // Flushing the folder makes the rename itself durable; a folder that cannot be opened is skipped
  // without a fault.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace files
