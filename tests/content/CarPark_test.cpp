// The dealer's car park: every car file parses, obeys the fitting rules,
// carries the editor's price, and the park serves every roster tier and
// every cup class.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/AutoHinta.h"
#include "common/CarFiles.h"
#include "career/model/TechnicalModel.h"
#include "common/Guard.h"
#include "content/CarPark.h"
#include "tests/content/Installed.h"

namespace fs = std::filesystem;

namespace {

// name is the file name without its ".car" ending, which substr drops as four characters.
struct Car {
  std::string name;
  AutoTiedot info;
};

const std::vector<Car>& park() {
  // Parsed once into a static list shared by every test; the details come from a file named like
  // the .car file with ".nfo" appended.
  static const std::vector<Car> cars = [] {
    std::vector<Car> list;
    for (const auto& e : fs::directory_iterator(installed::file("Autot"))) {
      std::string file = e.path().filename().string();
      if (e.path().extension() != ".car") continue;
      std::vector<int> faults;
      // The guard collects fault codes instead of reporting them, so a parse fault fails whichever
      // test first calls park().
      Guard g([&](const Fault& f) { faults.push_back(f.code()); });
      AutoTiedot a = lueAutoTiedotTiedostosta(e.path().string() + ".nfo", g);
      EXPECT_TRUE(faults.empty()) << file;
      list.push_back({file.substr(0, file.size() - 4), a});
    }
    return list;
  }();
  return cars;
}

// Position of part in catalogue k, or the catalogue's size when absent, which the limit test
// checks before using it.
int line(int k, const std::string& part) {
  const auto& names = tunnetutOsat(k);
  return static_cast<int>(std::find(names.begin(), names.end(), part) - names.begin());
}

// The digits after the last lowercase 's' or 'v', so a name ending in "v8" gives 8; with neither
// letter, npos + 1 wraps to 0 and the whole name goes to stoi.
int cylinders(const std::string& engine) {
  auto at = engine.find_last_of("sv");
  return std::stoi(engine.substr(at + 1));
}

// Checks run in order, so a name containing both "ruisku" and "tuplat" counts as injection.
std::string carbKind(const std::string& carb) {
  if (carb.find("ruisku") != std::string::npos || carb.find("Monipiste") != std::string::npos) return "ruisku";
  if (carb.find("tuplat") != std::string::npos) return "tuplat";
  return "vakio";
}

}  // namespace

TEST(CarPark, FortyEightInventedCarsAndTheFallback) {
  // Forty-eight cars plus the fallback Opel_Ascona make at least 49.
  ASSERT_GE(park().size(), 49u);
  bool fallback = false;
  for (const Car& c : park()) {
    EXPECT_EQ(c.name.find(' '), std::string::npos) << c.name;
    if (c.name == "Opel_Ascona") fallback = true;
  }
  EXPECT_TRUE(fallback);
}

TEST(CarPark, BodiesAreWithinTheEditorsRanges) {
  const std::set<std::string> countries = {"Saksa", "Usa", "Englanti", "Ranska", "Italia", "Japani", "Venäjä", "Ruotsi"};
  std::set<std::string> seenCountries, drives;
  std::set<int> weights;
  int oldest = 9999, newest = 0;
  for (const Car& c : park()) {
    SCOPED_TRACE(c.name);
    const AutoTiedot& a = c.info;
    EXPECT_TRUE(countries.count(a.Valmistusmaa));
    EXPECT_GE(a.Vuosimalli, 1950);
    EXPECT_LE(a.Vuosimalli, 2003);
    // Weights from 500 to 1500 in steps of 100 give 11 classes, and each class must occur.
    EXPECT_TRUE(a.Paino >= 500 && a.Paino <= 1500 && a.Paino % 100 == 0) << a.Paino;
    EXPECT_TRUE(a.Vetotapa == "Takaveto" || a.Vetotapa == "Etuveto");
    EXPECT_FALSE(a.AutoNimi.empty());
    seenCountries.insert(a.Valmistusmaa);
    drives.insert(a.Vetotapa);
    weights.insert(a.Paino);
    oldest = std::min(oldest, a.Vuosimalli);
    newest = std::max(newest, a.Vuosimalli);
  }
  EXPECT_EQ(seenCountries, countries);
  EXPECT_EQ(drives.size(), 2u);
  EXPECT_EQ(weights.size(), 11u) << "every weight class from 500 to 1500";
  EXPECT_EQ(oldest, 1950);
  EXPECT_EQ(newest, 2003);
}

TEST(CarPark, LimitsHoldTheFittedPartsAsTheEditorRequires) {
  for (const Car& c : park()) {
    SCOPED_TRACE(c.name);
    const AutoTiedot& a = c.info;
    for (int k = 0; k < OsaLuokkia; ++k) {
      EXPECT_GE(a.OsaRaja[k], 1);
      EXPECT_LE(a.OsaRaja[k], osaLuokat[k].editoriMax);
      if (a.Osa[k].empty()) continue;
      int at = line(k, a.Osa[k]);
      ASSERT_LT(at, static_cast<int>(tunnetutOsat(k).size())) << a.Osa[k] << " is in no catalogue";
      // The position must be below the limit: a limit of 3 allows positions 0 to 2.
      EXPECT_LT(at, a.OsaRaja[k]) << a.Osa[k] << " lies beyond the body's limit";
      EXPECT_GE(a.OsaRaja[k], osanHintaNumero(k, at)) << "the editor refuses parts above the limit";
    }
  }
}

TEST(CarPark, FittedPartsObeyTheFittingRules) {
  // Allowed heads by cylinder count: two or four valves per cylinder.
  const std::vector<std::pair<int, std::vector<std::string>>> heads = {
      {4, {"8-venttiilinen", "16-venttiilinen"}},  {5, {"10-venttiilinen", "20-venttiilinen"}},
      {6, {"12-venttiilinen", "24-venttiilinen"}}, {8, {"16-venttiilinen", "32-venttiilinen"}},
      {10, {"20-venttiilinen", "40-venttiilinen"}}, {12, {"24-venttiilinen", "48-venttiilinen"}}};
  // Carburettor kinds each intake accepts; a turbo intake takes standard or injection.
  const std::vector<std::pair<std::string, std::set<std::string>>> intakes = {
      {"Vakio imusarja", {"vakio"}}, {"Tupla imusarja", {"tuplat"}}, {"Turbon imusarja", {"vakio", "ruisku"}},
      {"Ruiskun imusarja", {"ruisku"}}, {"Ruiskuturbon imusarja", {"ruisku"}}};
  for (const Car& c : park()) {
    SCOPED_TRACE(c.name);
    const auto& o = c.info.Osa;
    // Delivered complete, so the car can race at once.
    for (int k : {luokka::Moottori, luokka::Kansi, luokka::Nokka, luokka::Kaasutin, luokka::Vaihteisto,
                  luokka::Pakosarja, luokka::Imusarja, luokka::Vanteet, luokka::Kumit, luokka::Alusta})
      EXPECT_FALSE(o[k].empty()) << osaLuokat[k].sana;
    int cyl = cylinders(o[luokka::Moottori]);
    auto head = std::find_if(heads.begin(), heads.end(), [&](auto& h) { return h.first == cyl; });
    // An engine whose cylinder count is not listed stops this car's checks.
    ASSERT_NE(head, heads.end());
    EXPECT_NE(std::find(head->second.begin(), head->second.end(), o[luokka::Kansi]), head->second.end())
        << o[luokka::Kansi] << " on " << cyl << " cylinders";
    auto intake = std::find_if(intakes.begin(), intakes.end(), [&](auto& i) { return i.first == o[luokka::Imusarja]; });
    ASSERT_NE(intake, intakes.end());
    EXPECT_TRUE(intake->second.count(carbKind(o[luokka::Kaasutin]))) << o[luokka::Kaasutin] << " on " << o[luokka::Imusarja];
    if (!o[luokka::Turbo].empty())
      EXPECT_EQ(o[luokka::Pakosarja].find("peltisarja"), std::string::npos) << "a turbo on a peltisarja";
    if (!o[luokka::Cooler].empty()) EXPECT_FALSE(o[luokka::Turbo].empty()) << "a cooler needs a turbo";
    // Front-wheel drive needs a rear limit of 1 and no rear part; rear-wheel drive must have one
    // fitted.
    if (c.info.Vetotapa == "Etuveto") {
      EXPECT_EQ(c.info.OsaRaja[luokka::Perä], 1);
      EXPECT_TRUE(o[luokka::Perä].empty());
    } else {
      EXPECT_FALSE(o[luokka::Perä].empty());
    }
  }
}

TEST(CarPark, PricesAreTheEditorsFormula) {
  for (const Car& c : park()) EXPECT_EQ(c.info.AutoHinta, autonHinta(c.info)) << c.name;
}

// Price follows power: no car makes more power than every car up to two and a half times
// its price (the fallback saloon once cost 3822 with more power than any
// car under 10943).
TEST(CarPark, NoCarOutpowersEveryCarUpToTwoAndAHalfTimesItsPrice) {
  // Power comes from the technical model of the parsed car.
  auto hp = [](const AutoTiedot& a) { return content::modelled(a).Hp; };
  for (const Car& c : park()) {
    bool dearer = false;
    int strongest = 0;
    for (const Car& d : park()) {
      // The window is (price, 2.5 × price], computed in long long: a price of 4000 admits 4001 to
      // 10000. A car with no dearer car in its window passes.
      if (d.info.AutoHinta <= c.info.AutoHinta || d.info.AutoHinta > 5LL * c.info.AutoHinta / 2) continue;
      dearer = true;
      strongest = std::max(strongest, int(hp(d.info)));
    }
    EXPECT_TRUE(!dearer || strongest >= hp(c.info))
        << c.name << " costs " << c.info.AutoHinta << " and makes " << hp(c.info)
        << ", the strongest car up to 2.5 times its price " << strongest;
  }
}

TEST(CarPark, EveryRosterTierFindsCarsInItsWindow) {
  // Without the draw's widening tolerance. The top series asks for 190000
  // and more, which the editor's price cannot reach (every limit and the
  // dearest parts make about 155000); its cars are the dearest of the park.
  struct Window {
    const char* series;
    long long lo, hi;
  };
  // Windows overlap, and the top one has no practical ceiling.
  for (Window w : {Window{"d3", 0, 8000}, {"d2", 5000, 20000}, {"d1", 10000, 30000}, {"sm", 20000, 40000},
                   {"scandi", 45000, 90000}, {"euro", 70000, 120000}, {"mm", 120001, 1LL << 40}}) {
    int n = static_cast<int>(std::count_if(park().begin(), park().end(), [&](const Car& c) {
      return c.info.AutoHinta >= w.lo && c.info.AutoHinta <= w.hi;
    }));
    EXPECT_GE(n, 4) << w.series;
  }
}

TEST(CarPark, EveryCupClassHasRivals) {
  const std::set<std::string> europe = {"Englanti", "Saksa", "Italia", "Ruotsi", "Ranska"};
  struct Cup {
    const char* id;
    std::function<bool(const AutoTiedot&)> fits;
  };
  auto drive = [](const char* d) { return [d](const AutoTiedot& a) { return a.Vetotapa == d; }; };
  // Each cup selects by drive, weight, year or country.
  const std::vector<Cup> cups = {
      {"o1", drive("Takaveto")},  {"o2", drive("Takaveto")}, {"o3", drive("Etuveto")}, {"o4", drive("Etuveto")},
      {"o5", [](const AutoTiedot& a) { return a.Paino < 1000; }},
      {"o6", [](const AutoTiedot& a) { return a.Paino > 1100; }},
      {"o7", drive("Takaveto")},  {"o8", drive("Etuveto")},  {"o9", drive("Takaveto")}, {"o10", drive("Etuveto")},
      {"o11", [](const AutoTiedot& a) { return a.Vuosimalli < 1970; }},
      {"o12", [](const AutoTiedot& a) { return a.Valmistusmaa == "Usa"; }},
      {"o13", [&](const AutoTiedot& a) { return europe.count(a.Valmistusmaa) > 0; }},
      {"o14", [](const AutoTiedot& a) { return a.Valmistusmaa == "Japani"; }}};
  for (const Cup& cup : cups) {
    int n = static_cast<int>(std::count_if(park().begin(), park().end(), [&](const Car& c) { return cup.fits(c.info); }));
    // The cup draws from all but the last listed car, so three make a field.
    EXPECT_GE(n, 3) << cup.id;
  }
}

TEST(CarPark, PicturesAreSmallTopDownBitmaps) {
  // At most 800 x 1100 twips: 53 x 73 pixels.
  for (const Car& c : park()) {
    SCOPED_TRACE(c.name);
    // The .car file itself is loaded as the car's picture.
    SDL_Surface* s = IMG_Load(installed::file("Autot\\" + c.name + ".car").c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_LE(s->w, 53);
    EXPECT_LE(s->h, 73);
    EXPECT_GT(s->h, s->w) << "longer than wide: it drives down its lane";
    // Freed each round; the assertion above returns early only when nothing was loaded.
    SDL_FreeSurface(s);
  }
}
