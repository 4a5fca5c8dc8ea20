// The audio library's error codes in words, and the program's one module
// with the fault handler's view of it.
#include <map>

#include "common/äänet.h"
#include "platform/files.h"

namespace {

// Built once on first use, keyed by the library's error codes. A code absent from it, such as
// 10..13, 15 or 26, makes äänivirhe return nullptr.
const std::map<int, ÄäniVirhe>& virheet() {
  static const std::map<int, ÄäniVirhe> taulu = {
      {1,
       {"memory error",
        "Tämä vika on uskomaton, sillä tietokoneesi muisti loppuu kesken. Asenna tietokoneesi "
        "lisää muistia, osta uusi kone, tai poista äänet käytöstä."}},
      {2, {"can't open the file", nullptr}},
      {3,
       {"can't find a free sound driver",
        "Sinulla on äänikortti varattuna/käytössä. Sammuta kaikki ohjelmat jotka liittyvät "
        "äänentoistoon ja yritä käynnistää peli uudestaan."}},
      {4, {"the sample buffer was lost", nullptr}},
      {5, {"invalid handle", nullptr}},
      {6,
       {"unsupported sample format",
        "Olet vaihtanut pelin alkuperäisiä äänitehosteita uusiin, joiden muoto on väärä, eikä "
        "bass.dll osaa tukea haluamaasi formaattia. Palauta äänet ennalleen, tai asenna peli "
        "uudestaan."}},
      {7, {"invalid playback position", nullptr}},
      {8, {"BASS_Init has not been successfully called", nullptr}},
      {9, {"BASS_Start has not been successfully called", nullptr}},
      {14,
       {"already initialized",
        "Ohjelma yritti ajaa samaan aikaan 2 bass.dll:tä. Jos tämä vika tulee on syytä ottaa "
        "yhteyttä pelin tekijään, sillä vika on luultavasti koodissa. Pahoittelemme häiriötä ja "
        "yritämme korjata vian."}},
      {16, {"not paused", nullptr}},
      {17, {"not an audio track", nullptr}},
      {18, {"can't get a free channel", nullptr}},
      {19, {"an illegal type was specified", nullptr}},
      {20, {"an illegal parameter was specified", nullptr}},
      {21,
       {"no 3D support",
        "Olet valinnut pelin tukemaan Dolby Digital 5.1 tason ääntä ja äänikorttisi ei tue "
        "kyseistä tehostetta. Vaihda ääniasetuksista Dolby Digital normaaliin Stereo ääneen."}},
      {22, {"no EAX support", nullptr}},
      {23,
       {"illegal device number",
        "Et ole asentanut äänikorttia koneellesi, ääni kortti ei ole käytössä tai se on "
        "ristiriidassa jonku muun laitteen kanssa. Tämä vika ei liity Pelvanto2 peliin "
        "mitenkään. Joudut joko asentamaan äänikortin uudestaan tai poistamaan äänet käytöstä "
        "pelissä."}},
      {24, {"not playing", nullptr}},
      {25, {"illegal sample rate", nullptr}},
      {27, {"the stream is not a file stream", nullptr}},
      {29, {"no hardware voices available", nullptr}},
      {31, {"the MOD music has no sequence data", nullptr}},
      {32, {"no internet connection could be opened", nullptr}},
      {33, {"couldn't create the file", nullptr}},
      {34, {"effects are not available", nullptr}},
      {35, {"the channel is playing", nullptr}},
      {37, {"requested data is not available", nullptr}},
      {38, {"the channel is a decoding channel", nullptr}},
      {39,
       {"a sufficient DirectX version is not installed",
        "Sinulla on liian vanha direct x versio. Lataa uusin direct x internetistä, joka on "
        "ilmainen. Asenna se tietokoneellesi ja käynnistä kone uudestaan. Pelin pitäisi toimia "
        "tämän jälkeen."}},
      {40, {"connection timedout", nullptr}},
      {41, {"unsupported file format", nullptr}},
      {42, {"unavailable speaker", nullptr}},
      {-1, {"some other mystery error", nullptr}},
  };
  return taulu;
}

// Never destroyed: it may hold a window of the forms registry, which has its
// own lifetime at the program's end. The library is freed at exit by itself.
Äänet*& moduuli() {
  // The pointer lives for the whole program; valitseÄänet replaces the module it points at.
  static Äänet* m = nullptr;
  return m;
}

}  // namespace

const ÄäniVirhe* äänivirhe(int koodi) {
  auto it = virheet().find(koodi);
  // The returned pointer refers into the static table, so it stays valid for the program's life.
  return it == virheet().end() ? nullptr : &it->second;
}

void Äänet::BassErrorit() {
  // Only the text is cleared here. BassVirheOhje and BassVirheKoodi keep their earlier values
  // unless a branch below sets them.
  BassVirheTeksti = "";
  const int koodi = audio::errorCode();
  const int versio = audio::version();
  // Example: code 3 sets the "free sound driver" text and its advice, and the line after the
  // branches stores 3 as the code.
  if (const ÄäniVirhe* v = äänivirhe(koodi)) {
    BassVirheTeksti = v->teksti;
    if (v->ohje) BassVirheOhje = v->ohje;
  }
  // With no known code, a version value of 1 or 2 picks one of two fixed texts, and any non-zero
  // version becomes the code. A non-zero koodi overwrites that code just after.
  if (BassVirheTeksti.empty()) {
    if (versio == 1) {
      BassVirheTeksti = "Bass.dll tiedostoa ei löydy " + files::installDir().string() + " kansiosta";
      BassVirheOhje =
          "Peli ei kyennyt avaamaan bass.dll tiedostoa. Tarkasta että se on pelin kansiossa. Jos "
          "ei ole niin joudut ehkä ottamaan äänet pois käytöstä, asentamaan tai jopa lataamaan "
          "pelin uudestaan.";
    } else if (versio == 2) {
      BassVirheTeksti = "Bass.dll on jo käytössä";
      BassVirheOhje =
          "Ohjelma yritti todennäköisesti avata 2 ääniohjelmaa päällekkäin. Tarkasta, ettei peli "
          "ole jo ennestään auki ja sammuta epäilyttävät ohjelmat. Jos ongelma ei ratkea ota "
          "äänet pois käytöstä.";
    }
    if (versio != 0) BassVirheKoodi = versio;
  }
  if (koodi != 0) BassVirheKoodi = koodi;
  // A non-zero version still without a text, e.g. 5, gets the generic "not recorded" text and
  // advice. An unknown non-zero code with version 0 leaves the text empty.
  if (versio != 0 && BassVirheTeksti.empty()) {
    BassVirheTeksti = "Vikaa ei ole vielä kirjattu ylös Pelvanto2:een";
    BassVirheOhje =
        "Tätä vikaa ei ole esiintynyt alustavissa testeissä, eikä sen pitäis muutenkaan esiintyä "
        "pelissä. Ilmoita kyseisen vian numeroselite pelin tekijälle, jotta viat saadaan "
        "ratkaistua mahdollisimman nopeasti. Kiitos.";
  }
}

void valitseÄänet(ÄäniOhjelma ohjelma) {
  // The old module is deleted before the new one is made. Its destructor detaches it from the
  // fault handler and shuts its library down, and only then does the new constructor attach.
  delete moduuli();
  moduuli() = new Äänet(ohjelma);
}

// The fault handler sees the sound faults of the module made last (a
// program has one; a test may make its own for a while).
namespace {
// The module whose recordedSoundFault hook the fault handler currently holds; irrota uses it so
// only that module clears the hook.
Äänet* kytketty = nullptr;
}

void Äänet::kytke() {
  kytketty = this;
  FaultHandler& h = FaultHandler::get();
  h.recordedSoundFault = [this] { return äänivika(); };
  // This hook reads the library's pending code and holds no module, so irrota leaves it in place.
  h.pendingSoundError = [] { return audio::errorCode(); };
}

void Äänet::irrota() {
  // A module that has since been replaced leaves the newer module's hook untouched.
  if (kytketty != this) return;
  kytketty = nullptr;
  FaultHandler::get().recordedSoundFault = nullptr;
}

Äänet& äänet() {
  // A call made before valitseÄänet gets the career build.
  if (!moduuli()) valitseÄänet(ÄäniOhjelma::Ura);
  return *moduuli();
}
