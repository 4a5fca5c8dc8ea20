#pragma once
// The one reader of print-form files (race order, saved games, rosters, car
// descriptions): each field takes the next line through its own guarded
// statement, so a line that does not convert is reported and leaves that one
// field as it was, and the next field goes on with the line after it.
//
// The end of the lines is reported (fault 62) once, after which every later
// field keeps its value and a short file loads as far as it goes; or, where
// each read is a statement of its own that fails on its own (the race
// order), at every read past the end.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/Guard.h"
#include "common/PrintForm.h"

namespace printform {

class Reader {
 public:
  enum class End { Once, EveryRead };

  Reader(std::vector<std::string> lines, Guard& g, End end = End::Once);
  // The lines `load` gives. A load that fails is reported through the guard;
  // the reader is then closed: every field stays as it was, unreported.
  Reader(const std::function<std::vector<std::string>()>& load, Guard& g, End end = End::Once);
  // A text file of the disk (files::readLines).
  Reader(const std::filesystem::path& path, Guard& g, End end = End::Once);

  // Hands the next line to `set`; false when there was none, the reader is
  // closed, or `set` faulted.
  template <class F>
  bool field(F&& set) {
    const std::string* line = next();
    if (!line) return false;
    if (g_.step([&] { set(*line); })) return true;
    ++faults_;
    return false;
  }

  // The conversions of the print form.
  bool text(std::string& v);
  bool whole(int& v);  // 32-bit
  bool whole(long long& v);
  bool integer(int16_t& v);  // 16-bit
  bool single(float& v);
  bool number(double& v);
  bool truth(bool& v);
  void skip(std::size_t n = 1);

  bool opened() const { return opened_; }
  // The lines ran out (reported).
  bool ended() const { return ended_; }
  // Opened, and every field so far found its line and converted.
  bool intact() const { return opened_ && faults_ == 0; }
  std::size_t linesRead() const { return next_; }
  std::size_t lineCount() const { return lines_.size(); }

 private:
  const std::string* next();  // nullptr past the end (reported) or when closed
  std::vector<std::string> lines_;
  Guard& g_;
  End end_;
  std::size_t next_ = 0;
  bool opened_ = true;
  bool ended_ = false;
  int faults_ = 0;
};

}  // namespace printform
