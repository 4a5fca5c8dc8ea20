#pragma once
// A race without a screen: order files in memory, every host and sound call
// recorded, a clock that advances only when the race loop pauses.
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/RaceOrder.h"
#include "tests/race/RaceFixture.h"
#include "common/Rnd.h"
#include "platform/Fault.h"
#include "race/RaceSimulation.h"

namespace kisa {

namespace fake {


class Host : public RaceHost {
 public:
  std::map<std::string, std::vector<std::string>> files;
  std::vector<std::string> written;  // names in the order they were written
  std::set<std::string> missingPictures;  // "OmaAuto.tmp", "tausta3", "Ferrari"
  std::set<std::string> failWrites;  // writes of these files fail after failAfter writes
  int failAfter = 0;
  std::vector<std::string> messages;
  std::vector<std::string> calls;
  double now = 0;
  int leds = 0;  // applyLeds calls
  // Called at every pause of the race loop (after the clock moved on).
  std::function<void(double now)> onPause;

  std::vector<std::string> readData(std::string_view name) override {
    auto it = files.find(std::string(name));
    if (it == files.end()) throw Fault(fault::FileNotFound, std::string(name));
    return it->second;
  }
  void writeData(std::string_view name, const std::vector<std::string>& lines) override {
    if (failWrites.count(std::string(name)) && failAfter-- <= 0)
      throw Fault(fault::PathFileAccess, std::string(name));
    files[std::string(name)] = lines;
    written.emplace_back(name);
  }
  void showScreens() override { calls.push_back("showScreens"); }
  void showOpponentCar(const std::string& name) override {
    calls.push_back("auto2 " + name);
    if (missingPictures.count(name)) throw Fault(fault::FileNotFound, name);
  }
  void loadOwnCar() override {
    calls.push_back("auto1");
    if (missingPictures.count("OmaAuto.tmp")) throw Fault(fault::FileNotFound, "OmaAuto.tmp");
  }
  void loadSponsor() override { calls.push_back("spon1"); }
  void pointSoundList() override { calls.push_back("fileääni"); }
  void setScenery(int n) override {
    std::string pic = "tausta" + std::to_string(n);
    calls.push_back(pic);
    if (missingPictures.count(pic)) throw Fault(fault::FileNotFound, pic);
  }
  void clearDrawing() override { calls.push_back("cls"); }
  void setRoad(int n) override {
    std::string pic = "tie" + std::to_string(n);
    calls.push_back(pic);
    if (missingPictures.count(pic)) throw Fault(fault::FileNotFound, pic);
  }
  struct Paint {
    std::string name;
    int x, y;
  };
  std::vector<Paint> painted;
  void paintSprite(std::string_view name, int x, int y) override {
    painted.push_back({std::string(name), x, y});
  }
  // The sprite sizes of the race program's sheets.
  int spriteHeight(std::string_view name) override {
    static const std::map<std::string, int, std::less<>> heights = {
        {"Puu1", 93},   {"Puu2", 93},   {"Puu3", 56},    {"Puska1", 29}, {"Puska2", 16},
        {"Kivi1", 20},  {"Puu4", 43},   {"Puu5", 93},    {"Puu6", 76},   {"Roskis1", 22},
        {"Kyltti1", 44}, {"Kyltti2", 37}, {"Hot1", 58}};
    auto it = heights.find(name);
    return it == heights.end() ? 7 : it->second;
  }
  int boards = 0;
  bool raceScreen = true;
  void showBoard() override { ++boards; }
  void hideBoard() override {}
  void showRaceScreen(bool on) override { raceScreen = on; }
  // The scene as the screen last applied it (sceneChanged).
  std::function<void()> onSceneChanged;
  void sceneChanged() override {
    calls.push_back("scene");
    if (onSceneChanged) onSceneChanged();
  }
  std::vector<std::string> answers;  // for input boxes, in order
  std::function<void()> onInputBox;   // while the box is open
  std::string inputBox(const std::string& prompt, const std::string&) override {
    messages.push_back(prompt);
    if (onInputBox) onInputBox();
    if (answers.empty()) return "";
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  void showCursor(bool) override {}
  void message(const std::string& text) override { messages.push_back(text); }
  void applyLeds(const std::array<std::uint8_t, 256>&) override { ++leds; }
  double clock() override { return now; }
  void pauseUntil(double t) override {
    if (t > now) now = t;
    if (onPause) onPause(now);
  }
  void doEvents() override {}
};

class Sound : public RaceSound {
 public:
  std::vector<std::string> calls;
  void setup(const std::string& e, const std::string& e2) override {
    calls.push_back("setup " + e + " " + e2);
  }
  // Slots are recorded by number, as the sound module's table counts them.
  void set(Kisaääni slot, int f, int v, int p) override {
    calls.push_back("set " + std::to_string(int(slot)) + " " + std::to_string(f) + " " +
                    std::to_string(v) + " " + std::to_string(p));
  }
  void play(Kisaääni slot) override { calls.push_back("play " + std::to_string(int(slot))); }
  void loop(Kisaääni slot) override { calls.push_back("loop " + std::to_string(int(slot))); }
  void stop(Kisaääni slot) override { calls.push_back("stop " + std::to_string(int(slot))); }
  void stopAll() override { calls.push_back("stopAll"); }
  void shutdown() override { calls.push_back("shutdown"); }
};

// A sample race order: the fixtures' car with an automatic box, no turbo and
// a whole car, against a named 300-hp opponent.
inline std::map<std::string, std::vector<std::string>> sampleOrder() {
  RaceOrder o = racefixture::sampleRaceOrder();
  o.vastus.autoNimi = "Kuplavolkkari";
  KisaAuto& a = o.auto_;
  a.Kiihtyvyys = 2;
  a.Vaihteistotyyppi = "Auto";
  a.Turbollinen = false;
  a.kunto = {100, 100, 100, 100};
  a.Rengasluokka = "r3";
  a.Sytytys = 0;
  DataFiles f = o.files();
  f.erase("hajo.tmp");  // the race writes it, never reads it
  return f;
}

// Host, sound and race together; faults are recorded instead of shown.
struct Rig {
  Host host;
  Sound sound;
  Rnd rnd{1234};
  RaceSimulation race{host, sound, rnd};
  std::vector<int> faults;
  Rig() {
    host.files = sampleOrder();
    race.onFault = [this](const Fault& f) { faults.push_back(f.code()); };
  }
};

// The track as Alku reads it, then the crowd it paints.
inline void yleisö(Rig& rig) {
  rig.race.tilaus.rata = Rata::read(rig.host.readData("ratatiedot.tmp"));
  rig.race.yleisö();
}

// One tick of the race loop without its pause and without the tree's timer.
inline void tick(RaceSimulation& r) { r.advance(); }

// The race is over; the program then writes the result, as it does.
inline bool ended(RaceSimulation& r) {
  if (!r.over()) return false;
  r.finish();
  return true;
}

// The race program's run without a window: the start-up, then ticks paced on
// the host's clock while the race runs, then the result once it is over.
// False when the race stopped without ending (the finish's board, the panel).
inline bool runProgram(RaceSimulation& r, Host& h) {
  r.startUp();
  while (r.s.running && !r.over()) {
    r.tick();
    h.pauseUntil(h.now + r.tickPeriod);
  }
  return ended(r);
}

// The settings panel as a tester uses it: a field's text typed in, a switch
// moved, what a field shows; all through the panel's editor over the order.
struct Panel {
  RaceSimulation& r;
  void set(std::string_view field, std::string_view text) {
    r.panel.kirjoita(Paneeli::kenttä(field), text, r.tilaus, r.lukematta);
  }
  std::string operator[](std::string_view field) const {
    return r.panel.teksti(Paneeli::kenttä(field), r.tilaus, r.lukematta);
  }
  void scroll(int v) { Paneeli::asetaLaatikko(r.tilaus, v); }
  void turboz(int v) { Paneeli::asetaTurbo(r.tilaus, v); }
  void ahtosäätöz(int v) { Paneeli::asetaAhto(r.tilaus, v); }
};

// A rig whose race has been set up by Alku (panel defaults from the sample
// order) and whose lights are green, ready to drive tick by tick.
struct GreenRig : Rig {
  explicit GreenRig(std::function<void(Panel&)> adjust = {}) {
    race.alkuMääritykset();
    Panel panel{race};
    if (adjust) adjust(panel);
    race.alkuAsetukset();
    race.s.running = true;
    race.s.lightCount = 5;
    race.s.greenGiven = true;
    sound.calls.clear();
    host.calls.clear();
  }
  void hold(int key) { race.s.keyState[key] = -1; }
  // Launched, in first gear with the wheels gripping, on the limiter.
  void atTheLimiterInFirst() {
    RaceState& s = race.s;
    s.launched = s.engineOn = true;
    s.gearNo = 1;
    s.shiftCounter = 0;
    s.wheelspin = 0;
    s.rph = 25.5f;
    s.prevRph = 25;
    s.drive = s.prevDrive = 50;
  }
  void release(int key) { race.keyUp(key); }
  // Ticks until the player's car finishes (or `limit` ticks); the count.
  int runToFinish(int limit = 2000) {
    int n = 0;
    while (race.s.running && !race.over() && n < limit) {
      tick(race);
      ++n;
    }
    ended(race);
    return n;
  }
};

// Names a row of a parameterised table by its `what`.
struct RowName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string n = info.param.what;
    for (char& c : n)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
  }
};
inline constexpr RowName rowName{};

}  // namespace fake

}  // namespace kisa
