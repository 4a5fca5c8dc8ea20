// The display mode of the options: which mode is asked for, and what the
// start does with a mode the display cannot show.
#include <gtest/gtest.h>

#include "career/Naytto.h"
#include "tests/support/CareerScreens.h"

namespace {

struct Tila {
  NaytonAsetukset asetukset;
  display::Mode odotettu;
};

TEST(Naytto, SettingsLayOverTheDesktopsMode) {
  const display::Mode tyopoyta{1920, 1080, 24, 60};
  const Tila tapaukset[] = {
      {{0, 0, 0, 0, 0}, tyopoyta},
      {{0, 800, 600, 0, 0}, tyopoyta},            // a size without the switch changes nothing
      {{1, 800, 600, 0, 0}, {800, 600, 24, 60}},
      {{1, 1024, 768, 75, 16}, {1024, 768, 16, 75}},
      {{0, 0, 0, 75, 0}, {1920, 1080, 24, 75}},   // refresh and depth apply on the desktop's size too
      {{0, 0, 0, 0, 32}, {1920, 1080, 32, 60}},
      {{2, 800, 600, 0, 0}, tyopoyta},            // only 1 switches
  };
  for (const Tila& c : tapaukset) EXPECT_EQ(haluttuTila(c.asetukset, tyopoyta), c.odotettu);
}

TEST(Naytto, AModeTheDisplayCannotShowIsExplainedAndNotUndone) {
  UraAsennus asennus;
  asennus.asetus("Näyttö", "ResoPäällä", "1");
  asennus.asetus("Näyttö", "ResX", "641");
  asennus.asetus("Näyttö", "Resy", "479");
  ResonVaihto();
  EXPECT_EQ(dialogeja(VirheellinenNaytto), 1);
  EXPECT_FALSE(nayttoVaihdettu());
  EXPECT_FALSE(display::changed());
}

TEST(Naytto, TheDesktopsOwnModeNeedsNoChange) {
  UraAsennus asennus;
  ResonVaihto();
  EXPECT_TRUE(forms::dialogLog().empty());
  EXPECT_TRUE(nayttoVaihdettu());
  palautaNaytto();
  EXPECT_FALSE(display::changed());
}

}  // namespace
