#include "race/RaceSimulation.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/FaultHandler.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/Rnd.h"
#include "race/Layout.h"
#include "race/Luvut.h"

namespace kisa {

namespace kisaviesti {
const char* const AlunVika =
    "Vikatila havaittu. Vian paikka : Alun ensimmäiset komennot. Tässä kohtaa ei pitäis syntyä "
    "vikatilaa, jos näin kuitenkin on ilmoita viasta välittömästi pelin tekijälle.";
const char* const HajoHäiriö =
    "Hajoamis lukemissa on häiriö!! Normaalisti peli olisi sammunut, mutta Pelvanto2 korjasi "
    "asian ja voit jatkaa tilannetta.";
}  // namespace kisaviesti

namespace {

// One order file read line by line, each read a guarded statement. A value
// that fails to be read leaves its field empty; when the file itself could
// not be opened its fields stay empty without a fault of their own.
class OrderFile {
 public:
  OrderFile(RaceHost& host, const char* name, Guard& g) : g_(g) {
    g_.step([&] { r_.emplace(host.readData(name)); });
  }
  bool opened() const { return r_.has_value(); }

  void whole(std::string& field) {
    read(field, [](printform::Reader& r) { return std::to_string(r.whole()); });
  }
  void number(std::string& field) {
    read(field, [](printform::Reader& r) { return luvut::shown(r.number()); });
  }
  void text(std::string& field) {
    read(field, [](printform::Reader& r) { return r.text(); });
  }
  // A line tested as text; nothing when it could not be read.
  std::optional<std::string> text() {
    std::optional<std::string> t;
    if (r_) g_.step([&] { t = r_->text(); });
    return t;
  }

 private:
  template <class F>
  void read(std::string& field, F conv) {
    field.clear();
    if (r_) g_.step([&] { field = conv(*r_); });
  }
  Guard& g_;
  std::optional<printform::Reader> r_;
};

}  // namespace

RaceSimulation::RaceSimulation(RaceHost& host, RaceSound& sound, Rnd& rnd) : host_(host), sound_(sound), rnd_(rnd) {
  onFault = [](const Fault& f) { handleFault(f); };
}

void RaceSimulation::fault(const Fault& f) { onFault(f); }

// ---- the start-up sequence ------------------------------------------------------------

void RaceSimulation::startUp() {
  Guard g([this](const Fault& f) {
    host_.message(kisaviesti::AlunVika);
    fault(f);
  });
  g.step([&] { host_.showScreens(); });
  g.step([&] { alkuMääritykset(); });
  g.step([&] {
    if (soundOn) sound_.setup(engineSound, engineSound2);
  });
  if (scene.panelVisible) return;
  if (!g.step([&] { alku(); })) {
    // The race could not be run (or broke off): the career program is told
    // the race was lost instead of being left waiting.
    won = false;
    exitRace();
  }
}

// ---- reading the race order into the panel -----------------------------------------------

void RaceSimulation::alkuMääritykset() {
  Guard g([this](const Fault& f) { fault(f); });
  g.step([&] {
    s.opponentShown = false;
    s.ledState[led::NumLock] = s.ledState[led::CapsLock] = s.ledState[led::ScrollLock] = 0;
  });
  g.step([&] { soundOn = true; });

  // The opponent.
  OrderFile vastus(host_, "vastus.tmp", g);
  std::optional<std::string> name = vastus.text();
  vastus.whole(panel.hp2z);
  vastus.whole(panel.gear2);
  vastus.whole(panel.pito2z);
  vastus.text(panel.Turbo2z);
  vastus.whole(panel.Putki2z);
  vastus.whole(panel.RPHMax2z);
  vastus.whole(panel.Väli2z);
  opponentName = name.value_or("");
  if (!opponentName.empty()) {
    g.step([&] { host_.showOpponentCar(opponentName); });
    g.step([&] { scene.car2Visible = true; });
    g.step([&] { s.opponentShown = true; });
  }
  if (!panel.hp2z.empty()) g.step([&] { engineSound2 = opponentEngine(luvut::number(panel.hp2z)); });
  g.step([&] { host_.pointSoundList(); });
  g.step([&] {
    s.needleX = layout::NeedleX_px;
    s.needleY = layout::NeedleY_px;
    s.boostNeedleX = layout::BoostNeedleX_px;
    s.boostNeedleY = layout::BoostNeedleY_px;
  });

  // The player's car.
  OrderFile tiedot(host_, "tiedot.tmp", g);
  tiedot.whole(panel.tehoz);
  tiedot.whole(panel.Väliz);
  tiedot.whole(panel.pitoz);
  tiedot.whole(panel.Tyhjäkäyntiz);
  tiedot.number(panel.kiihtyvyysz);
  tiedot.whole(panel.gear);
  tiedot.whole(panel.vaihteenvaihtoz);
  if (auto box = tiedot.text()) {
    if (*box == "Auto") panel.scroll = 1;
    if (*box == "Manual") panel.scroll = 2;
  }
  if (auto turbo = tiedot.text()) {
    if (*turbo == "True") panel.turboz = 1, s.hasTurbo = true;
    if (*turbo == "False") panel.turboz = 0, s.hasTurbo = false;
  }
  std::string boost;
  tiedot.number(boost);
  if (!boost.empty()) {
    g.step([&] {
      double v = std::floor(luvut::number(boost) * 5) + 10;
      // The switch runs from 10 to 30: more pressure is capped, a value
      // below the switch's range is refused like any bad property value.
      if (v > 30) v = 30;
      if (v < 10) throw Fault(fault::InvalidProperty, "ahtosäätöz");
      panel.ahtosäätöz = static_cast<int>(v);
    });
  }
  tiedot.whole(panel.rphmaxz);
  tiedot.whole(panel.moottorihajoz);
  tiedot.whole(panel.turbohajoz);
  tiedot.whole(panel.lootahajoz);
  tiedot.whole(panel.RengasHajoz);
  tiedot.whole(panel.putkistoz);
  if (auto sound = tiedot.text()) engineSound = *sound;
  if (auto tyres = tiedot.text()) {
    for (int pair = 1; pair <= 5; ++pair)
      if (*tyres == "r" + std::to_string(pair)) scene.ownMarkPair = pair;
  }
  if (auto locked = tiedot.text()) s.lockedRear = *locked == "True";
  tiedot.whole(panel.huonosäätöz);
  tiedot.whole(panel.Sytkäz);

  for (const std::string* d :
       {&panel.moottorihajoz, &panel.turbohajoz, &panel.lootahajoz, &panel.RengasHajoz}) {
    if (d->empty()) continue;
    g.step([&] {
      if (luvut::number(*d) > 10000) host_.message(kisaviesti::HajoHäiriö);
    });
  }
  g.step([&] { host_.loadOwnCar(); });

  OrderFile sponssi(host_, "sponssi.tmp", g);
  if (auto sticker = sponssi.text(); sticker && *sticker == "True")
    g.step([&] { host_.loadSponsor(); });
  host_.panelChanged();
}

// ---- Alku -------------------------------------------------------------------------------

void RaceSimulation::alku() {
  alkuAsetukset();
  s.running = true;
  raceLoop();
}

void RaceSimulation::alkuAsetukset() {
  setLeds(false);

  printform::Reader rata(host_.readData("ratatiedot.tmp"));
  long long tausta = rata.whole();
  rata.skip(2);
  if (tausta >= 1 && tausta <= 8) host_.setScenery(static_cast<int>(tausta));
  host_.clearDrawing();

  if (s.hasTurbo) scene.turpoVisible = true;

  s.idleRph = luvut::int16(panel.Tyhjäkäyntiz);
  s.engineOn = false;
  s.grip = luvut::int32(panel.pitoz);
  panel.aikaz = "0";
  panel.Aika2z = "0";
  s.ratio = luvut::int16(panel.Väliz);
  s.shiftTicks = luvut::int16(panel.vaihteenvaihtoz);
  s.engineLife = luvut::int32(luvut::number(panel.moottorihajoz) * 10);
  s.turboLife = luvut::int32(luvut::number(panel.turbohajoz) * 100);
  s.gearboxLife = luvut::int32(luvut::number(panel.lootahajoz) * 5);
  s.tyreLife = static_cast<float>(luvut::number(panel.RengasHajoz) * 10);
  s.engineCut = s.punctured = s.upHeld = s.launched = s.greenGiven = s.knockOn = false;
  s.speedStep = 0;
  scene.ajatVisible = false;
  scene.speed = "0";

  s.badTuning = luvut::int32(panel.huonosäätöz);
  s.exhaustVolume = luvut::int32(panel.putkistoz);
  s.markSide = static_cast<std::uint8_t>(rnd_.draw(2, 1));
  s.falseStart = false;
  s.drive = 1;
  s.drive2 = 1;

  scene.car1Top = scene.car2Top = layout::CarStartTop;
  scene.treeVisible = true;
  scene.treeTop = layout::TreeStartTop;
  scene.lampBack = {128, 128, 128, 128};
  s.lightCount = 0;
  scene.lamps = {Lamppu::Puna2, Lamppu::Puna2, Lamppu::Puna2, Lamppu::Viher2};

  s.hp2 = luvut::int16(panel.hp2z);
  s.grip2 = luvut::int16(panel.pito2z);
  s.gears2 = luvut::byte(panel.gear2);
  s.turbo2 = luvut::truth(panel.Turbo2z);
  s.ratio2 = luvut::int16(panel.Väli2z);
  s.exhaust2 = luvut::int32(panel.Putki2z);
  s.rphMax2 = luvut::int16(panel.RPHMax2z);

  scene.opponentMarkPair = opponentMarkPair(s.hp2);

  s.raceTicks = 0;
  s.reactionTicks = 0;
  s.revRate = static_cast<float>(luvut::number(panel.kiihtyvyysz));
  if (s.badTuning > 10 && s.revRate > 1) s.revRate = s.revRate - 1;

  s.hasTurbo = panel.turboz != 0;
  s.boostOn = false;
  s.boostSetting = luvut::int16(double(panel.ahtosäätöz));
  s.gearboxType = panel.laatikkoz();
  s.shiftCounter = 0;
  s.gears = luvut::byte(panel.gear);
  s.powerFactor = luvut::int16(panel.tehoz);
  s.rphMax = luvut::int16(panel.rphmaxz);
  s.ignition = luvut::int16(panel.Sytkäz);
  s.fadeVolume2 = 45;

  scene.panelVisible = false;
  scene.panelEnabled = false;
  scene.timer3Interval = 45;

  if (soundOn && s.opponentShown) {
    int freq = luvut::int32(2000 + double(s.rph2) * 600);
    sound_.set(Kisaääni::VastusMoottori, freq, 60, 80);
    sound_.loop(Kisaääni::VastusMoottori);
    if (s.turbo2) {
      sound_.set(Kisaääni::VastusTurbo, freq, 10, 70);
      sound_.loop(Kisaääni::VastusTurbo);
    }
    if (s.exhaust2 > 1) {
      sound_.set(Kisaääni::VastusHumina, freq, s.exhaust2, 60);
      sound_.loop(Kisaääni::VastusHumina);
    }
    sound_.set(Kisaääni::Yleisö1, aani::Unchanged, 50, 0);
    sound_.play(Kisaääni::Yleisö1);
  }

  std::int16_t a = luvut::int16(double(s.powerFactor) - double(s.gears) * 2);
  std::int16_t b = luvut::int16(a - s.shiftTicks * 4.5);
  std::int16_t c = luvut::int16(b + double(s.revRate) * 5);
  s.powerFactor = luvut::int16((c - s.ratio) * 0.1);
  host_.panelChanged();
}

void RaceSimulation::alkuUudestaan() {
  Guard g([this](const Fault& f) { fault(f); });
  if (!g.step([&] { alku(); })) {
    s.running = false;
    scene.panelVisible = scene.panelEnabled = true;
  }
}

// ---- the race loop ---------------------------------------------------------------------

void RaceSimulation::raceLoop() {
  scene.raceScreenVisible = true;
  host_.showRaceScreen(true);
  if (!s.sceneryDrawn) yleisö();
  while (s.running) {
    pressed();
    ownCarTick();
    opponentTick();
    engineTick();
    host_.pauseUntil(host_.clock() + tickPeriod);
    // Closing the window abandons the race like Esc.
    if (host_.quitRequested()) s.keyState[27] = -1;
  }
}

void RaceSimulation::pressed() {
  // A key counts when it is held or was pressed since the last tick.
  auto down = [this](int code) {
    bool d = s.keyState[code] || s.keyLatched[code];
    s.keyLatched[code] = false;
    return d;
  };
  if (down(38)) {
    ylös();
    // A tap already released leaves the throttle released.
    if (!s.keyState[38]) s.upHeld = false;
  }
  if (down(32)) välilyönti();
  if (down(27)) {
    s.keyState[27] = 0;
    host_.showCursor(true);
    setLeds(false);
    taulu.visible = true;
    host_.showBoard();
    exitRace();
  }
}

// ---- the end ---------------------------------------------------------------------------

void RaceSimulation::writeResult() {
  Guard g([this](const Fault& f) { fault(f); });
  resultWritten_ = true;
  g.step([&] { host_.writeData("voitto.tmp", {printform::truth(won)}); });
  g.step([&] { host_.writeData("ajettu.tmp", {"True"}); });
  std::string zero = printform::whole(0);
  g.step([&] { host_.writeData("hajo.tmp", {zero, zero, zero, zero}); });
}

void RaceSimulation::exitRace() {
  writeResult();
  if (soundOn) sound_.shutdown();
  host_.doEvents();
  host_.endProgram();
  std::abort();  // endProgram never returns
}

// ---- tables --------------------------------------------------------------------------------

int RaceSimulation::opponentMarkPair(int hp2) {
  if (hp2 < 130) return 1;
  if (hp2 < 250) return 2;
  if (hp2 < 400) return 3;
  if (hp2 < 700) return 4;
  return 5;
}

std::string RaceSimulation::opponentEngine(double hp2) {
  double hp = std::floor(hp2);
  if (hp >= 1000) return "v12";
  if (hp >= 800) return "v102";
  if (hp >= 600) return "v10";
  if (hp >= 400) return "v8";
  if (hp >= 300) return "v62";
  if (hp >= 250) return "v6";
  if (hp >= 200) return "s62";
  if (hp >= 155) return "s6";
  if (hp >= 110) return "s42";
  return "s4";
}

double RaceSimulation::tickPeriodFor(int nopeus) {
  switch (nopeus) {
    case 0: return 0.06;
    case 2: return 0.03;
    default: return 0.04;
  }
}

}  // namespace kisa
