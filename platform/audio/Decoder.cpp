/*
 * Turns sound files and tracker modules into PcmSource objects that hand out interleaved 16-bit
 * frames. Sound files go through libsndfile, either from disk or from a MemoryFile served by
 * virtual I/O callbacks, and wrap checks the result before it becomes a SoundFile, which can mix
 * stereo down to mono. Modules go through libxmp, and Module renders one tick at a time into a
 * pending buffer that read drains. Each open function reports failure through err and a null
 * result. On success the returned object owns the library handle and closes it in its destructor.
 */
#include "platform/audio/Decoder.h"

#include <sndfile.h>
#include <xmp.h>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/audio/audio.h"

namespace audio::detail {

namespace {

// ---- sound files ------------------------------------------------------------------

// A file held in memory, read through libsndfile's virtual I/O.
struct MemoryFile {
  std::string bytes;
  sf_count_t pos = 0;

  static sf_count_t length(void* self) { return static_cast<MemoryFile*>(self)->bytes.size(); }
  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    auto* m = static_cast<MemoryFile*>(self);
    // Positions past either end are clamped rather than refused. With 100 bytes and pos 40,
    // SEEK_CUR by -60 lands on 0, and SEEK_END by 0 lands on 100.
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->pos : m->bytes.size();
    m->pos = std::clamp<sf_count_t>(base + offset, 0, m->bytes.size());
    return m->pos;
  }
  static sf_count_t read(void* out, sf_count_t count, void* self) {
    auto* m = static_cast<MemoryFile*>(self);
    // Never copies past the end, so at pos == size the read returns 0.
    sf_count_t n = std::min<sf_count_t>(count, m->bytes.size() - m->pos);
    std::memcpy(out, m->bytes.data() + m->pos, n);
    m->pos += n;
    return n;
  }
  // Files are opened only for reading, so writes report zero bytes.
  static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t tell(void* self) { return static_cast<MemoryFile*>(self)->pos; }
};

class SoundFile : public PcmSource {
 public:
  SoundFile(SNDFILE* sf, const SF_INFO& info, bool mono, std::unique_ptr<MemoryFile> mem)
      : sf_(sf), mem_(std::move(mem)), fileChannels_(info.channels), frames_(info.frames) {
    rate_ = info.samplerate;
    channels_ = mono ? 1 : info.channels;
    // Floating-point files are scaled to the 16-bit range rather than clipped.
    sf_command(sf_, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    // Unknown or unbounded lengths become -1, the value frames() uses for a length not known
    // beforehand.
    if (frames_ <= 0 || frames_ == SF_COUNT_MAX) frames_ = -1;
  }
  // The body closes sf_ before the members are destroyed, so the MemoryFile behind virtual I/O
  // outlives the handle that reads it.
  ~SoundFile() override { sf_close(sf_); }

  long read(std::int16_t* out, long frames) override {
    if (channels_ == fileChannels_) {
      long n = static_cast<long>(sf_readf_short(sf_, out, frames));
      read_ += n;
      return n;
    }
    // Mixed down to mono.
    scratch_.resize(static_cast<std::size_t>(frames) * fileChannels_);
    long n = static_cast<long>(sf_readf_short(sf_, scratch_.data(), frames));
    for (long i = 0; i < n; ++i) {
      int sum = 0;
      for (int c = 0; c < fileChannels_; ++c) sum += scratch_[i * fileChannels_ + c];
      out[i] = static_cast<std::int16_t>(sum / fileChannels_);
    }
    read_ += n;
    return n;
  }
  bool rewind() override {
    read_ = 0;
    // read_ restarts with the file, so position() counts from the start again.
    return sf_seek(sf_, 0, SEEK_SET) == 0;
  }
  long long frames() const override { return frames_; }
  double position() const override { return rate_ > 0 ? double(read_) / rate_ : 0; }

 private:
  SNDFILE* sf_;
  // Owns the bytes read through virtual I/O; null for files opened from disk.
  std::unique_ptr<MemoryFile> mem_;
  int fileChannels_;
  long long frames_;
  long long read_ = 0;
  std::vector<std::int16_t> scratch_;
};

std::unique_ptr<PcmSource> wrap(SNDFILE* sf, const SF_INFO& info, bool mono,
                                std::unique_ptr<MemoryFile> mem, int& err) {
  // A null sf means libsndfile could not open or recognize the data. Only 1 or 2 channels with a
  // positive rate are accepted, and a rejected handle is closed here because no SoundFile will own
  // it.
  if (!sf) {
    err = error::FileFormat;
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    sf_close(sf);
    err = error::Format;
    return nullptr;
  }
  err = error::Ok;
  return std::make_unique<SoundFile>(sf, info, mono, std::move(mem));
}

// ---- modules ------------------------------------------------------------------------

class Module : public PcmSource {
 public:
  Module(xmp_context ctx, int rate, bool mono) : ctx_(ctx), mono_(mono) {
    rate_ = rate;
    channels_ = mono ? 1 : 2;
  }
  ~Module() override {
    xmp_end_player(ctx_);
    xmp_release_module(ctx_);
    xmp_free_context(ctx_);
  }

  bool start() {
    // Mono rendering is asked of libxmp when mono_ is set, so each frame holds channels_ samples.
    if (xmp_start_player(ctx_, rate_, mono_ ? XMP_FORMAT_MONO : 0) != 0) return false;
    xmp_set_player(ctx_, XMP_PLAYER_INTERP, XMP_INTERP_SPLINE);
    xmp_frame_info fi;
    xmp_get_frame_info(ctx_, &fi);
    // total_time is in milliseconds: 90000 ms at 44100 Hz gives 3969000 frames.
    frames_ = static_cast<long long>(fi.total_time) * rate_ / 1000;
    // Whatever is left from an earlier play is dropped, so a rewind starts from the first tick.
    pending_.clear();
    taken_ = 0;
    ended_ = false;
    read_ = 0;
    return true;
  }

  long read(std::int16_t* out, long frames) override {
    long done = 0;
    while (done < frames) {
      // When the current tick is used up, another is rendered; a partly taken tick carries over
      // into the next read.
      if (taken_ >= pending_.size()) {
        if (ended_ || !nextFrame()) break;
        continue;
      }
      // samples counts int16 values, so frames are multiplied by channels, and memcpy copies two
      // bytes for each sample.
      std::size_t samples = std::min<std::size_t>(pending_.size() - taken_,
                                                   (frames - done) * channels_);
      std::memcpy(out + done * channels_, pending_.data() + taken_, samples * 2);
      taken_ += samples;
      done += static_cast<long>(samples / channels_);
    }
    read_ += done;
    return done;
  }
  bool rewind() override {
    // Rewinding restarts the player from the top rather than seeking.
    xmp_end_player(ctx_);
    return start();
  }
  long long frames() const override { return frames_; }
  double position() const override { return double(read_) / rate_; }

 private:
  // Renders the next tick of the module; false once it has played through
  // (a module that jumps back to an earlier pattern counts as played through).
  bool nextFrame() {
    if (xmp_play_frame(ctx_) != 0) return ended_ = true, false;
    xmp_frame_info fi;
    xmp_get_frame_info(ctx_, &fi);
    if (fi.loop_count > 0) return ended_ = true, false;
    const auto* p = static_cast<const std::int16_t*>(fi.buffer);
    // buffer_size is in bytes; halving it gives the count of int16 samples.
    pending_.assign(p, p + fi.buffer_size / 2);
    taken_ = 0;
    return true;
  }

  xmp_context ctx_;
  bool mono_;
  long long frames_ = 0;
  long long read_ = 0;
  std::vector<std::int16_t> pending_;
  std::size_t taken_ = 0;
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<PcmSource> openSoundFile(const std::filesystem::path& file, bool mono, int& err) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    err = error::FileOpen;
    return nullptr;
  }
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  // A missing file or a system error from sf_open is FileOpen. Any other failure reaches wrap with
  // a null handle and becomes FileFormat.
  if (!sf && sf_error(nullptr) == SF_ERR_SYSTEM) {
    err = error::FileOpen;
    return nullptr;
  }
  return wrap(sf, info, mono, nullptr, err);
}

std::unique_ptr<PcmSource> openSoundMemory(std::string bytes, bool mono, int& err) {
  auto mem = std::make_unique<MemoryFile>();
  mem->bytes = std::move(bytes);
  // One static table serves every memory file because each call passes its own MemoryFile as the
  // user pointer. The MemoryFile keeps its address when the unique_ptr is moved into SoundFile, so
  // that pointer stays valid.
  static SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, MemoryFile::read,
                          MemoryFile::write, MemoryFile::tell};
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, mem.get());
  return wrap(sf, info, mono, std::move(mem), err);
}

std::unique_ptr<PcmSource> openModule(const void* data, std::size_t size, int rate, bool mono,
                                      int& err) {
  xmp_context ctx = xmp_create_context();
  if (!ctx) {
    err = error::Memory;
    return nullptr;
  }
  int r = xmp_load_module_from_memory(ctx, data, static_cast<long>(size));
  if (r != 0) {
    xmp_free_context(ctx);
    // A system error from libxmp counts as out of memory; anything else counts as an unrecognized
    // format.
    err = r == -XMP_ERROR_SYSTEM ? error::Memory : error::FileFormat;
    return nullptr;
  }
  xmp_module_info info;
  xmp_get_module_info(ctx, &info);
  // A module with no order list has nothing to play.
  if (!info.mod || info.mod->len <= 0) {
    xmp_release_module(ctx);
    xmp_free_context(ctx);
    err = error::NoSequence;
    return nullptr;
  }
  auto m = std::make_unique<Module>(ctx, rate, mono);
  // On failure, m's destructor ends the player and releases the module and the context.
  if (!m->start()) {
    err = error::Memory;
    return nullptr;
  }
  err = error::Ok;
  return m;
}

}  // namespace audio::detail
