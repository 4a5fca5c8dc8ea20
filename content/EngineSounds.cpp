// Engine sounds (äänet\<family>.wav): one loop per engine family, built from
// the engine's firing pulses and the resonances of its exhaust. Each loop is
// recorded at a reference speed and holds a whole number of engine cycles;
// the race plays it at 2000 + rph x 600 Hz, which takes it from idle
// (rph about 6) to the limiter (rph 26-36). A four fires evenly twice a
// revolution; a cross-plane V8 fires its two banks unevenly, which gives its
// loping burble; a V12 fires six times a revolution and sounds smooth and high.
#include <cmath>
#include <string>
#include <vector>

#include "content/Dsp.h"
#include "content/Generator.h"

namespace content {

namespace {

constexpr int kRate = 22050;

struct Formant {
  double freq, q, gain;
};

struct Family {
  const char* name;
  std::vector<double> firing;  // crank angle of each firing in the 720 degree cycle
  std::vector<double> level;   // loudness of each firing (bank and pipe differences)
  std::vector<int> bank;       // which exhaust (0 or 1) each firing blows into; empty = one
  double farBank = 1;          // the second exhaust's resonances, relative to the first
  double rpm;                  // the speed the loop is recorded at
  std::vector<Formant> exhaust;
  double lowpass;
  double hiss;                 // turbulence riding on each pulse
  double lope;                 // cycle-to-cycle unevenness (a hot camshaft)
  double drive;                // saturation: a harder, raspier note
};

std::vector<double> even(int cylinders, double start = 0) {
  std::vector<double> f;
  for (int i = 0; i < cylinders; ++i) f.push_back(start + 720.0 * i / cylinders);
  return f;
}

// Cross-plane V8: firing order 1-8-4-3-6-5-7-2, so each bank fires unevenly
// (left at 0, 180, 270 and 630 degrees, right at 90, 360, 450 and 540); the
// two exhausts sound different, and their uneven rhythms are the burble.
const std::vector<double> kV8Levels = {1.0, 0.55, 1.0, 1.0, 0.55, 0.55, 0.55, 1.0};
const std::vector<int> kV8Banks = {0, 1, 0, 0, 1, 1, 1, 0};

const std::vector<Family> kFamilies = {
    {"s", even(4), {1, 0.96, 1, 0.94}, {}, 1, 9000, {{420, 2.5, 1}, {1100, 3, 0.5}, {2500, 4, 0.3}}, 5000, 0.35, 0.03, 1.5},
    {"s4", even(4), {1, 0.95, 1, 0.93}, {}, 1, 8500, {{330, 2.2, 1}, {900, 3, 0.45}, {2100, 4, 0.2}}, 4200, 0.3, 0.04, 1.6},
    {"s42", even(4), {1, 0.92, 1, 0.9}, {}, 1, 8500, {{300, 2, 1}, {800, 2.5, 0.6}, {1900, 3.5, 0.4}}, 6000, 0.45, 0.06, 2.4},
    {"s5", even(5), {1, 0.9, 1, 0.85, 0.95}, {}, 1, 7500, {{260, 2, 1}, {700, 2.5, 0.55}, {1600, 3.5, 0.25}}, 4500, 0.3, 0.05, 1.8},
    {"s6", even(6), {1, 0.97, 1, 0.97, 1, 0.97}, {}, 1, 7500, {{280, 2, 1}, {760, 2.5, 0.5}, {1800, 4, 0.25}}, 4500, 0.25, 0.02, 1.4},
    {"s62", even(6), {1, 0.95, 1, 0.95, 1, 0.95}, {}, 1, 7000, {{230, 2, 1}, {640, 2.5, 0.55}, {1500, 3.5, 0.3}}, 5200, 0.35, 0.04, 2.0},
    {"v6", even(6), {1, 0.82, 1, 0.82, 1, 0.82}, {}, 1, 7500, {{250, 2, 1}, {700, 2.5, 0.5}, {1700, 3.5, 0.25}}, 4500, 0.3, 0.04, 1.7},
    {"v62", {0, 90, 240, 330, 480, 570}, {1, 0.8, 1, 0.8, 1, 0.8}, {}, 1, 7000, {{220, 2, 1}, {600, 2.5, 0.55}, {1500, 3.5, 0.3}}, 5000, 0.35, 0.06, 2.1},
    {"v63", {0, 90, 240, 330, 480, 570}, {1, 0.75, 1, 0.75, 1, 0.75}, {}, 1, 6500, {{190, 2, 1}, {520, 2.5, 0.6}, {1300, 3.5, 0.3}}, 5200, 0.4, 0.08, 2.4},
    {"v8", even(8), kV8Levels, kV8Banks, 0.7, 6500, {{150, 1.8, 1}, {420, 2.5, 0.55}, {1100, 3.5, 0.3}}, 3800, 0.35, 0.1, 2.2},
    {"v82", even(8), kV8Levels, kV8Banks, 0.6, 6000, {{125, 1.6, 1}, {360, 2.3, 0.6}, {950, 3, 0.35}}, 4500, 0.45, 0.16, 2.8},
    {"v10", even(10), {1, 0.8, 1, 0.8, 1, 0.8, 1, 0.8, 1, 0.8}, {}, 1, 7000, {{200, 2, 1}, {560, 2.5, 0.55}, {1400, 3.5, 0.35}}, 5500, 0.35, 0.05, 2.0},
    {"v102", {0, 54, 144, 198, 288, 342, 432, 486, 576, 630}, {1, 0.78, 1, 0.78, 1, 0.78, 1, 0.78, 1, 0.78}, {}, 1, 7500, {{230, 2, 1}, {650, 2.5, 0.6}, {1700, 3.5, 0.4}}, 7000, 0.45, 0.06, 2.8},
    {"v12", even(12), {1, 0.9, 1, 0.9, 1, 0.9, 1, 0.9, 1, 0.9, 1, 0.9}, {}, 1, 7000, {{260, 2.2, 1}, {720, 2.8, 0.55}, {1900, 4, 0.35}}, 6500, 0.3, 0.02, 1.8},
};

Samples engineLoop(const Family& f, Rng& rng) {
  const int perCycle = static_cast<int>(std::lround(kRate * 120.0 / f.rpm));
  const int cycles = std::max(1, static_cast<int>(std::lround(static_cast<double>(kRate) / perCycle)));
  const std::size_t length = static_cast<std::size_t>(perCycle) * cycles;
  const double interval = static_cast<double>(perCycle) / f.firing.size();
  Samples pulses[2] = {Samples(length, 0.0f), Samples(length, 0.0f)};
  for (int c = 0; c < cycles; ++c) {
    double cycleLevel = 1 + f.lope * rng.gauss();
    for (std::size_t i = 0; i < f.firing.size(); ++i) {
      double start = c * perCycle + f.firing[i] / 720.0 * perCycle;
      double amp = f.level[i] * cycleLevel * (1 + 0.04 * rng.gauss());
      int width = static_cast<int>(interval * 0.9);
      for (int t = 0; t < width; ++t) {
        double u = t / interval;
        // A sharp rise and an exponential tail, with gas turbulence on it.
        double shape = (1 - std::exp(-u * 40)) * std::exp(-u * 5.5);
        double v = amp * shape * (1 + f.hiss * (rng.uniform() * 2 - 1));
        std::size_t at = static_cast<std::size_t>(start + t) % length;
        pulses[f.bank.empty() ? 0 : f.bank[i]][at] += static_cast<float>(v);
      }
    }
  }
  // The exhausts: resonances of the pipes over a muffled direct part.
  Samples out(length, 0.0f);
  for (int b = 0; b < 2; ++b) {
    double scale = b == 0 ? 1 : f.farBank;
    for (const Formant& fm : f.exhaust) {
      Samples band = pulses[b];
      filter(band, Biquad::bandpass(fm.freq * scale, fm.q, kRate), true);
      mixInto(out, band, 0, fm.gain);
    }
    Samples direct = pulses[b];
    filter(direct, Biquad::lowpass(f.lowpass * 0.5, 0.7, kRate), true);
    mixInto(out, direct, 0, 0.35);
  }
  filter(out, Biquad::lowpass(f.lowpass, 0.7, kRate), true);
  filter(out, Biquad::highpass(35, 0.7, kRate), true);
  normalise(out, 1.0);
  softClip(out, f.drive);
  normalise(out, 0.85);
  return out;
}

}  // namespace

void addEngineSoundJobs(Jobs& jobs) {
  for (const Family& f : kFamilies) {
    std::string path = std::string("äänet/") + f.name + ".wav";
    jobs.push_back({path, [path, &f](Installation& inst) {
                      Rng rng(inst.seed(), path);
                      inst.write(path, wav(engineLoop(f, rng), kRate), Kind::Sound);
                    }});
  }
}

}  // namespace content
