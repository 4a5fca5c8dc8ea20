// The race exchange files as one description: the career's order and the
// race's result written and read back, byte for byte as the two programs
// have always exchanged them.
#include <gtest/gtest.h>

#include "common/RaceOrder.h"
#include "tests/race/RaceFixture.h"
#include "platform/Fault.h"

namespace {

RaceOrder sample() { return kisa::racefixture::sampleRaceOrder(); }

// The lines the career program has always written for this order.
const DataFiles Expected = {
    {"vastus.tmp", {"Kupla", " 300 ", " 5 ", " 40 ", "True", " 12 ", " 30 ", " 6 "}},
    {"tiedot.tmp", {" 60 ", " 10 ", " 20 ", " 6 ", " 2,5 ", " 5 ", " 5 ", "Manual", "True", " ,7 ",
                    " 26 ", " 100 ", " 90 ", " 80 ", " 70 ", " 10 ", "v8", "r3", "False", " 0 ",
                    "-2 "}},
    {"sponssi.tmp", {"False"}},
    {"ratatiedot.tmp", {" 3 ", " 2 ", " 25 "}},
    {"hajo.tmp", {" 100 ", " 90 ", " 80 ", " 70 "}},
};

TEST(RaceOrder, WritesTheFilesLineForLine) {
  EXPECT_EQ(sample().files(), Expected);
  // A quarter of a horsepower in the opponent's grip, as a rival's hp / 4 gives.
  RaceOrder o = sample();
  o.vastus.pito = 37.25;
  o.rata.vali = 5 * 31;
  EXPECT_EQ(o.files()["vastus.tmp"][3], " 37,25 ");
  EXPECT_EQ(o.files()["ratatiedot.tmp"][2], " 155 ");
}

TEST(RaceOrder, ReadsBackWhatItWrote) {
  const RaceOrder o = RaceOrder::read(sample().files());
  EXPECT_EQ(o.files(), Expected);
  EXPECT_EQ(o.vastus.autoNimi, "Kupla");
  EXPECT_FLOAT_EQ(o.auto_.Ahtopaine, 0.7f);
  EXPECT_EQ(o.auto_.kunto, (Kunto{100, 90, 80, 70}));
}

TEST(RaceOrder, ADamagedOrderIsRefusedWithItsFault) {
  struct Row {
    const char* what;
    void (*spoil)(DataFiles&);
    int fault;
  };
  const Row rows[] = {
      {"missing car", [](DataFiles& f) { f.erase("tiedot.tmp"); }, fault::FileNotFound},
      {"short opponent", [](DataFiles& f) { f["vastus.tmp"].resize(5); }, fault::InputPastEnd},
      {"empty sticker flag", [](DataFiles& f) { f["sponssi.tmp"].clear(); }, fault::InputPastEnd},
      {"letters for power", [](DataFiles& f) { f["tiedot.tmp"][0] = "sata"; }, fault::TypeMismatch},
      {"power beyond a Long", [](DataFiles& f) { f["tiedot.tmp"][0] = "1E+30"; }, fault::Overflow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DataFiles f = sample().files();
    row.spoil(f);
    try {
      RaceOrder::read(f);
      ADD_FAILURE() << "read";
    } catch (const Fault& e) {
      EXPECT_EQ(e.code(), row.fault);
    }
  }
}

TEST(RaceResult, RoundTrip) {
  RaceResult r;
  r.won = true;
  r.kunto = {0, 0, 0, 0};
  const DataFiles f = r.files();
  EXPECT_EQ(f.at("voitto.tmp"), std::vector<std::string>{"True"});
  EXPECT_EQ(f.at("ajettu.tmp"), std::vector<std::string>{"True"});
  EXPECT_EQ(f.at("hajo.tmp"), std::vector<std::string>(4, " 0 "));
  const RaceResult back = RaceResult::read(f);
  EXPECT_TRUE(back.won);
  EXPECT_TRUE(back.ended);
}

}  // namespace
