/*
 * Each constructor either fills the line list or marks the reader closed. next() hands out the
 * lines in order and reports the end through the guard. Every typed read runs its print-form
 * conversion inside field(), so a line that fails to convert counts as a fault and leaves the
 * target as it was.
 */
#include "common/PrintFormReader.h"

#include "platform/files.h"

namespace printform {

Reader::Reader(std::vector<std::string> lines, Guard& g, End end)
    : lines_(std::move(lines)), g_(g), end_(end) {}

Reader::Reader(const std::function<std::vector<std::string>()>& load, Guard& g, End end)
    : g_(g), end_(end) {
  // opened_ is what the guard's step returns, false when load threw. A closed reader makes next()
  // return nullptr with nothing counted.
  opened_ = g_.step([&] { lines_ = load(); });
}

Reader::Reader(const std::filesystem::path& path, Guard& g, End end)
    : Reader([&] { return files::readLines(path); }, g, end) {}

const std::string* Reader::next() {
  if (!opened_) return nullptr;
  if (next_ < lines_.size()) return &lines_[next_++];
  // With End::Once only the first read past the end is counted and reported; with EveryRead each
  // such read reports fault 62 again.
  if (ended_ && end_ == End::Once) return nullptr;
  ended_ = true;
  ++faults_;
  g_.step([] { throw Fault(fault::InputPastEnd); });
  return nullptr;
}

bool Reader::text(std::string& v) {
  return field([&](const std::string& s) { v = s; });
}
bool Reader::whole(int& v) {
  return field([&](const std::string& s) { v = static_cast<int>(toWhole(s)); });
}
bool Reader::whole(long long& v) {
  return field([&](const std::string& s) { v = toWhole(s); });
}
bool Reader::integer(int16_t& v) {
  return field([&](const std::string& s) { v = toInteger(s); });
}
bool Reader::single(float& v) {
  return field([&](const std::string& s) { v = toSingle(s); });
}
bool Reader::number(double& v) {
  return field([&](const std::string& s) { v = toNumber(s); });
}
bool Reader::truth(bool& v) {
  return field([&](const std::string& s) { v = toTruth(s); });
}

void Reader::skip(std::size_t n) {
  while (n-- > 0) field([](const std::string&) {});
}

}  // namespace printform
