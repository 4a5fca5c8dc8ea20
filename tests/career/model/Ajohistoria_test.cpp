// A career's race history: each run the race program ended goes in once,
// with the slip it answered with; a hundred at most; a damaged file is
// reported, read as empty and left as it was.
#include "career/model/Ajohistoria.h"

#include <gtest/gtest.h>

#include "career/model/Pelitilanne.h"
#include "career/season/KisaTilaus.h"
#include "common/RaceOrder.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"

namespace {

Aikalappu lappu(int aika, Ajotulos tulos = Ajotulos::Voitto) {
  Aikalappu a;
  a.tulos = tulos;
  a.oma = {40, {137, 380, 705, 930, aika}, 96, 130};
  a.vastus = {0, {120, 350, -1, -1, -1}, -1, -1};
  a.marginaaliDm = 123;
  a.omaEdellä = true;
  return a;
}

struct AjohistoriaTest : ::testing::Test {
  TestInstallation asennus;
  Pelitilanne t;
  AjohistoriaTest() {
    asennus.dir.mkdir("Data/tilanteet");
    t.TilanneNro = 7;
    t.Kuukausi = 5;
    t.Vuosi = 1990;
    t.Divisioona = "SM";
    t.AutoNimi = "Norrvik Kotka";
  }
  void ajettu(const Aikalappu& l, const std::string& vastus) {
    files::writeLines(files::resolve("Data\\aikalappu.tmp"), l.lines());
    Vastustaja v;
    v.autoNimi = vastus;
    files::writeLines(files::resolve("Data\\vastus.tmp"), v.lines());
  }
};

TEST_F(AjohistoriaTest, ARunGoesInWithItsSlipAndTheCareersDate) {
  ajettu(lappu(1220), "Kupla");
  kirjaaAjo(t);
  ajettu(lappu(1180, Ajotulos::Häviö), "");
  kirjaaAjo(t);
  const Ajohistoria h = lueHistoria(7);
  ASSERT_EQ(h.ajot.size(), 2u);
  EXPECT_EQ(h.ajot[0], (Ajo{"5/1990", "SM", "Kupla", "Norrvik Kotka", lappu(1220)}));
  // A test drive has no opponent's car.
  EXPECT_EQ(h.ajot[1].paikka, "Koeajo");
  EXPECT_EQ(h.ajot[1].lappu, lappu(1180, Ajotulos::Häviö));
  EXPECT_EQ(ajonRivi(h.ajot[1]), "5/1990  Koeajo  –  Häviö  11,8");
  EXPECT_TRUE(files::exists("Data\\tilanteet\\historia7.dat"));
}

TEST_F(AjohistoriaTest, TheLastHundredAreKept) {
  for (int i = 0; i < 102; ++i) {
    ajettu(lappu(1000 + i), "Kupla");
    kirjaaAjo(t);
  }
  const Ajohistoria h = lueHistoria(7);
  ASSERT_EQ(h.ajot.size(), 100u);
  EXPECT_EQ(h.ajot.front().lappu.oma.at(Merkki::Maili4), 1002);
  EXPECT_EQ(h.ajot.back().lappu.oma.at(Merkki::Maili4), 1101);
}

TEST_F(AjohistoriaTest, ADamagedHistoryIsReportedAndNeverWrittenOver) {
  const char* const pilalla[] = {" 2 \r\n5/1990\r\n", "x\r\n", " 101 \r\n", " 1 \r\na\r\nb\r\nc\r\nd\r\nVoitti\r\n"};
  for (const char* sisältö : pilalla) {
    SCOPED_TRACE(sisältö);
    asennus.write("Data/tilanteet/historia7.dat", sisältö);
    const Ajohistoria h = lueHistoria(7);
    EXPECT_FALSE(h.kirjoitettava);
    EXPECT_EQ(h.vika, HistoriaVioittunut);
    EXPECT_TRUE(h.ajot.empty());
    ajettu(lappu(1220), "Kupla");
    kirjaaAjo(t);
    EXPECT_EQ(asennus.read("Data/tilanteet/historia7.dat"), sisältö);
  }
}

TEST_F(AjohistoriaTest, TheEndOfARaceRecordsItOnceAndAStaleSlipIsNoRun) {
  ajettu(lappu(1220), "Kupla");
  asennus.write("Data/ajettu.tmp", "True\r\n");
  t.KisanTulosOdottaa = true;
  kisanTila(t);
  kisanTila(t);  // polled again: the same run is not counted twice
  EXPECT_EQ(lueHistoria(7).ajot.size(), 1u);
  // Without the race's answer (the program ended before the race ran).
  std::filesystem::remove(asennus.dir.path() / "Data/aikalappu.tmp");
  t.KisanTulosOdottaa = true;
  kisanTila(t);
  EXPECT_EQ(lueHistoria(7).ajot.size(), 1u);
}

}  // namespace
