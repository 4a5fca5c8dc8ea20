// The race's effect sounds (äänet\*.wav): start lights, starter motor,
// crowd, backfires, gear change, blow-off, engine cut, tyres, and the loops
// the race retunes every tick (exhaust rumble, turbo whistle, knock, misfire,
// flat tyre), which hold whole cycles so they repeat without a click.
#include <cmath>
#include <functional>
#include <string>

#include "content/Generator.h"
#include "content/SoundKit.h"

namespace content {

namespace {

Samples lightBeep(double freq, double seconds) {
  Samples s = tone(freq, seconds, 0.35, 0.003, 0.02);
  normalise(s, 0.7);
  return s;
}

// The starter turns the engine over in bursts, then it catches and settles.
Samples starter(Rng& rng, double crankSeconds, double catchRpm) {
  Samples s(samplesFor(crankSeconds + 1.2), 0.0f);
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    double v;
    if (t < crankSeconds) {
      // Whirring motor with compression strokes about five times a second.
      double whirr = std::sin(2 * M_PI * 180 * t) * 0.3 + (rng.uniform() - 0.5) * 0.3;
      double stroke = 0.55 + 0.45 * std::sin(2 * M_PI * 5.2 * t);
      v = whirr * stroke;
    } else {
      // Caught: revs flare up and fall back towards idle.
      double k = t - crankSeconds;
      double rpm = 900 + (catchRpm - 900) * std::exp(-k * 3) * (1 - std::exp(-k * 25));
      phase += 2 * M_PI * rpm / 60 * 2 / kEffectRate;  // a four fires twice a turn
      double pulse = std::pow(0.5 + 0.5 * std::sin(phase), 6);
      v = (pulse - 0.1) * 1.2 + (rng.uniform() - 0.5) * 0.15;
      v *= std::min(1.0, k * 20) * (0.4 + 0.6 * std::exp(-k * 1.5));
    }
    s[i] = static_cast<float>(v);
  }
  filter(s, Biquad::lowpass(2200, 0.7, kEffectRate));
  filter(s, Biquad::highpass(40, 0.7, kEffectRate));
  fadeEnds(s, kEffectRate, 5, 200);
  normalise(s, 0.8);
  return s;
}

// Many voices at once: a murmur, claps and whistles; `cheer` rises and shouts.
Samples crowd(Rng& rng, double seconds, bool cheer) {
  Samples s(samplesFor(seconds), 0.0f);
  for (int v = 0; v < 24; ++v) {  // voices as formant-filtered noise with syllables
    Samples voice = noise(s.size(), rng);
    filter(voice, Biquad::bandpass(rng.range(350, 900), 3, kEffectRate));
    double rate = rng.range(3, 6), offset = rng.range(0, 6.28);
    for (std::size_t i = 0; i < voice.size(); ++i) {
      double t = static_cast<double>(i) / kEffectRate;
      double syllable = std::max(0.0, std::sin(2 * M_PI * rate * t + offset));
      double swell = cheer ? std::min(1.0, t * 1.5) * (1.4 - 0.4 * t / seconds) : 0.7;
      voice[i] = static_cast<float>(voice[i] * syllable * swell);
    }
    mixInto(s, voice, 0, 0.25);
  }
  int claps = cheer ? 260 : 60;
  for (int c = 0; c < claps; ++c) mixInto(s, burst(rng, 0.03, 800, 6000, 0.006), samplesFor(rng.range(0, seconds - 0.05)), 0.5);
  int whistles = cheer ? 5 : 1;
  for (int w = 0; w < whistles; ++w) {
    Samples wh = tone(rng.range(1800, 2600), rng.range(0.3, 0.7), 0.05, 0.05, 0.1);
    mixInto(s, wh, samplesFor(rng.range(0.2, seconds - 0.8)), 0.25);
  }
  fadeEnds(s, kEffectRate, 80, 400);
  normalise(s, cheer ? 0.85 : 0.6);
  return s;
}

Samples gearChange(Rng& rng) {
  Samples s = click(rng, 420, 0.12);
  mixInto(s, click(rng, 1300, 0.06), samplesFor(0.035), 0.5);
  fadeEnds(s, kEffectRate, 1, 20);
  normalise(s, 0.75);
  return s;
}

Samples blowOff(Rng& rng) {
  Samples s = sweep(rng, 0.55, 5000, 1800, 1.2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    double flutter = 0.7 + 0.3 * std::sin(2 * M_PI * 28 * t);
    s[i] = static_cast<float>(s[i] * std::exp(-t * 4) * std::min(1.0, t * 200) * flutter);
  }
  normalise(s, 0.8);
  return s;
}

Samples engineCut(Rng& rng) {
  Samples s = bang(rng, 0.3, 60, 0.6);
  for (int i = 0; i < 6; ++i) mixInto(s, bang(rng, 0.12, 90, 0.9), samplesFor(0.25 + i * 0.09 + rng.range(0, 0.04)), 0.8 - i * 0.1);
  fadeEnds(s, kEffectRate, 1, 80);
  normalise(s, 0.85);
  return s;
}

Samples squeal(Rng& rng, double seconds) {
  Samples s(samplesFor(seconds), 0.0f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    double f = 1150 + 60 * std::sin(2 * M_PI * 7 * t) + 25 * std::sin(2 * M_PI * 13 * t);
    s[i] = static_cast<float>(std::sin(2 * M_PI * f * t) * 0.5 + std::sin(4 * M_PI * f * t) * 0.2);
  }
  Samples hiss = burst(rng, seconds, 1500, 7000, 100);
  mixInto(s, hiss, 0, 0.35);
  envelope(s, 0.04, 0.25);
  normalise(s, 0.75);
  return s;
}

// Loops: their length holds whole periods of everything in them.
Samples rumbleLoop(Rng& rng) {
  const std::size_t n = kEffectRate;  // one second
  Samples s = noise(n, rng);
  filter(s, Biquad::lowpass(260, 0.9, kEffectRate), true);
  Samples body = noise(n, rng);
  filter(body, Biquad::bandpass(120, 2.5, kEffectRate), true);
  mixInto(s, body, 0, 1.5);
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<float>(s[i] * (0.8 + 0.2 * std::sin(2 * M_PI * 6.0 * i / n)));
  normalise(s, 0.8);
  return s;
}

Samples whistleLoop(Rng& rng) {
  const std::size_t n = kEffectRate / 2;  // half a second
  const double f = 3000.0 * 0.5 * 2;      // 1500 whole cycles a second: 750 in the loop
  Samples s(n);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    s[i] = static_cast<float>(std::sin(2 * M_PI * f * 2 * t) * 0.6 + std::sin(2 * M_PI * f * 4 * t) * 0.15);
  }
  Samples air = noise(n, rng);
  filter(air, Biquad::bandpass(4500, 1.5, kEffectRate), true);
  mixInto(s, air, 0, 0.5);
  normalise(s, 0.7);
  return s;
}

Samples knockLoop(Rng& rng) {
  const std::size_t n = kEffectRate / 2;
  Samples s(n, 0.0f);
  for (int k = 0; k < 8; ++k) {  // eight knocks in the loop, each a ringing tick
    Samples tick = click(rng, 4800 + 400 * (k % 3), 0.03);
    mixInto(s, tick, k * n / 8, 0.9 - 0.1 * (k % 2));
  }
  s.resize(n);
  normalise(s, 0.7);
  return s;
}

Samples misfireLoop(Rng& rng) {
  const std::size_t n = kEffectRate;
  Samples s(n, 0.0f);
  double t = 0.02;
  while (t < 0.92) {
    mixInto(s, bang(rng, 0.07, 110, 1.0), samplesFor(t), rng.range(0.4, 1.0));
    t += rng.range(0.06, 0.22);
  }
  s.resize(n);
  normalise(s, 0.75);
  return s;
}

Samples flatTyreLoop(Rng& rng) {
  const std::size_t n = kEffectRate / 2;
  Samples s(n, 0.0f);
  for (int k = 0; k < 4; ++k) {  // the flat part slaps the road four times in the loop
    Samples slap = burst(rng, 0.08, 60, 1200, 0.025);
    Samples thump = tone(70, 0.08, 0.1, 0.002, 0.05);
    mixInto(slap, thump, 0, 0.8);
    mixInto(s, slap, k * n / 4);
  }
  s.resize(n);
  normalise(s, 0.75);
  return s;
}

Samples tyreBurst(Rng& rng) {
  Samples s = bang(rng, 0.4, 55, 1.4);
  Samples air = burst(rng, 1.0, 2000, 9000, 0.35);
  mixInto(s, air, samplesFor(0.03), 0.5);
  fadeEnds(s, kEffectRate, 0.5, 100);
  normalise(s, 0.9);
  return s;
}

}  // namespace

void addRaceEffectJobs(Jobs& jobs) {
  addSoundJobs(jobs, "äänet/", {
      {"Valo1", [](Rng&) { return lightBeep(1000, 0.18); }},
      {"Valo2", [](Rng&) { return lightBeep(1500, 0.45); }},
      {"Startti1", [](Rng& r) { return starter(r, 0.9, 3600); }},
      {"Startti2", [](Rng& r) { return starter(r, 1.4, 2800); }},
      {"Yleisö1", [](Rng& r) { return crowd(r, 3.0, false); }},
      {"Yleisö2", [](Rng& r) { return crowd(r, 3.5, true); }},
      {"Pauke1", [](Rng& r) { Samples s = bang(r, 0.25, 70, 1.0); fadeEnds(s, kEffectRate, 0.5, 40); normalise(s); return s; }},
      {"Pauke2", [](Rng& r) { Samples s = bang(r, 0.35, 50, 1.3); fadeEnds(s, kEffectRate, 0.5, 60); normalise(s); return s; }},
      {"Vaihde", gearChange},
      {"Ahto", blowOff},
      {"Leikkaus", engineCut},
      {"Kumi1", [](Rng& r) { return squeal(r, 0.9); }},
      {"Humina", rumbleLoop},
      {"Turbo", whistleLoop},
      {"Nakutus", knockLoop},
      {"Pätkiminen", misfireLoop},
      {"Tyhjäkumi", flatTyreLoop},
      {"Räjähdys", tyreBurst},
  });
}

}  // namespace content
