// Catalogues and car descriptions: the files every car of the game comes from.
#include "common/CarFiles.h"

#include <gtest/gtest.h>

#include "common/Catalogues.h"
#include "tests/support/CareerFixture.h"

namespace {

// Every part category's catalogue must know at least as many names as the editor's largest limit,
// and the dealer's total may not exceed that limit, so each line a limit allows can be looked up
// by name.
TEST(Catalogues, KnownNamesCoverEveryLimitACarCanCarry) {
  for (int k = 0; k < OsaLuokkia; ++k) {
    EXPECT_GE(static_cast<int>(tunnetutOsat(k).size()), osaLuokat[k].editoriMax) << k;
    EXPECT_LE(osaLuokat[k].kauppiasYhteensa, osaLuokat[k].editoriMax) << k;
  }
  // Positions count from 1 in catalogue order, so "1.0l-s4" is the first engine line and a result
  // of 0 marks a name that was not found.
  EXPECT_EQ(osanSija(luokka::Kumit, "505 slicks"), 22);
  EXPECT_EQ(osanSija(luokka::Moottori, "1.0l-s4"), 1);
  EXPECT_EQ(osanSija(luokka::Moottori, "1.0L-S4"), 0);  // names compare exactly
  EXPECT_EQ(luettelonPolku(luokka::Perä), "Data\\perä.txt");
}

TEST(Catalogues, PrefixReadsTheCheapestLinesInOrder) {
  TestInstallation inst;
  // The file is stored under an upper-case name and in Windows-1252 bytes, yet the reader finds it
  // through the lower-case path above and hands back the names as the expected strings.
  inst.write("Data/PERÄ.TXT", "4-p pitk\xE4\r\n4-p vakio\r\n4-p lyhyt\r\n");
  RecordingGuard g;
  // A count of n reads only the first n lines, the cheapest first; stopping before the end of a
  // longer file raises no fault.
  EXPECT_EQ(lueLuettelo(luokka::Perä, 1, g), std::vector<std::string>{"4-p pitkä"});
  EXPECT_EQ(lueLuettelo(luokka::Perä, 3, g),
            (std::vector<std::string>{"4-p pitkä", "4-p vakio", "4-p lyhyt"}));
  EXPECT_TRUE(g.codes.empty());
}

TEST(Catalogues, ShortOrMissingCatalogueIsReportedNotFatal) {
  TestInstallation inst;
  inst.write("Data/kansi.txt", "8-venttiilinen\r\n10-venttiilinen\r\n");
  RecordingGuard g;
  // Asking for five lines from a two-line file returns the two it found and records a single
  // InputPastEnd, not one per missing line.
  EXPECT_EQ(lueLuettelo(luokka::Kansi, 5, g).size(), 2u);
  EXPECT_EQ(g.codes, std::vector<int>{fault::InputPastEnd});

  RecordingGuard puuttuu;
  // A missing catalogue yields an empty list and FileNotFound through the guard; the call returns
  // instead of throwing.
  EXPECT_TRUE(lueLuettelo(luokka::Nokka, 3, puuttuu).empty());
  EXPECT_EQ(puuttuu.codes, std::vector<int>{fault::FileNotFound});
}

TEST(CarFiles, WritesTheThirtyFiveLinesByteForByte) {
  TestInstallation inst;
  AutoTiedot a = testiAuto(7500);
  a.Valmistusmaa = "Venäjä";
  a.Vetotapa = "Etuveto";
  a.OsaRaja[luokka::Perä] = 1;
  a.Osa[luokka::Perä] = "";
  a.OsaRaja[luokka::Moottori] = 12;
  kirjoitaAutoTiedot("Testi", a);

  // Six car lines, fourteen limits and fourteen fitted parts, then a closing empty line, make the
  // 35. Price, year and weight are bare digits while every limit has a blank on each side; an
  // emptied part slot is an empty line, and "Venäjä" goes out as single Windows-1252 bytes.
  std::string odotettu =
      "Ven\xE4j\xE4\r\n7500\r\n1985\r\nTestivaunu 1.6\r\n1100\r\nEtuveto\r\n"
      " 12 \r\n 3 \r\n 2 \r\n 5 \r\n 6 \r\n 1 \r\n 1 \r\n 1 \r\n 2 \r\n 4 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n"
      "1.6l-s4\r\n8-venttiilinen\r\n200-nokka\r\n40mm 1-k\r\n5-manual\r\n\r\n\r\n\r\n"
      "Vakio pakosarja\r\n1.5'x1 putki\r\nVakio imusarja\r\n14' peltivanteet\r\n165 normaali\r\n"
      "Vakio alusta\r\n\r\n";
  EXPECT_EQ(inst.read("Autot/Testi.car.nfo"), odotettu);

  RecordingGuard g;
  // The record read back equals the one written and no fault is recorded, so the byte layout
  // round-trips.
  EXPECT_EQ(lueAutoTiedot("TESTI", g), a);  // any letter case names the same car
  EXPECT_TRUE(g.codes.empty());
}

TEST(CarFiles, ReadsNumbersWithOrWithoutBlanksAndIgnoresExtraLines) {
  TestInstallation inst;
  std::string rivit = "Saksa\r\n 12000 \r\n1990\r\nAuto 2.0l sport\r\n900\r\nTakaveto\r\n";
  for (int k = 0; k < OsaLuokkia; ++k) rivit += k == 0 ? " 12 \r\n" : "1\r\n";
  for (int k = 0; k < OsaLuokkia; ++k) rivit += k == 3 ? "\r\n" : "osa\r\n";
  // The two lines after the fourteenth part, one empty and one text, are never read and record no
  // fault.
  rivit += "\r\nylim\xE4\xE4r\xE4inen\r\n";
  inst.write("Autot/x.car.nfo", rivit);

  RecordingGuard g;
  AutoTiedot a = lueAutoTiedot("x", g);
  EXPECT_TRUE(g.codes.empty());
  EXPECT_EQ(a.AutoHinta, 12000);
  EXPECT_EQ(a.Vuosimalli, 1990);
  EXPECT_EQ(a.Paino, 900);
  EXPECT_EQ(a.OsaRaja[0], 12);
  EXPECT_EQ(a.Osa[3], "");  // an empty fitted-part line is an empty slot
  EXPECT_EQ(a.Osa[13], "osa");
}

TEST(CarFiles, BrokenDescriptionsAreReportedAndReadAsFarAsTheyGo) {
  TestInstallation inst;
  struct Tapaus {
    const char* nimi;
    std::string sisalto;
    std::vector<int> viat;
    int hinta, vuosi;
    std::string alusta;
  };
  std::string loppu;
  for (int k = 0; k < OsaLuokkia; ++k) loppu += " 1 \r\n";
  for (int k = 0; k < OsaLuokkia; ++k) loppu += "p\r\n";
  // "kirjain": the price line is a word, so the price stays 0 with TypeMismatch, but reading goes
  // on and the year and last part still load. "lyhyt": the file ends inside the year, which reads
  // as 19, and one InputPastEnd follows. "tyhja": nothing loads and one InputPastEnd is the only
  // fault.
  const Tapaus tapaukset[] = {
      {"kirjain", "Usa\r\nhalpa\r\n1970\r\nA\r\n800\r\nTakaveto\r\n" + loppu,
       {fault::TypeMismatch}, 0, 1970, "p"},
      {"lyhyt", "Usa\r\n4000\r\n19", {fault::InputPastEnd}, 4000, 19, ""},
      {"tyhja", "", {fault::InputPastEnd}, 0, 0, ""},
  };
  for (const Tapaus& t : tapaukset) {
    inst.write(std::string("Autot/") + t.nimi + ".car.nfo", t.sisalto);
    RecordingGuard g;
    AutoTiedot a = lueAutoTiedot(t.nimi, g);
    EXPECT_EQ(g.codes, t.viat) << t.nimi;
    EXPECT_EQ(a.AutoHinta, t.hinta) << t.nimi;
    EXPECT_EQ(a.Vuosimalli, t.vuosi) << t.nimi;
    EXPECT_EQ(a.Osa[13], t.alusta) << t.nimi;
  }
  RecordingGuard g;
  lueAutoTiedot("eiole", g);
  // A description that does not exist records only FileNotFound.
  EXPECT_EQ(g.codes, std::vector<int>{fault::FileNotFound});
}

TEST(CarFiles, ListsPicturesByNameUpToTheFirstDot) {
  TestInstallation inst;
  // Only ".car" files are listed, so "x.car.nfo" and "kuva.bmp" are left out, and cutting at the
  // first dot turns "Ford 2.0l.car" into "Ford 2".
  for (const char* f : {"Volvo.car", "Ford 2.0l.car", "Ilmanpistetta.car", "VOLVO.car", "x.car.nfo",
                        "kuva.bmp"})
    inst.write(std::string("Autot/") + f, "");
  std::vector<std::string> autot = autoLista();
  ASSERT_EQ(autot.size(), 3u);  // Volvo and VOLVO are one car
  EXPECT_EQ(autot[0], "Ford 2");
  EXPECT_EQ(autot[1], "Ilmanpistetta");
  // Which spelling of the merged Volvo survives is not fixed, so the name is compared without
  // regard to case.
  EXPECT_TRUE(files::sameName(autot[2], "volvo"));
}

TEST(CarFiles, NamesThatCannotBeOneWindows1252LineAreLeftOutAndNamed) {
  TestInstallation inst;
  // A name with a line break, one holding a character Windows-1252 lacks, one with a tab and one
  // whose raw bytes do not decode are all skipped; only the properly encoded "Hyvä" is listed.
  for (const char* f : {"evil\r\nINJECTED.car", "\xC5\x81" "ada_Test.car", "Tab\tAuto.car",
                        "Hyv\xC3\xA4.car", "raw\xE4.car"})
    inst.write(std::string("Autot/") + f, "");
  std::vector<std::string> ohitetut;
  std::vector<std::string> autot = autoLista(&ohitetut);
  EXPECT_EQ(autot, std::vector<std::string>{"Hyvä"});
  EXPECT_EQ(ohitetut.size(), 4u);
  // One notice names them all, each as it can be shown.
  std::string ilmoitus = ohitettujenAutojenIlmoitus(ohitetut);
  // A character that cannot be shown appears as "?" in the notice, and the notice stays one line
  // whatever the skipped names held.
  EXPECT_NE(ilmoitus.find("?ada_Test"), std::string::npos) << ilmoitus;
  EXPECT_EQ(ilmoitus.find('\n'), std::string::npos);
  // Calling without the out-list applies the same filter, so the roster sees one car.
  EXPECT_EQ(autoLista().size(), 1u);  // the roster draw sees the same list
}

TEST(CarFiles, RefusesNamesThatLeaveTheCarFolder) {
  TestInstallation inst;
  // A separator, a parent reference or an empty name throws BadFileName before anything is
  // written.
  for (const char* nimi : {"../Data/x", "a/b", "", ".."}) {
    try {
      kirjoitaAutoTiedot(nimi, testiAuto());
      ADD_FAILURE() << nimi;
    } catch (const Fault& f) {
      EXPECT_EQ(f.code(), fault::BadFileName) << nimi;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(inst.dir / "Data/x.car.nfo"));
}

TEST(CarFiles, PriceOnlyReadsTheWholePartOfLineTwo) {
  TestInstallation inst;
  inst.write("Autot/a.car.nfo", "Italia\r\n 190000,9 \r\n");
  inst.write("Autot/b.car.nfo", "Italia\r\n");
  // The lookup ignores letter case, and "190000,9" gives 190000: the fraction is dropped, not
  // rounded.
  EXPECT_EQ(lueAutonHinta("A"), 190000);
  try {
    // With no guard parameter, a file ending after the country line makes the price reader throw
    // InputPastEnd.
    lueAutonHinta("b");
    ADD_FAILURE();
  } catch (const Fault& f) {
    EXPECT_EQ(f.code(), fault::InputPastEnd);
  }
}

}  // namespace
