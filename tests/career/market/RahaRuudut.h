#pragma once
// A career under way with the hub showing, for the money screens' tests: the
// money screen opened from the hub, its panel pictures and the paper's
// background in place.
#include <gtest/gtest.h>

#include "career/Ruudut.h"
#include "career/market/Rahaasiat.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Pohja.h"
#include "career/menu/Valikko.h"
#include "common/Rnd.h"
#include "tests/support/CareerScreens.h"

struct RahaRuudut : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  ura::Ruudut ruudut{t};
  ura::Rahaasiat& raha = ruudut.ruutu<ura::Rahaasiat>();

  RahaRuudut() {
    for (const char* k : {"kuvat/pankki.jpg", "kuvat/sponsorit.jpg", "kuvat/Lehti2.jpg"}) asennus.kuva(k);
    rng().seed(19);
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    ruudut.pohja().show();
    ruudut.pohja().enabled = false;
    ruudut.valikko().show();
    ruudut.valikko().avaa(6);
  }
  // Runs the money screen's timer until nothing moves any more.
  void perille() {
    for (int i = 0; i < 1000 && raha.liikkuu(); ++i) raha.tick();
    ASSERT_FALSE(raha.liikkuu());
  }
  std::string ilmoitus() { return ruudut.ilmotus().texti1.caption; }
  std::string viimeDialogi() { return forms::dialogLog().empty() ? "" : forms::dialogLog().back().prompt; }
};
