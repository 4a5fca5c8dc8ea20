// The race screen in-process, headless: the panel after reading an order,
// the start-up's dialogs for bad order files, and Esc during the race.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "tests/race/RaceFixture.h"
#include "tests/support/ScratchDir.h"
#include "common/FaultHandler.h"
#include "common/Rnd.h"
#include "platform/forms/forms.h"
#include "race/Kisa.h"

using namespace kisa;

namespace {

using forms::App;

class KisaScreen : public testing::Test {
 protected:
  void SetUp() override {
    forms::setTestMode(true);
    if (!App::get().initialized()) App::get().init("kisa");
    App::get().setTestClock(true);
    racefixture::pictures(dir.path());
    racefixture::order(dir.path(), racefixture::sampleOrder());
    files::setInstallDir(dir.path());
    FaultHandler::get().reset();
    forms::clearDialogLog();
    forms::clearAnswers();
  }
  std::string text(const char* name) { return kisa.get<forms::TextBox>(name).text(); }
  std::string data(const char* name) { return dir.read(std::string("Data/") + name); }
  void shot(const char* name) {
    std::filesystem::create_directories(PELVANTO2_BUILD_DIR "/screenshots");
    App::get().redraw();
    App::get().saveScreenshot(std::string(PELVANTO2_BUILD_DIR "/screenshots/") + name);
  }

  ScratchDir dir;
  Pohja pohja;
  NoSound sound;
  Rnd rnd{99};
  Kisa kisa{pohja, sound, rnd};
};

TEST_F(KisaScreen, PanelShowsTheOrderWithItsCaptions) {
  // An open panel stops the start-up before the race, as in a debug build.
  kisa.simulation().scene.panelVisible = true;
  kisa.simulation().scene.panelEnabled = true;
  kisa.load();
  kisa.syncScene();
  EXPECT_TRUE(forms::dialogLog().empty()) << forms::dialogLog().front().prompt;

  const std::pair<const char*, const char*> fields[] = {
      {"tehoz", "60"},        {"Väliz", "10"},        {"pitoz", "20"},
      {"Tyhjäkäyntiz", "6"},  {"kiihtyvyysz", "2,5"}, {"gear", "5"},
      {"vaihteenvaihtoz", "5"}, {"rphmaxz", "26"},    {"moottorihajoz", "100"},
      {"turbohajoz", "90"},   {"lootahajoz", "80"},   {"RengasHajoz", "70"},
      {"putkistoz", "10"},    {"huonosäätöz", "0"},   {"Sytkäz", "-2"},
      {"hp2z", "300"},        {"gear2", "5"},         {"pito2z", "40"},
      {"Turbo2z", "True"},    {"Putki2z", "12"},      {"RPHMax2z", "30"},
      {"Väli2z", "6"},        {"taajuusz", "30"},     {"aikaz", "0"},
      {"reaktioz", "0"},      {"Aika2z", "0"},        {"Voititko", "?"}};
  for (auto [name, value] : fields) EXPECT_EQ(text(name), value) << name;
  EXPECT_EQ(kisa.get<forms::HScrollBar>("scroll").value(), 2);
  EXPECT_EQ(kisa.get<forms::Label>("laatikkoz").caption, "Manuaali");
  EXPECT_EQ(kisa.get<forms::HScrollBar>("turboz").value(), 1);
  EXPECT_EQ(kisa.get<forms::HScrollBar>("ahtosäätöz").value(), 13);
  EXPECT_EQ(kisa.get<forms::CheckBox>("Stereoz").value, 1);

  // Captions and tooltips as the tester sees them.
  EXPECT_EQ(kisa.get<forms::Label>("tehozLabel").caption, "Teho/HP :");
  EXPECT_EQ(kisa.get<forms::TextBox>("tehoz").toolTip, "Hevosvoimiin ym vaikuttava tekijä (0-10)");
  EXPECT_EQ(kisa.get<forms::Label>("Aika2zLabel").caption, "Tietokone 1/4 aika:");
  EXPECT_EQ(kisa.get<forms::Label>("HajoLabel").caption, "Hajoaminen%");
  EXPECT_EQ(kisa.get<forms::Button>("Command2").caption, "END!");
  EXPECT_EQ(kisa.get<forms::TextBox>("Text1").text(), paneeli::Ohje);
  EXPECT_EQ(kisa.get<forms::ComboBox>("MHZ").listCount(), 0);

  // The opponent is shown, the scenery set, the hint on screen.
  EXPECT_TRUE(kisa.get<forms::PictureBox>("auto2").visible);
  EXPECT_FALSE(kisa.get<forms::PictureBox>("auto2").picture.empty());
  EXPECT_FALSE(kisa.get<forms::PictureBox>("auto1").picture.empty());
  EXPECT_TRUE(kisa.get<forms::Label>("Label34").visible);
  shot("kisa-panel.png");
}

// The panel writes what the tester typed back into the order: a field left
// empty is refused by the "Kisa" button and the panel stays open; filled in,
// the race runs with it.
TEST_F(KisaScreen, PanelWritesTheTestersValuesBackIntoTheOrder) {
  kisa.simulation().scene.panelVisible = true;
  kisa.simulation().scene.panelEnabled = true;
  kisa.load();
  kisa.syncScene();
  kisa.get<forms::TextBox>("Väliz").setText("12");
  kisa.get<forms::TextBox>("hp2z").setText("");
  kisa.get<forms::HScrollBar>("ahtosäätöz").setValue(27);
  App::get().click(kisa.get<forms::Button>("Command1"));
  RaceSimulation& sim = kisa.simulation();
  EXPECT_FALSE(sim.s.running);
  EXPECT_TRUE(sim.scene.panelVisible);
  ASSERT_EQ(forms::dialogLog().size(), 1u);
  EXPECT_NE(forms::dialogLog()[0].prompt.find(FaultHandler::advice(13)), std::string::npos);

  kisa.get<forms::TextBox>("hp2z").setText("450");
  App::get().click(kisa.get<forms::Button>("Command1"));
  EXPECT_TRUE(sim.s.running);
  EXPECT_EQ(sim.s.ratio, 12);
  EXPECT_EQ(sim.s.hp2, 450);
  EXPECT_EQ(sim.s.boostSetting, 27);
  EXPECT_EQ(sim.tilaus.auto_.Vaihteistoarvo, 12);
  EXPECT_EQ(sim.tilaus.vastus.hp, 450);
  EXPECT_DOUBLE_EQ(sim.tilaus.auto_.Ahtopaine, 3.4);
}

// Bad order files: the fault handler's explanation by the fault's code, the
// start-up message when the race cannot run, then a lost race for the career.
TEST_F(KisaScreen, BadOrderFilesAreExplainedAndTheRaceEndsLost) {
  struct Row {
    const char* what;
    std::function<void(racefixture::Files&)> spoil;
    std::vector<std::string> expected;  // advice or message, dialog by dialog
  };
  const std::string alun = kisaviesti::AlunVika;
  const Row rows[] = {
      {"missing tiedot.tmp", [](auto& f) { f.erase("tiedot.tmp"); },
       {FaultHandler::advice(53), alun, FaultHandler::advice(13)}},
      {"short vastus.tmp", [](auto& f) { f["vastus.tmp"].resize(7); },
       {FaultHandler::advice(62), alun, FaultHandler::advice(13)}},
      {"letter for a number", [](auto& f) { f["tiedot.tmp"][10] = "kaksikuusi"; },
       {FaultHandler::advice(13), alun, FaultHandler::advice(13)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ScratchDir game;
    racefixture::pictures(game.path());
    racefixture::Files order = racefixture::sampleOrder();
    row.spoil(order);
    racefixture::order(game.path(), order);
    files::setInstallDir(game.path());
    FaultHandler::get().reset();
    forms::clearDialogLog();

    Pohja p;
    Kisa k(p, sound, rnd);
    EXPECT_THROW(k.runProgram(), forms::ProgramEnded);
    const auto& log = forms::dialogLog();
    ASSERT_EQ(log.size(), row.expected.size());
    for (std::size_t i = 0; i < log.size(); ++i)
      EXPECT_NE(log[i].prompt.find(row.expected[i]), std::string::npos) << log[i].prompt;
    EXPECT_EQ(log[0].title, "VikaTila");
    EXPECT_EQ(game.read("Data/voitto.tmp"), "False\r\n");
    EXPECT_EQ(game.read("Data/ajettu.tmp"), "True\r\n");
  }
}

TEST_F(KisaScreen, DurabilityAboveTenThousandIsToldOnceEachAndTheRaceRuns) {
  racefixture::Files order = racefixture::sampleOrder();
  order["tiedot.tmp"][11] = " 20000 ";
  order["tiedot.tmp"][13] = " 10001 ";
  racefixture::order(dir.path(), order);
  auto& esc = kisa.add<forms::Timer>("testEsc");
  esc.onTimer = [] { App::get().keyDown(forms::keys::Escape, 0); };
  esc.setInterval(200);
  EXPECT_THROW(kisa.runProgram(), forms::ProgramEnded);
  const auto& log = forms::dialogLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].prompt, kisaviesti::HajoHäiriö);
  EXPECT_EQ(log[1].prompt, kisaviesti::HajoHäiriö);
  EXPECT_EQ(kisa.simulation().s.engineLife, 200000);
}

TEST_F(KisaScreen, EscDuringTheRaceWritesALostRace) {
  auto& esc = kisa.add<forms::Timer>("testEsc");
  esc.onTimer = [&] {
    shot("kisa-race.png");
    App::get().keyDown(forms::keys::Escape, 0);
  };
  esc.setInterval(300);
  EXPECT_THROW(kisa.runProgram(), forms::ProgramEnded);
  EXPECT_TRUE(forms::dialogLog().empty());
  EXPECT_EQ(data("voitto.tmp"), "False\r\n");
  EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
  EXPECT_EQ(data("hajo.tmp"), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  // äänentaso.tmp is left to the career program after Esc.
  EXPECT_FALSE(std::filesystem::exists(dir / "Data/äänentaso.tmp"));
}

// A tap whose press and release both come between two ticks, the way a
// quick key or xdotool delivers it, still abandons the race.
TEST_F(KisaScreen, AnEscTapBetweenTwoTicksEndsTheRace) {
  auto& esc = kisa.add<forms::Timer>("testEsc");
  esc.onTimer = [&] {
    App::get().keyDown(forms::keys::Escape, 0);
    App::get().keyUp(forms::keys::Escape, 0);
  };
  esc.setInterval(300);
  EXPECT_THROW(kisa.runProgram(), forms::ProgramEnded);
  EXPECT_EQ(data("voitto.tmp"), "False\r\n");
  EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
}

// The program's run paints the crowd once its first frame is shown; the
// scene it then draws is the one a start-up painting the crowd at once draws,
// pixel for pixel (the same order, the same random draws).
TEST_F(KisaScreen, TheCrowdPaintedAfterTheFirstFrameLooksTheSame) {
  auto pixels = [](forms::Canvas& c) {
    return std::vector<std::uint32_t>(c.pixels(), c.pixels() + c.width() * c.height());
  };
  std::vector<std::uint32_t> atOnce;
  {
    Rnd r{5};
    Pohja p;
    Kisa k(p, sound, r);
    k.load();
    atOnce = pixels(k.canvas());
  }
  Rnd r{5};
  Pohja p;
  Kisa k(p, sound, r);
  std::vector<std::uint32_t> later;
  k.onTick = [&](RaceSimulation& sim) {
    later = pixels(k.canvas());
    sim.abandon();
  };
  EXPECT_THROW(k.runProgram(), forms::ProgramEnded);
  ASSERT_EQ(later.size(), atOnce.size());
  EXPECT_TRUE(later == atOnce);
  // And there is a crowd: the canvas is not just the scenery and the road.
  std::set<std::uint32_t> colours(later.begin(), later.end());
  EXPECT_GT(colours.size(), 8u);
}

}  // namespace
