/*
 * Runs the settings program's main screen: a hover menu on the left, and the right-hand area where
 * one of three panels or the computer information page is shown. All three panels share the form's
 * arvot by reference. On load, käynnistä reads the options file into arvot and then has each panel
 * fill its controls from it. Hovering a menu item enlarges it and names it in Kohde, and moving
 * off restores the sizes. Opening a panel hides the others and the information list. Saving writes
 * arvot and the mp3 folder before ending; closing ends without writing. Either way the sound test
 * is closed first.
 */
#include "settings/Asetukset.h"

#include "common/Guard.h"
#include "common/Ini.h"
#include "common/äänet.h"
#include "platform/audio/audio.h"
#include "settings/AaniAsetukset.h"
#include "settings/AaniTesti.h"
#include "settings/NayttoAsetukset.h"
#include "settings/Ohjaimet.h"
#include "settings/SaatoAsetukset.h"
#include "settings/Tietokone.h"

using namespace forms;

namespace asetukset {

namespace {

// Menu picture geometry in pixels: normal size 80x67 at x 30, enlarged 87x73.
constexpr double KuvaX = 30, KuvaW = 80, KuvaH = 67, IsoW = 87, IsoH = 73;

constexpr const char* ÄäniOhje =
    "Äänentoistossa voit määrää äänen voimakkuutta, stereoääntä, äänen tasoa sekä valita vain "
    "tietyt äänet käyttöön.";
constexpr const char* NäyttöOhje =
    "Huomaa näyttötiloissa tyhjät paikat. Jos valitset tyhjän paikan ei kyseistä tilaa oteta "
    "käyttöön näyttötilan muutoksessa. Jos mikään näyttötila ei tunnu sopivalta, voit muokata "
    "tiloja vapaasti Pelvanto\\Data\\ kansiosta Näytön tarkkuutta, värejä sekä taajuutta.";

// Creates a menu picture inside the left column at height y, drawn stretched to the normal size.
Image& menukuva(Form& f, PictureBox& sarake, const char* nimi, double y, const char* kuva) {
  auto& i = f.add<Image>(nimi);
  i.setContainer(&sarake);
  i.stretch = true;
  i.move(KuvaX, y, KuvaW, KuvaH);
  Guard g;
  g.step([&] { i.picture = LoadPicture(kuva); });
  return i;
}

Label& menuteksti(Form& f, PictureBox& sarake, const char* nimi, double y, const char* teksti_) {
  auto& l = teksti(f, nimi, 10, y, 125, 24, teksti_, 10);
  l.setContainer(&sarake);
  return l;
}

// What Kohde says over each menu control.
const char* kohdeteksti(const Asetukset& a, const Control* c) {
  if (c == &a.Image1) return "Näyttö asetukset";
  if (c == &a.Image2) return "Ääni asetukset";
  if (c == &a.Image3) return "Peli säädöt";
  if (c == &a.Image13) return "Tietokoneesi tiedot";
  if (c == &a.l1) return "Sulje tallentamatta";
  if (c == &a.l2) return "Tallenna ja sulje";
  return "";
}

}  // namespace

Asetukset::Asetukset()
    : Form("Asetukset"),
      Picture1(add<PictureBox>("Picture1")),
      Image1(menukuva(*this, Picture1, "Image1", 70, "kuvat\\napit\\näyttö.jpg")),
      Image2(menukuva(*this, Picture1, "Image2", 160, "kuvat\\napit\\ääni.jpg")),
      Image3(menukuva(*this, Picture1, "Image3", 250, "kuvat\\napit\\peli.jpg")),
      Image13(menukuva(*this, Picture1, "Image13", 340, "kuvat\\napit\\tietokone.jpg")),
      l1(menuteksti(*this, Picture1, "l1", 470, "Sulje")),
      l2(menuteksti(*this, Picture1, "l2", 505, "Tallenna ja sulje")),
      Kohde(teksti(*this, "Kohde", 160, 22, 620, 30, "Valitse kohde", 14)),
      Otsikko(teksti(*this, "Otsikko", 160, 572, 620, 22, "Pelvanto2 asetukset, versio 1.1", 10,
                     rgb(255, 0, 0))),
      Tausta(add<PictureBox>("Tausta")),
      Tiedot(add<ListBox>("Tiedot")),
      ääni_(std::make_unique<ÄäniAsetukset>(arvot)),
      näyttö_(std::make_unique<NäyttöAsetukset>(arvot)),
      säätö_(std::make_unique<SäätöAsetukset>(arvot)) {
  scaleMode = ScaleMode::Pixels;
  move(0, 0, 12000, 9000);
  backColor = colors::Black;
  keyPreview = true;
  Picture1.move(0, 0, 145, 600);
  Picture1.backColor = rgb(16, 16, 24);
  Tausta.move(150, 60, 640, 505);
  Tausta.backColor = colors::Black;
  Tausta.stretch = true;
  Tiedot.move(150, 60, 640, 505);
  Tiedot.font = Font{"Arial", 10, true};
  Tiedot.visible = false;
  // The panels are separate forms placed over Tausta. This form works in pixels, so Tausta's
  // position is multiplied by TwipsPerPixel, e.g. left 150 becomes 150 * TwipsPerPixel.
  for (Form* p : {static_cast<Form*>(ääni_.get()), static_cast<Form*>(näyttö_.get()),
                  static_cast<Form*>(säätö_.get())})
    p->move(Tausta.left * TwipsPerPixel, Tausta.top * TwipsPerPixel,
            Tausta.width * TwipsPerPixel, Tausta.height * TwipsPerPixel);

  for (Control* c : {static_cast<Control*>(&Image1), static_cast<Control*>(&Image2),
                     static_cast<Control*>(&Image3), static_cast<Control*>(&Image13),
                     static_cast<Control*>(&l1), static_cast<Control*>(&l2)})
    c->onMouseMove = [this, c](int, int, double, double) { korosta(c); };
  // Moving over the right-hand area or the bare form clears the heading and restores the sizes.
  Tausta.onMouseMove = onMouseMove = [this](int, int, double, double) { palauta(); };
  // Between the menu pictures the heading stays as it is; only the sizes return.
  Picture1.onMouseMove = [this](int, int, double, double) { palautaKoot(); };
  Image1.onClick = [this] { avaa(näyttö()); };
  Image2.onClick = [this] { avaa(ääni()); };
  Image3.onClick = [this] { avaa(säätö()); };
  Image13.onClick = [this] { näytäTiedot(); };
  l1.onClick = [this] { sulje(); };
  l2.onClick = [this] { tallennaJaSulje(); };
  onKeyDown = [this](int& key, int) {
    if (key == keys::Escape) sulje();
  };
  // The lists and values are filled on load, when the panels already exist.
  onLoad = [this] { käynnistä(); };
}

Asetukset::~Asetukset() = default;

void Asetukset::käynnistä() {
  Guard g;
  g.step([&] { Tausta.picture = LoadPicture("kuvat\\asetukset.jpg"); });
  Tiedot.clear();
  // Lists are filled before the values are read and shown, so the panels' näytä can pick entries
  // from them.
  säätö_->täytäListat();
  näyttö_->täytäListat();
  ääni_->Ohje.caption = ÄäniOhje;
  näyttö_->Ohje.caption = NäyttöOhje;
  g.step([&] { arvot = lueArvot(ini::setupFile()); });
  ääni_->näytä();
  näyttö_->näytä();
  säätö_->näytä();
  // The mp3 folder is kept in its own file. When that file is missing or empty, the sound panel is
  // not given a folder here.
  const std::string kansio = lueMp3Kansio();
  ääni_->Asema.setListIndex(0);
  if (!kansio.empty()) ääni_->valitseMp3Kansio(kansio);
}

void Asetukset::korosta(Control* c) {
  // Sizes are restored first, so only the item under the mouse is ever enlarged.
  palautaKoot();
  if (auto* kuva = dynamic_cast<Image*>(c)) {
    // Grows the picture around its centre: 7 pixels wider and 6 taller, so it moves 3.5 left and 3
    // up.
    kuva->move(kuva->left - (IsoW - KuvaW) / 2, kuva->top - (IsoH - KuvaH) / 2, IsoW, IsoH);
  } else if (auto* l = dynamic_cast<Label*>(c)) {
    l->font.points = 12;
  }
  Kohde.caption = kohdeteksti(*this, c);
  App::get().invalidate();
}

void Asetukset::palautaKoot() {
  for (Image* i : {&Image1, &Image2, &Image3, &Image13})
    if (i->width != KuvaW) i->move(KuvaX, i->top + (IsoH - KuvaH) / 2, KuvaW, KuvaH);
  l1.font.points = l2.font.points = 10;
  App::get().invalidate();
}

void Asetukset::palauta() {
  palautaKoot();
  Kohde.caption.clear();
}

void Asetukset::piilotaPaneelit() {
  for (Form* p : {static_cast<Form*>(ääni_.get()), static_cast<Form*>(näyttö_.get()),
                  static_cast<Form*>(säätö_.get())})
    if (p->visible()) p->hide();
}

void Asetukset::avaa(Form& paneeli) {
  piilotaPaneelit();
  Tiedot.visible = false;
  paneeli.show();
}

void Asetukset::näytäTiedot() {
  piilotaPaneelit();
  // The test may have started the sound, so it is shut down before the probe below.
  ääni_->testi().sulje();
  Tiedot.visible = true;
  Tiedot.clear();
  TietokoneTiedot t = tämäTietokone();
  // A silent start of the library with the panel's values tells whether the
  // sound works; the sound module would explain a failure, this page only says so.
  if (äänet().käynnissä()) äänet().sammutamasiina();
  const ::ÄäniAsetukset s = ääniArvoista(arvot);
  // A start with the panel's rate and flags; the library is freed again right away when the start
  // succeeds.
  t.äänetToimivat = audio::init(1, s.Taajuus, s.aloitusliput());
  if (t.äänetToimivat) audio::free();
  for (const auto& r : tiedotRiveiksi(t)) Tiedot.addItem(r);
  App::get().invalidate();
}

void Asetukset::tallennaJaSulje() {
  Guard g;
  // Each write is its own step, so the mp3 folder is still attempted after the options file.
  g.step([&] { kirjoitaArvot(ini::setupFile(), arvot); });
  g.step([&] { kirjoitaMp3Kansio(ääni_->mp3Kansio()); });
  ääni_->testi().sulje();
  endProgram(0);
}

void Asetukset::sulje() {
  ääni_->testi().sulje();
  endProgram(0);
}

}  // namespace asetukset
