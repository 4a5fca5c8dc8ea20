/*
 * Synthesizes short mono effect buffers at kEffectRate. tone sums odd harmonics, and burst
 * band-limits noise and decays it. click and bang each lay a decaying sine over a burst, and sweep
 * runs noise through a band-pass whose centre moves. addSoundJobs wraps named makers into jobs
 * that render each buffer and write it as a wav.
 */
#include "content/SoundKit.h"

#include <algorithm>
#include <cmath>

namespace content {

// Truncates, so 0.01 s gives 220 samples, not 220.5.
std::size_t samplesFor(double seconds) { return static_cast<std::size_t>(seconds * kEffectRate); }

void envelope(Samples& s, double attack, double release) {
  std::size_t a = samplesFor(attack), r = samplesFor(release);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double g = 1;
    if (i < a) g = static_cast<double>(i) / a;
    // Gain ramps up from 0 over the first attack samples and down to 0 over the last release
    // samples, and where the two overlap the smaller gain wins. A zero attack or release skips
    // that ramp, since i < 0 and i + 0 > size never hold.
    if (i + r > s.size()) g = std::min(g, static_cast<double>(s.size() - i) / r);
    s[i] = static_cast<float>(s[i] * g);
  }
}

Samples tone(double freq, double seconds, double bright, double attack, double release) {
  Samples s(samplesFor(seconds));
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kEffectRate, v = 0;
    // Odd harmonics 1, 3, 5 and 7 at 1/h amplitude; bright scales every harmonic but the
    // fundamental, so bright 0 leaves a pure sine.
    for (int h = 1; h <= 7; h += 2) v += std::sin(2 * M_PI * freq * h * t) / h * (h == 1 ? 1 : bright);
    s[i] = static_cast<float>(v);
  }
  envelope(s, attack, release);
  return s;
}

Samples burst(Rng& rng, double seconds, double low, double high, double decaySeconds) {
  Samples s = noise(samplesFor(seconds), rng);
  filter(s, Biquad::highpass(low, 0.7, kEffectRate));
  filter(s, Biquad::lowpass(high, 0.7, kEffectRate));
  decay(s, kEffectRate, decaySeconds);
  return s;
}

Samples click(Rng& rng, double ring, double seconds) {
  Samples s = burst(rng, seconds, 200, 9000, 0.004);
  Samples body(s.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    body[i] = static_cast<float>(std::sin(2 * M_PI * ring * t) * std::exp(-t / (seconds * 0.3)) * 0.6);
  }
  mixInto(s, body);
  return s;
}

Samples bang(Rng& rng, double seconds, double thumpHz, double crack) {
  Samples s = burst(rng, seconds, 80, 6000, seconds * 0.15);
  for (float& v : s) v = static_cast<float>(v * crack);
  Samples thump(s.size());
  for (std::size_t i = 0; i < thump.size(); ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    // At t = 0 the pitch is 2.5 × thumpHz; with thumpHz 60 it starts at 150 Hz and is about 64.5
    // Hz after 0.1 s, since exp(-3) ≈ 0.05.
    double f = thumpHz * (1 + 1.5 * std::exp(-t * 30));  // pitch drops as it booms
    thump[i] = static_cast<float>(std::sin(2 * M_PI * f * t) * std::exp(-t / (seconds * 0.25)));
  }
  mixInto(s, thump);
  return s;
}

void addSoundJobs(Jobs& jobs, const std::string& folder, const std::vector<std::pair<std::string, SoundMaker>>& sounds) {
  for (const auto& [name, make] : sounds) {
    std::string path = folder + name + ".wav";
    // The maker and the path are copied into the lambda, so the job doesn't depend on the sounds
    // vector or the loop variables once this returns.
    SoundMaker m = make;
    jobs.push_back({path, [path, m](Installation& inst) {
                      // Keying the stream by the file's path gives each sound its own stream.
                      Rng rng(inst.seed(), path);
                      inst.write(path, wav(m(rng), kEffectRate), Kind::Sound);
                    }});
  }
}

Samples sweep(Rng& rng, double seconds, double fromHz, double toHz, double q) {
  Samples src = noise(samplesFor(seconds), rng), out(src.size());
  const std::size_t block = 64;
  Biquad f = Biquad::bandpass(fromHz, q, kEffectRate);
  for (std::size_t i = 0; i < src.size(); ++i) {
    // Coefficients are recomputed once per 64-sample block, not every sample. The centre moves
    // exponentially, so a 200 to 800 Hz sweep passes 400 Hz halfway (200 × 4^0.5).
    if (i % block == 0) {
      double t = static_cast<double>(i) / src.size();
      f.retune(Biquad::bandpass(fromHz * std::pow(toHz / fromHz, t), q, kEffectRate));
    }
    out[i] = f(src[i]);
  }
  return out;
}

}  // namespace content
