#pragma once
// The sound module every sound-making program carries: options from the
// section "Musat" of Data\setup.ini, the audio library's start and end, the
// effect slots addressed by number, music modules and mp3 files, and the
// library's error codes turned into Finnish texts for the fault handler.
//
// Each program has its own build of the module, chosen once at start-up:
//   Ura        the career program: 16 menu sounds from Äänet\Valikot, music
//              from Musiikki and mp3 files, menu sounds only when
//              "valikkoäänet" is on, looped sounds only with effects on;
//   Kisa       the race program: the 26 race slots from äänet, no music;
//   Asetukset  the settings program: slot 3 "Startti1" from äänet for its
//              sound test, and music and mp3 files.
// In the race and settings builds the mono option makes every pan "unchanged".
//
// The race simulation talks to the module through Tehosteet (below), by slot
// number (the slots' names: Kisaääni, Valikkoääni below):
//   Asetukset(slot, frequency, volume, pan)  frequency in Hz (the playback
//       rate; 2000 + rph * 600 for an engine), volume 0..100, pan -100 (left)
//       .. 100 (right); -1 as frequency or volume and -101 as pan leave that
//       value; slot -1 tunes every slot;
//   SoitaWav(slot) plays once from the start; SoitaLoopWav(slot) loops;
//   stoppaa(slot) stops one; StoppaaKaikki() stops slots 1..TehosteMaara.
// A slot whose file could not be opened (or every slot, with effects off)
// does nothing. A race program starts with:
//   valitseÄänet(ÄäniOhjelma::Kisa);
//   äänet().asetaMoottoriäänet(engineSound, engineSound2);
//   äänet().ÄäniMääritykset();
// and ends with äänet().SammutaMasiina().
#include "platform/WindowOnly.h"
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/FaultHandler.h"
#include "platform/audio/audio.h"

enum class ÄäniOhjelma { Ura, Kisa, Asetukset };

// The race program's effect slots, named after their files in the äänet
// folder (the table in äänet.cpp): Startti plays Startti1 or Startti2,
// OmaMoottori and VastusMoottori the two cars' engine sounds, and the Vastus
// slots the opponent's copies of the sounds of the same name.
enum class Kisaääni : int {
  Valo1 = 1, Valo2, Startti, Yleisö1, Yleisö2, Pauke1, Pauke2, Vaihde, Ahto, Leikkaus, Kumi1,
  Humina, Turbo, Nakutus, Pätkiminen, Tyhjäkumi, Räjähdys,
  Tyhjä18, Tyhjä19,  // no file: never sound
  OmaMoottori, VastusMoottori, VastusTurbo, VastusHumina, VastusAhto, VastusKumi, VastusPauke
};
constexpr int KisaäänetMäärä = static_cast<int>(Kisaääni::VastusPauke);

// The career program's menu sounds, named after their files in Äänet\Valikot.
enum class Valikkoääni : int {
  Irroitus1 = 1, Irroitus2, Kaappi, Kassa, Liuku1, Liuku2, Nappi1, Nappi2, Nappi3, Nappi4, Selaus,
  Siirto, Sivu, Sulje1, Sulje2, Virhe
};
constexpr int ValikkoäänetMäärä = static_cast<int>(Valikkoääni::Virhe);

// The options of the section "Musat" (a missing file or key reads 0 = off).
struct ÄäniAsetukset {
  bool MusaPaalla = false;     // "MusaPäällä": also decides whether the library starts
  bool TehostePaalla = false;  // "TehostePäällä": effect slots are opened only when on
  int Taajuus = 0;             // "hz": output rate
  int WaveTaajuus = 0;         // "hzwave": rate of mp3 streams
  bool Bitti8 = false;         // 8-bit output ("8bit" = 0, the "8" button)
  bool Mono = false;           // "mono": mono output
  int MusaVoimakkuus = 0;      // "musavolume" 0..100
  int WaveVoimakkuus = 0;      // "wavevolume" 0..100
  bool Sekoitus = false;       // "shuffle": random music order
  int MusaMuoto = 0;           // "musamuoto": read, not acted on
  bool ValikkoAanet = false;   // "valikkoäänet": menu sounds

  static ÄäniAsetukset lue(const std::filesystem::path& setupIni);
  int aloitusliput() const;  // the library's start flags
};

// What the race simulation needs of the sound (see above).
class Tehosteet {
 public:
  virtual ~Tehosteet() = default;
  virtual void Asetukset(int kanava, int taajuus, int voimakkuus, int pan) = 0;
  virtual void SoitaWav(int paikka) = 0;
  virtual void SoitaLoopWav(int paikka) = 0;
  virtual void stoppaa(int kanava) = 0;
  virtual void StoppaaKaikki() = 0;
};

class MusaAjastin;

class Äänet : public Tehosteet {
 public:
  explicit Äänet(ÄäniOhjelma ohjelma);
  ~Äänet() override;
  Äänet(const Äänet&) = delete;
  Äänet& operator=(const Äänet&) = delete;

  ÄäniOhjelma ohjelma() const { return ohjelma_; }

  // ---- set-up ------------------------------------------------------------------
  // Lists the music, starts the library and opens the effect slots; faults
  // go to the fault handler with the library's texts. `arvot` replaces the
  // options of the file (the settings program tests the values on its panel).
  void ÄäniMääritykset(std::optional<ÄäniAsetukset> arvot = std::nullopt);
  // Reads the options and starts the library when music is on. A library
  // this module started before is shut down first.
  void LataaMasiina(std::optional<ÄäniAsetukset> arvot = std::nullopt);
  // Music modules (*.xm, *.mod, *.it, *.s3m) of a folder into MusaLista.
  void EtiMusat(std::string_view kansio = "Musiikki");
  // Mp3 files of a folder into Mp3Lista.
  void EtiMp3(std::string_view kansio, std::string_view kuvio = "*.mp3");
  void WavÄänet();
  // The race program's own and opponent's engine sounds (slots 20 and 21),
  // base names in the äänet folder ("v8"); set before WavÄänet.
  void asetaMoottoriäänet(std::string oma, std::string vastustaja);

  // ---- effects -------------------------------------------------------------------
  void SoitaWav(int paikka) override;
  void SoitaLoopWav(int paikka) override;
  void SoitaWav(Valikkoääni ääni) { SoitaWav(static_cast<int>(ääni)); }
  void soitaloopwav(int paikka) { SoitaLoopWav(paikka); }
  void Wav_Liuku();
  // kanava: a slot number, or the music or mp3 channel's handle.
  void stoppaa(int kanava) override;
  void pauseta(int kanava);
  void Jatka(int kanava);
  // kanava: a slot number, -1 for every slot, or the music channel's handle.
  void Asetukset(int kanava, int taajuus, int voimakkuus, int pan) override;
  void StoppaaKaikki() override;

  // ---- music -------------------------------------------------------------------
  void soitabiisi();
  bool MAllocate(const std::filesystem::path& tiedosto);
  void SoitaMp3();
  // One event of the music timer (the hidden window's timer calls it).
  void musatimer();
  bool musatimerPäällä() const;
  // The folder SoitaMp3 plays from (the settings program uses its own choice).
  std::string mp3Kansio = "Mp3";

  // ---- the end ----------------------------------------------------------------
  void sammutamasiina();
  void SammutaMasiina() { sammutamasiina(); }

  // ---- errors --------------------------------------------------------------------
  void BassErrorit();

  // ---- state ---------------------------------------------------------------------
  ÄäniAsetukset asetukset;
  std::vector<audio::Handle> TehosteKanavat;  // index 1..TehosteMaara; 0 = not opened
  std::vector<std::string> TehosteNimet;      // index 1..TehosteMaara
  int TehosteMaara = 0;
  std::vector<std::string> MusaLista;  // index 1..MusaMaara
  int MusaMaara = 0;
  int MusaNro = 0;
  audio::Handle MusaKanava = 0;
  std::string MusaMuisti;
  std::vector<std::string> Mp3Lista;   // index 1..Mp3Maara
  int Mp3Maara = 0;
  int Mp3Nro = 0;
  audio::Handle Mp3Kanava = 0;
  bool MusaSoi = false;
  bool MusaLoppui = false;
  std::string BassVirheTeksti;
  int BassVirheKoodi = 0;
  std::string BassVirheOhje;

  // The library was started by this module and not shut down since.
  bool käynnissä() const { return käynnissä_; }
  // The fault handler's view of the last sound fault.
  SoundFault äänivika() const { return {BassVirheTeksti, BassVirheKoodi, BassVirheOhje}; }

 private:
  bool uraohjelma() const { return ohjelma_ == ÄäniOhjelma::Ura; }
  audio::Handle paikka(int n) const;
  // The channel a number stands for: the music or mp3 channel's handle, or a slot.
  audio::Handle kanava(int n, bool& musiikki) const;
  void asetaPaikka(int n, int taajuus, int voimakkuus, int pan);
  void vapautaMusiikki();
  void vapautaTehosteet();
  void ajastin(bool päällä);
  int valitseBiisi(const std::string& edellinen);
  void määrityksetVika(const Fault& f);
  void käynnistysvika();
  void kytke();
  void irrota();

  ÄäniOhjelma ohjelma_;
  bool käynnissä_ = false;
  std::string oma_, vastustaja_;
  std::unique_ptr<MusaAjastin> ajastin_;
};

// The program's sound module. main() picks the build first thing; the fault
// handler's sound hooks follow the module picked.
void valitseÄänet(ÄäniOhjelma ohjelma);
Äänet& äänet();

// The library's error texts: the explanation of a code and, for some codes,
// what the player can do about it (empty when there is no advice).
struct ÄäniVirhe {
  const char* teksti;
  const char* ohje;
};
const ÄäniVirhe* äänivirhe(int koodi);
