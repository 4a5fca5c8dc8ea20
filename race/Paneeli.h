#pragma once
// The settings panel `Ikkuna`: every race input as an editable value. The
// race order is written into these values first and the race state is then
// read from them, so in debug mode a tester can change any of them and run
// the race again. Text fields hold what their text boxes show; the three
// switches and the check box hold their positions.
#include <string>
#include <vector>

namespace kisa {

struct Paneeli {
  Paneeli();  // the values the panel shows before an order is read

  std::string tehoz, gear, pitoz, taajuusz, kiihtyvyysz, Tyhjäkäyntiz, Väliz, huonosäätöz,
      putkistoz, Sytkäz, rphmaxz, vaihteenvaihtoz;
  int scroll;      // gearbox switch: 1 automatic, 2 manual
  int turboz;      // 0 or 1
  int ahtosäätöz;  // 10 .. 30
  bool Stereoz;
  std::string moottorihajoz, turbohajoz, lootahajoz, RengasHajoz;
  std::string hp2z, gear2, pito2z, Turbo2z, Putki2z, RPHMax2z, Väli2z;
  std::string aikaz, reaktioz, Aika2z, Voititko;

  // The caption of the gearbox label `laatikkoz`, which follows the switch.
  std::string laatikkoz() const;

  // ---- the layout of the panel's text fields -------------------------------------
  struct Kenttä {
    const char* name;
    const char* caption;
    const char* toolTip;
    std::string Paneeli::*value;
  };
  static const std::vector<Kenttä>& kentät();
};

// Captions, tooltips and texts of the panel that are not text fields.
namespace paneeli {
extern const char* const LaatikkoTip;
extern const char* const TurboCaption;
extern const char* const TurboTip;
extern const char* const AhtoCaption;
extern const char* const AhtoTip;
extern const char* const StereoCaption;
extern const char* const HajoCaption;
extern const char* const MhzTip;
extern const char* const Ohje;  // the key help text of Text1
}  // namespace paneeli

}  // namespace kisa
