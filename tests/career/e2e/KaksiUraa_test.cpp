// One career program per data folder: a second one started on the same
// folder says so, naming the first, and ends without touching anything; a lock left by a
// program that was killed does not keep the next one out.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Someone holds the lock (tried without waiting, let go at once).
bool lukittu(const fs::path& lukko) {
  const int fd = ::open(lukko.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool vapaa = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return !vapaa;
}

TEST(KaksiUraa, ASecondCareerProgramOnTheSameFolderIsRefusedUntilTheFirstHasGone) {
  ScratchDir game;
  fs::copy(PELVANTO2_GAME_DIR, game.path(), fs::copy_options::recursive);
  const fs::path ohjelma = game / "Pelvanto2";
  const fs::path lukko = game / "Data/Pelvanto2.lock";
  const fs::path odota = game.write("odota.txt", "wait 60000\nquit\n");
  const fs::path lopeta = game.write("lopeta.txt", "quit\n");
  // No commands: the refusal's dialog takes its default answer.
  const fs::path tyhja = game.write("tyhja.txt", "");

  const pid_t eka = kaynnistaOhjelma(ohjelma, odota, game / "eka.log");
  ASSERT_GT(eka, 0);
  ASSERT_TRUE(odotaProsessia([&] { return lukittu(lukko); }, 30));
  // The second says why and ends; the dialog's default answer closes it.
  EXPECT_EQ(ajaOhjelma(ohjelma, tyhja, game / "toka.log", 30), 1);
  EXPECT_NE(game.read("toka.log").find("Pelvanto2 on jo käynnissä samalla tallennuskansiolla (prosessi " +
                                       std::to_string(eka) + ", Pelvanto2)"),
            std::string::npos)
      << game.read("toka.log");

  // Killed outright, the first leaves its lock file behind, but not the lock.
  ::kill(eka, SIGKILL);
  EXPECT_EQ(odotaLoppu(eka, 30), -3);
  ASSERT_TRUE(fs::exists(lukko));
  EXPECT_EQ(ajaOhjelma(ohjelma, lopeta, game / "kolmas.log", 30), 0);
  EXPECT_EQ(game.read("kolmas.log").find("Pelvanto2 on jo käynnissä"), std::string::npos);
}

}  // namespace
