// Five pieces: driving rock for the start of a career, a relaxed funk
// groove for the garage, dark night-drive techno, a bright eurodance for the
// winner, and a mellow summer evening for the mp3 player.
#include "content/Songs.h"

#include <iterator>

#include "content/Composer.h"
#include "content/Instruments.h"
#include "content/Rng.h"

namespace content {

namespace {

namespace ins = instruments;
using Style = Composer::BassStyle;

// Instrument numbers as the patterns use them (1-based).
enum : int { Kick = 1, Snare, Hat, OpenHat, Crash, Bass, Chords, Lead, Extra };

// The drum kit on its three channels: kick, snare (or clap) and hi-hat;
// an empty step string leaves that drum out.
void beat(Composer& c, int pat, const std::string& kick, const std::string& snare, int hat,
          const std::string& hats) {
  // Kick, snare and hat always sit on channels 0, 1 and 2; hat chooses the closed or open hat
  // instrument.
  if (!kick.empty()) c.drums(pat, 0, Kick, kick);
  if (!snare.empty()) c.drums(pat, 1, Snare, snare);
  if (!hats.empty()) c.drums(pat, 2, hat, hats);
}

Song lahtoviiva(std::uint64_t seed) {
  // Instruments and melodies draw from this one stream in call order, so reordering instruments or
  // melody calls changes every later draw.
  Rng rng(seed, "Lähtöviiva");
  Song song{"Lähtöviiva.xm", {}};
  xm::Module& m = song.module;
  m.name = "Lahtoviiva";
  // Eight channels cover the highest channel used here, 7.
  m.channels = 8;
  m.bpm = 140;
  // The list order must match the enum: eight instruments fill numbers Kick through Lead.
  m.instruments = {ins::kick(rng, 1.2), ins::snare(rng, 200), ins::hat(rng, false), ins::hat(rng, true),
                   ins::crash(rng), ins::bass(rng, 0.5), ins::guitar(rng), ins::lead(rng, 0.5, 0.7)};
  Composer c(m);
  Scale s = Scale::minor(17);  // E
  std::vector<int> verse = {0, 5, 2, 6}, chorus = {5, 6, 0, 0}, bridge = {3, 3, 5, 6};
  const std::string rock = "x.......x.x.....", back = "....x.......x...", eighths = "x.o.x.o.x.o.x.o.";
  int intro = c.pattern();
  c.powerChords(intro, 4, Chords, s, verse, "x...............", 2, 44);
  c.drums(intro, 2, Hat, "x...x...x...x...");
  c.put(intro, 0, 7, 49, Crash, 50);
  int v = c.pattern(2);
  beat(c, v, rock, back, Hat, eighths);
  c.bass(v, 3, Bass, s, verse, Style::Eighths, 1);
  c.powerChords(v, 4, Chords, s, verse, "x.x.x.x.x.x.x.x-", 2, 40);
  int ch = c.pattern();
  beat(c, ch, "x.......x.x.x...", back, OpenHat, "..x...x...x...x.");
  c.bass(ch, 3, Bass, s, chorus, Style::Octaves, 1);
  c.powerChords(ch, 4, Chords, s, chorus, "x.......x...x.x.", 2, 48);
  // The returned tune is replayed in the second chorus, so both choruses share one lead line.
  auto tune = c.melody(ch, 6, Lead, s, chorus, 3, rng, "x.x.x...x.xxx.x-");
  c.put(ch, 0, 7, 49, Crash, 56);
  int ch2 = c.pattern();
  beat(c, ch2, "x.......x.x.x...", "....x.......x.xx", OpenHat, "..x...x...x...x.");
  c.bass(ch2, 3, Bass, s, chorus, Style::Octaves, 1);
  c.powerChords(ch2, 4, Chords, s, chorus, "x.......x...x.x.", 2, 48);
  c.replay(ch2, 6, Lead, tune);
  int br = c.pattern();
  beat(c, br, "x...............x.........x.....", "........x.......", Hat, "x.x.x.x.x.x.x.x.");
  c.bass(br, 3, Bass, s, bridge, Style::Whole, 1);
  c.powerChords(br, 4, Chords, s, bridge, "x...............", 2, 36);
  c.melody(br, 6, Lead, s, bridge, 3, rng, "x.......x...x...");
  // The arrangement continues from here by repeating already written patterns, ending on the
  // intro.
  c.repeat(v, 2);
  c.repeat(ch);
  c.repeat(ch2);
  c.repeat(br, 2);
  c.repeat(ch);
  c.repeat(ch2);
  c.repeat(intro);
  return song;
}

Song varikolla(std::uint64_t seed) {
  Rng rng(seed, "Varikolla");
  Song song{"Varikolla.xm", {}};
  xm::Module& m = song.module;
  m.name = "Varikolla";
  // The arpeggio on channel 8 needs nine channels.
  m.channels = 9;
  m.bpm = 100;
  m.instruments = {ins::kick(rng, 0.8), ins::snare(rng, 170), ins::hat(rng, false), ins::hat(rng, true),
                   ins::crash(rng), ins::bass(rng, 0.35, true), ins::electricPiano(rng), ins::lead(rng, 0.25, 0.35),
                   ins::pluck(rng, 0.6)};
  Composer c(m);
  Scale s{21, {0, 2, 3, 5, 7, 9, 10}};  // A dorian
  std::vector<int> groove = {0, 3, 0, 3}, turn = {3, 4, 0, 6};
  const std::string hats = "x.ox.ox.x.ox.oxo";
  int a = c.pattern(2);
  beat(c, a, "x......x..x.....", "....x.......x..o", Hat, hats);
  c.bass(a, 3, Bass, s, groove, Style::Funk, 1);
  c.stabs(a, 4, Chords, s, groove, "..x-....o-..x-..", 3, 40);
  int b = c.pattern();
  beat(c, b, "x......x..x.....", "....x.......x..o", Hat, hats);
  c.bass(b, 3, Bass, s, groove, Style::Funk, 1);
  c.stabs(b, 4, Chords, s, groove, "..x-....o-..x-..", 3, 36);
  // Captured so the outro can bring this lead line back.
  auto tune = c.melody(b, 7, Lead, s, groove, 3, rng, "..x.x...x.x.x-..");
  int t = c.pattern();
  beat(c, t, "x.....x...x.....", "....x.......x.x.", OpenHat, "..x...x...x...x.");
  c.bass(t, 3, Bass, s, turn, Style::Funk, 1);
  c.padChords(t, 4, Chords, s, turn, 3, 34);
  c.arpeggio(t, 8, Extra, s, turn, 4, 2, 30);
  c.melody(t, 7, Lead, s, turn, 3, rng, "x...x.x.....x...");
  c.repeat(b);
  c.repeat(a);
  c.repeat(t, 2);
  c.repeat(b, 2);
  int outro = c.pattern();
  c.drums(outro, 2, Hat, hats);
  c.bass(outro, 3, Bass, s, groove, Style::Whole, 1);
  c.stabs(outro, 4, Chords, s, groove, "x-..............", 3, 34);
  // The outro replays the groove's lead line over a sparse hat and bass.
  c.replay(outro, 7, Lead, tune, 40);
  return song;
}

Song yoajo(std::uint64_t seed) {
  Rng rng(seed, "Yöajo");
  Song song{"Yöajo.xm", {}};
  xm::Module& m = song.module;
  m.name = "Yoajo";
  // The crash is put on channel 9, so ten channels are needed.
  m.channels = 10;
  m.bpm = 128;
  m.instruments = {ins::kick(rng, 1.4), ins::clap(rng), ins::hat(rng, false), ins::hat(rng, true),
                   ins::crash(rng), ins::bass(rng, 0.6, true), ins::pad(rng, 0.3), ins::lead(rng, 0.12, 0.5),
                   ins::pluck(rng, 0.8)};
  Composer c(m);
  Scale s = Scale::minor(14);  // D
  std::vector<int> prog = {0, 0, 5, 6}, dark = {0, 3, 5, 4};
  int build = c.pattern(2);
  // An empty snare string leaves the build without a clap.
  beat(c, build, "x...x...x...x...", "", Hat, "..x...x...x...x.");
  c.bass(build, 3, Bass, s, prog, Style::Pulse, 1);
  c.arpeggio(build, 8, Extra, s, prog, 3, 2, 30);
  int main = c.pattern(2);
  beat(c, main, "x...x...x...x...", "....x.......x...", OpenHat, "..x...x...x...x.");
  c.bass(main, 3, Bass, s, prog, Style::Pulse, 1);
  c.padChords(main, 4, Chords, s, prog, 2, 30);
  c.arpeggio(main, 8, Extra, s, prog, 3, 1, 28);
  int hook = c.pattern();
  beat(c, hook, "x...x...x...x...", "....x.......x...", OpenHat, "..x...x...x...x.");
  c.bass(hook, 3, Bass, s, dark, Style::Pulse, 1);
  c.padChords(hook, 4, Chords, s, dark, 2, 34);
  c.arpeggio(hook, 8, Extra, s, dark, 3, 1, 26);
  // The hook's lead line, reused by hook2 below.
  auto tune = c.melody(hook, 7, Lead, s, dark, 2, rng, "x..x..x...x..x..");
  c.put(hook, 0, 9, 49, Crash, 48);
  int hook2 = c.pattern();
  beat(c, hook2, "x...x...x...x...", "....x.......x.xx", OpenHat, "..x...x...x...x.");
  c.bass(hook2, 3, Bass, s, dark, Style::Pulse, 1);
  c.padChords(hook2, 4, Chords, s, dark, 2, 34);
  c.arpeggio(hook2, 8, Extra, s, dark, 4, 1, 22);
  c.replay(hook2, 7, Lead, tune);
  // The breakdown has no drums or bass, only pad and arpeggio.
  int breakdown = c.pattern();
  c.padChords(breakdown, 4, Chords, s, prog, 2, 40);
  c.arpeggio(breakdown, 8, Extra, s, prog, 3, 2, 30);
  c.repeat(main);
  c.repeat(hook);
  c.repeat(hook2);
  c.repeat(breakdown);
  c.repeat(build);
  c.repeat(hook);
  c.repeat(hook2);
  c.repeat(main);
  return song;
}

Song voittajanKierros(std::uint64_t seed) {
  Rng rng(seed, "Voittajan kierros");
  Song song{"Voittajan_kierros.xm", {}};
  xm::Module& m = song.module;
  m.name = "Voittajan kierros";
  // The arpeggio on channel 9 needs ten channels.
  m.channels = 10;
  m.bpm = 138;
  m.instruments = {ins::kick(rng, 1.1), ins::clap(rng), ins::hat(rng, false), ins::hat(rng, true),
                   ins::crash(rng), ins::bass(rng, 0.7), ins::pad(rng, 0.7), ins::lead(rng, 0.5, 0.9),
                   ins::pluck(rng, 0.9)};
  Composer c(m);
  Scale s = Scale::major(19);  // G
  std::vector<int> pop = {0, 4, 5, 3}, lift = {3, 4, 5, 4};
  int intro = c.pattern();
  beat(c, intro, "x...x...x...x...", "", OpenHat, "..x...x...x...x.");
  c.padChords(intro, 4, Chords, s, pop, 3, 36);
  int verse = c.pattern(2);
  beat(c, verse, "x...x...x...x...", "....x.......x...", OpenHat, "..x...x...x...x.");
  c.bass(verse, 3, Bass, s, pop, Style::Offbeat, 1);
  c.stabs(verse, 4, Chords, s, pop, "..x-..x-..x-..x-", 3, 34);
  c.arpeggio(verse, 9, Extra, s, pop, 4, 2, 28);
  int chorus = c.pattern();
  beat(c, chorus, "x...x...x...x...", "....x.......x...", OpenHat, "..x...x...x...x.");
  c.bass(chorus, 3, Bass, s, pop, Style::Offbeat, 1);
  c.padChords(chorus, 4, Chords, s, pop, 3, 34);
  // Replayed in chorus2 so both choruses carry the same lead.
  auto tune = c.melody(chorus, 7, Lead, s, pop, 4, rng, "x.x.x.x...x.x.x-");
  c.put(chorus, 0, 8, 49, Crash, 52);
  int chorus2 = c.pattern();
  beat(c, chorus2, "x...x...x...x...", "....x.......x.x.", OpenHat, "..x...x...x...x.");
  c.bass(chorus2, 3, Bass, s, pop, Style::Offbeat, 1);
  c.padChords(chorus2, 4, Chords, s, pop, 3, 34);
  c.replay(chorus2, 7, Lead, tune);
  c.arpeggio(chorus2, 9, Extra, s, pop, 5, 2, 24);
  int bridge = c.pattern();
  // An empty snare string leaves the bridge without a clap.
  beat(c, bridge, "x.......x.......", "", Hat, "x.x.x.x.x.x.x.x.");
  c.bass(bridge, 3, Bass, s, lift, Style::Whole, 1);
  c.padChords(bridge, 4, Chords, s, lift, 3, 38);
  c.melody(bridge, 7, Lead, s, lift, 4, rng, "x...x...x.x.x...");
  c.repeat(chorus);
  c.repeat(chorus2);
  c.repeat(verse);
  c.repeat(bridge);
  c.repeat(chorus);
  c.repeat(chorus2);
  c.repeat(intro);
  return song;
}

Song kesailta(std::uint64_t seed) {
  // A separate stream name from the other songs, so this piece stays the same when they change.
  Rng rng(seed, "Kesäilta");
  Song song{"Kesäilta", {}};
  xm::Module& m = song.module;
  m.name = "Kesailta";
  m.channels = 9;
  m.bpm = 92;
  m.instruments = {ins::kick(rng, 0.7), ins::snare(rng, 160), ins::hat(rng, false), ins::hat(rng, true),
                   ins::crash(rng), ins::bass(rng, 0.3), ins::electricPiano(rng), ins::lead(rng, 0.3, 0.3),
                   ins::pluck(rng, 0.5)};
  Composer c(m);
  Scale s = Scale::major(18);  // F
  std::vector<int> evening = {0, 5, 3, 4}, turn = {1, 4, 0, 0};
  int a = c.pattern(2);
  beat(c, a, "x.........x.....", "....o.......o...", Hat, "x.o.x.o.x.o.x.o.");
  c.bass(a, 3, Bass, s, evening, Style::Whole, 1);
  c.padChords(a, 4, Chords, s, evening, 3, 38);
  c.arpeggio(a, 8, Extra, s, evening, 4, 2, 24);
  int b = c.pattern(2);
  beat(c, b, "x.........x.....", "....o.......o...", Hat, "x.o.x.o.x.o.x.o.");
  c.bass(b, 3, Bass, s, evening, Style::Whole, 1);
  c.padChords(b, 4, Chords, s, evening, 3, 34);
  c.melody(b, 7, Lead, s, evening, 3, rng, "x...x.x...x.....");
  c.repeat(a);
  c.repeat(b, 2);
  // The ending pattern is written after the repeats and uses the turn progression.
  int end = c.pattern();
  c.bass(end, 3, Bass, s, turn, Style::Whole, 1);
  c.padChords(end, 4, Chords, s, turn, 3, 36);
  c.arpeggio(end, 8, Extra, s, turn, 4, 4, 22);
  return song;
}

}  // namespace

namespace {
// The module songs, indexed from 0; the summer piece is not in this table and is reached only
// through mp3Song.
Song (*const kModuleSongs[])(std::uint64_t) = {lahtoviiva, varikolla, yoajo, voittajanKierros};
}

// Derived from the table, so adding an entry changes the count.
int moduleSongCount() { return static_cast<int>(std::size(kModuleSongs)); }

// index must lie in [0, moduleSongCount()).
Song moduleSong(int index, std::uint64_t seed) { return kModuleSongs[index](seed); }

Song mp3Song(std::uint64_t seed) { return kesailta(seed); }

}  // namespace content
