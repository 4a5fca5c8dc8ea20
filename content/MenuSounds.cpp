// The career program's menu sounds (Äänet\Valikot\*.wav): clicks, slides,
// pages, the till and the error buzz.
#include <cmath>
#include <functional>
#include <string>

#include "content/Generator.h"
#include "content/SoundKit.h"

namespace content {

namespace {

// Every menu sound passes through here: the ends are faded before normalising, so the peak is
// measured on the faded sound.
Samples finish(Samples s, double peak = 0.75) {
  fadeEnds(s, kEffectRate, 1, 15);
  normalise(s, peak);
  return s;
}

// A ratchet spinning a bolt loose, and the bolt dropping into a tray.
Samples ratchet(Rng& rng, int clicks, double ring) {
  Samples s;
  // Clicks fall every 45 ms and the bolt lands 50 ms after the slot of the last one; with 5 clicks
  // that is at 0.275 s.
  for (int i = 0; i < clicks; ++i) mixInto(s, click(rng, ring, 0.03), samplesFor(i * 0.045), 0.7);
  mixInto(s, click(rng, 2600, 0.25), samplesFor(clicks * 0.045 + 0.05), 0.8);
  return finish(s);
}

Samples drawer(Rng& rng, bool bell) {
  Samples s = sweep(rng, 0.3, 600, 1400, 2);
  // The drawer's stop lands at 0.28 s, just before the 0.3 s slide ends.
  mixInto(s, click(rng, 220, 0.12), samplesFor(0.28), 1.2);
  if (bell) {
    // Two bell partials, the upper at 60% level, ring out after the stop at 0.34 s.
    Samples ding = tone(2093, 0.6, 0.2, 0.002, 0.55);
    mixInto(ding, tone(2637, 0.6, 0.1, 0.002, 0.55), 0, 0.6);
    mixInto(s, ding, samplesFor(0.34), 0.6);
  }
  return finish(s);
}

Samples whoosh(Rng& rng, double from, double to) {
  Samples s = sweep(rng, 0.35, from, to, 1.4);
  envelope(s, 0.12, 0.18);
  return finish(s, 0.7);
}

Samples button(Rng& rng, double ring, double seconds) { return finish(click(rng, ring, seconds), 0.65); }

Samples paper(Rng& rng, double seconds) {
  Samples s = burst(rng, seconds, 1500, 8000, seconds);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kEffectRate;
    // The amplitude swings nine times a second for the rustle, and min(1, 30t) ramps it in over
    // the first 33 ms.
    s[i] = static_cast<float>(s[i] * (0.5 + 0.5 * std::sin(2 * M_PI * 9 * t)) * std::min(1.0, t * 30));
  }
  return finish(s, 0.6);
}

Samples thunk(Rng& rng, double ring) {
  Samples s = bang(rng, 0.25, ring, 0.4);
  mixInto(s, click(rng, ring * 6, 0.08), 0, 0.5);
  return finish(s);
}

Samples buzz() {
  // Two low tones, 180 Hz then 140 Hz, the second starting 10 ms after the first ends.
  Samples s = tone(180, 0.16, 0.9, 0.004, 0.02);
  mixInto(s, tone(140, 0.2, 0.9, 0.004, 0.04), samplesFor(0.17));
  return finish(s, 0.6);
}

}  // namespace

// Each entry pairs a file name with a function from Rng to samples; Virhe ignores its Rng, so it
// comes out the same for every seed.
void addMenuSoundJobs(Jobs& jobs) {
  // One folder on disk: the game names it "äänet" for the race and
  // "Äänet\Valikot" for the menus, and matches names without regard to case.
  addSoundJobs(jobs, "äänet/Valikot/", {
      {"Irroitus1", [](Rng& r) { return ratchet(r, 5, 1800); }},
      {"Irroitus2", [](Rng& r) { return ratchet(r, 8, 1500); }},
      {"Kaappi", [](Rng& r) { return drawer(r, false); }},
      {"Kassa", [](Rng& r) { return drawer(r, true); }},
      {"Liuku1", [](Rng& r) { return whoosh(r, 500, 3500); }},
      {"Liuku2", [](Rng& r) { return whoosh(r, 3500, 600); }},
      {"Nappi1", [](Rng& r) { return button(r, 1800, 0.05); }},
      {"Nappi2", [](Rng& r) { return button(r, 1200, 0.07); }},
      {"Nappi3", [](Rng& r) { return button(r, 2600, 0.04); }},
      {"Nappi4", [](Rng& r) { return button(r, 800, 0.1); }},
      {"Selaus", [](Rng& r) { return paper(r, 0.3); }},
      {"Siirto", [](Rng& r) { return whoosh(r, 900, 1800); }},
      {"Sivu", [](Rng& r) { return paper(r, 0.45); }},
      {"Sulje1", [](Rng& r) { return thunk(r, 90); }},
      {"Sulje2", [](Rng& r) { return thunk(r, 140); }},
      {"Virhe", [](Rng&) { return buzz(); }},
  });
}

}  // namespace content
