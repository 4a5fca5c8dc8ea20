// The settings program as a process, started as the career's start screen
// starts it, driven by an input script through its controls.
#include <gtest/gtest.h>

#include "common/Ini.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

class AsetuksetProsessi : public testing::Test {
 protected:
  // Copies only the program and the files it reads, then keeps the settings file's starting bytes
  // for the byte-for-byte check after Escape.
  void SetUp() override {
    kopioiAsennuksesta(asennus.path(), {"asetukset", "Data/setup.ini", "Data/NäytönTarkkuus.txt",
                                        "Data/NäytönHerzit.txt", "Data/NäytönVärit.txt",
                                        "kuvat/asetukset.jpg", "kuvat/napit"});
    alussa = asennus.read("Data/setup.ini");
  }
  // Runs the program over its script and returns its exit status, or ajaOhjelma's -1 (killed after
  // 30 s), -2 (not started) or -3 (ended by a signal).
  int aja(const std::string& skripti) {
    return ajaOhjelma(asennus / "asetukset", asennus.write("skripti.txt", skripti),
                      asennus / "loki.txt");
  }
  // Reads a key of the copied settings file, with -1 as the default when it is not read.
  int avain(const char* osio, const char* nimi) {
    return ini::getInt(asennus / "Data/setup.ini", osio, nimi, -1);
  }
  ScratchDir asennus;
  std::string alussa;
};

TEST_F(AsetuksetProsessi, TallennaJaSuljeWritesWhatThePanelsShow) {
  // Both flags start at 1, so a 0 afterwards can only come from the clicks.
  ASSERT_EQ(avain("Musat", "8bit"), 1);
  ASSERT_EQ(avain("Säädöt", "autosave"), 1);
  EXPECT_EQ(aja("waitfor Asetukset\n"
                "click Asetukset Image2\nclick ÄäniAsetukset WavBitti\n"
                "click Asetukset Image3\nclick SäätöAsetukset AutoSave\n"
                "click Asetukset l2\n"),
            0)
      << asennus.read("loki.txt");
  EXPECT_EQ(avain("Musat", "8bit"), 0);
  EXPECT_EQ(avain("Säädöt", "autosave"), 0);
  // Keys that no click touched, expected in the file after saving.
  EXPECT_EQ(avain("Musat", "musavolume"), 70);
  EXPECT_EQ(avain("Säädöt", "scrollaus"), 80);
  EXPECT_TRUE(std::filesystem::exists(asennus / "Data/mp3kansio.dat"));
  // The log holds nothing but the end line with status 0.
  EXPECT_EQ(asennus.read("loki.txt"), "end 0\n");
}

TEST_F(AsetuksetProsessi, EscEndsWithoutWriting) {
  // Makes the same sound change as the test above, but ends with Escape instead of clicking l2.
  EXPECT_EQ(aja("waitfor Asetukset\nclick Asetukset Image2\nclick ÄäniAsetukset WavBitti\n"
                "click Asetukset Image13\nkey Escape\n"),
            0);
  EXPECT_EQ(asennus.read("Data/setup.ini"), alussa);
  EXPECT_FALSE(std::filesystem::exists(asennus / "Data/mp3kansio.dat"));
}

}  // namespace
