/*
 * Serialises an in-memory Module into the bytes of an Extended Module file. Bytes builds a
 * little-endian string. write emits the header with its order table, then every pattern, then
 * every instrument with its sample header and data, in the order the format requires. Patterns are
 * packed cell by cell, and samples are stored as 16-bit differences.
 */
#include "content/Xm.h"

#include <algorithm>
#include <stdexcept>

namespace content::xm {

namespace {

// Appends little-endian integers and fixed-width text to a string, low byte first.
class Bytes {
 public:
  void u8(unsigned v) { out_ += static_cast<char>(v & 255); }
  void u16(unsigned v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void text(const std::string& s, std::size_t width) {
    // Copies at most `width` bytes, cutting longer strings and padding shorter ones with zero
    // bytes.
    for (std::size_t i = 0; i < width; ++i) u8(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
  }
  void zeros(std::size_t n) { out_.append(n, '\0'); }
  std::size_t size() const { return out_.size(); }
  std::string& str() { return out_; }

 private:
  std::string out_;
};

void header(Bytes& b, const Module& m) {
  b.text("Extended Module: ", 17);
  b.text(m.name, 20);
  b.u8(0x1A);
  b.text("Pelvanto2 content", 20);
  b.u16(0x0104);
  b.u32(276);  // header size from here: 20 bytes of fields and the order table
  b.u16(static_cast<unsigned>(m.order.size()));
  b.u16(0);  // restart position
  b.u16(static_cast<unsigned>(m.channels));
  b.u16(static_cast<unsigned>(m.patterns.size()));
  b.u16(static_cast<unsigned>(m.instruments.size()));
  b.u16(1);  // linear frequency table
  b.u16(static_cast<unsigned>(m.speed));
  b.u16(static_cast<unsigned>(m.bpm));
  // Always writes exactly 256 order entries. Entries beyond the module's order list are zero, and
  // entries beyond 256 are dropped.
  for (int i = 0; i < 256; ++i) b.u8(i < static_cast<int>(m.order.size()) ? m.order[i] : 0);
}

void pattern(Bytes& b, const Pattern& p, int channels) {
  // Packed cells: a flag byte says which of the five fields follow.
  Bytes data;
  for (const Cell& c : p.cells) {
    // Bit 0x80 marks a packed cell. Each lower bit is set only for a non-zero field, so an empty
    // cell takes a single byte.
    unsigned flags = 0x80 | (c.note ? 1 : 0) | (c.instrument ? 2 : 0) | (c.volume ? 4 : 0) |
                     (c.effect ? 8 : 0) | (c.param ? 16 : 0);
    data.u8(flags);
    if (c.note) data.u8(c.note);
    if (c.instrument) data.u8(c.instrument);
    if (c.volume) data.u8(c.volume);
    if (c.effect) data.u8(c.effect);
    if (c.param) data.u8(c.param);
  }
  // Checked after packing, so a mismatched pattern throws before any of its bytes reach the
  // output.
  if (p.cells.size() != static_cast<std::size_t>(p.rows) * channels) throw std::logic_error("xm: pattern size");
  // Pattern header: its own length, packing type 0, row count and packed data size, followed by
  // the packed data.
  b.u32(9);
  b.u8(0);
  b.u16(static_cast<unsigned>(p.rows));
  b.u16(static_cast<unsigned>(data.size()));
  b.str() += data.str();
}

void instrument(Bytes& b, const Instrument& ins) {
  const std::size_t start = b.size();
  // The instrument header is written as a fixed 263 bytes. Zero padding later fills whatever the
  // fields leave unused: the fields take 241 bytes, so 22 bytes are padded.
  b.u32(263);
  b.text(ins.name, 22);
  b.u8(0);
  b.u16(1);   // one sample
  b.u32(40);  // sample header size
  b.zeros(96);  // every note plays sample 0
  for (int i = 0; i < 12; ++i) {
    // Exactly 12 points are written. Missing points are zero, and points beyond 12 are dropped.
    EnvelopePoint p = i < static_cast<int>(ins.envelope.size()) ? ins.envelope[i] : EnvelopePoint{0, 0};
    b.u16(p.tick);
    b.u16(p.value);
  }
  b.zeros(48);  // no panning envelope
  b.u8(static_cast<unsigned>(ins.envelope.size()));
  b.u8(0);
  // A sustain point of -1 is written as 0, but then the sustain bit in the type byte below is left
  // clear.
  b.u8(static_cast<unsigned>(std::max(0, ins.sustainPoint)));
  b.u8(0);
  b.u8(0);
  b.u8(0);
  b.u8(0);
  b.u8(0);
  // Type bit 1 turns the volume envelope on, and bit 2 enables its sustain point. Both stay off
  // when there is no envelope.
  b.u8(ins.envelope.empty() ? 0 : (1 | (ins.sustainPoint >= 0 ? 2 : 0)));
  b.u8(0);
  b.u8(0);  // vibrato: sine
  b.u8(0);  // sweep
  b.u8(ins.vibratoDepth);
  b.u8(ins.vibratoRate);
  b.u16(ins.fadeout);
  b.zeros(263 - (b.size() - start));
  // The sample header.
  b.u32(static_cast<std::uint32_t>(ins.sample.size() * 2));
  b.u32(ins.loopStart * 2);
  b.u32(ins.loopLength * 2);
  b.u8(ins.volume);
  b.u8(static_cast<std::uint8_t>(ins.finetune));
  b.u8((ins.loopLength ? 1 : 0) | 0x10);  // forward loop, 16-bit
  b.u8(ins.panning);
  b.u8(static_cast<std::uint8_t>(ins.relativeNote));
  b.u8(0);
  b.text(ins.name, 22);
  // Sample data as differences from the previous sample.
  std::int16_t previous = 0;
  for (std::int16_t v : ins.sample) {
    // Each value is stored as the difference from the previous one, wrapped to 16 bits. For
    // example, 100 then 90 store 100 and -10, and 30000 then -30000 store 5536 (-60000 + 65536).
    b.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v - previous)));
    previous = v;
  }
}

}  // namespace

std::string write(const Module& m) {
  Bytes b;
  header(b, m);
  for (const Pattern& p : m.patterns) pattern(b, p, m.channels);
  for (const Instrument& ins : m.instruments) instrument(b, ins);
  // Moves the assembled string out instead of copying it.
  return std::move(b.str());
}

}  // namespace content::xm
