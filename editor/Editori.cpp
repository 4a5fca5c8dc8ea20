/*
 * Drives the car editor form. The constructor places every control, gives the sliders their
 * starting steps and then attaches handlers. Each handler writes the edited value into the car
 * being built (a_) and updates the labels that show it. On load, käynnistä fills the lists and
 * starts a 500 ms timer that keeps the price label current. teeAuto validates a_ and writes the
 * car's picture and data file. lataaAuto reads a car back and sets every control from it. lataa_
 * and a second assignment of a_ keep slider handlers from overwriting the loaded values.
 */
#include "editor/Editori.h"

#include <algorithm>
#include <cstdlib>

#include "common/CarFiles.h"
#include "common/Guard.h"
#include "common/Kansiot.h"
#include "platform/files.h"

using namespace forms;

namespace editori {

namespace {

// The help text that ohje puts into the Info box when it is clicked.
constexpr const char* Ohjeteksti =
    "Aloita editorin käyttö valitsemalla vasemmalta kansion joka sisältää kuvan/kuvia. Kuvien "
    "tulee olla oikean kokoisia sekä .jpg/.gif/.bmp Tämän jälkeen valitse autolle tarkemmat "
    "tiedot, eli painon valmistusmaan voimansiirron ym. Seuraavaksi voit alkaa muokkaan osia. "
    "Valitse vasemmalta autosi maksimiosan ja osalistasta aina kiinnitysosan. Esim valitset "
    "moottorivalikosta 10/43 suhteen moottorin, mutta asennat paikoilleen vain 1.6 s-4:n. Tämän "
    "ansiosta autosi hinta ei tule liian suureksi, mutta viritysmahdollistuutta on. Tee sama "
    "jokaiselle osalle, paitsi perälle, jos autosi on etuvetoinen. Kannattaa varoa ettei auton "
    "hinta kasva liian suureksi. Kun autolle on annettu kaikki tiedot sekä kummatkin nimet voit "
    "painaa Tee auto nappia, jonka jälkeen autosi siirtyy Pelvanto2 pelin autokauppaan. Jos "
    "huomaat jälkeenpäin että autoosi jäi virheitä, niin voit avata editorilla auton kaupasta, "
    "korjata puutteet ja korvata näin virheellisen auton tiedot.";

// File patterns that täytäKansiot uses to decide which files are listed as pictures.
constexpr const char* KuvaKuviot[] = {"*.jpg", "*.bmp", "*.gif"};
constexpr Color Keltainen = rgb(255, 255, 160);

// Adds a control of type T under the given name and index, sets its geometry and a 9-point font,
// and returns the form's reference to it.
template <class T>
T& ohjain(Form& f, std::string nimi, double x, double y, double w, double h, int index = -1) {
  auto& c = f.add<T>(std::move(nimi), index);
  c.move(x, y, w, h);
  c.font = Font{"Arial", 9, false};
  return c;
}

// Adds a bold label with the given caption, point size and colour.
Label& teksti(Form& f, std::string nimi, double x, double y, double w, double h,
              std::string_view t = {}, double pt = 9, Color vari = colors::White) {
  auto& l = ohjain<Label>(f, std::move(nimi), x, y, w, h);
  l.caption = t;
  l.font.points = pt;
  l.font.bold = true;
  l.foreColor = vari;
  return l;
}

// Sliders are 24 high and step by 1 on a large change.
Slider& liukusäädin(Form& f, std::string nimi, double x, double y, double w, int min, int max,
                    int index = -1) {
  auto& s = ohjain<Slider>(f, std::move(nimi), x, y, w, 24, index);
  s.min = min;
  s.max = max;
  s.largeChange = 1;
  return s;
}

// The step of a slider nearest to a value.
int lähinAskel(const std::vector<int>& askeleet, int arvo) {
  // Returns an index, not a value. Because only a strictly closer step replaces the best, ties
  // keep the earlier step. For steps {800, 1000, 1200} and value 1100, the answer is 1. An empty
  // list returns 0.
  int paras = 0;
  for (std::size_t i = 0; i < askeleet.size(); ++i)
    if (std::abs(askeleet[i] - arvo) < std::abs(askeleet[paras] - arvo)) paras = static_cast<int>(i);
  return paras;
}

}  // namespace

Editori::Editori()
    : Form("Editori"),
      Asema(ohjain<ComboBox>(*this, "Asema", 10, 10, 190, 24)),
      Dir(ohjain<ListBox>(*this, "Dir", 10, 38, 190, 120)),
      File(ohjain<ListBox>(*this, "File", 10, 162, 190, 120)),
      kuva(ohjain<PictureBox>(*this, "kuva", 230, 10, 140, 100)),
      Tyhjä(ohjain<PictureBox>(*this, "Tyhjä", 230, 10, 60, 40)),
      paino(teksti(*this, "paino", 300, 118, 90, 20, "1000")),
      PainoSlider(liukusäädin(*this, "PainoSlider", 210, 138, 180, 0, 10)),
      Vuosi(ohjain<TextBox>(*this, "Vuosi", 300, 166, 60, 22)),
      VuosiSlider(liukusäädin(*this, "VuosiSlider", 210, 190, 180, 0, 11)),
      Akseli(teksti(*this, "Akseli", 300, 218, 90, 20, "Takaveto")),
      AkseliSlider(liukusäädin(*this, "AkseliSlider", 210, 238, 180, 1, 2)),
      Maa(teksti(*this, "Maa", 300, 266, 90, 20)),
      Maat(ohjain<ComboBox>(*this, "Maat", 210, 288, 180, 24)),
      Nimi(ohjain<TextBox>(*this, "Nimi", 210, 334, 180, 22)),
      Savename(ohjain<TextBox>(*this, "Savename", 210, 378, 180, 22)),
      SäädötOtsikko(teksti(*this, "SäädötOtsikko", 210, 408, 60, 20, "Säädöt")),
      Säädöt(ohjain<ComboBox>(*this, "Säädöt", 270, 406, 120, 24)),
      Hinta(teksti(*this, "Hinta", 270, 440, 120, 26, "0", 14, Keltainen)),
      Autot(ohjain<FileList>(*this, "Autot", 10, 306, 190, 124)),
      Poista(ohjain<Button>(*this, "Poista", 10, 436, 190, 26)),
      TeeAuto(ohjain<Button>(*this, "TeeAuto", 10, 466, 190, 30)),
      Info(teksti(*this, "Info", 10, 502, 780, 96, {}, 9, Keltainen)),
      suhde(teksti(*this, "suhde", 410, 378, 120, 20)),
      Osat(ohjain<ListBox>(*this, "Osat", 540, 378, 250, 120)),
      HintaAjastin(add<Timer>("HintaAjastin")) {
  // The starting values below are set before any handler is attached, so setting them runs none of
  // the change handlers.
  scaleMode = ScaleMode::Pixels;
  move(0, 0, 12000, 9000);
  backColor = colors::Black;
  caption = "Pelvanto2 autoeditori";
  teksti(*this, "Label1", 210, 118, 90, 20, "Paino (kg)");
  teksti(*this, "Label2", 210, 168, 90, 20, "Vuosi");
  teksti(*this, "Label3", 210, 218, 90, 20, "Veto");
  teksti(*this, "Label4", 210, 266, 90, 20, "Maa");
  teksti(*this, "Label5", 210, 316, 180, 18, "Auton nimi");
  teksti(*this, "Label6", 210, 360, 180, 18, "Tallennusnimi");
  teksti(*this, "Label7", 210, 442, 60, 20, "Hinta");
  teksti(*this, "Label8", 10, 288, 190, 18, "Autot");
  Poista.caption = "Poista auto";
  TeeAuto.caption = "Tee auto";
  TeeAuto.font.bold = true;
  kuva.backColor = rgb(40, 40, 40);
  kuva.border = true;
  Tyhjä.visible = false;
  Info.wordWrap = true;
  Info.border = true;
  // Drive, folder, picture and part names are shown as they are in every language.
  Asema.textAsIs = Dir.textAsIs = File.textAsIs = Osat.textAsIs = true;
  Autot.path = "Autot";
  Autot.pattern = "*.car";
  Vuosi.setText("1990");
  Nimi.setText("Auto 2.0l sport");
  Savename.setText("Auto");
  PainoSlider.setValue(5);
  VuosiSlider.setValue(8);
  AkseliSlider.setValue(1);
  // The part rows are built here, so raja and osa exist before asetaVihjeet attaches hints to
  // them.
  rakennaRivit();

  PainoSlider.onChange = [this] { painoMuuttui(); };
  VuosiSlider.onChange = [this] {
    // Writes the slider step's year into the box. That change in turn runs the box's own handler,
    // which stores the text in a_.
    Vuosi.setText(std::to_string(vuosiAskeleet[static_cast<std::size_t>(VuosiSlider.value())]));
  };
  Vuosi.onChange = [this] { vuosiMuuttui(); };
  AkseliSlider.onChange = [this] { vetoMuuttui(); };
  // The country is taken when the list is clicked, so a_.maa always holds an entry from the list.
  Maat.onClick = [this] {
    a_.maa = Maat.text();
    Maa.caption = a_.maa;
  };
  Nimi.onChange = [this] { a_.nimi = Nimi.text(); };
  Savename.onChange = [this] { a_.savename = Savename.text(); };
  Säädöt.onClick = [this] { esiasetus(Säädöt.listIndex()); };
  Osat.onClick = [this] { osaValittu(Osat.listIndex()); };
  Asema.onClick = [this] { valitseAsema(Asema.listIndex()); };
  Dir.onClick = [this] { valitseKansio(Dir.listIndex()); };
  File.onClick = [this] { valitseKuva(File.listIndex()); };
  Autot.onClick = [this] { lataaAuto(Autot.listIndex()); };
  Poista.onClick = [this] { poistaAuto(); };
  TeeAuto.onClick = [this] { teeAuto(); };
  Info.onClick = [this] { ohje(); };
  HintaAjastin.onTimer = [this] { päivitäHinta(); };
  asetaVihjeet();
  // List filling and the price timer wait until the form loads.
  onLoad = [this] { käynnistä(); };
}

// Builds one row per part class, 25 pixels apart. Each row has a name label, a limit slider from 1
// to the class's editor maximum, and a label for the attached part whose tag holds the chosen
// part's index.
void Editori::rakennaRivit() {
  teksti(*this, "RajaOtsikko", 410, 4, 200, 18, "Maksimiosat");
  teksti(*this, "OsaOtsikko", 620, 4, 170, 18, "Kiinni olevat osat");
  for (int k = 0; k < OsaLuokkia; ++k) {
    const double y = 24 + k * 25;
    auto& rivi = ohjain<Label>(*this, "Rivi", 410, y + 2, 80, 20, k);
    rivi.caption = rivinimet[k];
    rivi.font.bold = true;
    rivi.foreColor = colors::White;
    raja[k] = &liukusäädin(*this, "raja", 490, y, 125, 1, osaLuokat[k].editoriMax, k);
    raja[k]->setValue(1);
    osa[k] = &teksti(*this, "osa" + std::to_string(k), 620, y + 2, 170, 20, {}, 9, Keltainen);
    osa[k]->tag = "0";
    raja[k]->onChange = [this, k] { rajaMuuttui(k); };
    // Only classes that may be empty get a click that removes their part.
    if (voiOllaTyhjä(k)) osa[k]->onClick = [this, k] { tyhjennäOsa(k); };
  }
}

void Editori::asetaVihjeet() {
  // Each hint is a pointer to a string literal, so the captured text lives as long as the program.
  auto vihjeeksi = [this](Control& c, const char* t) {
    c.onMouseMove = [this, t](int, int, double, double) { vihje(t); };
  };
  vihjeeksi(kuva, "Editoitavan autosi kuva");
  vihjeeksi(Nimi, "Tarkemmat tiedot autosta, esim jos Gti jne.");
  for (Control* c : std::initializer_list<Control*>{&paino, &PainoSlider, &Vuosi, &VuosiSlider,
                                                    &Akseli, &AkseliSlider, &Maa, &Maat})
    vihjeeksi(*c, "Tarkemmat tiedot, esim maa, paino, ym..");
  vihjeeksi(Asema, "Aseman ja kansioiden valinta");
  vihjeeksi(Dir, "Aseman ja kansioiden valinta");
  vihjeeksi(Poista, "Poistaa valitun auton listasta");
  vihjeeksi(SäädötOtsikko, "Voit asettaa autolle valmiita säätöjä");
  vihjeeksi(Säädöt, "Voit asettaa autolle valmiita säätöjä");
  vihjeeksi(Autot, "Lataa valmiin auton tiedot");
  vihjeeksi(TeeAuto, "Tämä tekee autosi Pelvanto2 autokauppaan");
  vihjeeksi(Info, "Paina hiiren nappia lisätietoja halutessa");
  vihjeeksi(Savename, "Autosi tallennusnimi");
  vihjeeksi(Osat, "Valitse kiinnitettävä osa autollesi");
  vihjeeksi(File, "Tästä voit valita auton mitä editoit");
  vihjeeksi(suhde, "Voit valita maximi osat autollesi");
  vihjeeksi(Hinta, "Autosi hinta kyseisillä osilla");
  for (int k = 0; k < OsaLuokkia; ++k) {
    vihjeeksi(*raja[k], "Voit valita maximi osat autollesi");
    vihjeeksi(*osa[k], "Autossa kiinni olevat osat");
  }
  // Moving over the form itself, outside any control, clears the hint.
  onMouseMove = [this](int, int, double, double) { vihje(""); };
}

void Editori::käynnistä() {
  Guard g;
  // Each loading step runs under Guard, so a picture that fails to load does not stop the rest of
  // startup.
  g.step([&] { picture = LoadPicture("kuvat\\edit.jpg"); });
  g.step([&] { Tyhjä.picture = LoadPicture("kuvat\\napit\\tyhjä.bmp"); });
  // If the blank picture could not be loaded, a plain grey 53×40 picture is used, so kuva and
  // rejected pictures always have something to show.
  if (Tyhjä.picture.empty()) Tyhjä.picture = Picture::filled(53, 40, rgb(90, 90, 90));
  kuva.picture = Tyhjä.picture;
  päivitäAutot();
  for (const auto& e : esiasetukset) Säädöt.addItem(e.nimi);
  for (const auto& m : maat) Maat.addItem(m);
  // The drive list offers the install folder, the root and the home folder when HOME is set.
  Asema.addItem(files::installDir().string());
  Asema.addItem("/");
  if (const char* koti = std::getenv("HOME")) Asema.addItem(koti);
  Asema.setListIndex(0);
  HintaAjastin.setInterval(500);
  // Runs once right away, so the price appears without waiting for the first timer tick.
  päivitäHinta();
}

void Editori::päivitäAutot() {
  Guard g;
  Autot.clear();
  g.step([&] { Autot.refresh(); });
}

// ---- the limits and the parts ------------------------------------------------------

void Editori::rajaMuuttui(int k) {
  // Stores the new limit and shows it as "value/max". It then refills the part list with the parts
  // allowed under that limit.
  a_.raja[k] = raja[k]->value();
  suhde.caption = std::to_string(raja[k]->value()) + "/" + std::to_string(raja[k]->max);
  Osat.clear();
  for (const auto& nimi : lueLuettelo(k, raja[k]->value())) Osat.addItem(nimi);
  // Optional classes also offer the no-part entry at the end of the list.
  if (voiOllaTyhjä(k)) Osat.addItem(EiMitään);
  // Marks which class the list now belongs to, so osaValittu can look the class up from the tag.
  Osat.tag = luokkaAvaimet[k];
  App::get().invalidate();
}

void Editori::näytäOsa(int k) {
  osa[k]->caption = a_.osa[k];
  osa[k]->tag = std::to_string(a_.tag[k]);
  App::get().invalidate();
}

void Editori::osaValittu(int rivi) {
  if (rivi < 0) return;
  // Finds the class by the list's tag. If the tag matches no class key, the index equals the key
  // count and the click is ignored.
  const auto k = std::find(luokkaAvaimet.begin(), luokkaAvaimet.end(), Osat.tag) - luokkaAvaimet.begin();
  if (k >= OsaLuokkia) return;
  // Attaches the clicked row's part to that class in a_, then updates the row's label and tag.
  kiinnitä(a_, static_cast<int>(k), rivi, Osat.list(rivi));
  näytäOsa(static_cast<int>(k));
}

void Editori::tyhjennäOsa(int k) {
  // Row -1 with an empty name removes the class's part.
  kiinnitä(a_, k, -1, {});
  näytäOsa(k);
}

void Editori::esiasetus(int rivi) {
  if (rivi < 0) return;
  const auto& rajat = esiasetukset[static_cast<std::size_t>(rivi)].rajat;
  for (int k = 0; k < OsaLuokkia; ++k) {
    // A front-wheel-drive body keeps its rear axle at 1 whatever the preset says.
    const int arvo = (k == luokka::Perä && a_.etuveto) ? 1 : rajat[k];
    if (raja[k]->value() == arvo)
      rajaMuuttui(k);  // as if moved by hand, also when it stays
    else
      raja[k]->setValue(arvo);
  }
}

// ---- the body --------------------------------------------------------------------------

void Editori::painoMuuttui() {
  // While a car is loading, the slider is only moved to the nearest step. Skipping here keeps the
  // car's exact weight in a_ and in the label.
  if (lataa_) return;
  a_.paino = painoAskeleet[static_cast<std::size_t>(PainoSlider.value())];
  paino.caption = std::to_string(a_.paino);
}

void Editori::vuosiMuuttui() { a_.vuosi = Vuosi.text(); }

void Editori::vetoMuuttui() {
  const bool etu = AkseliSlider.value() == 2;
  Akseli.caption = etu ? "Etuveto" : "Takaveto";
  if (etu) {
    // This sets the rear limit to 1 and, through its handler, fills the part list with rear parts.
    // The list is cleared again below, once the drive is front.
    raja[luokka::Perä]->setValue(1);
    asetaVeto(a_, true);
    näytäOsa(luokka::Perä);
    Osat.clear();
  } else {
    asetaVeto(a_, false);
  }
  // The rear limit can only be changed on rear-wheel drive.
  raja[luokka::Perä]->enabled = !etu;
  App::get().invalidate();
}

void Editori::päivitäHinta() {
  // Compares first, so the 500 ms timer only asks for a repaint when the price has actually
  // changed.
  const std::string uusi = std::to_string(hinta(a_));
  if (Hinta.caption == uusi) return;
  Hinta.caption = uusi;
  App::get().invalidate();
}

// ---- the picture ---------------------------------------------------------------------------

void Editori::täytäKansiot() {
  Dir.clear();
  File.clear();
  Guard g;
  g.step([&] {
    const std::filesystem::path polku(kansio_);
    // A bare root such as "/" has no relative part, so it gets no ".." entry.
    if (polku.has_relative_path()) Dir.addItem("..");
    for (const auto& n : kansiot::alikansiot(polku)) Dir.addItem(n);
    std::vector<std::string> kuvat;
    std::error_code ec;
    // The error_code forms stop a missing or unreadable folder from throwing. The loop then lists
    // nothing.
    for (const auto& e : std::filesystem::directory_iterator(polku, ec)) {
      const std::string n = e.path().filename().string();
      if (!e.is_regular_file(ec)) continue;
      for (const char* kuvio : KuvaKuviot)
        if (files::matchesPattern(n, kuvio)) kuvat.push_back(n);
    }
    // Sorted with case folded, so names differing only in case sort next to each other.
    std::sort(kuvat.begin(), kuvat.end(), [](const std::string& a, const std::string& b) {
      return files::foldCase(a) < files::foldCase(b);
    });
    for (const auto& n : kuvat) File.addItem(n);
  });
  App::get().invalidate();
}

void Editori::valitseAsema(int rivi) {
  if (rivi < 0) return;
  kansio_ = Asema.list(rivi);
  täytäKansiot();
}

void Editori::valitseKansio(int rivi) {
  if (rivi < 0) return;
  const std::filesystem::path nyt(kansio_);
  const std::string nimi = Dir.list(rivi);
  // ".." moves to the parent folder. Any other entry is appended to the current folder.
  kansio_ = (nimi == ".." ? nyt.parent_path() : nyt / nimi).string();
  täytäKansiot();
}

void Editori::valitseKuva(int rivi) {
  if (rivi < 0) return;
  Guard g;
  g.step([&] {
    Picture p = Picture::load(std::filesystem::path(kansio_) / File.list(rivi));
    // An oversized picture is refused with a message, and the blank picture is shown in its place.
    if (liianSuuriKuva(p.width(), p.height())) {
      MsgBox("Ladattava kuvatiedosto on liian suuri editorille sekä peliin.");
      kuva.picture = Tyhjä.picture;
    } else {
      kuva.picture = p;
    }
  });
  App::get().invalidate();
}

// ---- the car files ----------------------------------------------------------------------------

bool Editori::teeAuto() {
  // A returned reason means the car is not valid. It is shown and nothing is written.
  if (auto syy = tarkista(a_)) {
    MsgBox(*syy);
    return false;
  }
  Guard g;
  // The picture is saved first and the car list refreshed. The data file is only written if the
  // save succeeded.
  bool ok = g.step([&] { kuva.picture.save(files::resolve(autonKuvaPolku(a_.savename))); });
  päivitäAutot();
  ok = ok && g.step([&] { kirjoitaAutoTiedot(a_.savename, autoTiedoiksi(a_)); });
  päivitäHinta();
  if (ok) MsgBox(tehtyViesti(a_), mb::Information);
  return ok;
}

void Editori::lataaAuto(int rivi) {
  if (rivi < 0) return;
  const std::string tiedosto = Autot.list(rivi);
  Guard g;
  // The picture and its data file share a base name, and the data file adds ".nfo".
  g.step([&] { kuva.picture = Picture::load(files::resolve("Autot\\" + tiedosto)); });
  AutoTiedot t;
  g.step([&] { t = lueAutoTiedotTiedostosta(files::resolve("Autot\\" + tiedosto + ".nfo"), g); });
  const EditoriAuto ladattu =
      autoTiedoista(t, tiedosto, [](int k, int n) { return lueLuettelo(k, n); });

  // Setting the controls below runs their handlers. lataa_ keeps the weight handler out, and
  // assigning a_ first lets the other handlers work on the loaded car.
  lataa_ = true;
  a_ = ladattu;
  Maa.caption = ladattu.maa;
  Maat.setText(ladattu.maa);
  // The slider to the step nearest the car's year first: its change writes
  // the step's year into the box, which then takes the car's own.
  VuosiSlider.setValue(lähinAskel(vuosiAskeleet, vuosiluku(ladattu.vuosi)));
  Vuosi.setText(ladattu.vuosi);
  Säädöt.setListIndex(-1);  // the car's limits are its own, no preset's
  Nimi.setText(ladattu.nimi);
  paino.caption = std::to_string(ladattu.paino);
  PainoSlider.setValue(lähinAskel(painoAskeleet, ladattu.paino));
  Savename.setText(ladattu.savename);
  // Switching to front drive here runs vetoMuuttui, which calls asetaVeto on a_. Each limit slider
  // then writes its value into a_.raja.
  AkseliSlider.setValue(ladattu.etuveto ? 2 : 1);
  for (int k = 0; k < OsaLuokkia; ++k) raja[k]->setValue(ladattu.raja[k]);
  // Assigned again because the handlers run above may have changed a_. This assignment makes the
  // loaded car win.
  a_ = ladattu;
  lataa_ = false;
  // Shows the loaded parts. The part list is then cleared, since the last limit handler left a
  // class's list in it.
  for (int k = 0; k < OsaLuokkia; ++k) näytäOsa(k);
  Osat.clear();
  päivitäHinta();
}

void Editori::poistaAuto() {
  if (Autot.listIndex() < 0) return;
  const std::string tiedosto = Autot.list(Autot.listIndex());
  Guard g;
  // Each removal is a separate step. The second runs whatever the first returned.
  g.step([&] { std::filesystem::remove(files::resolve("Autot\\" + tiedosto)); });
  g.step([&] { std::filesystem::remove(files::resolve("Autot\\" + tiedosto + ".nfo")); });
  päivitäAutot();
}

// The help is eight lines of the box's width: in the hints' 9 points it
// would run out of the box, so it is set a point smaller.
constexpr int OhjeenKoko = 8, VihjeenKoko = 9;

// The help stays until the pointer moves over a control or the form, whose hint replaces it and
// resets the point size.
void Editori::ohje() {
  Info.caption = Ohjeteksti;
  Info.font.points = OhjeenKoko;
  App::get().invalidate();
}

void Editori::vihje(const char* teksti_) {
  // Returning on the same text avoids a repaint on every mouse move over one control.
  if (Info.caption == teksti_) return;
  Info.caption = teksti_;
  Info.font.points = VihjeenKoko;
  App::get().invalidate();
}

}  // namespace editori
