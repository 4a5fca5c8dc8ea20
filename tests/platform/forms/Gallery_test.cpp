// Draws every control kind and both dialogs into screenshots under
// build/screenshots, for a person to look at when the drawing changes.
#include <gtest/gtest.h>

#include "tests/support/Screens.h"

using namespace forms;

TEST(Gallery, EveryControlKindAndTheDialogsDraw) {
  initScreens();
  resetDialogs();
  Form f("Gallery");
  f.backColor = rgb(40, 60, 90);
  f.show();
  // Each add returns a reference to the new control, which is then set up through that reference;
  // the control's name is the string passed in.
  auto& title = f.add<Label>("Otsikko");
  title.caption = "Pelvanto2 – ikkunat";
  title.font.points = 18;
  title.font.bold = true;
  title.foreColor = colors::White;
  title.move(300, 150, 9000, 600);
  auto& wrapped = f.add<Label>("Teksti");
  wrapped.caption = "Pitkä teksti rivittyy sanojen välistä leveyden sisään, kuten ruutujen selitteet.";
  wrapped.foreColor = colors::Yellow;
  wrapped.alignment = Align::Center;
  wrapped.move(300, 900, 3000, 1200);
  auto& button = f.add<Button>("Command1");
  button.caption = "Kisa";
  button.move(300, 2250, 1500, 450);
  auto& check = f.add<CheckBox>("Stereoz");
  check.caption = "Stereo ääni";
  check.value = 1;
  // The check box takes the form's own background colour, so it draws over the same blue rather
  // than its own.
  check.backColor = f.backColor;
  check.foreColor = colors::White;
  check.move(2100, 2250, 1800, 450);
  auto& text = f.add<TextBox>("tehoz");
  text.setText("60");
  text.move(300, 3000, 1500, 375);
  auto& list = f.add<ListBox>("Lista");
  // This gives twelve entries, "Rivi 1" to "Rivi 12"; list index 2 selects the third one, "Rivi
  // 3".
  for (int i = 1; i <= 12; ++i) list.addItem("Rivi " + std::to_string(i));
  list.setListIndex(2);
  list.move(4200, 900, 2400, 2250);
  auto& combo = f.add<ComboBox>("MHZ");
  combo.addItem("Normaali");
  combo.setListIndex(0);
  combo.move(4200, 3300, 2400, 330);
  auto& bar = f.add<HScrollBar>("ahtosäätöz");
  bar.min = 10;
  bar.max = 30;
  // The value 20 lies halfway between the minimum of 10 and the maximum of 30.
  bar.setValue(20);
  bar.move(300, 3600, 3000, 255);
  auto& slider = f.add<Slider>("Slider1");
  slider.max = 10;
  slider.setValue(7);
  slider.move(300, 4050, 3000, 600);
  auto& frame = f.add<Frame>("Frame1");
  frame.caption = "Hajoaminen%";
  frame.move(7000, 900, 3000, 1500);
  auto& option = f.add<OptionButton>("Option1");
  option.caption = "Automaatti";
  option.setContainer(&frame);
  option.setValue(true);
  option.move(150, 450, 2400, 300);
  auto& shape = f.add<Shape>("Shape1");
  shape.shape = ShapeKind::Circle;
  shape.filled = true;
  shape.fillColor = rgb(200, 40, 40);
  shape.borderColor = colors::White;
  shape.borderWidth = 2;
  shape.move(7000, 2700, 900, 900);
  // The line control is never moved; its two end points, (8500, 3600) and (9500, 2800), alone
  // place it.
  auto& needle = f.add<LineControl>("Tikku");
  needle.x1 = 8500;
  needle.y1 = 3600;
  needle.x2 = 9500;
  needle.y2 = 2800;
  needle.borderColor = colors::White;
  needle.borderWidth = 2;
  auto& pic = f.add<PictureBox>("Picture1");
  pic.backColor = colors::Black;
  pic.border = true;
  pic.move(4200, 4200, 3000, 1500);
  pic.foreColor = colors::Green;
  pic.print("Tulostettu rivi");
  // The second print follows tab(5), so its text starts at column 5 of the picture box's print
  // position.
  pic.tab(5);
  pic.print("sarakkeesta 5");
  // This draws straight onto the picture box's canvas, on top of what print wrote.
  pic.canvas().line(10, 60, 180, 70, colors::Yellow, 2, true);
  // ASSERT ends the test here if the gallery shot fails, so the dialog half never runs.
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("forms_gallery")));

  // The dialogs draw only outside test mode; a timer photographs and answers them.
  setTestMode(false);
  auto& timer = f.add<Timer>("Kuvaaja");
  // This counts the dialogs photographed so far: 0 while the message box is awaited, 1 once it is
  // answered.
  int step = 0;
  timer.onTimer = [&] {
    // The timer also fires while no dialog is up, and such ticks do nothing.
    if (!dialogOpen()) return;
    // The first open dialog found is the message box and gets "forms_msgbox"; the second gets
    // "forms_inputbox".
    App::get().saveScreenshot(screenshotPath(step++ == 0 ? "forms_msgbox" : "forms_inputbox"));
    // After the increment above, step is 1 for the message box, which is answered "Yes", and 2 for
    // the input box, which gets "koodi".
    answerOpenDialog(step == 1 ? "Yes" : "koodi");
  };
  timer.setInterval(50);
  // MsgBox only returns once the timer has answered it, so the expectation below can check for
  // answer::Yes.
  int a = MsgBox("Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.\n\n"
                 "                    Yritetäänkö vielä jatkaa peliä viasta huolimatta?",
                 mb::YesNo | mb::Critical | mb::HelpButton, "VikaTila");
  std::string typed = InputBox("Tarvitset huijaukseen oikean koodin", "Salasana");
  // Test mode is turned back on straight after both dialogs, before the checks.
  setTestMode(true);
  EXPECT_EQ(a, answer::Yes);
  EXPECT_EQ(typed, "koodi");
}
