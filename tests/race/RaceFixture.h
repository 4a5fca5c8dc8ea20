#pragma once
// A race installation for screen and process tests: the race order files and
// small pictures for everything the race screen loads, written only where
// the folder does not already hold them (a copy of build/game keeps its own
// content).
#include <SDL.h>

#include <filesystem>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "common/RaceOrder.h"
#include "platform/files.h"

namespace kisa {

namespace racefixture {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::vector<std::string>>;

// A plain picture (a Windows bitmap whatever the name says; the loader
// recognises the format from the content).
inline void picture(const fs::path& game, const std::string& designPath, int w, int h, Uint8 r,
                    Uint8 g, Uint8 b) {
  const fs::path file = files::resolveIn(game, designPath);  // existing folders in any case
  if (fs::exists(file)) return;
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
  SDL_SaveBMP(s, file.string().c_str());
  SDL_FreeSurface(s);
}

inline void pictures(const fs::path& game) {
  const std::string kisa = "kuvat\\kisa\\";
  picture(game, kisa + "Valot.bmp", 45, 140, 40, 40, 40);
  picture(game, kisa + "Puna.bmp", 25, 25, 255, 0, 0);
  picture(game, kisa + "Puna2.bmp", 25, 25, 90, 0, 0);
  picture(game, kisa + "Viher.bmp", 25, 25, 0, 255, 0);
  picture(game, kisa + "Viher2.bmp", 25, 25, 0, 90, 0);
  picture(game, kisa + "Picture1.bmp", 96, 96, 20, 20, 20);
  picture(game, kisa + "Turpo.bmp", 72, 72, 20, 20, 20);
  picture(game, kisa + "Lieska.png", 30, 20, 255, 160, 0);
  for (int pair = 1; pair <= 5; ++pair) {
    std::string n = kisa + "r" + std::to_string(pair);
    picture(game, n + "_0.bmp", pair + 2, 7, 0, 0, 0);  // all mark
    picture(game, n + "_1.bmp", pair + 2, 7, 40, 40, 40);
  }
  picture(game, kisa + "Image1.bmp", 400, 300, 10, 10, 40);
  const std::string katsomo = kisa;
  // Crowd and objects: white masks with a black shape, shapes on black.
  for (const char* side : {"Ukko", "Ucco"})
    for (int n = 1; n <= 14; ++n) {
      int w = n == 11 ? 25 : n == 12 ? 41 : 23, h = n == 11 ? 28 : n == 12 ? 26 : 38;
      std::string name = katsomo + side + std::to_string(n);
      picture(game, name + "_0.bmp", w, h, 0, 0, 0);
      picture(game, name + "_1.bmp", w, h, 200, 40 + n * 10, 60);
    }
  const std::tuple<const char*, int, int> objects[] = {
      {"Puu1", 43, 93},   {"Puu2", 51, 93},   {"Puu3", 30, 56},   {"Puska1", 47, 29},
      {"Puska2", 16, 16}, {"Kivi1", 21, 20},  {"Puu4", 34, 43},   {"Puu5", 48, 93},
      {"Puu6", 43, 76},   {"Roskis1", 16, 22}, {"Kyltti1", 56, 44}, {"Kyltti2", 9, 37},
      {"Hot1", 54, 58}};
  for (auto [name, w, h] : objects) {
    picture(game, katsomo + name + "V.bmp", w, h, 0, 0, 0);
    picture(game, katsomo + name + "M.bmp", w, h, 20, 110, 20);
  }
  const std::string maisemat = "kuvat\\maisemat\\";
  for (int i = 1; i <= 8; ++i)
    picture(game, maisemat + "tausta" + std::to_string(i) + ".jpg", 140, 300, 30, 90 + i * 10, 30);
  for (int i = 1; i <= 5; ++i)
    picture(game, maisemat + "tie" + std::to_string(i) + ".jpg", 120, 300, 70, 70, 70 + i * 5);
  picture(game, "autot\\Kupla.car", 50, 70, 200, 30, 30);  // a car: at most 800 x 1100 units
  picture(game, "Data\\OmaAuto.tmp", 50, 70, 30, 30, 200);
  fs::create_directories(files::resolveIn(game, "äänet"));
}

// The sample order of the tests: a 60-power manual turbo car against a
// 300-hp Kupla.
inline RaceOrder sampleRaceOrder() {
  RaceOrder o;
  o.vastus = {"Kupla", 300, 5, 40, true, 12, 30, 6};
  KisaAuto& a = o.auto_;
  a.Hp = 60;
  a.Vaihteistoarvo = 10;
  a.Pitoarvo = 20;
  a.Tyhjäkäynti = 6;
  a.Kiihtyvyys = 2.5;
  a.Vaihteita = 5;
  a.Vaihtoaika = 5;
  a.Vaihteistotyyppi = "Manual";
  a.Turbollinen = true;
  a.Ahtopaine = 0.7f;
  a.Rajoitin = 26;
  a.kunto = {100, 90, 80, 70};
  a.Putkistoarvo = 10;
  a.AaniTiedosto = "v8";
  a.Rengasluokka = "r3";
  a.Sytytys = -2;
  o.rata = {3, 2, 25};
  return o;
}

// Its files, with the result flags of a race not yet run.
inline Files sampleOrder() {
  Files f = sampleRaceOrder().files();
  f["ajettu.tmp"] = {"False"};
  f["voitto.tmp"] = {"False"};
  return f;
}

inline void order(const fs::path& game, const Files& files) {
  fs::create_directories(files::resolveIn(game, "Data"));
  for (const auto& [name, lines] : files) files::writeLines(files::resolveIn(game, "Data\\" + name), lines);
}

}  // namespace racefixture

}  // namespace kisa
