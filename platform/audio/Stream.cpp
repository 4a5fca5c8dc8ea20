// Feeding streamed channels (long files and modules) through a short queue
// of OpenAL buffers, and the attributes every channel shares.
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/State.h"

namespace audio::detail {

Pcm::~Pcm() {
  if (buffer) alDeleteBuffers(1, &buffer);
}

Channel::~Channel() {
  if (!source) return;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
  for (ALuint b : idle) alDeleteBuffers(1, &b);
  for (auto& q : queued) alDeleteBuffers(1, &q.buffer);
}

void unqueueAll(Channel& ch) {
  alSourceStop(ch.source);
  alSourcei(ch.source, AL_BUFFER, 0);
  for (auto& q : ch.queued) ch.idle.push_back(q.buffer);
  ch.queued.clear();
}

void uploadBuffer(ALuint buffer, const std::int16_t* data, long frames, int channels, int rate) {
  const long samples = frames * channels;
  if (eightBit()) {
    static thread_local std::vector<std::uint8_t> bytes;
    bytes.resize(samples);
    for (long i = 0; i < samples; ++i) bytes[i] = static_cast<std::uint8_t>((data[i] >> 8) + 128);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8, bytes.data(),
                 static_cast<ALsizei>(samples), rate);
  } else {
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data,
                 static_cast<ALsizei>(samples * 2), rate);
  }
}

void applyAttributes(Channel& ch) {
  if (!ch.source) return;
  int rate = ch.frequency > 0 ? ch.frequency : ch.nativeRate;
  alSourcef(ch.source, AL_PITCH, float(rate) / float(ch.nativeRate));
  float gain = ch.volume / 100.0f;
  if (ch.kind == Kind::Music) gain *= lib().musicVolume / 100.0f;
  alSourcef(ch.source, AL_GAIN, gain);

  const float p = monoOutput() ? 0.0f : ch.pan / 100.0f;
  if (ch.channels == 1) {
    // A mono source is placed on an arc in front of the listener. OpenAL Soft
    // reaches a hard side only at about 60 degrees, so the arc spans +-60.
    const float a = p * std::numbers::pi_v<float> / 3;
    alSourcei(ch.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(ch.source, AL_POSITION, std::sin(a), 0.0f, -std::cos(a));
  } else {
    // A stereo source keeps its two sides and slides the far one over: the
    // balance control of an amplifier. Angles count counter-clockwise (left).
    const float side = std::numbers::pi_v<float> / 6;
    const float both = monoOutput() ? 0.0f : 1.0f;
    ALfloat angles[2] = {both * side * (1 - 2 * std::max(p, 0.0f)),
                         -both * side * (1 + 2 * std::min(p, 0.0f))};
    alSourcefv(ch.source, AL_STEREO_ANGLES, angles);
  }
}

namespace {

long chunkFrames(const Channel& ch) { return std::max(1024, ch.nativeRate / 8); }

// Reads one buffer's worth, going round to the start when looping.
long decodeChunk(PcmSource& d, std::vector<std::int16_t>& out, long frames, bool loop,
                 bool& ended) {
  const int c = d.channels();
  out.resize(static_cast<std::size_t>(frames) * c);
  long got = 0;
  bool justRewound = false;  // an empty sound must not loop for ever
  while (got < frames) {
    long n = d.read(out.data() + got * c, frames - got);
    got += n;
    if (n > 0) justRewound = false;
    if (got == frames) break;
    if (!loop || (n == 0 && justRewound) || !d.rewind()) {
      ended = true;
      break;
    }
    justRewound = true;
  }
  return got;
}

}  // namespace

void refill(Channel& ch) {
  std::vector<ALuint> take;
  unsigned generation;
  bool restart, loop;
  {
    std::lock_guard lock(ch.m);
    if (ch.state != active::Playing) return;
    if (ch.restart) {
      unqueueAll(ch);
      ch.playedFrames = 0;
      ch.drained = false;
    } else {
      ALint processed = 0;
      alGetSourcei(ch.source, AL_BUFFERS_PROCESSED, &processed);
      for (; processed > 0 && !ch.queued.empty(); --processed) {
        ALuint b;
        alSourceUnqueueBuffers(ch.source, 1, &b);
        ch.playedFrames += ch.queued.front().frames;
        ch.queued.pop_front();
        ch.idle.push_back(b);
      }
    }
    if (ch.drained) {
      ALint st = AL_STOPPED;
      alGetSourcei(ch.source, AL_SOURCE_STATE, &st);
      if (st != AL_PLAYING && st != AL_PAUSED) ch.state = active::Stopped;
      return;
    }
    take.swap(ch.idle);
    generation = ch.generation;
    restart = ch.restart;
    loop = ch.loop;
  }

  // Decode with no lock held, so the game's own calls never wait for it.
  if (restart) ch.decoder->rewind();
  std::vector<std::vector<std::int16_t>> chunks;
  bool ended = false;
  for (std::size_t i = 0; i < take.size() && !ended; ++i) {
    std::vector<std::int16_t> pcm;
    long n = decodeChunk(*ch.decoder, pcm, chunkFrames(ch), loop, ended);
    if (n == 0) break;
    pcm.resize(static_cast<std::size_t>(n) * ch.decoder->channels());
    chunks.push_back(std::move(pcm));
  }

  std::lock_guard lock(ch.m);
  if (generation != ch.generation) {  // stopped or restarted meanwhile
    ch.idle.insert(ch.idle.end(), take.begin(), take.end());
    return;
  }
  ch.restart = false;
  std::size_t used = 0;
  for (; used < chunks.size(); ++used) {
    long frames = static_cast<long>(chunks[used].size()) / ch.channels;
    uploadBuffer(take[used], chunks[used].data(), frames, ch.channels, ch.nativeRate);
    alSourceQueueBuffers(ch.source, 1, &take[used]);
    ch.queued.push_back({take[used], frames});
  }
  ch.idle.insert(ch.idle.end(), take.begin() + used, take.end());
  if (ended) ch.drained = true;
  ALint st = AL_STOPPED;
  alGetSourcei(ch.source, AL_SOURCE_STATE, &st);
  if (st != AL_PLAYING && ch.state == active::Playing) {
    if (!ch.queued.empty())
      alSourcePlay(ch.source);  // the start, or going on after running dry
    else if (ch.drained)
      ch.state = active::Stopped;
  }
}

void refillAll() {
  std::vector<std::shared_ptr<Channel>> streamed;
  {
    Library& l = lib();
    std::lock_guard lock(l.m);
    if (l.out == Output::Silent || l.out == Output::None) return;
    for (auto& [h, ch] : l.channels)
      if (ch->streamed()) streamed.push_back(ch);
  }
  for (auto& ch : streamed) refill(*ch);
}

}  // namespace audio::detail
