// What the channels sound like, rendered through OpenAL's loopback device.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Tones.h"

namespace fs = std::filesystem;

namespace {

// Loopback output rate, used both to start the device and to turn seconds into frames.
constexpr int Rate = 44100;

// Fixture rendering through the loopback device, so each test reads the exact mixed samples; the
// tone here is 0.5 s at 441 Hz, sampled at 22050 Hz.
class Render : public ::testing::Test {
 protected:
  void SetUp() override {
    audio::free();
    dir_ = scratch_.path();
    tone_ = dir_ / "tone.wav";
    tones::writeTone(tone_, 441, 22050, 0.5);
  }
  void TearDown() override {
    audio::free();
  }
  // start is kept apart from SetUp so each test can pick its output flags, such as Mono.
  void start(int flags = 0) { ASSERT_TRUE(audio::initLoopback(Rate, flags)); }
  // Renders `seconds` and returns the frames after skipping the first 50 ms
  // (the mixer fades a new source in).
  tones::Frames render(double seconds) {
    // Frames are interleaved stereo, two samples each: 0.4 s gives 17640 frames or 35280 samples,
    // and renderLoopback is given the frame count.
    tones::Frames f(static_cast<std::size_t>(seconds * Rate) * 2);
    EXPECT_TRUE(audio::renderLoopback(f.data(), static_cast<int>(f.size() / 2)));
    // Rate / 20 * 2 is 4410 samples, which is 2205 frames or 50 ms; min keeps the skip inside very
    // short renders.
    const std::size_t skip = std::min<std::size_t>(f.size(), Rate / 20 * 2);
    return tones::Frames(f.begin() + skip, f.end());
  }
  // Opens a fresh channel on the tone and sets frequency, volume and pan before starting it
  // looped; the handle is returned so the caller can change or free it.
  audio::Handle loopedTone(int freq, int volume, int pan) {
    audio::Handle h = audio::streamFromFile(tone_);
    EXPECT_NE(h, 0u);
    EXPECT_TRUE(audio::channelSetAttributes(h, freq, volume, pan));
    EXPECT_TRUE(audio::play(h, audio::flag::Loop));
    return h;
  }
  ScratchDir scratch_;
  fs::path dir_, tone_;
};

// The frequency attribute is a sample rate: the 22050 Hz file played at 44100 doubles its 441 Hz
// pitch to 882, and at 11025 halves it to 220.5; 0 and Unchanged both keep the file's own rate.
// The tolerance is 2 percent of the expected pitch.
TEST_F(Render, FrequencyIsThePlaybackRate) {
  struct Case {
    int frequency;
    double hz;
  } cases[] = {{0, 441}, {22050, 441}, {44100, 882}, {11025, 220.5}, {audio::Unchanged, 441}};
  start();
  for (const auto& c : cases) {
    audio::Handle h = loopedTone(c.frequency, 100, 0);
    auto f = render(0.4);
    EXPECT_NEAR(tones::pitch(f, 0, Rate), c.hz, c.hz * 0.02) << "frequency " << c.frequency;
    // Freeing each case's channel leaves only the next case's tone in the measurement.
    audio::streamFree(h);
  }
}

TEST_F(Render, LoopedSampleKeepsSoundingPastItsEnd) {
  start();
  loopedTone(0, 100, 0);
  render(1.2);  // the file is 0.5 s
  // The 0.2 s read here starts 1.2 s into a 0.5 s file, so sound there proves the loop restarted
  // at least twice.
  EXPECT_GT(tones::rms(render(0.2), 0), 1000);
}

TEST_F(Render, VolumeScalesTheLevel) {
  start();
  audio::Handle h = loopedTone(0, 100, 0);
  const double full = tones::rms(render(0.3), 0);
  ASSERT_GT(full, 1000);
  audio::channelSetAttributes(h, audio::Unchanged, 50, audio::PanUnchanged);
  // Rendering 0.1 s first lets the level change settle before the measured window.
  render(0.1);
  // A volume of 50 gives half the RMS, so volume scales the amplitude linearly.
  EXPECT_NEAR(tones::rms(render(0.3), 0) / full, 0.5, 0.05);
  audio::channelSetAttributes(h, audio::Unchanged, 0, audio::PanUnchanged);
  render(0.1);
  EXPECT_LT(tones::rms(render(0.3), 0), 5);
  // Unchanged volume stays at 0 when only the pan moves.
  audio::channelSetAttributes(h, audio::Unchanged, audio::Unchanged, 30);
  render(0.1);
  EXPECT_LT(tones::rms(render(0.3), 0), 5);
}

// Both the mono tone and a two-channel copy are swept from hard left to hard right.
TEST_F(Render, PanMovesTheEnergyAcrossTheWholeRange) {
  fs::path stereo = dir_ / "stereo.wav";
  tones::writeTone(stereo, 441, 22050, 0.5, 2);
  start();
  for (const fs::path& file : {tone_, stereo}) {
    // Starts high so the first pan step always passes the falling-ratio check.
    double previous = 1e9;
    for (int pan : {-100, -50, 0, 50, 100}) {
      audio::Handle h = audio::streamFromFile(file);
      audio::channelSetAttributes(h, 0, 100, pan);
      audio::play(h, audio::flag::Loop);
      auto f = render(0.3);
      // The +1 in l / (r + 1) keeps the ratio finite at pan -100, where the right side is near
      // silent.
      const double l = tones::rms(f, 0), r = tones::rms(f, 1);
      SCOPED_TRACE(file.filename().string() + " pan " + std::to_string(pan));
      EXPECT_LT(l / (r + 1), previous);  // every step moves the sound rightwards
      previous = l / (r + 1);
      if (pan == -100) EXPECT_LT(r, l * 0.05);
      if (pan == 100) EXPECT_LT(l, r * 0.05);
      // At the centre both sides carry the same level within 2 percent.
      if (pan == 0) EXPECT_NEAR(l / r, 1.0, 0.02);
      audio::streamFree(h);
    }
  }
}

TEST_F(Render, MonoOutputIgnoresThePan) {
  // Mono output feeds both channels the same signal, so even a hard-left pan leaves left and right
  // equal.
  start(audio::flag::Mono);
  loopedTone(0, 100, -100);
  auto f = render(0.3);
  EXPECT_GT(tones::rms(f, 0), 1000);
  EXPECT_NEAR(tones::rms(f, 0) / tones::rms(f, 1), 1.0, 0.02);
}

TEST_F(Render, StopAndPauseSilenceAndResumeGoesOn) {
  start();
  audio::Handle h = loopedTone(0, 100, 0);
  EXPECT_GT(tones::rms(render(0.2), 0), 1000);

  // A paused channel is silent and resume carries on; a stop also silences, and after a stop
  // neither resume nor pause is accepted.
  ASSERT_TRUE(audio::channelPause(h));
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Paused);
  EXPECT_LT(tones::rms(render(0.2), 0), 5);
  ASSERT_TRUE(audio::channelResume(h));
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Playing);
  EXPECT_GT(tones::rms(render(0.2), 0), 1000);

  ASSERT_TRUE(audio::channelStop(h));
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Stopped);
  EXPECT_LT(tones::rms(render(0.2), 0), 5);
  EXPECT_FALSE(audio::channelResume(h));
  EXPECT_EQ(audio::errorCode(), audio::error::NotPaused);
  // Pause needs a Playing channel, hence NotPlaying rather than NotPaused.
  EXPECT_FALSE(audio::channelPause(h));
  EXPECT_EQ(audio::errorCode(), audio::error::NotPlaying);
}

TEST_F(Render, PlayOnceEndsByItselfAndReplaysFromTheStart) {
  start();
  audio::Handle h = audio::streamFromFile(tone_);
  ASSERT_TRUE(audio::play(h));
  EXPECT_NEAR(audio::channelLength(h), 0.5, 0.001);
  // Position follows rendered time: after 0.25 s it reads 0.25 within 20 ms.
  render(0.25);
  EXPECT_NEAR(audio::channelPosition(h), 0.25, 0.02);
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Playing);
  // 0.65 s rendered in all passes the 0.5 s length, so the channel has ended.
  render(0.4);
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Stopped);
  // Playing a stopped channel again starts it from the beginning, so sound returns at full level.
  ASSERT_TRUE(audio::play(h));
  EXPECT_GT(tones::rms(render(0.2), 0), 1000);
}

// Two channels on one file keep separate attributes: a is hard left at the file rate (441 Hz) and
// b hard right at 44100 (882 Hz), so each side's pitch shows which channel it carries.
TEST_F(Render, ChannelsOfTheSameFilePlayApart) {
  start();
  audio::Handle a = audio::streamFromFile(tone_);
  audio::Handle b = audio::streamFromFile(tone_);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  audio::channelSetAttributes(a, 0, 100, -100);
  audio::channelSetAttributes(b, 44100, 100, 100);
  audio::play(a, audio::flag::Loop);
  audio::play(b, audio::flag::Loop);
  auto f = render(0.3);
  EXPECT_NEAR(tones::pitch(f, 0, Rate), 441, 9);
  EXPECT_NEAR(tones::pitch(f, 1, Rate), 882, 18);
  audio::streamFree(a);
  // Freeing a leaves b playing on the right.
  EXPECT_EQ(audio::channelIsActive(b), audio::active::Playing);
  EXPECT_GT(tones::rms(render(0.2), 1), 1000);
}

TEST_F(Render, FileFormatsDecode) {
  start();
  // Each container holds the same 441 Hz tone at 44100 Hz, so the output pitch must be 441
  // whatever the decoder; the error code is printed if opening fails.
  for (const char* format : {"wav", "ogg", "flac", "mp3"}) {
    SCOPED_TRACE(format);
    fs::path file = dir_ / (std::string("tone.") + format);
    tones::writeTone(file, 441, 44100, 0.5, 1, 0.5, format);
    audio::Handle h = audio::streamFromFile(file);
    ASSERT_NE(h, 0u) << audio::errorCode();
    audio::play(h, audio::flag::Loop);
    auto f = render(0.3);
    EXPECT_NEAR(tones::pitch(f, 0, Rate), 441, 9);
    audio::streamFree(h);
  }
}

TEST_F(Render, StreamFromMemory) {
  start();
  std::string bytes = tones::toneBytes(441, 22050, 0.5);
  audio::Handle h = audio::streamFromMemory(bytes.data(), bytes.size());
  ASSERT_NE(h, 0u);
  bytes.assign(bytes.size(), '\0');  // the library keeps its own copy
  audio::play(h, audio::flag::Loop);
  EXPECT_NEAR(tones::pitch(render(0.3), 0, Rate), 441, 9);
}

TEST_F(Render, LongFileStreamsLoopsAndEnds) {
  // Long enough (stereo, 25 s) to be decoded while it plays.
  fs::path longTone = dir_ / "long.wav";
  tones::writeTone(longTone, 441, 44100, 25, 2);
  start();
  audio::Handle h = audio::streamFromFile(longTone);
  ASSERT_NE(h, 0u);
  // The length, 25 s, is known before play.
  EXPECT_NEAR(audio::channelLength(h), 25, 0.001);
  audio::play(h);
  auto f = render(1.0);
  EXPECT_NEAR(tones::pitch(f, 0, Rate), 441, 9);
  // At the file's own rate, position matches rendered time: 1.0 s.
  EXPECT_NEAR(audio::channelPosition(h), 1.0, 0.05);
  audio::channelSetAttributes(h, 88200, audio::Unchanged, audio::PanUnchanged);
  render(12.1);  // 24.2 s more of the sound at twice the speed
  // 1.0 + 24.2 = 25.2 s passes the 25 s end, so the once-played channel has stopped.
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Stopped);

  // Looped, the channel is still playing and audible after 4 s more, beyond what the once-played
  // run allowed.
  audio::play(h, audio::flag::Loop);
  render(4.0);
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Playing);
  EXPECT_GT(tones::rms(render(0.2), 0), 1000);
}

TEST_F(Render, ModuleRendersAndEndsWhenPlayedOnce) {
  start();
  std::string mod = tones::tinyModule(4);
  // With CalcLength the module's length is known at load; tinyModule(4) lands between 0.3 and 1.0
  // s.
  audio::Handle h = audio::musicFromMemory(mod.data(), mod.size(), audio::flag::CalcLength);
  ASSERT_NE(h, 0u) << audio::errorCode();
  EXPECT_GT(audio::channelLength(h), 0.3);
  EXPECT_LT(audio::channelLength(h), 1.0);
  ASSERT_TRUE(audio::play(h));
  EXPECT_GT(tones::rms(render(0.3), 0), 500);
  // 1.3 s rendered in all passes that length, so the module ends and falls silent.
  render(1.0);
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Stopped);
  EXPECT_LT(tones::rms(render(0.2), 0), 5);

  audio::play(h, audio::flag::Loop);
  render(1.5);
  EXPECT_EQ(audio::channelIsActive(h), audio::active::Playing);
}

// setMusicVolume scales the module (50 halves it within 10 percent), but a sample played
// afterwards, with the music volume still at 50, stays loud.
TEST_F(Render, MusicVolumeScalesModulesOnly) {
  start();
  std::string mod = tones::tinyModule(64);
  audio::Handle music = audio::musicFromMemory(mod.data(), mod.size());
  audio::play(music, audio::flag::Loop);
  const double full = tones::rms(render(0.3), 0);
  ASSERT_GT(full, 500);
  audio::setMusicVolume(50);
  render(0.1);
  EXPECT_NEAR(tones::rms(render(0.3), 0) / full, 0.5, 0.1);
  // Stopping the module leaves only the sample in the next measurement.
  audio::channelStop(music);

  audio::Handle effect = loopedTone(0, 100, 0);
  EXPECT_GT(tones::rms(render(0.3), 0), 2000);  // untouched by the music volume
  (void)effect;
}

}  // namespace
