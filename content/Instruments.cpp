/*
 * Synthesises the music's sample instruments as 16-bit xm::Instrument samples. Drums are built
 * from noise, filters and sine sweeps at kDrumRate and handed to drum; tonal instruments hand a
 * wave function of time to tonal, which samples it over an attack plus a fixed loop and fills in
 * loop points, envelope, sustain and fadeout. Both paths end in pcm, which normalises a copy to a
 * peak and rounds it to int16.
 */
#include "content/Instruments.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/Dsp.h"

namespace content::instruments {

namespace {

constexpr double kToneRate = 16726;   // plays at its own rate on C-4 with relative note +12
constexpr double kDrumRate = 33452;   // relative note +24
constexpr int kPeriod = 64;           // samples per cycle of C-4 at kToneRate
// 8192 samples, 128 periods of C-4, so every oscillator built on loopFreq ends the loop exactly
// where it began and the loop point joins without a click.
constexpr int kLoop = kPeriod * 128;  // the sustained part of a tonal instrument

// The clamp keeps values outside ±1 from overflowing int16 after scaling; the caller's samples are
// left as they were.
std::vector<std::int16_t> pcm(const Samples& s, double peak = 0.9) {
  Samples t = s;
  normalise(t, peak);
  std::vector<std::int16_t> out(t.size());
  for (std::size_t i = 0; i < t.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(t[i], -1.0f, 1.0f) * 32767));
  return out;
}

xm::Instrument drum(const char* name, const Samples& s) {
  xm::Instrument ins;
  ins.name = name;
  ins.sample = pcm(s);
  // kDrumRate is twice kToneRate, so the drums need one octave, 12 notes, more than the tonal
  // instruments' +12.
  ins.relativeNote = 24;
  return ins;
}

// A tonal instrument: `wave(cycles, t)` gives the sound at time t (seconds)
// for an oscillator of `cycles` whole cycles over the loop; it is rendered
// through an attack of `attackPeriods` cycles and then one loop.
xm::Instrument tonal(const char* name, const std::function<double(double)>& wave, int attackPeriods,
                     const std::vector<xm::EnvelopePoint>& env, int sustain, std::uint16_t fadeout) {
  // Example: attackPeriods 16 gives 1024 attack samples and 9216 in all, with the loop running
  // from sample 1024 for 8192 samples.
  const int attack = attackPeriods * kPeriod;
  Samples s(attack + kLoop);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(wave(i / kToneRate));
  xm::Instrument ins;
  ins.name = name;
  ins.sample = pcm(s, 0.8);
  ins.loopStart = static_cast<std::uint32_t>(attack);
  ins.loopLength = static_cast<std::uint32_t>(kLoop);
  ins.relativeNote = 12;
  ins.envelope = env;
  ins.sustainPoint = sustain;
  ins.fadeout = fadeout;
  return ins;
}

// Band-limited oscillators: harmonics above about 7 kHz are left out and
// `cutoff` (in harmonics) rolls the rest off like a low-pass filter.
double saw(double f, double t, double cutoff) {
  double v = 0;
  // The harmonic count is capped at 40 and at 7000 / f; for C-4 at about 261.3 Hz that is 26, and
  // for f above 7000 Hz it is 0 and the result is silence.
  int top = std::min(40, static_cast<int>(7000 / f));
  // Harmonic k keeps the sawtooth's 1/k amplitude divided by 1 + (k / cutoff)²; with cutoff 2 the
  // third harmonic falls from 1/3 to about 0.10.
  for (int k = 1; k <= top; ++k) v += std::sin(2 * M_PI * f * k * t) / k / (1 + std::pow(k / cutoff, 2));
  return v;
}

double square(double f, double t, double cutoff, double width = 0.5) {
  double v = 0;
  int top = std::min(40, static_cast<int>(7000 / f));
  for (int k = 1; k <= top; ++k)
    v += std::sin(M_PI * k * width) / k * std::cos(2 * M_PI * f * k * t - M_PI * k * width) / (1 + std::pow(k / cutoff, 2));
  return v;
}

// The frequency of an oscillator of `cycles` whole cycles over the loop.
double loopFreq(int cycles) { return cycles * kToneRate / kLoop; }

}  // namespace

xm::Instrument kick(Rng& rng, double punch) {
  Samples s(static_cast<std::size_t>(kDrumRate * 0.4));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = i / kDrumRate;
    double f = 45 + 110 * std::exp(-t * 28 * punch);
    // The phase is accumulated per sample because the frequency keeps falling, from 155 Hz towards
    // 45 Hz at a rate scaled by punch.
    phase += 2 * M_PI * f / kDrumRate;
    s[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 7));
  }
  Samples click = noise(static_cast<std::size_t>(kDrumRate * 0.006), rng);
  mixInto(s, click, 0, 0.35 * punch);
  softClip(s, 1.5);
  return drum("Potku", s);
}

xm::Instrument snare(Rng& rng, double tone) {
  Samples s = noise(static_cast<std::size_t>(kDrumRate * 0.28), rng);
  // Noise above 900 Hz gives the rattle; a sine at `tone` Hz decaying with a 40 ms time constant
  // gives the drum head.
  filter(s, Biquad::highpass(900, 0.7, kDrumRate));
  decay(s, kDrumRate, 0.06);
  Samples body(s.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    double t = i / kDrumRate;
    body[i] = static_cast<float>(std::sin(2 * M_PI * tone * t) * std::exp(-t * 25));
  }
  mixInto(s, body, 0, 0.8);
  return drum("Virveli", s);
}

xm::Instrument clap(Rng& rng) {
  Samples s(static_cast<std::size_t>(kDrumRate * 0.25), 0.0f);
  for (int k = 0; k < 4; ++k) {
    Samples b = noise(static_cast<std::size_t>(kDrumRate * (k == 3 ? 0.2 : 0.012)), rng);
    filter(b, Biquad::bandpass(1300, 1.2, kDrumRate));
    decay(b, kDrumRate, k == 3 ? 0.05 : 0.004);
    mixInto(s, b, static_cast<std::size_t>(k * kDrumRate * 0.011));
  }
  return drum("Taputus", s);
}

xm::Instrument hat(Rng& rng, bool open) {
  Samples s = noise(static_cast<std::size_t>(kDrumRate * (open ? 0.4 : 0.08)), rng);
  filter(s, Biquad::highpass(7000, 0.7, kDrumRate));
  decay(s, kDrumRate, open ? 0.12 : 0.018);
  return drum(open ? "Avoin hihat" : "Hihat", s);
}

xm::Instrument crash(Rng& rng) {
  Samples s = noise(static_cast<std::size_t>(kDrumRate * 1.4), rng);
  filter(s, Biquad::highpass(3000, 0.7, kDrumRate));
  decay(s, kDrumRate, 0.45);
  return drum("Symbaali", s);
}

xm::Instrument bass(Rng& rng, double brightness, bool sq) {
  double cutoff = 2 + 10 * brightness;
  auto wave = [=](double t) {
    // The cutoff runs from 2 harmonics at brightness 0 to 12 at 1, and pluckBoost multiplies it by
    // up to 5 at the onset, fading within a few tens of milliseconds.
    double f = loopFreq(128);
    double pluckBoost = 1 + 4 * std::exp(-t * 30);  // the attack is brighter
    return sq ? square(f, t, cutoff * pluckBoost) : saw(f, t, cutoff * pluckBoost) + 0.4 * std::sin(2 * M_PI * f * t);
  };
  return tonal(sq ? "Neliöbasso" : "Basso", wave, 16, {{0, 64}, {8, 50}, {40, 40}}, 2, 1200);
}

xm::Instrument lead(Rng& rng, double pulseWidth, double brightness) {
  double cutoff = 3 + 14 * brightness;
  auto wave = [=](double t) {
    // The second pulse is one cycle per loop higher, so the two beat about twice a second and the
    // beating repeats seamlessly with the loop.
    return square(loopFreq(128), t, cutoff, pulseWidth) + 0.6 * square(loopFreq(129), t, cutoff, pulseWidth);
  };
  xm::Instrument ins = tonal("Soolo", wave, 8, {{0, 0}, {2, 64}, {20, 52}}, 2, 900);
  ins.vibratoDepth = 3;
  ins.vibratoRate = 18;
  return ins;
}

xm::Instrument pad(Rng& rng, double brightness) {
  double cutoff = 2 + 6 * brightness;
  auto wave = [=](double t) {
    return saw(loopFreq(128), t, cutoff) + saw(loopFreq(129), t, cutoff) + saw(loopFreq(127), t, cutoff) +
           0.5 * saw(loopFreq(256), t, cutoff);
  };
  return tonal("Matto", wave, 4, {{0, 0}, {24, 60}, {60, 52}}, 2, 400);
}

xm::Instrument electricPiano(Rng& rng) {
  auto wave = [](double t) {
    double f = loopFreq(128);
    double bell = std::exp(-t * 6);
    // The second harmonic modulates the phase with an index of 1.2 × bell, falling as exp(-6t), so
    // the onset is bright and settles towards a plain sine; the 64-period attack, about 0.24 s,
    // lets most of that fall happen before the loop.
    return std::sin(2 * M_PI * f * t + 1.2 * bell * std::sin(2 * M_PI * f * 2 * t)) +
           0.3 * bell * std::sin(2 * M_PI * f * 4 * t);
  };
  return tonal("Sähköpiano", wave, 64, {{0, 64}, {20, 40}, {120, 14}, {200, 0}}, -1, 600);
}

xm::Instrument guitar(Rng& rng) {
  auto wave = [](double t) {
    double v = saw(loopFreq(128), t, 12) + saw(loopFreq(129), t, 12) * 0.8;
    return std::tanh(v * 2.5);
  };
  return tonal("Kitara", wave, 8, {{0, 64}, {10, 54}, {60, 44}}, 2, 800);
}

xm::Instrument pluck(Rng& rng, double brightness) {
  auto wave = [=](double t) {
    double f = loopFreq(128);
    return square(f, t, (2 + 10 * brightness) * (1 + 3 * std::exp(-t * 20)), 0.3);
  };
  return tonal("Näppäily", wave, 8, {{0, 64}, {6, 30}, {30, 8}, {60, 0}}, -1, 1500);
}

}  // namespace content::instruments
