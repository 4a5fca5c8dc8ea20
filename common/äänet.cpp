// The sound module: options, the library's start, and the effect slots.
#include "common/äänet.h"

#include <cassert>

#include "common/Guard.h"
#include "common/Ini.h"
#include "common/Rnd.h"
#include "platform/files.h"
#include "platform/forms/Dialogs.h"

namespace {

// The ini section every sound option below is read from.
constexpr const char* Osio = "Musat";

// Menu sounds of the career program, in the Äänet\Valikot folder.
const std::vector<std::string> Valikkoäänet = {
    "Irroitus1", "Irroitus2", "Kaappi", "Kassa",  "Liuku1", "Liuku2", "Nappi1",  "Nappi2",
    "Nappi3",    "Nappi4",    "Selaus", "Siirto", "Sivu",   "Sulje1", "Sulje2", "Virhe"};

// The race program's slots 1..26 in the äänet folder, in the order of
// Kisaääni; "" never sounds. Startti gets its digit, and the two engine
// slots their sounds, when opened.
std::vector<std::string> kisaäänet(const std::string& oma, const std::string& vastustaja) {
  // draw(2, 1) gives 1 or 2, so slot 3 is Startti1 or Startti2, and each call takes one number
  // from the shared generator. Slots 20 and 21 are the engine sounds; 18 and 19 are empty.
  return {"Valo1",  "Valo2",    "Startti" + std::to_string(rng().draw(2, 1)),
          "Yleisö1", "Yleisö2", "Pauke1",  "Pauke2",     "Vaihde",   "Ahto",
          "Leikkaus", "Kumi1",  "Humina",  "Turbo",      "Nakutus",  "Pätkiminen",
          "Tyhjäkumi", "Räjähdys", "",     "",           oma,        vastustaja,
          "Turbo",  "Humina",   "Ahto",    "Kumi1",      "Pauke1"};
}

}  // namespace

// ---- options ---------------------------------------------------------------------

ÄäniAsetukset ÄäniAsetukset::lue(const std::filesystem::path& setupIni) {
  // A missing key reads as 0. An empty section therefore gives music, effects and menu sounds off
  // and rate 0, and, by the inversion below, Bitti8 on.
  auto luku = [&](const char* avain) { return ini::getInt(setupIni, Osio, avain, 0); };
  ÄäniAsetukset a;
  a.MusaPaalla = luku("MusaPäällä") != 0;
  a.TehostePaalla = luku("TehostePäällä") != 0;
  a.Taajuus = luku("hz");
  a.WaveTaajuus = luku("hzwave");
  // The settings program stores 1 under "8bit" when its bit-depth button
  // shows "16" and 0 when it shows "8": the key names the button's other
  // choice, so 0 is the one that asks for 8-bit output.
  a.Bitti8 = luku("8bit") == 0;
  a.Mono = luku("mono") != 0;
  a.MusaVoimakkuus = luku("musavolume");
  a.WaveVoimakkuus = luku("wavevolume");
  a.Sekoitus = luku("shuffle") != 0;
  a.MusaMuoto = luku("musamuoto");
  a.ValikkoAanet = luku("valikkoäänet") != 0;
  return a;
}

int ÄäniAsetukset::aloitusliput() const {
  // Bitti8 and Mono together give EightBit | Mono; neither gives 0, the library's default start.
  return (Bitti8 ? audio::flag::EightBit : 0) | (Mono ? audio::flag::Mono : 0);
}

// ---- set-up ----------------------------------------------------------------------

void Äänet::ÄäniMääritykset(std::optional<ÄäniAsetukset> arvot) {
  // Every step is tried; a fault in one is explained and the next goes on.
  Guard g([this](const Fault& f) { määrityksetVika(f); });
  // The race program skips both music steps; starting the library and loading the effect slots run
  // for every program.
  const bool musiikki = ohjelma_ != ÄäniOhjelma::Kisa;
  if (musiikki) g.step([&] { EtiMusat("Musiikki"); });
  // The library must start before WavÄänet, which loads streams only when käynnissä_ is set.
  g.step([&] { LataaMasiina(arvot); });
  if (musiikki) g.step([&] { EtiMp3(mp3Kansio); });
  g.step([&] { WavÄänet(); });
}

void Äänet::määrityksetVika(const Fault& f) {
  // A set library error code is reported with the fault itself. A library that loaded but shows no
  // error gets only its error report. Otherwise there is only the message box.
  if (audio::errorCode() != audio::error::Ok) {
    BassErrorit();
    FaultHandler::get().handle(f);
  } else if (audio::version() != 0) {
    BassErrorit();
  } else {
    forms::MsgBox(
        "Löytyi ongelma Äänimääritykset sub:ista, mutta kyseessä ei ollu bass_errorcode vika, "
        "vaan jokin muu. Tarkasta vielä kyseinen vika. (Äänikorttia ei todennäköisesti ole "
        "asennettu).");
  }
}

void Äänet::LataaMasiina(std::optional<ÄäniAsetukset> arvot) {
  // Starting twice would be refused by the library; start afresh instead.
  if (käynnissä_) sammutamasiina();
  // Values passed in win over the setup file. With music off, this returns before init, so
  // käynnissä_ stays false and WavÄänet loads no effects either, even with TehostePaalla on.
  asetukset = arvot ? *arvot : ÄäniAsetukset::lue(ini::setupFile());
  if (!asetukset.MusaPaalla) return;

  if (audio::init(1, asetukset.Taajuus, asetukset.aloitusliput())) {
    käynnissä_ = true;
  } else {
    forms::MsgBox("jos valittaa nyt, on vika Lataa masiinassa");
    käynnistysvika();
  }
  // This check runs after a successful init too: a version other than 2 is reported as a start
  // fault, and käynnissä_ is left as set.
  if (audio::version() != 2) käynnistysvika();
  // Music volume is set only in the career program and only after a start.
  if (uraohjelma() && käynnissä_) {
    audio::setMusicVolume(asetukset.MusaVoimakkuus);
    if (MusaKanava) audio::channelSetAttributes(MusaKanava, asetukset.Taajuus, -1, -101);
  }
}

void Äänet::käynnistysvika() {
  BassErrorit();
  // Reported with fault number 0 and the text "sound library".
  FaultHandler::get().handle(Fault(0, "sound library"));
}

void Äänet::asetaMoottoriäänet(std::string oma, std::string vastustaja) {
  oma_ = std::move(oma);
  vastustaja_ = std::move(vastustaja);
}

void Äänet::WavÄänet() {
  vapautaTehosteet();
  std::vector<std::string> nimet;
  std::string kansio = "äänet";
  switch (ohjelma_) {
    case ÄäniOhjelma::Ura:
      nimet = Valikkoäänet;
      assert(int(nimet.size()) == ValikkoäänetMäärä);
      kansio = "Äänet\\Valikot";
      break;
    case ÄäniOhjelma::Kisa:
      nimet = kisaäänet(oma_, vastustaja_);
      assert(int(nimet.size()) == KisaäänetMäärä);
      break;
    case ÄäniOhjelma::Asetukset:
      nimet = {"", "", "Startti1"};
      break;
  }
  TehosteMaara = static_cast<int>(nimet.size());
  TehosteNimet.assign(1, "");
  // Index 0 is a placeholder so that slot n sits at index n. "Valo1" becomes "Valo1.wav", and an
  // empty name stays "".
  for (const auto& n : nimet) TehosteNimet.push_back(n.empty() ? "" : n + ".wav");
  // The handles take the same 1-based layout, all 0 until loaded.
  TehosteKanavat.assign(TehosteMaara + 1, 0);

  // Without a started library every slot stays silent.
  if (!asetukset.TehostePaalla || !käynnissä_) return;
  for (int i = 1; i <= TehosteMaara; ++i) {
    const std::string& nimi = TehosteNimet[i];
    // Names failing isSafeName, the empty slots among them, are skipped and keep handle 0.
    if (!files::isSafeName(nimi)) continue;
    audio::Handle h = audio::streamFromFile(files::resolve(kansio + "\\" + nimi));
    if (!h) continue;
    // The effect volume is set once at load: rate 0 and the pan left unchanged.
    audio::channelSetAttributes(h, 0, asetukset.WaveVoimakkuus, audio::PanUnchanged);
    TehosteKanavat[i] = h;
  }
}

void Äänet::vapautaTehosteet() {
  for (audio::Handle h : TehosteKanavat)
    if (h) audio::streamFree(h);
  // From WavÄänet this runs before TehosteMaara is updated, so it sizes the list by the old count;
  // WavÄänet sizes it again afterwards.
  TehosteKanavat.assign(TehosteMaara + 1, 0);
}

// ---- effects ---------------------------------------------------------------------

audio::Handle Äänet::paikka(int n) const {
  // Slot 0, numbers past the count, and numbers past the handle list all give 0, which every
  // caller treats as nothing to play.
  return n >= 1 && n <= TehosteMaara && n < static_cast<int>(TehosteKanavat.size())
             ? TehosteKanavat[n]
             : 0;
}

void Äänet::SoitaWav(int n) {
  // In the career program, one-shot sounds obey the menu-sound option and loops obey the effects
  // option.
  if (uraohjelma() && !asetukset.ValikkoAanet) return;
  if (audio::Handle h = paikka(n)) audio::play(h);
}

void Äänet::SoitaLoopWav(int n) {
  if (uraohjelma() && !asetukset.TehostePaalla) return;
  if (audio::Handle h = paikka(n)) audio::play(h, audio::flag::Loop);
}

void Äänet::Wav_Liuku() {
  static_assert(static_cast<int>(Valikkoääni::Liuku2) == static_cast<int>(Valikkoääni::Liuku1) + 1);
  // draw(2, Liuku1) gives Liuku1 or Liuku2; the static_assert keeps the two adjacent.
  SoitaWav(rng().draw(2, static_cast<int>(Valikkoääni::Liuku1)));
}

audio::Handle Äänet::kanava(int n, bool& musiikki) const {
  // n is compared with the music handle, then the mp3 handle, then used as a slot; musiikki tells
  // the caller to switch the timer.
  musiikki = MusaKanava && n == static_cast<int>(MusaKanava);
  if (musiikki) return MusaKanava;
  if (Mp3Kanava && n == static_cast<int>(Mp3Kanava)) return Mp3Kanava;
  return paikka(n);
}

void Äänet::stoppaa(int n) {
  bool musiikki;
  if (audio::Handle h = kanava(n, musiikki)) audio::channelStop(h);
  // Stopping or pausing the music halts the timer; Jatka restarts it.
  if (musiikki) ajastin(false);
}

void Äänet::pauseta(int n) {
  bool musiikki;
  if (audio::Handle h = kanava(n, musiikki)) audio::channelPause(h);
  if (musiikki) ajastin(false);
}

void Äänet::Jatka(int n) {
  bool musiikki;
  if (audio::Handle h = kanava(n, musiikki)) audio::channelResume(h);
  if (musiikki) ajastin(true);
}

void Äänet::Asetukset(int kanava, int taajuus, int voimakkuus, int pan) {
  // In mono, outside the career program, the pan is never changed.
  if (ohjelma_ != ÄäniOhjelma::Ura && asetukset.Mono) pan = audio::PanUnchanged;
  if (kanava == static_cast<int>(MusaKanava)) {
    // In the race program there is no music: a slot that matches the empty
    // music channel is left alone.
    if (ohjelma_ == ÄäniOhjelma::Kisa) return;
    if (käynnissä_) audio::setMusicVolume(voimakkuus);
    if (MusaKanava) audio::channelSetAttributes(MusaKanava, taajuus, audio::Unchanged, pan);
  } else if (kanava == -1) {
    for (int i = 1; i <= TehosteMaara; ++i) asetaPaikka(i, taajuus, voimakkuus, pan);
  } else {
    asetaPaikka(kanava, taajuus, voimakkuus, pan);
  }
}

void Äänet::asetaPaikka(int n, int taajuus, int voimakkuus, int pan) {
  if (audio::Handle h = paikka(n)) audio::channelSetAttributes(h, taajuus, voimakkuus, pan);
}

void Äänet::StoppaaKaikki() {
  for (int i = 1; i <= TehosteMaara; ++i)
    if (audio::Handle h = paikka(i)) audio::channelStop(h);
}

// ---- the end ---------------------------------------------------------------------

void Äänet::sammutamasiina() {
  ajastin(false);
  if (käynnissä_) {
    // Output stops before the streams are freed, and the library is freed last.
    audio::stopOutput();
    vapautaTehosteet();
    if (Mp3Kanava) audio::streamFree(Mp3Kanava);
    vapautaMusiikki();
    audio::free();
  }
  // The reset runs even when nothing started, so after a failed start every handle is 0 and paikka
  // returns 0.
  TehosteKanavat.assign(TehosteMaara + 1, 0);
  Mp3Kanava = 0;
  MusaKanava = 0;
  MusaMuisti.clear();
  MusaSoi = false;
  MusaLoppui = false;
  käynnissä_ = false;
}
