// The text files of the installation: the fourteen part catalogues, the
// race venues, the sound and career-number files, the settings program's
// display lists, the options file, the empty folders the career fills, and
// the help page the fault dialog points to.
#include <string>
#include <vector>

#include "common/Catalogues.h"
#include "common/FaultHandler.h"
#include "common/PrintForm.h"
#include "content/Generator.h"
#include "platform/Fault.h"

namespace content {

namespace {

// Each catalogue holds every name the game knows in its category, in order.
void catalogues(Installation& inst) {
  for (int k = 0; k < OsaLuokkia; ++k)
    inst.writeLines(std::string("Data/") + osaLuokat[k].luettelo, tunnetutOsat(k));
}

// The race-day announcement reads the first six lines.
const std::vector<std::string> kVenues = {
    "Kalajoki, hiekkasärkkien kiihdytysrata",
    "Vitasalmi, lentokentän suora",
    "Alahärmä, kiihdytyskeskus",
    "Kouvola, teollisuusalueen varttimaili",
    "Oulu, satamakentän suora",
    "Joensuu, rantakentän kiihdytysrata",
    "Tampere, vanhan lentokentän kiitorata",
    "Rovaniemi, napapiirin suora",
};

// Data\setup.ini as a modern desktop wants it: music, effects and menu
// sounds on, 16-bit stereo at 44100 Hz, the desktop's own display mode.
const std::vector<std::string> kSetup = {
    "[Musat]",          "MusaPäällä=1",   "TehostePäällä=1", "hz=44100",       "hzwave=44100",
    "8bit=1",           "mono=0",         "musavolume=70",   "wavevolume=90",  "shuffle=1",
    "musamuoto=1",      "valikkoäänet=1", "[Näyttö]",        "ResoPäällä=0",   "ResX=0",
    "ResY=0",           "virkistys=0",    "syvyys=0",        "[Säädöt]",       "nopeus=1",
    "scrollaus=80",     "autosave=1",
};

void dataLists(Installation& inst) {
  inst.writeLines("Data/kisapaikat.txt", kVenues);
  // The sound file: music on, lines 2 and 3 the effects and menu sounds,
  // line 4 the music volume, line 5 the effects' volume.
  inst.writeLines("Data/äänet.dat", {printform::truth(true), printform::truth(true), printform::truth(true),
                                      printform::whole(70), printform::whole(90)});
  // The career number handed out last: the first career gets 1.
  inst.writeLines("Data/TilanneNro.dat", {printform::whole(0)});
  // Each display list ends at its first empty line, which also means "no change".
  inst.writeLines("Data/NäytönTarkkuus.txt", {"640x480", "800x600", "1024x768", "1152x864", "1280x720", "1280x800",
                                               "1280x1024", "1366x768", "1440x900", "1600x900", "1680x1050",
                                               "1920x1080", "1920x1200", "2560x1440", ""});
  inst.writeLines("Data/NäytönHerzit.txt", {"60", "70", "75", "85", "100", "120", "144", ""});
  inst.writeLines("Data/NäytönVärit.txt", {"16", "24", "32", ""});
  inst.writeLines("Data/setup.ini", kSetup);
  for (const char* folder : {"Data/nimet", "Data/tilanteet", "Data/talli"}) inst.folder(folder);
}

// ohjeita.htm, which the fault dialog names: every fault code with the
// handler's own short text and advice, and what to try. UTF-8, as the page
// says of itself.
constexpr int kFaultCodes[] = {fault::InvalidCall,  fault::Overflow,      fault::OutOfMemory,
                               fault::SubscriptOutOfRange, fault::DivisionByZero, fault::TypeMismatch,
                               fault::BadFileName,  fault::FileNotFound,  fault::InputPastEnd,
                               fault::PathFileAccess, fault::PathNotFound, fault::InvalidProperty,
                               fault::InvalidPicture};

std::string faultAdvice(int code) {
  const std::string advice = FaultHandler::advice(code);
  // The handler has nothing particular to say of this code.
  if (advice == FaultHandler::advice(0))
    return "Sulje peli ja käynnistä se uudestaan. Jos vika toistuu samassa kohdassa, asenna peli "
           "uudestaan.";
  return advice;
}

void helpPage(Installation& inst) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"fi\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Pelvanto2 - ohjeita vikatilanteisiin</title>\n</head>\n<body>\n"
      "<h1>Pelvanto2 - ohjeita vikatilanteisiin</h1>\n"
      "<p>Kun pelissä sattuu vika, peli näyttää ikkunan <b>VikaTila</b>. Siinä on vian numero "
      "(<i>vikanro</i>), lyhyt selite ja ratkaisu. Valitse <b>Kyllä</b>, niin peli jatkaa vian "
      "jälkeisestä kohdasta, tai <b>Ei</b>, niin peli loppuu. Kun vikoja on tullut useita, otsikko "
      "on <b>Useita vikatiloja!</b>; silloin peli kannattaa sulkea ja käynnistää uudestaan.</p>\n"
      "<h2>Vikanumerot</h2>\n<table border=\"1\" cellpadding=\"4\">\n"
      "<tr><th>Vikanro</th><th>Selite</th><th>Mitä tehdä</th></tr>\n";
  for (int code : kFaultCodes)
    html += "<tr><td>" + std::to_string(code) + "</td><td>" + Fault::describe(code) + "</td><td>" +
            faultAdvice(code) + "</td></tr>\n";
  html +=
      "</table>\n<h2>Mitä kokeilla</h2>\n<ul>\n"
      "<li>Tiedostojen viat (52, 53, 62, 76): palauta muutetut, siirretyt tai poistetut tiedostot "
      "ennalleen. Jos et tiedä mitkä, asenna peli uudestaan; tallennetut pelisi kannattaa ottaa "
      "talteen ensin.</li>\n"
      "<li>Tallennettu peli ei aukea: valitse aloitusruudulla <b>Vanha tilanne</b> ja avaa jokin "
      "toinen tallennus, esimerkiksi <b>AutoSave</b>, jonka peli kirjoittaa jokaisen kisapäivän "
      "jälkeen.</li>\n"
      "<li>Äänten viat: käynnistä asetusohjelma (<b>Asetukset</b>) ja kytke musiikki ja tehosteet "
      "pois tai vaihda taajuutta. Peli toimii myös ilman ääniä.</li>\n"
      "<li>Näytön ongelmat: Alt+Enter vaihtaa ikkunan ja koko näytön välillä.</li>\n"
      "<li>Numeroksi tarkoitettu kenttä (13): kirjoita ruutuun pelkkiä numeroita.</li>\n"
      "</ul>\n</body>\n</html>\n";
  inst.write("ohjeita.htm", html, Kind::Text);
}

}  // namespace

void addCatalogueJobs(Jobs& jobs) { jobs.push_back({"catalogues", catalogues}); }

void addDataListJobs(Jobs& jobs) {
  jobs.push_back({"data lists", dataLists});
  jobs.push_back({"help page", helpPage});
}

}  // namespace content
