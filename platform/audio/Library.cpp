// The library's calls: start and free, and the making of channels.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <system_error>

#include "platform/audio/State.h"

namespace audio {

using namespace detail;

namespace {

// Atomic, so errorCode can read it from any thread without Library::m.
std::atomic<int> lastError{0};

// Sounds shorter than this are decoded whole once and shared; longer ones
// (music) are decoded as they play.
constexpr long long WholeBytes = 4 << 20;

// What makes a file the same file for sharing its decoded sound.
std::string identity(const std::filesystem::path& file, bool mono) {
  std::error_code ec;
  // Each filesystem call overwrites ec, so the last call decides whether the canonical path is
  // used. Size and write time are part of the key, so a file rewritten on disk gets a new key
  // instead of the old decoded sound. A 1234-byte file opened mono gives path|1234|time|m.
  auto canon = std::filesystem::weakly_canonical(file, ec);
  auto size = std::filesystem::file_size(file, ec);
  auto time = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
  return (ec ? file : canon).string() + '|' + std::to_string(size) + '|' + std::to_string(time) +
         (mono ? "|m" : "");
}

std::shared_ptr<Pcm> decodeWhole(PcmSource& d, int& err) {
  auto pcm = std::make_shared<Pcm>();
  pcm->rate = d.rate();
  pcm->channels = d.channels();
  std::vector<std::int16_t> data;
  try {
    // Reached only when wantsWhole holds, so frames() is positive. The catch still turns a failed
    // allocation into a Memory error.
    data.resize(static_cast<std::size_t>(d.frames()) * d.channels());
  } catch (const std::bad_alloc&) {
    err = error::Memory;
    return nullptr;
  }
  // frames records what was actually read, which may be fewer than the length the source reported.
  pcm->frames = d.read(data.data(), static_cast<long>(d.frames()));
  alGenBuffers(1, &pcm->buffer);
  if (alGetError() != AL_NO_ERROR) {
    // Zeroed so that ~Pcm does not delete a buffer that was never made.
    pcm->buffer = 0;
    err = error::Memory;
    return nullptr;
  }
  uploadBuffer(pcm->buffer, data.data(), static_cast<long>(pcm->frames), pcm->channels, pcm->rate);
  err = error::Ok;
  return pcm;
}

bool wantsWhole(const PcmSource& d) {
  // 4 << 20 is 4194304 bytes of 16-bit PCM. A 44100 Hz stereo sound fits up to 1048576 frames,
  // about 23.8 s, and a mono one twice that. Unknown lengths (-1) always stream.
  return d.frames() > 0 && d.frames() * d.channels() * 2 <= WholeBytes;
}

// Gives the channel its handle, its OpenAL source and its stream buffers,
// and enters it in the table (Library::m held).
Handle enter(std::shared_ptr<Channel> ch) {
  Library& l = lib();
  // On the silent output no OpenAL source is made, yet the channel still gets a handle and a table
  // entry.
  if (l.out != Output::Silent) {
    // Clears any earlier error, so the checks below see only this call's errors.
    alGetError();
    alGenSources(1, &ch->source);
    if (alGetError() != AL_NO_ERROR) {
      ch->source = 0;
      // When this fails, the last shared_ptr to the channel goes away and Channel's destructor
      // deletes the source made so far.
      return fail(error::NoChannel), 0;
    }
    if (ch->pcm) alSourcei(ch->source, AL_BUFFER, static_cast<ALint>(ch->pcm->buffer));
    if (l.resampler >= 0) alSourcei(ch->source, AL_SOURCE_RESAMPLER_SOFT, l.resampler);
    if (ch->streamed()) {
      // These four buffers are the queue that refill cycles through; they start idle.
      ch->idle.resize(4);
      alGenBuffers(4, ch->idle.data());
      if (alGetError() != AL_NO_ERROR) {
        ch->idle.clear();
        return fail(error::Memory), 0;
      }
    }
    // applyAttributes reads fields guarded by Channel::m.
    std::lock_guard lock(ch->m);
    applyAttributes(*ch);
  }
  // Handles count up from 0x10001.
  ch->handle = ++l.lastHandle;
  l.channels[ch->handle] = ch;
  setError(error::Ok);
  return ch->handle;
}

// A channel from an opened source: decoded whole when short, else streamed.
Handle fromSource(std::unique_ptr<PcmSource> d, Kind streamedKind, const std::string& key) {
  auto ch = std::make_shared<Channel>();
  ch->nativeRate = d->rate();
  ch->channels = d->channels();
  ch->length = d->frames() > 0 ? double(d->frames()) / d->rate() : 0;
  Library& l = lib();
  const bool silent = l.out == Output::Silent;
  // Only Stream requests can become a fully decoded Sample, so music always streams. On the silent
  // output the length is kept but nothing is decoded, and the source is dropped at return.
  if (streamedKind == Kind::Stream && wantsWhole(*d)) {
    ch->kind = Kind::Sample;
    if (!silent) {
      int err;
      ch->pcm = decodeWhole(*d, err);
      if (!ch->pcm) return fail(err), 0;
    }
  } else {
    ch->kind = streamedKind;
    ch->decoder = std::move(d);
  }
  // Decoding happens before this lock. The library may have been freed meanwhile, so it is checked
  // again.
  std::lock_guard lock(l.m);
  if (l.out == Output::None) return fail(error::NotInitialized), 0;
  // The cache holds a weak_ptr, so the sound is freed with the last channel that uses it.
  if (ch->pcm && !key.empty()) l.decoded[key] = ch->pcm;
  return enter(ch);
}

}  // namespace

namespace detail {
Library& lib() {
  // Built on first use, so it exists before any other call touches it.
  static Library l;
  return l;
}
void setError(int code) { lastError = code; }
bool eightBit() { return lib().flags & flag::EightBit; }
bool monoOutput() { return lib().flags & flag::Mono; }
}  // namespace detail

int version() { return 2; }  // leaves the last error code for the caller to read

int errorCode() { return lastError; }

namespace {
bool start(int device, int rate, int flags, bool loopback) {
  Library& l = lib();
  // A program that ends without freeing the library must not leave the
  // refill thread running into the static destructors.
  static const bool freedAtExit = (std::atexit(audio::free), true);
  (void)freedAtExit;
  {
    std::lock_guard lock(l.m);
    if (l.out != Output::None) return fail(error::AlreadyInitialized);
    // device must be -1, 0 or 1. A rate of 0 means 44100, and any other rate outside 8000 to
    // 192000 is refused.
    if (device < -1 || device > 1) return fail(error::Device);
    if (rate == 0) rate = 44100;
    if (rate < 8000 || rate > 192000) return fail(error::SampleRate);
    l.rate = rate;
    // Only the EightBit and Mono bits are kept.
    l.flags = flags & (flag::EightBit | flag::Mono);
    l.musicVolume = 100;
    if (loopback) {
      if (!openLoopback(rate)) return fail(error::Device);
    } else {
      // The result is not checked because openOutput falls back to a null or silent output rather
      // than failing.
      openOutput(device, rate);
    }
  }
  // startWorker launches the refill thread only for the Device and Null outputs.
  startWorker();
  setError(error::Ok);
  return true;
}
}  // namespace

bool init(int device, int rate, int flags) { return start(device, rate, flags, false); }
// Device 1 only has to pass the range check; the loopback path does not use it.
bool initLoopback(int rate, int flags) { return start(1, rate, flags, true); }

bool started() { return lib().out != Output::None; }
Output output() { return lib().out; }
int outputRate() { return lib().rate; }
int outputFlags() { return lib().flags; }

void free() {
  Library& l = lib();
  // stopWorker locks Library::m itself and joins the refill thread, which also takes that lock, so
  // it must run before the lock here.
  stopWorker();
  std::lock_guard lock(l.m);
  // Channels go first: their sources and buffers belong to the context.
  l.channels.clear();
  // Clearing the cache after the channels drops the last weak references, whose buffers went with
  // the channels that held them.
  l.decoded.clear();
  closeOutput();
  setError(error::Ok);
}

bool setMusicVolume(int volume) {
  Library& l = lib();
  std::lock_guard lock(l.m);
  if (l.out == Output::None) return fail(error::NotInitialized);
  // Clamped, so 150 becomes 100 and -5 becomes 0. Only Music channels have their gain recomputed.
  l.musicVolume = std::clamp(volume, 0, 100);
  for (auto& [h, ch] : l.channels) {
    if (ch->kind != Kind::Music) continue;
    std::lock_guard cl(ch->m);
    applyAttributes(*ch);
  }
  setError(error::Ok);
  return true;
}

int musicVolume() { return lib().musicVolume; }

Handle streamFromFile(const std::filesystem::path& file, int flags) {
  Library& l = lib();
  const bool mono = flags & flag::Mono;
  // The key is built before the lock, so the filesystem calls do not hold Library::m.
  const std::string key = identity(file, mono);
  {
    std::lock_guard lock(l.m);
    if (l.out == Output::None) return fail(error::NotInitialized), 0;
    auto it = l.decoded.find(key);
    if (it != l.decoded.end()) {
      // A hit reuses the decoded buffer without opening the file. An expired entry is erased, and
      // the file is decoded afresh.
      if (auto pcm = it->second.lock()) {
        auto ch = std::make_shared<Channel>();
        ch->pcm = pcm;
        ch->nativeRate = pcm->rate;
        ch->channels = pcm->channels;
        ch->length = double(pcm->frames) / pcm->rate;
        return enter(ch);
      }
      l.decoded.erase(it);
    }
  }
  int err;
  auto d = openSoundFile(file, mono, err);
  if (!d) return fail(err), 0;
  return fromSource(std::move(d), Kind::Stream, key);
}

Handle streamFromMemory(const void* data, std::size_t size, int flags) {
  if (!started()) return fail(error::NotInitialized), 0;
  if (!data || size == 0) return fail(error::IllegalParameter), 0;
  int err;
  // The bytes are copied into the decoder, so the caller's memory is not needed after return. The
  // empty key keeps the result out of the shared cache.
  auto d = openSoundMemory(std::string(static_cast<const char*>(data), size),
                           flags & flag::Mono, err);
  if (!d) return fail(err), 0;
  return fromSource(std::move(d), Kind::Stream, {});
}

Handle musicFromMemory(const void* data, std::size_t size, int flags) {
  if (!started()) return fail(error::NotInitialized), 0;
  if (!data || size == 0) return fail(error::IllegalParameter), 0;
  int err;
  // Modules render at the output rate and always in stereo; flags are not used here.
  auto d = openModule(data, size, lib().rate, false, err);
  if (!d) return fail(err), 0;
  return fromSource(std::move(d), Kind::Music, {});
}

int channelCount() {
  std::lock_guard lock(lib().m);
  return static_cast<int>(lib().channels.size());
}

}  // namespace audio
