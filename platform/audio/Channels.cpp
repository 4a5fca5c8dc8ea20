// Playing, pausing, tuning and freeing channels.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/State.h"

namespace audio {

using namespace detail;

namespace {

// Runs f on the channel with both locks held; false (with the error) when
// the library is not started or the handle is unknown.
template <class F>
bool withChannel(Handle h, F&& f) {
  // The library lock is taken before the channel's lock, the order freeKind keeps too.
  Library& l = lib();
  std::lock_guard lock(l.m);
  if (l.out == Output::None) return fail(error::NotInitialized);
  auto it = l.channels.find(h);
  if (it == l.channels.end()) return fail(error::BadHandle);
  Channel& ch = *it->second;
  std::lock_guard cl(ch.m);
  // Set before f runs, so an error f reports through fail is the one left.
  setError(error::Ok);
  return f(ch);
}

// A channel without an OpenAL source plays in silent mode, its position kept by the clock alone.
bool silent(const Channel& ch) { return ch.source == 0; }

double pitch(const Channel& ch) {
  // A frequency of 0 means the native rate; 22050 on a 44100 sound gives 0.5, so ten wall seconds
  // play five seconds of sound.
  return double(ch.frequency > 0 ? ch.frequency : ch.nativeRate) / ch.nativeRate;
}

// Seconds of the sound played so far in the silent mode; ends a channel
// that has run its length.
double silentProgress(Channel& ch) {
  double s = ch.secondsBefore;
  if (ch.state == active::Playing)
    s += std::chrono::duration<double>(Clock::now() - ch.since).count() * pitch(ch);
  // Stopping is noticed only when asked: a non-looping silent channel turns Stopped at the first
  // query past its length.
  if (!ch.loop && s >= ch.length && ch.state == active::Playing) {
    ch.state = active::Stopped;
    ch.secondsBefore = 0;
    return ch.length;
  }
  return s;
}

int activity(Channel& ch) {
  if (silent(ch)) {
    silentProgress(ch);
    return ch.state;
  }
  // For a stream the refill thread drives the source and may stop it between buffers, so the kept
  // state is what counts.
  if (ch.streamed()) return ch.state;
  ALint st = AL_STOPPED;
  alGetSourcei(ch.source, AL_SOURCE_STATE, &st);
  return st == AL_PLAYING ? active::Playing : st == AL_PAUSED ? active::Paused : active::Stopped;
}

void wakeRefill() { lib().wake.notify_all(); }

bool freeKind(Handle h, Kind kind) {
  Library& l = lib();
  std::shared_ptr<Channel> gone;
  {
    std::lock_guard lock(l.m);
    if (l.out == Output::None) return fail(error::NotInitialized);
    auto it = l.channels.find(h);
    // A music handle frees only music and a stream handle only the other kinds; a mismatch is
    // reported as a bad handle.
    if (it == l.channels.end() || (it->second->kind == Kind::Music) != (kind == Kind::Music))
      return fail(error::BadHandle);
    gone = it->second;
    l.channels.erase(it);
    std::lock_guard cl(gone->m);
    gone->state = active::Stopped;
    // The raised generation lets the refill thread tell that the work it holds is stale.
    ++gone->generation;
    if (gone->source) alSourceStop(gone->source);
  }
  setError(error::Ok);
  // gone keeps the channel alive until this function's end; the refill thread may still hold its
  // own reference.
  return true;  // the channel itself goes when the refill thread lets go of it
}

}  // namespace

bool play(Handle h, int flags) {
  bool ok = withChannel(h, [&](Channel& ch) {
    ch.loop = flags & flag::Loop;
    ch.state = active::Playing;
    if (silent(ch)) {
      ch.secondsBefore = 0;
      ch.since = Clock::now();
    } else if (ch.streamed()) {
      // The refill thread rewinds the sound and starts the source.
      ++ch.generation;
      ch.restart = true;
      alSourceStop(ch.source);
    } else {
      alSourceStop(ch.source);
      // Rewinding first makes play always start a loaded sound from its beginning, also when it
      // was paused.
      alSourceRewind(ch.source);
      alSourcei(ch.source, AL_LOOPING, ch.loop ? AL_TRUE : AL_FALSE);
      alSourcePlay(ch.source);
    }
    return true;
  });
  // The refill thread is woken after both locks are released.
  if (ok) wakeRefill();
  return ok;
}

bool channelStop(Handle h) {
  return withChannel(h, [&](Channel& ch) {
    ch.state = active::Stopped;
    ch.secondsBefore = 0;
    if (silent(ch)) return true;
    if (ch.streamed()) {
      ++ch.generation;
      ch.restart = false;
      // The generation is raised first, so the refill thread will not queue further buffers of the
      // old pass.
      unqueueAll(ch);
    } else {
      alSourceStop(ch.source);
      alSourceRewind(ch.source);
    }
    return true;
  });
}

bool channelPause(Handle h) {
  return withChannel(h, [&](Channel& ch) {
    if (activity(ch) != active::Playing) return fail(error::NotPlaying);
    // The position is kept as secondsBefore, from which resume counts on.
    if (silent(ch)) ch.secondsBefore = silentProgress(ch);
    else alSourcePause(ch.source);
    ch.state = active::Paused;
    return true;
  });
}

bool channelResume(Handle h) {
  bool ok = withChannel(h, [&](Channel& ch) {
    if (activity(ch) != active::Paused) return fail(error::NotPaused);
    ch.state = active::Playing;
    ch.since = Clock::now();
    // A stream with nothing queued is left for the woken refill thread to fill and start.
    if (!silent(ch) && (!ch.streamed() || !ch.queued.empty())) alSourcePlay(ch.source);
    return true;
  });
  if (ok) wakeRefill();
  return ok;
}

int channelIsActive(Handle h) {
  int result = active::Stopped;
  withChannel(h, [&](Channel& ch) {
    result = activity(ch);
    return true;
  });
  return result;
}

bool channelSetAttributes(Handle h, int frequency, int volume, int pan) {
  return withChannel(h, [&](Channel& ch) {
    if (silent(ch) && ch.state == active::Playing) {
      // Keep the clock right across a change of speed.
      ch.secondsBefore = silentProgress(ch);
      ch.since = Clock::now();
    }
    // Values outside the ranges are clamped, not refused: a frequency of 50 becomes 100, and 0
    // returns to the native rate.
    if (frequency != Unchanged) ch.frequency = frequency == 0 ? 0 : std::clamp(frequency, 100, 100000);
    if (volume != Unchanged) ch.volume = std::clamp(volume, 0, 100);
    if (pan != PanUnchanged) ch.pan = std::clamp(pan, -100, 100);
    applyAttributes(ch);
    return true;
  });
}

bool channelGetAttributes(Handle h, int* frequency, int* volume, int* pan) {
  return withChannel(h, [&](Channel& ch) {
    if (frequency) *frequency = ch.frequency > 0 ? ch.frequency : ch.nativeRate;
    if (volume) *volume = ch.volume;
    if (pan) *pan = ch.pan;
    return true;
  });
}

int channelNativeRate(Handle h) {
  int rate = 0;
  withChannel(h, [&](Channel& ch) {
    rate = ch.nativeRate;
    return true;
  });
  return rate;
}

double channelLength(Handle h) {
  double s = -1;
  withChannel(h, [&](Channel& ch) {
    s = ch.length;
    return true;
  });
  return s;
}

double channelPosition(Handle h) {
  double s = -1;
  withChannel(h, [&](Channel& ch) {
    if (silent(ch)) {
      s = silentProgress(ch);
    } else if (ch.streamed()) {
      ALint offset = 0;
      alGetSourcei(ch.source, AL_SAMPLE_OFFSET, &offset);
      // Frames of buffers already played and unqueued plus the offset in the current one.
      s = double(ch.playedFrames + offset) / ch.nativeRate;
    } else {
      ALfloat sec = 0;
      alGetSourcef(ch.source, AL_SEC_OFFSET, &sec);
      s = sec;
    }
    // A looping sound reports its place within one pass: length 3 and 7.5 seconds played give 1.5.
    if (ch.loop && ch.length > 0) s = std::fmod(s, ch.length);
    return true;
  });
  return s;
}

bool streamFree(Handle h) { return freeKind(h, Kind::Stream); }
bool musicFree(Handle h) { return freeKind(h, Kind::Music); }

bool stopOutput() {
  std::vector<Handle> all;
  {
    std::lock_guard lock(lib().m);
    if (lib().out == Output::None) return fail(error::NotInitialized);
    // Handles are collected under the lock and stopped after it, since channelStop takes the
    // library lock itself.
    for (auto& [h, ch] : lib().channels) all.push_back(h);
  }
  for (Handle h : all) channelStop(h);
  setError(error::Ok);
  return true;
}

bool renderLoopback(std::int16_t* out, int frames) {
  Library& l = lib();
  if (l.out != Output::Loopback) return fail(error::NotInitialized);
  // Small steps, with the streams fed before each, as the refill thread would.
  constexpr int Step = 512;
  // 1200 frames render as 512, 512 and 176.
  for (int done = 0; done < frames; done += Step) {
    refillAll();
    int n = std::min(Step, frames - done);
    // Two samples per frame: the output is interleaved stereo.
    alcRenderSamplesSOFT(l.device, out + done * 2, n);
  }
  setError(error::Ok);
  return true;
}

}  // namespace audio
