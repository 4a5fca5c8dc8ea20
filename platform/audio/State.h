#pragma once
// Inside the audio library: the channel table, the output and the refill
// thread. Lock order: Library::m before Channel::m; the refill thread takes
// only Channel::m, and decodes with no lock held.
#include "platform/WindowOnly.h"
#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Decoder.h"
#include "platform/audio/audio.h"

namespace audio::detail {

using Clock = std::chrono::steady_clock;

// A sound decoded whole into one OpenAL buffer, shared by every channel
// opened from the same file.
struct Pcm {
  ALuint buffer = 0;
  int rate = 0;
  int channels = 0;
  long long frames = 0;
  ~Pcm();
};

enum class Kind { Sample, Stream, Music };

struct Channel {
  Handle handle = 0;
  Kind kind = Kind::Sample;
  ALuint source = 0;  // 0 in the silent mode
  std::shared_ptr<Pcm> pcm;             // Sample
  std::unique_ptr<PcmSource> decoder;   // Stream, Music: used by the refill thread only
  int nativeRate = 0;
  int channels = 1;
  double length = 0;  // seconds

  std::mutex m;  // guards everything below
  int frequency = 0;
  int volume = 100;
  int pan = 0;
  bool loop = false;
  int state = active::Stopped;

  // Streamed channels.
  std::vector<ALuint> idle;          // buffers not queued
  struct Queued {
    ALuint buffer;
    long frames;
  };
  std::deque<Queued> queued;         // oldest first
  long long playedFrames = 0;        // frames of buffers already played since the start
  unsigned generation = 0;           // bumped by play and stop; stale refills are dropped
  bool restart = false;              // the refill thread rewinds and starts it
  bool drained = false;              // the decoder has no more to give

  // The silent mode keeps time by the clock.
  Clock::time_point since{};
  double secondsBefore = 0;  // played before the last pause

  ~Channel();
  bool streamed() const { return kind != Kind::Sample; }
};

struct Library {
  std::mutex m;
  Output out = Output::None;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  int rate = 0;
  int flags = 0;
  int musicVolume = 100;
  int resampler = -1;  // OpenAL's resampler for every source, -1 its default
  Handle lastHandle = 0x10000;
  std::map<Handle, std::shared_ptr<Channel>> channels;
  std::map<std::string, std::weak_ptr<Pcm>> decoded;  // by file identity

  std::thread worker;
  std::condition_variable wake;
  bool quit = false;
  Clock::time_point rendered{};  // null output: mixed up to here
};

Library& lib();
void setError(int code);
inline bool fail(int code) {
  setError(code);
  return false;
}
bool eightBit();
bool monoOutput();

// Output (Output.cpp).
bool openOutput(int device, int rate);
bool openLoopback(int rate);
void closeOutput();
void startWorker();
void stopWorker();

// Channels (Stream.cpp).
void refill(Channel& ch);
// Stops a streamed channel's source and takes its buffers back (ch.m held).
void unqueueAll(Channel& ch);
void refillAll();
void applyAttributes(Channel& ch);
void uploadBuffer(ALuint buffer, const std::int16_t* data, long frames, int channels, int rate);

}  // namespace audio::detail
