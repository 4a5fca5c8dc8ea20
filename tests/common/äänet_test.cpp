// The sound module: options, the library's start, slot tables and the
// effect operations of the three builds.
#include <gtest/gtest.h>

#include "tests/common/ÄänetAsennus.h"

namespace {

using ::testing::Test;

// Each helper reads one attribute of a channel, passes nullptr for the other two and starts from
// 0.
int taajuus(audio::Handle h) {
  int f = 0;
  audio::channelGetAttributes(h, &f, nullptr, nullptr);
  return f;
}
int voimakkuus(audio::Handle h) {
  int v = 0;
  audio::channelGetAttributes(h, nullptr, &v, nullptr);
  return v;
}
int panorointi(audio::Handle h) {
  int p = 0;
  audio::channelGetAttributes(h, nullptr, nullptr, &p);
  return p;
}

TEST(ÄäniAsetukset, ReadsTheMusatSection) {
  ÄänetAsennus a;
  // Every "Musat" key is written; lue maps each one to a field, with "8bit" read inverted.
  a.asetukset({{"MusaPäällä", 1}, {"TehostePäällä", 1}, {"hz", 22050}, {"hzwave", 44100},
               {"8bit", 1}, {"mono", 1}, {"musavolume", 70}, {"wavevolume", 90},
               {"shuffle", 1}, {"musamuoto", 1}, {"valikkoäänet", 1}});
  ÄäniAsetukset o = ÄäniAsetukset::lue(ini::setupFile());
  EXPECT_TRUE(o.MusaPaalla);
  EXPECT_TRUE(o.TehostePaalla);
  EXPECT_EQ(o.Taajuus, 22050);
  EXPECT_EQ(o.WaveTaajuus, 44100);
  EXPECT_FALSE(o.Bitti8);  // 1 is what the "16" button stores
  EXPECT_TRUE(o.Mono);
  EXPECT_EQ(o.MusaVoimakkuus, 70);
  EXPECT_EQ(o.WaveVoimakkuus, 90);
  EXPECT_TRUE(o.Sekoitus);
  EXPECT_EQ(o.MusaMuoto, 1);
  EXPECT_TRUE(o.ValikkoAanet);
  // Only Mono is among the start flags, because "8bit" 1 means 16-bit output.
  EXPECT_EQ(o.aloitusliput(), audio::flag::Mono);
}

TEST(ÄäniAsetukset, TheEightButtonAsksForEightBitOutput) {
  ÄänetAsennus a;
  a.asetukset({{"8bit", 0}});
  EXPECT_TRUE(ÄäniAsetukset::lue(ini::setupFile()).Bitti8);
  a.asetukset({{"8bit", 1}});
  EXPECT_FALSE(ÄäniAsetukset::lue(ini::setupFile()).Bitti8);
}

TEST(ÄäniAsetukset, MissingFileOrKeysAreOff) {
  ÄänetAsennus a;
  // With no setup file at all, every switch reads as off and every number as 0.
  ÄäniAsetukset puuttuu = ÄäniAsetukset::lue(ini::setupFile());
  EXPECT_FALSE(puuttuu.MusaPaalla);
  EXPECT_FALSE(puuttuu.TehostePaalla);
  EXPECT_EQ(puuttuu.Taajuus, 0);
  EXPECT_EQ(puuttuu.aloitusliput(), audio::flag::EightBit);  // a missing key reads as the "8" button

  a.asetukset({{"TehostePäällä", 1}});
  // A file holding one key leaves every other field at its default.
  ÄäniAsetukset osa = ÄäniAsetukset::lue(ini::setupFile());
  EXPECT_TRUE(osa.TehostePaalla);
  EXPECT_FALSE(osa.MusaPaalla);
  EXPECT_EQ(osa.WaveVoimakkuus, 0);
}

TEST(LataaMasiina, StartsTheLibraryOnlyWithMusicOn) {
  ÄänetAsennus a;
  a.ääni("äänet", "Valo1");
  // With music off the library stays stopped even though effects are on, so no slot opens and
  // playing is a silent no-op.
  a.asetukset({{"MusaPäällä", 0}, {"TehostePäällä", 1}, {"hz", 44100}, {"wavevolume", 90}});
  Äänet kisa(ÄäniOhjelma::Kisa);
  kisa.ÄäniMääritykset();
  EXPECT_FALSE(audio::started());
  EXPECT_EQ(kisa.TehosteKanavat[1], 0u);  // effects on, but no library under them
  kisa.SoitaWav(1);
  EXPECT_EQ(audio::errorCode(), 0);
  EXPECT_EQ(FaultHandler::get().count(), 0);

  // LataaMasiina reads the options again, so the rewritten values apply: 22050 Hz, "8bit" 0 giving
  // EightBit, and Mono.
  a.asetukset({{"MusaPäällä", 1}, {"hz", 22050}, {"8bit", 0}, {"mono", 1}});
  kisa.LataaMasiina();
  EXPECT_TRUE(kisa.käynnissä());
  EXPECT_EQ(audio::outputRate(), 22050);
  EXPECT_EQ(audio::outputFlags(), audio::flag::EightBit | audio::flag::Mono);
}

TEST(LataaMasiina, StartingAgainStartsAfreshWithoutAFault) {
  ÄänetAsennus a;
  a.äänetPäälle();
  Äänet ura(ÄäniOhjelma::Ura);
  ura.LataaMasiina();
  // A second start replaces the first without a fault, and "musavolume" 70 is applied again.
  ura.LataaMasiina();
  EXPECT_TRUE(audio::started());
  EXPECT_EQ(FaultHandler::get().count(), 0);
  EXPECT_EQ(audio::musicVolume(), 70);
}

TEST(LataaMasiina, AFailingStartIsExplainedWithTheLibrarysTexts) {
  ÄänetAsennus a;
  // At 100 Hz the library refuses the sample rate, so the start fails with code 25.
  a.äänetPäälle({{"hz", 100}});
  Äänet ura(ÄäniOhjelma::Ura);
  ura.LataaMasiina();
  EXPECT_FALSE(ura.käynnissä());
  // There are two dialogs: a fixed notice first, then the fault handler's "VikaTila" dialog with
  // the library's code and text.
  ASSERT_EQ(forms::dialogLog().size(), 2u);
  EXPECT_EQ(forms::dialogLog()[0].prompt, "jos valittaa nyt, on vika Lataa masiinassa");
  EXPECT_EQ(forms::dialogLog()[1].title, "VikaTila");
  EXPECT_NE(forms::dialogLog()[1].prompt.find("Vian syy : vikanro.25 Selite : illegal sample rate"),
            std::string::npos);
  EXPECT_EQ(ura.BassVirheKoodi, 25);
}

// One build's effect table: maara slots numbered from 1 and the file names expected at some of
// them, with "" for a slot that has no file.
struct Taulukko {
  ÄäniOhjelma ohjelma;
  int maara;
  std::vector<std::pair<int, std::string>> nimet;  // some slots and their file names
};

TEST(WavÄänet, SlotTablesOfTheThreeBuilds) {
  const Taulukko taulut[] = {
      {ÄäniOhjelma::Ura,
       16,
       {{1, "Irroitus1.wav"}, {5, "Liuku1.wav"}, {6, "Liuku2.wav"}, {13, "Sivu.wav"},
        {16, "Virhe.wav"}}},
      {ÄäniOhjelma::Kisa,
       26,
       {{1, "Valo1.wav"}, {4, "Yleisö1.wav"}, {15, "Pätkiminen.wav"}, {17, "Räjähdys.wav"},
        {18, ""}, {19, ""}, {20, "v8.wav"}, {21, "s42.wav"}, {22, "Turbo.wav"},
        {25, "Kumi1.wav"}, {26, "Pauke1.wav"}}},
      {ÄäniOhjelma::Asetukset, 3, {{1, ""}, {2, ""}, {3, "Startti1.wav"}}},
  };
  for (const auto& t : taulut) {
    ÄänetAsennus a;
    Äänet m(t.ohjelma);
    // In the race build the engine names fill slots 20 and 21 as v8.wav and s42.wav.
    m.asetaMoottoriäänet("v8", "s42");
    m.WavÄänet();
    EXPECT_EQ(m.TehosteMaara, t.maara);
    // TehosteNimet has an unused index 0, hence maara + 1 entries.
    ASSERT_EQ(m.TehosteNimet.size(), static_cast<std::size_t>(t.maara + 1));
    for (const auto& [paikka, nimi] : t.nimet) EXPECT_EQ(m.TehosteNimet[paikka], nimi) << paikka;
  }
  ÄänetAsennus a;
  Äänet kisa(ÄäniOhjelma::Kisa);
  kisa.WavÄänet();
  // Without engine names, the race build's slot 3 gets one of two start sounds, chosen by the
  // build.
  EXPECT_TRUE(kisa.TehosteNimet[3] == "Startti1.wav" || kisa.TehosteNimet[3] == "Startti2.wav");
}

TEST(WavÄänet, OpensTheSlotsItFindsAtTheirOwnRateAndTheEffectVolume) {
  ÄänetAsennus a;
  // "wavevolume" 60 becomes the volume of every slot that opens.
  a.äänetPäälle({{"wavevolume", 60}});
  a.ääni("äänet", "Valo1", 22050);
  a.ääni("äänet", "v8", 11025);
  a.ääni("äänet", "Turbo");
  Äänet kisa(ÄäniOhjelma::Kisa);
  // The second name points outside the äänet folder, so slot 21 stays closed.
  kisa.asetaMoottoriäänet("v8", "../äänet/v8");  // a name from a file never leaves its folder
  kisa.ÄäniMääritykset();
  EXPECT_EQ(FaultHandler::get().count(), 0);
  ASSERT_NE(kisa.TehosteKanavat[1], 0u);
  // Each slot plays at its file's own rate: 22050 here and 11025 for v8.
  EXPECT_EQ(taajuus(kisa.TehosteKanavat[1]), 22050);
  EXPECT_EQ(voimakkuus(kisa.TehosteKanavat[1]), 60);
  EXPECT_EQ(taajuus(kisa.TehosteKanavat[20]), 11025);
  EXPECT_EQ(kisa.TehosteKanavat[21], 0u);
  EXPECT_NE(kisa.TehosteKanavat[13], 0u);
  EXPECT_NE(kisa.TehosteKanavat[22], 0u);  // the same file in two slots
  // Slots 13 and 22 open the same file with separate handles.
  EXPECT_NE(kisa.TehosteKanavat[13], kisa.TehosteKanavat[22]);
  EXPECT_EQ(kisa.TehosteKanavat[2], 0u);   // no such file

  // A slot that is not open does nothing and leaves no error behind.
  kisa.SoitaLoopWav(2);
  // Closed slot 2 and slot 99, beyond the table, are no-ops that leave the library's error code at
  // 0.
  kisa.Asetukset(2, 3000, 50, 10);
  kisa.stoppaa(2);
  kisa.SoitaWav(99);
  EXPECT_EQ(audio::errorCode(), 0);

  kisa.SoitaLoopWav(20);
  EXPECT_EQ(audio::channelIsActive(kisa.TehosteKanavat[20]), audio::active::Playing);
  // SammutaMasiina stops the library and zeroes the slot handles.
  kisa.SammutaMasiina();
  EXPECT_FALSE(audio::started());
  EXPECT_EQ(kisa.TehosteKanavat[20], 0u);
}

TEST(WavÄänet, EffectsOffOpensNothing) {
  ÄänetAsennus a;
  // With effects off, the library still starts for music, but no slot is opened.
  a.äänetPäälle({{"TehostePäällä", 0}});
  a.ääni("äänet", "Valo1");
  Äänet kisa(ÄäniOhjelma::Kisa);
  kisa.ÄäniMääritykset();
  EXPECT_TRUE(audio::started());
  EXPECT_EQ(kisa.TehosteKanavat[1], 0u);
}

// Which builds play a slot once or looped, by the menu-sound and effect options.
TEST(SoitaWav, OptionsThatGateTheSlots) {
  struct Case {
    ÄäniOhjelma ohjelma;
    int valikkoäänet;
    bool kertaalleen;  // SoitaWav plays
  } cases[] = {
      {ÄäniOhjelma::Ura, 1, true},
      {ÄäniOhjelma::Ura, 0, false},
      {ÄäniOhjelma::Kisa, 0, true},
      {ÄäniOhjelma::Asetukset, 0, true},
  };
  for (const auto& c : cases) {
    ÄänetAsennus a;
    a.äänetPäälle({{"valikkoäänet", c.valikkoäänet}});
    a.ääni("Äänet/Valikot", "Liuku1");
    a.ääni("Äänet/Valikot", "Liuku2");
    a.ääni("äänet", "Startti1");
    a.ääni("äänet", "Startti2");
    Äänet m(c.ohjelma);
    m.LataaMasiina();
    m.WavÄänet();
    // The slot tested is Liuku1 (5) in the career build and the start sound (3) in the others.
    const int n = c.ohjelma == ÄäniOhjelma::Ura ? 5 : 3;
    ASSERT_NE(m.TehosteKanavat[n], 0u);
    // Only the career build gates single plays by "valikkoäänet"; the race and settings builds
    // play even with it off.
    m.SoitaWav(n);
    EXPECT_EQ(audio::channelIsActive(m.TehosteKanavat[n]) == audio::active::Playing, c.kertaalleen);
    m.stoppaa(n);
    m.SoitaLoopWav(n);  // effects are on, so looping always plays
    EXPECT_EQ(audio::channelIsActive(m.TehosteKanavat[n]), audio::active::Playing);
  }
}

TEST(SoitaWav, LiukuPlaysSlot5Or6) {
  ÄänetAsennus a;
  a.äänetPäälle();
  a.ääni("Äänet/Valikot", "Liuku1");
  a.ääni("Äänet/Valikot", "Liuku2");
  Äänet ura(ÄäniOhjelma::Ura);
  ura.ÄäniMääritykset();
  bool viisi = false, kuusi = false;
  // Up to forty tries until both slots have been heard; each round stops everything first so that
  // only the latest play counts.
  for (int i = 0; i < 40 && !(viisi && kuusi); ++i) {
    ura.StoppaaKaikki();
    ura.Wav_Liuku();
    const bool v = audio::channelIsActive(ura.TehosteKanavat[5]) == audio::active::Playing;
    const bool k = audio::channelIsActive(ura.TehosteKanavat[6]) == audio::active::Playing;
    // Exactly one of the two slots plays per call.
    EXPECT_NE(v, k);
    viisi |= v;
    kuusi |= k;
  }
  EXPECT_TRUE(viisi && kuusi);
}

class Säädöt : public Test {
 protected:
  void avaa(ÄäniOhjelma ohjelma, std::map<std::string, int> lisää = {}) {
    a.äänetPäälle(lisää);
    for (const char* n : {"Valo1", "Valo2", "Startti1", "Startti2", "Yleisö1"}) a.ääni("äänet", n);
    a.ääni("Äänet/Valikot", "Kaappi");
    // Built after the files and options exist, since ÄäniMääritykset reads both; held by
    // unique_ptr so a test can drop it and open another build.
    m = std::make_unique<Äänet>(ohjelma);
    m->ÄäniMääritykset();
  }
  ÄänetAsennus a;
  std::unique_ptr<Äänet> m;
};

TEST_F(Säädöt, UnchangedValuesLeaveTheSlot) {
  avaa(ÄäniOhjelma::Kisa);
  const audio::Handle h = m->TehosteKanavat[1];
  // Known values are set first so the cases below show which ones stay.
  m->Asetukset(1, 30000, 40, -80);
  struct Case {
    int f, v, p;
    int wantF, wantV, wantP;
  } cases[] = {
      {-1, -1, -101, 30000, 40, -80},
      {2000, -1, -101, 2000, 40, -80},
      {-1, 55, -101, 2000, 55, -80},
      {-1, -1, 60, 2000, 55, 60},
      {-1, -1, -100, 2000, 55, -100},
  };
  // -1 for frequency or volume and -101 for pan leave that value as it is; -100 is applied as a
  // real pan, so 2000 stays from case two on and 55 from case three on.
  for (const auto& c : cases) {
    m->Asetukset(1, c.f, c.v, c.p);
    EXPECT_EQ(taajuus(h), c.wantF);
    EXPECT_EQ(voimakkuus(h), c.wantV);
    EXPECT_EQ(panorointi(h), c.wantP);
  }
}

TEST_F(Säädöt, MinusOneTunesEverySlot) {
  avaa(ÄäniOhjelma::Kisa);
  // Slot -1 applies the volume and pan to every open slot.
  m->Asetukset(-1, -1, 33, 20);
  for (int n : {1, 2, 4}) {
    EXPECT_EQ(voimakkuus(m->TehosteKanavat[n]), 33) << n;
    EXPECT_EQ(panorointi(m->TehosteKanavat[n]), 20) << n;
  }
}

TEST_F(Säädöt, MonoLeavesThePanInTheRaceAndSettingsBuilds) {
  for (auto [ohjelma, jää] : {std::pair{ÄäniOhjelma::Kisa, true},
                               std::pair{ÄäniOhjelma::Asetukset, true},
                               std::pair{ÄäniOhjelma::Ura, false}}) {
    // Each round frees the library and reopens with "mono" set to 1.
    audio::free();
    avaa(ohjelma, {{"mono", 1}});
    m->Asetukset(3, -1, 50, 70);
    // In mono, the race and settings builds keep pan 0, while the career build applies 70.
    EXPECT_EQ(panorointi(m->TehosteKanavat[3]), jää ? 0 : 70);
    EXPECT_EQ(voimakkuus(m->TehosteKanavat[3]), 50);
    m.reset();
  }
}

TEST_F(Säädöt, StopPauseResumeAndStopAll) {
  avaa(ÄäniOhjelma::Kisa);
  for (int n : {1, 2, 4}) m->SoitaLoopWav(n);
  m->pauseta(1);
  EXPECT_EQ(audio::channelIsActive(m->TehosteKanavat[1]), audio::active::Paused);
  m->Jatka(1);
  EXPECT_EQ(audio::channelIsActive(m->TehosteKanavat[1]), audio::active::Playing);
  m->stoppaa(2);
  EXPECT_EQ(audio::channelIsActive(m->TehosteKanavat[2]), audio::active::Stopped);
  EXPECT_EQ(audio::channelIsActive(m->TehosteKanavat[4]), audio::active::Playing);
  // StoppaaKaikki stops every looping slot, not only the ones still playing.
  m->StoppaaKaikki();
  for (int n : {1, 2, 4})
    EXPECT_EQ(audio::channelIsActive(m->TehosteKanavat[n]), audio::active::Stopped) << n;
}

TEST_F(Säädöt, RaceBuildIgnoresTheEmptyMusicChannel) {
  avaa(ÄäniOhjelma::Kisa);
  const int musa = audio::musicVolume();
  m->Asetukset(0, 3000, 10, 10);  // 0 is the race program's music channel: nothing happens
  EXPECT_EQ(audio::musicVolume(), musa);
  // Slot 1 keeps the 90 from "wavevolume" because the call changed nothing.
  EXPECT_EQ(voimakkuus(m->TehosteKanavat[1]), 90);
}

}  // namespace
