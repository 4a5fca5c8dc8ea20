#pragma once
// Sound synthesis tools: buffers of float samples, filters, envelopes and
// the mono 16-bit WAV files the game plays.
#include <cstdint>
#include <string>
#include <vector>

#include "content/Rng.h"

namespace content {

using Samples = std::vector<float>;

// A two-pole filter (the usual "biquad" forms).
class Biquad {
 public:
  static Biquad lowpass(double freq, double q, double rate);
  static Biquad highpass(double freq, double q, double rate);
  static Biquad bandpass(double freq, double q, double rate);  // unity gain at the centre
  float operator()(float x);
  void reset() { x1_ = x2_ = y1_ = y2_ = 0; }
  // Takes another filter's response but keeps this one's memory, so a
  // sweeping filter changes without clicks.
  void retune(const Biquad& o) {
    b0_ = o.b0_;
    b1_ = o.b1_;
    b2_ = o.b2_;
    a1_ = o.a1_;
    a2_ = o.a2_;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a filter over a buffer in place. With `loop` the buffer is treated as
// endlessly repeating: the filter first runs once through it to settle, so
// the result joins its own start without a click.
template <class F>
void filter(Samples& s, F f, bool loop = false) {
  if (loop)
    for (float v : s) f(v);
  for (float& v : s) v = f(v);
}

// White noise in [-1, 1).
Samples noise(std::size_t n, Rng& rng);
// Scales the buffer so its loudest sample reaches `peak`.
void normalise(Samples& s, double peak = 0.89);
// Gentle saturation.
void softClip(Samples& s, double drive);
// Short fades at both ends (one-shot sounds) so they start and stop cleanly.
void fadeEnds(Samples& s, double rate, double inMs = 2, double outMs = 10);
// Adds `b` into `a` from sample `at`, scaled.
void mixInto(Samples& a, const Samples& b, std::size_t at = 0, double gain = 1.0);
// An exponential decay envelope applied in place.
void decay(Samples& s, double rate, double seconds);

// A mono 16-bit PCM WAV file.
std::string wav(const Samples& s, int rate);

}  // namespace content
