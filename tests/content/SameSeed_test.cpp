// The generator writes the same bytes for the same seed: two runs into two
// fresh folders give identical installations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// Maps each path, relative to root, to its bytes; folders are stored with a trailing "/" and no
// content, so empty folders must match too; std::map keeps the names sorted.
std::map<std::string, std::string> contents(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    std::string rel = fs::relative(e.path(), root).string();
    if (e.is_directory()) {
      files[rel + "/"] = "";
      continue;
    }
    std::ifstream in(e.path(), std::ios::binary);
    files[rel] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

int generate(const fs::path& dir, const std::string& seed) {
  // The folder is wrapped in single quotes for the shell; an empty seed leaves out --seed.
  std::string command = std::string(PELVANTO2_BUILD_DIR) + "/bin/content_generator '" + dir.string() + "'";
  if (!seed.empty()) command += " --seed " + seed;
  // Standard output is thrown away; the shell's exit status is returned, and 0 means success.
  return std::system((command + " > /dev/null").c_str());
}

}  // namespace

TEST(SameSeed, TwoRunsWriteTheSameBytes) {
  ScratchDir first, second;
  ASSERT_EQ(generate(first.path(), "12345"), 0);
  ASSERT_EQ(generate(second.path(), "12345"), 0);
  auto a = contents(first.path()), b = contents(second.path());
  // More than 400 entries, so two empty or failed runs cannot compare equal.
  ASSERT_GT(a.size(), 400u);
  // Equal sizes, together with every name of a being found in b, mean both trees hold the same set
  // of names.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    auto other = b.find(name);
    ASSERT_NE(other, b.end()) << name;
    EXPECT_TRUE(bytes == other->second) << name << " differs";
  }
}
