// The sound file the save/load screen reads after loading a career.
#include "career/season/TilanneSaannot.h"

#include <gtest/gtest.h>

#include "tests/support/CareerFixture.h"

namespace {

TEST(TilanneSaannot, SoundFileGivesMusicSwitchAndVolume) {
  struct Tapaus {
    const char* sisalto;  // nullptr: no file
    bool luettu, musiikki;
    int voimakkuus;
    std::size_t vikoja;
  };
  const Tapaus tapaukset[] = {
      {"True\r\nTrue\r\nFalse\r\n 70 \r\n 90 \r\n", true, true, 70, 0},
      {"False\r\nTrue\r\nTrue\r\n 35 \r\n 90 \r\n", true, false, 35, 0},
      {"1\r\n\r\n\r\n 50 \r\n\r\n", true, true, 50, 0},          // numbers stand for truth values
      {"True\r\nTrue\r\nTrue\r\nkova\r\n 90 \r\n", true, true, 0, 1},  // a letter where the number goes
      {"True\r\n", true, true, 0, 4},                               // short: each missing line reported
      {nullptr, false, false, 0, 1},
  };
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(c.sisalto ? c.sisalto : "(none)");
    TestInstallation inst;
    if (c.sisalto) inst.write("Data/äänet.dat", c.sisalto);
    RecordingGuard g;
    std::optional<ÄänetDat> d = lueÄänetDat(g);
    EXPECT_EQ(d.has_value(), c.luettu);
    if (d) {
      EXPECT_EQ(d->musiikki, c.musiikki);
      EXPECT_EQ(d->voimakkuus, c.voimakkuus);
    }
    EXPECT_EQ(g.codes.size(), c.vikoja);
  }
}

}  // namespace
