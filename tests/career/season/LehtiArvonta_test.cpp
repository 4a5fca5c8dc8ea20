// The newspaper page's draw: date, masthead, advertisement, the sixteen second
// stories with their pictures and drawn numbers, the front-page picture.
#include "career/season/LehtiArvonta.h"

#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "common/Rnd.h"

namespace {

// True when s holds at least one ASCII digit; the story tests use it to check that the text after
// the last "sivulla " carries a page number.
bool sisaltaaNumeron(const std::string& s) { return s.find_first_of("0123456789") != std::string::npos; }

// 400 draws with a fixed seed: every date must end in the month and year passed in, and the day
// parsed from before the first " . " must span 1 to 20.
TEST(LehtiArvonta, DateIsADayFromOneToTwentyOfTheCareersMonthAndYear) {
  Rnd r(11);
  std::set<int> paivat;
  for (int i = 0; i < 400; ++i) {
    LehtiSivu s = lehdenArvonta(5, 1994, r);
    std::size_t p = s.paivays.find(" . ");
    ASSERT_NE(p, std::string::npos) << s.paivays;
    EXPECT_EQ(s.paivays.substr(p), " . 5 . 1994");
    // std::stoi reads only the prefix before " . ", so a date without a numeric day makes stoi
    // throw and fails the test.
    paivat.insert(std::stoi(s.paivays.substr(0, p)));
  }
  EXPECT_EQ(*paivat.begin(), 1);
  EXPECT_EQ(*paivat.rbegin(), 20);
  // A minimum of 1, a maximum of 20 and 20 distinct values together prove that every day from 1 to
  // 20 came up at least once.
  EXPECT_EQ(paivat.size(), 20u);
}

// 2000 draws with seed 3 must turn up every choice: four mastheads, seven advertisements, fifteen
// front-page pictures and story numbers 1 to 16.
TEST(LehtiArvonta, EveryChoiceOfThePageComesUp) {
  Rnd r(3);
  std::set<std::string> otsikot, mainokset, etusivut;
  std::set<int> jutut;
  for (int i = 0; i < 2000; ++i) {
    LehtiSivu s = lehdenArvonta(7, 1990, r);
    otsikot.insert(s.otsikko);
    mainokset.insert(s.mainos);
    etusivut.insert(s.etusivunKuva);
    jutut.insert(s.juttuNro);
  }
  EXPECT_EQ(otsikot, (std::set<std::string>{"Pelvantoautoilun Maailma", "Drag Race Magazine",
                                            "Pelvanto Lehti", "Hot Rod Magazine"}));
  EXPECT_EQ(mainokset.size(), 7u);
  EXPECT_TRUE(mainokset.contains("Parhaan voitelun autoosi antaa MotorUp"));
  EXPECT_EQ(etusivut.size(), 15u);
  EXPECT_TRUE(etusivut.contains("kuvat\\lehti\\kisa1.jpg"));
  EXPECT_TRUE(etusivut.contains("kuvat\\lehti\\kisa15.jpg"));
  // Sixteen distinct numbers with a minimum of 1 and a maximum of 16 mean that every story number
  // was drawn.
  EXPECT_EQ(jutut.size(), 16u);
  EXPECT_EQ(*jutut.begin(), 1);
  EXPECT_EQ(*jutut.rbegin(), 16);
}

// Every story sets its picture and text; the pictures are the installation's.
TEST(LehtiArvonta, EveryStoryHasItsPictureFromTheInstallation) {
  // Points at the game's own picture folder, not the test installation, so every name a story
  // picks must exist among the real files.
  const std::filesystem::path lehti = std::filesystem::path(PELVANTO2_GAME_DIR) / "kuvat" / "lehti";
  Rnd r(5);
  for (int k = 1; k <= LehdenJuttuja; ++k)
    for (int kerta = 0; kerta < 40; ++kerta) {
      LehtiSivu s;
      arvoJuttu(k, r, s);
      SCOPED_TRACE(k);
      EXPECT_EQ(s.juttuNro, k);
      EXPECT_FALSE(s.juttu.empty());
      ASSERT_TRUE(s.juttuKuva.starts_with("kuvat\\lehti\\")) << s.juttuKuva;
      // substr(12) drops the 12-character "kuvat\\lehti\\" prefix that the previous assertion
      // requires, leaving the file name under lehti.
      EXPECT_TRUE(std::filesystem::exists(lehti / s.juttuKuva.substr(12))) << s.juttuKuva;
      EXPECT_EQ(s.juttu.find("www"), std::string::npos);
      EXPECT_EQ(s.juttu.find("http"), std::string::npos);
    }
}

// Stories that join drawn numbers or names differ from draw to draw; the rest
// read the same every time.
TEST(LehtiArvonta, StoriesWithDrawsVaryAndTheOthersDoNot) {
  // The story numbers whose text depends on draws; over 60 draws each of these must produce more
  // than one text, and every other story exactly one.
  const std::set<int> arvotut{1, 2, 4, 7, 9, 10, 11, 13, 14, 15};
  Rnd r(9);
  for (int k = 1; k <= LehdenJuttuja; ++k) {
    std::set<std::string> tekstit;
    for (int kerta = 0; kerta < 60; ++kerta) {
      LehtiSivu s;
      arvoJuttu(k, r, s);
      tekstit.insert(s.juttu);
    }
    SCOPED_TRACE(k);
    if (arvotut.contains(k))
      EXPECT_GT(tekstit.size(), 1u);
    else
      EXPECT_EQ(tekstit.size(), 1u);
  }
}

TEST(LehtiArvonta, DrawnNumbersAndNamesJoinIntoTheirSentences) {
  // Both generators share seed 21, so sama replays r; the check expects draw(50000, 300) to be the
  // first draw that story 7 makes from r.
  Rnd r(21), sama(21);
  LehtiSivu s;
  arvoJuttu(7, r, s);
  EXPECT_EQ(s.juttuKuva, "kuvat\\lehti\\yö.jpg");
  const int n = sama.draw(50000, 300);
  EXPECT_NE(s.juttu.find("noin " + std::to_string(n) + " kpl. Suurin syy"), std::string::npos)
      << s.juttu;

  // The manufacturer is the text before " paljasti tänään"; it must recur in two later sentences,
  // and 300 draws must show six distinct names.
  std::map<std::string, int> valmistajat;
  for (int i = 0; i < 300; ++i) {
    arvoJuttu(15, r, s);
    std::string m = s.juttu.substr(0, s.juttu.find(" paljasti tänään"));
    ++valmistajat[m];
    EXPECT_NE(s.juttu.find(". " + m + " uskoo"), std::string::npos);
    EXPECT_NE(s.juttu.find("haastatteli " + m + " yhtiön"), std::string::npos);
    // If "sivulla " is missing, rfind returns npos and substr throws std::out_of_range, which
    // fails the test.
    EXPECT_TRUE(sisaltaaNumeron(s.juttu.substr(s.juttu.rfind("sivulla "))));
    EXPECT_TRUE(s.juttuKuva == "kuvat\\lehti\\moottori1.jpg" ||
                s.juttuKuva == "kuvat\\lehti\\moottori2.jpg");
  }
  EXPECT_EQ(valmistajat.size(), 6u);
  EXPECT_TRUE(valmistajat.contains("Mercedes Benz"));
}

}  // namespace
