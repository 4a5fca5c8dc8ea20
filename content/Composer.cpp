/*
 * Writes tracker patterns for generated music. Composer appends patterns of kRows rows to a
 * module, adds them to the play order, then fills them with notes, releases and effects. Every
 * note writer goes through put and off, which drop rows outside the pattern; put overwrites a
 * cell, while off marks only a cell holding no note. Pitches come from scale degrees through
 * Scale::note. Chord lists cycle one chord per bar, and rhythm strings repeat over the rows, with
 * 'x' a full hit, 'o' a softer one and '-' a release.
 */
#include "content/Composer.h"

#include <algorithm>
#include <cstdlib>

namespace content {

// Splits the degree into octave and step with division rounding down, so negative degrees fall
// below the tonic: degree -1 gives oct -1 and step 6, the seventh step an octave lower; degree 9
// gives oct 1 and step 2.
int Scale::note(int degree, int octaves) const {
  int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - oct * 7;
  return tonic + steps[d] + 12 * (oct + octaves);
}

namespace {
// Degrees of a chord's triad.
std::vector<int> triad(int root) { return {root, root + 2, root + 4}; }
// XM volume column value: 0x10 plus a volume clamped to 0-64 sets the note's volume.
std::uint8_t vol(int v) { return static_cast<std::uint8_t>(0x10 + std::clamp(v, 0, 64)); }
}  // namespace

// Returns the new pattern's index, already added to the play order times times.
int Composer::pattern(int times) {
  m_.patterns.emplace_back(kRows, m_.channels);
  int p = static_cast<int>(m_.patterns.size()) - 1;
  repeat(p, times);
  return p;
}

void Composer::repeat(int pat, int times) {
  for (int i = 0; i < times; ++i) m_.order.push_back(static_cast<std::uint8_t>(pat));
}

xm::Cell& Composer::cell(int pat, int row, int channel) {
  return m_.patterns[pat].at(row, channel, m_.channels);
}

void Composer::put(int pat, int row, int channel, int note, int instrument, int volume) {
  // Rows outside the pattern are dropped silently, so callers can write past the pattern's end
  // without checks.
  if (row < 0 || row >= kRows) return;
  xm::Cell& c = cell(pat, row, channel);
  c.note = static_cast<std::uint8_t>(std::clamp(note, 1, 96));
  c.instrument = static_cast<std::uint8_t>(instrument);
  c.volume = vol(volume);
}

void Composer::off(int pat, int row, int channel) {
  if (row < 0 || row >= kRows) return;
  xm::Cell& c = cell(pat, row, channel);
  // Only an empty cell takes the key-off, so off never erases a note, and a later put on the same
  // row replaces the key-off.
  if (c.note == 0) c.note = xm::kNoteOff;
}

void Composer::effect(int pat, int row, int channel, int e, int param) {
  // Unlike put and off, this has no row check.
  xm::Cell& c = cell(pat, row, channel);
  c.effect = static_cast<std::uint8_t>(e);
  c.param = static_cast<std::uint8_t>(param);
}

void Composer::drums(int pat, int channel, int instrument, const std::string& steps) {
  for (int row = 0; row < kRows; ++row) {
    // The step string repeats across the pattern; the note is always 49, so the drum's sound comes
    // from the instrument alone.
    char c = steps[row % steps.size()];
    if (c == 'x') put(pat, row, channel, 49, instrument, 64);
    if (c == 'o') put(pat, row, channel, 49, instrument, 36);
  }
}

void Composer::bass(int pat, int channel, int instrument, const Scale& s, const std::vector<int>& chords,
                    BassStyle style, int octave) {
  for (int bar = 0; bar < kBars; ++bar) {
    // Chords cycle one per bar; the fifth lies four scale degrees above the chord's root.
    int root = s.note(chords[bar % chords.size()], octave);
    int fifth = s.note(chords[bar % chords.size()] + 4, octave);
    int r0 = bar * kRowsPerBar;
    switch (style) {
      case BassStyle::Eighths:
        for (int i = 0; i < 8; ++i) put(pat, r0 + i * 2, channel, root, instrument, i % 2 ? 48 : 60);
        break;
      case BassStyle::Octaves:
        for (int i = 0; i < 8; ++i) put(pat, r0 + i * 2, channel, root + (i % 2 ? 12 : 0), instrument, 58);
        break;
      case BassStyle::Offbeat:
        for (int i = 0; i < 4; ++i) {
          put(pat, r0 + i * 4 + 2, channel, root, instrument, 60);
          off(pat, r0 + i * 4 + 3, channel);
        }
        break;
      case BassStyle::Funk: {
        // Seven hits at rows 0, 3, 6, 8, 10, 11 and 14 of the bar: root, root, octave up, root,
        // fifth, root, then root + 10 - 12, two semitones under the root. Each is released on the
        // next row, and the hit at row 11 overwrites the release written there.
        static const int rows[] = {0, 3, 6, 8, 10, 11, 14};
        static const int shift[] = {0, 0, 12, 0, 7, 0, 10};
        for (int i = 0; i < 7; ++i) {
          int n = i == 4 ? fifth : root + shift[i] - (i == 6 ? 12 : 0);
          put(pat, r0 + rows[i], channel, n, instrument, i == 0 ? 62 : 50);
          off(pat, r0 + rows[i] + 1, channel);
        }
        break;
      }
      case BassStyle::Whole:
        put(pat, r0, channel, root, instrument, 60);
        put(pat, r0 + 10, channel, fifth, instrument, 44);
        break;
      case BassStyle::Pulse:
        // Every row sounds; the third row of each four jumps an octave and the first is accented.
        for (int i = 0; i < 16; ++i) put(pat, r0 + i, channel, root + (i % 4 == 2 ? 12 : 0), instrument, i % 4 == 0 ? 58 : 40);
        break;
    }
  }
}

void Composer::padChords(int pat, int first, int instrument, const Scale& s, const std::vector<int>& chords,
                         int octave, int volume) {
  for (int bar = 0; bar < kBars; ++bar) {
    auto t = triad(chords[bar % chords.size()]);
    for (int v = 0; v < 3; ++v) {
      put(pat, bar * kRowsPerBar, first + v, s.note(t[v], octave), instrument, volume);
      // Each triad is released 15 rows after its bar starts.
      off(pat, bar * kRowsPerBar + 15, first + v);
    }
  }
}

void Composer::powerChords(int pat, int first, int instrument, const Scale& s, const std::vector<int>& chords,
                           const std::string& rhythm, int octave, int volume) {
  for (int row = 0; row < kRows; ++row) {
    char c = rhythm[row % rhythm.size()];
    int chord = chords[(row / kRowsPerBar) % chords.size()];
    int root = s.note(chord, octave);
    if (c == 'x' || c == 'o') {
      int v = c == 'x' ? volume : volume * 2 / 3;
      put(pat, row, first, root, instrument, v);
      // The second voice is seven semitones up, not a scale degree, so the fifth stays perfect in
      // any scale.
      put(pat, row, first + 1, root + 7, instrument, v);
    } else if (c == '-') {
      off(pat, row, first);
      off(pat, row, first + 1);
    }
  }
}

void Composer::stabs(int pat, int first, int instrument, const Scale& s, const std::vector<int>& chords,
                     const std::string& rhythm, int octave, int volume) {
  for (int row = 0; row < kRows; ++row) {
    char c = rhythm[row % rhythm.size()];
    auto t = triad(chords[(row / kRowsPerBar) % chords.size()]);
    if (c == 'x' || c == 'o') {
      for (int v = 0; v < 3; ++v) put(pat, row, first + v, s.note(t[v], octave), instrument, c == 'x' ? volume : volume * 2 / 3);
    } else if (c == '-') {
      for (int v = 0; v < 3; ++v) off(pat, row, first + v);
    }
  }
}

void Composer::arpeggio(int pat, int channel, int instrument, const Scale& s, const std::vector<int>& chords,
                        int octave, int every, int volume) {
  // Up and down over root, third, fifth and the root an octave up (step 3, degree + 7).
  static const int shape[] = {0, 1, 2, 3, 2, 1};
  for (int row = 0, k = 0; row < kRows; row += every, ++k) {
    auto t = triad(chords[(row / kRowsPerBar) % chords.size()]);
    int step = shape[k % 6];
    int degree = step < 3 ? t[step] : t[0] + 7;
    // Every second note plays six quieter.
    put(pat, row, channel, s.note(degree, octave), instrument, volume - (k % 2) * 6);
  }
}

std::vector<int> Composer::melody(int pat, int channel, int instrument, const Scale& s,
                                  const std::vector<int>& chords, int octave, Rng& rng, const std::string& rhythm,
                                  int volume) {
  // One slot a row: -1 rest, -2 key off, otherwise the note number.
  std::vector<int> notes(kRows, -1);
  std::vector<int> motif;  // scale degrees of the motif's onsets over two bars
  // The tune starts on the first chord's root, third or fifth.
  int degree = chords[0] + 2 * rng.between(0, 2);
  for (int row = 0; row < 2 * kRowsPerBar; ++row) {
    if (rhythm[row % rhythm.size()] != 'x') continue;
    int chord = chords[(row / kRowsPerBar) % chords.size()];
    bool strong = row % 4 == 0;
    if (strong) {
      // Land on the chord tone nearest to where the tune is.
      int best = chord;
      // Strict < keeps the earlier candidate when two are equally near.
      for (int t : {chord, chord + 2, chord + 4, chord + 7, chord - 3, chord - 5})
        if (std::abs(t - degree) < std::abs(best - degree)) best = t;
      degree = best;
    } else {
      degree += rng.chance(0.5) ? 1 : -1;
      if (rng.chance(0.2)) degree += rng.chance(0.5) ? 2 : -2;
    }
    // Keeps the tune between three degrees below and nine above the first chord's root.
    degree = std::clamp(degree, chords[0] - 3, chords[0] + 9);
    motif.push_back(degree);
  }
  // Bars 1-2: the motif; bars 3-4: it again, its second half lifted, then
  // home to the root of the last chord.
  int k = 0;
  for (int row = 0; row < kRows; ++row) {
    if (rhythm[row % rhythm.size()] != 'x') continue;
    // The motif repeats cyclically over every 'x' of the whole pattern, not only the first two
    // bars.
    int d = motif[k % motif.size()];
    // The first eight rows from 3 × kRowsPerBar are lifted two degrees.
    if (row >= 3 * kRowsPerBar) d += (row >= 3 * kRowsPerBar + 8) ? 0 : 2;
    // The last eight rows land on the last bar's chord root, an octave up when the tune stood
    // above the first chord's root + 3.
    if (row >= kRows - 8) d = chords[(kBars - 1) % chords.size()] + 7 * (d > chords[0] + 3 ? 1 : 0);
    notes[row] = s.note(d, octave);
    ++k;
  }
  // Release each note before the next rest so phrases breathe.
  for (int row = 1; row < kRows; ++row)
    if (notes[row] == -1 && notes[row - 1] >= 0 && rhythm[row % rhythm.size()] == '-') notes[row] = -2;
  // The slots are returned as well, so a caller can replay the same line on another channel or
  // pattern.
  replay(pat, channel, instrument, notes, volume);
  return notes;
}

void Composer::replay(int pat, int channel, int instrument, const std::vector<int>& notes, int volume) {
  for (int row = 0; row < kRows && row < static_cast<int>(notes.size()); ++row) {
    // Rests (-1) leave the cell as it is.
    if (notes[row] >= 0) put(pat, row, channel, notes[row], instrument, volume);
    if (notes[row] == -2) off(pat, row, channel);
  }
}

}  // namespace content
