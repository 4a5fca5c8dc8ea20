#include "common/Ini.h"

#include <cstdint>
#include <optional>
#include <vector>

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
  return trimmed(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// Key and value of a "key=value" line.
bool splitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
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
    if (splitEntry(lines[i], k, v) && files::sameName(k, key)) return i;
  }
  return std::nullopt;
}

Lines readIfThere(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  return files::readLines(file);
}

std::optional<std::string> lookup(const std::filesystem::path& file, std::string_view section,
                                  std::string_view key) {
  Lines lines = readIfThere(file);
  auto span = findSection(lines, section);
  if (!span) return std::nullopt;
  auto at = findKey(lines, *span, key);
  if (!at) return std::nullopt;
  std::string_view k, v;
  splitEntry(lines[*at], k, v);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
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
  std::uint32_t n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') break;
    n = n * 10u + static_cast<std::uint32_t>(c - '0');
  }
  if (neg) n = 0u - n;
  return static_cast<int>(n);
}

}  // namespace

int getInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
           int def) {
  auto value = lookup(file, section, key);
  if (!value || value->empty()) return def;
  return leadingInt(*value);
}

std::string getString(const std::filesystem::path& file, std::string_view section,
                      std::string_view key, std::string_view def) {
  auto value = lookup(file, section, key);
  return value ? *value : std::string(def);
}

void writeString(const std::filesystem::path& file, std::string_view section,
                 std::string_view key, std::string_view value) {
  Lines lines = readIfThere(file);
  std::string entry = std::string(key) + "=" + std::string(value);
  if (auto span = findSection(lines, section)) {
    if (auto at = findKey(lines, *span, key)) {
      std::string_view k, v;
      splitEntry(lines[*at], k, v);
      lines[*at] = std::string(k) + "=" + std::string(value);
    } else {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(span->end), entry);
    }
  } else {
    if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
  }
  files::writeLines(file, lines);
}

std::filesystem::path setupFile() { return files::resolve("Data\\setup.ini"); }

}  // namespace ini
