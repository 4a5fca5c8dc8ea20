#pragma once
// A race day as the race-day screen runs it, without the screen: the start,
// the field drawn when the screen activates, the player's next heat, the
// 700 ms tick that takes a heat's result and advances one round, giving up,
// and the end of the day (calendar, season change, the other series' race
// days, the market, the automatic save). The screen shows what these return.
//
// A league race day is raced by the player's series (its roster files are
// rewritten at the end in the order of the day's race points); a cup event
// by the field of the cup's files (key `osa`), which no one rewrites.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/market/MyyntiSaannot.h"
#include "career/season/Kisakaavio.h"
#include "platform/Fault.h"

class Guard;
class Rnd;
struct Pelitilanne;

// The prizes of a race day in a series: the winner of the day gets
// `voittoSumma`, every won heat after the first round `kisaSumma`.
struct Palkinnot {
  int voittoSumma = 0;
  int kisaSumma = 0;
};
// "MM" 15000 / 1500 down to "3 Divisioona" 1000 / 100; 0 / 0 for a name
// that is no series.
Palkinnot sarjanPalkinnot(std::string_view divisioona);

inline constexpr const char* CupinTunnus = "osa";
inline constexpr const char* VaraAuto = "Opel_Ascona";
inline constexpr int VaraHp = 100;
extern const char* const VastusAutoPuuttuu;

struct Kisapaiva {
  // 1 until the first heat is processed, then 3, 4, 5 as stages 2, 3 and 4
  // fill; stays 5 after the final. The screen shows `Kierros` - 1.
  int Kierros = 1;
  std::string SarjaTunnus;     // roster key of the series raced, `osa` for a cup
  bool PelaajaMukana = true;   // the player is still in (the last heat's result)
  bool Ajettu = false;         // the last value of `ajettu.tmp`
  bool LahtoKesken = false;    // a heat has started and its result is not taken yet
  std::string VastusAuto;      // the player's next opponent
  int VastusHp = 0;
  int VoittoSumma = 0;
  int KisaSumma = 0;
  // A cup of a tuning class fixes the opponents' turbo; otherwise drawn.
  std::optional<bool> cupinTurbo;
  Kisakaavio kaavio;
  // The field could not be read whole: no heat is raced on it and nothing is
  // written from it; the player can only give up.
  bool kenttaVirheellinen = false;
  // A flag file could not be read on a tick; reported once until a tick
  // reads them again.
  bool lukuvikaIlmoitettu = false;
  // Music plays: the tick reads the race's board flag, and when the board is
  // up clears it and says so (the screen brings the music back to full).
  bool musiikki = false;
  // What the market's round at the end of a league day did, for the screen.
  Markkinakierros markkinat;
};

// ---- start ---------------------------------------------------------------------------
// "Osallistu kilpailuun!!!": round 1, both flag files "False", the prizes of
// the player's series, an empty bracket, `KisaTyyppi` "Divisioona".
void aloitaSarjakisa(Kisapaiva& p, Pelitilanne& t);
// A cup event after its fee is paid: prize `voittoSumma`, no heat prize,
// `KisaTyyppi` "Osakilpailu" (the cup's field is already in its files);
// `turbo` is the class's rule for the opponents' turbo, if it has one.
void aloitaOsakilpailu(Kisapaiva& p, Pelitilanne& t, int voittoSumma,
                       std::optional<bool> turbo = std::nullopt);

// The screen became active. Before the first heat is processed the field is
// read (the player's series, or the cup's field with the player put in at a
// drawn row) and drawn again; `vaihdettu` runs after each of the 64
// exchanges. False when it did nothing (a heat has been processed). A
// roster that cannot be read goes to the guard and marks the day.
bool aktivoi(Kisapaiva& p, Pelitilanne& t, Rnd& r, Guard& g,
             const std::function<void()>& vaihdettu = {});

// ---- the player's next heat ("Seuraava Kisa") ----------------------------------------
struct SeuraavaKisa {
  bool ohi = false;          // nothing to do: the day is over or has no field
  bool kesken = false;       // a race is running or its result not taken: nothing starts
  std::string varoitus;      // the opponent had no car ("Opel_Ascona" instead)
  std::string puute;         // the readiness check's message: no race starts
  bool aja = false;          // the car is ready: start the race (`ajaKisa`)
};
// While a heat is under way (started, its result not taken) or any race
// program runs, does nothing (`kesken`): clicks and keys during a race start
// nothing. Otherwise finds the opponent in round 1, writes the opponent and
// wear files and, while the player is in, checks the car: a car that is not
// ready writes the heat lost (`voitto.tmp` "False").
// A file that cannot be written throws.
SeuraavaKisa seuraavaKisa(Kisapaiva& p, Pelitilanne& t, Rnd& r);
// Starts the heat through the launcher (`Kisa`, or a stand-in in tests) and,
// once it has started, takes the sponsor's pay for the heat (`SponMaksu`):
// once per heat run. A launcher that refuses (a race program still runs)
// starts nothing and takes nothing.
using Lahto = std::function<bool(Pelitilanne&, Rnd&)>;
void ajaKisa(Kisapaiva& p, Pelitilanne& t, Rnd& r, const Lahto& lahto);

// ---- the 700 ms tick -----------------------------------------------------------------------
struct Tikki {
  enum Tila { Odottaa, Lukuvika, Eteni, Finaali } tila = Odottaa;
  bool musiikkiTaysille = false;  // the race's board is up: music back to full
  bool tuloksetta = false;        // the race program ended without a result (`KisaTuloksetta`)
  std::optional<Fault> vika;      // Lukuvika: the fault to report (once), else empty
};
// Reads `ajettu.tmp` through `kisanTila` (a race program that ended without
// a result has lost its heat) (and `äänentaso.tmp` with music on, `voitto.tmp`);
// when a heat has been run, or the player is out, advances one round: the
// next stage by the draw with the player's result in place, the heat prize
// from round 2 on, the opponent file for the player's next heat; after the
// final the prize of the day, the race points, the field sorted by them and,
// in a league day, the series' roster files rewritten in that order. A flag
// that cannot be read leaves the day exactly as it was. A file that cannot
// be written throws.
Tikki tikki(Kisapaiva& p, Pelitilanne& t, Rnd& r);

// ---- giving up ("Keskeytä") -----------------------------------------------------------------
// The player is out (`voitto.tmp` "False"); true when no heat had been
// processed yet, so the screen leaves the day.
bool keskeyta(Kisapaiva& p);

// ---- end of the day ----------------------------------------------------------------------
// The six other series run their race days, top to bottom, skipping the
// player's (`divisioona`): each read from its roster files, drawn and
// decided, points added, written back in the drawn order. A series whose
// files cannot be read whole is reported and left as it is.
void muidenSarjojenKisapaivat(std::string_view divisioona, Rnd& r, Guard& g);

// "Sulje" on the results board. A league day moves the calendar; after the
// sixth race day of a season the tables are reloaded and `kaudenVaihto`
// runs before the other series race; then the market processes its items.
// The market's outcome is left in `p.markkinat`. A cup day changes neither
// the calendar nor any roster. Both end with the
// automatic save when the "autosave" option is on. True when the player won
// the day.
bool kisapaivanLoppu(Kisapaiva& p, Pelitilanne& t, Rnd& r, Guard& g,
                     const std::function<void()>& kaudenVaihto);

// The automatic save under "AutoSave", when `Data\setup.ini` says "autosave"
// (section "Säädöt") is on. True when the career was saved.
bool automaattitallennus(Pelitilanne& t, Guard& g);
