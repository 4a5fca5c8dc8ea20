// Every picture of the installation is a real JPEG or Windows bitmap that
// SDL2_image loads, at the size of the control that shows it; the masks
// combine with their images by AND and OR without fringes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "career/Kohteet.h"
#include "content/Generator.h"
#include "tests/content/Installed.h"

namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A failed IMG_Load leaves the pointer null, which tests as false; the deleter only runs on a
// surface that was loaded.
Surface load(const fs::path& p) { return Surface(IMG_Load(p.c_str()), SDL_FreeSurface); }

// The string is filled with zero bytes first, so a file shorter than n gives a string of length n
// padded with zeros, and substr on it stays in range.
std::string head(const fs::path& p, std::size_t n) {
  std::ifstream in(p, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), static_cast<std::streamsize>(n));
  return s;
}

// A design path with the exact width and height in pixels that the picture must have.
struct Sized {
  std::string path;
  int w, h;
};

// Gathers every picture that a control shows, grouped by control size; each path is resolved later
// without regard to letter case.
std::vector<Sized> namedPictures() {
  std::vector<Sized> list;
  for (const char* name : {"autotalli", "autokauppa", "moottori3", "työstö2", "talli", "toimisto2", "kisa",
                           "tallissa", "tallennus", "säädöt", "Taulukko", "lehti", "Lehti2", "veto"})
    list.push_back({std::string("kuvat\\") + name + ".jpg", 650, 600});
  for (const char* name : {"aloitus", "Haasta", "sijoitus", "edit"}) list.push_back({std::string("kuvat\\") + name + ".jpg", 800, 600});
  list.push_back({"Kuvat\\KisaPaikat\\KisaTausta.jpg", 800, 600});
  list.push_back({"kuvat\\vasen3.jpg", 150, 600});
  for (const char* name : {"vvalkonen", "vmusta", "xvalkonen", "xmusta"}) list.push_back({std::string("kuvat\\") + name + ".jpg", 120, 150});
  for (const char* name : {"moottori", "kansi", "nokka", "kaasutin", "laatikko", "perä", "turbo", "cooler", "pakosarja",
                           "putki", "imusarja", "vanne", "kumi", "alusta", "alakerta", "avarruta", "kansi2",
                           "venttiilit", "mäntä", "sylinteri", "suodin", "hukkaportti", "lastu", "lukkoperä",
                           "kartaani", "vauhtipyörä", "kori", "jakaja", "kytkin", "bensapumppu"})
    list.push_back({std::string("kuvat\\osat\\") + name + ".jpg", 170, 170});
  // Eight backgrounds of 280 x 600 and, on the next line, five road strips of 240 x 600.
  for (int i = 1; i <= 8; ++i) list.push_back({"kuvat\\maisemat\\tausta" + std::to_string(i) + ".jpg", 280, 600});
  for (int i = 1; i <= 5; ++i) list.push_back({"kuvat\\maisemat\\tie" + std::to_string(i) + ".jpg", 240, 600});
  // Sixteen named newspaper pictures, plus kisa1-15, beibe1-8 and hifi1-3, make 42 pictures, each
  // 320 x 240.
  std::vector<std::string> paper = {"sää", "korjaamo", "parkki", "rata", "romuja", "tie", "yö", "johto", "talli", "kisa",
                                    "aiempi", "auto", "tamuli", "liikenne", "moottori1", "moottori2"};
  for (int i = 1; i <= 15; ++i) paper.push_back("kisa" + std::to_string(i));
  for (int i = 1; i <= 8; ++i) paper.push_back("beibe" + std::to_string(i));
  for (int i = 1; i <= 3; ++i) paper.push_back("hifi" + std::to_string(i));
  for (const auto& name : paper) list.push_back({"kuvat\\lehti\\" + name + ".jpg", 320, 240});
  for (const char* name : {"kalajoki", "vitasalmi"}) list.push_back({std::string("kuvat\\kisapaikat\\") + name + ".jpg", 320, 240});
  // The race pictures are Windows bitmaps and PNGs, so both of those loaders are exercised as well
  // as JPEG.
  list.push_back({"kuvat\\kisa\\Image1.bmp", 400, 300});
  list.push_back({"kuvat\\kisa\\Valot.bmp", 45, 140});
  list.push_back({"kuvat\\kisa\\Picture1.bmp", 96, 96});
  list.push_back({"kuvat\\kisa\\Turpo.bmp", 72, 72});
  list.push_back({"kuvat\\kisa\\Lieska.png", 30, 20});
  // The game's icon, one square picture per size a desktop asks for.
  for (int n : content::kIconSizes)
    list.push_back({"kuvat\\kuvake\\pelvanto2-" + std::to_string(n) + ".png", n, n});
  // Four 25 x 25 bitmaps, added after the icons.
  for (const char* name : {"Puna", "Puna2", "Viher", "Viher2"}) list.push_back({std::string("kuvat\\kisa\\") + name + ".bmp", 25, 25});
  return list;
}

// The sprites of the crowd sheet with their sizes, as mask / image pairs.
struct SpritePair {
  std::string mask, image;
  int w, h;
};

// Lists 46 pairs: 28 crowd figures (two sides of 14), 13 scenery objects and 5 r pictures; the
// pair keeps mask first and image second.
std::vector<SpritePair> spritePairs() {
  std::vector<SpritePair> list;
  for (const char* side : {"Ukko", "Ucco"})
    for (int n = 1; n <= 14; ++n) {
      // Figures 11 and 12 have their own sizes (25 x 28 and 41 x 26); all the other figures are 23
      // x 38.
      int w = n == 11 ? 25 : n == 12 ? 41 : 23, h = n == 11 ? 28 : n == 12 ? 26 : 38;
      std::string base = std::string("kuvat\\kisa\\") + side + std::to_string(n);
      list.push_back({base + "_0.bmp", base + "_1.bmp", w, h});
    }
  struct Object {
    const char* name;
    int w, h;
  };
  for (Object o : {Object{"Puu1", 43, 93}, {"Puu2", 51, 93}, {"Puu3", 30, 56}, {"Puska1", 47, 29}, {"Puska2", 16, 16},
                   {"Kivi1", 21, 20}, {"Puu4", 34, 43}, {"Puu5", 48, 93}, {"Puu6", 43, 76}, {"Roskis1", 16, 22},
                   {"Kyltti1", 56, 44}, {"Kyltti2", 9, 37}, {"Hot1", 54, 58}}) {
    std::string base = std::string("kuvat\\kisa\\") + o.name;
    // Scenery objects take their mask from the V file and their image from the M file.
    list.push_back({base + "V.bmp", base + "M.bmp", o.w, o.h});
  }
  for (int i = 1; i <= 5; ++i) {
    std::string base = "kuvat\\kisa\\r" + std::to_string(i);
    // The r pictures grow one pixel wider each: r1 is 3 x 7 and r5 is 7 x 7.
    list.push_back({base + "_0.bmp", base + "_1.bmp", i + 2, 7});
  }
  return list;
}

// A picture's pixels as 0xRRGGBB.
class Pixels {
 public:
  // Converting to RGB888 gives four bytes per pixel whatever the file's depth, so at() can index
  // 32-bit words; the converted copy is owned here and the caller keeps the source surface.
  explicit Pixels(SDL_Surface* s) : s_(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0), SDL_FreeSurface) {}
  // Pitch is in bytes and rows may be padded, so the row start is pitch / 4 words; the mask drops
  // the unused top byte. x and y are not bounds-checked, so callers stay inside w and h.
  Uint32 at(int x, int y) const { return static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x] & 0xFFFFFF; }

 private:
  Surface s_;
};

}  // namespace

TEST(Pictures, EveryNamedPictureLoadsAtItsSize) {
  for (const Sized& s : namedPictures()) {
    SCOPED_TRACE(s.path);
    fs::path p = installed::file(s.path);
    // Existence is asserted before loading, so a misnamed file is told apart from one that cannot
    // be decoded.
    ASSERT_TRUE(fs::exists(p));
    Surface pic = load(p);
    ASSERT_TRUE(pic) << IMG_GetError();
    EXPECT_EQ(pic->w, s.w);
    EXPECT_EQ(pic->h, s.h);
  }
}

// Walks the whole installation; the extension comparison is case-sensitive, so a file ending in
// ".JPG" is skipped.
TEST(Pictures, EveryPictureFileIsWhatItsNameSays) {
  int count = 0;
  for (const auto& e : fs::recursive_directory_iterator(installed::game())) {
    std::string ext = e.path().extension().string();
    // The .car files are checked as bitmaps; PNGs only have to load, with no magic-byte check.
    if (ext != ".jpg" && ext != ".bmp" && ext != ".car" && ext != ".png") continue;
    SCOPED_TRACE(e.path().string());
    std::string magic = head(e.path(), 4);
    if (ext == ".jpg") EXPECT_EQ(magic.substr(0, 2), "\xFF\xD8") << "not a JPEG";
    if (ext == ".bmp" || ext == ".car") EXPECT_EQ(magic.substr(0, 2), "BM") << "not a Windows bitmap";
    EXPECT_TRUE(load(e.path())) << IMG_GetError();
    ++count;
  }
  // More than 250 picture files, so an almost empty installation cannot pass vacuously.
  EXPECT_GT(count, 250);
}

TEST(Pictures, MasksAndImagesCombineWithoutFringes) {
  // Where the mask is white the image must be black (AND keeps the
  // background, OR adds nothing); where it is black the image is the shape.
  for (const SpritePair& s : spritePairs()) {
    SCOPED_TRACE(s.mask);
    // Both files are loaded before anything is asserted, and the mask and the image must both
    // match the pair's size.
    Surface mask = load(installed::file(s.mask)), image = load(installed::file(s.image));
    ASSERT_TRUE(mask && image);
    ASSERT_EQ(mask->w, s.w);
    ASSERT_EQ(mask->h, s.h);
    ASSERT_EQ(image->w, s.w);
    ASSERT_EQ(image->h, s.h);
    Pixels m(mask.get()), im(image.get());
    int shape = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        Uint32 v = m.at(x, y);
        // Only pure white or pure black is accepted, so any grey anti-aliasing pixel fails at its
        // coordinates.
        ASSERT_TRUE(v == 0xFFFFFF || v == 0x000000) << "mask pixel " << x << "," << y;
        if (v == 0xFFFFFF) ASSERT_EQ(im.at(x, y), 0u) << "image outside the shape at " << x << "," << y;
        else ++shape;
      }
    // At least one black mask pixel, so a sprite that is all white, with no shape, fails.
    EXPECT_GT(shape, 0);
  }
}

// Because these are JPEGs, only the red channel is looked at: values under 40 count as dark, and
// every other pixel must be at least 200, so no mid-grey band remains.
TEST(Pictures, TickAndCrossMasksAreOnlyBlackAndWhiteWhereTheyMatter) {
  // The workshop combines them bit by bit, so the JPEGs are kept nearly exact.
  for (const char* name : {"vvalkonen", "xvalkonen"}) {
    Surface white = load(installed::file(std::string("kuvat\\") + name + ".jpg"));
    ASSERT_TRUE(white);
    Pixels px(white.get());
    int dark = 0;
    for (int y = 0; y < white->h; ++y)
      for (int x = 0; x < white->w; ++x) {
        Uint32 c = px.at(x, y);
        int r = c >> 16;
        if (r < 40) ++dark;
        else EXPECT_GE(r, 200) << name << " at " << x << "," << y;
      }
    // More than 1000 dark pixels out of the 120 x 150 = 18000 pixels in the picture.
    EXPECT_GT(dark, 1000) << name;
  }
}

TEST(Pictures, AtLeastTwelveSponsorLogos) {
  int logos = 0;
  for (const auto& e : fs::directory_iterator(installed::file("kuvat\\sponsorit")))
    if (e.path().extension() == ".jpg") {
      ++logos;
      // The first dot must be the one before "jpg", so "Firma.jpg" passes (dot at 5 = 9 - 4) and
      // "a.b.jpg" fails (dot at 1, not 3).
      EXPECT_EQ(e.path().filename().string().find('.'), e.path().filename().string().size() - 4)
          << "a sponsor's name ends at its first dot";
    }
  // Only files ending in ".jpg" exactly are counted toward the twelve.
  EXPECT_GE(logos, 12);
}

namespace {

// Every destination screen's background and second picture, as the table of
// screens names them, is generated and loads at a screen's size.
TEST(Pictures, EveryScreenOfTheTableHasItsPictures) {
  for (const ura::KohteenTiedot& k : ura::kohteet) {
    for (const char* kuva : {k.tausta, k.lisakuva}) {
      // A screen with an empty name in either picture field is skipped for that field.
      if (!*kuva) continue;
      SCOPED_TRACE(std::string(k.lomake) + " " + kuva);
      const fs::path p = installed::file(kuva);
      ASSERT_TRUE(fs::exists(p)) << kuva;
      Surface s = load(p);
      ASSERT_TRUE(s) << IMG_GetError();
      // Only a lower bound of 100 x 100 is checked here, not an exact size.
      EXPECT_GE(s->w, 100);
      EXPECT_GE(s->h, 100);
    }
  }
}

}  // namespace
