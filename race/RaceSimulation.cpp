/*
 * Runs one drag race against a computer opponent. startUp records the race as not won and not run,
 * shows the screens, reads the race order files into tilaus (lines that fail to read are recorded
 * in lukematta), sets up sound and, unless the panel is to be shown, starts the race through alku.
 * Each tick applies the keys, moves both cars, records their split times and drives the light tree
 * timer; the finishing tick builds the time slip and updates the records. exitRace stops the
 * ticks, and finish writes the result files and shuts the sound down. Faults are caught per step
 * by Guards and passed to onFault.
 */
#include "race/RaceSimulation.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/FaultHandler.h"
#include "common/Guard.h"
#include "common/PrintForm.h"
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

RaceSimulation::RaceSimulation(RaceHost& host, RaceSound& sound, Rnd& rnd) : host_(host), sound_(sound), rnd_(rnd) {
  // By default faults go to handleFault; fault() always calls onFault, so whatever replaces it
  // receives every fault reported here.
  onFault = [](const Fault& f) { handleFault(f); };
}

void RaceSimulation::fault(const Fault& f) { onFault(f); }

// ---- the start-up sequence ------------------------------------------------------------

void RaceSimulation::startUp() {
  // The not-won and not-run result is written before anything else can fail, so a failed start
  // leaves the career program a lost, unfinished race.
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
  // When the panel is to be shown, the race waits for the tester to start it, so alku is not
  // called here.
  if (scene.panelVisible) return;
  // A race that cannot be run is lost: the career program is told so
  // instead of being left waiting.
  if (!g.step([&] { alku(); })) {
    won = false;
    exitRace();
  }
}

// Used as the tick's Guard handler, so a fault during the race ends it as lost.
void RaceSimulation::runFailed(const Fault& f) {
  host_.message(kisaviesti::AlunVika);
  fault(f);
  won = false;
  exitRace();
}

// ---- reading the race order into the panel -----------------------------------------------

void RaceSimulation::alkuMääritykset() {
  // Each step has its own guard, so a failed step, such as a missing opponent picture, does not
  // stop the steps after it.
  Guard g([this](const Fault& f) { fault(f); });
  g.step([&] {
    s.opponentShown = false;
    s.ledState[led::NumLock] = s.ledState[led::CapsLock] = s.ledState[led::ScrollLock] = 0;
  });
  g.step([&] { soundOn = true; });

  // The opponent.
  riveittain::lue(tilaus.vastus, [this] { return host_.readData("vastus.tmp"); }, g, lukematta);
  opponentName = tilaus.vastus.autoNimi;
  // With no opponent name, no car is shown and opponentShown stays false, and alkuAsetukset then
  // skips the opponent's sounds.
  if (!opponentName.empty()) {
    g.step([&] { host_.showOpponentCar(opponentName); });
    g.step([&] { scene.car2Visible = true; });
    g.step([&] { s.opponentShown = true; });
  }
  // The engine sound is chosen only from a horsepower that was read; an unread one keeps the
  // previous engineSound2.
  if (!lukematta.onko("vastus.tmp", 2))  // the horsepower
    g.step([&] { engineSound2 = opponentEngine(tilaus.vastus.hp); });
  g.step([&] { host_.pointSoundList(); });
  g.step([&] {
    s.needleX = layout::NeedleX_px;
    s.needleY = layout::NeedleY_px;
    s.boostNeedleX = layout::BoostNeedleX_px;
    s.boostNeedleY = layout::BoostNeedleY_px;
  });

  // The player's car.
  riveittain::lue(tilaus.auto_, [this] { return host_.readData("tiedot.tmp"); }, g, lukematta);
  ownCarFlags();
  const Kunto& k = tilaus.auto_.kunto;
  const int kunto[] = {k.moottori, k.turbo, k.vaihteisto, k.renkaat};
  for (int i = 0; i < 4; ++i) {
    if (lukematta.onko("tiedot.tmp", 12 + i)) continue;  // lines 12-15
    g.step([&] {
      if (kunto[i] > 10000) host_.message(kisaviesti::HajoHäiriö);
    });
  }
  g.step([&] { host_.loadOwnCar(); });

  // The sponsor picture is loaded only when tarra reports that sponssi.tmp holds one.
  if (riveittain::tarra([this] { return host_.readData("sponssi.tmp"); }, g))
    g.step([&] { host_.loadSponsor(); });
  // The panel is told of the change even when some steps failed, so it shows the unread fields as
  // empty.
  host_.panelChanged();
}

void RaceSimulation::ownCarFlags() {
  const KisaAuto& a = tilaus.auto_;
  s.hasTurbo = a.Turbollinen;
  engineSound = a.AaniTiedosto;
  for (int pair = 1; pair <= 5; ++pair)
    if (a.Rengasluokka == "r" + std::to_string(pair)) scene.ownMarkPair = pair;
  s.lockedRear = a.Lukkopera;
}

// ---- Alku -------------------------------------------------------------------------------

void RaceSimulation::alku() {
  // alkuAsetukset runs first: if it throws, the counters below are not reset and the race does not
  // start.
  alkuAsetukset();
  // The counters are reset on every run, so alkuUudestaan restarts timing and the slip from zero.
  ticks_ = finishTick_ = 0;
  ajanotto_ = Ajanotto();
  abandoned_ = lappuValmis_ = false;
  raceMs_ = lightDueMs_ = 0;
  lightInterval_ = 0;
  s.running = true;
  scene.raceScreenVisible = true;
  host_.showRaceScreen(true);
  // The crowd is drawn only on the first run that has not yet drawn the scenery.
  if (!s.sceneryDrawn) yleisö();
}

void RaceSimulation::alkuAsetukset() {
  setLeds(false);

  tilaus.rata = Rata::read(host_.readData("ratatiedot.tmp"));
  const int tausta = tilaus.rata.maisema;
  // Only backgrounds 1 to 8 change the scenery; any other value keeps the current one.
  if (tausta >= 1 && tausta <= 8) host_.setScenery(tausta);
  host_.clearDrawing();

  if (s.hasTurbo) scene.turpoVisible = true;

  // An unread value is an empty field, and every value that can be unread is
  // converted below: the first of them would fail as an empty field does.
  if (!lukematta.empty()) throw Fault(fault::TypeMismatch);
  const KisaAuto& oma = tilaus.auto_;
  const Vastustaja& vastus = tilaus.vastus;
  s.idleRph = luvut::int16(oma.Tyhjäkäynti);
  s.engineOn = false;
  s.grip = luvut::int32(oma.Pitoarvo);
  panel.aikaz = "0";
  panel.Aika2z = "0";
  s.ratio = luvut::int16(oma.Vaihteistoarvo);
  s.shiftTicks = luvut::int16(oma.Vaihtoaika);
  // With every kunto at 100, this gives an engine life of 1000, a turbo life of 10000, a gearbox
  // life of 500 and a tyre life of 1000.
  s.engineLife = luvut::int32(oma.kunto.moottori * 10.0);
  s.turboLife = luvut::int32(oma.kunto.turbo * 100.0);
  s.gearboxLife = luvut::int32(oma.kunto.vaihteisto * 5.0);
  s.tyreLife = static_cast<float>(oma.kunto.renkaat * 10.0);
  s.engineCut = s.punctured = s.upHeld = s.launched = s.greenGiven = s.knockOn = false;
  s.speedStep = 0;
  scene.ajatVisible = false;
  scene.speed = "0";

  s.badTuning = luvut::int32(oma.HuonoSäätö);
  s.exhaustVolume = luvut::int32(oma.Putkistoarvo);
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

  s.hp2 = luvut::int16(vastus.hp);
  s.grip2 = luvut::int16(vastus.pito);
  s.gears2 = luvut::byte(vastus.vaihteet);
  s.turbo2 = vastus.turbo;
  s.ratio2 = luvut::int16(vastus.vali);
  s.exhaust2 = luvut::int32(vastus.putkisto);
  s.rphMax2 = luvut::int16(vastus.rajoitin);

  scene.opponentMarkPair = opponentMarkPair(s.hp2);

  s.raceTicks = 0;
  s.reactionTicks = 0;
  s.revRate = luvut::single(oma.Kiihtyvyys);
  // A bad tuning above 10 lowers the rev rate by one only when it is above 1, so 2 becomes 1 while
  // 1 stays 1.
  if (s.badTuning > 10 && s.revRate > 1) s.revRate = s.revRate - 1;

  // hasTurbo is read again from the order, so a Turbollinen change made in the panel takes effect
  // when the race is rerun.
  s.hasTurbo = oma.Turbollinen;
  s.boostOn = false;
  // The boost setting is the switch position from 10 to 30 (see Paneeli::ahtosäätö), not the
  // pressure itself.
  s.boostSetting = luvut::int16(Paneeli::ahtosäätö(tilaus));
  s.gearboxType = Paneeli::laatikkoz(tilaus);
  s.shiftCounter = 0;
  s.gears = luvut::byte(oma.Vaihteita);
  s.powerFactor = luvut::int16(oma.Hp);
  s.rphMax = luvut::int16(oma.Rajoitin);
  s.ignition = luvut::int16(oma.Sytytys);
  s.fadeVolume2 = 45;

  scene.panelVisible = false;
  scene.panelEnabled = false;
  scene.timer3Interval = 45;

  if (soundOn && s.opponentShown) {
    // The opponent's sounds start at a pitch derived from rph2; with rph2 at 0 this is 2000.
    int freq = luvut::int32(2000 + double(s.rph2) * 600);
    sound_.set(Kisaääni::VastusMoottori, freq, 60, 80);
    sound_.loop(Kisaääni::VastusMoottori);
    if (s.turbo2) {
      sound_.set(Kisaääni::VastusTurbo, freq, 10, 70);
      sound_.loop(Kisaääni::VastusTurbo);
    }
    // The exhaust hum is looped only when the opponent's exhaust value is above 1, and it uses
    // that value as its volume.
    if (s.exhaust2 > 1) {
      sound_.set(Kisaääni::VastusHumina, freq, s.exhaust2, 60);
      sound_.loop(Kisaääni::VastusHumina);
    }
    sound_.set(Kisaääni::Yleisö1, aani::Unchanged, 50, 0);
    sound_.play(Kisaääni::Yleisö1);
  }

  // Worked example: Hp 60, 5 gears, shift time 4, rev rate 2 and ratio 2 give a = 50, b = 32 and c
  // = 42, so powerFactor becomes (42 - 2) * 0.1 = 4.
  std::int16_t a = luvut::int16(double(s.powerFactor) - double(s.gears) * 2);
  std::int16_t b = luvut::int16(a - s.shiftTicks * 4.5);
  std::int16_t c = luvut::int16(b + double(s.revRate) * 5);
  s.powerFactor = luvut::int16((c - s.ratio) * 0.1);
  host_.panelChanged();
}

void RaceSimulation::alkuUudestaan() {
  Guard g([this](const Fault& f) { fault(f); });
  // If the restart fails, the race stays stopped and the panel is shown and enabled, so the tester
  // can correct a field and try again.
  if (!g.step([&] { alku(); })) {
    s.running = false;
    scene.panelVisible = scene.panelEnabled = true;
  }
}

// ---- the race loop ---------------------------------------------------------------------

const RaceState& RaceSimulation::tick() {
  // Once the race has stopped or been exited, ticks return the state unchanged.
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
  // The race clock advances after the cars move, by the tick period in milliseconds (0.04 s gives
  // 40).
  raceMs_ += std::llround(tickPeriod * 1000);
  lightTimer();
}

void RaceSimulation::advance() {
  ++ticks_;
  pressed();
  if (over_) return;
  ownCarTick();
  ajanotto_.paikka(Kaista::Oma, s.raceTicks, scene.car1Top, s.speedStep);
  // The finishing tick is the first one in which ownCarTick left the race stopped; finishTick_
  // records it only once.
  const bool maaliin = !s.running && finishTick_ == 0;
  if (maaliin) finishTick_ = ticks_;
  // The opponent still moves in the player's finishing tick, so both crossings of that tick reach
  // the slip.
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
    // The count starts from the beginning of the tick that set it. An interval of 45 set when
    // raceMs_ reaches 40 falls due at 45 and fires at 80, then at 120 (due 90) and at 160 (due
    // 135).
    lightDueMs_ = raceMs_ - std::llround(tickPeriod * 1000) + lightInterval_;
  }
  if (lightInterval_ <= 0 || !s.running || raceMs_ < lightDueMs_) return;
  lightDueMs_ += lightInterval_;
  // If the due time falls behind, it is rescheduled from now, so a late timer fires only once
  // rather than catching up.
  if (lightDueMs_ <= raceMs_) lightDueMs_ = raceMs_ + lightInterval_;
  lightTick();
}

void RaceSimulation::pressed() {
  // A key counts when it is held or was pressed since the last tick.
  auto down = [this](int code) {
    // A latched press is consumed here, so a tap made and released between ticks counts exactly
    // once.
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
  // The Esc key's held state is cleared, so it is not read as held again.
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
  // Both files are set to false up front, so an interrupted race reads as neither won nor run.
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
  // The flag is set before writing, so it also holds when the writes fail.
  resultWritten_ = true;
  // The slip is written only when one was built, that is on finishing or abandoning.
  if (lappuValmis_) g.step([&] { host_.writeData(Aikalappu::Tiedosto, taulu.lappu.lines()); });
  writeResultFiles([this](std::string_view name, const std::vector<std::string>& lines) {
    host_.writeData(name, lines);
  }, won, g);
}

void RaceSimulation::exitRace() {
  s.running = false;
  // over_ makes every later tick return at once.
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
  // An abandoned run comes first, then a false start, then the win or loss.
  if (abandoned_) a.tulos = Ajotulos::Keskeytetty;
  else if (s.falseStart) a.tulos = Ajotulos::Varaslähtö;
  else a.tulos = won ? Ajotulos::Voitto : Ajotulos::Häviö;
  // Margins are set only when the player's car reached the finish.
  if (!a.oma.maalissa()) return a;
  const int oma = ajanotto_.maaliKello(Kaista::Oma), vastus = ajanotto_.maaliKello(Kaista::Vastus);
  // When both clocks were read and differ, the margin comes from them: clocks 300 and 305 give a
  // margin of 100 with the player ahead. Otherwise the positions at the finish decide it.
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
  // A missing or unreadable racer file is ignored and leaves the names empty.
  Guard quiet([](const Fault&) {});  // an order without the file: no names
  quiet.step([&] { kuka = Kisaaja::read(host_.readData(Kisaaja::Tiedosto)); });
  // A false start's time is no record. The final time is the slip's line,
  // taken before the clock ran on at the end of the finishing tick.
  if (!s.falseStart && t.kirjoitettava) {
    const int aika = taulu.lappu.oma.at(Merkki::Maili4);
    const Ennätykset::Uudet u = t.e.kirjaa(kuka.nimi, kuka.autoNimi, aika);
    // The file is written only for a new own or overall record, and the notice is shown only if
    // the write succeeded.
    if (u.oma || u.kaikkien) {
      Guard g([this](const Fault& f) { fault(f); });
      if (g.step([&] { host_.writeData(Ennätystiedosto::Nimi, t.e.lines()); }))
        taulu.ennätysIlmoitus = UusiEnnätys;
    }
  }
  // The old entries are cleared first, so a name with no record shows none.
  taulu.omaEnnätys.reset();
  taulu.parasEnnätys.reset();
  if (const Ennätys* e = t.e.oma(kuka.nimi)) taulu.omaEnnätys = *e;
  if (const Ennätys* e = t.e.paras()) taulu.parasEnnätys = *e;
}

// ---- tables --------------------------------------------------------------------------------

int RaceSimulation::opponentMarkPair(int hp2) {
  // For example, 250 hp falls in pair 3 and 700 hp or more in pair 5.
  if (hp2 < 130) return 1;
  if (hp2 < 250) return 2;
  if (hp2 < 400) return 3;
  if (hp2 < 700) return 4;
  return 5;
}

std::string RaceSimulation::opponentEngine(double hp2) {
  // The value is floored first, so 999.9 becomes 999 and selects "v102".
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

// Speed 0 gives the longest tick and speed 2 the shortest; any other value gives 0.04 s.
double RaceSimulation::tickPeriodFor(int nopeus) {
  switch (nopeus) {
    case 0: return 0.06;
    case 2: return 0.03;
    default: return 0.04;
  }
}

}  // namespace kisa
