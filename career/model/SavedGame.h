#pragma once
// Saved games: `Data\tilanteet\<name>.sav` (a line-by-line dump of the career
// record), `Data\tilanteet\<name>.kuv` (the picture of the car in use, written
// only when a car is in use), `Data\tilanteet\<name>.lai` (the bank loan
// `Velka` as its only line, a number in the print form; the .sav has no line
// for it), and the career number file `Data\TilanneNro.dat`.
//
// Layout of a .sav, one value a line in the print form (Long " 5 ", Single
// " ,7 " or " 1,5E+07 ", Boolean "True"/"False", text as is):
//     1 "1" when a car was in use (and the .kuv written), else "0"
//     2 Raha  3 PelaajanNimi  4 Kuukausi  5 Vuosi  6 Vuodenaika  7 KaudenKisat
//     8 SponMaksu  9 SponBonus  10 AutojaYhteensa  11 Hp  12 Vaihteistoarvo
//    13 Pitoarvo  14 Scrollaus  15 Divisioona  16 AutoNimi  17 AutoTiedosto
//    18 Vetotapa  19 Paino  20 Vuosimalli  21 AutoHinta  22 Valmistusmaa
//    23 Varalla  24 TilanneNro  25 Valmistusmaa  26 AutoHinta  27 Vuosimalli
//    28 AutoNimi  29 Paino  30 Vetotapa  31 AutoTiedosto   (25-31 win on loading)
//    32-45 OsaRaja[0..13]  46-59 Osa[0..13]  60-76 Tyostetty[0..16]
//    77 Rajoitin  78 Ahtopaine  79 Bensansyotto  80 Sytytys
//    81 MootHaj  82 VaihtHaj  83 TurbHaj  84 RenkHaj
//    85-532 the series tables: cell Kilpailijat[s][r][c] on line 85 + 7(4r + c) + s
//    then five counted lists, each a line "count - 1" (-1 when empty) and its
//    items: Varaosat, MyytavatOsat (name, price), MyytavatAutot (name, price),
//    Sponsorit (name, fee), TalliAutot.
//
// The line reader is tolerant: a field whose line is missing or does not
// convert is reported through the guard and keeps its value; a file that ends
// early is reported once. Loading a game uses only a file that reads whole. Writers replace their file
// through a temporary one, so an interrupted save never spoils the old one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/model/Kuva.h"

class Guard;
class Rnd;
struct Pelitilanne;

// ---- names ------------------------------------------------------------------------------------
// "Data\tilanteet\<name>.sav", "...\<name>.kuv" and "...\<name>.lai".
std::string tallennusPolku(std::string_view nimi);
std::string tallennusKuvaPolku(std::string_view nimi);
std::string tallennusVelkaPolku(std::string_view nimi);
// The saved games in the folder, each named up to its first "." (the list
// `File`). A missing folder gives an empty list.
std::vector<std::string> tallennukset();
bool tallennusOlemassa(std::string_view nimi);

// Why a save cannot go ahead, checked in this order.
enum class TallennusEste {
  Ei,             // the save may go ahead
  NimiPuuttuu,    // message box "Kirjoita nimi tilanteelle"
  EiUraa,         // message box "Et ole edes aloittanut tilannetta. ..."
  PisteTaiVali,   // notice "Älä käytä tallennusnimessä pisteitä tai välilyöntejä!"
  LiianPitka,     // notice: longer than a file name can carry (files::kMaxNameBytes)
  KiellettyMerkki // notice: "\", "/", ":" or a control character, which would take the
                  // file out of its folder or out of its line
};
// `AutoTallennus` is not looked at here: the automatic save's name is "AutoSave".
TallennusEste tallennusEste(const Pelitilanne& t, std::string_view nimi);
const char* esteenViesti(TallennusEste e);
// The overwrite question of a manual save over an existing game.
std::string ylikirjoitusKysymys(std::string_view nimi);

// ---- the .sav file ----------------------------------------------------------------------------
// All lines of the layout for the record (line 1 follows `autoKaytossa`).
std::vector<std::string> tilanneRiveiksi(const Pelitilanne& t);
// Reads the lines into the record. Line 1 "0" empties `AutoKuva`, "1" loads
// the picture at `kuva` (a missing picture is reported and `AutoKuva` keeps
// what it had), anything else leaves it. The five lists are emptied and
// refilled; a count line that does not convert gives an empty list. Returns
// false when any fault occurred.
bool tilanneRiveista(const std::vector<std::string>& rivit, Pelitilanne& t, Guard& g,
                     const std::filesystem::path& kuva);

// Writes `<name>.sav`, then `<name>.lai`, and `<name>.kuv` when a car is in
// use (an older .kuv stays otherwise), creating `Data\tilanteet` if needed.
// Each file is one guarded step; returns true when the .sav was written. The caller has
// recomputed the car's figures and reloaded the rosters first (see
// career/season/SaveLoad.h, which does the whole save).
bool kirjoitaTilanne(const Pelitilanne& t, std::string_view nimi, Guard& g);
// Reads `<name>.sav` (and its picture and loan) into the record. The whole
// file is read and checked first: a file that cannot be opened, whose lines
// do not all read (one missing or not converting), or whose numbers leave
// the career's ranges (career/model/TilanteenRajat.h, fault 380), is reported
// and changes nothing; so does a loan file that does not read or holds a
// loan outside 0..SuurinVelka. A game without a loan file owes nothing.
enum class Luku { EiAvattu, Vioin, Ehja };
Luku lueTilanne(std::string_view nimi, Pelitilanne& t, Guard& g);

// ---- preview (a click on a saved game in the list) ------------------------------------------------
struct Esikatselu {
  // What happens to the preview picture: nullopt = it stays as it was (line 1
  // neither "0" nor "1", or a missing .kuv), an empty picture = it is cleared.
  std::optional<Kuva> kuva;
  // Lines 2, 3, 5, 8, 10, 11, 15, 16 exactly as read.
  std::string raha, pelaaja, vuosi, sponsorimaksu, autojaYhteensa, hp, sarja, autoNimi;
};
Esikatselu lueEsikatselu(std::string_view nimi, Guard& g);
// The nine lines the screen prints ("Rahatilanne ...", ..., "Autoja yhteensä ...").
std::vector<std::string> esikatseluRivit(const Esikatselu& e);

// ---- the career number --------------------------------------------------------------------------
// The `TilanneNro` of a new program run: the number on the first line of
// `Data\TilanneNro.dat` plus 1. When the file is missing (reported through the
// guard first), empty or not a number, a number drawn as floor(10000 x rnd)
// stands in for the line and the player is to be told.
struct TilanneNroLuku {
  int nro;
  bool puuttui;  // the screen tells the player with TilanneNroPuuttuu
};
TilanneNroLuku lueTilanneNro(Rnd& r, Guard& g);
// Writes the number as the file's only line (a new career). Throws its fault.
void kirjoitaTilanneNro(int nro);

inline constexpr const char* TilanneNroPuuttuu =
    "Olet todennäköisesti muokannut jotain tiedostoa, koska tilannenumeroasi ei löydy data "
    "hakemistosta! Pelvanto2 kuitenkin korjasi ongelman ja peli toimii taas, mutta osa "
    "tallentamistasi tilanteistasi saattoi mennä pilalle! Tämän takia ei kannata muokata "
    "tiedostoja missään nimessä!";
