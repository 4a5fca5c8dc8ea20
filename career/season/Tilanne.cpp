#include "career/season/Tilanne.h"

#include <algorithm>
#include <filesystem>

#include "career/Ruudut.h"
#include "career/Ruutuosat.h"
#include "career/KuvaNaytto.h"
#include "career/market/Markkinat.h"
#include "career/market/Myynti.h"
#include "career/menu/Valikko.h"
#include "career/menu/Ilmotus.h"
#include "career/model/Pelitilanne.h"
#include "career/model/SavedGame.h"
#include "career/season/Aloitus.h"
#include "career/season/Rosters.h"
#include "career/season/SaveLoad.h"
#include "career/season/TilanneSaannot.h"
#include "career/season/UusiTilanne.h"
#include "common/Guard.h"
#include "common/äänet.h"
#include "platform/files.h"

using namespace forms;

namespace ura {

namespace {

constexpr double Px = TwipsPerPixel;
// Column 95 of the screen's own small print, five pixels a column: the right
// of the screen, under the preview picture, whatever font the lines take.
constexpr double EsikatseluSarake = 94 * 5 * Px;
constexpr const char* Kansio = "Data\\tilanteet";
// The preview picture's frame, inside the border of Image1.
constexpr Kehys KuvanKehys{402 * Px, 46 * Px, 220 * Px, 112 * Px};

const Color OtsakkeenPohja = rgb(40, 46, 58);

// The name of a list entry: its file name up to the first ".".
std::string tilanteenNimi(const std::string& tiedosto) { return tiedosto.substr(0, tiedosto.find('.')); }

Label& otsake(Form& f, const char* caption, double y) {
  Label& l = teksti(f, "otsake", -1, 24 * Px, y * Px, 220 * Px, 20 * Px, 11, Vaalea, Align::Left);
  l.caption = caption;
  l.opaque = true;
  l.backColor = OtsakkeenPohja;
  return l;
}

}  // namespace

Tilanne::Tilanne(Ruudut& r)
    : Kohde(r, Id),
      File(add<FileList>("File")),
      Tnimi(add<TextBox>("Tnimi")),
      Image1(add<Image>("Image1")),
      Kuva(add<Image>("Kuva")),
      tallenna(nappi(*this, korostukset, "tallenna", "Tallenna tilanteesi", 24 * Px, 470 * Px, 220 * Px,
                     24 * Px, 12, 14, [this] {
                       t.AutoTallennus = false;
                       Tallennus();
                     })),
      avaa(nappi(*this, korostukset, "avaa", "Avaa tilanne", 24 * Px, 500 * Px, 220 * Px, 24 * Px, 12, 14,
                 [this] { lataa(); })),
      Takas(takaisin(*this, korostukset, [this] { hide(); })) {
  otsake(*this, "  Tilanteen nimi:", 30);
  Tnimi.move(24 * Px, 52 * Px, 220 * Px, 24 * Px);
  Tnimi.font = Font{"Arial", 11, true};
  otsake(*this, "  Tilanteet :", 90);
  File.move(24 * Px, 112 * Px, 220 * Px, 340 * Px);
  File.font = Font{"Arial", 10, true};
  File.path = Kansio;
  File.pattern = "*.sav";
  File.onClick = [this] { esikatselu(); };
  Image1.border = true;
  Image1.move(396 * Px, 40 * Px, 232 * Px, 124 * Px);
  Kuva.stretch = true;
  Kuva.move(KuvanKehys.left, KuvanKehys.top, KuvanKehys.width, KuvanKehys.height);
  // The preview is printed on the form in the form's light colour, bold so
  // that it reads over the picture.
  font = Font{"Arial", 8, true};
  onActivate = [this] {
    lataaTaustaJosPuuttuu();
    lueLista();
  };
}

void Tilanne::lueLista() {
  Guard g;
  // A fresh installation may not have the folder yet.
  g.step([&] {
    std::filesystem::create_directories(files::installDir() / "Data" / "tilanteet");
    File.refresh();
  });
}

void Tilanne::avaaAlusta() {
  move((12000 - width) / 2, 0);
  show();
}

void Tilanne::avaaTallista() {
  move(2260, 0, 9755, 9000);
  show();
}

void Tilanne::esikatselu() {
  const std::string nimi = tilanteenNimi(File.text());
  Tnimi.setText(nimi);
  Guard g;
  Esikatselu e = lueEsikatselu(nimi, g);
  if (e.kuva) g.step([&] { naytaKuva(Kuva, *e.kuva, KuvanKehys); });
  cls();
  for (int i = 0; i < 16; ++i) print();
  const std::vector<std::string> rivit = esikatseluRivit(e);
  esikatselunPohja(rivit);
  for (const std::string& rivi : rivit) {
    currentX = EsikatseluSarake;
    print(rivi);
  }
}

// The light print would vanish into the wall of the background: the lines
// get the dark plate the captions on the left have.
void Tilanne::esikatselunPohja(const std::vector<std::string>& rivit) {
  constexpr int Reuna = 6;
  int leveys = 0;
  for (const std::string& rivi : rivit) leveys = std::max(leveys, textWidth(rivi));
  const int x = static_cast<int>(EsikatseluSarake / Px) - Reuna;
  const int y = static_cast<int>(currentY / Px) - Reuna / 2;
  const int korkeus = static_cast<int>(rivit.size() * textHeight() / Px);
  canvas().fillRect(x, y, static_cast<int>(leveys / Px) + 2 * Reuna, korkeus + Reuna, OtsakkeenPohja);
}

bool Tilanne::kysyYlikirjoitus(const std::string& nimi) {
  return MsgBox(ylikirjoitusKysymys(nimi), mb::YesNo | mb::Question, "Tallennus") == answer::Yes;
}

bool Tilanne::Tallennus() {
  if (t.AutoTallennus) Tnimi.setText("AutoSave");
  const std::string nimi = Tnimi.text();
  switch (TallennusEste este = tallennusEste(t, nimi)) {
    case TallennusEste::Ei: break;
    case TallennusEste::NimiPuuttuu:
    case TallennusEste::EiUraa: MsgBox(esteenViesti(este)); return false;
    default: ruudut.ilmotus().Ilmoita(esteenViesti(este)); return false;
  }
  if (!t.AutoTallennus && tallennusOlemassa(nimi) && !kysyYlikirjoitus(nimi)) return false;
  Guard g;
  const bool tallennettu = tallennaTilanne(t, nimi, g) && g.faults() == 0;
  lueLista();
  if (!tallennettu) return false;
  if (!t.AutoTallennus) ruudut.ilmotus().Ilmoita("Tilanne tallennettu onnistunesti");
  hide();
  return true;
}

bool Tilanne::autoTallennus() {
  t.AutoTallennus = true;
  return Tallennus();
}

void Tilanne::lataa() {
  if (File.listCount() == 0) {
    ruudut.ilmotus().Ilmoita("Et voi avata tilannetta, koska et ole kertaakaan tallentanu!");
    return;
  }
  const std::string nimi = Tnimi.text();
  bool listalla = false;
  for (const std::string& tiedosto : File.items()) listalla = listalla || files::sameName(tiedosto, nimi + ".sav");
  if (!listalla) {
    ruudut.ilmotus().Ilmoita("Valitse ennen avaamista minkä tilanteen avaat.");
    return;
  }
  Guard g;
  const bool avattu = avaaTilanne(nimi, t, g);
  if (!t.uraKaynnissa()) return;
  if (ruudut.aloitus().visible()) valikkoon();
  if (std::optional<ÄänetDat> d = lueÄänetDat(g); d && d->musiikki && äänet().asetukset.MusaPaalla)
    äänet().soitabiisi();
  g.step([&] { ruudut.ruutu<Myynti>().naytaKierros(markkinoidenKasittely(t)); });
  ruudut.ilmotus().hide();
  g.step([&] { PaivitaOmaAuto(t); });
  if (avattu) ruudut.ilmotus().Ilmoita("Tilanne avattu onnistuneesti");
}

// From the start screen the loaded career goes on at the hub, over the black
// background, with this screen beside it. No sound has been set up in this
// run yet: the career's sound starts here, as a new career's does.
void Tilanne::valikkoon() {
  Guard g;
  g.step([&] { ruudut.valikko().picture = LoadPicture("kuvat\\vasen3.jpg"); });
  g.step([&] { aanetKayttoon(); });
  avaaValikko(ruudut);
  move(2260, 0);
  zOrder();
}

}  // namespace ura
