#pragma once
// Several text files replaced together: each is written to a temporary name
// in its folder first, then all are flushed, renamed over their old files
// and their folders flushed once. Every file is still replaced whole or not
// at all, but a set of files (the 28 rosters of a new career) pays for one
// round of flushes instead of one per file.
//
// The set is replaced whole too: once every new file is on the disk, a list
// of the renames (".kesken" in the folder) is written before the first of
// them and removed after the last. A program killed in between leaves the
// list, and the next start finishes the renames (finishInterruptedBatch),
// so a series' four roster files never mix two race days.
#include <filesystem>
#include <string>
#include <vector>

namespace files {

class WriteBatch {
 public:
  WriteBatch() = default;
  ~WriteBatch();  // temporary files never committed are removed
  WriteBatch(const WriteBatch&) = delete;
  WriteBatch& operator=(const WriteBatch&) = delete;

  // The lines as writeLines writes them, to the file's temporary name. A
  // missing folder throws Fault 76, a file that cannot be written Fault 75;
  // the file is then left out of the batch.
  void add(const std::filesystem::path& path, const std::vector<std::string>& lines);
  // Flushes and renames every file added; a file that cannot be replaced
  // keeps its old contents and, after the others are done, throws Fault 75.
  void commit();
  std::size_t size() const { return pending_.size(); }

 private:
  struct Pending {
    std::filesystem::path path;
    std::string tmp;
    int fd;
  };
  std::vector<Pending> pending_;
};

// Finishes the renames of a batch cut short in the folder `dir` (the list
// it left, naming only temporaries of the batch's own form and the files
// they replace), then removes the list. Returns how many files it renamed.
// removeStaleTemporaries runs it first, so the temporaries a finished list
// names are not thrown away.
int finishInterruptedBatch(const std::filesystem::path& dir);

}  // namespace files
