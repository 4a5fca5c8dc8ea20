#pragma once
// The one record of the running career. The career program holds exactly one
// for its whole run (made by main, passed by reference); every screen reads
// and changes it directly, and the saved game is a dump of it.
//
// A career is under way when `Vuosi` is not 0. Before the start screen has
// made or loaded a career the record holds empty texts, zeros and false.
//
// Whole numbers are the 32-bit Longs of the saved game; `Raha`, `Ahtopaine`,
// `Rengaspaine` and `MaxAhtopaine` are Singles (float): money stays whole
// only below 16,777,216.
#include <array>
#include <string>
#include <vector>

#include "common/CarFiles.h"
#include "common/Catalogues.h"
#include "career/model/Series.h"
#include "career/model/Kuva.h"
#include "career/model/Mainokset.h"
#include "platform/process.h"

class Rnd;

constexpr int Tyostoja = 17;

// The most the bank lends in all.
inline constexpr double SuurinVelka = 5000;

// Indexes of `Tyostetty`, one per workshop operation (index 15 is never set).
namespace tyosto {
constexpr int MoottorinTasapainotus = 0, PorautaSylinterit = 1, KannenAvarrus = 2,
              MuotoileVenttiilit = 3, LaskeKantta = 4, VaihdaTakomannat = 5,
              VapaavirtaSuodin = 6, HukkaportinSaato = 7, AsennutaTehoLastu = 8,
              TeetaLukkopera = 9, KevennytaKartaani = 10, KevennytaKoria = 11,
              AsennaTuplalevyKytkin = 12, KevennytaVauhtipyora = 13,
              PoistaKierrostenRajoitin = 14, Varattu = 15, VaihdaIsompiBensapumppu = 16;
}

// An item of the paired lists: a name and a price or fee, both as text.
struct NimiJaHinta {
  std::string nimi;
  std::string hinta;
  bool operator==(const NimiJaHinta&) const = default;
};

struct Pelitilanne {
  // ---- player, calendar and money ------------------------------------------------
  std::string PelaajanNimi;
  float Raha = 0;
  int Kuukausi = 0;
  int Vuosi = 0;             // 0 = no career
  std::string Vuodenaika;    // "Kevät" for the whole career
  int KaudenKisat = 0;       // division races of this season, 0..5
  std::string Divisioona;    // the player's series, a name of `sarjat`
  int SponMaksu = 0;         // signed sponsor's payment per started heat; 0 = none
  int SponBonus = 0;         // signed sponsor's bonus per race day won
  int AutojaYhteensa = 0;    // cars acquired from the dealer or the market
  int TilanneNro = 0;        // career number stamped on garage car files
  int Scrollaus = 0;         // slide-in speed of the hub's screens
  bool Varalla = false;      // reserved: saved and loaded, set by nothing

  // ---- car in use: identity ---------------------------------------------------------
  // A car is in use exactly when AutoKuva is not empty (not `Tyhjä`).
  Kuva AutoKuva;
  std::string AutoNimi;
  std::string AutoTiedosto;  // base name of the car's files in Autot
  std::string Vetotapa;      // "Takaveto" or "Etuveto"
  int Paino = 0;             // kept from the last car when none is in use
  int Vuosimalli = 0;
  int AutoHinta = 0;
  std::string Valmistusmaa;

  // ---- car in use: parts and machining --------------------------------------------
  std::array<std::string, OsaLuokkia> Osa{};  // fitted part per category, "" = none
  std::array<int, OsaLuokkia> OsaRaja{};      // accepted catalogue lines per category
  std::array<bool, Tyostoja> Tyostetty{};

  // ---- adjustments and wear ------------------------------------------------------------
  int Rajoitin = 0;          // rev limiter code; limit 250 x code rpm
  float Ahtopaine = 0;       // boost in bar
  int Bensansyotto = 0;      // fuel feed mode 0 "Taloudellinen", 1 "Normaali", 2 "Tehokas"
  int Sytytys = 0;           // ignition offset -10..10
  int MootHaj = 0;           // conditions in percent, 100 = new
  int VaihtHaj = 0;
  int TurbHaj = 0;
  int RenkHaj = 0;
  float Rengaspaine = 0;     // tyre pressure, 2 neutral; not saved
  int Vaihteistosäätö = 0;   // adjustable gearbox setting; not saved

  // ---- figures of the technical model (TechnicalModel.h) -----------------------------
  // Hp, Vaihteistoarvo and Pitoarvo are saved; the rest live for the run.
  int Hp = 0;
  int Vaihteistoarvo = 0;
  int Pitoarvo = 0;
  int Tyhjäkäynti = 0;
  double Kiihtyvyys = 0;
  int Vaihteita = 0;
  int Vaihtoaika = 0;
  std::string Vaihteistotyyppi;  // "Auto" or "Manual"
  bool Turbollinen = false;
  float MaxAhtopaine = 0;
  int Sylinterit = 0;
  std::string AaniTiedosto;      // engine sound family
  int Putkistoarvo = 0;
  std::string Rengasluokka;      // "r1" .. "r5"
  bool Ruisku = false;
  int Bensansaanti = 0;
  int Bensantarve = 0;
  int HuonoSäätö = 0;
  bool AutoKesken = false;       // set by the readiness check

  // ---- the seven series tables, index order of `sarjat` (MM first) -------------------
  Kilpailijataulukot Kilpailijat{};

  // ---- lists, in insertion order ---------------------------------------------------------
  std::vector<std::string> Varaosat;         // spare parts in stock
  std::vector<NimiJaHinta> MyytavatOsat;     // parts on sale (name, asking price)
  std::vector<NimiJaHinta> MyytavatAutot;    // cars on sale (name, asking price)
  std::vector<NimiJaHinta> Sponsorit;        // sponsor offers (name, fee)
  std::vector<std::string> TalliAutot;       // garage car files

  // ---- kept beside the saved game, in its own file `<name>.lai` -------------------------
  double Velka = 0;              // owed to the bank (0..SuurinVelka)

  // ---- run-time only, never saved ----------------------------------------------------------
  bool AutoTallennus = false;    // next save goes under "AutoSave" without questions
  std::string KisaTyyppi;        // "Osakilpailu" or "Divisioona"
  Kuva SponKuva;                 // signed sponsor's logo; empty = none
  std::vector<std::string> Soitetut;  // rivals phoned since the last race
  Mainokset mainokset;           // the sales paper's advertisements
  // The race program started last (one runs at a time), and whether its
  // result is still to be taken (career/season/KisaTilaus.h).
  process::Child Kisaohjelma;
  bool KisanTulosOdottaa = false;
  std::vector<std::string> Tallennettu;  // the career as last saved or loaded (career/season/SaveLoad.h)

  bool autoKaytossa() const { return !AutoKuva.empty(); }
  bool uraKaynnissa() const { return Vuosi != 0; }
};

// ---- a new career ------------------------------------------------------------------------
// The difficulty levels of the start screen: caption and start money.
struct Vaikeustaso {
  const char* nimi;  // "Helppo", "Normaali", "Vaikea"
  int aloitusraha;   // 20000, 10000, 5000
};
extern const std::array<Vaikeustaso, 3> vaikeustasot;

// The limits a new career starts with, before any car exists.
extern const std::array<int, OsaLuokkia> alkuOsaRajat;

// Puts the record into the state of a new career: every field empty, zero or
// false, then the player's name as typed, the start money, month 5 of 1990,
// "Kevät", "3 Divisioona", `Rajoitin` 26, `Scrollaus` as read from the
// options (70 when they hold none) and the start
// limits. `TilanneNro` (drawn at program start) and the run-time fields
// (`AutoTallennus`, `KisaTyyppi`, `SponKuva`, the race program) stay as they were. The
// sponsor offers, the rosters and the market's start are their own steps.
void aloitaUusiTilanne(Pelitilanne& t, const std::string& pelaajanNimi, float aloitusraha);

// ---- the two shared car operations ---------------------------------------------------------
// Takes a car into use (a purchase at the dealer): identity, limits and parts
// from the car's description, `AutoTiedosto` the car's name, `AutoKuva` its
// picture (the hub shows it at twice the dealer's size), no machining,
// `Rajoitin` 26, `Ahtopaine` 0.7, `Bensansyotto` 0, `Sytytys` a whole number
// -5..4 drawn from `r`, all four conditions 100, `AutojaYhteensa` + 1.
// Afterwards the caller runs PaivitaOmaAuto (career/season/Rosters.h).
void otaAutoKayttoon(Pelitilanne& t, const std::string& autoTiedosto, const AutoTiedot& auto_,
                     Kuva kuva, Rnd& r);

// Removes the car from use (to the garage, or lost in a challenge): no
// picture, limits 0, parts and identity texts empty, no machining, year and
// price 0. Weight, adjustments, wear and figures stay as they were.
// Afterwards the caller runs PaivitaOmaAuto (career/season/Rosters.h).
void poistaAutoKaytosta(Pelitilanne& t);
