#pragma once
// The options file Data\setup.ini as the settings program edits it: every
// key it owns, the values its controls stand for, the defaults of its two
// "restore" buttons, and the other small files it reads or writes (the
// display lists, the chosen mp3 folder).
//
// Every key is read with the integer read whose default is 0, so a missing
// file shows each control at its "0" meaning. Saving writes every key,
// section by section, in the order of `asetusAvaimet`; other lines of the
// file (keys of other programs) are kept.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Nappaimet.h"
#include "platform/Kieli.h"

namespace asetukset {

struct Arvot {
  // "Musat"
  int MusaPäällä = 0;
  int TehostePäällä = 0;
  std::string hz = "0";  // the text of the field Hz, written as it stands
  int hzwave = 44100;    // always written as 44100
  int bit8 = 0;          // 1 while the bit-depth button shows "16"
  int mono = 0;          // 1 while Stereo is unchecked
  int musavolume = 0;
  int wavevolume = 0;
  int shuffle = 0;       // 1 "Arvonta", 0 "Seuraava"
  int musamuoto = 0;     // 1 "Pelimusiikki", 0 "Mp3"
  int valikkoäänet = 0;
  // "Näyttö"
  int ResoPäällä = 0;
  int ResX = 0, ResY = 0;
  int virkistys = 0;
  int syvyys = 0;
  // "Säädöt"
  int nopeus = 0;
  int scrollaus = 0;
  int autosave = 0;
  int kieli = 0;  // kieli::Kieli; without the key, the environment's language
  // "Näppäimet": the race's keys and controller buttons
  näppäimet::Näppäimet näppäimet;

  bool operator==(const Arvot&) const = default;
};

// One key of the file and the field that holds it.
struct Avain {
  const char* osio;
  const char* nimi;
  std::string (*teksti)(const Arvot&);
  void (*aseta)(Arvot&, int);
};
// In the order they are written.
extern const std::vector<Avain> asetusAvaimet;

Arvot lueArvot(const std::filesystem::path& tiedosto);
void kirjoitaArvot(const std::filesystem::path& tiedosto, const Arvot& a);

// "Palauta alkuperäis asetukset" and "Pelin oletus asetukset".
void ääniOletukset(Arvot& a);
void näyttöOletukset(Arvot& a);

// ---- the display panel ------------------------------------------------------------
// A display list (Data\NäytönTarkkuus.txt ...) up to and with its first empty
// line, which stands for "no change". nullopt when the file is missing or has
// no empty line to end at.
std::optional<std::vector<std::string>> lueNäyttölista(std::string_view designPath);
extern const char* const NäyttölistaVirhe;

// A resolution entry "1024x768" split at its first "x". nullopt when the text
// cannot be split into two whole numbers of 1..SuurinMitta pixels.
inline constexpr int SuurinMitta = 16384;
struct Resoluutio {
  int x = 0, y = 0;
};
std::optional<Resoluutio> jaaResoluutio(std::string_view teksti);
extern const char* const ResoluutioVirhe;
// A refresh-rate or colour-depth entry: the empty entry 0 (no change), else a
// whole number 1..ylin; nullopt for anything else (the panel shows
// NäyttöarvoVirhe and keeps its value).
inline constexpr int SuurinTaajuus = 1000;
inline constexpr int SuurinVärisyvyys = 64;
std::optional<int> jaaNäyttöarvo(std::string_view teksti, int ylin);
extern const char* const NäyttöarvoVirhe;
// Choosing a resolution entry: the empty entry turns the change off (0 0 0).
// False (and nothing changed) when the entry cannot be split.
bool valitseResoluutio(Arvot& a, std::string_view teksti);
// "Käytössä" / "Ei muutosta" of the resolution switch, "Käytössä" / "Ei
// Käytössä" of a refresh rate or colour depth.
const char* resoTila(int päällä);
const char* arvoTila(int arvo);

// ---- the game panel ---------------------------------------------------------------
extern const std::vector<std::string> pelinopeudet;   // "Hidas", "Normaali", "Nopea"
extern const std::vector<std::string> nopeusInfot;    // the info line of each
extern const std::vector<int> scrollausNopeudet;      // 10 .. 250
// The languages the list offers: Finnish, English, and Swedish only when its
// catalogue is installed.
std::vector<kieli::Kieli> tarjottavatKielet();
// The list position of a stored scroll speed; -1 when it is not in the list.
int scrollausRivi(int arvo);

// ---- the mp3 folder ---------------------------------------------------------------
// Data\mp3kansio.dat: one line, the folder (inside the installation) with a
// trailing backslash. "" when the file is missing or empty.
std::string lueMp3Kansio();
void kirjoitaMp3Kansio(std::string_view kansio);
std::string mp3Maarateksti(int maara);

}  // namespace asetukset
