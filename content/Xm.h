#pragma once
// A writer of tracker modules in the Extended Module (XM) format: patterns
// of notes, instruments with 16-bit samples, volume envelopes and loops.
#include <cstdint>
#include <string>
#include <vector>

namespace content::xm {

constexpr int kNoteOff = 97;

// One cell of a pattern. note 1..96 (1 = C-0; 49 = C-4), 97 = key off,
// 0 = nothing; instrument 1-based, 0 = keep; volume 0x10..0x50 sets 0..64,
// 0 = keep.
struct Cell {
  std::uint8_t note = 0, instrument = 0, volume = 0, effect = 0, param = 0;
};

struct Pattern {
  int rows = 64;
  std::vector<Cell> cells;  // rows x channels, row by row
  Pattern(int rowCount, int channels) : rows(rowCount), cells(static_cast<std::size_t>(rowCount) * channels) {}
  Cell& at(int row, int channel, int channels) { return cells[static_cast<std::size_t>(row) * channels + channel]; }
};

struct EnvelopePoint {
  std::uint16_t tick, value;  // value 0..64
};

struct Instrument {
  std::string name;
  std::vector<std::int16_t> sample;
  std::uint32_t loopStart = 0, loopLength = 0;  // in samples; length 0 = no loop
  std::uint8_t volume = 64;
  std::uint8_t panning = 128;
  std::int8_t relativeNote = 0, finetune = 0;
  std::vector<EnvelopePoint> envelope;  // empty = none
  int sustainPoint = -1;
  std::uint16_t fadeout = 0;
  std::uint8_t vibratoDepth = 0, vibratoRate = 0;
};

struct Module {
  std::string name;
  int channels = 8;
  int speed = 6, bpm = 125;
  std::vector<std::uint8_t> order;
  std::vector<Pattern> patterns;
  std::vector<Instrument> instruments;
};

std::string write(const Module& m);

}  // namespace content::xm
