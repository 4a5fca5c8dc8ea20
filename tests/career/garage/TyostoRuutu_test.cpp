// The machining workshop and the adjustments screen, driven by their controls.
#include <gtest/gtest.h>

#include "career/Ruudut.h"
#include "career/garage/Saadot.h"
#include "career/garage/Tyosto.h"
#include "career/menu/Ilmotus.h"
#include "career/menu/Pohja.h"
#include "career/menu/Valikko.h"
#include "tests/support/CareerScreens.h"

using namespace forms;
using namespace ura;

namespace {

// Drives the machining workshop and the adjustments screen through one Ruudut, with the base
// screen and menu shown as a player would reach them. Each test gets a fresh career with 10000
// money and a car picture, but no car taken into use. indeksi finds an operation's position in
// tyostot by name so that its button can be clicked. The workshop tests open it from the menu and
// tick its slide by hand; the adjustments tests call ennenAvausta then show, and act through the
// Kohta buttons.
struct TyoRuudut : ::testing::Test {
  UraAsennus asennus;
  Pelitilanne t;
  Ruudut ruudut{t};
  TyoRuudut() {
    aloitaUusiTilanne(t, "Pelaaja", 10000);
    // Only the picture is set, so the car has no parts fitted, which is the bare car the tests
    // expect.
    t.AutoKuva = Kuva::tavuista("BM");
    ruudut.pohja().show();
    ruudut.valikko().show();
  }
  int indeksi(std::string_view nimi) {
    for (std::size_t i = 0; i < tyostot.size(); ++i)
      if (nimi == tyostot[i].nimi) return static_cast<int>(i);
    // -1 when no operation has that name.
    return -1;
  }
};

struct TyostoTest : TyoRuudut {
  Työstö& w = ruudut.ruutu<Työstö>();
  TyostoTest() {
    // Menu entry 2 opens the workshop, as the first test shows.
    ruudut.valikko().avaa(2);
  }
  void valitseJaOdota(std::string_view nimi) {
    App::get().click(*w.Toimi[static_cast<std::size_t>(indeksi(nimi))]);
    // Capped at 100 ticks so a slide that never stops cannot hang the test.
    for (int i = 0; i < 100 && w.Timer1.enabled; ++i) w.liu();
  }
};

TEST_F(TyostoTest, TheHubOpensTheWorkshopWithItsSheetParked) {
  EXPECT_TRUE(w.visible());
  // The info sheet starts parked at 10000 and slides in to 4500.
  EXPECT_EQ(w.Info.left, 10000);
  EXPECT_EQ(w.Kohde_.caption, "Kohteen nimi");
}

TEST_F(TyostoTest, ABareCarCanHaveItsBodyLightenedOnce) {
  App::get().click(*w.Toimi[static_cast<std::size_t>(indeksi("Kevennytä koria"))]);
  // The button waits for the sheet, which slides in tick by tick.
  EXPECT_FALSE(w.Nappi.enabled);
  EXPECT_EQ(w.Kohde_.caption, "Kevennytä koria");
  int tickeja = 0;
  for (; w.Timer1.enabled && tickeja < 100; ++tickeja) w.liu();
  EXPECT_GT(tickeja, 1);
  EXPECT_EQ(w.Info.left, 4500);
  EXPECT_EQ(w.Hinta.caption, "5000");
  ASSERT_TRUE(w.Nappi.enabled);
  App::get().click(w.NappiTeksti);
  // 10000 - 5000 = 5000 left.
  EXPECT_EQ(t.Raha, 5000);
  EXPECT_TRUE(t.Tyostetty[tyosto::KevennytaKoria]);
  // The button goes off after the purchase, so one click buys once.
  EXPECT_FALSE(w.Nappi.enabled);
  // Chosen again: done already, so the button stays off.
  valitseJaOdota("Kevennytä koria");
  EXPECT_FALSE(w.Nappi.enabled);
  EXPECT_EQ(t.Raha, 5000);
}

TEST_F(TyostoTest, AnOperationWithoutItsPartCannotBeBought) {
  // With this carburettor the operation's part is missing, so the button stays off and clicking
  // its text changes nothing.
  t.Osa[luokka::Kaasutin] = "40mm 1-k";
  valitseJaOdota("Asennuta teho lastu");
  EXPECT_FALSE(w.Nappi.enabled);
  App::get().click(w.NappiTeksti);
  EXPECT_EQ(t.Raha, 10000);
  EXPECT_FALSE(t.Tyostetty[tyosto::AsennutaTehoLastu]);
}

TEST_F(TyostoTest, TooLittleMoneyChangesNothing) {
  t.Raha = 1999;
  t.Osa[luokka::Moottori] = "1.6l-s4";
  valitseJaOdota("Moottorin tasapainotus");
  // The button is enabled even though the money is short, so the funds check happens on purchase
  // and not when enabling.
  ASSERT_TRUE(w.Nappi.enabled);
  App::get().click(w.NappiTeksti);
  EXPECT_EQ(t.Raha, 1999);
  EXPECT_FALSE(t.Tyostetty[tyosto::MoottorinTasapainotus]);
}

struct SaadotTest : TyoRuudut {
  Säädöt& s = ruudut.ruutu<Säädöt>();
  SaadotTest() {
    s.ennenAvausta();
    s.show();
  }
};

TEST_F(SaadotTest, RefusalsGoToTheNoticeBox) {
  App::get().click(*s.Kohta[0]);
  EXPECT_TRUE(ruudut.ilmotus().visible());
  // With no engine, choosing ignition only raises the notice and the ignition panel stays hidden.
  EXPECT_EQ(ruudut.ilmotus().texti1.caption, "Sinulla ei ole edes moottoria!");
  EXPECT_FALSE(s.Sytytys.visible);
}

TEST_F(SaadotTest, TenDegreesLateMakesTheEngineMisfire) {
  t.Osa[luokka::Moottori] = "1.6l-s4";
  App::get().click(*s.Kohta[0]);
  ASSERT_TRUE(s.Sytytys.visible);
  for (int i = 0; i < 11; ++i) App::get().click(s.get<Button>("SytytysYlos"));
  EXPECT_EQ(t.Sytytys, 10);
  EXPECT_EQ(s.Asento.caption, "Myöhään");
  EXPECT_EQ(s.Asteet.caption, "10");
  // Ten degrees alone is past what the engine takes smoothly.
  EXPECT_EQ(s.HuonoSäätöz.caption, "Pätkii");
}

TEST_F(SaadotTest, TheRevLimiterNeedsItsMachining) {
  t.Osa[luokka::Moottori] = "1.6l-s4";
  App::get().click(*s.Kohta[0]);
  App::get().click(s.get<Button>("Rajoitin"));
  // Without the machining the limiter button raises RajoitinEste.
  EXPECT_EQ(ruudut.ilmotus().texti1.caption, RajoitinEste);
  ruudut.ilmotus().hide();
  t.Tyostetty[tyosto::PoistaKierrostenRajoitin] = true;
  App::get().click(s.get<Button>("Rajoitin"));
  EXPECT_TRUE(s.Mittari.visible);
  EXPECT_EQ(s.Raja.caption, "6500");
  EXPECT_EQ(t.Rajoitin, 26);
}

TEST_F(SaadotTest, GearboxSliderRangeAndAlustaMessage) {
  t.Osa[luokka::Vaihteisto] = "5-v säädettävä";
  App::get().click(*s.Kohta[3]);
  EXPECT_TRUE(s.LootaSäätö.visible);
  // The range comes from the fitted five-speed adjustable gearbox.
  EXPECT_EQ(s.Välitys.min, -5);
  EXPECT_EQ(s.Välitys.max, 5);
  s.Välitys.setValue(2);
  EXPECT_EQ(t.Vaihteistosäätö, 2);
  // The value shown is the negated slider value: 2 is shown as -2.
  EXPECT_EQ(s.VälitysArvo.caption, "-2");
  // The slider says what it turns and which way is which.
  EXPECT_EQ(s.get<Label>("VälitysOtsikko").caption, "Välitys (vaihteistoarvo)");
  EXPECT_EQ(s.get<Label>("VälitysPitka").caption, "< pidempi");
  EXPECT_EQ(s.get<Label>("VälitysLyhyt").caption, "lyhyempi >");
  s.left = 2270;
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("saadot_valitys")));

  t.Osa[luokka::Alusta] = "Säädettävä alusta";
  App::get().click(*s.Kohta[5]);
  // An adjustable chassis produces exactly one AlustaViesti dialog.
  EXPECT_EQ(dialogeja(AlustaViesti), 1);
}

TEST_F(SaadotTest, BoostStopsAtTheTurbosMaximum) {
  t.Osa[luokka::Turbo] = "1-turbo";
  t.Tyostetty[tyosto::HukkaportinSaato] = true;
  t.Ahtopaine = 0.7f;
  App::get().click(*s.Kohta[4]);
  ASSERT_TRUE(s.Ahtosäätö.visible);
  EXPECT_TRUE(s.näyttö.visible);
  for (int i = 0; i < 10; ++i) App::get().click(s.get<Button>("AhtoYlos"));
  // Ten steps up from 0.7 stop at the turbo's maximum.
  EXPECT_FLOAT_EQ(t.Ahtopaine, t.MaxAhtopaine);
  for (int i = 0; i < 20; ++i) App::get().click(s.get<Button>("AhtoAlas"));
  // Twenty steps down stop at 0.2, the lower bound.
  EXPECT_FLOAT_EQ(t.Ahtopaine, 0.2f);
  EXPECT_EQ(s.Toiminta.caption, "Toiminta 2700 / RPH");
  s.left = 2270;
  ASSERT_TRUE(App::get().saveScreenshot(screenshotPath("saadot_ahto")));
}

TEST_F(SaadotTest, TakaisinHidesTheScreen) {
  // Kohta[7] hides the screen.
  App::get().click(*s.Kohta[7]);
  EXPECT_FALSE(s.visible());
}

}  // namespace
