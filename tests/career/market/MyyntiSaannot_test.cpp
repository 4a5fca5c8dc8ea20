// The sales paper: drawing its advertisements, buying from them, and the
// market's round after a race.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "career/garage/TalliSaannot.h"
#include "career/market/Markkinat.h"
#include "career/market/MyyntiSaannot.h"
#include "career/model/Pelitilanne.h"
#include "career/model/TechnicalModel.h"
#include "common/Rnd.h"
#include "tests/support/CareerFixture.h"
#include "tests/support/Faults.h"
#include "tests/support/Kuvat.h"

namespace {

// Installs Kuplavaunu at 5000 and Sukkula at 20000 and writes each part class's catalogue with its
// known parts, one per CRLF line; month 6 of 1991 is the date that the car advertisements quote.
struct MyyntiTest : ::testing::Test {
  TestInstallation asennus;
  Pelitilanne t;
  Mainokset m;
  Rnd r{19};
  RecordingGuard g;
  MyyntiTest() {
    asennaAuto(asennus, "Kuplavaunu", 5000);
    asennaAuto(asennus, "Sukkula", 20000);
    for (int k = 0; k < OsaLuokkia; ++k) {
      std::string rivit;
      for (const std::string& osa : tunnetutOsat(k)) rivit += osa + "\r\n";
      asennus.write(std::string("Data/") + osaLuokat[static_cast<std::size_t>(k)].luettelo, rivit);
    }
    t.Raha = 10000;
    t.Kuukausi = 6;
    t.Vuosi = 1991;
    t.Divisioona = "3 Divisioona";
  }
  // The picture made from bytes "BM" is enough for the state to count as having a car in use
  // (UsedCarRefusals relies on it), and rajat sets the limit of each part class.
  void autoKayttoon(std::array<int, OsaLuokkia> rajat) {
    t.AutoKuva = Kuva::tavuista("BM");
    t.OsaRaja = rajat;
  }
};

TEST_F(MyyntiTest, UsedCarsCostSixHundredLessToThreeNinetyNineMore) {
  // Over 100 draws with seed 19, the cheapest and dearest prices reach both ends of the range:
  // 5000 - 600 = 4400 and 5000 + 399 = 5399.
  long long pienin = 1 << 30, suurin = 0;
  for (int kierros = 0; kierros < 100; ++kierros) {
    ArvoAutot(m, t, {"Kuplavaunu"}, r);
    for (const AutoMainos& a : m.autot) {
      EXPECT_EQ(a.auto_, "Kuplavaunu");
      const long long hinta = std::stoll(a.hinta);
      pienin = std::min(pienin, hinta);
      suurin = std::max(suurin, hinta);
      EXPECT_NE(a.teksti.find("Kuplavaunu"), std::string::npos) << a.teksti;
      EXPECT_TRUE(a.teksti.ends_with(" " + a.hinta)) << a.teksti;
      // An advertisement containing this word must carry the date built from t.Kuukausi and
      // t.Vuosi.
      if (a.teksti.find("atsastettu") != std::string::npos) {
        EXPECT_NE(a.teksti.find(" 6/1991."), std::string::npos);
      }
    }
  }
  EXPECT_EQ(pienin, 4400);
  EXPECT_EQ(suurin, 5399);
}

TEST_F(MyyntiTest, MissingCarFileStopsTheCarDrawWithItsFault) {
  ArvoAutot(m, t, {"Kuplavaunu"}, r);
  const Mainokset ennen = m;
  // A failed draw throws FileNotFound and leaves the earlier advertisements in place, checked on
  // slot 3.
  EXPECT_EQ(faultOf([&] { ArvoAutot(m, t, {"Puuttuva"}, r); }), fault::FileNotFound);
  EXPECT_EQ(m.autot[3].auto_, ennen.autot[3].auto_);
  // An info file with a single line runs out of input, and an empty list of cars is an invalid
  // property.
  asennus.write("Autot/Lyhyt.car.nfo", "Suomi\r\n");
  EXPECT_EQ(faultOf([&] { ArvoAutot(m, t, {"Lyhyt"}, r); }), fault::InputPastEnd);
  EXPECT_EQ(faultOf([&] { ArvoAutot(m, t, {}, r); }), fault::InvalidProperty);
}

TEST_F(MyyntiTest, PartPricesFollowTheRankAndNeverFallBelowTheGaragesOffer) {
  autoKayttoon({6, 6, 6, 6, 6, 2, 6, 4, 1, 1, 1, 1, 1, 1});
  for (int kierros = 0; kierros < 200; ++kierros) {
    ArvoOsat(m, t, r, g);
    for (const OsaMainos& o : m.osat) {
      ASSERT_FALSE(o.osa.empty());
      int luokka = -1;
      // Finds which catalogue holds the part; osanSija counts from 1, so p is the rank minus one.
      for (int k : {luokka::Moottori, luokka::Nokka, luokka::Kaasutin, luokka::Kansi, luokka::Vaihteisto,
                    luokka::Turbo, luokka::Cooler})
        if (osanSija(k, o.osa) > 0) luokka = k;
      ASSERT_NE(luokka, -1) << o.osa;
      const int p = osanSija(luokka, o.osa) - 1;
      EXPECT_LT(p, 6);
      const int hinta = std::stoi(o.hinta);
      // The price band is 500 × rank, from 100 below to 199 above: rank 1 costs 400 to 699, and
      // rank 6 costs 2900 to 3199.
      EXPECT_GE(hinta, 500 * (p + 1) - 100);
      EXPECT_LE(hinta, 500 * (p + 1) + 199);
      // Bought here and offered from the garage, no part makes money.
      EXPECT_LE(ura::myyntiHinta(t, o.osa, g), hinta) << o.osa;
      EXPECT_TRUE(o.teksti.find(o.osa + " " + o.laji) != std::string::npos) << o.teksti;
    }
  }
  // With every catalogue complete, no fault is recorded over all 200 draws.
  EXPECT_TRUE(g.codes.empty());
}

TEST_F(MyyntiTest, WithoutACarEveryPartAdvertisementIsNamelessAndCheap) {
  // With no car in use, every advertisement has no part and no class, and costs 10 to 49.
  for (int kierros = 0; kierros < 50; ++kierros) {
    ArvoOsat(m, t, r, g);
    for (const OsaMainos& o : m.osat) {
      EXPECT_EQ(o.osa, "");
      EXPECT_EQ(o.laji, "");
      EXPECT_GE(std::stoi(o.hinta), 10);
      EXPECT_LE(std::stoi(o.hinta), 49);
    }
  }
}

TEST_F(MyyntiTest, AnUnacceptedCategoryRepeatsThePartBeforeIt) {
  // Only the engine class has a limit (3); every other class is 0.
  autoKayttoon({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // engines only
  bool toistoNahty = false;
  for (int kierros = 0; kierros < 50; ++kierros) {
    ArvoOsat(m, t, r, g);
    std::string edellinen;
    for (const OsaMainos& o : m.osat) {
      if (o.laji != "moottori") {
        EXPECT_EQ(o.osa, "");  // nothing before it yet
      } else if (o.osa == edellinen && std::stoi(o.hinta) < 50) {
        toistoNahty = true;
      }
      EXPECT_TRUE(o.osa.empty() || osanSija(luokka::Moottori, o.osa) > 0);
      edellinen = o.osa;
    }
  }
  EXPECT_TRUE(toistoNahty);
}

TEST_F(MyyntiTest, ShortCatalogueIsReportedAndItsLinesUsed) {
  // The engine catalogue is cut to a single line while the limit asks for 5, so only that part can
  // appear.
  asennus.write("Data/moottori.txt", std::string(tunnetutOsat(luokka::Moottori)[0]) + "\r\n");
  autoKayttoon({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (int kierros = 0; kierros < 10; ++kierros) {
    ArvoOsat(m, t, r, g);
    for (const OsaMainos& o : m.osat)
      EXPECT_TRUE(o.osa.empty() || o.osa == tunnetutOsat(luokka::Moottori)[0]) << o.osa;
  }
  EXPECT_FALSE(g.codes.empty());
  // The short catalogue is recorded in g with InputPastEnd as its first code, and the draw still
  // goes on.
  EXPECT_EQ(g.codes[0], fault::InputPastEnd);
}

TEST_F(MyyntiTest, BuyingAPartNeedsTheMoneyAndAPart) {
  OsaMainos mainos{"Iso turbo", "Myydään Iso turbo turboahdin. Hinta 2600", "2600", "turboahdin"};
  // One unit short of the 2600 price: the purchase is refused, no spare part is added and the
  // advertisement keeps its part.
  t.Raha = 2599;
  const OsanOsto eiVaraa = ostaOsa(t, mainos);
  EXPECT_FALSE(eiVaraa.ostettu);
  EXPECT_EQ(eiVaraa.viesti, "Sinulla ei ole tarpeeksi rahaa.");
  EXPECT_TRUE(t.Varaosat.empty());
  EXPECT_EQ(mainos.osa, "Iso turbo");
  // Exactly the price is enough and leaves the money at 0.
  t.Raha = 2600;
  EXPECT_EQ(ostaOsa(t, mainos).viesti, "Ostit kyseisen osan");
  EXPECT_EQ(t.Raha, 0);
  // An advertisement with an empty part buys nothing, so Varaosat keeps its single entry.
  OsaMainos tyhja{"", "Myydään  . Hinta 20", "20", ""};
  EXPECT_FALSE(ostaOsa(t, tyhja).ostettu);
  EXPECT_EQ(t.Varaosat.size(), 1u);
}

// A bought advertisement leaves the paper: the same part or car cannot be
// bought from it twice.
TEST_F(MyyntiTest, ABoughtAdvertisementIsSold) {
  // The purchase empties the advertisement's text, so a second purchase is refused and 36 is taken
  // only once: 1000 - 36 = 964.
  OsaMainos osa{"Iso turbo", "Myydään Iso turbo turboahdin. Hinta 36", "36", "turboahdin"};
  t.Raha = 1000;
  EXPECT_TRUE(ostaOsa(t, osa).ostettu);
  EXPECT_EQ(osa.teksti, "");
  const OsanOsto toinen = ostaOsa(t, osa);
  EXPECT_FALSE(toinen.ostettu);
  EXPECT_EQ(toinen.viesti, "Ilmoituksessa ei ole myytävää osaa.");
  EXPECT_EQ(t.Raha, 964);
  EXPECT_EQ(t.Varaosat, (std::vector<std::string>{"Iso turbo"}));

  // A car purchase sets AutoTiedosto and empties both the car name and the text of its
  // advertisement.
  AutoMainos auto_{"Kuplavaunu", "Myydään Kuplavaunu. Hinta 500", "500"};
  AutoMyynti(t, auto_, KaytettyAuto{testiAuto(4000), testiKuva(40, 60)}, r);
  EXPECT_EQ(t.AutoTiedosto, "Kuplavaunu");
  EXPECT_EQ(auto_.auto_, "");
  EXPECT_EQ(auto_.teksti, "");
}

// A used car's rev limiter is one the technical panel can show: every code
// drawn, over many purchases, has its RPM.
TEST_F(MyyntiTest, AUsedCarsLimiterIsAKnownCode) {
  // Over 400 purchases drawn from r, every limiter code is one that kierroksetTekstina can render,
  // and all four codes occur.
  std::set<int> koodit;
  for (int i = 0; i < 400; ++i) {
    Pelitilanne ostaja;
    AutoMainos m{"Kuplavaunu", "", "0"};
    AutoMyynti(ostaja, m, KaytettyAuto{testiAuto(4000), testiKuva(4, 3)}, r);
    EXPECT_TRUE(tunnettuRajoitin(ostaja.Rajoitin)) << ostaja.Rajoitin;
    EXPECT_NE(kierroksetTekstina(ostaja.Rajoitin), "/RPM");
    koodit.insert(ostaja.Rajoitin);
  }
  EXPECT_EQ(koodit, (std::set<int>{34, 36, 38, 40}));
}

TEST_F(MyyntiTest, UsedCarRefusals) {
  const AutoMainos mainos{"Kuplavaunu", "", "5000"};
  // 4999 against a price of 5000 is refused; exactly 5000 is allowed.
  t.Raha = 4999;
  EXPECT_EQ(autonOstonEste(t, mainos), "Ei sinulla ole varaa kyseiseen autoon.");
  t.Raha = 5000;
  EXPECT_EQ(autonOstonEste(t, mainos), std::nullopt);
  // The limits are kept but a picture is added, so the car already in use is what now blocks the
  // purchase.
  autoKayttoon(t.OsaRaja);
  EXPECT_EQ(autonOstonEste(t, mainos), "Sinulla on jo auto käytössä, aja se ensin talliin.");
}

TEST_F(MyyntiTest, OwnItemsOnSaleListByFirstWordOfTheEntry) {
  t.MyytavatOsat = {{"Iso turbo", "2000"}};
  // The padded number after a car entry's name is dropped from the listing, while a part's name
  // keeps its inner space.
  t.MyytavatAutot = {{"Kuplavaunu                              812", "4000"}, {"Sukkula", "9000"}};
  EXPECT_EQ(omatOsatMyynnissa(t), (std::vector<std::string>{"Iso turbo Hinta : 2000"}));
  EXPECT_EQ(omatAutotMyynnissa(t),
            (std::vector<std::string>{"Kuplavaunu Hinta : 4000", "Sukkula Hinta : 9000"}));
}

// Rounds until the market has bought something of the given list.
template <class Ehto>
Markkinakierros kierroksiaKunnes(Pelitilanne& t, Mainokset& m, Rnd& r, Guard& g, Ehto ehto) {
  // Gives up after 100 rounds; otherwise returns the first round after which ehto holds, so its
  // report covers the sale.
  for (int i = 0; i < 100; ++i) {
    Markkinakierros k = markkinaKierros(t, m, r, g);
    if (ehto()) return k;
  }
  ADD_FAILURE() << "nothing sold in 100 rounds";
  return {};
}

TEST_F(MyyntiTest, RoundSellsAPartOnSaleForItsPrice) {
  t.MyytavatOsat = {{"Iso turbo", "2000"}, {"Pieni turbo", "800"}};
  // With 1000 offers already on the list, the round has next to no sponsor news to report.
  t.Sponsorit.assign(1000, {"S", "10"});  // no new offers to speak of
  const Markkinakierros k = kierroksiaKunnes(t, m, r, g, [&] { return t.MyytavatOsat.size() < 2; });
  // The part still on sale shows which one was sold, and its price is the one that must have been
  // added to the money.
  const std::string myyty = t.MyytavatOsat[0].nimi == "Iso turbo" ? "Pieni turbo" : "Iso turbo";
  const std::string hinta = myyty == "Iso turbo" ? "2000" : "800";
  EXPECT_EQ(t.Raha, 10000 + std::stof(hinta));
  EXPECT_TRUE(k.tapahtui);
  ASSERT_FALSE(k.historia.empty());
  const std::string rivi = k.historia[0];
  EXPECT_TRUE(rivi == "Myynnissä oleva osa " + myyty + " ostettiin. Tienasit " + hinta ||
              rivi == "Sinulta ostettiin " + myyty + " hintaan : " + hinta ||
              rivi == myyty + " on myyty juuri hintaan : " + hinta)
      << rivi;
  EXPECT_TRUE(k.viestit.empty());
  // After the round every car advertisement names a car.
  for (const AutoMainos& a : m.autot) EXPECT_FALSE(a.auto_.empty());
}

TEST_F(MyyntiTest, PartSoldWithoutAPriceCountsAsNothingAndSaysSo) {
  // The empty price is reported in viestit and adds nothing to the money.
  t.MyytavatOsat = {{"Iso turbo", ""}};
  t.Sponsorit.assign(1000, {"S", "10"});
  const Markkinakierros k = kierroksiaKunnes(t, m, r, g, [&] { return t.MyytavatOsat.empty(); });
  EXPECT_EQ(k.viestit, (std::vector<std::string>{"Tallennuksessa vika, osan hinta ei tallentunut!"}));
  EXPECT_EQ(t.Raha, 10000);
}

TEST_F(MyyntiTest, SoldCarLeavesTheGarageWithItsFiles) {
  const std::string merkinta = "Kuplavaunu                              812";
  asennus.write("Data/talli/" + merkinta + ".dat", "x");
  asennus.write("Data/talli/" + merkinta + ".kuv", "x");
  t.TalliAutot = {"Toinen", merkinta};
  t.MyytavatAutot = {{merkinta, "4000"}};
  t.Sponsorit.assign(1000, {"S", "10"});
  const Markkinakierros k = kierroksiaKunnes(t, m, r, g, [&] { return t.MyytavatAutot.empty(); });
  // 10000 + 4000; the sold entry leaves TalliAutot together with its .dat and .kuv files, and the
  // other car stays.
  EXPECT_EQ(t.Raha, 14000);
  EXPECT_EQ(t.TalliAutot, (std::vector<std::string>{"Toinen"}));
  EXPECT_FALSE(files::exists("Data\\talli\\" + merkinta + ".dat"));
  EXPECT_FALSE(files::exists("Data\\talli\\" + merkinta + ".kuv"));
  ASSERT_FALSE(k.historia.empty());
  // The history line must name Kuplavaunu as a whole word, followed by one of the three sale
  // wordings.
  EXPECT_TRUE(std::regex_search(k.historia[0], std::regex("(^|\\s)Kuplavaunu( on myyty| ostettiin| hintaan)")))
      << k.historia[0];
}

TEST_F(MyyntiTest, RoundGoesOnPastAMissingCarFolderAndDrawsAnOffer) {
  // With the car folder gone, the round records PathNotFound in g and still draws a sponsor from
  // the one logo written here.
  std::filesystem::remove_all(asennus.dir.path() / "Autot");
  asennus.write("kuvat/sponsorit/Alfa.jpg", "x");
  const Markkinakierros k = markkinaKierros(t, m, r, g);
  EXPECT_EQ(g.codes, (std::vector<int>{fault::PathNotFound}));
  EXPECT_EQ(t.Sponsorit.size(), 1u);  // an empty list always gets one
  EXPECT_TRUE(k.tapahtui);
  EXPECT_EQ(k.historia.size(), 1u);
}

TEST_F(MyyntiTest, QuietRoundReportsNothing) {
  t.Sponsorit.assign(1000, {"S", "10"});
  asennus.write("kuvat/sponsorit/Alfa.jpg", "x");
  int hiljaisia = 0;
  // With 1000 offers on the list, at most one of the 20 rounds reports anything.
  for (int i = 0; i < 20; ++i) hiljaisia += !markkinaKierros(t, m, r, g).tapahtui;
  EXPECT_GE(hiljaisia, 19);
}

}  // namespace

namespace {

// The round as the race day's end runs it, with no sales paper on screen:
// it draws the record's advertisements, clears the phoned rivals and sells.
TEST_F(MyyntiTest, TheRecordsRoundRunsWithoutThePapersScreen) {
  t.MyytavatOsat = {{"Iso turbo", "2000"}};
  t.Sponsorit.assign(1000, {"S", "10"});
  t.Soitetut = {"Jokunen"};
  Markkinakierros k;
  // Runs rounds until the part is sold, keeping that round's report; the sale adds 2000, and
  // Soitetut is emptied along the way.
  for (int i = 0; i < 100 && !t.MyytavatOsat.empty(); ++i) k = markkinoidenKasittely(t);
  EXPECT_TRUE(t.MyytavatOsat.empty());
  EXPECT_EQ(t.Raha, 12000);
  EXPECT_TRUE(k.tapahtui);
  EXPECT_TRUE(t.Soitetut.empty());
  for (const AutoMainos& a : t.mainokset.autot) EXPECT_FALSE(a.auto_.empty());
}

}  // namespace
