#pragma once
// Small sound fixtures made by the tests themselves, and measurements of
// rendered audio.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tones {

// A sine tone written with libsndfile, the same on every channel.
// format: "wav", "ogg", "flac" or "mp3".
void writeTone(const std::filesystem::path& file, double hz, int rate, double seconds,
               int channels = 1, double amplitude = 0.5, const std::string& format = "wav");
// The bytes of such a file.
std::string toneBytes(double hz, int rate, double seconds, int channels = 1,
                      const std::string& format = "wav");

// A four-channel tracker module of a few rows: one looped square-wave
// instrument playing a note, then a pattern break that ends the song after
// `rows` rows (about 0.12 s a row).
std::string tinyModule(int rows = 4);

// Interleaved stereo 16-bit frames.
using Frames = std::vector<std::int16_t>;
double rms(const Frames& f, int side);  // side 0 left, 1 right
// Frequency of the strongest tone on one side, by counting upward zero crossings.
double pitch(const Frames& f, int side, int rate);

}  // namespace tones
