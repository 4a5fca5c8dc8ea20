// The race program asked to end by the desktop (SIGTERM, as a closed window
// or a logout sends) ends as Esc ends it: the race lost, the result files
// written, the career program's wait over.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "tests/race/RaceFixture.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

TEST(KisaLopetus, SigtermDuringTheRaceWritesALostRace) {
  ScratchDir game;
  fs::copy(PELVANTO2_GAME_DIR, game.path(), fs::copy_options::recursive);
  kisa::racefixture::pictures(game.path());
  kisa::racefixture::order(game.path(), kisa::racefixture::sampleOrder());
  game.write("Data/ajettu.tmp", "False\r\n");
  game.write("Data/voitto.tmp", "True\r\n");  // a stale win from an earlier race
  // The driver holds the revs and waits; the race runs until told to end.
  const fs::path kuljettaja = game.write("kuljettaja.txt", "waitfor Kisa\ndown Up\nlog ajossa\nwait 60000\n");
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

}  // namespace
