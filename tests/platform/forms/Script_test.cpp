// The input script's commands that choose list entries and read what a
// screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Screens.h"

using namespace forms;

namespace {

// The form is named "Lomake", the name every script line uses for it. log gathers each logged
// line, both read output and refusals, and events gathers list events in the order they fired.
struct ScriptTest : ::testing::Test {
  Form f{"Lomake"};
  std::vector<std::string> log;
  std::vector<std::string> events;

  void SetUp() override {
    initScreens();
    resetDialogs();
    setLogListener([this](const std::string& l) { log.push_back(l); });
    f.move(0, 0, 12000, 9000);
  }
  void TearDown() override {
    // The listener captures this, so it is cleared before the fixture goes away.
    setLogListener({});
    f.hide();
  }
  // The form is shown before the script runs. The cap of 20 steps ends a script that never
  // finishes instead of hanging the test.
  void run(std::vector<std::string> lines) {
    f.show();
    Script s(std::move(lines));
    for (int i = 0; i < 20 && !s.finished(); ++i) s.step();
  }
  template <class T>
  T& list(const char* name, int index = -1) {
    auto& l = f.add<T>(name, index);
    l.move(150, 150, 3000, 1500);
    for (const char* e : {"Kupla", "Opel Ascona", "Saab 96"}) l.addItem(e);
    l.onMouseDown = [this](int, int, double, double) { events.push_back("down"); };
    // text() is read when the click fires, so the log shows the entry chosen by then.
    l.onClick = [this, &l] { events.push_back("click " + l.text()); };
    l.onMouseUp = [this](int, int, double, double) { events.push_back("up"); };
    return l;
  }
};

TEST_F(ScriptTest, SelectChoosesAnEntryByItsTextWithAClicksEvents) {
  auto& lista = list<ListBox>("List1");
  auto& combo = list<ComboBox>("Combo1");
  // Every list from list() is placed at the same spot, so the tops are moved apart.
  combo.top = 3000;
  auto& arr = list<ListBox>("Lista", 2);
  arr.top = 6000;
  run({"select Lomake List1 Opel Ascona", "select Lomake Combo1 Saab 96",
       "select Lomake Lista 2 Kupla"});
  EXPECT_EQ(lista.listIndex(), 1);
  EXPECT_EQ(combo.text(), "Saab 96");
  EXPECT_EQ(arr.listIndex(), 0);
  // Each select gives a down, a click and an up, in that order, for each of the three lists in
  // turn.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "click Opel Ascona", "up", "down",
                                              "click Saab 96", "up", "down", "click Kupla", "up"}));
  // Focus stays on the control the last select touched.
  EXPECT_EQ(f.focused(), &arr);
}

TEST_F(ScriptTest, SelectFindsAListEntryByItsKeyToo) {
  auto& lista = list<ListBox>("List1");
  // The key goes on entry 1, "Opel Ascona".
  lista.setItemKey(1, "Opel_Ascona");
  // An entry added before a keyed one moves the keys with it.
  lista.addItem("Alfa", 0);
  run({"select Lomake List1 Opel_Ascona"});
  EXPECT_EQ(lista.text(), "Opel Ascona");
  // "Alfa" at 0 pushed "Opel Ascona" from 1 to 2, and its key moved with it.
  EXPECT_EQ(lista.itemKey(2), "Opel_Ascona");
  lista.removeItem(0);
  // Removing entry 0 brings the key back to 1, and Kupla, now at 0, has no key.
  EXPECT_EQ(lista.itemKey(1), "Opel_Ascona");
  EXPECT_EQ(lista.itemKey(0), "");
  lista.clear();
  // With no entries left, itemKey still gives an empty string.
  EXPECT_EQ(lista.itemKey(0), "");
}

TEST_F(ScriptTest, TypingSelectsTheFirstEntryStartingWithTheLettersTyped) {
  auto& lista = list<ListBox>("List1");
  lista.addItem("Saab 900\t1985");
  lista.typeAhead = true;
  // "s" matches "Saab 96" at 2, so the match ignores letter case.
  lista.textInput("s");
  EXPECT_EQ(lista.listIndex(), 2);
  // The letters build up to "saab 90", which "Saab 96" no longer starts with, so the choice moves
  // on to entry 3.
  for (const char* c : {"a", "a", "b", " ", "9", "0"}) lista.textInput(c);
  EXPECT_EQ(lista.listIndex(), 3);  // "saab 90" goes on to the next Saab
  lista.textInput("x");             // nothing starts "saab 90x": "x" anew, nothing
  EXPECT_EQ(lista.listIndex(), 3);
  lista.textInput("o");             // "xo" nothing, "o" is Opel
  EXPECT_EQ(lista.listIndex(), 1);
  // Without the option letters do nothing.
  lista.typeAhead = false;
  lista.textInput("k");
  EXPECT_EQ(lista.listIndex(), 1);
}

TEST_F(ScriptTest, SelectLogsWhatItCannotDo) {
  auto& lista = list<ListBox>("List1");
  auto& pois = list<ListBox>("List2");
  // A disabled list refuses select, as the third log line shows.
  pois.enabled = false;
  run({"select Lomake List1 Volvo", "select Lomake Ei Kupla", "select Lomake List2 Kupla"});
  EXPECT_EQ(lista.listIndex(), -1);
  EXPECT_EQ(pois.listIndex(), -1);
  EXPECT_TRUE(events.empty());
  // There is one line for each failed command, and each failure (unknown entry, unknown control,
  // disabled control) has its own wording.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "script: no entry \"Volvo\" in: select Lomake List1 Volvo");
  EXPECT_EQ(log[1], "script: no control for: select Lomake Ei Kupla");
  EXPECT_EQ(log[2], "select ignored: Lomake.List2 is not visible and enabled");
}

TEST_F(ScriptTest, ReadWritesCaptionsTextsAndEntriesOneLineEach) {
  f.add<Label>("Rahaz").caption = "10000";
  // This member of a control array is read as "Nimi 3" and logged as "Nimi(3)".
  f.add<Label>("Nimi", 3).caption = "Jussi";
  auto& t = f.add<TextBox>("Text1");
  t.multiLine = true;
  // The multi-line text is split at "\r\n", and each line is logged on its own.
  t.setText("eka\r\ntoka");
  auto& lista = list<ListBox>("List1");
  // Reading a list logs the selected text first, then every entry with its index.
  lista.setListIndex(2);
  // A label with no caption logs nothing after the colon.
  f.add<Label>("Tyhja");
  run({"read Lomake Rahaz", "read Lomake Nimi 3", "read Lomake Text1", "read Lomake List1",
       "read Lomake Tyhja", "read Lomake Puuttuu"});
  EXPECT_EQ(log, (std::vector<std::string>{
                     "read Lomake.Rahaz: 10000", "read Lomake.Nimi(3): Jussi",
                     "read Lomake.Text1: eka", "read Lomake.Text1: toka",
                     "read Lomake.List1: Saab 96", "read Lomake.List1[0]: Kupla",
                     "read Lomake.List1[1]: Opel Ascona", "read Lomake.List1[2]: Saab 96",
                     "read Lomake.Tyhja: ", "script: no control for: read Lomake Puuttuu"}));
}

TEST_F(ScriptTest, WaitlikeHoldsTheScriptUntilAPictureShowsAnother) {
  // The same picture is given to Viher now and to Valo4 later, which is what waitlike compares.
  Picture lit = Picture::filled(4, 4, colors::White);
  f.add<Image>("Viher").picture = lit;
  auto& lamp = f.add<PictureBox>("Valo4");
  f.show();
  Script s({"waitlike Lomake Valo4 Viher 60000", "log after"});
  // While Valo4 has no picture the script stays on its first line, so "log after" never runs.
  for (int i = 0; i < 5; ++i) s.step();
  EXPECT_FALSE(s.finished());
  EXPECT_TRUE(log.empty());
  lamp.setPicture(lit);
  for (int i = 0; i < 5 && !s.finished(); ++i) s.step();
  EXPECT_TRUE(s.finished());
  EXPECT_EQ(log, std::vector<std::string>{"after"});
}

TEST_F(ScriptTest, WaitcolorHoldsTheScriptUntilAControlTakesTheColour) {
  auto& lamp = f.add<PictureBox>("Vaihtovalo");
  lamp.backColor = rgb(60, 20, 0);
  f.show();
  Script s({"waitcolor Lomake Vaihtovalo FFAA00 60000", "log lit"});
  for (int i = 0; i < 5; ++i) s.step();
  EXPECT_FALSE(s.finished());
  EXPECT_TRUE(log.empty());
  // FFAA00 is rgb(255, 170, 0), so this colour ends the wait that rgb(60, 20, 0) held.
  lamp.backColor = rgb(255, 170, 0);
  for (int i = 0; i < 5 && !s.finished(); ++i) s.step();
  EXPECT_TRUE(s.finished());
  EXPECT_EQ(log, std::vector<std::string>{"lit"});
}

}  // namespace
