/*
 * Tests the shared FaultHandler instance: how it counts faults, which dialog it shows for each
 * count, how a Yes or No answer decides whether the program goes on, the advice it gives for each
 * fault code, how a recorded sound fault changes the message, and how a Guard passes faults to it.
 * Dialogs run in forms test mode, so each one takes the next queued answer and adds an entry to
 * the dialog log, which the tests then inspect. The handler's count and hooks live in one
 * process-wide object, so the fixture clears them before and after each test.
 */
#include "common/FaultHandler.h"

#include <gtest/gtest.h>

#include "common/Guard.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

namespace {

// The style of every question box: the flags are combined with |, so the expected value needs all
// three of them at once.
constexpr int kQuestion = forms::mb::YesNo | forms::mb::Critical | forms::mb::HelpButton;

// The fixed paragraph that opens each question; the test at 54 shows the full prompt as intro,
// cause line, "Ratkaisu:" advice, then the question line.
const char* const kIntro =
    "Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.\n"
    "Jos peliä ei voi enään jatkaa lataa peli uudestaan. Lue pelin mukana tulevasta ohjeita.htm "
    "tiedostosta jos vikaan löytyy ratkaisu. Ongelman jatkuessa ota yhteyttä tekijään.\n\n";
// The padded last line of every question prompt, which lets the tests check how a prompt ends.
const char* const kQuestionLine = "                    Yritetäänkö vielä jatkaa peliä viasta huolimatta?";

class FaultHandling : public ::testing::Test {
 protected:
  // Test mode makes dialogs take queued answers instead of waiting for a user. The handler is a
  // singleton, so its count and both hooks are reset here; otherwise a count from an earlier test,
  // or a hook that captures a finished test's locals (as at 188), would carry over.
  void SetUp() override {
    forms::setTestMode(true);
    forms::clearAnswers();
    forms::clearDialogLog();
    handler.reset();
    handler.recordedSoundFault = nullptr;
    handler.pendingSoundError = nullptr;
  }
  // This repeats SetUp so that state left by this test does not reach later tests in the same
  // binary, including the Ini tests that use FaultHandler::get().
  void TearDown() override { SetUp(); }

  // Raises faults until the counter reaches n, answering every question Yes.
  void faultsUpTo(int n, int code = fault::TypeMismatch) {
    // The loop runs on the handler's count, not on a number of rounds. Each fault gets one Yes,
    // and clearing afterwards drops an answer that was never used; from the seventh fault on,
    // nothing is asked.
    while (handler.count() < n) {
      forms::queueAnswer("Yes");
      handler.handle(Fault(code));
      forms::clearAnswers();
    }
  }
  const std::vector<forms::DialogRecord>& log() { return forms::dialogLog(); }

  // A reference to the one shared handler, so every test and the SetUp reset act on the same
  // object.
  FaultHandler& handler = FaultHandler::get();
};

}  // namespace

// First fault, code 13: one question box titled VikaTila, with the description "Tyyppiristiriita"
// and the advice for code 13. With Yes queued, handle returns and the count is 1.
TEST_F(FaultHandling, FirstFaultExplainsItselfAndYesGoesOn) {
  forms::queueAnswer("Yes");
  handler.handle(Fault(fault::TypeMismatch));
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].kind, "MsgBox");
  EXPECT_EQ(log()[0].title, "VikaTila");
  EXPECT_EQ(log()[0].style, kQuestion);
  EXPECT_EQ(log()[0].prompt,
            std::string(kIntro) +
                "                    Vian syy : vikanro.13  Selite : Tyyppiristiriita\n\n"
                "Ratkaisu:\n"
                "Olet kirjoittanut pelissä numeron tilalle kirjaimen tai muun merkin. Korjaa "
                "ongelma jatkamalla peliä ja vaihtamalla merkit numeroiksi\n\n" +
                kQuestionLine);
  EXPECT_EQ(handler.count(), 1);
}

// Titles go by count: 1 to 3 give "VikaTila" and 4 to 6 give "Useita vikatiloja!". The "Huom!"
// paragraph starts at the fifth fault.
TEST_F(FaultHandling, TitlesAndTheHuomParagraphByCount) {
  struct Row {
    int n;
    const char* title;
    bool huom;
  };
  const Row rows[] = {{1, "VikaTila", false},           {2, "VikaTila", false},
                      {3, "VikaTila", false},           {4, "Useita vikatiloja!", false},
                      {5, "Useita vikatiloja!", true},  {6, "Useita vikatiloja!", true}};
  faultsUpTo(6, fault::InputPastEnd);
  ASSERT_EQ(log().size(), 6u);
  for (const Row& row : rows) {
    // Each of the first six faults shows exactly one dialog, so fault n is entry n - 1.
    const auto& d = log()[row.n - 1];
    EXPECT_EQ(d.title, row.title) << row.n;
    std::string huom = "\n\n\nHuom! pelissä on tullut jo " + std::to_string(row.n) +
                       " ongelmaa. Peliä ei todennäköisesti voida enään jatkaa normaalisti. "
                       "Sulje peli ja yritä käynnistää uudestaan. Jos ongelma ei korjaannu asenna "
                       "peli uudestaan. Jos ongelmaa ei ratkaista vieläkään lataa peli sivustolta "
                       "uudestaan.\n\n" + kQuestionLine;
    // This is an ends-with test. For n = 5 the tail reads "...tullut jo 5 ongelmaa...", and it
    // must sit right before the question line.
    bool hasHuom = d.prompt.size() > huom.size() &&
                   d.prompt.compare(d.prompt.size() - huom.size(), huom.size(), huom) == 0;
    EXPECT_EQ(hasHuom, row.huom) << row.n;
    // The second check makes sure "Huom!" does not appear anywhere in prompts 1 to 4.
    EXPECT_EQ(d.prompt.find("Huom!") != std::string::npos, row.huom) << row.n;
  }
}

// After six questions, faults 7 to 49 show nothing. The fiftieth shows a single notice, faults 51
// to 500 are silent again, and the count keeps rising the whole time.
TEST_F(FaultHandling, LaterFaultsAreSilentApartFromTheFiftieth) {
  faultsUpTo(6);
  // The log is cleared so that only dialogs from the seventh fault on are counted.
  forms::clearDialogLog();
  for (int n = 7; n <= 49; ++n) handler.handle(Fault(fault::FileNotFound));
  EXPECT_TRUE(log().empty());
  handler.handle(Fault(fault::FileNotFound));
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].title, "Useita kymmeniä vikatiloja");
  // The style is only Critical, with no Yes/No buttons, so no answer is queued or needed and
  // handle returns.
  EXPECT_EQ(log()[0].style, forms::mb::Critical);
  EXPECT_EQ(log()[0].prompt,
            "Peli on suorittanut jo 50 vikatilaa. Seuraavaksi peli yrittää pakottaa itsensä "
            "jatkamaan. Tämä voi kestää useita sekunteja. Jos tietokone lakkaa vastaamasta "
            "pitkäksi aikaa sulje ohjelma ctrl+alt+del näppäin yhdistelmällä.");
  for (int n = 51; n <= 500; ++n) handler.handle(Fault(fault::FileNotFound));
  EXPECT_EQ(log().size(), 1u);
  EXPECT_EQ(handler.count(), 500);
}

// Answering No to the second fault throws ProgramEnded straight after the question, without the
// closing message (compare the test at 117).
TEST_F(FaultHandling, NoBeforeTheFourthEndsAtOnce) {
  faultsUpTo(1);
  forms::clearDialogLog();
  forms::queueAnswer("No");
  EXPECT_THROW(handler.handle(Fault(fault::FileNotFound)), forms::ProgramEnded);
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].title, "VikaTila");
}

// Answering No at the fourth fault shows the question and then a Critical closing box that states
// the count of 4.
TEST_F(FaultHandling, NoAtTheFourthShowsTheFinalMessageAndEnds) {
  faultsUpTo(3);
  forms::clearDialogLog();
  forms::queueAnswer("No");
  EXPECT_THROW(handler.handle(Fault(fault::FileNotFound)), forms::ProgramEnded);
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(log()[0].title, "Useita vikatiloja!");
  EXPECT_EQ(log()[1].title, "Ohjelma suljetaan");
  EXPECT_EQ(log()[1].style, forms::mb::Critical);
  EXPECT_EQ(log()[1].prompt,
            "Ohjelma suoritti 4 vikatilaa ennen sulkemista, ohjelmaa ei voida enään jatkaa. "
            "Pahoittelemme häiriötä.\n\n"
            "Tarkasta vielä seuraavat asiat pelissä :\n"
            "       - Olet ladannut pelin luotettavalta sivulta\n"
            "       - Netistä lataamasi paketti on virheetön\n"
            "       - Pelin purkamisessa ei ole tapahtunut virheitä\n"
            "       - Et ole muokannut peliä millään tavalla\n"
            "       - Peli on valmis versio ja peli on todettu sivustolla toimivaksi\n"
            "       - Laitteistosi on yhteensopiva, esim näytön tila, tai äänikortti\n"
            "       - Käyttöjärjestelmäsi on yhteensopiva (Windows 9x/NT/ME/XP)\n"
            "       - Sinulla on asennettuna tarpeeksi uusi direct x\n"
            "       - Sinulla on kaikki .dll tiedostot koneellasi\n"
            "       - Olet yrittänyt peliä päälle ilman mitään äänitehosteita\n\n"
            "Jos kyseinen vikatila toistuu jatkuvasti, ja olet tarkastanut kaikki yllä mainitut "
            "asiat ja todennut että vika on itse pelissä. Tässä tapauksessa ota yhteyttä pelin "
            "tekijään");
}

// The 10000th fault asks nothing. It shows only the closing message and ends with
// FaultHandler::kExitCode.
TEST_F(FaultHandling, TheTenThousandthEndsWithoutAsking) {
  faultsUpTo(9999);
  forms::clearDialogLog();
  try {
    handler.handle(Fault(fault::TypeMismatch));
    FAIL() << "the program went on";
  } catch (const forms::ProgramEnded& end) {
    EXPECT_EQ(end.code, FaultHandler::kExitCode);
  }
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].title, "Ohjelma suljetaan");
  // rfind(prefix, 0) only tries position 0, so this checks that the prompt starts with the prefix.
  EXPECT_EQ(log()[0].prompt.rfind("Ohjelma suoritti 10000 vikatilaa ennen sulkemista", 0), 0u);
}

// Each code's advice starts as listed. Codes 53 and 76 share one text, and codes 5 and 481 get the
// fallback text. message(1, ...) builds the prompt without showing a dialog.
TEST_F(FaultHandling, AdviceByCode) {
  const std::pair<int, const char*> rows[] = {
      {13, "Olet kirjoittanut pelissä numeron tilalle kirjaimen"},
      {53, "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston"},
      {76, "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston"},
      {380, "Olet todennäköisesti muuttanut tiedostojen sisältöä."},
      {62, "Tiedosto jota avattiin on väärän kokoinen."},
      {52, "Tiedostosta ladattaessa avattiin tietoa joka ei täsmää pelin koodiin."},
      {5, "Tähän ongelmaan ei löydy ratkaisua"},
      {481, "Tähän ongelmaan ei löydy ratkaisua"},
  };
  for (const auto& [code, start] : rows) {
    EXPECT_EQ(FaultHandler::advice(code).rfind(start, 0), 0u) << code;
    std::string msg = handler.message(1, Fault(code));
    // The advice sits between "\nRatkaisu:\n" and a blank line in the built message.
    EXPECT_NE(msg.find("\nRatkaisu:\n" + FaultHandler::advice(code) + "\n\n"), std::string::npos)
        << code;
  }
  EXPECT_EQ(FaultHandler::advice(53), FaultHandler::advice(76));
  EXPECT_EQ(FaultHandler::advice(62),
            "Tiedosto jota avattiin on väärän kokoinen. Olet todennäköisesti muokannut "
            "tiedostojen sisältöä tai nimennyt niitä uudestaan. Ongelma korjaantuu vasta kun "
            "tiedostot on palautettu ennalleen. Ongelman jatkuessa asenna peli uudestaan.");
}

// A sound fault that has a description replaces the cause line. Its line has a different indent
// and one space before "Selite". Its solution replaces the advice only while pendingSoundError
// returns a nonzero value.
TEST_F(FaultHandling, ARecordedSoundFaultTakesTheCauseLine) {
  handler.recordedSoundFault = [] {
    return SoundFault{"Laitetta ei voitu avata", 23, "Tarkista äänikortin asetukset."};
  };
  int pending = 0;
  // pending is captured by reference, so setting it at 196 changes what the hook returns. TearDown
  // clears the hook before pending goes out of scope.
  handler.pendingSoundError = [&] { return pending; };
  std::string msg = handler.message(1, Fault(fault::FileNotFound));
  EXPECT_NE(msg.find("\n\n         Vian syy : vikanro.23 Selite : Laitetta ei voitu avata\n\n"),
            std::string::npos)
      << msg;
  // Without a pending library error the advice still follows the fault's code ...
  EXPECT_NE(msg.find("Ratkaisu:\n" + FaultHandler::advice(53)), std::string::npos);
  // ... with one it is the sound module's solution.
  pending = 23;
  msg = handler.message(1, Fault(fault::FileNotFound));
  EXPECT_NE(msg.find("Ratkaisu:\nTarkista äänikortin asetukset.\n\n"), std::string::npos) << msg;
  // A sound fault without a description leaves the fault's own cause line.
  handler.recordedSoundFault = [] { return SoundFault{}; };
  msg = handler.message(1, Fault(fault::FileNotFound));
  // The fault's own cause line, with a 20-space indent and two spaces before "Selite", the same as
  // in the test at 54.
  EXPECT_NE(msg.find("                    Vian syy : vikanro.53  Selite : Tiedostoa ei löydy"),
            std::string::npos);
}

// A Guard built without a handler passes its faults here. The question is answered Yes, the next
// step still runs, and the prompt shows code 62.
TEST_F(FaultHandling, GuardsHandTheirFaultsHereAndGoOn) {
  forms::queueAnswer("Yes");
  Guard g;
  int after = 0;
  g.step([] { throw Fault(fault::InputPastEnd); });
  g.step([&] { ++after; });
  EXPECT_EQ(after, 1);
  EXPECT_EQ(handler.count(), 1);
  ASSERT_EQ(log().size(), 1u);
  EXPECT_NE(log()[0].prompt.find("vikanro.62  Selite : "), std::string::npos);
  // The end of the program is not a fault: it leaves the guarded procedure.
  EXPECT_THROW(g.step([] { forms::endProgram(0); }), forms::ProgramEnded);
  EXPECT_EQ(handler.count(), 1);
}
