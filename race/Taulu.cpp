#include "race/Taulu.h"

#include "race/RaceSimulation.h"

namespace kisa {

using namespace forms;

namespace {
constexpr double px = TwipsPerPixel;
constexpr double WinnerCentre = 104;  // the winner's car stands centred here (px)
}

Taulu::Taulu() : Form("Taulu") {
  backColor = colors::Black;
  keyPreview = true;
  move(0, 0, 420 * px, 322 * px);
  centre();

  auto& back = add<Image>("Image1");
  back.stretch = true;
  back.move(10 * px, 11 * px, 400 * px, 300 * px);

  auto label = [this](const std::string& name, const char* text, double x, double y, double w,
                      double points, Color c) -> Label& {
    auto& l = add<Label>(name);
    l.caption = text;
    l.foreColor = c;
    l.font.points = points;
    l.font.bold = true;
    l.move(x * px, y * px, w * px, points * 2 * px);
    return l;
  };
  // Dark ink on the board's light card.
  const Color ink = rgb(20, 20, 24), value = rgb(150, 10, 10), faint = rgb(90, 90, 96);
  // Below the card's checkered strip.
  label("Otsikko", "", 20, 43, 380, 13, value).alignment = Align::Center;
  label("Label1", "Voittaja auto", 24, 72, 160, 9, ink);
  auto& car = add<Image>("Auto");
  car.move(WinnerCentre * px, 92 * px, 0, 0);
  label("Label2", "Sinun reaktio aika :", 200, 80, 130, 9, ink);
  label("Reaktio", "", 335, 80, 70, 9, value);
  label("Label3", "Sinun loppu aika :", 200, 104, 130, 9, ink);
  label("Aika", "", 335, 104, 70, 9, value);
  // The records: the player's best final time with its car, and the best
  // time ever run here with its driver and car.
  label("Label4", "Paras oma ennätys :", 200, 140, 130, 8, ink);
  label("Label5", "", 335, 140, 70, 8, value);
  label("Label6", "", 200, 158, 95, 8, faint);
  label("Label7", "", 295, 158, 110, 8, faint);
  label("Label8", "Ennätys loppuaika :", 200, 182, 130, 8, ink);
  label("Label9", "", 335, 182, 70, 8, value);
  label("Label10", "", 200, 200, 95, 8, faint);
  label("Label11", "", 295, 200, 110, 8, faint);
  // The record holders' names and cars are shown as they are in every language.
  for (const char* nimi : {"Label6", "Label7", "Label10", "Label11"}) get<Label>(nimi).textAsIs = true;
  auto& uusi = label("UusiEnnätys", "", 200, 220, 200, 9, value);
  uusi.wordWrap = true;
  uusi.height = 28 * px;
  label("Label12", " Vikalista", 24, 196, 160, 9, ink);
  auto& list = add<ListBox>("VikaLista");
  list.move(24 * px, 216 * px, 160 * px, 80 * px);

  auto& nappi = add<Label>("nappi");
  nappi.caption = "Sulje";
  nappi.alignment = Align::Center;
  nappi.border = true;
  nappi.opaque = true;
  nappi.backColor = rgb(40, 40, 40);
  nappi.foreColor = colors::White;
  nappi.font.points = 12;
  nappi.font.bold = true;
  nappi.mousePointer = MousePointer::Hand;
  nappi.move(290 * px, 250 * px, 100 * px, 40 * px);

  // The close label grows while the pointer is on it.
  nappi.onMouseMove = [this](int, int, double, double) { get<Label>("nappi").font.points = 14; };
  auto shrink = [this](int, int, double, double) { get<Label>("nappi").font.points = 12; };
  back.onMouseMove = shrink;
  onMouseMove = shrink;
  nappi.onClick = [this] {
    if (onClose) onClose();
  };
  // A key still held from the race (the throttle, repeating) is not a
  // press on the board: only keys pressed after the board came count.
  onKeyDown = [this](int& key, int) {
    if (key > 0 && key < 256 && heldFromRace_[key]) return;
    if (onKey) onKey();
  };
  onKeyUp = [this](int& key, int) {
    if (key > 0 && key < 256) heldFromRace_[key] = false;
  };
  onActivate = [this] {
    App::get().showCursor(true);
    for (int k = 1; k < 256; ++k) heldFromRace_[k] = App::get().keyHeld(k);
  };
}

void Taulu::fill(const TauluScene& t, const Picture& winner) {
  get<Label>("Otsikko").caption = t.otsikko;
  // The winner's top-down picture at its own size, centred under its label.
  auto& car = get<Image>("Auto");
  car.setPicture(winner);
  car.left = (WinnerCentre - winner.width() / 2.0) * px;
  get<Label>("Reaktio").caption = t.reaktio;
  get<Label>("Aika").caption = t.aika;
  auto aika = [](const std::optional<Ennätys>& e) {
    return e ? aikalappu::aika(e->aika) + " sek" : std::string("–");
  };
  get<Label>("Label5").caption = aika(t.omaEnnätys);
  get<Label>("Label6").caption = t.omaEnnätys ? t.omaEnnätys->kuljettaja : "";
  get<Label>("Label7").caption = t.omaEnnätys ? t.omaEnnätys->auto_ : "";
  get<Label>("Label9").caption = aika(t.parasEnnätys);
  get<Label>("Label10").caption = t.parasEnnätys ? t.parasEnnätys->kuljettaja : "";
  get<Label>("Label11").caption = t.parasEnnätys ? t.parasEnnätys->auto_ : "";
  get<Label>("UusiEnnätys").caption = t.ennätysIlmoitus;
  auto& list = get<ListBox>("VikaLista");
  list.clear();
  for (const std::string& v : t.vikaLista) list.addItem(v);
  App::get().invalidate();
}

}  // namespace kisa
