// The sound module's music: the listings, the choice of the next piece,
// music modules loaded into memory, the music timer and the mp3 files.
#include <algorithm>

#include "common/Rnd.h"
#include "common/äänet.h"
#include "platform/files.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"

namespace {

// The module formats the audio library plays.
constexpr const char* Musakuviot[] = {"*.xm", "*.mod", "*.it", "*.s3m"};

// Time between two music-timer events. A finished piece is noticed on one event and replaced on
// the next, so up to about two intervals (1 s) pass between its end and the next piece.
constexpr int AjastimenVäli = 500;  // ms

// How many draws before giving up on a piece other than the last one.
constexpr int JärjestysYritykset = 100;
// Random draws tried before shuffle accepts the previous piece again. Ordered play instead gives
// up after JärjestysYritykset steps and reports no piece.
constexpr int SekoitusYritykset = 1000;

// Names of a folder's files; a missing folder holds none.
std::vector<std::string> tiedostot(std::string_view kansio, std::string_view kuvio) {
  if (!files::isDirectory(kansio)) return {};
  return files::listFiles(kansio, kuvio);
}

// A list with an unused place 0, as the module's lists count from 1.
std::vector<std::string> ykkösestä(std::vector<std::string> nimet) {
  // Place 0 holds the empty name, so a list of n names has size n + 1 while MusaMaara and Mp3Maara
  // stay n.
  nimet.insert(nimet.begin(), "");
  return nimet;
}

}  // namespace

// The music timer lives on the module's own hidden window.
class MusaAjastin {
 public:
  // The timer is made disabled with its interval already set; nothing fires until päälle(true).
  explicit MusaAjastin(std::function<void()> tapahtuma) : ikkuna_("ÄänetIkkuna") {
    ajastin_ = &ikkuna_.add<forms::Timer>("musatimer");
    ajastin_->enabled = false;
    ajastin_->interval = AjastimenVäli;
    ajastin_->onTimer = std::move(tapahtuma);
  }
  void päälle(bool päällä) {
    // The interval is set again only on a switch from off to on; a call on a running timer just
    // rewrites enabled.
    if (päällä && !ajastin_->enabled) ajastin_->setInterval(AjastimenVäli);
    ajastin_->enabled = päällä;
  }
  bool päällä() const { return ajastin_->enabled; }

 private:
  forms::Form ikkuna_;
  forms::Timer* ajastin_;
};

Äänet::Äänet(ÄäniOhjelma ohjelma) : ohjelma_(ohjelma) { kytke(); }

Äänet::~Äänet() {
  // Detached first: the fault handler's recordedSoundFault hook captures this module, so it is
  // dropped before the object goes.
  irrota();
  if (käynnissä_) sammutamasiina();
}

void Äänet::ajastin(bool päällä) {
  // The timer and its window are made on the first switch-on only; switching off a timer never
  // made does nothing.
  if (!ajastin_) {
    if (!päällä) return;
    ajastin_ = std::make_unique<MusaAjastin>([this] { musatimer(); });
  }
  ajastin_->päälle(päällä);
}

bool Äänet::musatimerPäällä() const { return ajastin_ && ajastin_->päällä(); }

// ---- listings ----------------------------------------------------------------------

void Äänet::EtiMusat(std::string_view kansio) {
  std::vector<std::string> nimet;
  // Every file is listed, then kept if it matches one of the four module patterns; break stops at
  // the first match so a name is added once.
  for (const auto& nimi : tiedostot(kansio, "*"))
    for (const char* kuvio : Musakuviot)
      if (files::matchesPattern(nimi, kuvio)) {
        nimet.push_back(nimi);
        break;
      }
  MusaMaara = static_cast<int>(nimet.size());
  MusaLista = ykkösestä(std::move(nimet));
  if (MusaMaara == 0) forms::MsgBox("Ongelmia löytää musatiedostot.");
}

void Äänet::EtiMp3(std::string_view kansio, std::string_view kuvio) {
  auto nimet = tiedostot(kansio, kuvio);
  Mp3Maara = static_cast<int>(nimet.size());
  Mp3Lista = ykkösestä(std::move(nimet));
  // With no files found, the Finnish text and advice are set before the fault is reported with the
  // folder's name; BassVirheKoodi is left as it was.
  if (Mp3Maara > 0) return;
  BassVirheOhje =
      "Mp3 kansiosta ei löydetty yhtään .mp3 tiedostoa, olet ehkä poistanut ne tai nimenny Mp3 "
      "kansion väärin. Tarkasta että Mp3 kansio on olemassa ja siellä on .mp3:sia, tarkasta että "
      "Mp3:set haetaan oikeasta paikasta. Jos ongelma ei ratkea, asenna peli uudestaan, tai ota "
      "äänet pois käytöstä.";
  BassVirheTeksti = "Ohjelma ei löytänyt .mp3 tiedostoja";
  FaultHandler::get().handle(Fault(fault::FileNotFound, std::string(kansio)));
}

// ---- music modules -------------------------------------------------------------------

void Äänet::vapautaMusiikki() {
  if (MusaKanava) {
    // The channel is a module or a stream; freeing it as the other kind is refused.
    if (!audio::musicFree(MusaKanava)) audio::streamFree(MusaKanava);
  }
  MusaKanava = 0;
  MusaMuisti.clear();
}

int Äänet::valitseBiisi(const std::string& edellinen) {
  // A single piece is replayed in either order, rather than drawing for ever
  // or refusing to play.
  if (MusaMaara == 1) return MusaNro = 1;
  // Shuffle draws until a name differs from the previous one, giving in after SekoitusYritykset.
  // Order steps on with wrap-around, e.g. MusaMaara 3 and MusaNro 3 gives 1. It returns 0 only if
  // more than JärjestysYritykset steps all met the previous name.
  for (int yritys = 1;; ++yritys) {
    if (asetukset.Sekoitus) {
      MusaNro = rng().draw(MusaMaara, 1);
      if (MusaLista[MusaNro] != edellinen || yritys >= SekoitusYritykset) return MusaNro;
    } else {
      MusaNro = MusaNro >= MusaMaara ? 1 : MusaNro + 1;
      if (MusaLista[MusaNro] != edellinen) return MusaNro;
      if (yritys > JärjestysYritykset) return 0;
    }
  }
}

void Äänet::soitabiisi() {
  try {
    // The previous piece is kept by name before anything is freed, because the list may have been
    // rebuilt since MusaNro was set; an out-of-range MusaNro compares against the empty string.
    const std::string edellinen =
        MusaNro >= 1 && MusaNro <= MusaMaara ? MusaLista[MusaNro] : std::string();
    vapautaMusiikki();
    rng().randomize();
    // A 0 from valitseBiisi, where every listed name equals the last one, gets the same message as
    // an empty list.
    if (MusaMaara == 0 || valitseBiisi(edellinen) == 0) {
      forms::MsgBox(
          "Biisejä ei näköjään löydetty yhtään kappaletta, tässä kohtaa on bugi tai olet "
          "muokannut jotain kohtaa pelissä. Ongelman voi korjata aloittamalla uusi tilanne ja "
          "lataamalla sitä kautta entinen tilanne.");
      return;
    }
    // On a failed load the timer is not started, so music stays off until soitabiisi is called
    // again.
    if (!MAllocate(files::resolve("Musiikki\\" + MusaLista[MusaNro]))) return;
    audio::play(MusaKanava);
    ajastin(true);
    MusaSoi = true;
  } catch (const std::exception&) {
    forms::MsgBox(
        "Musiikin löytämisessä, alustettaessa tai soittamisessa tapahtui virhe. virheen sijainti "
        ": Pelvanto2.äänet.soitabiisi.sub. Ota yhteyttä pelin tekijään ja ilmoita virheen "
        "sijainti.");
  }
}

bool Äänet::MAllocate(const std::filesystem::path& tiedosto) {
  std::error_code ec;
  // An existing zero-length file returns false with no message.
  if (std::filesystem::file_size(tiedosto, ec) == 0 && !ec) return false;
  MusaMuisti = files::readBytes(tiedosto);
  // MusaMuisti keeps the bytes the channel was made from, and vapautaMusiikki frees the channel
  // before clearing them. The data is tried as a stream first, then as a module with its length
  // calculated.
  MusaKanava = audio::streamFromMemory(MusaMuisti.data(), MusaMuisti.size());
  if (!MusaKanava)
    MusaKanava = audio::musicFromMemory(MusaMuisti.data(), MusaMuisti.size(),
                                        audio::flag::CalcLength);
  if (MusaKanava) return true;
  vapautaMusiikki();
  forms::MsgBox("Virhe: Ei voitu lukea musiikkia muistista.", forms::mb::Critical,
                "Muistivirhe...");
  return false;
}

void Äänet::musatimer() {
  // Works over two events: one marks a stopped channel as finished, and the next turns the timer
  // off, clears both flags and starts the next piece, which turns the timer on again.
  if (MusaLoppui) {
    ajastin(false);
    MusaSoi = false;
    MusaLoppui = false;
    soitabiisi();
  }
  if (MusaSoi && audio::channelIsActive(MusaKanava) == audio::active::Stopped) MusaLoppui = true;
}

// ---- mp3 files -------------------------------------------------------------------

void Äänet::SoitaMp3() {
  // The previous stream is stopped and freed on every call, so with effects off the call only
  // silences mp3 play, since Mp3Kanava is then 0.
  if (Mp3Kanava) {
    audio::channelStop(Mp3Kanava);
    audio::streamFree(Mp3Kanava);
    Mp3Kanava = 0;
  }
  if (asetukset.TehostePaalla) {
    // The folder is listed again on each call, so files added or removed in the meantime count.
    EtiMp3(mp3Kansio);
    if (Mp3Maara == 0) return;
    // In order, e.g. Mp3Nro 5 of 5 wraps to 1, and 0 (none played yet) gives 1.
    Mp3Nro = asetukset.Sekoitus ? rng().draw(Mp3Maara, 1)
                                : (Mp3Nro >= Mp3Maara ? 1 : Mp3Nro + 1);
    Mp3Kanava = audio::streamFromFile(files::resolve(mp3Kansio + "\\" + Mp3Lista[Mp3Nro]));
    if (Mp3Kanava)
      audio::channelSetAttributes(Mp3Kanava, asetukset.WaveTaajuus, asetukset.WaveVoimakkuus,
                                  audio::PanUnchanged);
  }
  if (Mp3Kanava) audio::play(Mp3Kanava);
}
