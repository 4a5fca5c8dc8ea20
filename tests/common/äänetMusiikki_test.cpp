// The sound module's music and mp3 files, its error texts and the fault
// handler's view of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/common/ÄänetAsennus.h"

namespace {

// The exact prompt expected when the module is asked to play with no pieces listed; the
// empty-folder test expects it once for the sequential order and once for the shuffled order.
const std::string Biisejä =
    "Biisejä ei näköjään löydetty yhtään kappaletta, tässä kohtaa on bugi tai olet muokannut "
    "jotain kohtaa pelissä. Ongelman voi korjata aloittamalla uusi tilanne ja lataamalla sitä "
    "kautta entinen tilanne.";

class Musiikki : public ::testing::Test {
 protected:
  // The career build with music on, the given pieces in Musiikki and an mp3.
  void avaa(std::vector<std::string> biisit, int sekoitus = 0) {
    // Writes the full option set with "shuffle" set to the requested order: 0 for sequential, 1
    // for random, as the random-order tests use it.
    a.äänetPäälle({{"shuffle", sekoitus}});
    // The folder is created even for an empty list, so the empty case is an existing folder with
    // no pieces in it.
    a.dir.mkdir("Musiikki");
    for (const auto& b : biisit) a.biisi(b);
    // One mp3 is always present so that the Mp3 scan at set-up finds a file; removing it is how
    // the mp3 fault test provokes its fault.
    a.mp3("eka.mp3");
    // Reads the options, starts the library and scans both folders; the tests then read the music
    // and mp3 lists filled here.
    ura.ÄäniMääritykset();
    // Dialogs raised during set-up are dropped, so each test's dialog log holds only what its own
    // steps caused.
    resetDialogs();
  }
  // Plays the next piece and returns its name ("" when none started).
  std::string seuraava() {
    ura.soitabiisi();
    // MusaLista keeps an empty entry at index 0, so MusaNro of a playing piece runs from 1 to
    // MusaMaara; when MusaSoi is false the list is not indexed at all.
    return ura.MusaSoi ? ura.MusaLista[ura.MusaNro] : "";
  }
  // Declared before ura, so by member order it is built first and destroyed last: the installation
  // exists before the module is made, and its destructor frees audio after the module is gone.
  ÄänetAsennus a;
  Äänet ura{ÄäniOhjelma::Ura};
};

TEST_F(Musiikki, ListsTheModuleFormatsOnly) {
  avaa({"b.mod", "a.xm", "c.IT", "d.s3m"});
  // Written after set-up, so only the explicit scan below sees these two files; they show that
  // neither .mo3 nor .mp3 counts as music.
  a.dir.write("Musiikki/e.mo3", "x");
  a.dir.write("Musiikki/f.mp3", "x");
  ura.EtiMusat("Musiikki");
  EXPECT_EQ(ura.MusaMaara, 4);
  // Entries are sorted by name after the empty index 0, so b.mod follows a.xm although it was
  // written first, and the mixed-case .IT is kept.
  EXPECT_EQ(ura.MusaLista, (std::vector<std::string>{"", "a.xm", "b.mod", "c.IT", "d.s3m"}));
}

TEST_F(Musiikki, AnEmptyFolderIsReportedAndPlaysNothing) {
  avaa({});
  EXPECT_EQ(ura.MusaMaara, 0);
  // A second scan of the still empty folder shows the same message that set-up showed before
  // resetDialogs cleared it.
  ura.EtiMusat("Musiikki");
  EXPECT_EQ(ÄänetAsennus::viestit(), std::vector<std::string>{"Ongelmia löytää musatiedostot."});
  resetDialogs();
  // Both orders are tried by switching the option on the live object, without a new set-up.
  for (int sekoitus : {0, 1}) {
    ura.asetukset.Sekoitus = sekoitus;
    EXPECT_EQ(seuraava(), "");
    EXPECT_EQ(ÄänetAsennus::viestit(), std::vector<std::string>{Biisejä});
    EXPECT_FALSE(ura.musatimerPäällä());
    resetDialogs();
  }
}

TEST_F(Musiikki, SequentialOrderWraps) {
  avaa({"a.xm", "b.xm", "c.xm"});
  std::vector<std::string> soi;
  // Five plays over three pieces: after c.xm the index goes back to 1, giving a, b, c, a, b.
  for (int i = 0; i < 5; ++i) soi.push_back(seuraava());
  EXPECT_EQ(soi, (std::vector<std::string>{"a.xm", "b.xm", "c.xm", "a.xm", "b.xm"}));
  EXPECT_TRUE(forms::dialogLog().empty());
}

TEST_F(Musiikki, RandomOrderNeverRepeatsTheLastOfTwo) {
  // With two pieces the random order excludes the last one played, so the draws must alternate for
  // all twenty rounds.
  avaa({"a.xm", "b.xm"}, 1);
  std::string edellinen = seuraava();
  ASSERT_FALSE(edellinen.empty());
  for (int i = 0; i < 20; ++i) {
    std::string nyt = seuraava();
    EXPECT_NE(nyt, edellinen);
    edellinen = nyt;
  }
}

TEST_F(Musiikki, RandomOrderReachesEveryPiece) {
  avaa({"a.xm", "b.xm", "c.xm", "d.xm"}, 1);
  std::set<std::string> kuultu;
  for (int i = 0; i < 60; ++i) kuultu.insert(seuraava());
  EXPECT_EQ(kuultu.size(), 4u);
}

TEST_F(Musiikki, ASinglePieceIsReplayedInEitherOrder) {
  // With one piece the random order's no-repeat rule cannot hold, yet the piece is replayed and no
  // dialog appears.
  avaa({"ainoa.xm"});
  for (int sekoitus : {0, 1}) {
    ura.asetukset.Sekoitus = sekoitus;
    EXPECT_EQ(seuraava(), "ainoa.xm");
    EXPECT_EQ(seuraava(), "ainoa.xm");
  }
  EXPECT_TRUE(forms::dialogLog().empty());
}

TEST_F(Musiikki, TheTimerStartsTheNextPieceWhenOneEnds) {
  avaa({"a.xm", "b.xm"});
  ASSERT_EQ(seuraava(), "a.xm");
  EXPECT_TRUE(ura.musatimerPäällä());
  EXPECT_EQ(audio::channelIsActive(ura.MusaKanava), audio::active::Playing);
  ura.musatimer();
  EXPECT_FALSE(ura.MusaLoppui);

  audio::channelStop(ura.MusaKanava);  // the piece comes to its end
  // Ending takes two ticks: the first only notices the stopped channel and sets MusaLoppui, the
  // second starts the next piece in order and clears the flag.
  ura.musatimer();
  EXPECT_TRUE(ura.MusaLoppui);
  ura.musatimer();
  EXPECT_FALSE(ura.MusaLoppui);
  EXPECT_TRUE(ura.MusaSoi);
  EXPECT_EQ(ura.MusaLista[ura.MusaNro], "b.xm");
  EXPECT_EQ(audio::channelIsActive(ura.MusaKanava), audio::active::Playing);
  EXPECT_TRUE(ura.musatimerPäällä());
}

TEST_F(Musiikki, TheHiddenWindowsTimerRunsInTheEventLoop) {
  avaa({"a.xm", "b.xm"});
  // b.xm is rewritten with 64 rows instead of 16 so it is still playing when checked after the
  // pause.
  a.biisi("b.xm", 64);  // long enough to be still playing when looked at
  ASSERT_EQ(seuraava(), "a.xm");
  audio::channelStop(ura.MusaKanava);
  // pause runs the application's event loop, so the timer is driven here by the hidden window
  // rather than by calling musatimer.
  forms::App::get().pause(1.3);  // two timer events: the end is seen, then the next piece
  EXPECT_EQ(ura.MusaLista[ura.MusaNro], "b.xm");
  EXPECT_EQ(audio::channelIsActive(ura.MusaKanava), audio::active::Playing);
}

TEST_F(Musiikki, StopPauseAndResumeTheMusicWithItsTimer) {
  avaa({"a.xm"});
  seuraava();
  // The slot operations take an int, and the music channel's handle passed as that int addresses
  // the music itself.
  const int musa = static_cast<int>(ura.MusaKanava);
  // Pausing stops the music timer along with the channel; Jatka restarts both and stoppaa leaves
  // both stopped.
  ura.pauseta(musa);
  EXPECT_EQ(audio::channelIsActive(ura.MusaKanava), audio::active::Paused);
  EXPECT_FALSE(ura.musatimerPäällä());
  ura.Jatka(musa);
  EXPECT_EQ(audio::channelIsActive(ura.MusaKanava), audio::active::Playing);
  EXPECT_TRUE(ura.musatimerPäällä());
  ura.stoppaa(musa);
  EXPECT_EQ(audio::channelIsActive(ura.MusaKanava), audio::active::Stopped);
  EXPECT_FALSE(ura.musatimerPäällä());
}

TEST_F(Musiikki, HalfVolumeBeforeARaceGoesThroughTheGlobalMusicVolume) {
  avaa({"a.xm"});
  seuraava();
  // Frequency -1 leaves the rate; volume 35 goes to the library's global music volume instead of
  // the channel.
  ura.Asetukset(static_cast<int>(ura.MusaKanava), -1, 35, 0);
  EXPECT_EQ(audio::musicVolume(), 35);
  int f, v, p;
  audio::channelGetAttributes(ura.MusaKanava, &f, &v, &p);
  EXPECT_EQ(v, 100);  // the channel's own volume is left
  EXPECT_EQ(p, 0);
  EXPECT_EQ(f, 44100);
}

TEST_F(Musiikki, MAllocate) {
  avaa({});
  a.biisi("moduuli.xm");
  a.dir.write("Musiikki/tyhjä.xm", "");
  a.dir.write("Musiikki/roska.xm", "not music at all");
  tones::writeTone(a.dir / "Musiikki/aalto.wav", 441, 22050, 0.2);

  EXPECT_FALSE(ura.MAllocate(a.dir / "Musiikki/tyhjä.xm"));
  EXPECT_EQ(ura.MusaKanava, 0u);
  EXPECT_TRUE(forms::dialogLog().empty());

  EXPECT_TRUE(ura.MAllocate(a.dir / "Musiikki/moduuli.xm"));
  EXPECT_NE(ura.MusaKanava, 0u);
  EXPECT_FALSE(ura.MusaMuisti.empty());
  // musicFree succeeding on the handle shows the .xm was opened as a module; the wav below is
  // opened as a stream instead.
  EXPECT_TRUE(audio::musicFree(ura.MusaKanava));  // loaded as a module

  EXPECT_TRUE(ura.MAllocate(a.dir / "Musiikki/aalto.wav"));
  EXPECT_TRUE(audio::streamFree(ura.MusaKanava));  // loaded as a stream

  // A non-empty file that is not music is refused with a critical dialog, and both the handle and
  // the kept file bytes are cleared; an empty file is refused quietly.
  EXPECT_FALSE(ura.MAllocate(a.dir / "Musiikki/roska.xm"));
  EXPECT_EQ(ura.MusaKanava, 0u);
  EXPECT_TRUE(ura.MusaMuisti.empty());
  ASSERT_EQ(forms::dialogLog().size(), 1u);
  EXPECT_EQ(forms::dialogLog()[0].prompt, "Virhe: Ei voitu lukea musiikkia muistista.");
  EXPECT_EQ(forms::dialogLog()[0].title, "Muistivirhe...");
  EXPECT_EQ(forms::dialogLog()[0].style & forms::mb::Critical, forms::mb::Critical);
}

TEST_F(Musiikki, AMissingPieceIsReportedAndTheGameGoesOn) {
  avaa({"a.xm"});
  // Index 1 now names a file that does not exist, so the next play starts nothing.
  ura.MusaLista[1] = "poistettu.xm";
  EXPECT_EQ(seuraava(), "");
  ASSERT_EQ(forms::dialogLog().size(), 1u);
  // rfind at position 0 checks only that the prompt begins with this text.
  EXPECT_EQ(forms::dialogLog()[0].prompt.rfind("Musiikin löytämisessä", 0), 0u);
}

TEST_F(Musiikki, Mp3FilesPlayInTurnAtTheEffectRateAndVolume) {
  avaa({"a.xm"});
  a.mp3("toka.mp3");
  std::vector<std::string> soi;
  for (int i = 0; i < 3; ++i) {
    ura.SoitaMp3();
    ASSERT_NE(ura.Mp3Kanava, 0u);
    soi.push_back(ura.Mp3Lista[ura.Mp3Nro]);
    EXPECT_EQ(audio::channelIsActive(ura.Mp3Kanava), audio::active::Playing);
  }
  EXPECT_EQ(soi, (std::vector<std::string>{"eka.mp3", "toka.mp3", "eka.mp3"}));
  int f, v;
  audio::channelGetAttributes(ura.Mp3Kanava, &f, &v, nullptr);
  // The mp3 channel uses the effect options, "hzwave" 44100 and "wavevolume" 90, not the music
  // ones.
  EXPECT_EQ(f, 44100);
  EXPECT_EQ(v, 90);
  // Only one channel remains after three plays, so each earlier mp3 was freed.
  EXPECT_EQ(audio::channelCount(), 1);  // an mp3 that is done with is freed
}

TEST_F(Musiikki, AnEmptyOrMissingMp3FolderIsASoundFault) {
  avaa({"a.xm"});
  // Removing the only mp3 leaves an empty folder: the scan records a text and advice, counts one
  // fault and shows the fault dialog.
  std::filesystem::remove(a.dir / "Mp3/eka.mp3");
  ura.EtiMp3("Mp3");
  EXPECT_EQ(ura.BassVirheTeksti, "Ohjelma ei löytänyt .mp3 tiedostoja");
  EXPECT_EQ(ura.BassVirheOhje.rfind("Mp3 kansiosta ei löydetty yhtään .mp3 tiedostoa", 0), 0u);
  EXPECT_EQ(FaultHandler::get().count(), 1);
  ASSERT_EQ(forms::dialogLog().size(), 1u);
  EXPECT_NE(forms::dialogLog()[0].prompt.find("Selite : Ohjelma ei löytänyt .mp3 tiedostoja"),
            std::string::npos);

  // With the folder gone, playing opens nothing and counts a second fault.
  std::filesystem::remove_all(a.dir / "Mp3");
  ura.SoitaMp3();
  EXPECT_EQ(ura.Mp3Kanava, 0u);
  EXPECT_EQ(FaultHandler::get().count(), 2);
}

TEST_F(Musiikki, AMissingMusicFolderIsReportedAndSetUpGoesOn) {
  // No Musiikki folder exists here; set-up reports it but still starts the library, opens slot 13
  // from Sivu and lists the mp3.
  a.äänetPäälle();
  a.mp3("eka.mp3");
  a.ääni("Äänet/Valikot", "Sivu");
  ura.ÄäniMääritykset();
  EXPECT_EQ(ÄänetAsennus::viestit(), std::vector<std::string>{"Ongelmia löytää musatiedostot."});
  EXPECT_TRUE(audio::started());
  EXPECT_NE(ura.TehosteKanavat[13], 0u);
  EXPECT_EQ(ura.Mp3Maara, 1);
}

TEST_F(Musiikki, ShuttingDownFreesEverything) {
  avaa({"a.xm"});
  seuraava();
  ura.SoitaMp3();
  ura.sammutamasiina();
  EXPECT_FALSE(audio::started());
  EXPECT_EQ(ura.MusaKanava, 0u);
  EXPECT_EQ(ura.Mp3Kanava, 0u);
  EXPECT_TRUE(ura.MusaMuisti.empty());
  EXPECT_FALSE(ura.MusaSoi);
  EXPECT_FALSE(ura.musatimerPäällä());
}

// ---- error texts --------------------------------------------------------------------

TEST(BassErrorit, TheTableHasEveryCodeAndItsAdvice) {
  const int koodit[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  14, 16, 17, 18, 19, 20, 21, 22, 23,
                        24, 25, 27, 29, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, -1};
  // Only these seven codes carry advice of their own; every other listed code must have a null
  // ohje.
  const std::set<int> ohjeelliset = {1, 3, 6, 14, 21, 23, 39};
  for (int k : koodit) {
    const ÄäniVirhe* v = äänivirhe(k);
    ASSERT_NE(v, nullptr) << k;
    EXPECT_NE(std::string(v->teksti), "") << k;
    EXPECT_EQ(v->ohje != nullptr, ohjeelliset.count(k) == 1) << k;
  }
  // Codes between the listed ones have no row, so äänivirhe returns null for them.
  for (int k : {0, 10, 15, 26, 43}) EXPECT_EQ(äänivirhe(k), nullptr) << k;
  EXPECT_STREQ(äänivirhe(8)->teksti, "BASS_Init has not been successfully called");
  EXPECT_STREQ(äänivirhe(-1)->teksti, "some other mystery error");
}

// The texts for errors the library really reports, provoked one by one.
TEST(BassErrorit, ExplainsTheLibrarysLastError) {
  ÄänetAsennus a;
  struct Case {
    const char* mitä;
    std::function<void()> provoke;
    int koodi;
    std::string teksti;
    std::string ohjeAlku;  // "" when the row has no advice of its own
  } cases[] = {
      {"no start", [] { audio::streamFromFile("x.wav"); }, 8,
       "BASS_Init has not been successfully called", ""},
      {"bad rate", [] { audio::init(1, 5, 0); }, 25, "illegal sample rate", ""},
      {"bad device", [] { audio::init(7, 44100, 0); }, 23, "illegal device number",
       "Et ole asentanut äänikorttia"},
      {"twice", [] { audio::init(1, 44100, 0), audio::init(1, 44100, 0); }, 14,
       "already initialized", "Ohjelma yritti ajaa samaan aikaan 2 bass.dll:tä."},
      {"missing file", [] { audio::init(1, 44100, 0), audio::streamFromFile("/nonexistent/x.wav"); },
       2, "can't open the file", ""},
      {"bad handle", [] { audio::init(1, 44100, 0), audio::play(12345); }, 5, "invalid handle",
       ""},
  };
  for (const auto& c : cases) {
    // Freed before each case so no started library or pending error carries over from the previous
    // case.
    audio::free();
    Äänet m(ÄäniOhjelma::Kisa);
    // A preset advice lets the rows without advice prove that they leave the field unchanged.
    m.BassVirheOhje = "ennestään";
    c.provoke();
    m.BassErrorit();
    EXPECT_EQ(m.BassVirheKoodi, c.koodi) << c.mitä;
    EXPECT_EQ(m.BassVirheTeksti, c.teksti) << c.mitä;
    if (c.ohjeAlku.empty())
      EXPECT_EQ(m.BassVirheOhje, "ennestään") << c.mitä;  // rows without advice leave it
    else
      EXPECT_EQ(m.BassVirheOhje.rfind(c.ohjeAlku, 0), 0u) << c.mitä;
  }
}

TEST(BassErrorit, NoErrorWithTheLibraryLoaded) {
  ÄänetAsennus a;
  Äänet m(ÄäniOhjelma::Ura);
  // With nothing pending, BassErrorit reports code 2 with its own text about the library being in
  // use, not the table's text for code 2.
  m.BassErrorit();
  EXPECT_EQ(m.BassVirheTeksti, "Bass.dll on jo käytössä");
  EXPECT_EQ(m.BassVirheKoodi, 2);
  EXPECT_EQ(m.BassVirheOhje.rfind("Ohjelma yritti todennäköisesti avata 2 ääniohjelmaa", 0), 0u);
}

TEST(BassErrorit, TheFaultHandlerShowsTheRecordedSoundFault) {
  ÄänetAsennus a;
  // Selects the race build as the module that äänet() returns and the fault handler reads.
  valitseÄänet(ÄäniOhjelma::Kisa);
  // The second start is refused, and code 14 becomes the library's last error.
  audio::init(1, 44100, 0);
  audio::init(1, 44100, 0);  // refused: code 14 is pending
  äänet().BassErrorit();
  // The missing-file message carries the recorded cause with code 14 and the advice from that
  // code's row.
  const std::string viesti = FaultHandler::get().message(1, Fault(fault::FileNotFound));
  EXPECT_NE(viesti.find("         Vian syy : vikanro.14 Selite : already initialized"),
            std::string::npos);
  EXPECT_NE(viesti.find("Ratkaisu:\nOhjelma yritti ajaa samaan aikaan 2 bass.dll:tä."),
            std::string::npos);

  audio::version();  // leaves the pending code as it is
  EXPECT_EQ(FaultHandler::get().pendingSoundError(), 14);
  audio::free();     // nothing pending: the fault's own advice
  // With nothing pending, the message uses the missing-file fault's own advice but still shows the
  // recorded cause.
  const std::string toinen = FaultHandler::get().message(1, Fault(fault::FileNotFound));
  EXPECT_NE(toinen.find("Olet todennäköisesti poistanut"), std::string::npos);
  EXPECT_NE(toinen.find("vikanro.14 Selite : already initialized"), std::string::npos);
  // Selects the career build again so that the race module chosen here does not stay selected.
  valitseÄänet(ÄäniOhjelma::Ura);
}

}  // namespace
