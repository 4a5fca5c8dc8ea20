/*
 * Holds the fixed table of the fourteen categories and the part names the game knows in each, and
 * reads catalogue files from Data. osaLuokat and tunnetut are indexed by the same category number
 * k. tunnetutOsat and luettelonPolku use .at, so a k outside 0..13 throws std::out_of_range rather
 * than reading past the arrays. lueLuettelo reads a whole file under a Guard and cuts it to the
 * requested count.
 */
#include "common/Catalogues.h"

#include "common/Guard.h"
#include "platform/files.h"

// Columns follow OsaLuokka: caption, catalogue file, shop button, dealer label, dealer total and
// editor maximum. Rows must stay in luokka index order, because every car record is read slot by
// slot with those indexes.
const std::array<OsaLuokka, OsaLuokkia> osaLuokat = {{
    {"Moottori", "moottori.txt", "Moottorit", "Moottori :", 39, 43},
    {"Kansi", "kansi.txt", "Kannet", "Kansi :", 9, 9},
    {"Nokka", "nokka.txt", "Nokka-akselit", "Nokka :", 8, 8},
    {"Kaasutin", "kaasutin.txt", "Kaasuttimet", "Kaasutin :", 23, 24},
    {"Vaihteisto", "vaihteisto.txt", "Vaihteistot", "Vaihteisto :", 14, 14},
    {"Perä", "perä.txt", "Perät", "Perä :", 9, 9},
    {"Turbo", "turbo.txt", "Turbot", "Turbo :", 11, 11},
    {"Cooler", "cooler.txt", "Coolerit", "Cooler :", 4, 4},
    {"Pakosarja", "pakosarja.txt", "Pakosarjat", "Pakosarja :", 6, 6},
    {"Putkisto", "putki.txt", "Putkistot", "Putkisto :", 12, 15},
    {"Imusarja", "imusarja.txt", "Imusarjat", "Imusarja :", 5, 5},
    {"Vanteet", "vanne.txt", "Vanteet", "Vanteet :", 14, 14},
    {"Kumit", "kumi.txt", "Kumit", "Kumit :", 22, 22},
    {"Alusta", "alusta.txt", "Alusta", "Alusta :", 5, 5},
}};

namespace {

// A name's position in its list is the part's 0-based catalogue line. osanSija adds 1 to it for
// the rank, and autonHinta uses it for the price number. Inserting or moving a name therefore
// shifts the rank and price of every later part. A list may be longer than editoriMax; the engine
// list holds 47 names for a maximum of 43.
const std::array<std::vector<std::string>, OsaLuokkia> tunnetut = {{
    {"1.0l-s4",  "1.2l-s4",  "1.3l-s4",  "1.5l-s4",  "1.6l-s4",   "1.8l-s4",  "1.9l-s4",
     "2.0l-s4",  "2.0l-s6",  "2.0l-s5",  "2.2l-s4",  "2.2l-s5",   "2.2l-s6",  "2.3l-s6",
     "2.5l-s5",  "2.5l-s6",  "2.5l-v6",  "2.8l-s5",  "2.8l-s6",   "3.0l-s6",  "3.0l-v6",
     "3.3l-s6",  "3.3l-v6",  "3.5l-s6",  "3.5l-v6",  "3.8l-v6",   "4.0l-v6",  "4.0l-v8",
     "4.5l-v6",  "4.5l-v8",  "5.0l-v6",  "5.0l-v8",  "5.5l-v6",   "5.5l-v8",  "6.0l-v8",
     "6.5l-v8",  "7.0l-v8",  "7.0l-v10", "7.5l-v8",  "8.0l-v8",   "8.0l-v10", "8.5l-v8",
     "8.5l-v10", "9.0l-v10", "9.5l-v10", "10.0l-v12", "11.0l-v12"},
    {"8-venttiilinen", "10-venttiilinen", "12-venttiilinen", "16-venttiilinen", "20-venttiilinen",
     "24-venttiilinen", "32-venttiilinen", "40-venttiilinen", "48-venttiilinen"},
    {"180-nokka", "200-nokka", "220-nokka", "240-nokka", "260-nokka", "280-nokka", "300-nokka",
     "320-nokka"},
    {"30mm 1-k", "35mm 1-k", "40mm 1-k", "45mm 1-k", "50mm 1-k", "30mm 2-k", "35mm 2-k",
     "40mm 2-k", "45mm 2-k", "50mm 2-k", "2x30mm tuplat", "2x35mm tuplat", "2x40mm tuplat",
     "2x45mm tuplat", "2x50mm tuplat", "2x30mm 2-k tuplat", "2x35mm 2-k tuplat",
     "2x40mm 2-k tuplat", "2x45mm 2-k tuplat", "2x50mm 2-k tuplat", "2x60mm 2-k tuplat",
     "1-piste ruisku", "Monipisteruisku", "Monipisteruisku sport"},
    {"1-variaattori", "4-auto", "4-manual", "4-a sport", "4-m sport", "5-manual", "5-auto",
     "5-a sport", "5-m sport", "6-manual", "6-auto", "6-m sport", "6-a sport", "4-v säädettävä",
     "5-v säädettävä", "6-v säädettävä"},
    {"4-p pitkä", "4-p vakio", "4-p lyhyt", "5-p pitkä", "5-p vakio", "5-p lyhyt", "6-p pitkä",
     "6-p vakio", "6-p lyhyt"},
    {"1-turbo", "1-remmiahto", "2-turbo", "2-kompressor", "2-remmiahto", "3-turbo", "3-kompressor",
     "3-remmiahto", "1-twinturbo", "2-twinturbo", "3-twinturbo"},
    {"Pieni cooler", "Normaali cooler", "Iso cooler", "Sports cooler"},
    {"Vakio pakosarja", "Ruiskun pakosarja", "Turbon pakosarja", "Vakio peltisarja",
     "Sports peltisarja", "Rally peltisarja"},
    {"1.5'x1 putki", "1.5'x2 putki", "2.0'x1 putki", "2.0'x2 putki", "2.5'x1 putki",
     "2.5'x2 putki", "3.0'x1 putki", "3.0'x2 putki", "3.5'x1 putki", "3.5'x2 putki",
     "4.0'x1 putki", "4.0'x2 putki", "4.5'x1 putki", "4.5'x2 putki", "5.0'x1 putki"},
    {"Vakio imusarja", "Tupla imusarja", "Ruiskun imusarja", "Turbon imusarja",
     "Ruiskuturbon imusarja"},
    {"13' peltivanteet", "13' aluvanteet", "14' peltivanteet", "14' aluvanteet", "14' hiilikuitu",
     "15' peltivanteet", "15' aluvanteet", "15' hiilikuitu", "16' aluvanteet", "16' hiilikuitu",
     "17' aluvanteet", "17' hiilikuitu", "18' aluvanteet", "18' hiilikuitu"},
    {"145 normaali", "145 slicks", "165 normaali", "165 slicks", "185 normaali", "185 slicks",
     "205 normaali", "205 slicks", "225 normaali", "225 slicks", "255 normaali", "255 slicks",
     "285 normaali", "285 slicks", "305 normaali", "305 slicks", "355 normaali", "355 slicks",
     "405 normaali", "405 slicks", "455 slicks", "505 slicks"},
    {"Vakio alusta", "40mm alusta", "60mm alusta", "80mm alusta", "Säädettävä alusta"},
}};

}  // namespace

// Returns a reference into the static table, which stays valid for the whole run.
const std::vector<std::string>& tunnetutOsat(int k) { return tunnetut.at(k); }

// The search is linear, the first match wins, and names compare exactly, case included; for
// example osanSija(luokka::Kansi, "16-venttiilinen") is 4.
int osanSija(int k, std::string_view osa) {
  const auto& nimet = tunnetutOsat(k);
  for (std::size_t i = 0; i < nimet.size(); ++i)
    if (nimet[i] == osa) return static_cast<int>(i) + 1;
  return 0;
}

// Uses backslash separators like the car paths; lueLuettelo passes the result through
// files::resolve before reading.
std::string luettelonPolku(int k) { return std::string("Data\\") + osaLuokat.at(k).luettelo; }

std::vector<std::string> lueLuettelo(int k, int n, Guard& g) {
  std::vector<std::string> nimet;
  std::vector<std::string> rivit;
  // A read fault has already gone to the guard, and the empty list tells the caller there is
  // nothing to offer.
  if (!g.step([&] { rivit = files::readLines(files::resolve(luettelonPolku(k))); })) return nimet;
  // A zero or negative n asks for nothing, which gives an empty list and no fault.
  std::size_t haluttu = n > 0 ? static_cast<std::size_t>(n) : 0;
  for (std::size_t i = 0; i < haluttu && i < rivit.size(); ++i) nimet.push_back(rivit[i]);
  // The throw happens inside a step, so the guard reports the short file once and the lines
  // gathered above are still returned. An engine catalogue of 40 lines read with n = 43 yields 40
  // names and one InputPastEnd.
  if (nimet.size() < haluttu)
    g.step([&] { throw Fault(fault::InputPastEnd, luettelonPolku(k)); });
  return nimet;
}

std::vector<std::string> lueLuettelo(int k, int n) {
  Guard g;
  return lueLuettelo(k, n, g);
}
