/*
 * Starts and drives the sound module with the values currently shown on the sound panel.
 * ääniArvoista turns the panel's integer and text fields into the module's options struct. avaa
 * applies that struct to the module, shows whether the sound started, and shows the form. The
 * buttons play the start sound panned left or right, the game music or the mp3 files. Each music
 * button stops what is playing first. sulje shuts the module down and re-enables the panel.
 */
#include "settings/AaniTesti.h"

#include <cstdlib>

#include "common/Rnd.h"
#include "settings/AaniAsetukset.h"
#include "settings/Ohjaimet.h"

using namespace forms;

namespace asetukset {

namespace {
// The sound slot used for the start sound.
constexpr int StarttiPaikka = 3;
}

::ÄäniAsetukset ääniArvoista(const Arvot& a) {
  ::ÄäniAsetukset s;
  s.MusaPaalla = a.MusaPäällä != 0;
  s.TehostePaalla = a.TehostePäällä != 0;
  // Hz is free text from the panel; atoi makes "44100" into 44100 and non-numeric text into 0.
  s.Taajuus = std::atoi(a.hz.c_str());
  // The effect rate is always 44100, whatever the options file holds.
  s.WaveTaajuus = 44100;
  // Bitti8 is true when bit8 is 0, the value for which the panel's button shows "8".
  s.Bitti8 = a.bit8 == 0;  // the "8" button
  s.Mono = a.mono != 0;
  s.MusaVoimakkuus = a.musavolume;
  s.WaveVoimakkuus = a.wavevolume;
  s.Sekoitus = a.shuffle != 0;
  s.MusaMuoto = a.musamuoto;
  s.ValikkoAanet = a.valikkoäänet != 0;
  return s;
}

ÄäniTesti::ÄäniTesti(ÄäniAsetukset& omistaja)
    : Form("ÄäniTesti"),
      Tila(teksti(*this, "Tila", 20, 40, 320, 40, {}, 9)),
      Startti(ohjain<Button>(*this, "Startti", 20, 90, 150, 28, "Startti (vasen/oikea)")),
      Musiikki(ohjain<Button>(*this, "Musiikki", 190, 90, 150, 28, "Pelimusiikki")),
      Mp3(ohjain<Button>(*this, "Mp3", 20, 126, 150, 28, "Mp3 musiikki")),
      Pysäytä(ohjain<Button>(*this, "Pysäytä", 190, 126, 150, 28, "Pysäytä")),
      Sulje(ohjain<Button>(*this, "Sulje", 105, 170, 150, 28, "Sulje")),
      paneeli_(omistaja) {
  paneeli(*this);
  caption = "Äänentoiston testaus";
  border = true;
  move(0, 0, 360 * 15, 240 * 15);
  teksti(*this, "Otsikko", 20, 10, 320, 22, "Äänentoiston testaus", 12, rgb(255, 64, 64));
  Tila.wordWrap = true;
  Startti.onClick = [this] { startti(); };
  Musiikki.onClick = [this] { musiikki(); };
  Mp3.onClick = [this] { mp3(); };
  Pysäytä.onClick = [this] { pysäytä(); };
  Sulje.onClick = [this] { sulje(); };
}

void ÄäniTesti::avaa(const Arvot& a, const std::string& mp3Kansio) {
  Äänet& ä = äänet();
  // "Mp3\\" becomes "Mp3", and an empty folder falls back to "Mp3".
  std::string kansio = mp3Kansio;
  while (!kansio.empty() && kansio.back() == '\\') kansio.pop_back();
  ä.mp3Kansio = kansio.empty() ? "Mp3" : kansio;
  ä.ÄäniMääritykset(ääniArvoista(a));
  Tila.caption = ä.käynnissä() ? "Äänet käynnissä, valitse testattava ääni."
                               : "Ääniä ei käynnistetty (musiikki pois päältä tai vika).";
  centre();
  show();
}

void ÄäniTesti::startti() {
  Äänet& ä = äänet();
  // A random 0 or 1 picks the side; the pan is -100 for left and 100 for right.
  const bool vasen = rng().draw(2, 0) == 0;
  ä.Asetukset(StarttiPaikka, -1, -1, vasen ? -100 : 100);
  ä.SoitaWav(StarttiPaikka);
  Tila.caption = vasen ? "Startti soi vasemmasta kaiuttimesta" : "Startti soi oikeasta kaiuttimesta";
  App::get().invalidate();
}

void ÄäniTesti::musiikki() {
  // Stops the current music so that the new music does not play over it.
  pysäytä();
  äänet().soitabiisi();
  Tila.caption = "Pelimusiikki soi";
  App::get().invalidate();
}

void ÄäniTesti::mp3() {
  pysäytä();
  äänet().SoitaMp3();
  Tila.caption = "Mp3 musiikki soi";
  App::get().invalidate();
}

void ÄäniTesti::pysäytä() {
  Äänet& ä = äänet();
  if (ä.MusaKanava) ä.stoppaa(ä.MusaKanava);
  if (ä.Mp3Kanava) ä.stoppaa(ä.Mp3Kanava);
  ä.StoppaaKaikki();
}

void ÄäniTesti::sulje() {
  // The panel is enabled again even when the form was never shown.
  if (äänet().käynnissä()) äänet().sammutamasiina();
  if (visible()) hide();
  paneeli_.testiSuljettu();
}

}  // namespace asetukset
