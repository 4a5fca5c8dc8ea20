#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files.h"

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelvanto2-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view rel) const { return path_ / rel; }

  // Writes raw bytes to a file under the folder, making its folders first.
  std::filesystem::path write(std::string_view rel, std::string_view bytes) const {
    std::filesystem::path p = path_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
  }
  std::filesystem::path mkdir(std::string_view rel) const {
    std::filesystem::path p = path_ / rel;
    std::filesystem::create_directories(p);
    return p;
  }
  // Raw bytes of a file under the folder ("" when it is missing).
  std::string read(std::string_view rel) const {
    std::ifstream in(path_ / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path path_;
};

// Points the installation folder at `dir` for one test and back afterwards.
class InstallDirAt {
 public:
  explicit InstallDirAt(const std::filesystem::path& dir) : old_(files::installDir()) {
    files::setInstallDir(dir);
  }
  ~InstallDirAt() { files::setInstallDir(old_); }
  InstallDirAt(const InstallDirAt&) = delete;
  InstallDirAt& operator=(const InstallDirAt&) = delete;

 private:
  std::filesystem::path old_;
};
