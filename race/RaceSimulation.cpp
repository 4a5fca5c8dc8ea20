#include "race/RaceSimulation.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/FaultHandler.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
#include "common/PrintFormReader.h"
#include "common/RaceOrder.h"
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
  OrderFile(RaceHost& host, const char* name, Guard& g)
      : r_([&] { return host.readData(name); }, g, printform::Reader::End::EveryRead) {}

  void whole(std::string& field) {
    read(field, [](const std::string& l) { return std::to_string(printform::toWhole(l)); });
  }
  void number(std::string& field) {
    read(field, [](const std::string& l) { return luvut::shown(printform::toNumber(l)); });
  }
  void text(std::string& field) {
    read(field, [](const std::string& l) { return l; });
  }
  // A line tested as text; nothing when it could not be read.
  std::optional<std::string> text() {
    std::optional<std::string> t;
    r_.field([&](const std::string& l) { t = l; });
    return t;
  }

 private:
  template <class F>
  void read(std::string& field, F conv) {
    field.clear();
    r_.field([&](const std::string& l) { field = conv(l); });
  }
  printform::Reader r_;
};

}  // namespace

RaceSimulation::RaceSimulation(RaceHost& host, RaceSound& sound, Rnd& rnd) : host_(host), sound_(sound), rnd_(rnd) {
  onFault = [](const Fault& f) { handleFault(f); };
}

void RaceSimulation::fault(const Fault& f) { onFault(f); }

// ---- the start-up sequence ------------------------------------------------------------

void RaceSimulation::startUp() {
  markStarted();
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
  // A race that cannot be run is lost: the career program is told so
  // instead of being left waiting.
  if (!g.step([&] { alku(); })) {
    won = false;
    exitRace();
  }
}

void RaceSimulation::runFailed(const Fault& f) {
  host_.message(kisaviesti::AlunVika);
  fault(f);
  won = false;
  exitRace();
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
  ticks_ = finishTick_ = 0;
  ajanotto_ = Ajanotto();
  abandoned_ = lappuValmis_ = false;
  raceMs_ = lightDueMs_ = 0;
  lightInterval_ = 0;
  s.running = true;
  scene.raceScreenVisible = true;
  host_.showRaceScreen(true);
  if (!s.sceneryDrawn) yleisö();
}

void RaceSimulation::alkuAsetukset() {
  setLeds(false);

  Guard throwing = Guard::rethrowing();
  printform::Reader rata(host_.readData("ratatiedot.tmp"), throwing);
  long long tausta = 0;
  rata.whole(tausta);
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

const RaceState& RaceSimulation::tick() {
  if (!s.running || over_) return s;
  Guard g([this](const Fault& f) { runFailed(f); });
  g.step([&] { tickBody(); });
  return s;
}

const RaceState& RaceSimulation::tick(const RaceInput& in) {
  // As the keyboard's events would come between two ticks.
  const std::pair<int, bool> keys[] = {{38, in.up}, {32, in.space}, {27, in.esc}};
  for (auto [code, down] : keys) {
    if (down && !s.keyState[code]) keyDown(code);
    if (!down && s.keyState[code]) keyUp(code);
  }
  return tick();
}

void RaceSimulation::tickBody() {
  advance();
  raceMs_ += std::llround(tickPeriod * 1000);
  lightTimer();
}

void RaceSimulation::advance() {
  ++ticks_;
  pressed();
  if (over_) return;
  ownCarTick();
  ajanotto_.paikka(Kaista::Oma, s.raceTicks, scene.car1Top, s.speedStep);
  const bool maaliin = !s.running && finishTick_ == 0;
  if (maaliin) finishTick_ = ticks_;
  opponentTick();
  ajanotto_.paikka(Kaista::Vastus, s.raceTicks, scene.car2Top, s.speedStep2);
  engineTick();
  // The slip once both cars have moved in the finishing tick.
  if (maaliin) {
    taulu.lappu = aikalappu();
    lappuValmis_ = true;
    kirjaaEnnätys();
    if (taulu.visible) host_.boardChanged();
  }
}

// The tree's timer: it starts counting when its interval is set and fires at
// most once a tick, as a screen timer fires at most once a frame.
void RaceSimulation::lightTimer() {
  if (scene.timer3Interval != lightInterval_) {
    lightInterval_ = scene.timer3Interval;
    lightDueMs_ = raceMs_ - std::llround(tickPeriod * 1000) + lightInterval_;
  }
  if (lightInterval_ <= 0 || !s.running || raceMs_ < lightDueMs_) return;
  lightDueMs_ += lightInterval_;
  if (lightDueMs_ <= raceMs_) lightDueMs_ = raceMs_ + lightInterval_;
  lightTick();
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
  if (down(27)) abandon();
}

void RaceSimulation::abandon() {
  // A window closed on the board of a finished race is no abandoned run.
  if (finishTick_ == 0 && s.running) {
    abandoned_ = lappuValmis_ = true;
    taulu.lappu = aikalappu();
  }
  s.keyState[27] = 0;
  host_.showCursor(true);
  setLeds(false);
  taulu.visible = true;
  host_.showBoard();
  exitRace();
}

// ---- the end ---------------------------------------------------------------------------

void RaceSimulation::markStarted() {
  Guard g([this](const Fault& f) { fault(f); });
  g.step([&] { host_.writeData("voitto.tmp", {printform::truth(false)}); });
  g.step([&] { host_.writeData("ajettu.tmp", {printform::truth(false)}); });
}

void writeResultFiles(const WriteData& write, bool won, Guard& g) {
  RaceResult result;
  result.won = won;
  const DataFiles files = result.files();
  // voitto.tmp before ajettu.tmp: the career program reads the result once it
  // sees the race ended.
  for (const char* name : {"voitto.tmp", "ajettu.tmp", "hajo.tmp"})
    g.step([&] { write(name, files.at(name)); });
}

void RaceSimulation::writeResult() {
  Guard g([this](const Fault& f) { fault(f); });
  resultWritten_ = true;
  if (lappuValmis_) g.step([&] { host_.writeData(Aikalappu::Tiedosto, taulu.lappu.lines()); });
  writeResultFiles([this](std::string_view name, const std::vector<std::string>& lines) {
    host_.writeData(name, lines);
  }, won, g);
}

void RaceSimulation::exitRace() {
  s.running = false;
  over_ = true;
  host_.raceOver();
}

void RaceSimulation::finish() {
  writeResult();
  if (soundOn) sound_.shutdown();
}

Aikalappu RaceSimulation::aikalappu() const {
  Aikalappu a;
  a.oma = ajanotto_.väliajat(Kaista::Oma);
  a.vastus = ajanotto_.väliajat(Kaista::Vastus);
  // The player's reaction is the board's.
  a.oma.reaktio = s.launched ? s.reactionTicks * 20 : -1;
  if (abandoned_) a.tulos = Ajotulos::Keskeytetty;
  else if (s.falseStart) a.tulos = Ajotulos::Varaslähtö;
  else a.tulos = won ? Ajotulos::Voitto : Ajotulos::Häviö;
  if (!a.oma.maalissa()) return a;
  const int oma = ajanotto_.maaliKello(Kaista::Oma), vastus = ajanotto_.maaliKello(Kaista::Vastus);
  if (vastus >= 0 && vastus != oma) {
    a.marginaali = std::abs(oma - vastus) * 20;
    a.omaEdellä = oma < vastus;
  } else {
    a.marginaaliDm = ajanotto_.eroMaalissaDm();
    a.omaEdellä = ajanotto_.viimeTop(Kaista::Oma) > ajanotto_.viimeTop(Kaista::Vastus);
  }
  return a;
}

void RaceSimulation::kirjaaEnnätys() {
  Ennätystiedosto t = lueEnnätykset([this] { return host_.readData(Ennätystiedosto::Nimi); });
  taulu.ennätysIlmoitus = t.vika;
  Kisaaja kuka;
  Guard quiet([](const Fault&) {});  // an order without the file: no names
  quiet.step([&] { kuka = Kisaaja::read(host_.readData(Kisaaja::Tiedosto)); });
  // A false start's time is no record. The final time is the slip's line,
  // taken before the clock ran on at the end of the finishing tick.
  if (!s.falseStart && t.kirjoitettava) {
    const int aika = taulu.lappu.oma.at(Merkki::Maili4);
    const Ennätykset::Uudet u = t.e.kirjaa(kuka.nimi, kuka.autoNimi, aika);
    if (u.oma || u.kaikkien) {
      Guard g([this](const Fault& f) { fault(f); });
      if (g.step([&] { host_.writeData(Ennätystiedosto::Nimi, t.e.lines()); }))
        taulu.ennätysIlmoitus = UusiEnnätys;
    }
  }
  taulu.omaEnnätys.reset();
  taulu.parasEnnätys.reset();
  if (const Ennätys* e = t.e.oma(kuka.nimi)) taulu.omaEnnätys = *e;
  if (const Ennätys* e = t.e.paras()) taulu.parasEnnätys = *e;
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
