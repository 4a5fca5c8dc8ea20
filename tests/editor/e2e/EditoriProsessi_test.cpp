// The car editor as a process: a refused car leaves Autot as it was.
#include <gtest/gtest.h>

#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

// Runs the editor as its own program, driven by a script, in a scratch installation.
TEST(EditoriProsessi, ACarWithoutACountryIsRefusedAndNothingIsWritten) {
  ScratchDir asennus;
  // Only the program, its pictures and the fourteen part catalogues are copied.
  std::vector<std::string> tiedostot = {"editori", "kuvat/edit.jpg", "kuvat/napit"};
  for (const char* c : {"moottori", "kansi", "nokka", "kaasutin", "vaihteisto", "perä", "turbo",
                        "cooler", "pakosarja", "putki", "imusarja", "vanne", "kumi", "alusta"})
    tiedostot.push_back(std::string("Data/") + c + ".txt");
  kopioiAsennuksesta(asennus.path(), tiedostot);
  asennus.mkdir("Autot");
  // The script waits for the window, answers the next dialog with OK, clicks TeeAuto with no
  // country chosen, clicks Info and quits; the log records each dialog and the exit code.
  const int tulos = ajaOhjelma(asennus / "editori",
                               asennus.write("skripti.txt",
                                             "waitfor Editori\nanswer OK\nclick Editori TeeAuto\n"
                                             "click Editori Info\nquit\n"),
                               asennus / "loki.txt");
  EXPECT_EQ(tulos, 0);
  // Exactly one dialog, the missing-country refusal, then a clean exit.
  EXPECT_EQ(asennus.read("loki.txt"),
            "MsgBox [editori] Et ole valinnut autolle valmistusmaata => OK\nend 0\n");
  EXPECT_TRUE(std::filesystem::is_empty(asennus / "Autot"));
}

}  // namespace
