/*
 * Builds the race screen's controls and implements the host calls that the race simulation makes.
 * Pointers fetched once in findControls let syncScene copy sim_.scene into the controls. Scenery
 * and road are painted into the form's canvas as a base layer, and sprites are combined onto it
 * with an AND mask, then an OR image. During runProgram, base and sprite painting is held back
 * until firstFrame replays it. drive then ticks the simulation and handles controller input until
 * the race is over.
 */
#include "race/Kisa.h"

#include <cmath>

#include "common/Rnd.h"
#include "platform/files.h"
#include "race/KisaKuvat.h"
#include "race/Layout.h"

namespace kisa {

using namespace forms;

namespace {
constexpr double px = TwipsPerPixel;  // position units per pixel

const char* const Vihje = "Paina Shift näppäintä huijatakseen (Tarvitset koodin)";
const char* const SammuiVihje = "Moottori sammui – paina ylös-nuolta";
const char* const VaihtoVihje = "Vaihda ylös: välilyönti";
const unsigned VaihtovaloPois = rgb(60, 20, 0), VaihtovaloPaalla = rgb(255, 170, 0);
}  // namespace

// For example, "r3_0" maps to kuvat\kisa\r3_0.bmp; only "Lieska" maps to a .png file.
std::string kisakuvat::path(const std::string& name) {
  const std::string dir = "kuvat\\kisa\\";
  if (name == "Lieska") return dir + "Lieska.png";  // the only one with transparency
  return dir + name + ".bmp";
}

Pohja::Pohja() : Form("Pohja") {
  backColor = colors::Black;
  enabled = false;
}

Kisa::Kisa(Pohja& pohja, RaceSound& sound, Rnd& rnd)
    : Form("Kisa"),
      pohja_(pohja),
      sim_(*this, sound, rnd),
      lamps_(App::get().window()) {
  backColor = colors::Black;
  keyPreview = true;
  move(0, 0, layout::ScreenW, layout::ScreenH);
  centre();
  // Both builders must run before findControls, which fetches every control by name and keeps
  // pointers to them.
  buildRaceControls();
  buildPanel();
  findControls();

  onLoad = [this] { sim_.startUp(); };
  // Each key is mapped through the player's key map before the race sees it, and the scene is
  // synced right after.
  onKeyDown = [this](int& key, int) {
    sim_.keyDown(kartta_.kisakoodi(key));
    syncScene();
  };
  onKeyUp = [this](int& key, int) { sim_.keyUp(kartta_.kisakoodi(key)); };
  taulu_.onClose = [this] { sim_.closeBoard(); };
  taulu_.onKey = [this] { sim_.boardKey(); };
  lappu_.onKey = [this] { sim_.boardKey(); };
}

// ---- the race screen's controls -----------------------------------------------------------

void Kisa::buildRaceControls() {
  // Each scenery Image spans the full screen height; paintBaseNow later uses its left and width to
  // paint the picture into the canvas.
  auto scenery = [this](const char* name, double left, double width) {
    auto& im = add<Image>(name);
    im.stretch = true;
    im.move(left, 0, width, layout::ScreenH);
    im.visible = false;  // painted into the race canvas (see Kisa.h)
  };
  scenery("T1", layout::T1Left, layout::T1Width);
  scenery("Tie", layout::TieLeft, layout::TieWidth);
  scenery("T2", layout::T2Left, layout::T2Width);

  auto car = [this](const char* name, double left) -> PictureBox& {
    auto& c = add<PictureBox>(name);
    c.stretch = true;
    c.backColor = colors::Black;
    c.move(left, layout::CarStartTop, layout::CarWidth, layout::CarHeight);
    return c;
  };
  PictureBox& auto1 = car("auto1", layout::Car1Left);
  auto& spon1 = add<Image>("spon1");
  spon1.stretch = true;
  // The sponsor sits inside the own car at zero size until loadSponsor sizes it against the car.
  spon1.setContainer(&auto1);
  spon1.move(0, 0, 0, 0);
  car("auto2", layout::Car2Left).visible = false;

  auto& valot = add<PictureBox>("Valot");
  valot.stretch = true;
  valot.backColor = rgb(40, 40, 40);
  valot.move(layout::TreeLeft, layout::TreeStartTop, layout::TreeWidth, layout::TreeHeight);
  valot.visible = false;
  for (int i = 0; i < 4; ++i) {
    auto& lamp = add<PictureBox>("Valo" + std::to_string(i + 1));
    lamp.stretch = true;
    lamp.backColor = rgb(128, 0, 0);
    lamp.setContainer(&valot);
    // The four lamps stack down the tree, each LampStep_px below the one above.
    lamp.move(layout::LampX_px * px, (layout::LampY_px + i * layout::LampStep_px) * px,
              layout::LampSize_px * px, layout::LampSize_px * px);
  }
  // These four Images are never shown; syncScene copies their pictures into the tree's lamps.
  for (const char* name : {"Puna", "Puna2", "Viher", "Viher2"}) add<Image>(name).visible = false;

  auto& dial = add<PictureBox>("Picture1");
  dial.stretch = true;
  dial.backColor = colors::Black;
  dial.move(layout::RevDialX_px * px, layout::RevDialY_px * px, layout::RevDialSize_px * px,
            layout::RevDialSize_px * px);
  auto& tikku = add<LineControl>("Tikku");
  tikku.setContainer(&dial);
  tikku.borderColor = colors::Red;
  tikku.borderWidth = 2;
  auto& vaihde = add<Label>("vaihdez");
  vaihde.textAsIs = true;  // the gear: a number, or the letter while shifting
  vaihde.setContainer(&dial);
  // Centred on the dial: left = (RevDialSize_px - 24) / 2 px.
  vaihde.move((layout::RevDialSize_px - 24) / 2 * px, 64 * px, 24 * px, 20 * px);
  vaihde.alignment = Align::Center;
  vaihde.font.bold = true;
  vaihde.font.points = 12;
  vaihde.foreColor = colors::Yellow;

  // The shift light, at the top of the rev counter.
  auto& vaihtovalo = add<PictureBox>("Vaihtovalo");
  vaihtovalo.setContainer(&dial);
  vaihtovalo.backColor = VaihtovaloPois;
  vaihtovalo.move((layout::RevDialSize_px - 12) / 2 * px, 6 * px, 12 * px, 12 * px);

  auto& turpo = add<PictureBox>("Turpo");
  turpo.stretch = true;
  turpo.backColor = colors::Black;
  turpo.move(layout::BoostDialX_px * px, layout::BoostDialY_px * px,
             layout::BoostDialSize_px * px, layout::BoostDialSize_px * px);
  turpo.visible = false;
  auto& tikku2 = add<LineControl>("Tikku2");
  tikku2.setContainer(&turpo);
  tikku2.borderColor = colors::Red;
  tikku2.borderWidth = 2;
  tikku2.visible = false;

  auto label = [this](const char* name, const char* text, double x, double y, double w,
                      double points) -> Label& {
    auto& l = add<Label>(name);
    l.caption = text;
    // A label is twice its point size high in pixels, e.g. 14 pt gives 28 px.
    l.move(x * px, y * px, w * px, (points * 2) * px);
    l.foreColor = colors::White;
    l.backColor = colors::Black;
    l.opaque = true;  // readable over the crowd
    l.font.points = points;
    l.font.bold = true;
    return l;
  };
  label("Speed", "0", 16, 466, 52, 14).alignment = Align::Right;
  label("Kmh", " Km/h", 68, 466, 38, 14).font.points = 10;
  label("Ajat", sim_.scene.ajat.c_str(), 530, 12, 260, 11).visible = false;
  auto& vihje = label("Label34", Vihje, 4, 4, 272, 8);
  vihje.font.bold = false;
  auto& sammui = label("Sammui", SammuiVihje, 250, 250, 300, 12);
  sammui.alignment = Align::Center;
  sammui.foreColor = colors::Yellow;
  sammui.visible = false;
  auto& vaihda = label("Vaihda", VaihtoVihje, 250, 280, 300, 12);
  vaihda.alignment = Align::Center;
  vaihda.foreColor = colors::Yellow;
  vaihda.visible = false;

  auto& vikat = add<ListBox>("Vikalista");
  vikat.move(560 * px, 40 * px, 220 * px, 80 * px);
  vikat.visible = false;

  auto& lieska = add<Image>("Lieska");
  lieska.stretch = true;
  lieska.move(0, 0, layout::FlameWidth, layout::FlameHeight);
  lieska.visible = false;
  // The skid marks r1..r5 each come as index 0 (mask) and index 1 (mark).
  for (int pair = 1; pair <= 5; ++pair)
    for (int i = 0; i < 2; ++i) add<Image>("r" + std::to_string(pair), i).visible = false;
  // Raita1..Raita4 receive r pictures in syncScene; sprite() pairs them as Raita1/Raita2 and
  // Raita3/Raita4.
  for (int i = 1; i <= 4; ++i) add<Image>("Raita" + std::to_string(i)).visible = false;

  auto& list = add<FileList>("fileääni");
  list.pattern = "*.wav";
  list.visible = false;
}

// Every load failure is collected first, then reported as one FileNotFound fault listing all the
// paths.
void Kisa::loadDesignPictures() {
  std::string missing;
  using kisakuvat::path;
  for (const char* name : {"Puna", "Puna2", "Viher", "Viher2", "Lieska"})
    kisakuvat::load(get<Image>(name), path(name), missing);
  for (int pair = 1; pair <= 5; ++pair)
    for (int i = 0; i < 2; ++i) {
      std::string n = "r" + std::to_string(pair);
      kisakuvat::load(get<Image>(n, i), path(n + "_" + std::to_string(i)), missing);
    }
  for (const char* name : {"Valot", "Picture1", "Turpo"})
    kisakuvat::load(get<PictureBox>(name), path(name), missing);
  kisakuvat::load(taulu_.get<Image>("Image1"), path("Image1"), missing);
  katsomo_.loadPictures(missing);
  if (!missing.empty()) throw Fault(fault::FileNotFound, missing);
}

// ---- from the scene to the controls ----------------------------------------------------

void Kisa::findControls() {
  // The pointers stay valid only while the form owns the controls; syncScene uses them on every
  // call without looking names up again.
  o_.auto1 = &get<PictureBox>("auto1");
  o_.auto2 = &get<PictureBox>("auto2");
  o_.valot = &get<PictureBox>("Valot");
  o_.turpo = &get<PictureBox>("Turpo");
  o_.ikkuna = &get<PictureBox>("Ikkuna");
  for (int i = 0; i < 4; ++i) {
    o_.valo[i] = &get<PictureBox>("Valo" + std::to_string(i + 1));
    o_.raita[i] = &get<Image>("Raita" + std::to_string(i + 1));
  }
  o_.tikku = &get<LineControl>("Tikku");
  o_.tikku2 = &get<LineControl>("Tikku2");
  o_.vaihdez = &get<Label>("vaihdez");
  o_.ajat = &get<Label>("Ajat");
  o_.speed = &get<Label>("Speed");
  o_.sammui = &get<Label>("Sammui");
  o_.vaihda = &get<Label>("Vaihda");
  o_.vaihtovalo = &get<PictureBox>("Vaihtovalo");
  o_.lieska = &get<Image>("Lieska");
  o_.vikalista = &get<ListBox>("Vikalista");
  for (int pair = 0; pair < 5; ++pair)
    for (int i = 0; i < 2; ++i) o_.r[pair][i] = &get<Image>("r" + std::to_string(pair + 1), i);
  const char* const lamps[] = {"Puna", "Puna2", "Viher", "Viher2"};
  for (int i = 0; i < 4; ++i) o_.lamp[i] = &get<Image>(lamps[i]).picture;
}

void Kisa::syncScene() {
  const RaceScene& sc = sim_.scene;
  o_.auto1->move(sc.car1Left, sc.car1Top, sc.car1Width, sc.car1Height);
  o_.auto2->move(sc.car2Left, sc.car2Top, sc.car2Width, sc.car2Height);
  o_.auto2->visible = sc.car2Visible;
  o_.valot->visible = sc.treeVisible;
  o_.valot->top = sc.treeTop;
  for (int i = 0; i < 4; ++i) {
    PictureBox& lamp = *o_.valo[i];
    lamp.backColor = sc.lampBack[i];
    // sc.lamps[i] picks one of Puna, Puna2, Viher, Viher2; the lamp's picture is replaced only
    // when it differs.
    const Picture& pic = *o_.lamp[int(sc.lamps[i])];
    if (!(lamp.picture == pic)) lamp.setPicture(pic);
  }
  o_.turpo->visible = sc.turpoVisible;
  LineControl& tikku = *o_.tikku;
  tikku.x1 = sim_.s.needleX * px;
  tikku.y1 = sim_.s.needleY * px;
  tikku.x2 = sc.needleTipX * px;
  tikku.y2 = sc.needleTipY * px;
  LineControl& tikku2 = *o_.tikku2;
  // The boost needle shows while the gauge is above zero, or while its tip has not yet returned to
  // x 0.
  tikku2.visible = sim_.s.boostGauge > 0 || sc.boostNeedleTipX != 0;
  tikku2.x1 = sim_.s.boostNeedleX * px;
  tikku2.y1 = sim_.s.boostNeedleY * px;
  tikku2.x2 = sc.boostNeedleTipX * px;
  tikku2.y2 = sc.boostNeedleTipY * px;
  o_.vaihdez->caption = sc.gearLabel;
  o_.lieska->visible = sc.flameVisible;
  // The flame is centred above car 1: left = car1Left + (car1Width - FlameWidth) / 2, top =
  // car1Top - FlameHeight.
  o_.lieska->move(sc.car1Left + (sc.car1Width - layout::FlameWidth) / 2,
                  sc.car1Top - layout::FlameHeight);
  ListBox& vikat = *o_.vikalista;
  vikat.visible = sc.vikalistaVisible;
  // The list is rebuilt only when its item count differs from the scene's list.
  if (vikat.listCount() != int(sc.vikalista.size())) {
    vikat.clear();
    for (const std::string& v : sc.vikalista) vikat.addItem(v);
  }
  // show or hide is called only when the wanted state differs from the current one.
  if (sc.raceScreenVisible != visible()) {
    if (sc.raceScreenVisible) show();
    else hide();
  }
  o_.ajat->visible = sc.ajatVisible;
  o_.ajat->caption = sc.ajat;
  o_.speed->caption = sc.speed;
  o_.sammui->visible = sc.stallHintVisible;
  o_.vaihda->visible = sc.shiftHintVisible;
  o_.vaihtovalo->backColor = sc.shiftLight ? VaihtovaloPaalla : VaihtovaloPois;
  o_.ikkuna->visible = sc.panelVisible;
  o_.ikkuna->enabled = sc.panelEnabled;
  for (int i = 0; i < 2; ++i) {
    // The mark pairs run from 1 to 5 and map to r[pair - 1], so the scene must keep both pair
    // numbers in that range.
    o_.raita[i]->picture = o_.r[sc.ownMarkPair - 1][i]->picture;
    o_.raita[i + 2]->picture = o_.r[sc.opponentMarkPair - 1][i]->picture;
  }
  // No frame asked for here: the loop compares what the controls and the
  // canvas show with the last frame, so a still scene costs none.
}

// ---- RaceHost ------------------------------------------------------------------------------

std::vector<std::string> Kisa::readData(std::string_view name) {
  // Data files are read and written under the Data folder, resolved inside the installation.
  return files::readLines(files::resolve("Data\\" + std::string(name)));
}

void Kisa::writeData(std::string_view name, const std::vector<std::string>& lines) {
  files::writeLines(files::resolve("Data\\" + std::string(name)), lines);
}

// The backdrop is shown before the screen; the design pictures load last and throw if any are
// missing.
void Kisa::showScreens() {
  pohja_.show();
  show();
  loadDesignPictures();
}

void Kisa::showOpponentCar(const std::string& name) {
  // The name comes from a file: it may only name a car of the autot folder.
  if (!files::isSafeName(name)) throw Fault(fault::BadFileName, name);
  // The name is used only once isSafeName has passed it, and the picture is loaded within the
  // pictures::MaxCar limit.
  Picture pic = Picture::load(files::resolve("autot\\" + name + ".car"), pictures::MaxCar);
  get<PictureBox>("auto2").setPicture(pic);
  fitCar(pic, layout::Lane2Centre, sim_.scene.car2Left, sim_.scene.car2Width,
         sim_.scene.car2Height);
}

void Kisa::loadOwnCar() {
  Picture pic = Picture::load(files::resolve("Data\\OmaAuto.tmp"), pictures::MaxCar);
  get<PictureBox>("auto1").setPicture(pic);
  fitCar(pic, layout::Lane1Centre, sim_.scene.car1Left, sim_.scene.car1Width,
         sim_.scene.car1Height);
}

// For example, a 100 px wide picture gives width = 100 * px and left = laneCentre - 50 * px; the
// scene is synced so the box moves at once.
void Kisa::fitCar(const Picture& pic, double laneCentre, double& left, double& width,
                  double& height) {
  width = pic.width() * px;
  height = pic.height() * px;
  left = laneCentre - width / 2;
  syncScene();
}

void Kisa::loadSponsor() {
  auto& car = get<PictureBox>("auto1");
  auto& spon1 = get<Image>("spon1");
  spon1.setPicture(Picture::load(files::resolve("Data\\OmaSpon.tmp")));
  // The sponsor box is sized from the car box: left = width / 4.2, top = height * 0.6, size width
  // / 1.9 by height / 4.8.
  spon1.move(car.width / 4.2, car.height / 4 * 2.4, car.width / 1.9, car.height / 4.8);
}

void Kisa::pointSoundList() {
  auto& list = get<FileList>("fileääni");
  list.path = "äänet";
  list.refresh();
}

void Kisa::setScenery(int n) {
  Picture pic = LoadPicture("kuvat\\maisemat\\tausta" + std::to_string(n) + ".jpg");
  get<Image>("T1").setPicture(pic);
  // T2 shares T1's picture, so both sides show the same scenery.
  get<Image>("T2").setPicture(get<Image>("T1").picture);
}

void Kisa::paintBase() {
  // Painting the base covers any sprites drawn on the canvas before, so the queue of waiting
  // sprites is dropped.
  odottavat_.clear();  // what waited to be painted was on the drawing cleared now
  // Before the first frame the start-up sets the scenery and then the road:
  // the base is painted once, for the first frame.
  if (odotaEnsimmäistä_) {
    pohjaOdottaa_ = true;
    return;
  }
  paintBaseNow();
}

// The canvas is cleared to black, then each scenery picture that is not empty is stretched over
// its control's box, converted from units back to whole pixels.
void Kisa::paintBaseNow() {
  Canvas& c = canvas();
  c.clear(colors::Black);
  for (const char* name : {"T1", "Tie", "T2"}) {
    const Image& im = get<Image>(name);
    if (im.picture.empty()) continue;
    c.paintStretched(im.picture, int(std::lround(im.left / px)), 0,
                     int(std::lround(im.width / px)), int(std::lround(layout::ScreenH / px)));
  }
  App::get().invalidate();
}

void Kisa::clearDrawing() { paintBase(); }

void Kisa::setRoad(int n) {
  get<Image>("Tie").setPicture(LoadPicture("kuvat\\maisemat\\tie" + std::to_string(n) + ".jpg"));
  paintBase();
}

// "Raita1" gives the pair (Raita1, Raita2) and "Raita3" gives (Raita3, Raita4); other names go to
// the sheet, where either picture may be null.
std::pair<const Picture*, const Picture*> Kisa::sprite(std::string_view name) const {
  if (name == "Raita1" || name == "Raita3") {
    int i = name == "Raita1" ? 1 : 3;
    return {&get<Image>("Raita" + std::to_string(i)).picture,
            &get<Image>("Raita" + std::to_string(i + 1)).picture};
  }
  return {katsomo_.mask(name), katsomo_.image(name)};
}

void Kisa::paintSprite(std::string_view name, int x, int y) {
  // Before the first frame each sprite is queued in call order, to be painted by firstFrame.
  if (odotaEnsimmäistä_) {
    odottavat_.push_back({std::string(name), x, y});
    return;
  }
  paintNow(name, x, y);
}

void Kisa::firstFrame() {
  // Runs its work once only; later calls return at once.
  if (!odotaEnsimmäistä_) return;
  odotaEnsimmäistä_ = false;
  App& app = App::get();
  if (pohjaOdottaa_) paintBaseNow();
  pohjaOdottaa_ = false;
  syncScene();
  app.redraw();
  // Events that arrived during set-up are handled before the queued sprites are painted.
  app.doEvents();  // what came while the race was set up, before the pixel work
  for (const Maalaus& m : odottavat_) paintNow(m.name, m.x, m.y);
  odottavat_.clear();
  app.invalidate();
}

void Kisa::paintNow(std::string_view name, int x, int y) {
  // The mask's black shape is ANDed in to clear that area, then the image is ORed in to fill it; a
  // sprite missing either picture is skipped.
  auto [mask, image] = sprite(name);
  if (!mask || !image) return;
  Canvas& c = canvas();
  c.paint(*mask, x, y, Rop::And);
  c.paint(*image, x, y, Rop::Or);
}

int Kisa::spriteHeight(std::string_view name) {
  auto [mask, image] = sprite(name);
  // The height comes from the image picture; an unknown sprite gives 0.
  return image ? image->height() : 0;
}

void Kisa::showBoard() {
  // The board shows the picture of the winner's car.
  const auto& car = get<PictureBox>(sim_.taulu.ownCarWins ? "auto1" : "auto2");
  taulu_.fill(sim_.taulu, car.picture);
  lappu_.fill(sim_.taulu.lappu, taulu_);
  // The slip first: the board is the active form that takes the keys.
  lappu_.show();
  taulu_.show();
}

void Kisa::boardChanged() {
  // The board is refilled only while it is on screen.
  if (taulu_.visible()) showBoard();
}

void Kisa::hideBoard() {
  taulu_.hide();
  lappu_.hide();
}

void Kisa::showRaceScreen(bool on) {
  syncScene();
  if (on) show();
  else hide();
}

std::string Kisa::inputBox(const std::string& prompt, const std::string& title) {
  return InputBox(prompt, title);
}

void Kisa::showCursor(bool on) { App::get().showCursor(on); }

void Kisa::message(const std::string& text) { MsgBox(text); }

void Kisa::applyLeds(const std::array<std::uint8_t, 256>& ledState) { lamps_.apply(ledState); }

double Kisa::clock() { return App::get().clock(); }

// Syncs the scene, then sleeps for what is left until `until`; if that moment has passed, only
// pending events are handled. For example, until 10.50 at clock 10.48 pauses 0.02.
void Kisa::pauseUntil(double until) {
  syncScene();
  App& app = App::get();
  double left = until - app.clock();
  if (left > 0) app.pause(left);
  else app.doEvents();
}

void Kisa::doEvents() { App::get().doEvents(); }

void Kisa::raceOver() { App::get().invalidate(); }

void Kisa::drive() {
  App& app = App::get();
  while (!sim_.over()) {
    if (app.quitting()) {
      sim_.abandon();  // a closed window abandons the race, as Esc does
      break;
    }
    if (!sim_.s.running) {
      // While the race is not running, the controllers are polled inside the event loop until the
      // race ends or running starts again.
      app.runUntil([this] {
        ohjaimelta();
        return sim_.over() || sim_.s.running;
      });
      continue;
    }
    ohjaimelta();
    if (sim_.over()) break;
    if (onTick) onTick(sim_);
    sim_.tick();
    // The next tick is one period after this tick's work ends, not after the previous deadline.
    pauseUntil(clock() + sim_.tickPeriod);
  }
}

// While the board is visible, only presses with code 0 count, as board keys; otherwise each
// nonzero code goes to the race as key down or key up. Handling stops once the race is over.
void Kisa::ohjaimelta() {
  const std::vector<Ohjaintapahtuma> tapahtumat = ohjain_.katso();
  if (tapahtumat.empty()) return;
  for (const Ohjaintapahtuma& t : tapahtumat) {
    if (sim_.over()) return;
    if (taulu_.visible()) {
      if (t.koodi == 0 && t.alas) sim_.boardKey();
    } else if (t.koodi != 0) {
      if (t.alas) sim_.keyDown(t.koodi);
      else sim_.keyUp(t.koodi);
    }
  }
  syncScene();
}

void Kisa::asetaKartta(const Ohjainkartta& k) {
  // The keyboard map and the controllers get the same choice.
  kartta_ = k;
  ohjain_.asetaKartta(k);
}

void Kisa::runProgram() {
  // Set before load so that the start-up's base and sprite painting waits for firstFrame.
  odotaEnsimmäistä_ = true;
  load();  // the load event runs the start-up sequence
  firstFrame();
  drive();
  sim_.finish();
  doEvents();
  forms::endProgram(0);
}

}  // namespace kisa
