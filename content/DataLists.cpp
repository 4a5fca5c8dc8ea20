// The text files of the installation: the fourteen part catalogues, the
// race venues, the sound and career-number files, the settings program's
// display lists, the options file, and the empty folders the career fills.
#include <string>
#include <vector>

#include "common/Catalogues.h"
#include "common/PrintForm.h"
#include "content/Generator.h"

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

}  // namespace

void addCatalogueJobs(Jobs& jobs) { jobs.push_back({"catalogues", catalogues}); }

void addDataListJobs(Jobs& jobs) { jobs.push_back({"data lists", dataLists}); }

}  // namespace content
