/*
 * Implements the program-wide fault handler. Each fault handed to it is counted and logged, and
 * each of the first six is explained in a yes/no dialog built from the fault, its advice and any
 * sound-module fault. The running count alone decides the rest: logging stops after 1000, the 50th
 * fault brings one notice, and the 10000th ends the run. At static initialisation this file
 * installs handleFault as the sink of default guards, and handleFault reaches the single instance
 * through FaultHandler::get.
 */
#include "common/FaultHandler.h"

#include "common/Guard.h"

#include <vector>

#include "platform/Diagnostics.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"

namespace {

constexpr int kFinalCount = 10000;
constexpr int kNoticeCount = 50;
// Faults after the sixth are still counted and logged, but they are never shown.
constexpr int kLastExplained = 6;
// From the fourth fault on, `title` gives the plural heading. From the fifth fault on, `message`
// adds its warning paragraph.
constexpr int kManyFrom = 4;
constexpr int kLoggedFaults = 1000;  // the title changes and "No" leads to the final message

// Newlines go only between lines, so the text has no trailing break.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

std::string noticeText(int n) {
  return "Peli on suorittanut jo " + std::to_string(n) +
         " vikatilaa. Seuraavaksi peli yrittää pakottaa itsensä jatkamaan. Tämä voi kestää "
         "useita sekunteja. Jos tietokone lakkaa vastaamasta pitkäksi aikaa sulje ohjelma "
         "ctrl+alt+del näppäin yhdistelmällä.";
}

std::string finalText(int n) {
  return joinLines({
      "Ohjelma suoritti " + std::to_string(n) +
          " vikatilaa ennen sulkemista, ohjelmaa ei voida enään jatkaa. Pahoittelemme häiriötä.",
      "",
      "Tarkasta vielä seuraavat asiat pelissä :",
      "       - Olet ladannut pelin luotettavalta sivulta",
      "       - Netistä lataamasi paketti on virheetön",
      "       - Pelin purkamisessa ei ole tapahtunut virheitä",
      "       - Et ole muokannut peliä millään tavalla",
      "       - Peli on valmis versio ja peli on todettu sivustolla toimivaksi",
      "       - Laitteistosi on yhteensopiva, esim näytön tila, tai äänikortti",
      "       - Käyttöjärjestelmäsi on yhteensopiva (Windows 9x/NT/ME/XP)",
      "       - Sinulla on asennettuna tarpeeksi uusi direct x",
      "       - Sinulla on kaikki .dll tiedostot koneellasi",
      "       - Olet yrittänyt peliä päälle ilman mitään äänitehosteita",
      "",
      "Jos kyseinen vikatila toistuu jatkuvasti, ja olet tarkastanut kaikki yllä mainitut asiat "
      "ja todennut että vika on itse pelissä. Tässä tapauksessa ota yhteyttä pelin tekijään",
  });
}

// Reached at the 10000th fault, and when the player refuses to go on from the fourth fault on.
[[noreturn]] void closeProgram(int n) {
  forms::MsgBox(finalText(n), forms::mb::Critical, "Ohjelma suljetaan");
  forms::endProgram(FaultHandler::kExitCode);
}

}  // namespace

FaultHandler& FaultHandler::get() {
  // A function-local static is built on its first call, so a fault that arrives during another
  // file's static initialisation, after `installed` has set the sink, still finds a constructed
  // handler.
  static FaultHandler handler;
  return handler;
}

std::string FaultHandler::title(int n) { return n < kManyFrom ? "VikaTila" : "Useita vikatiloja!"; }

std::string FaultHandler::advice(const Fault& f) {
  // A write that the disk or the folder refused names the folder.
  switch (f.code()) {
    case fault::DiskFull:
      return "Levy on täynnä: kansioon " + f.detail() +
             " ei mahdu enempää. Vapauta levyltä tilaa ja yritä uudestaan.";
    case fault::PermissionDenied:
      return "Kansioon " + f.detail() +
             " ei voi kirjoittaa. Anna kansioon kirjoitusoikeus tai asenna peli kansioon, johon "
             "voit kirjoittaa.";
    // Every other code, including codes advice(int) does not list, gets that function's text,
    // which ends in the generic answer.
    default: return advice(f.code());
  }
}

std::string FaultHandler::advice(int code) {
  switch (code) {
    case fault::TypeMismatch:
      return "Olet kirjoittanut pelissä numeron tilalle kirjaimen tai muun merkin. Korjaa "
             "ongelma jatkamalla peliä ja vaihtamalla merkit numeroiksi";
    case fault::FileNotFound:
    // A missing file and a missing folder get the same advice.
    case fault::PathNotFound:
      return "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston jota "
             "tarvitaan. Ongelma korjaantuu palauttamalla tiedosto takaisin tai asentamalla "
             "pelin uudestaan.";
    case fault::InvalidProperty:
      return "Olet todennäköisesti muuttanut tiedostojen sisältöä. Ongelma korjaantuu vasta kun "
             "tiedostot on palautettu ennalleen. Jos ongelma ei korjaannu asenna peli uudestaan.";
    case fault::InputPastEnd:
      return "Tiedosto jota avattiin on väärän kokoinen. Olet todennäköisesti muokannut "
             "tiedostojen sisältöä tai nimennyt niitä uudestaan. Ongelma korjaantuu vasta kun "
             "tiedostot on palautettu ennalleen. Ongelman jatkuessa asenna peli uudestaan.";
    case fault::BadFileName:
      return "Tiedostosta ladattaessa avattiin tietoa joka ei täsmää pelin koodiin. Olet "
             "todennäköisesti muokannut tiedostojen sisältöä tai nimennyt niitä uudestaan. "
             "Ongelma korjaantuu vasta kun tiedostot on palautettu ennalleen. Ongelman "
             "jatkuessa asenna peli uudestaan.";
    default:
      return "Tähän ongelmaan ei löydy ratkaisua";
  }
}

std::string FaultHandler::message(int n, const Fault& f) const {
  // Either hook may be unset; in that case no sound fault is recorded and none is pending.
  SoundFault sound = recordedSoundFault ? recordedSoundFault() : SoundFault{};
  bool soundPending = pendingSoundError && pendingSoundError() != 0;

  std::vector<std::string> lines = {
      "Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.",
      "Jos peliä ei voi enään jatkaa lataa peli uudestaan. Lue pelin mukana tulevasta "
      "ohjeita.htm tiedostosta jos vikaan löytyy ratkaisu. Ongelman jatkuessa ota yhteyttä "
      "tekijään.",
      "",
  };
  // Whenever the recorded sound fault has a non-empty description, its code and description
  // replace the fault's own in the cause line.
  if (!sound.description.empty())
    lines.push_back("         Vian syy : vikanro." + std::to_string(sound.code) +
                    " Selite : " + sound.description);
  else
    lines.push_back("                    Vian syy : vikanro." + std::to_string(f.code()) +
                    "  Selite : " + f.description());
  // The sound module's solution is used only while the sound library reports a nonzero error;
  // otherwise the line holds the advice for f.
  lines.insert(lines.end(), {"", "Ratkaisu:", soundPending ? sound.solution : advice(f), ""});
  if (n > kManyFrom) {
    lines.insert(lines.end(),
                 {"",
                  "Huom! pelissä on tullut jo " + std::to_string(n) +
                      " ongelmaa. Peliä ei todennäköisesti voida enään jatkaa normaalisti. "
                      "Sulje peli ja yritä käynnistää uudestaan. Jos ongelma ei korjaannu asenna "
                      "peli uudestaan. Jos ongelmaa ei ratkaista vieläkään lataa peli "
                      "sivustolta uudestaan.",
                  ""});
  }
  lines.push_back("                    Yritetäänkö vielä jatkaa peliä viasta huolimatta?");
  return joinLines(lines);
}

void FaultHandler::handle(const Fault& f) {
  // The count is pre-incremented, so the first fault is number 1, and every fault is counted,
  // including those that are never shown.
  int n = ++count_;
  // Every fault is on record for a bug report, up to a bound that keeps a
  // run of thousands of silent faults from filling the disk.
  if (n <= kLoggedFaults) diagnostics::reportFault(f);
  else if (n == kLoggedFaults + 1) diagnostics::report("lisää vikoja; niitä ei enää kirjata");
  // This is checked before any dialog, so the 10000th fault ends the run without being explained.
  if (n >= kFinalCount) closeProgram(n);
  // The 50th fault gets this notice and then returns below without a dialog, since it is past the
  // sixth.
  if (n == kNoticeCount)
    forms::MsgBox(noticeText(n), forms::mb::Critical, "Useita kymmeniä vikatiloja");
  if (n > kLastExplained) return;
  // A full disk or a folder that takes no writing is explained once per
  // folder: every later save into it fails the same way.
  if (f.code() == fault::DiskFull || f.code() == fault::PermissionDenied) {
    // The key joins the code's digits and the folder, so a folder that first filled up and then
    // refused writing is explained once under each code. A repeat returns without a dialog but has
    // already been counted.
    if (!explainedFolders_.insert(std::to_string(f.code()) + f.detail()).second) return;
  }

  int style = forms::mb::YesNo | forms::mb::Critical | forms::mb::HelpButton;
  // Yes lets the guarded procedure go on.
  if (forms::MsgBox(message(n, f), style, title(n)) == forms::answer::Yes) return;
  // Refusing at one of the first three faults ends the run at once, with no final message.
  if (n < kManyFrom) forms::endProgram(kExitCode);
  closeProgram(n);
}

// A plain function, so that its address can be handed to setFaultSink.
void handleFault(const Fault& f) { FaultHandler::get().handle(f); }

// A program that links the fault dialog gives it every default guard, from
// before main() on.
namespace {
// The comma expression calls setFaultSink during static initialisation and gives the bool its
// value.
const bool installed = (setFaultSink(&handleFault), true);
}  // namespace
