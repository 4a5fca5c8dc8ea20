// The machining operations: what each needs, and buying one.
#include <gtest/gtest.h>

#include <string_view>

#include "career/garage/TyostoSaannot.h"
#include "career/model/Pelitilanne.h"
#include "tests/support/Kuvat.h"

namespace {

// Looks up an operation in the tyostot table by exact name and throws on no match, so a misspelt
// name in a case fails the test instead of quietly checking some other operation.
const Tyosto& toimi(std::string_view nimi) {
  for (const Tyosto& o : tyostot)
    if (nimi == o.nimi) return o;
  throw std::logic_error("no operation");
}

// Builds a baseline state with engine, head, carburettor, turbo and rear axle slots filled, 10000
// money and a car picture; each case below changes it in just one place.
Pelitilanne takavetoinen() {
  Pelitilanne t;
  t.Osa[luokka::Moottori] = "1.6l-s4";
  t.Osa[luokka::Kansi] = "Vakiokansi";
  t.Osa[luokka::Kaasutin] = "Monipisteruisku";
  t.Osa[luokka::Turbo] = "1-turbo";
  t.Osa[luokka::Perä] = "Vakio perä";
  t.Raha = 10000;
  t.AutoKuva = testiKuva(4, 3);  // a car in use
  return t;
}

TEST(Tyosto, EveryOperationHasItsOwnFlagAndNoneUsesTheSpareIndex) {
  // Counts how many operations claim each flag index: the Varattu index must stay at zero and
  // every other index at exactly one, so no two operations share a Tyostetty entry.
  std::array<int, Tyostoja> kayttoja{};
  for (const Tyosto& o : tyostot) ++kayttoja[o.lippu];
  for (int i = 0; i < Tyostoja; ++i) EXPECT_EQ(kayttoja[i], i == tyosto::Varattu ? 0 : 1) << i;
}

TEST(Tyosto, WhatEachOperationNeeds) {
  struct Tapaus {
    const char* nimi;
    const char* muutos;  // the slot emptied or changed first
    TyostonTila tila;
  };
  // An empty change keeps the baseline, where "Asennuta teho lastu" is open; the same operation
  // becomes impossible once the carburettor slot reads "40mm 1-k".
  const Tapaus tapaukset[] = {
      {"Kevennytä koria", "bare car", TyostonTila::Avoin},
      {"Kevennytä koria", "no car", TyostonTila::Mahdoton},  // a car bought later would wipe it
      {"Asennuta teho lastu", "40mm 1-k", TyostonTila::Mahdoton},
      {"Asennuta teho lastu", "", TyostonTila::Avoin},
      {"Teetä lukkoperä", "front-wheel drive", TyostonTila::Mahdoton},
      {"Hukkaportin säätö", "no turbo", TyostonTila::Mahdoton},
      {"Moottorin tasapainotus", "no engine", TyostonTila::Mahdoton},
      {"Kannen avarrus", "no head", TyostonTila::Mahdoton},
      {"Kannen avarrus", "done", TyostonTila::Tehty},
  };
  for (const Tapaus& c : tapaukset) {
    // A fresh baseline per case keeps one case's change from leaking into the next.
    Pelitilanne t = takavetoinen();
    const std::string_view m = c.muutos;
    // "bare car" empties every part slot but keeps the picture, and body lightening stays open;
    // "no car" also clears the picture, which makes it impossible.
    if (m == "bare car") t.Osa = {};
    if (m == "no car") {
      t.AutoKuva = {};
      t.Osa = {};
    }
    if (m == "40mm 1-k") t.Osa[luokka::Kaasutin] = "40mm 1-k";
    if (m == "front-wheel drive") t.Osa[luokka::Perä] = "";
    if (m == "no turbo") t.Osa[luokka::Turbo] = "";
    if (m == "no engine") t.Osa[luokka::Moottori] = "";
    if (m == "no head") t.Osa[luokka::Kansi] = "";
    if (m == "done") t.Tyostetty[tyosto::KannenAvarrus] = true;
    EXPECT_EQ(tyostonTila(t, toimi(c.nimi)), c.tila) << c.nimi << " / " << c.muutos;
  }
}

TEST(Tyosto, BuyingTakesThePriceOnceAndNeedsTheMoney) {
  Pelitilanne t = takavetoinen();
  const Tyosto& kori = toimi("Kevennytä koria");
  // 4999 is one below the price, so the call answers EiVaraa and leaves the flag unset.
  t.Raha = 4999;
  EXPECT_EQ(tyosta(t, kori), TyostonTulos::EiVaraa);
  EXPECT_FALSE(t.Tyostetty[tyosto::KevennytaKoria]);
  t.Raha = 5000;  // exactly the price is enough
  EXPECT_EQ(tyosta(t, kori), TyostonTulos::Tehty);
  EXPECT_EQ(t.Raha, 0);
  EXPECT_TRUE(t.Tyostetty[tyosto::KevennytaKoria]);
  t.Raha = 9000;
  // A second purchase answers JoTehty and leaves the 9000 untouched, so the price is taken only
  // once.
  EXPECT_EQ(tyosta(t, kori), TyostonTulos::JoTehty);
  EXPECT_EQ(t.Raha, 9000);
}

TEST(Tyosto, PanelTexts) {
  const auto mahdoton = mahdotonRivit();
  ASSERT_EQ(mahdoton.size(), 6u);
  EXPECT_EQ(mahdoton[4].teksti, "Ei sinulle ole edes osaa");
  EXPECT_EQ(mahdoton[4].sarake, 5);
  EXPECT_EQ(mahdoton[5].teksti, "mitä työstää!");
  EXPECT_EQ(mahdoton[5].sarake, 8);
  EXPECT_EQ(tulosRivit(TyostonTulos::JoTehty).back().sarake, 13);
  EXPECT_EQ(tulosRivit(TyostonTulos::Tehty).back().teksti, "Työstit kyseisen osan.");
  // Kartaani and vauhtipyörä differ only in their first line.
  auto kartaani = toimi("Kevennytä kartaani").kuvaus, vauhti = toimi("Kevennytä vauhtipyörä").kuvaus;
  EXPECT_EQ(vauhti[0], "Vauhtipyörän kevennys parantaa");
  // With the first line dropped from both descriptions, the remaining lines must compare equal.
  kartaani.erase(kartaani.begin());
  vauhti.erase(vauhti.begin());
  EXPECT_EQ(kartaani, vauhti);
}

}  // namespace
