#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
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
  const process::Child lapsi = process::start(prog);
  EXPECT_TRUE(lapsi.started());
  ASSERT_TRUE(eventually([&] { return !dir.read("Data/out.txt").empty(); }));
  // Seen running until it has ended, then never again.
  EXPECT_TRUE(eventually([&] { return !lapsi.running(); }));
  EXPECT_FALSE(process::Child().started());
  EXPECT_FALSE(process::Child().running());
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

TEST(Process, ALockIsHeldForTheProcessAndLetGoWhenItEnds) {
  ScratchDir dir;
  const auto lukko = dir / "Pelvanto2.lock";
  // A process that took the lock and died (however) leaves no lock behind.
  const pid_t kuollut = ::fork();
  ASSERT_NE(kuollut, -1);
  if (kuollut == 0) ::_exit(process::lockForLife(lukko) ? 0 : 1);
  int tila = 0;
  ASSERT_EQ(::waitpid(kuollut, &tila, 0), kuollut);
  ASSERT_EQ(WEXITSTATUS(tila), 0);
  EXPECT_TRUE(std::filesystem::exists(lukko));

  // Held here, it keeps every other taker out, a child of this process too.
  const pid_t ennen = ::fork();
  ASSERT_NE(ennen, -1);
  if (ennen == 0) {
    const bool saatu = process::lockForLife(lukko);
    ::_exit(saatu ? 0 : 1);
  }
  ASSERT_EQ(::waitpid(ennen, &tila, 0), ennen);
  EXPECT_EQ(WEXITSTATUS(tila), 0) << "the lock was free before this process took it";
  ASSERT_TRUE(process::lockForLife(lukko));
  const pid_t toinen = ::fork();
  ASSERT_NE(toinen, -1);
  if (toinen == 0) ::_exit(process::lockForLife(lukko) ? 0 : 1);
  ASSERT_EQ(::waitpid(toinen, &tila, 0), toinen);
  EXPECT_EQ(WEXITSTATUS(tila), 1) << "a second taker got the lock";
  EXPECT_EQ(faultOf([&] { process::lockForLife(dir / "puuttuu/x.lock"); }), fault::PathFileAccess);
}

TEST(Process, ArgumentsReachTheProgramAsGiven) {
  ScratchDir dir;
  auto prog = dir.write("Data/kisa", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > out.part\nmv out.part out.txt\n");
  ::chmod(prog.c_str(), 0755);
  process::start(prog, {"--data", "/koti/pää kansio"});
  ASSERT_TRUE(eventually([&] { return !dir.read("Data/out.txt").empty(); }));
  EXPECT_EQ(dir.read("Data/out.txt"), "[--data]\n[/koti/pää kansio]\n");
}

TEST(Process, TheRefusedTakerIsToldWhoHoldsTheLockAndALeftIdIsTakenOver) {
  ScratchDir dir;
  const auto lukko = dir / "Pelvanto2.lock";
  // What a killed program left: its id, but no lock.
  dir.write("Pelvanto2.lock", "999999\n");
  const pid_t pitäjä = ::fork();
  ASSERT_NE(pitäjä, -1);
  if (pitäjä == 0) {
    if (!process::lockForLife(lukko)) ::_exit(1);
    std::ofstream(dir / "saatu") << "x";
    ::pause();
    ::_exit(0);
  }
  ASSERT_TRUE(eventually([&] { return std::filesystem::exists(dir / "saatu"); }));
  EXPECT_EQ(dir.read("Pelvanto2.lock"), std::to_string(pitäjä) + "\n");

  long kuka = 0;
  EXPECT_FALSE(process::lockForLife(lukko, &kuka));
  EXPECT_EQ(kuka, pitäjä);
  EXPECT_FALSE(process::processName(kuka).empty());

  ::kill(pitäjä, SIGKILL);
  int tila = 0;
  ASSERT_EQ(::waitpid(pitäjä, &tila, 0), pitäjä);
  EXPECT_EQ(process::processName(pitäjä), "");
  // The killed holder's id is still in the file; the lock is free to take.
  ASSERT_TRUE(process::lockForLife(lukko, &kuka));
  EXPECT_EQ(kuka, 0);
  EXPECT_EQ(dir.read("Pelvanto2.lock"), std::to_string(::getpid()) + "\n");
}
