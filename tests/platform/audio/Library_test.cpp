// Starting and freeing the library, its error codes, and the silent mode.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "tests/support/Ohjelma.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Tones.h"

namespace fs = std::filesystem;

namespace {

// Fixture: each test gets its own scratch folder with a 0.3 s tone at 441 Hz, sampled at 22050 Hz;
// later checks rely on this (channelLength 0.3, frequency 22050).
class Library : public ::testing::Test {
 protected:
  void SetUp() override {
    // Freeing here and again in TearDown keeps the library's global state from leaking between
    // tests, since a test that fails midway never reaches its own free.
    audio::free();
    dir_ = scratch_.path();
    tone_ = dir_ / "tone.wav";
    tones::writeTone(tone_, 441, 22050, 0.3);
  }
  void TearDown() override {
    audio::free();
  }
  ScratchDir scratch_;
  fs::path dir_, tone_;
};

TEST_F(Library, VersionIsTwo) { EXPECT_EQ(audio::version(), 2); }

// Calls made before init fail with NotInitialized and return 0 or false; each failed call sets
// errorCode, which the next check reads at once.
TEST_F(Library, StartErrors) {
  EXPECT_EQ(audio::streamFromFile(tone_), 0u);
  EXPECT_EQ(audio::errorCode(), audio::error::NotInitialized);
  EXPECT_FALSE(audio::play(1));
  EXPECT_EQ(audio::errorCode(), audio::error::NotInitialized);

  // The first argument picks the output: 2 has no device here and gives Device, and a rate of 100
  // is refused with SampleRate; neither failure leaves the library started.
  EXPECT_FALSE(audio::init(2, 44100, 0));
  EXPECT_EQ(audio::errorCode(), audio::error::Device);
  EXPECT_FALSE(audio::init(1, 100, 0));
  EXPECT_EQ(audio::errorCode(), audio::error::SampleRate);
  EXPECT_FALSE(audio::started());

  // Rate 0 asks for the default, read back as 44100, and a successful init resets errorCode to 0.
  ASSERT_TRUE(audio::init(1, 0, 0));
  EXPECT_EQ(audio::errorCode(), 0);
  EXPECT_EQ(audio::outputRate(), 44100);
  // A second init without a free in between is refused even with valid arguments.
  EXPECT_FALSE(audio::init(1, 44100, 0));
  EXPECT_EQ(audio::errorCode(), audio::error::AlreadyInitialized);

  audio::free();
  EXPECT_FALSE(audio::started());
  // After free the library starts again, and outputFlags reports the flags passed in unchanged.
  EXPECT_TRUE(audio::init(1, 22050, audio::flag::EightBit | audio::flag::Mono));
  EXPECT_EQ(audio::outputFlags(), audio::flag::EightBit | audio::flag::Mono);
}

// Each failing open returns handle 0, and the error says why: a path that cannot be opened
// (absent, or a folder) gives FileOpen, and bytes that are no sound give FileFormat.
TEST_F(Library, OpeningErrors) {
  ASSERT_TRUE(audio::init(1, 44100, 0));
  struct Case {
    const char* what;
    fs::path file;
    int error;
  } cases[] = {
      {"missing file", dir_ / "none.wav", audio::error::FileOpen},
      {"a folder", dir_, audio::error::FileOpen},
      {"not a sound", scratch_.write("junk.wav", "this is no sound file at all"), audio::error::FileFormat},
      {"empty file", scratch_.write("empty.wav", ""), audio::error::FileFormat},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(audio::streamFromFile(c.file), 0u) << c.what;
    EXPECT_EQ(audio::errorCode(), c.error) << c.what;
  }
  fs::path surround = dir_ / "surround.wav";
  // A well-formed WAV with four channels, the fifth argument, is refused with Format, a code
  // distinct from FileFormat.
  tones::writeTone(surround, 441, 22050, 0.1, 4);
  EXPECT_EQ(audio::streamFromFile(surround), 0u);
  EXPECT_EQ(audio::errorCode(), audio::error::Format);

  const std::string junk = "not a module either";
  // The memory openers classify junk bytes the same way as the file opener.
  EXPECT_EQ(audio::musicFromMemory(junk.data(), junk.size()), 0u);
  EXPECT_EQ(audio::errorCode(), audio::error::FileFormat);
  EXPECT_EQ(audio::streamFromMemory(junk.data(), junk.size()), 0u);
  EXPECT_EQ(audio::errorCode(), audio::error::FileFormat);
}

// Handles are never 0, differ for each open even of the same file, and each free function accepts
// only handles of its own kind.
TEST_F(Library, HandlesAreNonZeroUniqueAndCheckedByKind) {
  ASSERT_TRUE(audio::init(1, 44100, 0));
  audio::Handle a = audio::streamFromFile(tone_);
  audio::Handle b = audio::streamFromFile(tone_);
  std::string mod = tones::tinyModule();
  audio::Handle m = audio::musicFromMemory(mod.data(), mod.size());
  ASSERT_NE(a, 0u);
  ASSERT_NE(m, 0u);
  EXPECT_NE(a, b);
  // Three channels are open: a, b and m.
  EXPECT_EQ(audio::channelCount(), 3);

  // Freeing with the wrong kind fails with BadHandle and leaves the channel open, so the
  // right-kind frees below still succeed.
  EXPECT_FALSE(audio::musicFree(a));
  EXPECT_EQ(audio::errorCode(), audio::error::BadHandle);
  EXPECT_FALSE(audio::streamFree(m));
  EXPECT_EQ(audio::errorCode(), audio::error::BadHandle);
  EXPECT_TRUE(audio::streamFree(a));
  EXPECT_TRUE(audio::musicFree(m));
  EXPECT_FALSE(audio::play(a));
  EXPECT_EQ(audio::errorCode(), audio::error::BadHandle);
  // A freed handle no longer plays and reads as Stopped; b alone remains, hence a count of 1.
  EXPECT_EQ(audio::channelIsActive(a), audio::active::Stopped);
  EXPECT_EQ(audio::channelCount(), 1);

  // Handles keep rising across free and init within the process; comparing against the larger of a
  // and m shows c is not a reused value.
  audio::free();
  ASSERT_TRUE(audio::init(1, 44100, 0));
  audio::Handle c = audio::streamFromFile(tone_);
  EXPECT_GT(c, std::max(a, m));  // never reused within a run
}

// A new channel reports the file's rate, volume 100 and pan 0; each case then sets and reads back,
// so later rows build on earlier ones.
TEST_F(Library, AttributesUnchangedAndClamped) {
  ASSERT_TRUE(audio::init(1, 44100, 0));
  audio::Handle h = audio::streamFromFile(tone_);
  int f, v, p;
  ASSERT_TRUE(audio::channelGetAttributes(h, &f, &v, &p));
  EXPECT_EQ(f, 22050);
  EXPECT_EQ(v, 100);
  EXPECT_EQ(p, 0);
  // Rows: a plain set; all Unchanged keeps 30000, 40, -30; one field changed alone; frequency 0
  // returns to 22050 while volume stays 70; out-of-range values clamp, e.g. 5, 130, -250 to 100,
  // 100, -100 and 500000, -20 to 100000, 0.
  struct Case {
    int f, v, p;
    int wantF, wantV, wantP;
  } cases[] = {
      {30000, 40, -30, 30000, 40, -30},
      {audio::Unchanged, audio::Unchanged, audio::PanUnchanged, 30000, 40, -30},
      {audio::Unchanged, 70, audio::PanUnchanged, 30000, 70, -30},
      {0, audio::Unchanged, 80, 22050, 70, 80},  // 0 is the file's own rate
      {5, 130, -250, 100, 100, -100},
      {500000, -20, 100, 100000, 0, 100},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(audio::channelSetAttributes(h, c.f, c.v, c.p));
    audio::channelGetAttributes(h, &f, &v, &p);
    EXPECT_EQ(f, c.wantF);
    EXPECT_EQ(v, c.wantV);
    EXPECT_EQ(p, c.wantP);
  }
}

// With the output running in real time (the null output of the tests, or a
// sound card), a sample played once ends by itself and a looped one does not.
TEST_F(Library, ChannelsRunInRealTime) {
  ASSERT_TRUE(audio::init(1, 44100, 0));
  EXPECT_NE(audio::output(), audio::Output::Silent);
  audio::Handle once = audio::streamFromFile(tone_);
  audio::Handle looped = audio::streamFromFile(tone_);
  audio::play(once);
  audio::play(looped, audio::flag::Loop);
  EXPECT_EQ(audio::channelIsActive(once), audio::active::Playing);
  // The 0.3 s sample ends by itself in the output's own time.
  ASSERT_TRUE(odotaProsessia([&] { return audio::channelIsActive(once) == audio::active::Stopped; }, 30));
  // Only the once-played channel ends; the looped one keeps playing until stopOutput stops it.
  EXPECT_EQ(audio::channelIsActive(once), audio::active::Stopped);
  EXPECT_EQ(audio::channelIsActive(looped), audio::active::Playing);
  EXPECT_TRUE(audio::stopOutput());
  EXPECT_EQ(audio::channelIsActive(looped), audio::active::Stopped);
}

TEST_F(Library, SilentModeKeepsTheBookkeeping) {
  // Device 0 selects the silent output: nothing is heard, but channels, lengths and state changes
  // are still tracked and time still passes.
  ASSERT_TRUE(audio::init(0, 44100, 0));
  EXPECT_EQ(audio::output(), audio::Output::Silent);
  audio::Handle once = audio::streamFromFile(tone_);
  audio::Handle looped = audio::streamFromFile(tone_);
  std::string mod = tones::tinyModule();
  audio::Handle music = audio::musicFromMemory(mod.data(), mod.size());
  ASSERT_NE(once, 0u);
  ASSERT_NE(music, 0u);
  // The length comes from the file, 0.3 s, even with no device.
  EXPECT_NEAR(audio::channelLength(once), 0.3, 0.001);

  audio::play(once);
  audio::play(looped, audio::flag::Loop);
  audio::play(music);
  EXPECT_EQ(audio::channelIsActive(once), audio::active::Playing);
  // Pausing the module while the sample runs out shows that a pause holds over time: it stays
  // Paused while once moves to Stopped.
  EXPECT_TRUE(audio::channelPause(music));
  EXPECT_EQ(audio::channelIsActive(music), audio::active::Paused);
  // The 0.3 s sample ends by itself in the output's own time.
  ASSERT_TRUE(odotaProsessia([&] { return audio::channelIsActive(once) == audio::active::Stopped; }, 30));
  EXPECT_EQ(audio::channelIsActive(once), audio::active::Stopped);
  EXPECT_EQ(audio::channelIsActive(looped), audio::active::Playing);
  EXPECT_EQ(audio::channelIsActive(music), audio::active::Paused);
  EXPECT_TRUE(audio::channelResume(music));
  EXPECT_EQ(audio::channelIsActive(music), audio::active::Playing);
  // Resuming a channel that is already playing fails with NotPaused.
  EXPECT_FALSE(audio::channelResume(music));
  EXPECT_EQ(audio::errorCode(), audio::error::NotPaused);
}

}  // namespace
