// The tracker-module writer: what it writes, the module player reads back
// note for note.
#include <gtest/gtest.h>
#include <xmp.h>

#include <cmath>
#include <vector>

#include "content/Xm.h"

using namespace content;

namespace {

// The sample holds ten periods of a 64-sample sine at amplitude 20000, inside the int16 range, and
// the loop spans all 640 samples; sustainPoint 1 is the envelope's second point.
xm::Module tiny() {
  xm::Module m;
  m.name = "Koe";
  m.channels = 2;
  m.bpm = 120;
  xm::Instrument sine;
  sine.name = "Sini";
  for (int i = 0; i < 640; ++i) sine.sample.push_back(static_cast<std::int16_t>(20000 * std::sin(i * 2 * M_PI / 64)));
  sine.loopStart = 0;
  sine.loopLength = 640;
  sine.relativeNote = 12;
  sine.envelope = {{0, 64}, {10, 32}};
  sine.sustainPoint = 1;
  m.instruments.push_back(sine);
  // The checks below find rows 0 and 8 on the left track and row 4 on the right, matching the
  // first two arguments of at().
  m.patterns.emplace_back(16, 2);
  xm::Pattern& p = m.patterns[0];
  p.at(0, 0, 2) = {49, 1, 0x50, 0, 0};
  // In the XM volume column, 0x10 to 0x50 sets the volume to the value minus 0x10, so 0x30 means
  // 0x20, which the check reads back as 0x20 + 1.
  p.at(4, 1, 2) = {61, 1, 0x30, 0, 0};
  p.at(8, 0, 2) = {xm::kNoteOff, 0, 0, 0, 0};
  // Pattern 0 is played twice, which is why the module length reads back as 2.
  m.order = {0, 0};
  return m;
}

}  // namespace

TEST(XmWriter, ThePlayerReadsBackTheSong) {
  std::string bytes = xm::write(tiny());
  xmp_context ctx = xmp_create_context();
  ASSERT_EQ(xmp_load_module_from_memory(ctx, bytes.data(), static_cast<long>(bytes.size())), 0);
  xmp_module_info info;
  xmp_get_module_info(ctx, &info);
  const xmp_module* mod = info.mod;
  EXPECT_STREQ(mod->name, "Koe");
  EXPECT_EQ(mod->chn, 2);
  EXPECT_EQ(mod->len, 2);
  EXPECT_GE(mod->pat, 1);
  EXPECT_EQ(mod->bpm, 120);
  ASSERT_EQ(mod->ins, 1);
  EXPECT_STREQ(mod->xxi[0].name, "Sini");
  ASSERT_EQ(mod->smp, 1);
  EXPECT_EQ(mod->xxs[0].len, 640);
  EXPECT_EQ(mod->xxs[0].flg & XMP_SAMPLE_16BIT, XMP_SAMPLE_16BIT);
  EXPECT_EQ(mod->xxs[0].flg & XMP_SAMPLE_LOOP, XMP_SAMPLE_LOOP);
  EXPECT_EQ(mod->xxi[0].aei.npt, 2);
  // The notes where they were written (the player numbers notes an octave
  // higher than the file does).
  const xmp_track* left = mod->xxt[mod->xxp[0]->index[0]];
  const xmp_track* right = mod->xxt[mod->xxp[0]->index[1]];
  EXPECT_EQ(left->event[0].note, 49 + 12);
  EXPECT_EQ(left->event[0].ins, 1);
  EXPECT_EQ(left->event[8].note, XMP_KEY_OFF);
  EXPECT_EQ(right->event[4].note, 61 + 12);
  EXPECT_EQ(right->event[4].vol, 0x20 + 1);
  // And it sounds.
  xmp_start_player(ctx, 22050, 0);
  // The player's default output is 16-bit stereo, so 22050 shorts are 11025 frames, half a second
  // at 22050 Hz.
  std::vector<short> pcm(22050);
  xmp_play_buffer(ctx, pcm.data(), static_cast<int>(pcm.size() * sizeof(short)), 0);
  double sum = 0;
  for (short v : pcm) sum += double(v) * v;
  EXPECT_GT(std::sqrt(sum / pcm.size()), 300);
  xmp_end_player(ctx);
  xmp_release_module(ctx);
  xmp_free_context(ctx);
}
