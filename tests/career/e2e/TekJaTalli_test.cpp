// The career program as a player runs it, by the input script through the
// controls' names: parts bought in the parts shop, fitted by double click
// with refusals on the way, the engine taken off with what hangs on it, and
// a spare put on sale; once on a new career, once on a saved career's car.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "career/model/SavedGame.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// The script's "read" lines ("read Talli.Osat: chosen", then one
// "read Talli.Osat[n]: entry" a row) folded into one line a read:
// "Talli Osat: a | b | c", or the caption or chosen text when there are no rows.
std::vector<std::string> luetut(const std::vector<std::string>& loki) {
  std::vector<std::string> ulos;
  std::string otsake, arvo, rivit;
  bool auki = false;
  // Writes out the open read, using its rows joined with " | " or, with no rows, its own text, and
  // then closes it. It runs before any other line, before each new read, and once at the end.
  auto valmis = [&] {
    if (auki) ulos.push_back(otsake + ": " + (rivit.empty() ? arvo : rivit));
    auki = false;
  };
  for (const std::string& l : loki) {
    // Lines that are not reads, such as the MsgBox lines and "end 0", pass through unchanged and
    // in order.
    if (l.rfind("read ", 0) != 0) {
      valmis();
      ulos.push_back(l);
      continue;
    }
    // Without ": ", the whole rest of the line becomes the name and the text is empty.
    const std::size_t kaksoispiste = l.find(": ");
    std::string nimi = l.substr(5, kaksoispiste - 5);
    const std::string teksti = kaksoispiste == std::string::npos ? "" : l.substr(kaksoispiste + 2);
    const std::size_t hakasulku = nimi.find('[');
    // A name with '[' is a row of the read above it. "read Talli.Osat: x", "read Talli.Osat[0]: a"
    // and "read Talli.Osat[1]: b" fold into "Talli Osat: a | b".
    if (hakasulku != std::string::npos) {
      rivit += (rivit.empty() ? "" : " | ") + teksti;
      continue;
    }
    valmis();
    // "Talli.Osat" becomes "Talli Osat", the form the checks use.
    std::replace(nimi.begin(), nimi.end(), '.', ' ');
    otsake = nimi;
    arvo = teksti;
    rivit.clear();
    auki = true;
  }
  valmis();
  return ulos;
}

// A new career buys an engine, the same head twice and a camshaft. In the garage it tries the
// camshaft before the head and is refused, then fits engine, head and camshaft. Clicking the
// engine takes it off with what hangs on it, and the loose engine is put on sale.
const char* const Skripti = R"(waitfor Aloitus Image1
click Aloitus Image1
waitfor Valikko Image1
click Valikko Image2
waitfor Tek
click Tek Luokka 0
select Tek Lista 1.3l-s4
click Tek Osta
click Tek Luokka 1
select Tek Lista 8-venttiilinen
click Tek Osta
click Tek Osta
click Tek Luokka 2
select Tek Lista 180-nokka
click Tek Osta
read Tek Varaosat
wait 300
read Valikko Rahaz
click Tek Asenna
waitfor Talli Osat
select Talli Osat 180-nokka
dblclick Talli Osat
answer OK
wait 300
select Talli Osat 1.3l-s4
dblclick Talli Osat
select Talli Osat 8-venttiilinen
dblclick Talli Osat
select Talli Osat 180-nokka
dblclick Talli Osat
read Talli Moottoriz
read Talli Kansiz
read Talli Nokkaz
read Talli Osat
click Talli Moottoriz
wait 1500
read Talli Moottoriz
read Talli Osat
select Talli Osat 1.3l-s4
answer Yes
click Talli Myyntiin
read Talli Osat
quit
)";

TEST(TekJaTalli, BuyFitTakeOffAndSell) {
  ScratchDir peli;
  fs::copy(PELVANTO2_GAME_DIR, peli.path(), fs::copy_options::recursive);
  ASSERT_TRUE(fs::exists(peli / "Data/kansi.txt")) << "the content is not built";
  const fs::path skripti = peli.write("skripti.txt", Skripti);
  EXPECT_EQ(ajaOhjelma(peli / "Pelvanto2", skripti, peli / "loki.txt", 60), 0);

  const std::vector<std::string> loki = luetut(files::splitLines(peli.read("loki.txt")));
  auto sisaltaa = [&](const std::string& rivi) {
    return std::find(loki.begin(), loki.end(), rivi) != loki.end();
  };
  // The second "Osta" on the same head is refused: two parts and one head.
  EXPECT_TRUE(sisaltaa("Tek Varaosat: 1.3l-s4 | 8-venttiilinen | 180-nokka")) << peli.read("loki.txt");
  // The money left after the three purchases.
  EXPECT_TRUE(sisaltaa("Valikko Rahaz: 7500"));
  EXPECT_TRUE(sisaltaa("MsgBox [Pelvanto2] Asenna ensin kansi johon voit kiinnittää nokka-akselin => OK"));
  EXPECT_TRUE(sisaltaa("Talli Moottoriz: 1.3l-s4"));
  EXPECT_TRUE(sisaltaa("Talli Kansiz: 8-venttiilinen"));
  EXPECT_TRUE(sisaltaa("Talli Nokkaz: 180-nokka"));
  // An empty parts list with nothing chosen folds to the header and an empty value, after all
  // three parts were fitted.
  EXPECT_TRUE(sisaltaa("Talli Osat: "));
  // After the click the engine slot is empty.
  EXPECT_TRUE(sisaltaa("Talli Moottoriz: "));
  // The engine came off with the head and camshaft that hung on it.
  EXPECT_TRUE(sisaltaa("Talli Osat: 1.3l-s4 | 8-venttiilinen | 180-nokka"));
  EXPECT_TRUE(sisaltaa("MsgBox [Laita osa myyntiin] Sopiva hinta kyseiselle osalle olisi 1200 => Yes"));
  // The last read, taken after the sale, no longer lists the engine.
  EXPECT_EQ(loki[loki.size() - 2], "Talli Osat: 8-venttiilinen | 180-nokka");
  EXPECT_EQ(loki.back(), "end 0");
  // Any log line containing "script:" fails the test.
  for (const std::string& rivi : loki) EXPECT_EQ(rivi.find("script:"), std::string::npos) << rivi;
}

// Opens the saved career, buys a 12-valve head and a camshaft, and takes the fitted head off. The
// 12-valve head is refused on the four-cylinder engine, so the 8-valve head and the camshaft go
// on. The engine is taken off, and the 200-nokka is put on sale.
const char* const AutonSkripti = R"(waitfor Aloitus Label4 30000
wait 500
click Aloitus Label4
waitfor Tilanne File
select Tilanne File Autollinen.sav
click Tilanne avaa
waitfor Valikko
wait 300
click Ilmotus nappi
click Valikko Image2
waitfor Tek
click Tek Luokka 1
select Tek Lista 12-venttiilinen
click Tek Osta
click Tek Luokka 2
select Tek Lista 180-nokka
click Tek Osta
click Tek Asenna
waitfor Talli Osat
click Talli Kansiz
wait 1000
read Talli Osat
select Talli Osat 12-venttiilinen
dblclick Talli Osat
answer OK
wait 300
select Talli Osat 8-venttiilinen
dblclick Talli Osat
select Talli Osat 180-nokka
dblclick Talli Osat
read Talli Kansiz
read Talli Nokkaz
click Talli Moottoriz
wait 1500
read Talli Osat
select Talli Osat 200-nokka
answer Yes
click Talli Myyntiin
read Talli Osat
quit
)";

TEST(TekJaTalli, TheCarOfASavedCareer) {
  ScratchDir peli;
  fs::copy(PELVANTO2_GAME_DIR, peli.path(), fs::copy_options::recursive);
  files::setInstallDir(peli.path());
  // A full career with the test car's parts, no spares, nothing on sale and 10000 in money, saved
  // under the name the script opens.
  Pelitilanne ura = taysiTilanne();
  const AutoTiedot a = testiAuto();
  ura.Osa = a.Osa;
  ura.OsaRaja = a.OsaRaja;
  ura.Varaosat.clear();
  ura.MyytavatOsat.clear();
  ura.Raha = 10000;
  {
    // The block ends the Guard's life before the program is started.
    Guard g;
    ASSERT_TRUE(kirjoitaTilanne(ura, "Autollinen", g));
  }
  const fs::path skripti = peli.write("skripti.txt", AutonSkripti);
  EXPECT_EQ(ajaOhjelma(peli / "Pelvanto2", skripti, peli / "loki.txt", 60), 0);

  const std::vector<std::string> loki = luetut(files::splitLines(peli.read("loki.txt")));
  auto sisaltaa = [&](const std::string& rivi) {
    return std::find(loki.begin(), loki.end(), rivi) != loki.end();
  };
  // The two bought parts, then the head and the 200-nokka camshaft that came off together.
  EXPECT_TRUE(sisaltaa("Talli Osat: 12-venttiilinen | 180-nokka | 8-venttiilinen | 200-nokka"))
      << peli.read("loki.txt");
  EXPECT_TRUE(sisaltaa("MsgBox [Pelvanto2] Sinulla on 4 sylinterinen moottori eikä 12-venttiilinen "
                       "kansi sovi siihen => OK"));
  EXPECT_TRUE(sisaltaa("Talli Kansiz: 8-venttiilinen"));
  EXPECT_TRUE(sisaltaa("Talli Nokkaz: 180-nokka"));
  // The engine, then the head, camshaft, intake and carburettor hanging on it.
  EXPECT_TRUE(sisaltaa("Talli Osat: 12-venttiilinen | 200-nokka | 1.6l-s4 | 8-venttiilinen | "
                       "180-nokka | Vakio imusarja | 40mm 1-k"));
  EXPECT_TRUE(sisaltaa("MsgBox [Laita osa myyntiin] Sopiva hinta kyseiselle osalle olisi 800 => Yes"));
  // The sold 200-nokka is gone, and the rest keep their order.
  EXPECT_EQ(loki[loki.size() - 2], "Talli Osat: 12-venttiilinen | 1.6l-s4 | 8-venttiilinen | "
                                   "180-nokka | Vakio imusarja | 40mm 1-k");
  EXPECT_EQ(loki.back(), "end 0");
  for (const std::string& rivi : loki) EXPECT_EQ(rivi.find("script:"), std::string::npos) << rivi;
}

}  // namespace
