#pragma once
// The size a picture file claims in its header, read before anything is
// decoded, so that a file claiming a giant picture is refused before it
// costs memory. Knows the formats the programs load: BMP, PNG, GIF, JPEG.
#include <optional>
#include <string_view>

namespace forms {

struct PictureSize {
  long long width = 0, height = 0;  // pixels, as the header says
};

// Nullopt when the bytes are none of the four formats or the header is cut
// short. For a GIF the larger of the screen and the first frame counts.
std::optional<PictureSize> pictureHeaderSize(std::string_view bytes);

}  // namespace forms
