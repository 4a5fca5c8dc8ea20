// The dealer: which cars a search lists, the data panel, buying.
#include "career/market/AutotSaannot.h"

#include <gtest/gtest.h>

#include <limits>

#include "career/model/Pelitilanne.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Kuvat.h"

namespace {

// Installs a car as a .car file holding "BM" plus a description from testiAuto with the given
// country and model year, so country and year searches have known answers.
void asennaAuto(const TestInstallation& inst, const std::string& nimi, const std::string& maa,
                int vuosi) {
  inst.write("Autot/" + nimi + ".car", "BM");
  AutoTiedot a = testiAuto();
  a.Valmistusmaa = maa;
  a.Vuosimalli = vuosi;
  kirjoitaAutoTiedot(nimi, a);
}

// Three whole cars, one without a description and one cut short.
struct Autokauppa : ::testing::Test {
  TestInstallation inst;
  Autokauppa() {
    // Aa, Bb, Cc and Gg are whole; Dd has no description file, Ee's stops after four lines, and
    // Ff's price line "halpa" is not a number.
    asennaAuto(inst, "Aa", "Saksa", 1950);
    asennaAuto(inst, "Bb", "Usa", 1975);
    asennaAuto(inst, "Cc", "Saksa", 2000);
    asennaAuto(inst, "Gg", "Japani", ViimeinenVuosimalli);
    inst.write("Autot/Dd.car", "BM");
    inst.write("Autot/Ee.car", "BM");
    inst.write("Autot/Ee.car.nfo", "Saksa\r\n5000\r\n1980\r\nLyhyt\r\n");
    inst.write("Autot/Ff.car", "BM");
    inst.write("Autot/Ff.car.nfo", "Saksa\r\nhalpa\r\n1980\r\n");
  }
};

TEST_F(Autokauppa, CarsWithoutAWholeDescriptionAreNotOffered) {
  // Only the four whole cars are offered; tarjottavaAuto fails for Dd and Ee and fills the
  // description for Bb.
  EXPECT_EQ(tarjolla(), (std::vector<std::string>{"Aa", "Bb", "Cc", "Gg"}));
  AutoTiedot a;
  EXPECT_FALSE(tarjottavaAuto("Dd", a));
  EXPECT_FALSE(tarjottavaAuto("Ee", a));
  EXPECT_TRUE(tarjottavaAuto("Bb", a));
  EXPECT_EQ(a.Vuosimalli, 1975);
}

TEST_F(Autokauppa, SearchByCountryAndInclusiveYears) {
  struct Haku {
    const char *maa, *alin, *ylin;
    std::vector<std::string> autot;
  };
  // Bounds are inclusive: Saksa 1950–1960 keeps Aa from 1950, and Kaikki 1970–1980 keeps only Bb
  // from 1975. The prompt texts AlinKysymys and YlinKysymys leave a bound open, an empty country
  // lists nothing, and "x" as the lower bound falls back to the default, so Aa and Bb still fall
  // under 1990.
  const Haku haut[] = {
      {"", AlinKysymys, YlinKysymys, {}},  // no country chosen yet
      {"Kaikki", AlinKysymys, YlinKysymys, {"Aa", "Bb", "Cc", "Gg"}},
      {"Japani", "2000", ylimmatVuodet.back(), {"Gg"}},  // the editor's last year is in reach
      {"Saksa", "1950", "1960", {"Aa"}},
      {"Saksa", "1990", "2000", {"Cc"}},
      {"Kaikki", "1970", "1980", {"Bb"}},
      {"Usa", "1980", "2000", {}},
      {"Ruotsi", AlinKysymys, YlinKysymys, {}},
      {"Kaikki", "1960", "1960", {}},
      {"Kaikki", "x", "1990", {"Aa", "Bb"}},  // not a number: the default bound
  };
  for (const Haku& h : haut)
    EXPECT_EQ(haeAutot(h.maa, h.alin, h.ylin), h.autot) << h.maa << " " << h.alin << "-" << h.ylin;
}

// The year box reaches the last model year the editor gives a car.
TEST(AutotSaannot, TheYearFilterEndsAtTheEditorsLastYear) {
  // Both the last year in the box and the default upper bound equal ViimeinenVuosimalli, which
  // keeps a car such as Gg within reach of a search.
  EXPECT_EQ(std::string(ylimmatVuodet.back()), std::to_string(ViimeinenVuosimalli));
  EXPECT_EQ(std::string(YlinOletus), std::to_string(ViimeinenVuosimalli));
}

TEST(AutotSaannot, NoCarFolderListsNothing) {
  TestInstallation inst;
  // With the car folder removed, both listing and search return empty.
  std::filesystem::remove_all(inst.dir / "Autot");
  EXPECT_TRUE(tarjolla().empty());
  EXPECT_TRUE(haeAutot("Kaikki", "1950", "2000").empty());
}

TEST(AutotSaannot, DataPanelLines) {
  AutoTiedot a = testiAuto(12345);
  Tekstirivit r = tietoRivit(a);
  // Five heading rows come first, then one row per part class at 5 plus its luokka index, each row
  // naming the part followed by two numbers from the description.
  ASSERT_EQ(r.size(), 5u + OsaLuokkia);
  EXPECT_EQ(r[0], (Tekstirivi{0, ""}));
  EXPECT_EQ(r[1], (Tekstirivi{16, "Hinta : 12345"}));
  EXPECT_EQ(r[2], (Tekstirivi{16, "Valmistusvuosi :1985"}));
  EXPECT_EQ(r[3], (Tekstirivi{16, "Korin paino : 1100"}));
  EXPECT_EQ(r[4], (Tekstirivi{16, "Voimansiirto : Takaveto"}));
  EXPECT_EQ(r[5], (Tekstirivi{10, "Moottori :1.6l-s4 / 5 / 39"}));
  EXPECT_EQ(r[5 + luokka::Turbo], (Tekstirivi{10, "Turbo : / 1 / 11"}));
  EXPECT_EQ(r[5 + luokka::Alusta], (Tekstirivi{10, "Alusta :Vakio alusta / 1 / 5"}));

  // Every outcome gives nine lines, with row 7 blank and row 8 holding the message.
  Tekstirivit k = ostonRivit(Osto::EiVaraa);
  ASSERT_EQ(k.size(), 9u);
  EXPECT_EQ(k[7], Tekstirivi{});
  EXPECT_EQ(k[8], (Tekstirivi{8, "Sinulla ei ole varaa tähän autoon!"}));
  EXPECT_EQ(ostonRivit(Osto::AutoKaytossa)[8], (Tekstirivi{8, "Sinulla on auto käytössä!"}));
  EXPECT_EQ(ostonRivit(Osto::Ostettu)[8], (Tekstirivi{10, "Ostit juuri uuden auton!"}));
}

// A career in "3 Divisioona" whose player drives row 5 of the roster files.
struct Ostaja : ::testing::Test {
  TestInstallation inst;
  Pelitilanne t;
  // A fixed seed makes each purchase reproducible, and the guard's empty handler swallows faults
  // while still counting them for hiljaa.faults().
  Rnd r{3};
  Guard hiljaa{[](const Fault&) {}};
  Ostaja() {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    // Puts the player in row 5 of the division's roster files; rosterinAuto reads that row back,
    // and it reads "vanha" before any purchase.
    kirjoitaRosterit("Pelaaja", t.Divisioona, 5);
  }
  std::string rosterinAuto() { return ::rosterinAuto("d3", 5); }
};

Kuva kuva() { return testiKuva(8, 4, forms::rgb(1, 2, 3)); }

TEST_F(Ostaja, PriceEqualToTheMoneyBuysAndLeavesNothing) {
  AutoTiedot a = testiAuto(10000);
  EXPECT_EQ(ostaAuto(t, "Testivaunu", a, kuva(), r, hiljaa), Osto::Ostettu);
  // A price of 10000 against 10000 money leaves exactly 0. The purchase also sets the file name,
  // car name and parts, raises the car count to 1 and writes the roster row.
  EXPECT_EQ(t.Raha, 0.0f);
  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(t.AutoTiedosto, "Testivaunu");
  EXPECT_EQ(t.AutoNimi, a.AutoNimi);
  EXPECT_EQ(t.Osa, a.Osa);
  EXPECT_EQ(t.AutojaYhteensa, 1);
  EXPECT_EQ(rosterinAuto(), "Testivaunu");
  EXPECT_EQ(hiljaa.faults(), 0);
}

TEST_F(Ostaja, RefusalsChangeNothing) {
  // 10001 is one over the money. Later, with "Eka" in use, buying "Toka" answers AutoKaytossa and
  // keeps Eka's name, picture, roster row and the remaining 9000.
  EXPECT_EQ(ostaAuto(t, "Kallis", testiAuto(10001), kuva(), r, hiljaa), Osto::EiVaraa);
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 10000.0f);
  EXPECT_EQ(rosterinAuto(), "vanha");

  ASSERT_EQ(ostaAuto(t, "Eka", testiAuto(1000), kuva(), r, hiljaa), Osto::Ostettu);
  Kuva ekanKuva = t.AutoKuva;
  AutoTiedot toka = testiAuto(10);
  toka.AutoNimi = "Toka";
  EXPECT_EQ(ostaAuto(t, "Toka", toka, kuva(), r, hiljaa), Osto::AutoKaytossa);
  EXPECT_EQ(t.Raha, 9000.0f);
  EXPECT_EQ(t.AutoTiedosto, "Eka");
  EXPECT_EQ(t.AutoNimi, "Testivaunu 1.6");
  EXPECT_TRUE(t.AutoKuva == ekanKuva);
  EXPECT_EQ(t.AutojaYhteensa, 1);
  EXPECT_EQ(rosterinAuto(), "Eka");
}

TEST_F(Ostaja, ACarPricedAtNothingOrLessCostsOneAndNeverPaysTheBuyer) {
  // For both -400 and 0 the price charged is 1: money goes from 10000 to 9999, AutoHinta is 1 and
  // the data panel shows "Hinta : 1".
  for (int hinta : {-400, 0}) {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    EXPECT_EQ(ostaAuto(t, "Vanha", testiAuto(hinta), kuva(), r, hiljaa), Osto::Ostettu) << hinta;
    EXPECT_EQ(t.Raha, 9999.0f) << hinta;
    EXPECT_EQ(t.AutoHinta, 1) << hinta;
    EXPECT_EQ(tietoRivit(testiAuto(hinta))[1].teksti, "Hinta : 1") << hinta;
  }
}

TEST_F(Ostaja, ACarWhoseDescriptionLeavesTheRangesStaysAtTheDealer) {
  AutoTiedot a = testiAuto(1000);
  // A turbo range of INT_MAX is refused as Vioittunut with a single InvalidProperty fault, and
  // money and roster stay unchanged.
  a.OsaRaja[luokka::Turbo] = std::numeric_limits<int>::max();  // past the catalogue
  RecordingGuard g;
  EXPECT_EQ(ostaAuto(t, "Vino", a, kuva(), r, g), Osto::Vioittunut);
  EXPECT_EQ(g.codes, std::vector<int>{fault::InvalidProperty});
  EXPECT_FALSE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 10000.0f);
  EXPECT_EQ(rosterinAuto(), "vanha");
}

TEST_F(Ostaja, ABrokenRosterIsReportedAfterTheCarIsBought) {
  // The d3 roster now has a single line, so row 5 lies past its end. The purchase still completes
  // and charges 500, and the InputPastEnd fault is reported after it.
  inst.write("Data/nimet/d3nimet.div", "k0\r\n");
  RecordingGuard g;
  EXPECT_EQ(ostaAuto(t, "Testivaunu", testiAuto(500), kuva(), r, g), Osto::Ostettu);
  EXPECT_EQ(g.codes, (std::vector<int>{fault::InputPastEnd}));
  EXPECT_TRUE(t.autoKaytossa());
  EXPECT_EQ(t.Raha, 9500.0f);
}

}  // namespace
