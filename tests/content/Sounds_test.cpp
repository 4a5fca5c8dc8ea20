// Every sound the programs open is a mono WAV libsndfile reads; the music
// modules load and play in the module player; the mp3 plays; and the engine
// loops behave like engines when the race retunes them.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <xmp.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/content/Installed.h"

namespace fs = std::filesystem;

namespace {

struct Wave {
  int rate = 0, channels = 0;
  std::vector<float> samples;
};

Wave read(const fs::path& p) {
  Wave w;
  SF_INFO info{};
  SNDFILE* f = sf_open(p.c_str(), SFM_READ, &info);
  if (!f) return w;
  w.rate = info.samplerate;
  w.channels = info.channels;
  w.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  sf_read_float(f, w.samples.data(), static_cast<sf_count_t>(w.samples.size()));
  sf_close(f);
  return w;
}

double rms(const std::vector<float>& s, std::size_t from = 0, std::size_t to = ~0u) {
  double sum = 0;
  to = std::min(to, s.size());
  for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
  return to > from ? std::sqrt(sum / (to - from)) : 0;
}

const std::vector<std::string> kRaceSlots = {"Valo1", "Valo2", "Startti1", "Startti2", "Yleisö1", "Yleisö2",
                                             "Pauke1", "Pauke2", "Vaihde", "Ahto", "Leikkaus", "Kumi1",
                                             "Humina", "Turbo", "Nakutus", "Pätkiminen", "Tyhjäkumi", "Räjähdys"};
const std::vector<std::string> kEngines = {"s", "s4", "s42", "s5", "s6", "s62", "v6",
                                           "v62", "v63", "v8", "v82", "v10", "v102", "v12"};
const std::vector<std::string> kMenu = {"Irroitus1", "Irroitus2", "Kaappi", "Kassa", "Liuku1", "Liuku2",
                                        "Nappi1", "Nappi2", "Nappi3", "Nappi4", "Selaus", "Siirto",
                                        "Sivu", "Sulje1", "Sulje2", "Virhe"};

// Normalised correlation of a looping signal with itself `lag` samples on.
double selfSimilarity(const std::vector<float>& s, std::size_t lag) {
  double sum = 0, energy = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += s[i] * s[(i + lag) % s.size()];
    energy += s[i] * s[i];
  }
  return sum / energy;
}

// The shortest lag at which the loop nearly repeats itself: the firing
// interval of an evenly firing engine, a whole cycle of one that lopes.
std::size_t fundamentalLag(const std::vector<float>& s, int rate) {
  std::size_t from = 20, to = static_cast<std::size_t>(rate / 20);
  double best = 0;
  for (std::size_t lag = from; lag <= to; ++lag) best = std::max(best, selfSimilarity(s, lag));
  for (std::size_t lag = from; lag <= to; ++lag)
    if (selfSimilarity(s, lag) >= 0.85 * best) return lag;
  return to;
}

}  // namespace

TEST(Sounds, EveryEffectSlotAndEngineIsAMonoWav) {
  std::vector<std::string> names = kRaceSlots;
  names.insert(names.end(), kEngines.begin(), kEngines.end());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    Wave w = read(installed::file("äänet\\" + name + ".wav"));
    ASSERT_GT(w.rate, 0) << "libsndfile could not open it";
    EXPECT_EQ(w.channels, 1);
    EXPECT_GT(rms(w.samples), 0.02) << "silent";
  }
}

TEST(Sounds, TheSixteenMenuSoundsAreWhereTheMenusLookForThem) {
  for (const auto& name : kMenu) {
    SCOPED_TRACE(name);
    Wave w = read(installed::file("Äänet\\Valikot\\" + name + ".wav"));
    ASSERT_GT(w.rate, 0);
    EXPECT_EQ(w.channels, 1);
    EXPECT_GT(rms(w.samples), 0.01);
  }
}

TEST(Sounds, LoopsJoinWithoutAClick) {
  // The race loops these; the jump from the last sample to the first must be
  // no bigger than the steps inside the loop.
  for (const std::string name : {"Humina", "Turbo", "v8", "s4", "v12"}) {
    SCOPED_TRACE(name);
    Wave w = read(installed::file("äänet\\" + name + ".wav"));
    ASSERT_FALSE(w.samples.empty());
    double largest = 0;
    for (std::size_t i = 1; i < w.samples.size(); ++i) largest = std::max(largest, std::fabs(double(w.samples[i] - w.samples[i - 1])));
    EXPECT_LE(std::fabs(w.samples.front() - w.samples.back()), largest);
  }
}

TEST(Sounds, EnginesRunFromIdleToTheLimiterAtTheRacePlaybackRates) {
  // The race plays the engine at 2000 + rph * 600 Hz; idle is about rph 6,
  // the limiter 26-36. An evenly firing engine of c cylinders whose firings
  // lie P samples apart in the file, played at F Hz, turns 120 F / (P c) rpm.
  struct Engine {
    const char* name;
    int cylinders;
  };
  for (Engine e : {Engine{"s", 4}, {"s4", 4}, {"s42", 4}, {"s6", 6}, {"v12", 12}}) {
    SCOPED_TRACE(e.name);
    Wave w = read(installed::file(std::string("äänet\\") + e.name + ".wav"));
    ASSERT_GT(w.rate, 0);
    double firing = static_cast<double>(fundamentalLag(w.samples, w.rate));
    auto rpm = [&](int rph) { return 120.0 * (2000 + rph * 600) / (firing * e.cylinders); };
    EXPECT_GT(rpm(6), 1000);
    EXPECT_LT(rpm(6), 3000);
    EXPECT_GT(rpm(30), 4500);
    EXPECT_LT(rpm(30), 11000);
  }
}

TEST(Sounds, AVeeEightLopesWhereAFourFiresEvenly) {
  // A four's note repeats with every firing; the V8's two banks fire
  // unevenly, so its burble repeats only over a whole engine cycle.
  Wave four = read(installed::file("äänet\\s4.wav")), v8 = read(installed::file("äänet\\v8.wav"));
  ASSERT_GT(four.rate, 0);
  ASSERT_GT(v8.rate, 0);
  double fourLag = fundamentalLag(four.samples, four.rate), v8Lag = fundamentalLag(v8.samples, v8.rate);
  EXPECT_GT(v8Lag, 4 * fourLag);
}

TEST(Music, AtLeastFourModulesLoadAndPlay) {
  std::set<std::string> names;
  int modules = 0;
  for (const auto& e : fs::directory_iterator(installed::file("Musiikki"))) {
    SCOPED_TRACE(e.path().string());
    ASSERT_EQ(e.path().extension(), ".xm");
    xmp_context ctx = xmp_create_context();
    ASSERT_EQ(xmp_load_module(ctx, e.path().c_str()), 0);
    xmp_module_info info;
    xmp_get_module_info(ctx, &info);
    names.insert(info.mod->name);
    EXPECT_GE(info.mod->len, 8) << "a piece of some length";
    xmp_start_player(ctx, 22050, 0);
    std::vector<short> pcm(22050 * 2 * 6);
    xmp_play_buffer(ctx, pcm.data(), static_cast<int>(pcm.size() * sizeof(short)), 0);
    double sum = 0;
    for (short v : pcm) sum += double(v) * v;
    EXPECT_GT(std::sqrt(sum / pcm.size()), 500) << "the first seconds are not silent";
    xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
    ++modules;
  }
  EXPECT_GE(modules, 4);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(modules)) << "each piece its own";
}

TEST(Music, TheMp3FolderHasAPlayablePiece) {
  int pieces = 0;
  for (const auto& e : fs::directory_iterator(installed::file("Mp3"))) {
    if (e.path().extension() != ".mp3") continue;
    Wave w = read(e.path());
    ASSERT_GT(w.rate, 0) << e.path();
    EXPECT_GT(w.samples.size() / w.channels / w.rate, 30u) << "at least half a minute";
    EXPECT_GT(rms(w.samples), 0.05);
    ++pieces;
  }
  EXPECT_GE(pieces, 1);
}
