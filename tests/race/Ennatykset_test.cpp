// The records: the file's lines and what a bad one does, a whole race that
// sets a record, and a records file that survives its writer being killed.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/RaceOrder.h"
#include "common/Rnd.h"
#include "platform/Fault.h"
#include "platform/files.h"
#include "race/Ennatykset.h"
#include "race/HeadlessRace.h"
#include "tests/race/Kuljettajat.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Tappo.h"

using namespace kisa;

namespace kisa {
// Gives googletest a readable form for Ennätys, so a failed EXPECT_EQ on a record prints driver,
// car and time instead of raw bytes.
void PrintTo(const Ennätys& e, std::ostream* os) { *os << e.kuljettaja << " / " << e.auto_ << " / " << e.aika; }
}  // namespace kisa

namespace {

TEST(Ennatykset, EachDriversBestAndTheBestEver) {
  Ennätykset e;
  // The first run on empty records is both the driver's own record and the best ever.
  auto u = e.kirjaa("Matti", "Kotka", 1300);
  EXPECT_TRUE(u.oma && u.kaikkien);
  // Liisa has no earlier run, so 1400 is her own record, but Matti's 1300 is still faster, so it
  // is not the best ever.
  u = e.kirjaa("Liisa", "Ascona", 1400);
  EXPECT_TRUE(u.oma);
  EXPECT_FALSE(u.kaikkien);
  // A slower run and an equal one break nothing.
  u = e.kirjaa("Matti", "Ascona", 1350);
  EXPECT_FALSE(u.oma || u.kaikkien);
  // A time equal to the record is not a record: only a strictly lower time counts.
  u = e.kirjaa("Matti", "Ascona", 1300);
  EXPECT_FALSE(u.oma || u.kaikkien);
  u = e.kirjaa("Liisa", "Kupla", 1200);
  EXPECT_TRUE(u.oma && u.kaikkien);
  EXPECT_EQ(*e.paras(), (Ennätys{"Liisa", "Kupla", 1200}));
  // Matti's record keeps the car Kotka, because neither Ascona run beat 1300.
  EXPECT_EQ(*e.oma("Matti"), (Ennätys{"Matti", "Kotka", 1300}));
  EXPECT_EQ(e.oma("Pekka"), nullptr);
  EXPECT_EQ(Ennätykset::read(e.lines()).kaikki(), e.kaikki());
  // The file is a count line, then three lines per driver: name, car, time. Here the drivers
  // appear in the order they were first recorded, not ordered by time.
  EXPECT_EQ(e.lines(), (std::vector<std::string>{" 2 ", "Matti", "Kotka", " 1300 ", "Liisa",
                                                 "Kupla", " 1200 "}));
  // A long name is cut between characters, so the file reads back.
  const std::string pitkä = std::string(59, 'x') + "äää";
  // The name is 59 ASCII bytes plus three two-byte characters, 65 bytes in all. A 61-byte name
  // counts as damage below, so the cut lands at 59 bytes rather than splitting the first ä.
  e.kirjaa(pitkä, "Kupla", 1100);
  EXPECT_EQ(e.paras()->kuljettaja, std::string(59, 'x'));
  // Looking up the uncut name finds the record stored under the cut name.
  EXPECT_EQ(e.oma(pitkä), e.paras());
  EXPECT_EQ(Ennätykset::read(e.lines()).kaikki(), e.kaikki());
}

TEST(Ennatykset, ADamagedFileIsReportedTreatedAsEmptyAndKept) {
  const std::vector<std::string> good{" 1 ", "Matti", "Kotka", " 1300 "};
  struct Row {
    const char* what;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"a letter for the count", {"x", "Matti", "Kotka", " 1300 "}},
      {"a count beyond the limit", {" 1001 "}},
      {"a negative count", {"-1 "}},
      {"lines missing", {" 2 ", "Matti", "Kotka", " 1300 "}},
      {"lines left over", {" 1 ", "Matti", "Kotka", " 1300 ", "Liisa"}},
      {"a time of 0", {" 1 ", "Matti", "Kotka", " 0 "}},
      {"a time beyond the clock", {" 1 ", "Matti", "Kotka", " 9999999 "}},
      {"a driver twice", {" 2 ", "Matti", "Kotka", " 1300 ", "Matti", "Kupla", " 1200 "}},
      {"a name too long", {" 1 ", std::string(61, 'M'), "Kotka", " 1300 "}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Each row's lines come through the reader function in place of a file. Damage leaves no
    // records and marks the file as not to be written, so it is kept as it was.
    const Ennätystiedosto t = lueEnnätykset([&] { return r.lines; });
    EXPECT_FALSE(t.kirjoitettava);
    EXPECT_EQ(t.vika, EnnätysVioittunut);
    EXPECT_EQ(t.e.paras(), nullptr);
  }
  const Ennätystiedosto ok = lueEnnätykset([&] { return good; });
  EXPECT_TRUE(ok.kirjoitettava);
  EXPECT_EQ(ok.vika, "");
  // A reader that throws FileNotFound counts as no file yet: it may be written, and nothing is
  // reported.
  const Ennätystiedosto missing =
      lueEnnätykset([]() -> std::vector<std::string> { throw Fault(fault::FileNotFound); });
  EXPECT_TRUE(missing.kirjoitettava);
  EXPECT_EQ(missing.vika, "");
  // An empty file held nothing to lose: reported, and written again.
  const Ennätystiedosto empty = lueEnnätykset([] { return std::vector<std::string>{}; });
  EXPECT_TRUE(empty.kirjoitettava);
  EXPECT_EQ(empty.vika, EnnätysTyhjä);
}

TEST(Ennatykset, FifosHugeAndUnreadableFilesOnDiskAreNeverWritten) {
  ScratchDir dir;
  const auto path = dir.path() / "ennätykset.dat";
  auto read = [&] { return lueEnnätykset([&] { return files::readLines(path); }); };

  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  Ennätystiedosto t = read();  // never waits on the FIFO
  EXPECT_FALSE(t.kirjoitettava);
  EXPECT_EQ(t.vika, EnnätysVioittunut);
  std::filesystem::remove(path);

  { std::ofstream(path) << " 1 \r\nMatti\r\nKotka\r\n 1300 \r\n"; }
  // One byte over the limit, without writing the bytes, so the good records inside can't save it.
  std::filesystem::resize_file(path, files::kMaxFileSize + 1);  // sparse
  t = read();
  EXPECT_FALSE(t.kirjoitettava);
  std::filesystem::remove(path);

  // A root user reads the file despite mode 0, so this case runs only for other users.
  if (geteuid() != 0) {
    { std::ofstream(path) << " 1 \r\nMatti\r\nKotka\r\n 1300 \r\n"; }
    chmod(path.c_str(), 0);
    t = read();
    EXPECT_FALSE(t.kirjoitettava);
    chmod(path.c_str(), 0600);
  }
}

// A fixed seed and a default driver make every call run the same race.
HeadlessOutcome aja(DataFiles files) {
  Kuljettaja driver;
  Rnd rnd(7);
  return runHeadless(files, driver, rnd);
}

TEST(Ennatykset, AFinishedRaceSetsTheRecordsAndTheBoardSaysSo) {
  DataFiles files = kuljettajat::automaatti(20).files();
  files[Kisaaja::Tiedosto] = Kisaaja{"Matti Meikäläinen", "Norrvik Kotka"}.lines();
  // 9000 is slower than this race's time, so the player takes the best record while Liisa's own
  // stays.
  files[Ennätystiedosto::Nimi] = {" 1 ", "Liisa", "Kupla", " 9000 "};
  HeadlessOutcome out = aja(files);
  ASSERT_TRUE(out.finished);
  const int aika = out.lappu.oma.at(Merkki::Maili4);
  // The slip's own split at Maili4 is the time the board shows, and it is the time stored in the
  // record.
  EXPECT_EQ(aikalappu::aika(aika), out.aika);
  const Ennätykset e = Ennätykset::read(out.files.at(Ennätystiedosto::Nimi));
  EXPECT_EQ(*e.paras(), (Ennätys{"Matti Meikäläinen", "Norrvik Kotka", aika}));
  EXPECT_EQ(*e.oma("Liisa"), (Ennätys{"Liisa", "Kupla", 9000}));
  EXPECT_EQ(out.ennätys, UusiEnnätys);

  // The same run again is no new record, and the file stays as it was.
  files[Ennätystiedosto::Nimi] = out.files.at(Ennätystiedosto::Nimi);
  HeadlessOutcome again = aja(files);
  // The same seed gives the same time, and an equal time is no record, so the records file comes
  // back unchanged.
  EXPECT_EQ(again.files.at(Ennätystiedosto::Nimi), files[Ennätystiedosto::Nimi]);
  EXPECT_EQ(again.ennätys, "");
}

TEST(Ennatykset, AFalseStartOrADamagedFileSetsNoRecord) {
  DataFiles files = kuljettajat::automaatti(20).files();
  // The count says 3 but only one line follows. The race still finishes, the damaged file is left
  // as it was, and the board reports the damage.
  files[Ennätystiedosto::Nimi] = {" 3 ", "Liisa"};
  HeadlessOutcome out = aja(files);
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.files.at(Ennätystiedosto::Nimi), files[Ennätystiedosto::Nimi]);
  EXPECT_EQ(out.ennätys, EnnätysVioittunut);

  kuljettajat::Varaslähtijä early;
  Rnd rnd(3);
  // With no records file at all, a false start must not create one.
  files.erase(Ennätystiedosto::Nimi);
  out = runHeadless(files, early, rnd);
  ASSERT_TRUE(out.falseStart);
  EXPECT_EQ(out.files.count(Ennätystiedosto::Nimi), 0u);
}

// A writer killed at any moment of its writes leaves the old records or the
// new ones whole, never a damaged file: a restart reads them.
TEST(Ennatykset, RecordsSurviveAKillDuringTheirWrite) {
  ScratchDir dir;
  const auto path = dir.path() / "ennätykset.dat";
  Ennätykset alku;
  alku.kirjaa("Matti", "Kotka", 2000);
  // Matti's 2000 is the old record that every round must still find.
  files::writeLines(path, alku.lines());
  for (int round = 0; round < 5; ++round) {
    // Ever more drivers, each written whole; the writer is killed in the
    // middle of the writes after its first.
    ASSERT_TRUE(tapaKesken(
        [&](const std::function<void()>& ensimmainenValmis) {
          Ennätykset e = Ennätykset::read(files::readLines(path));
          for (int i = 0;; ++i) {
            // Names cycle through 900 drivers, staying under the count limit of 1000. Each time,
            // 1999 down to 1100, is faster than 2000, so each of the first 900 writes adds a
            // driver.
            e.kirjaa("Kuljettaja " + std::to_string(i % 900), "Auto", 1999 - i % 900);
            files::writeLines(path, e.lines());
            // Signals after one whole write, so at least one new driver is on disk before any
            // kill.
            if (i == 0) ensimmainenValmis();
          }
        },
        [&] {
          // The spin grows by 20000 per round (none in round 0), so the kill falls at a different
          // point in the writes. The volatile counter keeps the loop from being optimised away.
          for (volatile int spin = 0; spin < round * 20000; ++spin) {}
        }));
    const Ennätystiedosto t = lueEnnätykset([&] { return files::readLines(path); });
    ASSERT_TRUE(t.kirjoitettava) << "round " << round;
    EXPECT_EQ(t.vika, "");
    EXPECT_EQ(*t.e.oma("Matti"), (Ennätys{"Matti", "Kotka", 2000}));
    // Matti plus the driver from the first completed write.
    EXPECT_GE(t.e.kaikki().size(), 2u);
  }
}

}  // namespace
