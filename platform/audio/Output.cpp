// Opening the output, and the library's own thread that keeps streams fed
// (and, on the null output, mixes in real time into nothing).
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "platform/Diagnostics.h"

#include "platform/audio/State.h"

namespace audio::detail {

namespace {

bool makeContext(ALCdevice* dev, const ALCint* attrs) {
  ALCcontext* ctx = alcCreateContext(dev, attrs);
  if (!ctx || !alcMakeContextCurrent(ctx)) {
    if (ctx) alcDestroyContext(ctx);
    return false;
  }
  Library& l = lib();
  l.device = dev;
  l.context = ctx;
  // Volume is the game's business: no fading with distance.
  alDistanceModel(AL_NONE);
  // Engines are pitched far from their recorded rate every tick; a sinc
  // resampler keeps that free of the whistle of mirrored frequencies.
  l.resampler = -1;
  if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
    const ALint n = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
    for (ALint i = 0; i < n; ++i)
      if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, i)) == "11th order Sinc")
        l.resampler = i;
  }
  return true;
}

bool openLoopbackDevice(int rate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  ALCdevice* dev = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!dev) return false;
  const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                          ALC_FORMAT_TYPE_SOFT,     ALC_SHORT_SOFT,
                          ALC_FREQUENCY,            rate,
                          ALC_HRTF_SOFT,            ALC_FALSE,
                          0};
  if (!makeContext(dev, attrs)) {
    alcCloseDevice(dev);
    return false;
  }
  return true;
}

// The null output: mix what has become due since the last round and drop it,
// so channels advance and end exactly as they would on a sound card.
void renderNull() {
  Library& l = lib();
  auto now = Clock::now();
  double due = std::chrono::duration<double>(now - l.rendered).count();
  if (due > 0.25) {  // after a stall, do not try to catch up
    due = 0.25;
    l.rendered = now - std::chrono::milliseconds(250);
  }
  int frames = static_cast<int>(due * l.rate);
  if (frames <= 0) return;
  static thread_local std::vector<std::int16_t> sink;
  sink.resize(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(l.device, sink.data(), frames);
  l.rendered += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
      double(frames) / l.rate));
}

void workerLoop() {
  Library& l = lib();
  for (;;) {
    {
      std::unique_lock lock(l.m);
      l.wake.wait_for(lock, std::chrono::milliseconds(10));
      if (l.quit) return;
    }
    if (l.out == Output::Null) renderNull();
    refillAll();
  }
}

}  // namespace

namespace {
// The sound system's own libraries (ALSA above all) print a page of errors
// on a machine without a sound device; the game says it in one line instead.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

ALCdevice* openDevice() {
  QuietStandardError quiet;
  return alcOpenDevice(nullptr);
}
}  // namespace

bool openOutput(int device, int rate) {
  Library& l = lib();
  if (device != 0) {
    ALCdevice* dev = openDevice();
    static bool told = false;
    if (!dev && !std::exchange(told, true)) diagnostics::report("äänilaitetta ei löytynyt; peli jatkuu ilman ääntä");
    if (dev) {
      const ALCint attrs[] = {ALC_FREQUENCY, rate, ALC_HRTF_SOFT, ALC_FALSE, 0};
      if (makeContext(dev, attrs)) {
        l.out = Output::Device;
        return true;
      }
      alcCloseDevice(dev);
    }
    if (openLoopbackDevice(rate)) {
      l.out = Output::Null;
      l.rendered = Clock::now();
      return true;
    }
  }
  l.out = Output::Silent;
  return true;
}

bool openLoopback(int rate) {
  if (!openLoopbackDevice(rate)) return false;
  lib().out = Output::Loopback;
  return true;
}

void closeOutput() {
  Library& l = lib();
  if (l.context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(l.context);
  }
  if (l.device) alcCloseDevice(l.device);
  l.context = nullptr;
  l.device = nullptr;
  l.out = Output::None;
}

void startWorker() {
  Library& l = lib();
  l.quit = false;
  if (l.out == Output::Device || l.out == Output::Null) l.worker = std::thread(workerLoop);
}

void stopWorker() {
  Library& l = lib();
  {
    std::lock_guard lock(l.m);
    l.quit = true;
  }
  l.wake.notify_all();
  if (l.worker.joinable()) l.worker.join();
}

}  // namespace audio::detail
