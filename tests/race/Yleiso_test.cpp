// The crowd and the roadside: rows, spacing and the object tables.
#include <gtest/gtest.h>

#include "FakeRace.h"

using namespace kisa;

namespace {

bool isCrowd(const std::string& name) { return name.rfind("Ukko", 0) == 0 || name.rfind("Ucco", 0) == 0; }

TEST(Yleiso, SpanZeroStepsTenPixelsAndRowsTwelve) {
  fake::Rig rig;
  rig.host.files["ratatiedot.tmp"] = {" 3 ", " 3 ", " 0 "};
  fake::yleisö(rig);
  EXPECT_TRUE(rig.race.s.sceneryDrawn);
  EXPECT_EQ(rig.host.calls.front(), "tie3");
  std::vector<std::pair<int, int>> left;  // crowd spots of the left side: x, row
  for (const auto& p : rig.host.painted)
    if (p.name.rfind("Ukko", 0) == 0) left.emplace_back(p.x, p.y + (p.name == "Ukko12" ? 26 : 38));
  ASSERT_GT(left.size(), 30u);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(left[i], std::make_pair(10 + 10 * i, 0)) << i;
  EXPECT_EQ(left[24], std::make_pair(-5, 12));
  EXPECT_EQ(left[25], std::make_pair(5, 12));
  // The last row starts at 1000 or more.
  EXPECT_GE(left.back().second, 996);
  for (const auto& p : rig.host.painted)
    if (p.name.rfind("Ucco", 0) == 0) {
      EXPECT_GE(p.x, 550 - 5);
      EXPECT_LE(p.x, 550 + 220);
    }
}

TEST(Yleiso, ObjectsStandOnTheRowAndCrowdTopsAtItsHeight) {
  fake::Rig rig;
  rig.host.files["ratatiedot.tmp"] = {" 3 ", " 1 ", " 20 "};
  fake::yleisö(rig);
  int row = 0;
  for (const auto& p : rig.host.painted) {
    if (isCrowd(p.name)) {
      row = p.y + (p.name.substr(4) == "12" ? 26 : 38);
    } else {
      EXPECT_EQ(p.y + rig.host.spriteHeight(p.name), row) << p.name;
    }
  }
}

// About ten spots in twenty-nine get an object on the left, one in eighty a
// given sign; the right side has no bin among its objects.
TEST(Yleiso, ObjectAndSignFrequencies) {
  int spots = 0, objects = 0, kyltti1 = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    fake::Rig rig;
    rig.rnd.seed(seed);
    rig.host.files["ratatiedot.tmp"] = {" 3 ", " 1 ", " 0 "};
    fake::yleisö(rig);
    const auto& p = rig.host.painted;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (p[i].name.rfind("Ukko", 0) != 0) continue;
      ++spots;
      if (i + 1 < p.size() && !isCrowd(p[i + 1].name) && p[i + 1].name != "Kyltti1" &&
          p[i + 1].name != "Kyltti2" && p[i + 1].name != "Hot1")
        ++objects;  // a bin may also be a sign: counted here, one in eighty
    }
    for (const auto& q : p) kyltti1 += q.name == "Kyltti1";
  }
  double objectShare = double(objects) / spots;
  EXPECT_NEAR(objectShare, 10.0 / 29 + 1.0 / 80 * 19 / 29, 0.02);
  int allSpots = spots * 2;  // about as many on the right
  EXPECT_NEAR(double(kyltti1) / allSpots, 1.0 / 80, 0.004);
}

TEST(Yleiso, DenserCrowdForTheTopSeries) {
  auto spots = [](const char* span) {
    fake::Rig rig;
    rig.host.files["ratatiedot.tmp"] = {" 3 ", " 1 ", span};
    fake::yleisö(rig);
    int n = 0;
    for (const auto& p : rig.host.painted) n += isCrowd(p.name);
    return n;
  };
  // "MM" draws a span of 10-59, "3 Divisioona" 50-295.
  EXPECT_GT(spots(" 10 "), 3 * spots(" 250 "));
}

TEST(Yleiso, MissingRoadPictureStopsIt) {
  fake::Rig rig;
  rig.host.missingPictures.insert("tie2");
  EXPECT_THROW(fake::yleisö(rig), Fault);
  EXPECT_FALSE(rig.race.s.sceneryDrawn);
}

TEST(Yleiso, NegativeSpanStillEndsTheRows) {
  fake::Rig rig;
  rig.host.files["ratatiedot.tmp"] = {" 3 ", " 1 ", "-50 "};
  fake::yleisö(rig);
  EXPECT_TRUE(rig.race.s.sceneryDrawn);
}

}  // namespace

namespace {
// Found by the fuzz target: a road number beyond any whole number.
TEST(Yleiso, AbsurdRoadNumberIsAFaultNotACrash) {
  fake::Rig rig;
  rig.host.files["ratatiedot.tmp"] = {" 3 ", " 4,01475E+11 ", " 10 "};
  try {
    fake::yleisö(rig);
    ADD_FAILURE();
  } catch (const Fault& f) {
    EXPECT_EQ(f.code(), fault::Overflow);
  }
}
}  // namespace
