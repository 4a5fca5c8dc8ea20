/*
 * Shows the sound options from the shared Arvot and writes each change back into it at once. The
 * constructor builds the controls and wires their events: check boxes, scroll bars and the Hz box
 * store their value unless näyttää_ is set. The three toggle buttons flip a value and relabel
 * themselves through näytäNapit. näytä fills the controls from Arvot with näyttää_ raised, so the
 * events it sets off store nothing. The mp3 folder is browsed as a design path: selattava_ is the
 * folder Dir lists, and choosing one also sets File, the mp3 count and mp3Kansio_. testaa disables
 * the panel until the sound test calls testiSuljettu.
 */
#include "settings/AaniAsetukset.h"

#include <cstdlib>

#include "common/Guard.h"
#include "common/Kansiot.h"
#include "platform/files.h"
#include "settings/AaniTesti.h"
#include "settings/Ohjaimet.h"

using namespace forms;

namespace asetukset {

namespace {

// The only entry the Asema combo box ever gets.
constexpr const char* Asema0 = "Pelvanto2";

// The parent of a design path ("Musiikki\Vanhat" -> "Musiikki").
std::string ylempi(const std::string& polku) {
  const std::size_t v = polku.find_last_of('\\');
  // A path with no backslash has no parent: "Musiikki" gives "", which is the installation itself.
  return v == std::string::npos ? std::string() : polku.substr(0, v);
}

// Strips every trailing backslash: "Mp3\\" and "Mp3\\\\" both give "Mp3".
std::string ilmanKenoa(std::string kansio) {
  while (!kansio.empty() && kansio.back() == '\\') kansio.pop_back();
  return kansio;
}

}  // namespace

ÄäniAsetukset::ÄäniAsetukset(Arvot& arvot)
    : Form("ÄäniAsetukset"),
      MusaPäällä(ohjain<CheckBox>(*this, "MusaPäällä", 20, 20, 200, 22, "Musiikki päällä")),
      TehostePäällä(ohjain<CheckBox>(*this, "TehostePäällä", 20, 46, 200, 22, "Tehosteet päällä")),
      Stereo(ohjain<CheckBox>(*this, "Stereo", 20, 72, 200, 22, "Stereoääni")),
      Valikkoäänet(ohjain<CheckBox>(*this, "Valikkoäänet", 20, 98, 200, 22, "Valikko äänet")),
      Check1(ohjain<CheckBox>(*this, "Check1", 20, 124, 200, 22, "Dolby Digital 5.1")),
      MusScroll(ohjain<HScrollBar>(*this, "MusScroll", 250, 40, 260, 18)),
      WavScroll(ohjain<HScrollBar>(*this, "WavScroll", 250, 90, 260, 18)),
      MusaV(teksti(*this, "MusaV", 520, 40, 60, 20)),
      TehosteV(teksti(*this, "TehosteV", 520, 90, 60, 20)),
      Hz(ohjain<TextBox>(*this, "Hz", 250, 134, 80, 22)),
      WavBitti(ohjain<Button>(*this, "WavBitti", 520, 134, 50, 24)),
      SoittoLista(ohjain<Button>(*this, "SoittoLista", 250, 180, 110, 26)),
      SoittoTyyli(ohjain<Button>(*this, "SoittoTyyli", 380, 180, 120, 26)),
      Asema(ohjain<ComboBox>(*this, "Asema", 20, 220, 200, 24)),
      Dir(ohjain<ListBox>(*this, "Dir", 20, 250, 200, 130)),
      File(ohjain<FileList>(*this, "File", 235, 250, 200, 130)),
      Mp3Kansio2(teksti(*this, "Mp3Kansio2", 450, 250, 180, 50, {}, 9)),
      Mp3Sisältö(teksti(*this, "Mp3Sisältö", 450, 310, 180, 50, {}, 9)),
      Command1(ohjain<Button>(*this, "Command1", 20, 450, 190, 30, "Testaa äänentoistoa")),
      Command3(ohjain<Button>(*this, "Command3", 220, 450, 220, 30, "Palauta alkuperäis asetukset")),
      Command2(ohjain<Button>(*this, "Command2", 450, 450, 170, 30, "Sulje")),
      Ohje(teksti(*this, "Ohje", 20, 390, 600, 50, {}, 9, rgb(255, 255, 128))),
      a_(arvot),
      testi_(std::make_unique<ÄäniTesti>(*this)) {
  // Labels created here are not kept as members because no code changes them after start-up.
  paneeli(*this);
  teksti(*this, "Label1", 250, 20, 260, 18, "Musiikin voimakkuus", 9);
  teksti(*this, "Label2", 250, 70, 260, 18, "Tehosteiden voimakkuus", 9);
  teksti(*this, "Label3", 250, 116, 100, 18, "Musat HZ", 9);
  teksti(*this, "Label4", 400, 138, 120, 18, "Musiikin Bittitaso :", 9);
  teksti(*this, "Label5", 250, 162, 260, 18, "Soittojärjestys ja musiikki", 9);
  teksti(*this, "Label6", 20, 202, 300, 18, "Mp3 kansio", 9);
  // Both volumes run from 0 to 100, and the large change moves them by ten.
  for (auto* s : {&MusScroll, &WavScroll}) {
    s->min = 0;
    s->max = 100;
    s->largeChange = 10;
  }
  Ohje.wordWrap = true;
  Mp3Kansio2.wordWrap = Mp3Sisältö.wordWrap = true;
  File.pattern = "*.mp3";
  Dir.textAsIs = Asema.textAsIs = true;
  Asema.addItem(Asema0);

  MusaPäällä.onClick = [this] {
    if (!näyttää_) a_.MusaPäällä = MusaPäällä.value;
    MusScroll.enabled = MusaPäällä.value != 0;
  };
  TehostePäällä.onClick = [this] {
    if (!näyttää_) a_.TehostePäällä = TehostePäällä.value;
    WavScroll.enabled = TehostePäällä.value != 0;
  };
  Valikkoäänet.onClick = [this] {
    if (!näyttää_) a_.valikkoäänet = Valikkoäänet.value;
  };
  // The check box shows stereo, but the stored key is mono, so the value is inverted.
  Stereo.onClick = [this] {
    if (!näyttää_) a_.mono = Stereo.value ? 0 : 1;
  };
  MusScroll.onChange = MusScroll.onScroll = [this] {
    MusaV.caption = std::to_string(MusScroll.value());
    if (!näyttää_) a_.musavolume = MusScroll.value();
  };
  WavScroll.onChange = WavScroll.onScroll = [this] {
    TehosteV.caption = std::to_string(WavScroll.value());
    if (!näyttää_) a_.wavevolume = WavScroll.value();
  };
  Hz.onChange = [this] {
    if (!näyttää_) a_.hz = Hz.text();
  };
  // A stored bit8 of 1 shows "16" and 0 shows "8", following the captions set in näytäNapit.
  WavBitti.onClick = [this] {
    a_.bit8 = a_.bit8 ? 0 : 1;
    näytäNapit();
  };
  SoittoLista.onClick = [this] {
    a_.shuffle = a_.shuffle ? 0 : 1;
    näytäNapit();
  };
  SoittoTyyli.onClick = [this] {
    a_.musamuoto = a_.musamuoto ? 0 : 1;
    näytäNapit();
  };
  Asema.onClick = [this] { valitseAsema(Asema.listIndex()); };
  Dir.onClick = [this] { valitseKansio(Dir.listIndex()); };
  Command1.onClick = [this] { testaa(); };
  Command3.onClick = [this] { palautaOletukset(); };
  Command2.onClick = [this] { sulje(); };
}

ÄäniAsetukset::~ÄäniAsetukset() = default;

void ÄäniAsetukset::näytä() {
  näyttää_ = true;
  MusaPäällä.setValue(a_.MusaPäällä ? 1 : 0);
  TehostePäällä.setValue(a_.TehostePäällä ? 1 : 0);
  Valikkoäänet.setValue(a_.valikkoäänet ? 1 : 0);
  Stereo.setValue(a_.mono ? 0 : 1);
  MusScroll.setValue(a_.musavolume);
  WavScroll.setValue(a_.wavevolume);
  MusaV.caption = std::to_string(a_.musavolume);
  TehosteV.caption = std::to_string(a_.wavevolume);
  Hz.setText(a_.hz);
  // The scroll bars follow the stored switches here as well, so they match whether or not setValue
  // raised the click events.
  MusScroll.enabled = a_.MusaPäällä != 0;
  WavScroll.enabled = a_.TehostePäällä != 0;
  näyttää_ = false;
  // Runs after näyttää_ is lowered; it only sets captions and stores nothing.
  näytäNapit();
}

void ÄäniAsetukset::näytäNapit() {
  WavBitti.caption = a_.bit8 ? "16" : "8";
  SoittoLista.caption = a_.shuffle ? "Arvonta" : "Seuraava";
  SoittoTyyli.caption = a_.musamuoto ? "Pelimusiikki" : "Mp3";
  App::get().invalidate();
}

// Check1 is not part of Arvot, so it is reset directly. The mp3 folder goes back to "Mp3\\" after
// näytä has refilled the controls.
void ÄäniAsetukset::palautaOletukset() {
  ääniOletukset(a_);
  Check1.setValue(1);
  näytä();
  valitseMp3Kansio("Mp3\\");
}

void ÄäniAsetukset::valitseMp3Kansio(const std::string& kansio) {
  mp3Kansio_ = kansio;
  Mp3Kansio2.caption = kansio;
  // File wants the folder without its trailing backslash. An empty path lists the installation
  // itself.
  File.path = ilmanKenoa(kansio);
  File.clear();
  // An unreadable folder leaves File empty, so the count below reads 0 and the text says the
  // folder holds no mp3 files.
  try {
    File.refresh();
  } catch (const Fault&) {
    File.clear();
  }
  Mp3Sisältö.caption = mp3Maarateksti(File.listCount());
  // Dir then lists the chosen folder's own subfolders, so browsing and choosing are the same step.
  selattava_ = ilmanKenoa(kansio);
  täytäKansiot();
}

void ÄäniAsetukset::täytäKansiot() {
  Dir.clear();
  std::vector<std::string> nimet;
  // If the folder cannot be listed, Dir keeps only "..", or stays empty at the installation root.
  try {
    nimet = kansiot::alikansiot(files::resolve(selattava_.empty() ? "." : selattava_));
  } catch (const std::exception&) {
  }
  // ".." is offered everywhere except the installation root, where selattava_ is empty.
  if (!selattava_.empty()) Dir.addItem("..");
  for (const auto& n : nimet) Dir.addItem(n);
}

// Only row 0 exists. The check lists the installation folder; if that fails, the user is told and
// the browse position is left unchanged.
void ÄäniAsetukset::valitseAsema(int rivi) {
  if (rivi < 0) return;
  try {
    kansiot::alikansiot(files::installDir());
  } catch (const std::exception&) {
    MsgBox("Valittu asema ei kelvollinen");
    return;
  }
  selattava_.clear();
  täytäKansiot();
}

void ÄäniAsetukset::valitseKansio(int rivi) {
  if (rivi < 0) return;
  const std::string nimi = Dir.list(rivi);
  // From "Musiikki", choosing "Vanhat" gives "Musiikki\\Vanhat", and choosing ".." gives "". The
  // result becomes the mp3 folder with a trailing backslash, or "" at the root.
  const std::string uusi =
      nimi == ".." ? ylempi(selattava_) : (selattava_.empty() ? nimi : selattava_ + "\\" + nimi);
  valitseMp3Kansio(uusi.empty() ? std::string() : uusi + "\\");
}

void ÄäniAsetukset::testaa() {
  // The panel stays disabled until the test form calls testiSuljettu when it closes.
  enabled = false;
  testi_->avaa(a_, mp3Kansio_);
}

void ÄäniAsetukset::testiSuljettu() { enabled = true; }

bool ÄäniAsetukset::sulje() {
  // The warning comes only when the list holds no mp3 files and musamuoto is 0, the "Mp3" kind of
  // music.
  if (File.listCount() == 0 && a_.musamuoto == 0) {
    const int vastaus = MsgBox(
        "Pelissä soitetaan mp3 musiikkia, mutta olet määrittänyt mp3 haku kansion tyhjäksi, joten "
        "musiikkia ei voida soittaa.\n\nHaluatko määrittää mp3 kansion uudestaan ?",
        mb::YesNo, "Tyhjä kansio");
    // "Yes" keeps the panel open so the folder can be chosen again; the caller sees false.
    if (vastaus == answer::Yes) return false;
  }
  testi_->sulje();
  hide();
  return true;
}

}  // namespace asetukset
