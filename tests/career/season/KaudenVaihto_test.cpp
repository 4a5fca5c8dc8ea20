// The season change: who moves where, the player's series and story, the new
// season's calendar and points, and the roster files written afterwards.
#include "career/season/KaudenVaihto.h"

#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "career/model/Pelitilanne.h"
#include "career/season/Rosters.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "tests/support/CareerFixture.h"

namespace {

// The name holds non-ASCII letters, so the story texts and the roster file check below also cover
// names whose bytes and characters differ; pelaajanPaikka finds the player by this exact string.
const std::string Pelaaja = "Äijä Öhman";

// Seven tables whose drivers are named by their place ("s3r07"), with points
// falling down each table, and the player put in one place.
Pelitilanne kausi(int pelaajanSarja, int pelaajanRivi) {
  // Every table is filled with distinct generated names, so a moved row can be told apart from the
  // one it replaced.
  Pelitilanne t;
  t.PelaajanNimi = Pelaaja;
  // The series name comes from the same sarjat entry as the player's table, so Divisioona and the
  // player's place agree before the change.
  t.Divisioona = sarjat[pelaajanSarja].nimi;
  // Month 10, year 1991 and six races done are the values the zero-points test expects to roll
  // over to month 5, year 1992 and zero races.
  t.Kuukausi = 10;
  t.Vuosi = 1991;
  t.KaudenKisat = 6;
  for (int s = 0; s < SarjojenMaara; ++s)
    for (int r = 0; r < SarjanKuljettajat; ++r) {
      // The longest name, "s6r15", is five characters plus the terminator, so eight bytes fit;
      // %02d keeps every row number two digits wide.
      char nimi[8];
      std::snprintf(nimi, sizeof nimi, "s%dr%02d", s, r);
      // Points fall as 60 - r, so row 0 holds 60 and row 15 holds 45. Each table is strictly
      // ordered, with row 0 first and row 15 last.
      t.Kilpailijat[s][r] = {nimi, std::to_string(60 - r), "auto", "150"};
    }
  // Only the name is replaced, so the player keeps the row's points; placed at (5, 15) the player
  // has 45, the lowest in that table.
  t.Kilpailijat[pelaajanSarja][pelaajanRivi][sarake::Nimi] = Pelaaja;
  return t;
}

// Scans the tables top down and row by row. It returns (-1, -1) when the name is in no table, so a
// player lost in the exchange fails the place comparison.
std::pair<int, int> pelaajanPaikka(const Pelitilanne& t) {
  for (int s = 0; s < SarjojenMaara; ++s)
    for (int r = 0; r < SarjanKuljettajat; ++r)
      if (t.Kilpailijat[s][r][sarake::Nimi] == Pelaaja) return {s, r};
  return {-1, -1};
}

// Story numbers run from 1 to juttujenMaara inclusive, the same numbering kaudenJuttu takes. The
// check only asks that the drawn story belongs to the outcome's set.
bool onJutuista(KaudenTulos tulos, const std::string& juttu) {
  for (int k = 1; k <= juttujenMaara(tulos); ++k)
    if (kaudenJuttu(tulos, k, Pelaaja) == juttu) return true;
  return false;
}

TEST(KaudenVaihto, PlayerMovesWithTheExchangeAndGetsTheStoryOfTheOutcome) {
  // sarja and rivi give the player's start; tulos, divisioona and paikka give what the change must
  // produce. For example, (5, 15) is last of its table, so the result is Alas and the player lands
  // at row 0 of table 6.
  struct Tapaus {
    int sarja, rivi;
    KaudenTulos tulos;
    const char* divisioona;
    std::pair<int, int> paikka;
  };
  const Tapaus tapaukset[] = {
      {5, 15, KaudenTulos::Alas, "3 Divisioona", {6, 0}},       // last of 2 Divisioona
      {6, 0, KaudenTulos::Ylos, "2 Divisioona", {5, 15}},       // first of 3 Divisioona
      {1, 0, KaudenTulos::Ylos, "MM", {0, 15}},                 // first of Euro
      {0, 15, KaudenTulos::Alas, "Euro", {1, 0}},               // last of MM
      {3, 15, KaudenTulos::Alas, "1 Divisioona", {4, 0}},
      {0, 0, KaudenTulos::Maailmanmestari, "MM", {0, 0}},       // never moves
      {6, 15, KaudenTulos::Viimeinen, "3 Divisioona", {6, 15}}, // never moves
      {3, 7, KaudenTulos::Pysyi, "SM", {3, 7}},
      {4, 1, KaudenTulos::Pysyi, "1 Divisioona", {4, 1}},       // second is not first
      {2, 14, KaudenTulos::Pysyi, "Scandi", {2, 14}},
  };
  // Each case builds fresh tables and a generator with seed 7, so no case depends on the one
  // before it.
  for (const Tapaus& c : tapaukset) {
    SCOPED_TRACE(std::to_string(c.sarja) + "/" + std::to_string(c.rivi));
    Pelitilanne t = kausi(c.sarja, c.rivi);
    Rnd r(7);
    // vaihdaKausi rewrites t in place and returns the outcome together with the story text.
    KaudenVaihdonTulos v = vaihdaKausi(t, r);
    EXPECT_EQ(v.tulos, c.tulos);
    EXPECT_EQ(t.Divisioona, c.divisioona);
    EXPECT_EQ(pelaajanPaikka(t), c.paikka);
    EXPECT_TRUE(onJutuista(c.tulos, v.juttu)) << v.juttu;
  }
}

TEST(KaudenVaihto, ExchangesLastAndFirstOfNeighboursFromTheTopDown) {
  // The player sits at (3, 7), away from rows 0 and 15, so the player takes no part in any
  // exchange and the tables move as if only generated drivers raced.
  const Pelitilanne ennen = kausi(3, 7);
  Pelitilanne t = ennen;
  Rnd r(1);
  vaihdaKausi(t, r);
  for (int s = 0; s < SarjojenMaara; ++s) {
    SCOPED_TRACE(sarjat[s].nimi);
    const auto& vanha = ennen.Kilpailijat[s];
    const auto& uusi = t.Kilpailijat[s];
    // Row 0 holds who came down, row 15 who went up; whole rows move.
    KuljettajaRivi ylin = s > 0 ? ennen.Kilpailijat[s - 1][15] : vanha[0];
    // A table's new row 15 is the old first row of the table below it. The bottom table keeps its
    // own row 15.
    KuljettajaRivi alin = s < SarjojenMaara - 1 ? ennen.Kilpailijat[s + 1][0] : vanha[15];
    // The whole row moves with name, car and hp intact. Only points are expected to be reset,
    // because the new season starts from zero.
    ylin[sarake::Pisteet] = alin[sarake::Pisteet] = "0";
    EXPECT_EQ(uusi[0], ylin);
    EXPECT_EQ(uusi[15], alin);
    // Rows 1 to 14 stay in place and are compared by name only, since their points were zeroed
    // too.
    for (int rivi = 1; rivi < 15; ++rivi) EXPECT_EQ(uusi[rivi][sarake::Nimi], vanha[rivi][sarake::Nimi]);
  }
}

TEST(KaudenVaihto, NewSeasonStartsFromZeroPointsInMonthFiveOfTheNextYear) {
  // kausi starts at month 10 of 1991 with six races, so each value checked below must have been
  // reset or advanced by the change.
  Pelitilanne t = kausi(6, 3);
  Rnd r(3);
  vaihdaKausi(t, r);
  for (const auto& sarja : t.Kilpailijat)
    for (const auto& rivi : sarja) EXPECT_EQ(rivi[sarake::Pisteet], "0");
  EXPECT_EQ(t.KaudenKisat, 0);
  EXPECT_EQ(t.Kuukausi, 5);
  EXPECT_EQ(t.Vuosi, 1992);
}

TEST(KaudenVaihto, StoryIsDrawnWithEqualChancesFromItsSet) {
  // A second generator with the same seed predicts the story: vaihdaKausi's story for a promotion
  // from (6, 0) must match the story numbered by sama.draw(4, 1) from the same starting state.
  for (std::uint64_t siemen : {1u, 2u, 99u, 12345u}) {
    Pelitilanne t = kausi(6, 0);
    Rnd r(siemen), sama(siemen);
    EXPECT_EQ(vaihdaKausi(t, r).juttu, kaudenJuttu(KaudenTulos::Ylos, sama.draw(4, 1), Pelaaja));
  }
  Rnd r(5);
  // One generator is shared across all 200 changes, so each change draws from a different state.
  std::set<std::string> nahdyt;
  for (int i = 0; i < 200; ++i) {
    // (3, 7) is not an exchange row, so (3, 5) likewise gives Pysyi, and with three Pysyi stories
    // all three should appear in 200 draws.
    Pelitilanne t = kausi(3, 5);
    nahdyt.insert(vaihdaKausi(t, r).juttu);
  }
  EXPECT_EQ(nahdyt.size(), 3u);
}

TEST(KaudenVaihto, StoriesJoinTheNameByteForByte) {
  // n is spliced into each expected text unchanged, so any change to the name's bytes in a story
  // shows up as a mismatch.
  const std::string n = Pelaaja;
  struct Tapaus {
    KaudenTulos tulos;
    int k;
    std::string teksti;
  };
  const Tapaus tapaukset[] = {
      {KaudenTulos::Pysyi, 1,
       n + " pysyi divisioonassan. Kauden tapahtumiin saavutus oli ihan kohtalainen. " + n + " kuitenkin on lupaava kuljettaja ja ensikaudella nouseminen ylempään divisioonaan ei ole mikään mahdottomuus."},
      {KaudenTulos::Pysyi, 2,
       std::string("Yksi divisioonassa pysyvä kilpailija oli ") + n + ". " + n + " kausi meni ihan hyvin, mutta pistevoittoon se ei ihan riittänyt. Ei olisi mikään yllätys jos " + n + " löytyisi ensikauden nousijoista."},
      {KaudenTulos::Pysyi, 3,
       n + " ajoi hyvän kauden, mutta pysytteli kuitenkin parhaiden kuljettajien pisteiden alapuolella. Tältä lupaavalta kuljettajalta odotetaan kuitenkin ensikaudelle suuria, joten saa nähdä pystyykö " + n + " voittoon."},
      {KaudenTulos::Alas, 1,
       n + " on juuri varmistanut tipahtamisen divisioonasta. " + n + " tuotti kannattajilleen suuren pettymyksen joutumalla pisteissä viimeiseksi. Surkeaa kautta ajanut " + n + " joutuu ensikaudella panostaan todella voittaakseen."},
      {KaudenTulos::Alas, 2,
       std::string("Uusin divisioonasta tippuja on ") + n + ". " + n + " tuli pisteissä viimeiseksi ja varmisti näin itselleen paikan alemmassa divisioonassa, mikä on todella harmillista. Lehti kuitenkin toivottaa parempaa onnea ensi kaudelle."},
      {KaudenTulos::Alas, 3,
       std::string("Surkeaa ") + n + "! kertoivat kuljettajan fanit. Pettyneet kannattajat menettivät toivonsa, kun " + n + " varmisti itselleen murskatappion. Syitä huonolle kaudelle voi vaan arvailla. Ensikaudella " + n + " saa tehdä todella töitä."},
      {KaudenTulos::Alas, 4,
       std::string("Pettyneet kannattajat katsoivat kuinka ") + n + " ajoi vielä viimeisen kilpailunsa divisioonassaan. Ensikaudella " + n + " tipahtaa alempaan sarjaan ja joutuu todella lujille noustakseen taas takaisin ylempään sarjaan."},
      {KaudenTulos::Ylos, 1,
       n + " on juuri voittanut sarjansa! " + n + " nousee täten ylempään sarjaan ja saa vastaansa kovempitasoisia kilpailijoita. Kuinka käy, se nähdään ensikauden jännittävissä kilpailuissa. Onnittelut lehden puolesta " + n},
      {KaudenTulos::Ylos, 2,
       std::string("Uusin varmistunut sarjavoittaja on ") + n + ". Mahtavan kauden ajanut " + n + " ei pettänyt fanejensa luottamusta, vaan piti pintansa aina viimeiseen kilpailuun saakka. Mahtava suoritus " + n + " kertoivat useat kannatajat."},
      {KaudenTulos::Ylos, 3,
       std::string("Nyt se on varmistunut, omanimittäin uusin divisioona voittaja. ") + n + " ajoi mahtavasti pistevoittoon sarjassaan ja nousee täten ylempään ajamaan ylempään luokkaan. Ensikaudesta tulee jännitysnäytelmä, jota lehtemme varmasti seuraa."},
      {KaudenTulos::Ylos, 4,
       n + " ajoi divisioonan pistevoittoon! Kovasti töitä tehnyt " + n + " teki sen ja voitti pisteillään sarjan. Tämä oli ansaittu voitto kertoo suurin osa yleisöstä. Ensikaudella jännitämme miten " + n + " pärjää ylemmässä luokassa."},
      {KaudenTulos::Maailmanmestari, 1,
       n + " on juuri voittanut pelvantoajojen maailmanmestaruuden. " + n + " ajoi kaikkia maailman huippu kilpailijoita vastaan ja keräsi pisteet kotiinsa. Kaikki ratkesi viimeisessä osakilpailussa ja jännitys säilyi loppuun asti. Onnittelut lehdistön puolesta."},
      {KaudenTulos::Maailmanmestari, 2,
       std::string("Uusin pelvantoajojen maailmanmestari on ") + n + " voittamalla maineekkaan MaailmanMestaruus eli MM sarjan. " + n + " ajoi monien työtuntejen jälkeen ansaitusti kauden voittoon. Lehdistön puolesta lämpimät onnittelut."},
      {KaudenTulos::Viimeinen, 1,
       n + " on juuri hävinnyt 3 divisioonan tulemalla pisteissä viimeiseksi. Johtuuko kyseinen konerikoista, taitojen puutteesta vai huonoista lähdöistä? Sitä on turha lähteä spekuloimaan. Ehkä seuraava kausi tuo enemmän onnea."},
      {KaudenTulos::Viimeinen, 2,
       std::string("Uusin pelvantoajojen surkeimman tittelin omaava on ") + n + " häviämällä 3 divisioonan! " + n + " ajoi surkeasti koko kauden ja kärsi murskatappion pisteissä. Lehden puolesta kuitenkin parempaa onnea ensikaudella."},
  };
  // Each story is compared whole, which pins the spaces and punctuation around every place the
  // name appears.
  for (const Tapaus& c : tapaukset) EXPECT_EQ(kaudenJuttu(c.tulos, c.k, n), c.teksti);
  // These counts bound the story numbers that onJutuista and the draw test use for these outcomes.
  EXPECT_EQ(juttujenMaara(KaudenTulos::Pysyi), 3);
  EXPECT_EQ(juttujenMaara(KaudenTulos::Alas), 4);
  EXPECT_EQ(juttujenMaara(KaudenTulos::Ylos), 4);
  // The first promotion story ends with the name, no full stop after it.
  EXPECT_TRUE(kaudenJuttu(KaudenTulos::Ylos, 1, n).ends_with("puolesta " + n));
}

TEST(KaudenVaihto, RewritesEveryRosterFileFromTheTablesInRowOrder) {
  TestInstallation inst;
  Pelitilanne t = kausi(5, 15);
  // g collects fault codes reported while the files are written; an empty list means every write
  // went through.
  RecordingGuard g;
  Rnd r(2);
  // With the player at (5, 15), the player ends the season last of 2 Divisioona and moves down.
  KaudenVaihto(t, r, g);
  EXPECT_TRUE(g.codes.empty());
  for (int s = 0; s < SarjojenMaara; ++s) {
    // The path uses backslashes and goes through files::resolve, as the program itself does; the
    // file names are each series key followed by "pisteet.div" or "nimet.div".
    const std::string k = std::string("Data\\nimet\\") + sarjat[s].avain;
    // Every points file holds sixteen lines of "0", one per row.
    EXPECT_EQ(files::readLines(files::resolve(k + "pisteet.div")), std::vector<std::string>(16, "0"));
    std::vector<std::string> nimet = files::readLines(files::resolve(k + "nimet.div"));
    ASSERT_EQ(nimet.size(), 16u);
    // Names are written in the new table row order, so line i of each file is row i of the table
    // after the exchange.
    for (int rivi = 0; rivi < 16; ++rivi) EXPECT_EQ(nimet[rivi], t.Kilpailijat[s][rivi][sarake::Nimi]);
  }
  // The demoted player is the first row of the table below, so the player is the first line of the
  // d3 names file.
  EXPECT_EQ(files::readLines(files::resolve("Data\\nimet\\d3nimet.div"))[0], Pelaaja);
}

}  // namespace
