// The editor's rules: the price, the refusals of "Tee auto", the drive, and
// a car's description both ways.
#include "editor/EditoriSaannot.h"

#include <gtest/gtest.h>

#include "platform/files.h"

using namespace editori;

namespace {

// A default car with a country set, since an empty country is one of the refusals.
EditoriAuto valmis() {
  EditoriAuto a;
  a.maa = "Ruotsi";
  return a;
}

// Each case changes a fresh default car, not valmis(), so the price counts only the change; the
// engine case comes to 240 + 270 = 510, the turbo case to 600 + 480 = 1080, and the text year to
// -19900.
TEST(Hinta, FollowsTheWeightedSquaresOfLimitsAndFittedParts) {
  struct Tapaus {
    const char* mitä;
    void (*muuta)(EditoriAuto&);
    long long hinta;
  } tapaukset[] = {
      {"the default car", [](EditoriAuto&) {}, 0},
      {"a heavy old car", [](EditoriAuto& a) { a.paino = 1500; a.vuosi = "1950"; }, -900},
      {"the Vakio preset", [](EditoriAuto& a) { a.raja = esiasetukset[0].rajat; }, 4712},
      {"an engine on line 4", [](EditoriAuto& a) { a.raja[0] = 5; kiinnitä(a, 0, 3, "1.5l-s4"); },
       10 * 24 + 3 * 10 * 9},
      {"the cheapest turbo counts as 2", [](EditoriAuto& a) {
         a.raja[luokka::Turbo] = 4;
         kiinnitä(a, luokka::Turbo, 0, "1-turbo");
       }, 40 * 15 + 3 * 40 * 4},
      {"a year typed as text", [](EditoriAuto& a) { a.vuosi = "vuosi"; }, -400 - 19500},
  };
  for (const auto& t : tapaukset) {
    EditoriAuto a;
    t.muuta(a);
    EXPECT_EQ(hinta(a), t.hinta) << t.mitä;
  }
}

// tarkista gives the first reason for refusal, or nullopt when the car is accepted.
TEST(TeeAuto, RefusesInOrderAndOnlyWhatItMust) {
  struct Tapaus {
    void (*muuta)(EditoriAuto&);
    const char* syy;  // nullptr: accepted
  } tapaukset[] = {
      {[](EditoriAuto& a) { a.vuosi = "1949"; a.maa.clear(); },
       "Autosi on liian vanha, ei alle 1950 luvun autoja!"},
      {[](EditoriAuto& a) { a.vuosi = "1950"; }, nullptr},
      {[](EditoriAuto& a) { a.vuosi = "2003"; }, nullptr},
      {[](EditoriAuto& a) { a.vuosi = "2004"; }, "Autosi on tulevaisuudesta, ei yli 2003 luvun autoja!"},
      {[](EditoriAuto& a) { a.maa.clear(); }, "Et ole valinnut autolle valmistusmaata"},
      {[](EditoriAuto& a) {  // the topmost turbo of a prefix of 4
         a.raja[luokka::Turbo] = 4;
         kiinnitä(a, luokka::Turbo, 3, "2-kompressor");
       }, "Et voi laittaa parempia osia, kuin on mahdollista!"},
      {[](EditoriAuto& a) {  // the third of four
         a.raja[luokka::Turbo] = 4;
         kiinnitä(a, luokka::Turbo, 2, "2-turbo");
       }, nullptr},
      {[](EditoriAuto& a) {  // a limit lowered under the chosen engine
         a.raja[0] = 10;
         kiinnitä(a, 0, 9, "2.0l-s5");
         a.raja[0] = 8;
       }, "Et voi laittaa parempia osia, kuin on mahdollista!"},
      {[](EditoriAuto& a) { a.savename = "..\\Data\\setup"; }, VääräNimi},
      {[](EditoriAuto& a) { a.savename = "../ulos"; }, VääräNimi},
      {[](EditoriAuto& a) { a.savename = ".."; }, VääräNimi},
      {[](EditoriAuto& a) { a.savename = ""; }, VääräNimi},
      {[](EditoriAuto& a) { a.savename = "Oma auto 2"; }, nullptr},
      // The career would list "Oma.Turbo" as "Oma", a file it cannot open.
      {[](EditoriAuto& a) { a.savename = "Oma.Turbo"; }, VääräNimi},
      {[](EditoriAuto& a) { a.savename = "Oma\x7F"; }, VääräNimi},
      {[](EditoriAuto& a) { a.savename = "Oma\tauto"; }, VääräNimi},
      {[](EditoriAuto& a) { a.savename = std::string(files::kMaxNameBytes, 'a'); }, nullptr},
      {[](EditoriAuto& a) { a.savename = std::string(248, 'a'); }, LiianPitkäNimi},
  };
  for (const auto& t : tapaukset) {
    // Every case starts from valmis(), so only the change it makes can cause a refusal.
    EditoriAuto a = valmis();
    t.muuta(a);
    const auto syy = tarkista(a);
    if (t.syy)
      EXPECT_EQ(syy, std::string(t.syy)) << a.vuosi << " " << a.savename;
    else
      EXPECT_EQ(syy, std::nullopt) << a.vuosi << " " << a.savename;
  }
}

TEST(Osat, NothingFittedClearsTurboAndCooler) {
  EditoriAuto a;
  kiinnitä(a, luokka::Cooler, 1, "Normaali cooler");
  EXPECT_EQ(a.tag[luokka::Cooler], 3);
  // Fitting EiMitään empties both the part name and its tag.
  kiinnitä(a, luokka::Cooler, 4, EiMitään);
  EXPECT_EQ(a.osa[luokka::Cooler], "");
  EXPECT_EQ(a.tag[luokka::Cooler], 0);
}

TEST(Veto, FrontWheelDriveWritesLimitOneAndAnEmptyRearAxle) {
  EditoriAuto a = valmis();
  a.raja[luokka::Perä] = 6;
  kiinnitä(a, luokka::Perä, 4, "5-p vakio");
  // Switching to front-wheel drive clears the rear tag on the car itself; the converted record
  // then gets limit 1 and an empty part for the rear axle.
  asetaVeto(a, true);
  const AutoTiedot t = autoTiedoiksi(a);
  EXPECT_EQ(t.Vetotapa, "Etuveto");
  EXPECT_EQ(t.OsaRaja[luokka::Perä], 1);
  EXPECT_EQ(t.Osa[luokka::Perä], "");
  EXPECT_EQ(a.tag[luokka::Perä], 0);
}

TEST(Lataus, FittedNumbersComeFromTheCataloguePrefix) {
  AutoTiedot t;
  t.Valmistusmaa = "Japani";
  t.Vuosimalli = 1985;
  t.AutoNimi = "Testi";
  t.Paino = 900;
  t.Vetotapa = "Takaveto";
  t.OsaRaja.fill(3);
  // The remaining classes keep their default part names.
  t.Osa[0] = "1.5l-s4";  // line 4: beyond its limit of 3, so number 0
  t.Osa[1] = "12-venttiilinen";
  t.Osa[luokka::Turbo] = "2-turbo";
  // Builds each catalogue from the first n known names, so the test needs no files and each class
  // is cut to its limit.
  const Luettelo luettelo = [](int k, int n) {
    std::vector<std::string> l(tunnetutOsat(k).begin(), tunnetutOsat(k).begin() + n);
    return l;
  };
  const EditoriAuto a = autoTiedoista(t, "Testi.car", luettelo);
  EXPECT_EQ(a.savename, "Testi");
  EXPECT_EQ(a.osa[0], "1.5l-s4");
  // The engine's line lies beyond its limit of 3, so its number falls back to 0, while the other
  // two are found inside the prefix and keep 2 and 4.
  EXPECT_EQ(a.tag[0], 0);
  EXPECT_EQ(a.tag[1], 2);
  EXPECT_EQ(a.tag[luokka::Turbo], 4);
  // Converting back gives the same part names, so loading and saving round-trip.
  EXPECT_EQ(autoTiedoiksi(a).Osa, t.Osa);
  EXPECT_EQ(tallennusnimi("Auto"), "Auto");
  // tallennusnimi strips a trailing ".car" and leaves a bare name as it is.
  EXPECT_EQ(tallennusnimi("Auto.car"), "Auto");
}

TEST(Kuva, PicturesLargerThanTheDealerShowsAreRefused) {
  // 53 x 73 is the largest size accepted; one pixel more in either direction is refused.
  EXPECT_FALSE(liianSuuriKuva(53, 73));
  EXPECT_TRUE(liianSuuriKuva(54, 73));
  EXPECT_TRUE(liianSuuriKuva(53, 74));
}

}  // namespace
