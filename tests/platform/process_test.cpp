#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "tests/support/Faults.h"
#include "tests/support/ScratchDir.h"

namespace {
// Waits (up to a generous limit) until `check` holds.
template <class F>
bool eventually(F check) {
  for (int i = 0; i < 500; ++i) {
    if (check()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return check();
}

bool childrenLeft() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}
}  // namespace

TEST(Process, StartsInItsOwnFolderWithoutArgumentsAndIsReaped) {
  ScratchDir dir;
  // Relative names land in the working directory, so out.txt shows where it ran.
  auto prog = dir.write("Data/kisa", "#!/bin/sh\n{ pwd; echo \"$#\"; } > out.part\nmv out.part out.txt\n");
  ::chmod(prog.c_str(), 0755);
  process::start(prog);
  ASSERT_TRUE(eventually([&] { return !dir.read("Data/out.txt").empty(); }));
  EXPECT_EQ(dir.read("Data/out.txt"), (dir / "Data").string() + "\n0\n");
  EXPECT_TRUE(eventually([] { return !childrenLeft(); })) << "a finished child was left unreaped";
}

TEST(Process, MissingOrUnstartableProgram) {
  ScratchDir dir;
  EXPECT_EQ(faultOf([&] { process::start(dir / "Data/kisa"); }), fault::FileNotFound);
  auto notExecutable = dir.write("asetukset", "#!/bin/sh\n");
  ::chmod(notExecutable.c_str(), 0644);
  EXPECT_EQ(faultOf([&] { process::start(notExecutable); }), fault::PathFileAccess);
}
