// The music of the installation: the tracker modules of Musiikki, and one
// piece rendered through the module player and encoded as MPEG layer III
// for the Mp3 folder (libsndfile writes it with its LAME encoder).
#include <sndfile.h>
#include <xmp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "content/Generator.h"
#include "content/Songs.h"

namespace content {

namespace {

// The player renders and the encoder writes at this one rate, so nothing is resampled.
constexpr int kMp3Rate = 44100;

// The whole piece once through, mixed down to mono.
std::vector<short> render(const std::string& moduleBytes) {
  xmp_context ctx = xmp_create_context();
  std::vector<char> copy(moduleBytes.begin(), moduleBytes.end());
  if (xmp_load_module_from_memory(ctx, copy.data(), static_cast<long>(copy.size())) != 0) {
    // The context is freed before throwing, so a refused module leaks nothing.
    xmp_free_context(ctx);
    throw std::runtime_error("music: the module player refused the piece");
  }
  // Format flags 0 ask libxmp for interleaved signed 16-bit stereo, which the loop below reads.
  xmp_start_player(ctx, kMp3Rate, 0);
  std::vector<short> mono;
  xmp_frame_info info;
  while (xmp_play_frame(ctx) == 0) {
    xmp_get_frame_info(ctx, &info);
    // loop_count turns positive once the song wraps round, so the render stops after one pass and
    // drops the frame that wrapped.
    if (info.loop_count > 0) break;
    const short* stereo = static_cast<const short*>(info.buffer);
    // buffer_size counts bytes, four per stereo frame; left and right are summed as int, so the
    // average cannot overflow.
    for (int i = 0; i < info.buffer_size / 4; ++i)
      mono.push_back(static_cast<short>((stereo[2 * i] + stereo[2 * i + 1]) / 2));
  }
  xmp_end_player(ctx);
  xmp_release_module(ctx);
  xmp_free_context(ctx);
  return mono;
}

// libsndfile writing into a string instead of a file.
struct MemoryFile {
  std::string bytes;
  sf_count_t position = 0;
};

SF_VIRTUAL_IO memoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* d) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(d)->bytes.size()); };
  io.seek = [](sf_count_t offset, int whence, void* d) {
    auto* f = static_cast<MemoryFile*>(d);
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->position : static_cast<sf_count_t>(f->bytes.size());
    // Seeking before the start clamps to 0; seeking past the end is allowed, and a later write
    // fills the gap.
    f->position = std::max<sf_count_t>(0, base + offset);
    return f->position;
  };
  io.read = [](void* ptr, sf_count_t count, void* d) {
    auto* f = static_cast<MemoryFile*>(d);
    // Reads stop at the end of the string and return 0 from there on.
    sf_count_t n = std::clamp<sf_count_t>(static_cast<sf_count_t>(f->bytes.size()) - f->position, 0, count);
    std::memcpy(ptr, f->bytes.data() + f->position, static_cast<std::size_t>(n));
    f->position += n;
    return n;
  };
  io.write = [](const void* ptr, sf_count_t count, void* d) {
    auto* f = static_cast<MemoryFile*>(d);
    // resize pads with zero bytes when the position lies past the end.
    if (f->bytes.size() < static_cast<std::size_t>(f->position + count)) f->bytes.resize(f->position + count);
    std::memcpy(f->bytes.data() + f->position, ptr, static_cast<std::size_t>(count));
    f->position += count;
    return count;
  };
  io.tell = [](void* d) { return static_cast<MemoryFile*>(d)->position; };
  return io;
}

std::string encodeMp3(const std::vector<short>& pcm) {
  MemoryFile file;
  SF_VIRTUAL_IO io = memoryIo();
  SF_INFO info{};
  info.samplerate = kMp3Rate;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  // With a null handle sf_strerror reports the last error, here that of sf_open_virtual, for
  // instance a libsndfile built without MPEG support.
  if (!sf) throw std::runtime_error(std::string("music: ") + sf_strerror(nullptr));
  double quality = 0.5;  // a middling variable bit rate
  sf_command(sf, SFC_SET_COMPRESSION_LEVEL, &quality, sizeof quality);
  sf_write_short(sf, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  sf_close(sf);
  // The bytes are taken only after sf_close, which flushes the encoder's last frames.
  return file.bytes;
}

}  // namespace

void addMusicJobs(Jobs& jobs) {
  // One encoded piece for Mp3 and one job per module song; i is captured by value so each job
  // keeps its own index.
  jobs.push_back({"mp3", [](Installation& inst) {
                    Song song = mp3Song(inst.seed());
                    inst.write("Mp3/" + song.file + ".mp3", encodeMp3(render(xm::write(song.module))), Kind::Music);
                  }});
  for (int i = 0; i < moduleSongCount(); ++i) {
    jobs.push_back({"module", [i](Installation& inst) {
                      Song song = moduleSong(i, inst.seed());
                      inst.write("Musiikki/" + song.file, xm::write(song.module), Kind::Music);
                    }});
  }
}

}  // namespace content
