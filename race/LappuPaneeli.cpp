/*
 * Builds the time slip once and refills it for each race. The constructor lays out, in pixels
 * scaled by TwipsPerPixel, a heading, a wrapped result line, two column headings and nine rows of
 * name, own and opponent labels; fill later finds them again by name and index. The slip is placed
 * from the board's position, so the board must already be where it will stay when fill is called.
 */
#include "race/LappuPaneeli.h"

#include "common/Aikalappu.h"

namespace kisa {

using namespace forms;

namespace {
constexpr double px = TwipsPerPixel;
constexpr int Leveys = 180, Korkeus = 322;
constexpr int NimiX = 8, OmaX = 86, VastusX = 132, SarakeW = 44;
constexpr int RiviY = 80, RiviH = 17;
constexpr int Rivejä = 9;  // reaction, five marks, two speeds, the margin
}  // namespace

LappuPaneeli::LappuPaneeli() : Form("Aikalappu") {
  backColor = rgb(246, 242, 228);  // slip paper
  keyPreview = true;
  move(0, 0, Leveys * px, Korkeus * px);

  const Color ink = rgb(20, 20, 24), value = rgb(150, 10, 10);
  // Every label starts one row high; the heading and the result line are made taller after they
  // are created.
  auto label = [this](const std::string& name, int i, const std::string& text, int x, int y,
                      int w, double points, Color c) -> Label& {
    auto& l = add<Label>(name, i);
    l.caption = text;
    l.foreColor = c;
    l.font.points = points;
    l.font.bold = true;
    l.move(x * px, y * px, w * px, RiviH * px);
    return l;
  };
  auto& otsake = label("Otsake", -1, "AIKALAPPU", 0, 8, Leveys, 11, ink);
  otsake.alignment = Align::Center;
  otsake.height = 18 * px;  // the heading's larger letters, down to the result line
  auto& tulos = label("Tulos", -1, "", 6, 26, Leveys - 12, 8, value);
  tulos.alignment = Align::Center;
  tulos.wordWrap = true;
  tulos.height = 30 * px;
  label("Sarake", 0, "Sinä", OmaX, RiviY - RiviH, SarakeW, 8, ink).alignment = Align::Right;
  label("Sarake", 1, "Vastus", VastusX, RiviY - RiviH, SarakeW, 8, ink).alignment = Align::Right;
  for (int i = 0; i < Rivejä; ++i) {
    // The last row, the margin, sits 6 px lower than the others: with i = 8 it is at 80 + 8 × 17 +
    // 6 = 222 px.
    const int y = RiviY + i * RiviH + (i == Rivejä - 1 ? 6 : 0);
    label("Nimi", i, "", NimiX, y, OmaX - NimiX, 8, ink);
    label("Oma", i, "", OmaX, y, SarakeW, 8, value).alignment = Align::Right;
    label("Vastus", i, "", VastusX, y, SarakeW, 8, value).alignment = Align::Right;
  }
  onKeyDown = [this](int&, int) {
    if (onKey) onKey();
  };
}

void LappuPaneeli::fill(const Aikalappu& lappu, const Form& board) {
  // The slip's right edge stays 5 px clear of the board's left edge, and its top lines up with the
  // board's top.
  move(board.left - width - 5 * px, board.top);
  get<Label>("Tulos").caption = lappu.otsikko();
  const auto rivit = lappu.rivit();
  for (int i = 0; i < Rivejä; ++i) {
    // Rows past the end of the slip's lines are cleared, so a shorter slip leaves no text behind
    // from a longer one.
    const bool on = i < int(rivit.size());
    get<Label>("Nimi", i).caption = on ? rivit[i].nimi : "";
    get<Label>("Oma", i).caption = on ? rivit[i].oma : "";
    get<Label>("Vastus", i).caption = on ? rivit[i].vastus : "";
  }
  App::get().invalidate();
}

}  // namespace kisa
