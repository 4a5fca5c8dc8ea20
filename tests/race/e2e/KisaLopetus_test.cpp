// The race program asked to end by the desktop (SIGTERM, as a closed window
// or a logout sends) ends as Esc ends it: the race lost, the result files
// written, the career program's wait over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/race/RaceFixture.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// A copy of the installation with a race order, a stale win from an earlier
// race, and a driver who holds the revs and waits: the race runs until told
// to end. Returns the driver's script.
fs::path odottavaKisa(ScratchDir& game) {
  fs::copy(PELVANTO2_GAME_DIR, game.path(), fs::copy_options::recursive);
  kisa::racefixture::pictures(game.path());
  kisa::racefixture::order(game.path(), kisa::racefixture::sampleOrder());
  game.write("Data/ajettu.tmp", "False\r\n");
  game.write("Data/voitto.tmp", "True\r\n");
  return game.write("kuljettaja.txt", "waitfor Kisa\ndown Up\nlog ajossa\nwait 60000\n");
}

TEST(KisaLopetus, SigtermDuringTheRaceWritesALostRace) {
  ScratchDir game;
  const fs::path kuljettaja = odottavaKisa(game);
  const pid_t kisa = kaynnistaOhjelma(game / "Data/kisa", kuljettaja, game / "kisa.log",
                                      "PELVANTO2_RACE_SCRIPT");
  ASSERT_GT(kisa, 0);
  ASSERT_TRUE(odotaProsessia(
      [&] { return fs::exists(game / "kisa.log") && game.read("kisa.log").find("ajossa") != std::string::npos; },
      60));
  ::kill(kisa, SIGTERM);
  EXPECT_EQ(odotaLoppu(kisa, 30), 0);
  EXPECT_EQ(game.read("Data/ajettu.tmp"), "True\r\n");
  EXPECT_EQ(game.read("Data/voitto.tmp"), "False\r\n");
}

// The career program ends (or is killed) while its race runs: the race ends
// with it, writing a lost race, instead of running on with nobody waiting.
TEST(KisaLopetus, TheRaceEndsWithTheProgramThatStartedIt) {
  ScratchDir game;
  const fs::path kuljettaja = odottavaKisa(game);
  // The race is orphaned to this test, which can then wait for it.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  int putki[2];
  ASSERT_EQ(::pipe(putki), 0);
  // A stand-in for the career program: starts the race, waits until it
  // runs, and is killed.
  const pid_t ura = ::fork();
  ASSERT_GE(ura, 0);
  if (ura == 0) {
    const pid_t kisa = kaynnistaOhjelma(game / "Data/kisa", kuljettaja, game / "kisa.log", "PELVANTO2_RACE_SCRIPT");
    (void)!::write(putki[1], &kisa, sizeof kisa);
    for (;;) ::pause();
  }
  pid_t kisa = -1;
  ASSERT_EQ(::read(putki[0], &kisa, sizeof kisa), ssize_t(sizeof kisa));
  ::close(putki[0]);
  ::close(putki[1]);
  ASSERT_GT(kisa, 0);
  const bool ajossa = odotaProsessia(
      [&] { return fs::exists(game / "kisa.log") && game.read("kisa.log").find("ajossa") != std::string::npos; },
      60);
  ::kill(ura, SIGKILL);
  ::waitpid(ura, nullptr, 0);
  ASSERT_TRUE(ajossa);
  const int loppu = odotaLoppu(kisa, 30);
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_EQ(loppu, 0) << "the race went on after its career ended";
  EXPECT_EQ(game.read("Data/ajettu.tmp"), "True\r\n");
  EXPECT_EQ(game.read("Data/voitto.tmp"), "False\r\n");
}

}  // namespace
