// The career program as a player runs it: a new career, a car bought at the
// dealer, its technical data read in the garage, driven into the garage and
// out again, all by the input script through the controls' names.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/CarFiles.h"
#include "platform/files.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

const char* const SkriptiPohja = R"(waitfor Aloitus Image1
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

// The cheapest car of the installation, so that the start money buys it.
std::string halvinAuto(const fs::path& peli, AutoTiedot& halvin) {
  files::setInstallDir(peli);
  std::string nimi;
  for (const std::string& a : autoLista()) {
    AutoTiedot t = lueAutoTiedot(a);
    if (nimi.empty() || t.AutoHinta < halvin.AutoHinta) {
      nimi = a;
      halvin = t;
    }
  }
  return nimi;
}

std::string korvaa(std::string s, const std::string& mika, const std::string& milla) {
  for (std::size_t i; (i = s.find(mika)) != std::string::npos;) s.replace(i, mika.size(), milla);
  return s;
}

TEST(AutoJaTalli, BuyReadDriveInAndOut) {
  ScratchDir peli;
  fs::copy(PELVANTO2_GAME_DIR, peli.path(), fs::copy_options::recursive);
  for (const auto& e : fs::directory_iterator(peli / "Data/talli")) fs::remove(e.path());
  AutoTiedot a;
  const std::string nimi = halvinAuto(peli.path(), a);
  ASSERT_FALSE(nimi.empty()) << "the content is not built";
  const fs::path skripti = peli.write("skripti.txt", korvaa(SkriptiPohja, "Norrvik_Tarna", nimi));
  EXPECT_EQ(ajaOhjelma(peli / "Pelvanto2", skripti, peli / "loki.txt"), 0);

  const std::vector<std::string> loki = rivit(peli.read("loki.txt"));
  auto sisaltaa = [&](const std::string& rivi) {
    return std::find(loki.begin(), loki.end(), rivi) != loki.end();
  };
  EXPECT_TRUE(sisaltaa("read Autot.Nimi: " + a.AutoNimi)) << peli.read("loki.txt");
  EXPECT_TRUE(sisaltaa("read Valikko.Rahaz: " + std::to_string(10000 - a.AutoHinta)));
  EXPECT_TRUE(sisaltaa("read Tal.Tieto(0): " + a.Osa[0]));
  EXPECT_TRUE(sisaltaa("read Tallissa.Autot[0]: " + nimi));
  EXPECT_TRUE(sisaltaa("read Tal.vuosiz: " + std::to_string(a.Vuosimalli)));
  EXPECT_EQ(loki.back(), "end 0");
  for (const std::string& rivi : loki) EXPECT_EQ(rivi.find("script:"), std::string::npos) << rivi;
  int tiedostoja = 0;
  for (const auto& e : fs::directory_iterator(peli / "Data/talli")) {
    ++tiedostoja;
    EXPECT_TRUE(e.path().filename().string().starts_with(nimi + std::string(30, ' ')));
  }
  EXPECT_EQ(tiedostoja, 2);  // the .dat and the .kuv stay after driving out
}

}  // namespace
