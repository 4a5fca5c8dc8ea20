// Whole saves and loads: the tables come from the roster files on saving and
// go back to them on loading.
#include "career/season/SaveLoad.h"

#include <gtest/gtest.h>

#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/season/Rosters.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/TaysiLevy.h"

namespace {

TEST(SaveLoad, SaveTakesTheSortedTablesOnDiskAndFreshFigures) {
  TestInstallation inst;
  Pelitilanne levylla = taysiTilanne();
  std::swap(levylla.Kilpailijat[2][0], levylla.Kilpailijat[2][9]);  // unsorted on disk
  Tiedostoon(levylla);

  Pelitilanne t = taysiTilanne();
  t.Kilpailijat[2][0][0] = "vain muistissa";
  t.Osa = testiAuto().Osa;
  t.Hp = 1;
  RecordingGuard g;
  ASSERT_TRUE(tallennaTilanne(t, "Ura", g));
  EXPECT_TRUE(g.codes.empty());

  Pelitilanne luettu;
  lueTilanne("Ura", luettu, g);
  EXPECT_EQ(luettu.Kilpailijat, taysiTilanne().Kilpailijat);
  EXPECT_NE(luettu.Hp, 1);
  EXPECT_EQ(luettu.Hp, t.Hp);
}

TEST(SaveLoad, LoadRewritesEveryRosterFile) {
  TestInstallation inst;
  Pelitilanne t = taysiTilanne();
  Tiedostoon(t);
  RecordingGuard g;
  ASSERT_TRUE(tallennaTilanne(t, "Ura", g));

  Pelitilanne toinen;
  for (auto& taulu : toinen.Kilpailijat)
    for (auto& rivi : taulu) rivi = {"Joku", "0", "", "50"};
  Tiedostoon(toinen);  // another career's rosters on disk

  Pelitilanne luettu;
  EXPECT_TRUE(avaaTilanne("Ura", luettu, g));
  EXPECT_TRUE(g.codes.empty());
  Pelitilanne levy;
  LataaSarjat(levy, g);
  EXPECT_EQ(levy.Kilpailijat, t.Kilpailijat);
  odotaSamatTallennetut(t, luettu);
}

TEST(SaveLoad, MissingSaveLeavesTheRostersAlone) {
  TestInstallation inst;
  Pelitilanne t = taysiTilanne();
  Tiedostoon(t);
  Pelitilanne tyhja;
  RecordingGuard g;
  EXPECT_FALSE(avaaTilanne("EiOle", tyhja, g));
  EXPECT_EQ(files::readLines(files::resolve(rosterinPolku(0, 0)))[0], "Kuski 0-0");
}

// A save that cannot be written whole (the disk fills up half way) reports
// its failure and leaves the earlier save of that name as it was.
TEST(SaveLoad, FailedWriteKeepsTheEarlierSaveWhole) {
  TestInstallation inst;
  Pelitilanne t = taysiTilanne();
  Tiedostoon(t);
  RecordingGuard g;
  ASSERT_TRUE(tallennaTilanne(t, "Ura", g));
  const std::string ennen = inst.read("Data/tilanteet/Ura.sav");
  ASSERT_GT(ennen.size(), 2048u);

  t.Raha = 1;
  t.PelaajanNimi = "Toinen";
  RecordingGuard taysi;
  {
    TaysiLevy levy(2048);
    EXPECT_FALSE(tallennaTilanne(t, "Ura", taysi));
  }
  EXPECT_FALSE(taysi.codes.empty());
  EXPECT_EQ(inst.read("Data/tilanteet/Ura.sav"), ennen);
  for (const auto& e : std::filesystem::directory_iterator(inst.dir.path() / "Data" / "tilanteet"))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();  // no leftovers
  Pelitilanne luettu;
  EXPECT_TRUE(avaaTilanne("Ura", luettu, g));
  EXPECT_EQ(luettu.PelaajanNimi, taysiTilanne().PelaajanNimi);
}

}  // namespace
