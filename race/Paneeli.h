#pragma once
// The settings panel `Ikkuna`: an editor over the race order. Its text fields
// show the order's values (an unread value as an empty field) and write back
// into the order what the tester typed, so that in debug mode any of them can
// be changed and the race run again; the three switches stand for the
// gearbox, turbo and boost lines. The panel's own values are the results of
// the last run, the rate field and the stereo box, which take no part in the
// race.
#include <string>
#include <string_view>
#include <vector>

#include "common/RaceOrder.h"

namespace kisa {

struct Paneeli {
  std::string taajuusz = "30";
  bool Stereoz = true;
  std::string aikaz = "0", reaktioz = "0", Aika2z = "0", Voititko = "?";

  // The order the panel shows before one is read.
  static RaceOrder oletus();

  // ---- the text fields ------------------------------------------------------------
  struct Kenttä {
    const char* name;
    const char* caption;
    const char* toolTip;
    // A value of the order: its file and line (the race's reading lists an
    // unread value by them), how it shows and how a typed text sets it
    // (throwing the conversion's fault).
    const char* tiedosto = nullptr;
    int rivi = 0;
    std::string (*näytä)(const RaceOrder&) = nullptr;
    void (*aseta)(RaceOrder&, std::string_view) = nullptr;
    // Or one of the panel's own texts.
    std::string Paneeli::*oma = nullptr;
  };
  static const std::vector<Kenttä>& kentät();
  static const Kenttä& kenttä(std::string_view name);

  // What the field shows.
  std::string teksti(const Kenttä& k, const RaceOrder& o, const Lukematta& lukematta) const;
  // The typed text back into the order; a text that does not convert leaves
  // the value unread, so that Alku refuses it.
  void kirjoita(const Kenttä& k, std::string_view text, RaceOrder& o, Lukematta& lukematta);

  // ---- the switches ----------------------------------------------------------------
  // The gearbox switch `scroll`: 1 automatic, 2 manual; the caption of the
  // label `laatikkoz` follows it.
  static int laatikko(const RaceOrder& o);
  static std::string laatikkoz(const RaceOrder& o);
  static void asetaLaatikko(RaceOrder& o, int scroll);
  // The turbo switch `turboz`: 0 or 1.
  static int turbo(const RaceOrder& o) { return o.auto_.Turbollinen ? 1 : 0; }
  static void asetaTurbo(RaceOrder& o, int turboz) { o.auto_.Turbollinen = turboz != 0; }
  // The boost switch `ahtosäätöz`, 10 .. 30: the whole part of the pressure
  // in bar times 5, plus 10, capped at 30.
  static int ahtosäätö(const RaceOrder& o);
  // A switch moved by the tester sets the pressure it stands for; one left
  // where it was keeps the pressure read.
  static void asetaAhto(RaceOrder& o, int ahtosäätöz);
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
