// Garage cars: the file round trip, the refusals, the sale price, the preview.
#include "career/garage/TallissaSaannot.h"

#include <gtest/gtest.h>

#include "career/season/Rosters.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

// Tests the garage rules without any screen. Driving a car in writes a per-career data file and a
// picture, then clears the car from the career; driving out reads both back. Outcome enums report
// each refusal in turn. The fixture writes rosters for every series so the player's roster row can
// be seen gaining and losing the car name. RecordingGuard collects the fault codes the rules
// report, and the tests compare them. Further tests cover which garage entries are listed for this
// career, recovery from broken files, the suggested sale price with its question text, and the
// preview lines.
Kuva kuva() { return testiKuva(8, 4, forms::rgb(200, 10, 10)); }

// A career in "3 Divisioona" (the player on row 2 of the rosters) with a
// machined, adjusted car in use and five spare parts in stock.
struct Talli : ::testing::Test {
  // Provides the installation directory that the garage files and picture are written under.
  TestInstallation inst;
  Pelitilanne t;
  // A fixed seed makes the drawn garage number repeatable within a run.
  Rnd r{11};
  RecordingGuard g;
  Talli() {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    // The career number is written as the first line of the garage file, " 4242 " here.
    t.TilanneNro = 4242;
    for (int s = 0; s < SarjojenMaara; ++s) {
      SarjaTaulukko taulu{};
      for (int i = 0; i < SarjanKuljettajat; ++i) taulu[i] = {"k" + std::to_string(i), "0", "x", "1"};
      // Only the player's series has "Pelaaja" on row 2, which rosterinAuto later reads from the
      // car roster.
      if (s == sarjaNimella(t.Divisioona)) taulu[2][sarake::Nimi] = "Pelaaja";
      kirjoitaRosteri(s, taulu);
    }
    otaAutoKayttoon(t, "Testivaunu", testiAuto(8000), kuva(), r);
    // Values set away from their defaults, so the round trip can be seen to restore each one and
    // not a default.
    t.Osa[luokka::Cooler] = "Iso cooler";
    t.Tyostetty[tyosto::KannenAvarrus] = true;
    t.Tyostetty[tyosto::VaihdaIsompiBensapumppu] = true;
    t.Rajoitin = 34;
    t.Ahtopaine = 1.3f;
    t.Bensansyotto = 2;
    t.Sytytys = -3;
    t.MootHaj = 77;
    t.VaihtHaj = 66;
    t.TurbHaj = 55;
    t.RenkHaj = 44;
    // Five spares; the file ends with a count line followed by these five names.
    t.Varaosat = {"2.0l-s4", "Pieni cooler", "3-turbo", "205 sport", "Vakio alusta"};
  }
  std::string rosterinAuto() {
    return files::readLines(files::resolve("Data\\nimet\\d3autot.div"))[2];
  }
};

TEST_F(Talli, DrivingInAndOutKeepsEverything) {
  const Pelitilanne ennen = t;
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  ASSERT_EQ(t.TalliAutot.size(), 1u);
  const std::string nimi = t.TalliAutot[0];
  // "Testivaunu" is 10 characters and 30 spaces follow, so the number starts at offset 40, where
  // stoi parses it; it must lie in 1..9999.
  EXPECT_TRUE(nimi.starts_with("Testivaunu" + std::string(30, ' ')));
  int numero = std::stoi(nimi.substr(40));
  EXPECT_GE(numero, 1);
  EXPECT_LE(numero, 9999);

  std::vector<std::string> rivit = files::readLines(files::resolve(talliPolku(nimi)));
  // 61 car lines, then one stock count line, then the five part names: 67 lines.
  ASSERT_EQ(rivit.size(), 61u + 1 + 5);
  // Layout: row 0 holds the career number, row 7 the car name, rows 22 on the fitted parts by
  // category, and rows 36 on the machining flags.
  EXPECT_EQ(rivit[0], " 4242 ");
  EXPECT_EQ(rivit[7], "Testivaunu");
  EXPECT_EQ(rivit[22 + luokka::Cooler], "Iso cooler");
  EXPECT_EQ(rivit[36 + tyosto::KannenAvarrus], "True");
  EXPECT_EQ(rivit[36 + tyosto::Varattu], "False");
  // Boost is written with a decimal comma and surrounding spaces.
  EXPECT_EQ(rivit[54], " 1,3 ");
  // For five parts the count line holds 4, the last index; an empty stock gives -1 (next test).
  EXPECT_EQ(rivit[61], " 4 ");
  EXPECT_EQ(rivit[66], "Vakio alusta");
  EXPECT_TRUE(files::exists(talliKuvaPolku(nimi)));

  // The car has left use; its settings and conditions stay with the career.
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_TRUE(t.Varaosat.empty());
  for (const auto& osa : t.Osa) EXPECT_EQ(osa, "");
  for (int raja : t.OsaRaja) EXPECT_EQ(raja, 0);
  for (bool tehty : t.Tyostetty) EXPECT_FALSE(tehty);
  EXPECT_EQ(t.AutoNimi + t.AutoTiedosto + t.Valmistusmaa + t.Vetotapa, "");
  EXPECT_EQ(t.AutoHinta + t.Vuosimalli, 0);
  EXPECT_EQ(t.Rajoitin, 34);
  EXPECT_EQ(t.MootHaj, 77);
  // Driving in erases the car name from the player's roster row.
  EXPECT_EQ(rosterinAuto(), "");

  // Out again, with the picture the preview loaded from the garage.
  t.Sytytys = 0;
  t.MootHaj = 100;
  // The preview picture is read from the garage picture path; its width of 8 after driving out
  // shows it came from kuva().
  Kuva esikatselu = lueKuva(talliKuvaPolku(nimi));
  ASSERT_EQ(ajaUlos(t, 0, esikatselu, g), Ulos::Ajettu);
  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(kuvanLeveys(t.AutoKuva), 8);
  EXPECT_TRUE(t.TalliAutot.empty());
  EXPECT_TRUE(files::exists(talliPolku(nimi)));  // the file stays on disk
  // talliAutoksi extracts the garage-held data, so equality shows the car came back as it went in.
  EXPECT_EQ(talliAutoksi(t), talliAutoksi(ennen));
  EXPECT_EQ(t.Osa[luokka::Cooler], "Iso cooler");
  EXPECT_EQ(t.Varaosat, ennen.Varaosat);
  EXPECT_EQ(t.Sytytys, -3);
  EXPECT_EQ(rosterinAuto(), "Testivaunu");
  // No fault code was recorded during either direction.
  EXPECT_TRUE(g.codes.empty());
}

TEST_F(Talli, AnEmptyStockRoundTripsAsMinusOne) {
  t.Varaosat.clear();
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  std::vector<std::string> rivit = files::readLines(files::resolve(talliPolku(t.TalliAutot[0])));
  // 61 car lines plus only the count line.
  ASSERT_EQ(rivit.size(), 62u);
  EXPECT_EQ(rivit[61], "-1 ");
  TalliAuto a;
  // talliRiveista parses the -1 count back into an empty stock.
  ASSERT_TRUE(talliRiveista(rivit, a, g));
  EXPECT_TRUE(a.Varaosat.empty());
}

TEST_F(Talli, TwoCarsOfOneModelGetTheirOwnEntries) {
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  // With no car in use there is nothing to drive in.
  EXPECT_EQ(ajaTalliin(t, r, g), Sisaan::EiAutoa);
  otaAutoKayttoon(t, "Testivaunu", testiAuto(), kuva(), r);
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  ASSERT_EQ(t.TalliAutot.size(), 2u);
  EXPECT_NE(t.TalliAutot[0], t.TalliAutot[1]);
  // A number already taken (here by a file on disk) is drawn again.
  Rnd sama1(5), sama2(5);
  std::string vanha = talliNimi("Testivaunu", sama1);
  // A file with that name on disk makes the drive-in draw again.
  inst.write("Data/talli/" + vanha + ".dat", "0\r\n");
  poistaAutoKaytosta(t);
  otaAutoKayttoon(t, "Testivaunu", testiAuto(), kuva(), sama2);
  Rnd sama3(5);
  ASSERT_EQ(ajaTalliin(t, sama3, g), Sisaan::Ajettu);
  EXPECT_NE(t.TalliAutot.back(), vanha);
}

TEST_F(Talli, AFileThatCannotBeWrittenLeavesTheCarInUse) {
  std::filesystem::create_directories(inst.dir / "Data");
  // A plain file where the Data/talli folder should be makes the write fail.
  inst.write("Data/talli", "not a folder");
  EXPECT_EQ(ajaTalliin(t, r, g), Sisaan::Virhe);
  EXPECT_FALSE(g.codes.empty());
  // After the failure the car, the spares and the garage list stay as they were.
  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(t.Varaosat.size(), 5u);
  EXPECT_TRUE(t.TalliAutot.empty());
}

TEST_F(Talli, OnlyThisCareersFilesAreListed) {
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  otaAutoKayttoon(t, "Toinen", testiAuto(), kuva(), r);
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  otaAutoKayttoon(t, "Kolmas", testiAuto(), kuva(), r);
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  // An entry with no file on disk is left out of the list.
  t.TalliAutot.push_back("Kadonnut   5");
  EXPECT_EQ(listattavat(t), (std::vector<int>{0, 1, 2}));
  // A different career number in an entry's first line drops that entry from the list.
  inst.write("Data/talli/" + t.TalliAutot[1] + ".dat", " 17 \r\n");
  EXPECT_EQ(listattavat(t), (std::vector<int>{0, 2}));
}

TEST_F(Talli, DrivingOutRefusesInOrder) {
  Kuva esikatselu = kuva();
  EXPECT_EQ(ajaUlos(t, 0, esikatselu, g), Ulos::TalliTyhja);
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  otaAutoKayttoon(t, "Toinen", testiAuto(), kuva(), r);
  t.Varaosat = {"osa"};
  // Both -1 and 1 are outside the single-entry list.
  EXPECT_EQ(ajaUlos(t, -1, esikatselu, g), Ulos::EiValittu);
  EXPECT_EQ(ajaUlos(t, 1, esikatselu, g), Ulos::EiValittu);
  // An empty picture with a car in use still gives AutoKaytossa, so the car-in-use check comes
  // before the picture check.
  EXPECT_EQ(ajaUlos(t, 0, Kuva(), g), Ulos::AutoKaytossa);
  poistaAutoKaytosta(t);
  EXPECT_EQ(ajaUlos(t, 0, Kuva(), g), Ulos::EiKuvaa);
  // Spares left in the career block driving out even with a valid picture.
  EXPECT_EQ(ajaUlos(t, 0, esikatselu, g), Ulos::VanhojaOsia);
  // The refusals changed neither the garage list nor the career's car.
  EXPECT_EQ(t.TalliAutot.size(), 1u);
  EXPECT_FALSE(t.autoKaytossa());

  EXPECT_STREQ(ulosTeksti(Ulos::TalliTyhja), "Sinulla ei ole autoa tallissa");
  // EiValittu and EiKuvaa differ only in the trailing full stop.
  EXPECT_STREQ(ulosTeksti(Ulos::EiValittu), "Valitse minkä auton ajat tallista ulos.");
  EXPECT_STREQ(ulosTeksti(Ulos::AutoKaytossa), "Sinulla on jo auto käytössä, aja se ensin talliin.");
  EXPECT_STREQ(ulosTeksti(Ulos::EiKuvaa), "Valitse minkä auton ajat tallista ulos");
  EXPECT_STREQ(ulosTeksti(Ulos::VanhojaOsia), "Sinulla on tallissa vanhoja osia, myy ne ensin");
}

TEST_F(Talli, ABrokenGarageFileDrivesNothingOut) {
  ASSERT_EQ(ajaTalliin(t, r, g), Sisaan::Ajettu);
  const std::string nimi = t.TalliAutot[0];
  std::vector<std::string> rivit = files::readLines(files::resolve(talliPolku(nimi)));
  struct Vika {
    const char* kuvaus;
    std::vector<std::string> rivit;
    int koodi;
  };
  // kirjain puts letters where a number is read; lyhyt keeps 64 lines where 67 are needed.
  std::vector<std::string> kirjain = rivit, lyhyt = rivit;
  kirjain[57] = "sata";
  lyhyt.resize(64);  // the stock count promises five parts
  const Vika viat[] = {{"letters", kirjain, fault::TypeMismatch},
                       {"short", lyhyt, fault::InputPastEnd},
                       {"missing", {}, fault::FileNotFound}};
  for (const Vika& v : viat) {
    if (v.koodi == fault::FileNotFound)
      std::filesystem::remove(files::resolve(talliPolku(nimi)));
    else
      files::writeLines(files::resolve(talliPolku(nimi)), v.rivit);
    // Cleared before each case so exactly that case's fault code is compared.
    g.codes.clear();
    EXPECT_EQ(ajaUlos(t, 0, kuva(), g), Ulos::Virhe) << v.kuvaus;
    EXPECT_EQ(g.codes, std::vector<int>{v.koodi}) << v.kuvaus;
    // A failed read leaves the career without a car and the garage entry in place.
    EXPECT_FALSE(t.autoKaytossa());
    EXPECT_TRUE(t.Varaosat.empty());
    EXPECT_EQ(t.Osa[0], "");
    EXPECT_EQ(t.TalliAutot.size(), 1u);
  }
}

TEST(TallissaSaannot, SuggestedSalePrice) {
  struct Tapaus {
    const char* kuvaus;
    std::vector<int> puuttuvat;
    int mootHaj, vaihtHaj;
    long long hinta;
    int puuttuu;
    const char* alku;
  };
  // With price 10000, a whole car is suggested at 7000, and 9999 gives 6999 below, a 70% share
  // floored. Missing turbo and cooler are not counted as missing parts. Five missing parts switch
  // the question to the body-only wording.
  const Tapaus tapaukset[] = {
      {"whole", {}, 100, 100, 7000, 0, "Sopiva hinta valitulle autolle olisi "},
      {"engine and gearbox", {luokka::Moottori, luokka::Vaihteisto}, 100, 100, 2100, 2,
       "Sopiva hinta autollesi, josta puuttuu osia olisi "},
      {"worn", {}, 49, 10, 5670, 0, "Sopiva hinta valitulle autolle olisi "},
      {"turbo and cooler do not count", {luokka::Turbo, luokka::Cooler}, 50, 50, 7000, 0,
       "Sopiva hinta valitulle autolle olisi "},
      {"four", {luokka::Kansi, luokka::Nokka, luokka::Kaasutin, luokka::Putkisto}, 100, 100,
       3175, 4, "Sopiva hinta autollesi, josta puuttuu osia olisi "},
      {"five", {luokka::Kansi, luokka::Nokka, luokka::Kaasutin, luokka::Putkisto, luokka::Vanteet},
       100, 100, 2222, 5, "Sopiva hinta korillesi, jossa ei ole osia olisi "},
  };
  for (const Tapaus& c : tapaukset) {
    TalliAuto a;
    a.tiedot = testiAuto(10000);
    a.tiedot.Osa[luokka::Turbo] = "1-turbo";
    a.tiedot.Osa[luokka::Cooler] = "Iso cooler";
    // Clearing a slot marks that part as missing.
    for (int k : c.puuttuvat) a.tiedot.Osa[k].clear();
    a.MootHaj = c.mootHaj;
    a.VaihtHaj = c.vaihtHaj;
    MyyntiEhdotus e = myyntiEhdotus(a);
    EXPECT_EQ(e.hinta, c.hinta) << c.kuvaus;
    EXPECT_EQ(e.puuttuu, c.puuttuu) << c.kuvaus;
    EXPECT_EQ(myyntiKysymys(e), c.alku + std::to_string(c.hinta)) << c.kuvaus;
  }
  TalliAuto pariton;
  pariton.tiedot = testiAuto(9999);
  pariton.MootHaj = pariton.VaihtHaj = 100;
  EXPECT_EQ(myyntiEhdotus(pariton).hinta, 6999);  // floor(6999.3)

  Pelitilanne t;
  t.TalliAutot = {"Auto   7"};
  // The name and the price (as text) go to MyytavatAutot, and the garage entry stays in
  // TalliAutot.
  asetaMyyntiin(t, "Auto   7", {2100, 2});
  EXPECT_EQ(t.MyytavatAutot, (std::vector<NimiJaHinta>{{"Auto   7", "2100"}}));
  EXPECT_EQ(t.TalliAutot.size(), 1u);
}

TEST(TallissaSaannot, PreviewText) {
  std::array<bool, Tyostoja> tyostetty{};
  EXPECT_EQ(tyostettyTeksti(tyostetty), "0 %");
  // These three flags add nothing to the percentage, while KannenAvarrus alone adds 7,14 %.
  tyostetty[tyosto::PorautaSylinterit] = tyostetty[tyosto::Varattu] =
      tyostetty[tyosto::VaihdaIsompiBensapumppu] = true;
  EXPECT_EQ(tyostettyTeksti(tyostetty), "0 %");
  tyostetty[tyosto::KannenAvarrus] = true;
  EXPECT_EQ(tyostettyTeksti(tyostetty), "7,14 %");
  tyostetty.fill(true);
  EXPECT_EQ(tyostettyTeksti(tyostetty), "99,96 %");

  TalliAuto a;
  a.tiedot = testiAuto(5000);
  a.tiedot.Osa[luokka::Turbo] = "1-turbo";
  a.tiedot.Osa[luokka::Kaasutin] = "Monipisteruisku";
  a.Tyostetty.fill(true);
  // Nine lines, where row 2 is empty and row 3 holds the full name.
  Tekstirivit r = esittelyRivit(a);
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(r[2], Tekstirivi{});
  EXPECT_EQ(r[3], (Tekstirivi{82, "Auton koko nimi : Testivaunu 1.6 1.6l-s4 ti"}));
  EXPECT_EQ(r[4].teksti, "Valmistusmaa : Ruotsi");
  EXPECT_EQ(r[5].teksti, "Ostohinta : 5000");
  EXPECT_EQ(r[6].teksti, "Vuosimalli : 1985");
  EXPECT_EQ(r[7].teksti, "Korin paino : 1100");
  EXPECT_EQ(r[8].teksti, "Autoa työstetty : 99,96 %");
  a.tiedot.Osa[luokka::Turbo].clear();
  a.tiedot.Osa[luokka::Kaasutin] = "40mm 1-k";
  // With no turbo and a different carburettor the suffix is empty, but its separating space stays.
  EXPECT_EQ(esittelyRivit(a)[3].teksti, "Auton koko nimi : Testivaunu 1.6 1.6l-s4 ");
}

}  // namespace
