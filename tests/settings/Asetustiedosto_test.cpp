// The options file's keys, the display lists, resolution entries and the
// computer information, without the screens.
#include <gtest/gtest.h>

#include "common/Ini.h"
#include "settings/Asetustiedosto.h"
#include "settings/Tietokone.h"
#include "tests/support/CareerFixture.h"

using namespace asetukset;

namespace {

// Every field different from its neighbours and from 0, so a key written
// into the wrong field shows.
Arvot kaikkiEri() {
  // hz is "22050" rather than the default 44100, so a write that ignores hz shows too.
  Arvot a;
  a.MusaPäällä = 1;
  a.TehostePäällä = 2;
  a.hz = "22050";
  a.bit8 = 3;
  a.mono = 4;
  a.musavolume = 55;
  a.wavevolume = 66;
  a.shuffle = 5;
  a.musamuoto = 6;
  a.valikkoäänet = 7;
  a.ResoPäällä = 8;
  a.ResX = 1024;
  a.ResY = 768;
  a.virkistys = 85;
  a.syvyys = 32;
  a.nopeus = 2;
  a.scrollaus = 150;
  a.autosave = 9;
  a.näppäimet.näppäin = {'W', 'S', 'Q'};
  a.näppäimet.nappi = {2, 3, 4};
  return a;
}

// Writing and reading back must give the same values for every field, compared with Arvot's
// equality.
TEST(Asetustiedosto, EveryKeyMakesTheRoundTrip) {
  TestInstallation asennus;
  const Arvot a = kaikkiEri();
  kirjoitaArvot(ini::setupFile(), a);
  EXPECT_EQ(lueArvot(ini::setupFile()), a);
}

// Key names are the text before '=', and a section line stays whole. The existing Säädöt section
// keeps its first place and its unknown key koodi, and the other sections follow in Musat, Näyttö,
// Näppäimet order.
TEST(Asetustiedosto, WritesSectionBySectionInTableOrderAndKeepsOtherKeys) {
  TestInstallation asennus;
  asennus.write("Data/setup.ini", "[Säädöt]\r\nkoodi=vorka\r\n");
  kirjoitaArvot(ini::setupFile(), kaikkiEri());
  const auto rivit = files::readLines(ini::setupFile());
  std::vector<std::string> avaimet;
  for (const auto& r : rivit)
    if (!r.empty()) avaimet.push_back(r.substr(0, r.find('=')));
  EXPECT_EQ(avaimet, (std::vector<std::string>{
                         "[Säädöt]", "koodi", "nopeus", "scrollaus", "autosave", "kieli", "[Musat]",
                         "MusaPäällä", "TehostePäällä", "hz", "hzwave", "8bit", "mono",
                         "musavolume", "wavevolume", "shuffle", "musamuoto", "valikkoäänet",
                         "[Näyttö]", "ResoPäällä", "ResX", "ResY", "virkistys", "syvyys",
                         "[Näppäimet]", "Kaasu", "KaasuNappi", "Lähtö", "LähtöNappi", "Keskeytä",
                         "KeskeytäNappi"}));
  // hzwave is written as 44100 even though hz is 22050, so it does not follow hz.
  EXPECT_EQ(ini::getString(ini::setupFile(), "Musat", "hzwave"), "44100");
  EXPECT_EQ(ini::getString(ini::setupFile(), "Säädöt", "koodi"), "vorka");
}

// A missing file reads every number as 0, and hz as the text "0" rather than an empty string.
TEST(Asetustiedosto, AMissingFileReadsEveryKeyAsZero) {
  TestInstallation asennus;
  Arvot nolla;
  nolla.hz = "0";
  EXPECT_EQ(lueArvot(ini::setupFile()), nolla);
}

// ääniOletukset and näyttöOletukset fill separate fields, so calling both on one Arvot checks that
// neither overwrites the other's values.
TEST(Asetustiedosto, DefaultsOfTheTwoRestoreButtons) {
  Arvot a;
  ääniOletukset(a);
  näyttöOletukset(a);
  EXPECT_EQ(a.hz, "44100");
  EXPECT_EQ(std::tie(a.MusaPäällä, a.TehostePäällä, a.valikkoäänet, a.mono, a.bit8, a.shuffle,
                     a.musamuoto, a.musavolume, a.wavevolume),
            std::make_tuple(1, 1, 1, 0, 1, 1, 1, 70, 90));
  EXPECT_EQ(std::tie(a.ResoPäällä, a.ResX, a.ResY, a.syvyys, a.virkistys),
            std::make_tuple(1, 800, 600, 16, 75));
}

// The fields start at 7, so a rejected entry must leave all three unchanged. An empty entry is
// accepted and turns the switch off with a size of 0. Spaces around the x are allowed. A second x,
// a zero or negative width, 99999 and a number too long for an int are all refused, while 16384 is
// accepted.
TEST(Resoluutio, EntriesAreSplitAtTheirFirstX) {
  struct Tapaus {
    const char* teksti;
    bool ok;
    int päällä, x, y;
  } tapaukset[] = {
      {"1024x768", true, 1, 1024, 768},
      {"", true, 0, 0, 0},
      {"800 x 600", true, 1, 800, 600},
      {"1024", false, 7, 7, 7},
      {"1024x", false, 7, 7, 7},
      {"abcx600", false, 7, 7, 7},
      {"1024x768x32", false, 7, 7, 7},
      {"99999x99999", false, 7, 7, 7},
      {"0x600", false, 7, 7, 7},
      {"-800x600", false, 7, 7, 7},
      {"16384x16384", true, 1, 16384, 16384},
      {"99999999999x600", false, 7, 7, 7},
  };
  for (const auto& t : tapaukset) {
    Arvot a;
    a.ResoPäällä = a.ResX = a.ResY = 7;
    EXPECT_EQ(valitseResoluutio(a, t.teksti), t.ok) << t.teksti;
    EXPECT_EQ(std::tie(a.ResoPäällä, a.ResX, a.ResY), std::tie(t.päällä, t.x, t.y)) << t.teksti;
  }
  EXPECT_STREQ(resoTila(1), "Käytössä");
  EXPECT_STREQ(resoTila(0), "Ei muutosta");
  EXPECT_STREQ(arvoTila(75), "Käytössä");
  EXPECT_STREQ(arvoTila(0), "Ei Käytössä");
}

// An empty text means none chosen and gives 0, whereas "0" itself is refused. Spaces are trimmed.
// With SuurinTaajuus, 1000 passes and 1001 does not. Units and exponents are refused. With
// SuurinVärisyvyys, 32 passes and 128 does not.
TEST(Näyttöarvo, RefreshRatesAndDepthsAreWholeNumbersInRangeOrNothing) {
  struct Tapaus {
    const char* teksti;
    std::optional<int> arvo;
  } tapaukset[] = {
      {"75", 75},          {"", 0},           {" 60 ", 60},            {"1000", 1000},
      {"1001", std::nullopt}, {"0", std::nullopt}, {"-1", std::nullopt},
      {"99999999999", std::nullopt},           {"75Hz", std::nullopt}, {"1e3", std::nullopt},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(jaaNäyttöarvo(t.teksti, SuurinTaajuus), t.arvo) << t.teksti;
  EXPECT_EQ(jaaNäyttöarvo("32", SuurinVärisyvyys), 32);
  EXPECT_EQ(jaaNäyttöarvo("128", SuurinVärisyvyys), std::nullopt);
}

// The list stops at the first empty line and keeps it as a "" choice, so the 85 after it is never
// read. A list without an empty line, or a missing file (NäytönTarkkuus is not written here),
// gives nullopt.
TEST(Näyttölista, EndsAtItsFirstEmptyLineWhichIsAChoiceToo) {
  TestInstallation asennus;
  asennus.write("Data/NäytönHerzit.txt", "60\r\n75\r\n\r\n85\r\n");
  asennus.write("Data/NäytönVärit.txt", "16\r\n32\r\n");
  EXPECT_EQ(lueNäyttölista("Data\\NäytönHerzit.txt"), (std::vector<std::string>{"60", "75", ""}));
  EXPECT_EQ(lueNäyttölista("Data\\NäytönVärit.txt"), std::nullopt);
  EXPECT_EQ(lueNäyttölista("Data\\NäytönTarkkuus.txt"), std::nullopt);
}

// Speeds map to list rows (10 to row 0, 250 to row 6). A speed that is not in the list, such as 40
// or 0, gives -1.
TEST(Scrollaus, AStoredSpeedOutsideTheListSelectsNothing) {
  EXPECT_EQ(scrollausRivi(10), 0);
  EXPECT_EQ(scrollausRivi(250), 6);
  EXPECT_EQ(scrollausRivi(40), -1);
  EXPECT_EQ(scrollausRivi(0), -1);
}

// No file reads as an empty folder. The folder is written as a single line ending in CRLF.
TEST(Mp3Kansio, OneLineFileAndTheCountTexts) {
  TestInstallation asennus;
  EXPECT_EQ(lueMp3Kansio(), "");
  kirjoitaMp3Kansio("Mp3\\");
  EXPECT_EQ(asennus.read("Data/mp3kansio.dat"), "Mp3\\\r\n");
  EXPECT_EQ(lueMp3Kansio(), "Mp3\\");
  EXPECT_EQ(mp3Maarateksti(0), "Kansio ei sisällä yhtään mp3:sta!");
  EXPECT_EQ(mp3Maarateksti(3), "Kansio sisältää 3 mp3 kappaletta");
}

TEST(Tietokone, ProcessorFromCpuinfoAndTheLinesOfThePage) {
  const auto p = prosessoriTiedoista(
      "processor\t: 0\nmodel name\t: Testi CPU 3000\ncpu MHz\t\t: 2999.6\n"
      "processor\t: 1\nmodel name\t: Toinen\ncpu MHz\t\t: 1000\n");
  EXPECT_EQ(p.nimi, "Testi CPU 3000");
  EXPECT_EQ(p.mhz, 3000);
  TietokoneTiedot t;
  t.leveys = 1024;
  t.korkeus = 768;
  t.bitit = 32;
  EXPECT_EQ(tiedotRiveiksi(t),
            (std::vector<std::string>{"    Tietokoneesi:", "", "Prosessori:",
                                      "Ei saatu tietoja prosessorista", "Käyttöjärjestelmä:",
                                      "Käyttöjärjestelmästä ei saatu tietoja",
                                      "Työpöydän käyttämä taso", "Näytön tarkkuus: 1024 x 768",
                                      "Värit: 32-bittiset", "", "Peli ei tue suoraan äänikorttiasi."}));
  t.prosessori = p;
  t.äänetToimivat = true;
  EXPECT_EQ(tiedotRiveiksi(t)[3], "Testi CPU 3000 3000 Mhz");
  EXPECT_EQ(tiedotRiveiksi(t).back(), "Peli tukee äänikorttia.");
}

}  // namespace
