/*
 * Makes sound fixtures for tests and measures rendered audio. Sine samples are computed as floats
 * and written through libsndfile in one of four formats. toneBytes writes such a file to a
 * temporary path and reads its bytes back. tinyModule builds a tracker module byte by byte in
 * memory. rms and pitch each look at one side of interleaved stereo 16-bit frames.
 */
#include "tests/support/Tones.h"

#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include <unistd.h>

namespace tones {

namespace {

// Maps the format name to libsndfile's container and encoding flags; any other name throws before
// a file is opened.
int sfFormat(const std::string& format) {
  if (format == "wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (format == "ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (format == "flac") return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
  if (format == "mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  throw std::invalid_argument("format " + format);
}

std::vector<float> toneSamples(double hz, int rate, double seconds, int channels,
                               double amplitude) {
  // The frame count is rounded from rate times seconds, e.g. 44100 × 0.25 = 11025 frames, and
  // every channel of a frame gets the same sample.
  const long frames = std::lround(rate * seconds);
  std::vector<float> data(static_cast<std::size_t>(frames) * channels, 0.0f);
  for (long i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      data[i * channels + c] =
          static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
  return data;
}

}  // namespace

void writeTone(const std::filesystem::path& file, double hz, int rate, double seconds,
               int channels, double amplitude, const std::string& format) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = sfFormat(format);
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sf) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
  auto data = toneSamples(hz, rate, seconds, channels, amplitude);
  // sf_writef_float counts frames, not single samples, so the sample count is divided by the
  // channel count.
  sf_writef_float(sf, data.data(), static_cast<sf_count_t>(data.size() / channels));
  sf_close(sf);
}

std::string toneBytes(double hz, int rate, double seconds, int channels, const std::string& format) {
  auto tmp = std::filesystem::temp_directory_path() /
             ("tone-" + std::to_string(::getpid()) + "." + format);
  writeTone(tmp, hz, rate, seconds, channels, 0.5, format);
  std::ifstream in(tmp, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(tmp);
  return bytes;
}

std::string tinyModule(int rows) {
  // The 1084-byte header ends with the four-byte tag at 1080; the one pattern and the sample data
  // are appended after it.
  std::string m(1084, '\0');
  auto be16 = [&](std::size_t at, int v) {
    m[at] = static_cast<char>(v >> 8);
    m[at + 1] = static_cast<char>(v & 0xFF);
  };
  m.replace(0, 4, "tiny");
  // Instrument 1: 64 bytes of a square wave, looped whole, full volume.
  const std::size_t s1 = 20;
  m.replace(s1, 6, "square");
  // Lengths are big-endian counts of two-byte words, so 32 words are the 64 sample bytes appended
  // at the end.
  be16(s1 + 22, 32);  // length in words
  m[s1 + 25] = 64;    // volume
  be16(s1 + 26, 0);   // loop start
  be16(s1 + 28, 32);  // loop length
  // Instrument records are 30 bytes each from offset 20, and offset 28 in a record is its loop
  // length.
  for (int i = 1; i < 31; ++i) be16(20 + i * 30 + 28, 1);  // empty instruments: no loop
  m[950] = 1;    // one position in the song
  m[951] = 127;
  m.replace(1080, 4, "M.K.");
  std::string pattern(64 * 4 * 4, '\0');
  auto cell = [&](int row, int channel, int sample, int period, int effect, int param) {
    // A row holds four channels of four bytes each, so row 2, channel 1 starts at (2×4+1)×4 = 36;
    // rows must lie from 1 to 64 for the break cell to land inside the pattern.
    char* c = &pattern[(row * 4 + channel) * 4];
    c[0] = static_cast<char>((sample & 0xF0) | ((period >> 8) & 0x0F));
    c[1] = static_cast<char>(period & 0xFF);
    c[2] = static_cast<char>(((sample & 0x0F) << 4) | effect);
    c[3] = static_cast<char>(param);
  };
  cell(0, 0, 1, 214, 0, 0);                 // C-3 on instrument 1
  cell(0, 1, 1, 214, 0, 0);
  cell(rows - 1, 0, 0, 0, 0xD, 0);          // pattern break: the song ends here
  m += pattern;
  // 32 bytes of 100 and then 32 of −100 make one period of the square wave.
  for (int i = 0; i < 64; ++i) m += static_cast<char>(i < 32 ? 100 : -100);
  return m;
}

double rms(const Frames& f, int side) {
  double sum = 0;
  std::size_t n = f.size() / 2;
  for (std::size_t i = 0; i < n; ++i) sum += double(f[i * 2 + side]) * f[i * 2 + side];
  // Empty frames give 0 instead of a division by zero.
  return n ? std::sqrt(sum / n) : 0;
}

double pitch(const Frames& f, int side, int rate) {
  std::size_t n = f.size() / 2;
  int crossings = 0;
  std::size_t first = 0, last = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (f[(i - 1) * 2 + side] < 0 && f[i * 2 + side] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  // Counts whole periods between the first and last upward crossing: 11 crossings spread over 4410
  // frames at 44100 Hz give 10 × 44100 / 4410 = 100 Hz.
  return double(crossings - 1) * rate / double(last - first);
}

}  // namespace tones
