#pragma once
// Sources of 16-bit PCM for the channels: sound files through libsndfile and
// tracker modules through libxmp. A source is read by one thread at a time.
#include "platform/WindowOnly.h"
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace audio::detail {

class PcmSource {
 public:
  virtual ~PcmSource() = default;
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // Interleaved frames into out; fewer than asked only at the end.
  virtual long read(std::int16_t* out, long frames) = 0;
  virtual bool rewind() = 0;
  // Frames in the whole sound, -1 when not known beforehand.
  virtual long long frames() const = 0;
  // Seconds into the sound of the next frame read.
  virtual double position() const = 0;

 protected:
  int rate_ = 0;
  int channels_ = 0;
};

// Each returns null and sets err (an audio::error code) on failure. `mono`
// mixes a stereo file down to one channel.
std::unique_ptr<PcmSource> openSoundFile(const std::filesystem::path& file, bool mono, int& err);
std::unique_ptr<PcmSource> openSoundMemory(std::string bytes, bool mono, int& err);
std::unique_ptr<PcmSource> openModule(const void* data, std::size_t size, int rate, bool mono,
                                      int& err);

}  // namespace audio::detail
