/*
 * Builds the display panel and its test window on top of the shared `Arvot`, which is held by
 * reference and must outlive the panel. `täytäListat` fills the three list boxes from the display
 * list files. A click on an entry parses it with the `Asetustiedosto` helpers, writes the result
 * into `Arvot`, and `näytä` copies the values back into the labels. The panel owns one
 * `TestiRuutu`: `testaa` builds a mode from the desktop and the chosen values, and the test window
 * applies it, counts down once a second, then restores the earlier mode and shows the panel again.
 */
#include "settings/NayttoAsetukset.h"

#include "settings/Ohjaimet.h"

using namespace forms;

namespace asetukset {

namespace {

// Relative paths, used as they stand; `täytäListat` reads each through `lueNäyttölista`.
constexpr const char* Tarkkuudet = "Data\\NäytönTarkkuus.txt";
constexpr const char* Herzit_ = "Data\\NäytönHerzit.txt";
constexpr const char* Värit_ = "Data\\NäytönVärit.txt";

// Shown only when `TestiRuutu::aloita` reports that the display refused the mode.
constexpr const char* TestiVirhe =
    "Näytönohjaimesi, monitorisi tai muu vastaava ei pysty tukemaan kyseisiä asetuksia. Muuta "
    "asetukset toimiviksi, tai valitse pelin oletustasot.\n\nVian syy : Värimäärä jota yrität "
    "ottaa käyttöön on aika harvinainen, yritä vaihtaa värit eri bittitasoon.";

// The title label is named `nimi` + "Otsikko" and sits at y 20, above the list at y 42; the three
// lists differ only in x.
ListBox& lista(Form& f, const char* nimi, double x, const char* otsikko) {
  teksti(f, std::string(nimi) + "Otsikko", x, 20, 150, 20, otsikko, 9);
  auto& l = ohjain<ListBox>(f, nimi, x, 42, 130, 190);
  l.textAsIs = true;  // the display lists' entries, as their files hold them
  return l;
}

}  // namespace

// Starts from the current mode so that fields not chosen keep their values: a desktop of
// 1920x1080, 32 bits, 60 Hz with ResoPäällä 1, 800x600, syvyys 0 and virkistys 75 gives 800x600,
// 32 bits, 75 Hz. The size is taken only when the switch is exactly 1.
display::Mode testitila(const Arvot& a, const display::Mode& nyt) {
  display::Mode m = nyt;
  if (a.ResoPäällä == 1) {
    m.width = a.ResX;
    m.height = a.ResY;
  }
  if (a.syvyys != 0) m.bitsPerPixel = a.syvyys;
  if (a.virkistys != 0) m.refresh = a.virkistys;
  return m;
}

// `testi_` is made last and keeps a reference to this panel, which it shows again when its test
// ends.
NäyttöAsetukset::NäyttöAsetukset(Arvot& arvot)
    : Form("NäyttöAsetukset"),
      reso(lista(*this, "reso", 20, "Tarkkuus")),
      Herzit(lista(*this, "Herzit", 165, "Virkistystaajuus")),
      Värit(lista(*this, "Värit", 310, "Värit")),
      ResX(teksti(*this, "ResX", 540, 42, 80, 20)),
      ResY(teksti(*this, "ResY", 540, 64, 80, 20)),
      Hz(teksti(*this, "Hz", 540, 110, 80, 20)),
      Väri(teksti(*this, "Väri", 540, 156, 80, 20)),
      ResTrue(teksti(*this, "ResTrue", 460, 86, 160, 20, {}, 9, rgb(128, 255, 128))),
      HZTrue(teksti(*this, "HZTrue", 460, 132, 160, 20, {}, 9, rgb(128, 255, 128))),
      BitTrue(teksti(*this, "BitTrue", 460, 178, 160, 20, {}, 9, rgb(128, 255, 128))),
      Check5(ohjain<CheckBox>(*this, "Check5", 20, 250, 250, 22, "FullScreen käytössä")),
      scrollataan(ohjain<CheckBox>(*this, "scrollataan", 20, 276, 250, 22,
                                   "Rullataan kuvat ruudulle")),
      Command3(ohjain<Button>(*this, "Command3", 20, 450, 180, 30, "Pelin oletus asetukset")),
      Command2(ohjain<Button>(*this, "Command2", 210, 450, 270, 30,
                              "Testaa näyttöasetusten yhteensopivuutta")),
      Command1(ohjain<Button>(*this, "Command1", 490, 450, 130, 30, "Sulje")),
      Ohje(teksti(*this, "Ohje", 20, 320, 600, 110, {}, 9, rgb(255, 255, 128))),
      a_(arvot),
      testi_(std::make_unique<TestiRuutu>(*this)) {
  paneeli(*this);
  teksti(*this, "Label1", 460, 42, 80, 20, "Leveys :", 9);
  teksti(*this, "Label2", 460, 64, 80, 20, "Korkeus :", 9);
  teksti(*this, "Label3", 460, 110, 80, 20, "Taajuus :", 9);
  teksti(*this, "Label4", 460, 156, 80, 20, "Värit :", 9);
  Ohje.wordWrap = true;
  // Both boxes start checked; this file neither reads nor writes their values in `Arvot`.
  Check5.setValue(1);
  scrollataan.setValue(1);
  // Each handler passes the raw list index; the `valitse` methods return early on -1, which means
  // no selection.
  reso.onClick = [this] { valitseResoluutio(reso.listIndex()); };
  Herzit.onClick = [this] { valitseHz(Herzit.listIndex()); };
  Värit.onClick = [this] { valitseVärit(Värit.listIndex()); };
  Command3.onClick = [this] { oletukset(); };
  Command2.onClick = [this] { testaa(); };
  // Closing only hides the panel; every click has already written its value into `Arvot`.
  Command1.onClick = [this] { hide(); };
}

NäyttöAsetukset::~NäyttöAsetukset() = default;

// Each list is cleared first, so a second call does not duplicate entries. A missing or
// unterminated file leaves only its own list empty, and one message covers all failures.
bool NäyttöAsetukset::täytäListat() {
  bool ehjä = true;
  for (auto [lb, polku] : {std::pair{&reso, Tarkkuudet}, std::pair{&Herzit, Herzit_},
                           std::pair{&Värit, Värit_}}) {
    lb->clear();
    auto rivit = lueNäyttölista(polku);
    if (!rivit) {
      ehjä = false;
      continue;
    }
    for (const auto& r : *rivit) lb->addItem(r);
  }
  if (!ehjä) MsgBox(NäyttölistaVirhe);
  return ehjä;
}

// The numbers are shown even while the resolution switch is off; `ResTrue` is the label that tells
// whether they are used.
void NäyttöAsetukset::näytä() {
  ResX.caption = std::to_string(a_.ResX);
  ResY.caption = std::to_string(a_.ResY);
  Hz.caption = std::to_string(a_.virkistys);
  Väri.caption = std::to_string(a_.syvyys);
  ResTrue.caption = resoTila(a_.ResoPäällä);
  HZTrue.caption = arvoTila(a_.virkistys);
  BitTrue.caption = arvoTila(a_.syvyys);
  App::get().invalidate();
}

void NäyttöAsetukset::valitseResoluutio(int rivi) {
  if (rivi < 0) return;
  // When the entry cannot be split, `a_` is left unchanged, but the labels are still refreshed.
  if (!asetukset::valitseResoluutio(a_, reso.list(rivi))) MsgBox(ResoluutioVirhe);
  näytä();
}

void NäyttöAsetukset::valitseHz(int rivi) {
  if (rivi < 0) return;
  valitseArvo(a_.virkistys, Herzit.list(rivi), SuurinTaajuus);
}

void NäyttöAsetukset::valitseVärit(int rivi) {
  if (rivi < 0) return;
  valitseArvo(a_.syvyys, Värit.list(rivi), SuurinVärisyvyys);
}

// `kohde` refers to a field of `a_`. With ylin 1000, the entry "75" stores 75, the empty entry
// stores 0 (no change), and "2000" leaves the field as it was and shows the message.
void NäyttöAsetukset::valitseArvo(int& kohde, const std::string& teksti, int ylin) {
  if (auto arvo = jaaNäyttöarvo(teksti, ylin)) kohde = *arvo;
  else MsgBox(NäyttöarvoVirhe);
  näytä();
}

void NäyttöAsetukset::oletukset() {
  näyttöOletukset(a_);
  näytä();
}

// When `display::change` refuses the mode, `aloita` has already hidden the test window, so the
// panel is made visible before the message. On success the panel reappears only through
// `TestiRuutu::jatka`.
void NäyttöAsetukset::testaa() {
  if (!testi_->aloita(testitila(a_, display::desktop()))) {
    show();
    MsgBox(TestiVirhe);
  }
}

TestiRuutu::TestiRuutu(NäyttöAsetukset& paneeli)
    : Form("TestiRuutu"),
      Teksti(teksti(*this, "Teksti", 20, 40, 340, 60,
                    "Kyseinen näyttötila on yhteensopiva näytönohjaimen sekä monitorin kanssa. "
                    "Paina Jatka",
                    10)),
      Aika(teksti(*this, "Aika", 20, 110, 340, 30, "8", 16, rgb(255, 64, 64))),
      Jatka(ohjain<Button>(*this, "Jatka", 130, 150, 120, 30, "Jatka")),
      Timer1(add<Timer>("Timer1")),
      paneeli_(paneeli) {
  asetukset::paneeli(*this);
  caption = "Näyttötila yhteensopiva";
  border = true;
  move(0, 0, 380 * 15, 210 * 15);
  Teksti.wordWrap = true;
  Aika.alignment = Align::Center;
  Timer1.onTimer = [this] { askel(); };
  Jatka.onClick = [this] { jatka(); };
}

// The countdown is reset to 8 first, so a repeated test starts again from 8. The timer starts only
// after the mode change succeeds, so a refused mode leaves no timer running.
bool TestiRuutu::aloita(const display::Mode& tila) {
  Aika.caption = "8";
  centre();
  show();
  if (!display::change(tila)) {
    hide();
    return false;
  }
  Timer1.setInterval(1000);
  return true;
}

// The seconds left are read back from the label's own text: "8" becomes 7, and so on. On the
// eighth tick it reaches 0 and `jatka` runs.
void TestiRuutu::askel() {
  const int jäljellä = std::atoi(Aika.caption.c_str()) - 1;
  Aika.caption = std::to_string(jäljellä);
  App::get().invalidate();
  if (jäljellä <= 0) jatka();
}

// The timer is stopped (interval 0) before anything else, so no further tick can call `jatka`
// again. Both the button and the finished countdown end here.
void TestiRuutu::jatka() {
  Timer1.setInterval(0);
  display::restore();
  hide();
  paneeli_.show();
}

}  // namespace asetukset
