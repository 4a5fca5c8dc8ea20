#pragma once
// Writing music into tracker patterns: bars of sixteen rows, four bars a
// pattern, chords built on a scale, drum grooves written as step strings,
// bass lines, chord parts, arpeggios and generated melodies.
#include <string>
#include <vector>

#include "content/Rng.h"
#include "content/Xm.h"

namespace content {

struct Scale {
  int tonic;               // note number of the key's tonic in the bass octave (C-2 = 25)
  std::vector<int> steps;  // semitones of the seven degrees
  static Scale minor(int tonic) { return {tonic, {0, 2, 3, 5, 7, 8, 10}}; }
  static Scale major(int tonic) { return {tonic, {0, 2, 4, 5, 7, 9, 11}}; }
  // The note of a scale degree (may be negative or above 6), octaves up.
  int note(int degree, int octaves = 0) const;
};

class Composer {
 public:
  static constexpr int kRowsPerBar = 16, kBars = 4, kRows = 64;

  Composer(xm::Module& m) : m_(m) {}

  // A new empty pattern, appended to the song's order `times` times.
  int pattern(int times = 1);
  void repeat(int pattern, int times = 1);
  void put(int pat, int row, int channel, int note, int instrument, int volume = 64);
  void off(int pat, int row, int channel);
  void effect(int pat, int row, int channel, int effect, int param);

  // A drum part: 'x' strikes at full, 'o' softer, '.' rests, one character a
  // row (the string repeats over the pattern).
  void drums(int pat, int channel, int instrument, const std::string& steps);
  // Bass following the chord roots (one degree a bar); `style` picks the line.
  enum class BassStyle { Eighths, Octaves, Offbeat, Funk, Whole, Pulse };
  void bass(int pat, int channel, int instrument, const Scale& s, const std::vector<int>& chords, BassStyle style,
            int octave = 0);
  // Chords held a bar on three channels from `firstChannel`.
  void padChords(int pat, int firstChannel, int instrument, const Scale& s, const std::vector<int>& chords,
                 int octave, int volume = 40);
  // Power chords (root and fifth) on two channels in a rhythm.
  void powerChords(int pat, int firstChannel, int instrument, const Scale& s, const std::vector<int>& chords,
                   const std::string& rhythm, int octave, int volume = 48);
  // Short chord stabs on three channels in a rhythm.
  void stabs(int pat, int firstChannel, int instrument, const Scale& s, const std::vector<int>& chords,
             const std::string& rhythm, int octave, int volume = 44);
  // A running arpeggio over the chord tones.
  void arpeggio(int pat, int channel, int instrument, const Scale& s, const std::vector<int>& chords, int octave,
                int every, int volume = 36);
  // A melody for four bars over the chords: a two-bar motif, repeated with
  // a variation, landing on the last chord's root. Returns the notes so a
  // later section can repeat the same tune.
  std::vector<int> melody(int pat, int channel, int instrument, const Scale& s, const std::vector<int>& chords,
                          int octave, Rng& rng, const std::string& rhythm, int volume = 52);
  void replay(int pat, int channel, int instrument, const std::vector<int>& notes, int volume = 52);

 private:
  xm::Cell& cell(int pat, int row, int channel);
  xm::Module& m_;
};

}  // namespace content
