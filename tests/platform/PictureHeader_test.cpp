// Picture sizes read from the header before anything is decoded, and the
// loader refusing a picture whose header claims more than its kind may be.
#include "platform/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/forms/Picture.h"
#include "tests/support/Faults.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Screens.h"

using namespace forms;

namespace {

void put32le(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// A 54-byte bitmap header claiming w x h pixels of 24 bits, without pixels.
std::string bmpHeader(std::int32_t w, std::int32_t h) {
  std::string b(54, '\0');
  b[0] = 'B';
  b[1] = 'M';
  put32le(b, 10, 54);
  put32le(b, 14, 40);
  put32le(b, 18, static_cast<std::uint32_t>(w));
  put32le(b, 22, static_cast<std::uint32_t>(h));
  b[26] = 1;
  b[28] = 24;
  return b;
}

std::string fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PictureHeader, SizesOfTheFourFormats) {
  initScreens();
  ScratchDir dir;
  // Real files of each format, written by the platform's own savers.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_SaveBMP(s, (dir / "a.bmp").c_str()), 0);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "a.png").c_str()), 0);
  ASSERT_EQ(IMG_SaveJPG(s, (dir / "a.jpg").c_str(), 80), 0);
  SDL_FreeSurface(s);
  for (const char* name : {"a.bmp", "a.png", "a.jpg"}) {
    auto size = pictures::headerSize(fileBytes(dir / name));
    ASSERT_TRUE(size) << name;
    EXPECT_EQ(size->width, 37) << name;
    EXPECT_EQ(size->height, 21) << name;
  }
  // GIF: the screen 10 x 10, the first frame larger: the larger counts.
  std::string gif = "GIF89a";
  gif += std::string("\x0a\x00\x0a\x00\x00\x00\x00", 7);
  gif += std::string("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);  // an extension first
  gif += std::string("\x2c\x00\x00\x00\x00\x30\x75\x30\x75\x00", 10);
  auto g = pictures::headerSize(gif);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->width, 30000);
  EXPECT_EQ(g->height, 30000);
  // A top-down bitmap has a negative height.
  EXPECT_EQ(pictures::headerSize(bmpHeader(5, -7))->height, 7);
  for (const char* bad : {"", "BM", "\x89PNG\r\n\x1a\n", "\xff\xd8\xff\xda", "GIF8", "text"})
    EXPECT_FALSE(pictures::headerSize(bad)) << bad;
}

TEST(PictureHeader, AGiantHeaderIsRefusedBeforeDecoding) {
  initScreens();
  ScratchDir dir;
  // 1 KB that claims 30000 x 30000: decoding it would cost gigabytes.
  std::string giant = bmpHeader(30000, 30000) + std::string(970, '\x55');
  auto car = dir.write("Kupla.car", giant);
  EXPECT_EQ(faultOf([&] { Picture::load(car); }), fault::InvalidPicture);
  EXPECT_EQ(faultOf([&] { Picture::load(car, pictures::MaxCar); }), fault::InvalidPicture);
  // A car picture is at most 800 x 1100 position units.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_SaveBMP(s, (dir / "leveä.car").c_str()), 0);
  SDL_FreeSurface(s);
  EXPECT_EQ(faultOf([&] { Picture::load(dir / "leveä.car", pictures::MaxCar); }), fault::InvalidPicture);
  EXPECT_EQ(Picture::load(dir / "leveä.car").width(), 60);
  EXPECT_EQ(faultOf([&] { Picture::load(dir / "puuttuu.jpg"); }), fault::FileNotFound);
}

// Bytes this process has read from files so far (/proc/self/io).
long long bytesRead() {
  std::ifstream in("/proc/self/io");
  std::string key;
  long long value = 0;
  while (in >> key >> value)
    if (key == "rchar:") return value;
  return -1;
}

// A file of 48 MB whose header claims a giant picture is refused after its
// first bytes: the rest is never read into memory. A picture larger than
// that first read still loads whole.
TEST(PictureHeader, AGiantFileIsRefusedOnItsHeaderAlone) {
  initScreens();
  ScratchDir dir;
  const auto path = dir.write("iso.bmp", bmpHeader(30000, 30000));
  std::filesystem::resize_file(path, 48u << 20);
  const long long before = bytesRead();
  ASSERT_GE(before, 0);
  EXPECT_EQ(faultOf([&] { Picture::load(path); }), fault::InvalidPicture);
  EXPECT_LT(bytesRead() - before, 1 << 20);

  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 30));
  ASSERT_EQ(SDL_SaveBMP(s, (dir / "iso.bmp").c_str()), 0);  // 90 KB, more than the header read
  SDL_FreeSurface(s);
  const Picture p = Picture::load(dir / "iso.bmp");
  ASSERT_EQ(p.height(), 150);
  const auto* px = static_cast<const std::uint32_t*>(p.surface()->pixels);
  EXPECT_EQ(px[199] & 0xFFFFFF, 0x0AC81Eu) << "the top row, the file's last bytes, was read";
}

// The check a new career makes of a screen's picture: the loader's faults,
// from the header alone. A large picture that is fine is not read whole.
TEST(PictureHeader, ACheckGivesTheLoadersFaultsFromTheHeader) {
  initScreens();
  ScratchDir dir;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_SaveBMP(s, (dir / "hyvä.bmp").c_str()), 0);  // 480 KB
  SDL_FreeSurface(s);
  dir.write("teksti.jpg", "ei kuva vaan tekstiä");
  dir.write("jättiläinen.bmp", bmpHeader(30000, 30000));
  dir.mkdir("kansio.jpg");
  const std::pair<const char*, int> rows[] = {{"hyvä.bmp", 0},
                                              {"puuttuu.jpg", fault::FileNotFound},
                                              {"kansio.jpg", fault::FileNotFound},
                                              {"teksti.jpg", fault::InvalidPicture},
                                              {"jättiläinen.bmp", fault::InvalidPicture}};
  for (auto [name, fault] : rows) {
    EXPECT_EQ(faultOf([&] { Picture::check(dir / name); }), fault) << name;
    EXPECT_EQ(faultOf([&] { Picture::load(dir / name); }), fault) << name;
  }
  const long long before = bytesRead();
  Picture::check(dir / "hyvä.bmp");
  EXPECT_LT(bytesRead() - before, 100 << 10);
}

}  // namespace
