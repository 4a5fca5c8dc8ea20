#pragma once
// Building blocks for the effect sounds: tones, noise bursts, clicks and
// bangs, each a short buffer at the effects' sample rate.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/Dsp.h"
#include "content/Generator.h"

namespace content {

constexpr int kEffectRate = 22050;

std::size_t samplesFor(double seconds);
// A tone with a few harmonics (`bright` 0 pure .. 1 buzzy), attack and release.
Samples tone(double freq, double seconds, double bright, double attack = 0.005, double release = 0.03);
// Noise shaped by a band and an exponential decay.
Samples burst(Rng& rng, double seconds, double low, double high, double decaySeconds);
// A sharp mechanical click ringing at `ring` Hz.
Samples click(Rng& rng, double ring, double seconds);
// A bang: a noise crack over a low thump.
Samples bang(Rng& rng, double seconds, double thumpHz, double crack);
// A noise sweep (whoosh) from one band centre to another.
Samples sweep(Rng& rng, double seconds, double fromHz, double toHz, double q);
// Amplitude envelope: rises over `attack`, holds, falls over `release`.
void envelope(Samples& s, double attack, double release);

// One job per sound: `folder` + name + ".wav", each from its own stream.
using SoundMaker = std::function<Samples(Rng&)>;
void addSoundJobs(Jobs& jobs, const std::string& folder, const std::vector<std::pair<std::string, SoundMaker>>& sounds);

}  // namespace content
