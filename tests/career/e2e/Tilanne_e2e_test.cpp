// The career program as a player runs it: a saved game opened from the start
// screen, saved again under a new name, the program quit and started again,
// and the new save opened. Each run is the real program in a copy of the
// installation, driven by an input script that logs what the screens show.
#include <gtest/gtest.h>

#include "tests/career/e2e/VanhaTilanne.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

class TilanneE2e : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy(PELVANTO2_GAME_DIR, game.path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(game / "Pelvanto2")) << "the career program is not built";
  }

  // Runs the career program with the script; the log it wrote, or a note of
  // how it ended otherwise.
  std::string run(const std::string& script) {
    fs::path log = game / "log.txt";
    fs::remove(log);
    const int tila = ajaOhjelma(game / "Pelvanto2", game.write("script.txt", script), log, 60);
    if (tila != 0) return "ended with " + std::to_string(tila);
    return fs::exists(log) ? game.read("log.txt") : "no log";
  }

  ScratchDir game;
};

// Opens the named game from the start screen and logs what the hub and the
// notice box show.
std::string avaaAlusta(const std::string& nimi) {
  return "waitfor Aloitus Label4 30000\n"
         "wait 500\n"
         "click Aloitus Label4\n"
         "waitfor Tilanne File\n"
         "read Tilanne File\n"
         "select Tilanne File " + nimi + ".sav\n"
         "read Tilanne Tnimi\n"
         "click Tilanne avaa\n"
         "waitfor Valikko\n"
         "wait 300\n"
         "read Ilmotus texti 0\n"
         "read Valikko Rahaz\n"
         "click Ilmotus nappi\n";
}

TEST_F(TilanneE2e, SavedOpenedSavedAgainQuitAndOpenedInTheNextRun) {
  // A game written by the model's writer, as an earlier run would have left it.
  files::setInstallDir(game.path());
  kirjoitaVanhaTilanne("Vanha", 31337);

  // The market's round after the load closes the screens; the save screen
  // is opened again from the garage notebook.
  const std::string ensimmainen = run(avaaAlusta("Vanha") +
                                      "click Valikko Image4\n"
                                      "waitfor Tal\n"
                                      "wait 1500\n"
                                      "click Tal Kohta 3\n"
                                      "waitfor Tilanne Tnimi\n"
                                      "wait 300\n"
                                      "click Tilanne Tnimi\n"
                                      "key End\nkey BackSpace\nkey BackSpace\nkey BackSpace\nkey BackSpace\nkey BackSpace\n"
                                      "type Uusi\n"
                                      "read Tilanne Tnimi\n"
                                      "click Tilanne tallenna\n"
                                      "wait 300\n"
                                      "read Ilmotus texti 0\n"
                                      "quit\n");
  EXPECT_NE(ensimmainen.find("read Tilanne.File[0]: Vanha.sav"), std::string::npos) << ensimmainen;
  EXPECT_NE(ensimmainen.find("read Ilmotus.texti(0): Tilanne avattu onnistuneesti"), std::string::npos) << ensimmainen;
  EXPECT_NE(ensimmainen.find("read Valikko.Rahaz: 31337"), std::string::npos) << ensimmainen;
  EXPECT_NE(ensimmainen.find("read Tilanne.Tnimi: Uusi"), std::string::npos) << ensimmainen;
  EXPECT_NE(ensimmainen.find("read Ilmotus.texti(0): Tilanne tallennettu onnistunesti"), std::string::npos)
      << ensimmainen;
  ASSERT_TRUE(fs::exists(game / "Data" / "tilanteet" / "Uusi.sav"));

  const std::string toinen = run(avaaAlusta("Uusi") + "quit\n");
  EXPECT_NE(toinen.find("read Tilanne.File[0]: Uusi.sav\nread Tilanne.File[1]: Vanha.sav"), std::string::npos) << toinen;
  EXPECT_NE(toinen.find("read Ilmotus.texti(0): Tilanne avattu onnistuneesti"), std::string::npos) << toinen;
  EXPECT_NE(toinen.find("read Valikko.Rahaz: 31337"), std::string::npos) << toinen;
  EXPECT_EQ(toinen.find("script:"), std::string::npos) << toinen;
}

// The career's input script is the career's own: the settings program started
// from the start screen (here a stand-in that notes what it was given) gets no
// script to replay, while the dialog log is still shared; it is told the
// career's data folder.
TEST_F(TilanneE2e, TheSettingsProgramStartsWithoutTheCareersScript) {
  fs::remove(game / "asetukset");
  const fs::path asetukset = game.write("asetukset",
                                        "#!/bin/sh\n"
                                        "echo \"script=[$PELVANTO2_SCRIPT] log=[${PELVANTO2_LOG:+set}] args=[$*]\" > \"$0.env\"\n");
  fs::permissions(asetukset, fs::perms::owner_all);
  const std::string loki = run("waitfor Aloitus Label5 30000\nclick Aloitus Label5\nwait 300\nquit\n");
  EXPECT_EQ(loki.find("script:"), std::string::npos) << loki;
  const fs::path ymparisto = game / "asetukset.env";
  ASSERT_TRUE(odotaProsessia([&] { return fs::exists(ymparisto); }, 5)) << loki;  // it runs on its own
  EXPECT_EQ(game.read("asetukset.env"), "script=[] log=[set] args=[--data " + (game / "Data").string() + "]\n");
}

}  // namespace
