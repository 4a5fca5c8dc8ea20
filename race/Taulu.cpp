#include "race/Taulu.h"

#include "race/Race.h"

using namespace forms;

namespace {
constexpr double px = TwipsPerPixel;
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
  label("Otsikko", "", 20, 18, 380, 14, colors::Yellow).alignment = Align::Center;
  label("Label1", "Voittaja auto", 24, 56, 160, 9, colors::White);
  auto& car = add<Image>("Auto");
  car.stretch = true;
  car.move(24 * px, 76 * px, 160 * px, 80 * px);
  label("Label2", "Sinun reaktio aika :", 200, 70, 130, 9, colors::White);
  label("Reaktio", "", 335, 70, 70, 9, colors::Yellow);
  label("Label3", "Sinun loppu aika :", 200, 94, 130, 9, colors::White);
  label("Aika", "", 335, 94, 70, 9, colors::Yellow);
  // Record texts of the board as it was made; they are never updated.
  label("Label4", "Paras oma ennätys :", 200, 130, 130, 8, colors::Gray);
  label("Label5", "60 sek", 335, 130, 70, 8, colors::Gray);
  label("Label6", "Oma ennätys", 200, 148, 100, 8, colors::Gray);
  label("Label7", "Oma auto", 335, 148, 70, 8, colors::Gray);
  label("Label8", "Ennätys loppuaika :", 200, 172, 130, 8, colors::Gray);
  label("Label9", "3.5 sek", 335, 172, 70, 8, colors::Gray);
  label("Label10", "J. Jokunen", 200, 190, 100, 8, colors::Gray);
  label("Label11", "FunnyCar", 335, 190, 70, 8, colors::Gray);
  label("Label12", " Vikalista", 24, 176, 160, 9, colors::White);
  auto& list = add<ListBox>("VikaLista");
  list.move(24 * px, 196 * px, 160 * px, 100 * px);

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
  onKeyDown = [this](int&, int) {
    if (onKey) onKey();
  };
  onActivate = [] { App::get().showCursor(true); };
}

void Taulu::fill(const TauluScene& t, const Picture& winner) {
  get<Label>("Otsikko").caption = t.otsikko;
  get<Image>("Auto").setPicture(winner);
  get<Label>("Reaktio").caption = t.reaktio;
  get<Label>("Aika").caption = t.aika;
  auto& list = get<ListBox>("VikaLista");
  list.clear();
  for (const std::string& v : t.vikaLista) list.addItem(v);
  App::get().invalidate();
}
