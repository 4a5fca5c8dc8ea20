/*
 * The sample-buffer tools. Biquad coefficients are designed from a frequency, a Q and a sample
 * rate, and the filter is stepped one sample at a time, keeping the last two inputs and outputs.
 * The other functions change float buffers in place: peak normalising, tanh saturation, linear end
 * fades, mixing and an exponential decay. Only noise and wav build new values, and wav encodes a
 * buffer as a mono 16-bit WAV byte string.
 */
#include "content/Dsp.h"

#include <algorithm>
#include <cmath>

namespace content {

Biquad Biquad::lowpass(double freq, double q, double rate) {
  // The frequency is clamped to 0.49 of the rate so w stays below pi; 12000 Hz at 22050 becomes
  // 10804.5. Every coefficient is divided by a0, so the step needs no a0 term.
  double w = 2 * M_PI * std::min(freq, rate * 0.49) / rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - cw) / 2 / a0;
  f.b1_ = (1 - cw) / a0;
  f.b2_ = (1 - cw) / 2 / a0;
  f.a1_ = -2 * cw / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::highpass(double freq, double q, double rate) {
  double w = 2 * M_PI * std::min(freq, rate * 0.49) / rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + cw) / 2 / a0;
  f.b1_ = -(1 + cw) / a0;
  f.b2_ = (1 + cw) / 2 / a0;
  f.a1_ = -2 * cw / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::bandpass(double freq, double q, double rate) {
  double w = 2 * M_PI * std::min(freq, rate * 0.49) / rate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * cw / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

float Biquad::operator()(float x) {
  // Direct form I: the output comes from the current input, two past inputs and two past outputs,
  // and then both histories shift by one.
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

Samples noise(std::size_t n, Rng& rng) {
  Samples s(n);
  for (float& v : s) v = static_cast<float>(rng.uniform() * 2 - 1);
  return s;
}

void normalise(Samples& s, double peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // A silent buffer is left as it is, which avoids dividing by zero.
  if (m <= 0) return;
  float k = static_cast<float>(peak / m);
  for (float& v : s) v *= k;
}

void softClip(Samples& s, double drive) {
  // Dividing by tanh(drive) keeps 1 at 1. With drive 2, an input of 0.5 gives tanh(1)/tanh(2),
  // about 0.79.
  double norm = std::tanh(drive);
  for (float& v : s) v = static_cast<float>(std::tanh(v * drive) / norm);
}

void fadeEnds(Samples& s, double rate, double inMs, double outMs) {
  std::size_t in = std::min(s.size(), static_cast<std::size_t>(rate * inMs / 1000));
  std::size_t out = std::min(s.size(), static_cast<std::size_t>(rate * outMs / 1000));
  // At 22050 Hz a 2 ms fade covers 44 samples, and the first sample becomes zero. The fade-out
  // counts back from the last sample, which also becomes zero. A buffer shorter than a fade is
  // faded over its whole length.
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void mixInto(Samples& a, const Samples& b, std::size_t at, double gain) {
  // `a` grows with zeros so all of `b` fits from `at`.
  if (a.size() < at + b.size()) a.resize(at + b.size(), 0.0f);
  for (std::size_t i = 0; i < b.size(); ++i) a[at + i] += static_cast<float>(b[i] * gain);
}

void decay(Samples& s, double rate, double seconds) {
  // k is the per-sample factor that lowers the gain by a factor of e every `seconds`; the first
  // sample keeps its level.
  double k = std::exp(-1.0 / (rate * seconds)), g = 1;
  for (float& v : s) {
    v = static_cast<float>(v * g);
    g *= k;
  }
}

std::string wav(const Samples& s, int rate) {
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 255);
  };
  auto u16 = [&](std::uint16_t v) {
    out += static_cast<char>(v & 255);
    out += static_cast<char>(v >> 8);
  };
  // Two bytes a sample. The 36 covers "WAVE", the 24-byte fmt chunk and the 8-byte data header.
  std::uint32_t data = static_cast<std::uint32_t>(s.size() * 2);
  out += "RIFF";
  u32(36 + data);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  // Byte rate, then block align 2 and 16 bits a sample.
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out += "data";
  u32(data);
  for (float v : s) {
    // Clamped, then scaled by 32767, so -1.0 gives -32767.
    auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<std::uint16_t>(q));
  }
  return out;
}

}  // namespace content
