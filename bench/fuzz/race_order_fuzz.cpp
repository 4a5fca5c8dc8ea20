// libFuzzer target for the race program's order reader: any bytes split into
// the four order files (vastus.tmp, tiedot.tmp, sponssi.tmp, ratatiedot.tmp,
// separated by NUL bytes; fewer parts leave the later files missing). Reading
// the order and turning the panel into the race state may only end in faults
// the fault handler explains; a crash, a sanitizer report or an unexpected
// fault code is a finding.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/Rnd.h"
#include "platform/Fault.h"
#include "platform/files.h"
#include "race/RaceSimulation.h"

using namespace kisa;


namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool expectedCode(int c) {
  return c == fault::TypeMismatch || c == fault::Overflow || c == fault::InputPastEnd ||
         c == fault::FileNotFound || c == fault::InvalidProperty || c == fault::BadFileName;
}

std::vector<std::string> linesOf(std::string_view bytes) {
  std::string text = files::decodeText(bytes);
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

class MemoryHost : public RaceHost {
 public:
  std::array<const char*, 4> names{"vastus.tmp", "tiedot.tmp", "sponssi.tmp", "ratatiedot.tmp"};
  std::array<std::vector<std::string>, 4> files;
  std::array<bool, 4> present{};

  std::vector<std::string> readData(std::string_view name) override {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (present[i] && name == names[i]) return files[i];
    throw Fault(fault::FileNotFound, std::string(name));
  }
  void writeData(std::string_view, const std::vector<std::string>&) override {}
  void showScreens() override {}
  void showOpponentCar(const std::string& name) override {
    check(!name.empty());
    if (!files::isSafeName(name)) throw Fault(fault::BadFileName, name);
  }
  void loadOwnCar() override {}
  void loadSponsor() override {}
  void pointSoundList() override {}
  void setScenery(int n) override { check(n >= 1 && n <= 8); }
  void clearDrawing() override {}
  void setRoad(int) override {}
  void paintSprite(std::string_view, int, int) override {}
  int spriteHeight(std::string_view) override { return 40; }
  void showBoard() override {}
  void hideBoard() override {}
  void showRaceScreen(bool) override {}
  std::string inputBox(const std::string&, const std::string&) override { return ""; }
  void showCursor(bool) override {}
  void message(const std::string&) override {}
  void applyLeds(const std::array<std::uint8_t, 256>&) override {}
  double clock() override { return 0; }
  void pauseUntil(double) override {}
  void doEvents() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MemoryHost host;
  std::size_t part = 0, start = 0;
  for (std::size_t i = 0; i <= bytes.size() && part < 4; ++i) {
    if (i == bytes.size() || bytes[i] == '\0') {
      host.files[part] = linesOf(bytes.substr(start, i - start));
      host.present[part] = true;
      ++part;
      start = i + 1;
    }
  }

  NoSound sound;
  Rnd rnd(7);
  RaceSimulation race(host, sound, rnd);
  race.onFault = [](const Fault& f) { check(expectedCode(f.code())); };
  race.alkuMääritykset();
  check(Paneeli::ahtosäätö(race.tilaus) >= 10 && Paneeli::ahtosäätö(race.tilaus) <= 30);
  check(race.scene.ownMarkPair >= 1 && race.scene.ownMarkPair <= 5);
  try {
    race.alkuAsetukset();
    // A race that starts has settings the simulation can work with.
    check(race.s.markSide == 1 || race.s.markSide == 2);
    check(race.scene.opponentMarkPair >= 1 && race.scene.opponentMarkPair <= 5);
    check(race.s.boostSetting >= 10 && race.s.boostSetting <= 30);
    // The crowd from the track's lines, then a short race with the keys held
    // now and then: whatever the values, only an overflow may stop it.
    race.yleisö();
    race.s.running = true;
    for (int tick = 0; tick < 120 && race.s.running && !race.over(); ++tick) {
      if (tick == 10) race.s.lightCount = 5, race.s.greenGiven = true;
      race.s.keyState[38] = tick < 30 ? -1 : 0;
      race.s.keyState[32] = tick == 12 || tick % 17 == 0 ? -1 : 0;
      race.advance();
      if (tick % 25 == 0) race.lightTick();
    }
  } catch (const Fault& f) {
    check(expectedCode(f.code()));
  }
  return 0;
}
