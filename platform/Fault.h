#pragma once
// A run-time fault with the numeric code the fault handler explains
// (13 type mismatch, 53 file not found, 62 input past end of file, ...).
// Anything that fails on bad or missing data throws one of these; guarded
// procedures turn it into a message and go on with their next statement.
#include <stdexcept>
#include <string>

namespace fault {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidProperty = 380;
constexpr int InvalidPicture = 481;
}  // namespace fault

class Fault : public std::runtime_error {
 public:
  explicit Fault(int code, std::string detail = {}, std::string operation = {});
  int code() const { return code_; }
  // The platform's own short text for the code (shown after "Selite :").
  const std::string& description() const { return description_; }
  // What failed, for logs (a file name, a line); never shown as the description.
  const std::string& detail() const { return detail_; }
  // What was being done when it failed ("luku", "kirjoitus", ...), for logs.
  const std::string& operation() const { return operation_; }
  static std::string describe(int code);

 private:
  int code_;
  std::string description_;
  std::string detail_;
  std::string operation_;
};
