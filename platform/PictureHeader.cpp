/*
 * Reads the pixel size a BMP, PNG, GIF or JPEG file claims, chosen by the file's leading signature
 * bytes. BMP and PNG keep width and height at fixed offsets; a GIF is walked block by block up to
 * its first frame, a JPEG marker segment by segment up to its frame header. fits then compares
 * that size with a limit, refusing any file the reader does not know.
 */
#include "platform/PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace pictures {

namespace {

// The cast to unsigned char keeps bytes of 0x80 and above from turning negative before they are
// shifted.
std::uint32_t byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
std::uint32_t le16(std::string_view b, std::size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
std::uint32_t be16(std::string_view b, std::size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
std::uint32_t le32(std::string_view b, std::size_t i) { return le16(b, i) | le16(b, i + 2) << 16; }
std::uint32_t be32(std::string_view b, std::size_t i) { return be16(b, i) << 16 | be16(b, i + 2); }

std::optional<Size> bmp(std::string_view b) {
  if (b.size() < 26) return std::nullopt;
  // A header length of 12 at offset 14 has 16-bit width and height; every other header has signed
  // 32-bit ones at 18 and 22.
  if (le32(b, 14) == 12) return Size{le16(b, 18), le16(b, 20)};  // OS/2 core header
  // The height is negative for a top-down bitmap.
  auto h = static_cast<std::int32_t>(le32(b, 22));
  // A top-down height of -600 counts as 600.
  return Size{static_cast<std::int32_t>(le32(b, 18)), std::llabs(static_cast<long long>(h))};
}

std::optional<Size> png(std::string_view b) {
  if (b.size() < 24) return std::nullopt;
  // Width and height are big-endian at 16 and 20, inside the first chunk, hence the 24 bytes.
  return Size{be32(b, 16), be32(b, 20)};
}

// Skips a GIF's data sub-blocks starting at i; npos when they run off the end.
std::size_t skipSubBlocks(std::string_view b, std::size_t i) {
  while (i < b.size()) {
    std::size_t n = byteAt(b, i);
    if (n == 0) return i + 1;
    i += n + 1;
  }
  return std::string_view::npos;
}

std::optional<Size> gif(std::string_view b) {
  if (b.size() < 13) return std::nullopt;
  Size size{le16(b, 6), le16(b, 8)};
  std::size_t i = 13;
  // Bit 0x80 of byte 10 announces the table; its low three bits n give 3 << (n + 1) bytes, so 7
  // gives 768.
  if (byteAt(b, 10) & 0x80) i += 3u << ((byteAt(b, 10) & 7) + 1);  // global colour table
  while (i < b.size()) {
    std::uint32_t block = byteAt(b, i);
    if (block == 0x2C) {  // the first frame
      if (i + 9 > b.size()) return std::nullopt;
      size.width = std::max<long long>(size.width, le16(b, i + 5));
      size.height = std::max<long long>(size.height, le16(b, i + 7));
      return size;
    }
    // An extension (0x21) is skipped past its label byte and its sub-blocks; when they run off the
    // end npos ends the loop and the screen size stands.
    if (block != 0x21 || i + 2 > b.size()) break;  // the trailer or garbage
    i = skipSubBlocks(b, i + 2);
  }
  return size;
}

bool isJpegFrameMarker(std::uint32_t m) {
  // C4, C8 and CC lie in the frame range without being frame headers.
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

std::optional<Size> jpeg(std::string_view b) {
  // Starts after the two-byte start marker that headerSize checked.
  std::size_t i = 2;
  while (i + 1 < b.size()) {
    if (byteAt(b, i) != 0xFF) return std::nullopt;
    std::uint32_t m = byteAt(b, i + 1);
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {  // markers without a length
      i += 2;
      continue;
    }
    if (m == 0xD9 || m == 0xDA || i + 4 > b.size()) return std::nullopt;  // no frame before the data
    if (isJpegFrameMarker(m)) {
      if (i + 9 > b.size()) return std::nullopt;
      // The frame header keeps the height before the width.
      return Size{be16(b, i + 7), be16(b, i + 5)};
    }
    // A segment's length counts its own two bytes but not the marker, so the next marker lies at i
    // + 2 + length.
    i += 2 + be16(b, i + 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Size> headerSize(std::string_view b) {
  if (b.starts_with("BM")) return bmp(b);
  if (b.starts_with("\x89PNG\r\n\x1a\n")) return png(b);
  if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) return gif(b);
  if (b.starts_with("\xFF\xD8")) return jpeg(b);
  return std::nullopt;
}

bool fits(std::string_view bytes, Size max) {
  auto size = headerSize(bytes);
  return size && size->width <= max.width && size->height <= max.height;
}

}  // namespace pictures
