// The settings panel `Ikkuna` of the race screen: every race input as an
// editable field with its caption and tooltip, the three switches, the
// help text and the debug buttons.
#include "platform/Kieli.h"
#include "race/Kisa.h"

namespace kisa {

using namespace forms;

namespace {
// Positions below are given in pixels and multiplied by this to get the controls' position units.
constexpr double px = TwipsPerPixel;
// Height of one panel row in pixels: each field sits this far below the one above it.
constexpr int RowH = 22;

// Fields of the three columns, by name: the own car, the durabilities under
// the switches, the opponent and the results.
const char* const ColumnA[] = {"tehoz",       "gear",         "pitoz",       "taajuusz",
                               "kiihtyvyysz", "Tyhjäkäyntiz", "Väliz",       "huonosäätöz",
                               "putkistoz",   "Sytkäz",       "rphmaxz",     "vaihteenvaihtoz"};
// The four durability fields sit under the switches, in rows 6 to 9 of the middle column.
const char* const Durability[] = {"moottorihajoz", "turbohajoz", "lootahajoz", "RengasHajoz"};
// Eleven fields; the loop that places them leaves row 7 empty, so the last four sit one row lower
// than their index.
const char* const ColumnC[] = {"hp2z",  "gear2", "pito2z", "Turbo2z",  "Putki2z", "RPHMax2z",
                               "Väli2z", "aikaz", "reaktioz", "Aika2z", "Voititko"};
}  // namespace

// Every name that Paneeli::kentät() lists needs a TextBox made here, because panelToControls and
// controlsToPanel fetch each one with get<TextBox>(k.name).
void Kisa::buildPanel() {
  auto& ikkuna = add<PictureBox>("Ikkuna");
  ikkuna.backColor = colors::ButtonFace;
  ikkuna.border = true;
  ikkuna.move(40 * px, 24 * px, 720 * px, 552 * px);
  ikkuna.visible = false;

  // Puts a control inside the panel and converts its pixel box into position units.
  auto inPanel = [&](Control& c, double x, double y, double w, double h) -> Control& {
    c.setContainer(&ikkuna);
    c.move(x * px, y * px, w * px, h * px);
    return c;
  };
  // A caption is moved 3 px down and made RowH - 4 = 18 px high, so it lines up with a 20 px text
  // box in the same row.
  auto caption = [&](const std::string& name, const char* text, double x, double y,
                     double w) -> Label& {
    auto& l = add<Label>(name);
    l.caption = text;
    l.backColor = colors::ButtonFace;
    inPanel(l, x, y + 3, w, RowH - 4);
    return l;
  };
  // A field row is a 118 px caption named name + "Label", then an 80 x 20 px text box at x + 122;
  // both show the field's tooltip.
  auto field = [&](const char* name, double x, double y) {
    const Paneeli::Kenttä& k = Paneeli::kenttä(name);
    caption(std::string(name) + "Label", k.caption, x, y, 118).toolTip = k.toolTip;
    auto& t = add<TextBox>(name);
    t.toolTip = k.toolTip;
    inPanel(t, x + 122, y, 80, RowH - 2);
  };

  // Rows start at y 10 and step 22 px, so the twelfth row is at 10 + 11 * 22 = 252.
  for (int i = 0; i < 12; ++i) field(ColumnA[i], 10, 10 + i * RowH);

  // The switches.
  const double bx = 240;
  // The switch has only the values 1 and 2; the change handler shows "Manuaali" for 2 and
  // "Automaatti" otherwise.
  auto& box = add<HScrollBar>("scroll");
  box.min = 1;
  box.max = 2;
  box.toolTip = paneeli::LaatikkoTip;
  inPanel(box, bx, 10, 80, 18);
  // The starting caption stands until panelToControls writes Paneeli::laatikkoz over it.
  caption("laatikkoz", "Automaatti", bx + 90, 10, 110).toolTip = paneeli::LaatikkoTip;
  box.onChange = [this] {
    get<Label>("laatikkoz").caption = get<HScrollBar>("scroll").value() == 2 ? "Manuaali"
                                                                            : "Automaatti";
  };
  caption("turbozLabel", paneeli::TurboCaption, bx, 10 + RowH, 90).toolTip = paneeli::TurboTip;
  auto& turbo = add<HScrollBar>("turboz");
  turbo.min = 0;
  turbo.max = 1;
  turbo.toolTip = paneeli::TurboTip;
  inPanel(turbo, bx + 90, 10 + RowH, 60, 18);
  caption("ahtosäätözLabel", paneeli::AhtoCaption, bx, 10 + 2 * RowH, 90).toolTip =
      paneeli::AhtoTip;
  auto& ahto = add<HScrollBar>("ahtosäätöz");
  // The switch runs from 10 to 30, and a page click moves it by 5.
  ahto.min = 10;
  ahto.max = 30;
  ahto.largeChange = 5;
  ahto.toolTip = paneeli::AhtoTip;
  inPanel(ahto, bx + 90, 10 + 2 * RowH, 120, 18);
  auto& stereo = add<CheckBox>("Stereoz");
  stereo.caption = paneeli::StereoCaption;
  stereo.backColor = colors::ButtonFace;
  inPanel(stereo, bx, 10 + 3 * RowH, 120, 18);

  // A bold heading in row 5 stands above the four durability rows.
  caption("HajoLabel", paneeli::HajoCaption, bx, 10 + 5 * RowH, 200).font.bold = true;
  for (int i = 0; i < 4; ++i) field(Durability[i], bx, 10 + (6 + i) * RowH);

  auto& mhz = add<ComboBox>("MHZ");
  mhz.toolTip = paneeli::MhzTip;
  // The MHZ box takes row 11 (y 252), level with the last rows of the other columns.
  inPanel(mhz, bx, 10 + 11 * RowH, 202, 20);

  // For i < 7 the row is i; after that it is i + 1. So i = 7 goes to row 8 and i = 10 to row 11,
  // and row 7 (y 164) stays blank.
  for (int i = 0; i < 11; ++i) field(ColumnC[i], 480, 10 + (i < 7 ? i : i + 1) * RowH);

  auto& help = add<TextBox>("Text1");
  help.multiLine = true;
  help.locked = true;
  // The help box starts at y 290, below the lowest rows, which end at 252 + 20 = 272.
  inPanel(help, 10, 290, 700, 200);
  help.setText(kieli::näytä(paneeli::Ohje));  // a text box shows its text as set

  auto& kisa = add<Button>("Command1");
  kisa.caption = "Kisa";
  inPanel(kisa, 10, 505, 120, 34);
  // The edited controls are copied into the panel and the order first, so the restarted race runs
  // with the new values.
  kisa.onClick = [this] {
    controlsToPanel();
    sim_.alkuUudestaan();
  };
  auto& end = add<Button>("Command2");
  end.caption = "END!";
  inPanel(end, 590, 505, 120, 34);
  end.onClick = [this] { sim_.exitRace(); };
}

// Reads the panel and the order, and writes into a control only when it differs, so a text box or
// check box that already matches is left alone.
void Kisa::panelToControls() {
  const Paneeli& p = sim_.panel;
  const RaceOrder& o = sim_.tilaus;
  for (const auto& k : Paneeli::kentät()) {
    auto& t = get<TextBox>(k.name);
    // Each field's text comes from the panel, the race order and sim_.lukematta together.
    const std::string text = p.teksti(k, o, sim_.lukematta);
    if (t.text() != text) t.setText(text);
  }
  get<HScrollBar>("scroll").setValue(Paneeli::laatikko(o));
  get<Label>("laatikkoz").caption = Paneeli::laatikkoz(o);
  get<HScrollBar>("turboz").setValue(Paneeli::turbo(o));
  get<HScrollBar>("ahtosäätöz").setValue(Paneeli::ahtosäätö(o));
  auto& stereo = get<CheckBox>("Stereoz");
  if (stereo.value != (p.Stereoz ? 1 : 0)) stereo.setValue(p.Stereoz ? 1 : 0);
}

// The reverse of panelToControls: every field's text, the three switch values and the check box go
// back into the panel and the order; any nonzero check value counts as on.
void Kisa::controlsToPanel() {
  Paneeli& p = sim_.panel;
  RaceOrder& o = sim_.tilaus;
  for (const auto& k : Paneeli::kentät()) p.kirjoita(k, get<TextBox>(k.name).text(), o, sim_.lukematta);
  Paneeli::asetaLaatikko(o, get<HScrollBar>("scroll").value());
  Paneeli::asetaTurbo(o, get<HScrollBar>("turboz").value());
  Paneeli::asetaAhto(o, get<HScrollBar>("ahtosäätöz").value());
  p.Stereoz = get<CheckBox>("Stereoz").value != 0;
}

// The race logic calls this when the panel changes; the controls are refreshed from it.
void Kisa::panelChanged() { panelToControls(); }

}  // namespace kisa
