// The race program as a process, as the career program starts it: order
// files written into a copy of the installation, the offscreen driver, an
// input script for the driver and the dialogs, and the result files read
// back in the order they were written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "tests/race/RaceFixture.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

using namespace kisa;


namespace {

namespace fs = std::filesystem;

// A copy of build/game with the test's pictures where content is missing.
class RaceProcess : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy(PELVANTO2_GAME_DIR, game.path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(game / "Data/kisa")) << "the race program is not built";
    racefixture::pictures(game.path());
    racefixture::order(game.path(), racefixture::sampleOrder());
  }

  // Runs Data/kisa with the input script; returns its exit status (-1 when
  // it had to be killed). Fills `written` with the Data files written.
  int run(const std::string& script, double timeoutSeconds = 30) {
    fs::path scriptFile = game.write("driver.txt", script);
    fs::path log = game / "dialogs.log";
    int watch = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(watch, (game / "Data").c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    const int tulos = ajaOhjelma(game / "Data/kisa", scriptFile, log, timeoutSeconds, "PELVANTO2_RACE_SCRIPT");
    const bool paattyi = tulos != -1 && tulos != -2;  // neither killed nor never started
    if (paattyi) readWrites(watch);
    close(watch);
    if (!paattyi) return tulos;
    dialogs = game.read("dialogs.log");
    return tulos;
  }

  void readWrites(int watch) {
    alignas(inotify_event) char buf[8192];
    for (;;) {
      ssize_t n = read(watch, buf, sizeof buf);
      if (n <= 0) break;
      for (char* p = buf; p < buf + n;) {
        auto* ev = reinterpret_cast<inotify_event*>(p);
        std::string name = ev->len ? ev->name : "";
        if (name == "voitto.tmp" || name == "ajettu.tmp" || name == "hajo.tmp" ||
            name == "äänentaso.tmp")
          if (written.empty() || written.back() != name) written.push_back(name);
        p += sizeof(inotify_event) + ev->len;
      }
    }
  }

  std::string data(const char* name) { return game.read(std::string("Data/") + name); }

  TestiKello kello;  // the race goes by its ticks, not the wall clock
  ScratchDir game;
  std::vector<std::string> written;
  std::string dialogs;
};

// A lost race stands from the start until the result replaces it.
const std::vector<std::string> ResultOrder = {"voitto.tmp", "ajettu.tmp", "voitto.tmp",
                                              "ajettu.tmp", "hajo.tmp"};

TEST_F(RaceProcess, EscWritesTheResultFilesInOrder) {
  EXPECT_EQ(run("waitfor Kisa\nwait 500\nkey Escape\n"), 0) << game.read("dialogs.log");
  EXPECT_EQ(written, ResultOrder);
  EXPECT_EQ(data("voitto.tmp"), "False\r\n");
  EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
  EXPECT_EQ(data("hajo.tmp"), " 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  EXPECT_EQ(dialogs, "end 0\n");  // no dialog on the way
}

// The installation's own content, with no test pictures added: every picture
// and sound the race program asks for is there under the name it uses, so a
// race starts without a single fault dialog.
class RaceProcessOwnContent : public RaceProcess {
 protected:
  void SetUp() override {
    fs::copy(PELVANTO2_GAME_DIR, game.path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::exists(game / "Data/kisa")) << "the race program is not built";
    std::vector<fs::path> cars;
    for (auto& e : fs::directory_iterator(files::resolveIn(game.path(), "Autot")))
      if (e.path().extension() == ".car") cars.push_back(e.path());
    ASSERT_FALSE(cars.empty()) << "the installation has no cars";
    std::sort(cars.begin(), cars.end());
    fs::copy_file(cars.front(), game / "Data/OmaAuto.tmp", fs::copy_options::overwrite_existing);
    auto order = racefixture::sampleOrder();
    order["vastus.tmp"][0] = cars.front().stem().string();
    racefixture::order(game.path(), order);
  }
};

TEST_F(RaceProcessOwnContent, StartsWithoutAFaultDialog) {
  EXPECT_EQ(run("waitfor Kisa\nwait 500\nkey Escape\n"), 0) << dialogs;
  EXPECT_EQ(dialogs, "end 0\n");
}

// A missing order file: the explanations are answered and the program ends
// by itself with a lost race, never leaving the player at a still screen.
TEST_F(RaceProcess, MissingOrderFileEndsAsALostRace) {
  fs::remove(game / "Data/vastus.tmp");
  EXPECT_EQ(run("answer Yes\nanswer OK\nanswer Yes\n"), 0);
  EXPECT_EQ(written, ResultOrder);
  EXPECT_EQ(data("voitto.tmp"), "False\r\n");
  EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
  EXPECT_NE(dialogs.find("Vikatila havaittu. Vian paikka : Alun ensimmäiset komennot."),
            std::string::npos);
}

// Order files that are not files at all: a FIFO never blocks the program and
// a device is never read; each is a fault explained like a missing file, and
// the race ends lost.
TEST_F(RaceProcess, AFifoOrADeviceAsAnOrderFileEndsAsALostRace) {
  for (const char* name : {"vastus.tmp", "tiedot.tmp"}) {
    SCOPED_TRACE(name);
    fs::remove(game / "Data" / name);
    if (std::string(name) == "vastus.tmp")
      ASSERT_EQ(mkfifo((game / "Data" / name).c_str(), 0600), 0);
    else
      fs::create_symlink("/dev/zero", game / "Data" / name);
    written.clear();
    EXPECT_EQ(run("answer Yes\nanswer OK\nanswer Yes\n", 20), 0);
    EXPECT_EQ(data("voitto.tmp"), "False\r\n");
    EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
    EXPECT_NE(dialogs.find("vikanro.52"), std::string::npos) << dialogs;
    fs::remove(game / "Data" / name);
    racefixture::order(game.path(), racefixture::sampleOrder());
  }
}

// An options file the program may not read is a fault like any other, not
// the end of the program: explained, then the race runs on the defaults.
// (A folder in its place is unreadable even to root.)
TEST_F(RaceProcess, AnUnreadableOptionsFileIsExplainedAndTheRaceRuns) {
  fs::remove(game / "Data/setup.ini");
  fs::create_directory(game / "Data/setup.ini");
  EXPECT_EQ(run("answer Yes\nwaitfor Kisa\nwait 500\nkey Escape\n"), 0) << dialogs;
  EXPECT_NE(dialogs.find("vikanro.75"), std::string::npos) << dialogs;
  EXPECT_EQ(dialogs.find("vikanro.75"), dialogs.rfind("vikanro.75"));  // read once
  EXPECT_EQ(data("voitto.tmp"), "False\r\n");
  EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
}

// Refusing to go on in the fault handler ends the program at once; the
// career program is still told the race was lost.
TEST_F(RaceProcess, RefusingToGoOnStillReportsTheRace) {
  fs::remove(game / "Data/ratatiedot.tmp");
  EXPECT_NE(run("answer OK\nanswer No\n"), -1);
  EXPECT_EQ(written, ResultOrder);
  EXPECT_EQ(data("voitto.tmp"), "False\r\n");
  EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
}

// Whole races with a scripted driver: revs up, launches a moment after green
// (about 5.35 s after the screen shows: 1.35 s of sliding tree, then four
// one-second steps), lets the automatic gearbox work and closes the board.
struct RaceRow {
  const char* what;
  const char* power;        // tiedot.tmp line 1
  std::vector<std::string> opponent;
  int launchMs;             // after the race screen shows; 0: a moment after green
  const char* voitto;
};

// Test listings name the row instead of dumping its bytes.
void PrintTo(const RaceRow& row, std::ostream* os) { *os << row.what; }

class ScriptedRace : public RaceProcess, public testing::WithParamInterface<RaceRow> {};

TEST_P(ScriptedRace, WritesTheOutcome) {
  const RaceRow& row = GetParam();
  racefixture::Files order = racefixture::sampleOrder();
  order["tiedot.tmp"][0] = row.power;
  order["tiedot.tmp"][7] = "Auto";
  order["vastus.tmp"] = row.opponent;
  racefixture::order(game.path(), order);
  game.write("Data/setup.ini", "[Säädöt]\r\nnopeus=2\r\n");
  // A launch after green waits for the fourth lamp to show the lit green
  // picture, however slowly a busy machine runs the lights; a false start
  // goes at a fixed moment before green.
  const std::string lahto = row.launchMs > 0 ? "wait " + std::to_string(row.launchMs)
                                             : std::string("waitlike Kisa Valo4 Viher 30000\nwait 300");
  std::string script = "waitfor Kisa\ndown Up\n" + lahto +
                       "\ndown Space\nwait 100\nup Space\nwaitfor Taulu 60000\nwait 200\n"
                       "key Return\n";
  EXPECT_EQ(run(script, 90), 0) << dialogs;
  EXPECT_EQ(data("voitto.tmp"), std::string(row.voitto) + "\r\n");
  EXPECT_EQ(data("ajettu.tmp"), "True\r\n");
  EXPECT_EQ(data("äänentaso.tmp"), "True\r\n");
  EXPECT_EQ(written, (std::vector<std::string>{"voitto.tmp", "ajettu.tmp", "äänentaso.tmp",
                                               "voitto.tmp", "ajettu.tmp", "hajo.tmp"}));
}

const std::vector<std::string> TestDrive = {"", " 50 ", " 4 ", " 35 ", "False", " 0 ", " 26 ", " 5 "};
const std::vector<std::string> Monster = {"Kupla", " 900 ", " 6 ", " 300 ", "True", " 15 ", " 34 ", " 9 "};

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedRace,
    testing::Values(RaceRow{"strong car beats a test drive", " 100 ", TestDrive, 0, "True"},
                    RaceRow{"false start loses", " 100 ", TestDrive, 2500, "False"},
                    RaceRow{"weak car loses to 900 hp", " 30 ", Monster, 0, "False"}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

}  // namespace
