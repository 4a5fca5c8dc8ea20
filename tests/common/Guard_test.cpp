/*
 * toFault turns a caught exception into a Fault code: a Fault keeps its own code, some standard
 * exception types map to fixed codes, a filesystem error maps by its error code, and anything else
 * maps to 5. Guard::step runs one callable, passes a caught fault to the guard's handler and
 * returns false, so the caller goes on with the next step.
 */
#include "common/Guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <vector>

namespace {
// Wraps an exception object in an exception_ptr, as a catch-all would hold it, and returns the
// code toFault gives for it.
template <class E>
int codeOf(E e) {
  return toFault(std::make_exception_ptr(e)).code();
}
// A thrown type that does not derive from std::exception.
struct NotAnException {};
}  // namespace

TEST(Guard, ExceptionsBecomeFaultCodes) {
  EXPECT_EQ(codeOf(Fault(fault::InputPastEnd)), 62);
  EXPECT_EQ(codeOf(std::out_of_range("at")), 9);
  EXPECT_EQ(codeOf(std::invalid_argument("stoi")), 13);
  EXPECT_EQ(codeOf(std::bad_alloc()), 7);
  EXPECT_EQ(codeOf(std::overflow_error("big")), 6);
  // A runtime_error that is none of the mapped kinds falls back to 5.
  EXPECT_EQ(codeOf(std::runtime_error("?")), 5);
  // Filesystem errors map by error code: not found gives 53, permission gives 70, no space gives
  // 61, and is-a-directory gives 75, which the Ini test expects when a directory stands where a
  // file should be.
  EXPECT_EQ(codeOf(std::filesystem::filesystem_error(
                "x", std::make_error_code(std::errc::no_such_file_or_directory))),
            53);
  EXPECT_EQ(codeOf(std::filesystem::filesystem_error(
                "x", std::make_error_code(std::errc::permission_denied))),
            70);
  EXPECT_EQ(codeOf(std::filesystem::filesystem_error(
                "x", std::make_error_code(std::errc::no_space_on_device))),
            61);
  EXPECT_EQ(codeOf(std::filesystem::filesystem_error(
                "x", std::make_error_code(std::errc::is_a_directory))),
            75);
  EXPECT_EQ(codeOf(NotAnException{}), 5);
  // A null exception_ptr still gives a Fault, with code 5.
  EXPECT_EQ(toFault(nullptr).code(), 5);
  EXPECT_EQ(toFault(std::make_exception_ptr(Fault(13))).description(), Fault::describe(13));
}

TEST(Guard, ResumesWithTheNextStatement) {
  std::vector<int> codes;
  Guard g([&](const Fault& f) { codes.push_back(f.code()); });
  std::vector<int> ran;
  EXPECT_TRUE(g.step([&] { ran.push_back(1); }));
  // 99 is never pushed, because the throw abandons the rest of the callable; only the next step
  // resumes.
  EXPECT_FALSE(g.step([&] { ran.push_back(2); throw Fault(fault::FileNotFound); ran.push_back(99); }));
  EXPECT_FALSE(g.step([&] { ran.push_back(3); throw std::out_of_range("x"); }));
  EXPECT_TRUE(g.step([&] { ran.push_back(4); }));
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  // Codes are handed on in the order they are caught: 53 from the Fault, 9 from out_of_range.
  EXPECT_EQ(codes, (std::vector<int>{53, 9}));
  EXPECT_EQ(g.faults(), 2);
}

TEST(Guard, TheEndOfTheProgramPassesThrough) {
  int handled = 0;
  Guard g([&](const Fault&) { ++handled; });
  // Even though toFault maps this type to 5, the guard rethrows it unchanged and never calls its
  // handler.
  EXPECT_THROW(g.step([] { throw NotAnException{}; }), NotAnException);
  EXPECT_EQ(handled, 0);
}
