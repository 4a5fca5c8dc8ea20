// The career program as a player runs it: a new career, a car bought at the
// dealer, its technical data read in the garage, driven into the garage and
// out again, all by the input script through the controls' names.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

const char* const Skripti = R"(waitfor Aloitus Image1
click Aloitus Image1
waitfor Valikko Image1
click Valikko Image1
waitfor Autot File
click Autot Label1
select Autot maat Kaikki
click Autot hae
select Autot File Norrvik_Tarna
waitfor Autot txt
read Autot Nimi
click Autot txt
wait 300
read Valikko Rahaz
click Valikko Image4
waitfor Tal Vihko
click Tal Kohta 1
read Tal Tieto 0
click Tal Kohta 2
click Tallissa Label4
read Tallissa Autot
select Tallissa Autot Norrvik_Tarna
click Tallissa Label5
read Tallissa Autot
click Tallissa Takaisin
read Tal vuosiz
quit
)";

std::vector<std::string> rivit(const std::string& teksti) { return files::splitLines(teksti); }

TEST(AutoJaTalli, BuyReadDriveInAndOut) {
  ScratchDir peli;
  fs::copy(PELVANTO2_GAME_DIR, peli.path(), fs::copy_options::recursive);
  ASSERT_TRUE(fs::exists(peli / "Autot/Norrvik_Tarna.car.nfo")) << "the content is not built";
  for (const auto& e : fs::directory_iterator(peli / "Data/talli")) fs::remove(e.path());
  const fs::path skripti = peli.write("skripti.txt", Skripti);
  EXPECT_EQ(ajaOhjelma(peli / "Pelvanto2", skripti, peli / "loki.txt"), 0);

  const std::vector<std::string> loki = rivit(peli.read("loki.txt"));
  auto sisaltaa = [&](const std::string& rivi) {
    return std::find(loki.begin(), loki.end(), rivi) != loki.end();
  };
  const std::string tarna = files::cp1252ToUtf8("Norrvik T\xe4rn\xe4 1.6");
  EXPECT_TRUE(sisaltaa("Autot Nimi: " + tarna)) << peli.read("loki.txt");
  EXPECT_TRUE(sisaltaa("Valikko Rahaz: 7433"));
  EXPECT_TRUE(sisaltaa("Tal Tieto 0: 1.6l-s4"));
  EXPECT_TRUE(sisaltaa("Tallissa Autot: Norrvik_Tarna"));
  EXPECT_TRUE(sisaltaa("Tal vuosiz: 1974"));
  EXPECT_EQ(loki.back(), "end 0");
  for (const std::string& rivi : loki) EXPECT_EQ(rivi.find("script:"), std::string::npos) << rivi;
  int tiedostoja = 0;
  for (const auto& e : fs::directory_iterator(peli / "Data/talli")) {
    ++tiedostoja;
    EXPECT_TRUE(e.path().filename().string().starts_with("Norrvik_Tarna" + std::string(30, ' ')));
  }
  EXPECT_EQ(tiedostoja, 2);  // the .dat and the .kuv stay after driving out
}

}  // namespace
