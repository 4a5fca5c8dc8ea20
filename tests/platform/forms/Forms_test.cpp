// The window system as the screens use it: the form registry, event routing,
// timers, dialogs, the drawing surface and what reaches the screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/Fonts.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Screens.h"

using namespace forms;

namespace {

struct FormsTest : ::testing::Test {
  void SetUp() override {
    initScreens();
    resetDialogs();
  }
};

// The screen as the next frame shows it, through the screenshot helper.
struct Shot {
  SDL_Surface* s = nullptr;
  Shot() {
    auto path = screenshotPath("probe");
    EXPECT_TRUE(App::get().saveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  ~Shot() { SDL_FreeSurface(s); }
  Color at(int x, int y) const {
    Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->w + x];
    return rgb((p >> 16) & 255, (p >> 8) & 255, p & 255);
  }
};

}  // namespace

TEST_F(FormsTest, ShowingActivatesAndHidingHandsOnToTheNextForm) {
  Form back("Back"), front("Front");
  std::vector<std::string> events;
  back.onLoad = [&] { events.push_back("load back"); };
  back.onActivate = [&] { events.push_back("activate back"); };
  front.onActivate = [&] { events.push_back("activate front"); };
  front.onDeactivate = [&] { events.push_back("deactivate front"); };
  back.show();
  front.show();
  back.hide();
  back.show();  // loads only once
  EXPECT_EQ(events, (std::vector<std::string>{"load back", "activate back", "activate front", "deactivate front",
                                               "activate back"}));
  back.hide();
  EXPECT_TRUE(front.active());
  EXPECT_EQ(App::get().forms().back(), &front);
}

TEST_F(FormsTest, ClicksReachTheControlUnderThePointerOrTheBareForm) {
  Form f("Clicks");
  f.move(0, 0, 6000, 4500);
  auto& label = f.add<Label>("Nimi", 3);
  label.move(1500, 1500, 1500, 300);  // pixels 100,100 .. 200,120
  int labelClicks = 0, formClicks = 0, moves = 0;
  double lastX = -1;
  label.onClick = [&] { ++labelClicks; };
  label.onMouseMove = [&](int, int, double x, double) { lastX = x; };
  f.onClick = [&] { ++formClicks; };
  f.onMouseMove = [&](int, int, double, double) { ++moves; };
  f.show();
  App& app = App::get();
  app.mouseMove(110, 105, 0);
  EXPECT_DOUBLE_EQ(lastX, 150);  // 10 px into the label, in position units
  app.mouseButton(110, 105, buttons::Left, true, 1);
  app.mouseButton(110, 105, buttons::Left, false, 1);
  app.mouseMove(300, 200, 0);
  app.mouseButton(300, 200, buttons::Left, true, 1);
  app.mouseButton(300, 200, buttons::Left, false, 1);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(formClicks, 1);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(f.find("Nimi", 3), &label);
  EXPECT_EQ(f.find("Nimi"), nullptr);

  // A disabled form ignores the mouse altogether.
  f.enabled = false;
  app.mouseButton(110, 105, buttons::Left, true, 1);
  app.mouseButton(110, 105, buttons::Left, false, 1);
  EXPECT_EQ(labelClicks, 1);
}

TEST_F(FormsTest, AFormDestroyedUnderAHeldButtonLeavesNothingBehind) {
  App& app = App::get();
  {
    // A dialog closed while the button is still held on one of its controls.
    Form dialog("Held");
    dialog.move(0, 0, 6000, 4500);
    dialog.add<Label>("Nappi").move(1500, 1500, 1500, 300);
    dialog.show();
    app.mouseMove(110, 105, 0);
    app.mouseButton(110, 105, buttons::Left, true, 1);
  }
  Form next("Next");
  next.move(0, 0, 6000, 4500);
  int clicks = 0;
  next.onClick = [&] { ++clicks; };
  next.show();
  app.mouseMove(120, 110, buttons::Left);
  app.mouseButton(120, 110, buttons::Left, false, 1);
  app.mouseButton(120, 110, buttons::Left, true, 1);
  app.mouseButton(120, 110, buttons::Left, false, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormsTest, WindowedControlsLieAboveLabelsWhateverTheirOrder) {
  Form f("Layers");
  auto& pic = f.add<PictureBox>("Kuva");
  pic.move(0, 0, 3000, 3000);
  auto& label = f.add<Label>("Teksti");  // added later, still beneath the picture box
  label.move(0, 0, 3000, 3000);
  f.show();
  EXPECT_EQ(f.controlAt(10, 10), &pic);
  auto& inner = f.add<Label>("Sisällä");
  inner.setContainer(&pic);
  inner.move(150, 150, 300, 300);  // inside the box: 10..30 px from its corner
  EXPECT_EQ(f.controlAt(15, 15), &inner);
  EXPECT_EQ(inner.pixelRect().x, 10);
}

TEST_F(FormsTest, KeysGoToTheFocusedControlOrTheForm) {
  Form f("Keys");
  int formKeys = 0;
  f.onKeyDown = [&](int& k, int) { formKeys += k == keys::Up; };
  f.show();
  App::get().keyDown(keys::Up, 0);
  App::get().keyUp(keys::Up, 0);
  EXPECT_EQ(formKeys, 1);

  auto& box = f.add<TextBox>("Nimiz");
  box.setFocus();
  std::string changed;
  box.onChange = [&] { changed = box.text(); };
  App::get().textInput("Ärrä");
  App::get().keyDown(keys::Back, 0);
  EXPECT_EQ(changed, "Ärr");
  EXPECT_EQ(formKeys, 1);

  // With key preview the form sees the key first and may swallow it.
  f.keyPreview = true;
  f.onKeyDown = [&](int& k, int) {
    ++formKeys;
    k = 0;
  };
  App::get().keyDown(keys::Back, 0);
  EXPECT_EQ(formKeys, 2);
  EXPECT_EQ(box.text(), "Ärr");
}

TEST_F(FormsTest, TextBoxSelectionByKeysAndTheClipboard) {
  Form f("Teksti");
  auto& box = f.add<TextBox>("Nimiz");
  box.move(150, 150, 3000, 300);
  f.show();
  box.setFocus();
  const int shift = shiftbits::Shift, ctrl = shiftbits::Ctrl;
  struct Key {
    int code, shift;
  };
  struct Case {
    const char* name;
    std::vector<Key> keys;
    const char* typed;  // then typed, "" for nothing
    const char* text;
    int selStart, selLength;
  };
  const Case cases[] = {
      // Clearing "Oma nimi" takes one key after Ctrl+A, not twelve Backspaces.
      {"ctrl+a backspace", {{'A', ctrl}, {keys::Back, 0}}, "", "", 0, 0},
      {"ctrl+a types over", {{'A', ctrl}}, "Ärrä", "Ärrä", 4, 0},
      {"shift+home from the end", {{keys::Home, shift}}, "", "Oma nimi", 0, 8},
      {"shift+left twice", {{keys::Left, shift}, {keys::Left, shift}}, "", "Oma nimi", 6, 2},
      {"shift+left twice, delete", {{keys::Left, shift}, {keys::Left, shift}, {keys::Delete, 0}}, "", "Oma ni", 6, 0},
      {"home, shift+right thrice, typed", {{keys::Home, 0}, {keys::Right, shift}, {keys::Right, shift}, {keys::Right, shift}},
       "Äijän", "Äijän nimi", 5, 0},
      {"a selection shrinks back", {{keys::Home, 0}, {keys::End, shift}, {keys::Left, shift}}, "", "Oma nimi", 0, 7},
      {"left without shift drops it at its start", {{keys::Left, shift}, {keys::Left, shift}, {keys::Left, 0}}, "",
       "Oma nimi", 6, 0},
      {"right without shift drops it at its end", {{keys::Home, 0}, {keys::Right, shift}, {keys::Right, 0}}, "",
       "Oma nimi", 1, 0},
      {"home and end", {{keys::Home, 0}}, "X", "XOma nimi", 1, 0},
      {"delete at the end does nothing", {{keys::End, 0}, {keys::Delete, 0}}, "", "Oma nimi", 8, 0},
      {"backspace at the start does nothing", {{keys::Home, 0}, {keys::Back, 0}}, "", "Oma nimi", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.setText("Oma nimi");
    box.selStart = 8;
    box.selLength = 0;
    for (const Key& k : c.keys) App::get().keyDown(k.code, k.shift);
    if (*c.typed) App::get().textInput(c.typed);
    EXPECT_EQ(box.text(), c.text);
    EXPECT_EQ(box.selStart, c.selStart);
    EXPECT_EQ(box.selLength, c.selLength);
  }

  // Copy, cut and paste go through the system clipboard.
  box.setText("Pelaaja Yksi");
  App::get().keyDown('A', ctrl);
  App::get().keyDown('C', ctrl);
  ASSERT_TRUE(SDL_HasClipboardText());
  char* clip = SDL_GetClipboardText();
  EXPECT_STREQ(clip, "Pelaaja Yksi");
  SDL_free(clip);
  App::get().keyDown(keys::End, 0);
  App::get().keyDown(keys::Left, shift);
  App::get().keyDown(keys::Left, shift);
  App::get().keyDown(keys::Left, shift);
  App::get().keyDown(keys::Left, shift);
  App::get().keyDown('X', ctrl);
  EXPECT_EQ(box.text(), "Pelaaja ");
  App::get().keyDown(keys::Home, 0);
  App::get().keyDown('V', ctrl);
  EXPECT_EQ(box.text(), "YksiPelaaja ");
  // Pasted lines become one line; the limit cuts what is pasted.
  SDL_SetClipboardText("a\r\nb");
  box.maxLength = 14;
  App::get().keyDown('V', ctrl);
  EXPECT_EQ(box.text(), "YksiabPelaaja ");
  App::get().keyDown('V', ctrl);
  EXPECT_EQ(box.text(), "YksiabPelaaja ");
  // A read-only box copies but never cuts; a password box gives nothing.
  box.maxLength = 0;
  box.locked = true;
  App::get().keyDown('A', ctrl);
  App::get().keyDown('X', ctrl);
  EXPECT_EQ(box.text(), "YksiabPelaaja ");
  box.locked = false;
  box.passwordChar = '*';
  SDL_SetClipboardText("ennen");
  App::get().keyDown('A', ctrl);
  App::get().keyDown('C', ctrl);
  clip = SDL_GetClipboardText();
  EXPECT_STREQ(clip, "ennen");
  SDL_free(clip);
}

TEST_F(FormsTest, TextBoxSelectionByTheMouse) {
  Form f("Hiiri");
  auto& box = f.add<TextBox>("Nimiz");
  box.move(0, 0, 6000, 400);
  f.show();
  box.setText("abcdefghij");
  int w1 = 0, w4 = 0, h = 0;
  text::measure(box.font, "a", w1, h);
  text::measure(box.font, "abcd", w4, h);
  const PixelRect rc = box.pixelRect();
  const int y = rc.y + rc.h / 2;
  // Pressed after the first letter, dragged to after the fourth, let go.
  App::get().mouseButton(rc.x + 3 + w1, y, buttons::Left, true, 1);
  App::get().mouseMove(rc.x + 3 + w4, y, SDL_BUTTON_LMASK);
  App::get().mouseButton(rc.x + 3 + w4, y, buttons::Left, false, 1);
  EXPECT_EQ(box.selStart, 1);
  EXPECT_EQ(box.selLength, 3);
  EXPECT_EQ(box.selText(), "bcd");
  // A drag back past where it began selects the other way.
  App::get().mouseButton(rc.x + 3 + w4, y, buttons::Left, true, 1);
  App::get().mouseMove(rc.x + 2, y, SDL_BUTTON_LMASK);
  App::get().mouseButton(rc.x + 2, y, buttons::Left, false, 1);
  EXPECT_EQ(box.selStart, 0);
  EXPECT_EQ(box.selText(), "abcd");
  App::get().textInput("X");
  EXPECT_EQ(box.text(), "Xefghij");
}

TEST_F(FormsTest, ListSelectionRaisesClickAlsoFromCode) {
  Form f("Lists");
  auto& list = f.add<ListBox>("Lista");
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  list.sorted = true;
  for (const char* s : {"Öljy", "auto", "Bensa", "äänet"}) list.addItem(s);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"auto", "Bensa", "äänet", "Öljy"}));
  list.setListIndex(3);
  list.setListIndex(3);
  EXPECT_EQ(clicks, 1);
  list.removeItem(0);
  EXPECT_EQ(list.listIndex(), 2);
  EXPECT_EQ(list.text(), "Öljy");
  list.removeItem(2);
  EXPECT_EQ(list.listIndex(), -1);
  EXPECT_EQ(list.list(99), "");

  auto& bar = f.add<HScrollBar>("Vieritys");
  bar.min = 10;
  bar.max = 30;
  int changes = 0;
  bar.onChange = [&] { ++changes; };
  bar.setValue(50);
  EXPECT_EQ(bar.value(), 30);
  bar.setValue(30);
  EXPECT_EQ(changes, 1);
}

TEST_F(FormsTest, ScriptSelectsAListEntryByItsWholeText) {
  Form f("Valinnat");
  auto& list = f.add<ListBox>("Lista");
  auto& combo = f.add<ComboBox>("Valinta");
  for (const char* s : {"Kesä.sav", "Talvi kausi.sav", "Talvi"}) {
    list.addItem(s);
    combo.addItem(s);
  }
  f.show();
  int clicks = 0;
  list.onClick = [&] { ++clicks; };
  Script script({"select Valinnat Lista Talvi kausi.sav", "select Valinnat Valinta Talvi",
                 "select Valinnat Lista Syksy.sav"});
  script.step();
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(list.text(), "Talvi kausi.sav");  // an entry that is not there changes nothing
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(combo.listIndex(), 2);
}

TEST_F(FormsTest, TimersFireAtTheirIntervalAndShortOnesOncePerFrame) {
  Form f("Timers");
  auto& slow = f.add<Timer>("Timer1");
  auto& fast = f.add<Timer>("Timer2");
  int slowFired = 0, fastFired = 0;
  slow.onTimer = [&] { ++slowFired; };
  fast.onTimer = [&] { ++fastFired; };
  slow.setInterval(100);
  fast.setInterval(1);
  f.load();
  App::get().pause(0.55);
  EXPECT_GE(slowFired, 4);
  EXPECT_LE(slowFired, 6);
  EXPECT_LE(fastFired, 40);  // about 60 a second, never a thousand
  EXPECT_GE(fastFired, 10);
  slow.enabled = false;
  const int before = slowFired;
  App::get().pause(0.25);
  EXPECT_EQ(slowFired, before);
}

// The saves list: names in case-folded order (byte order between names that
// fold alike), each file once however many of the patterns it matches.
TEST_F(FormsTest, AFileListSortsCaseFoldedAndListsEachNameOnce) {
  ScratchDir dir;
  InstallDirAt asennus(dir.path());
  for (const char* nimi : {"b.sav", "A.sav", "a.sav", "Ä.sav", "c.SAV", "muistio.txt", "B.dat"})
    dir.write(std::string("Data/tilanteet/") + nimi, "x");
  Form f("Tallennukset");
  auto& lista = f.add<FileList>("File");
  lista.path = "Data\\tilanteet";
  lista.pattern = "*.sav";
  lista.refresh();
  EXPECT_EQ(lista.items(), (std::vector<std::string>{"A.sav", "a.sav", "b.sav", "c.SAV", "Ä.sav"}));
  lista.pattern = "*.sav;*.SAV;*.txt";
  lista.refresh();
  EXPECT_EQ(lista.items(), (std::vector<std::string>{"A.sav", "a.sav", "b.sav", "c.SAV", "muistio.txt", "Ä.sav"}));
  EXPECT_EQ(lista.listIndex(), -1);
}

// The loop sleeps until its next deadline: a wait shorter than a millisecond
// still sleeps one (a loop that returned at once spun on the event queue until
// the deadline came), and a longer one is never cut short.
TEST(LoopSleep, WaitsAreRoundedUpToWholeMilliseconds) {
  const struct {
    double seconds;
    int ms;
  } cases[] = {{-0.01, 0}, {0, 0},         {0.0001, 1},  {0.0005, 1}, {0.001, 1},
               {0.0011, 2}, {1.0 / 60, 17}, {0.0199, 20}, {0.25, 250}};
  for (const auto& c : cases) EXPECT_EQ(sleepMilliseconds(c.seconds), c.ms) << c.seconds;
}

// Code that keeps a control in step with data (the hub's money) runs on
// every round in which something may have changed, and on no other.
TEST_F(FormsTest, RefreshRunsOnRoundsThatMayHaveChangedSomething) {
  Form f("Seuraaja");
  auto& l = f.add<Label>("Raha");
  int arvo = 1, kierroksia = 0;
  f.onRefresh = [&] {
    ++kierroksia;
    l.caption = std::to_string(arvo);
  };
  f.show();
  App::get().doEvents();
  EXPECT_EQ(l.caption, "1");
  App::get().pause(0.3);
  const int still = kierroksia;
  App::get().pause(5);
  EXPECT_LE(kierroksia - still, 1) << "a still screen runs no refresh";
  arvo = 2;
  App::get().keyDown(keys::Space, 0);
  App::get().keyUp(keys::Space, 0);
  App::get().pause(0.05);
  EXPECT_EQ(l.caption, "2");
}

// One screen starts the timer of another that was never loaded or shown (the
// dealer sliding in a garage screen by the garage hub's timer): it runs, and
// stops when its form is unloaded.
TEST_F(FormsTest, ATimerRunsWithoutItsFormBeingLoadedAndStopsOnUnload) {
  Form f("Toinen");
  auto& timer = f.add<Timer>("Timer1");
  int fired = 0;
  timer.onTimer = [&] { ++fired; };
  timer.setInterval(1);
  App::get().pause(0.2);
  EXPECT_FALSE(f.loaded());
  EXPECT_GE(fired, 5);

  f.show();
  f.unload();
  const int before = fired;
  App::get().pause(0.2);
  EXPECT_EQ(fired, before);
}

// "Ohje" of a dialog opens its help box above the dialog, where the player
// sees it and closes it, and the dialog then takes its answer.
TEST_F(FormsTest, AHelpBoxOpensAboveItsDialog) {
  setTestMode(false);  // dialogs draw and wait only outside test mode
  Form f("Kuvaaja");
  auto& ohjeelle = f.add<Timer>("Ohjeelle");
  auto& katsoja = f.add<Timer>("Katsoja");
  auto& vastaaja = f.add<Timer>("Vastaaja");
  bool ohjeAuki = false, ohjeSuljettu = false;
  std::string paalimmainen;
  ohjeelle.onTimer = [&] {
    ohjeelle.enabled = false;
    ohjeAuki = true;
    App::get().click(App::get().forms().back()->get<Button>("Help"));  // waits inside the help box
    ohjeSuljettu = true;
  };
  katsoja.onTimer = [&] {
    if (!ohjeAuki) return;
    katsoja.enabled = false;
    paalimmainen = App::get().forms().back()->caption;
    App::get().saveScreenshot(screenshotPath("forms_ohje"));
    answerOpenDialog("OK");
  };
  vastaaja.onTimer = [&] {
    if (!ohjeSuljettu || !dialogOpen()) return;
    vastaaja.enabled = false;
    answerOpenDialog("Yes");
  };
  for (Timer* t : {&ohjeelle, &katsoja, &vastaaja}) t->setInterval(50);
  const int vastaus =
      MsgBox("Jossain kohtaa pelissä esiintyi vika.", mb::YesNo | mb::Critical | mb::HelpButton, "VikaTila");
  setTestMode(true);
  EXPECT_EQ(paalimmainen, "Ohje");
  EXPECT_EQ(vastaus, answer::Yes);
}

TEST_F(FormsTest, DialogsTakeQueuedAnswersOrTheirDefault) {
  queueAnswer("No");
  EXPECT_EQ(MsgBox("Jatketaanko?", mb::YesNo | mb::Critical, "VikaTila"), answer::No);
  EXPECT_EQ(MsgBox("Tallennettu"), answer::Ok);
  queueAnswer("<cancel>");
  EXPECT_EQ(InputBox("Salasana?", "Salasana", "x"), "");
  queueAnswer("vorka");
  EXPECT_EQ(InputBox("Salasana?", "Salasana"), "vorka");
  const auto& log = dialogLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].title, "VikaTila");
  EXPECT_EQ(log[0].answer, "No");
  EXPECT_EQ(log[1].title, "Pelvanto2");  // the program's title when none is given
  EXPECT_EQ(log[2].answer, "<cancel>");
}

TEST_F(FormsTest, EndingTheProgramRunsTheHooksAndThrowsInTestMode) {
  int hooks = 0;
  addEndHook([&] { ++hooks; });
  EXPECT_THROW(endProgram(3), ProgramEnded);
  EXPECT_EQ(hooks, 1);
}

TEST_F(FormsTest, MaskAndImageLeaveTheBackgroundAroundTheShape) {
  Canvas c;
  c.resize(4, 1);
  c.clear(rgb(0, 0, 200));
  // Mask: white background, black shape (pixel 1 and 2); image: shape on black.
  Picture mask = Picture::filled(4, 1, colors::White);
  Picture image = Picture::filled(4, 1, colors::Black);
  auto* m = static_cast<Uint32*>(mask.surface()->pixels);
  auto* i = static_cast<Uint32*>(image.surface()->pixels);
  m[1] = m[2] = 0xFF000000u;
  i[1] = 0xFFFF0000u;  // red
  i[2] = 0xFF00FF00u;  // green
  c.paint(mask, 0, 0, Rop::And);
  c.paint(image, 0, 0, Rop::Or);
  EXPECT_EQ(c.point(0, 0), rgb(0, 0, 200));
  EXPECT_EQ(c.point(1, 0), rgb(255, 0, 0));
  EXPECT_EQ(c.point(2, 0), rgb(0, 255, 0));
  EXPECT_EQ(c.point(3, 0), rgb(0, 0, 200));
  c.paint(mask, 2, 0, Rop::And);  // clipped at the edge, no harm
  EXPECT_EQ(c.point(3, 0), rgb(0, 0, 0));
}

// Sprites half off every edge: only the pixels inside both the canvas and
// the picture change, each by the mask rule.
TEST_F(FormsTest, MaskRulesClipAtEveryEdge) {
  Picture sprite = Picture::filled(3, 3, colors::Black);
  auto* sp = static_cast<Uint32*>(sprite.surface()->pixels);
  const int pitch = sprite.surface()->pitch / 4;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) sp[y * pitch + x] = 0xFF000000u | Uint32(0x111111 * (1 + x + 3 * y));
  const struct {
    int x, y;
  } paikat[] = {{-2, -1}, {5, 3}, {-3, 0}, {7, 5}, {2, 2}, {-1, 4}, {6, -2}};
  for (Rop rop : {Rop::And, Rop::Or})
    for (const auto& p : paikat) {
      Canvas c;
      c.resize(7, 5);
      c.clear(rgb(0x5A, 0xC3, 0x3C));
      c.paint(sprite, p.x, p.y, rop);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
          const Color pohja = rgb(0x5A, 0xC3, 0x3C);
          const int sx = x - p.x, sy = y - p.y;
          Color odotettu = pohja;
          if (sx >= 0 && sx < 3 && sy >= 0 && sy < 3) {
            const Color k = rgb(int(sp[sy * pitch + sx] >> 16 & 255), int(sp[sy * pitch + sx] >> 8 & 255),
                                int(sp[sy * pitch + sx] & 255));
            odotettu = rop == Rop::And ? (pohja & k) : (pohja | k);
          }
          EXPECT_EQ(c.point(x, y), odotettu) << int(rop) << " at " << p.x << "," << p.y << " pixel " << x << "," << y;
        }
    }
}

TEST_F(FormsTest, FormsReachTheScreenAtTheirPlaceInPositionUnits) {
  Form f("Screen");
  f.backColor = rgb(10, 20, 30);
  f.move(1500, 750, 3000, 1500);  // 100,50 .. 300,150 px
  auto& img = f.add<Image>("Kuva");
  img.stretch = true;
  img.picture = Picture::filled(2, 2, rgb(200, 0, 0));
  img.move(150, 150, 300, 300);  // 10..30 px inside the form
  f.show();
  {
    Shot shot;
    EXPECT_EQ(shot.at(105, 55), rgb(10, 20, 30));
    EXPECT_EQ(shot.at(115, 65), rgb(200, 0, 0));
    EXPECT_EQ(shot.at(99, 55), rgb(0, 0, 0));
  }

  // Printing stays on the form's surface until it is cleared.
  f.foreColor = colors::White;
  f.font.points = 20;
  f.currentX = 2250;
  f.currentY = 0;
  f.print("I");
  Shot shot;
  bool ink = false;
  for (int x = 250; x < 270 && !ink; ++x)
    for (int y = 50; y < 80 && !ink; ++y) ink = shot.at(x, y) != rgb(10, 20, 30);
  EXPECT_TRUE(ink);
  f.hide();
}

// A disabled form (the hub's background while the hub is up) ignores input
// but its labels keep their colours; a disabled control is drawn grey.
TEST_F(FormsTest, ADisabledFormKeepsItsLabelsColours) {
  Form f("Disabled");
  f.backColor = colors::Black;
  f.move(0, 0, 12000, 9000);
  auto label = [&](const char* name, double top) -> Label& {
    auto& l = f.add<Label>(name);
    l.caption = "MMMMMMMM";
    l.font.points = 20;
    l.font.bold = true;
    l.foreColor = rgb(255, 0, 0);
    l.move(1500, top, 4500, 600);
    return l;
  };
  label("Punainen", 1500);
  label("Pois", 3000).enabled = false;
  f.enabled = false;
  f.show();
  Shot shot;
  auto inked = [&](int top, Color c) {
    for (int y = top; y < top + 40; ++y)
      for (int x = 100; x < 400; ++x)
        if (shot.at(x, y) == c) return true;
    return false;
  };
  EXPECT_TRUE(inked(100, rgb(255, 0, 0)));
  EXPECT_FALSE(inked(100, rgb(128, 128, 128)));
  EXPECT_TRUE(inked(200, rgb(128, 128, 128)));
  f.hide();
}

// A window of any size (full screen on a 16:9 display, a tall window, one of
// the canvas's own size) shows the whole canvas in the largest 4:3 rectangle
// that fits, centred between black bars, and a click on the window lands on
// the control drawn under it.
TEST_F(FormsTest, AnyWindowShowsTheWholeCanvasLetterboxedAndClicksLandWhereDrawn) {
  App& app = App::get();
  SDL_Window* window = app.window();
  Form f("Letterbox");
  f.backColor = rgb(0, 0, 160);
  f.move(0, 0, 12000, 9000);
  struct Marker {
    const char* name;
    int x, y;  // canvas pixels, 20 x 20
    Color c;
  };
  const Marker markers[] = {{"VasenYla", 0, 0, rgb(255, 0, 0)},   {"OikeaYla", 780, 0, rgb(0, 255, 0)},
                            {"VasenAla", 0, 580, rgb(255, 255, 0)}, {"OikeaAla", 780, 580, rgb(0, 255, 255)},
                            {"Nappi", 600, 400, rgb(255, 0, 255)}};
  for (const Marker& m : markers) {
    auto& img = f.add<Image>(m.name);
    img.stretch = true;
    img.picture = Picture::filled(2, 2, m.c);
    img.move(m.x * 15, m.y * 15, 300, 300);
  }
  int clicks = 0;
  f.find("Nappi")->onClick = [&] { ++clicks; };
  f.show();

  struct Size {
    int w, h;
    int x, y, cw, ch;  // where the canvas must land
  };
  const Size sizes[] = {{1920, 1080, 240, 0, 1440, 1080},
                        {1280, 720, 160, 0, 960, 720},
                        {1024, 900, 0, 66, 1024, 768},
                        {1024, 768, 0, 0, 1024, 768},
                        {800, 600, 0, 0, 800, 600}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
    SDL_SetWindowSize(window, s.w, s.h);
    app.redraw();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(app.renderer(), &ow, &oh);
    ASSERT_EQ(ow, s.w);
    ASSERT_EQ(oh, s.h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_RenderReadPixels(app.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
    const std::string name = "letterbox_" + std::to_string(s.w) + "x" + std::to_string(s.h);
    IMG_SavePNG(shot, screenshotPath(name).c_str());
    auto at = [&](int x, int y) {
      Uint32 p = static_cast<Uint32*>(shot->pixels)[y * (shot->pitch / 4) + x];
      return rgb((p >> 16) & 255, (p >> 8) & 255, p & 255);
    };
    // Canvas pixels to window pixels, the middle of a marker's 20 x 20.
    auto wx = [&](double cx) { return s.x + int(cx * s.cw / 800); };
    auto wy = [&](double cy) { return s.y + int(cy * s.ch / 600); };
    for (const Marker& m : markers) EXPECT_EQ(at(wx(m.x + 10), wy(m.y + 10)), m.c) << m.name;
    // The corners of the output are the markers themselves or bars.
    EXPECT_EQ(at(wx(2), wy(2)), rgb(255, 0, 0));
    EXPECT_EQ(at(wx(797), wy(597)), rgb(0, 255, 255));
    EXPECT_EQ(at(wx(400), wy(300)), rgb(0, 0, 160));
    if (s.x > 0) {
      EXPECT_EQ(at(s.x - 2, oh / 2), rgb(0, 0, 0));
      EXPECT_EQ(at(s.x + s.cw + 1, oh / 2), rgb(0, 0, 0));
    }
    if (s.y > 0) {
      EXPECT_EQ(at(ow / 2, s.y - 2), rgb(0, 0, 0));
      EXPECT_EQ(at(ow / 2, s.y + s.ch + 1), rgb(0, 0, 0));
    }
    SDL_FreeSurface(shot);

    // A click through the window system: on the button, then beside it.
    auto clickAt = [&](int x, int y) {
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
      }
      app.doEvents();
    };
    const int before = clicks;
    clickAt(wx(610), wy(410));
    EXPECT_EQ(clicks, before + 1);
    clickAt(wx(630), wy(410));
    EXPECT_EQ(clicks, before + 1);
  }
  f.hide();
}
