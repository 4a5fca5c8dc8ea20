#pragma once
// The size a picture file claims in its header, read before anything is
// decoded, so that a file claiming a giant picture is refused before it
// costs memory. Knows the formats the programs load: BMP, PNG, GIF, JPEG.
#include <optional>
#include <string_view>

namespace pictures {

struct Size {
  long long width = 0, height = 0;  // pixels, as the header says
};

// Nullopt when the bytes are none of the four formats or the header is cut
// short. For a GIF the larger of the screen and the first frame counts.
std::optional<Size> headerSize(std::string_view bytes);

// The largest picture of any kind the programs load (no screen is larger
// than 800 x 600), and the largest car picture: 800 x 1100 position units.
inline constexpr Size MaxAny{2048, 2048};
inline constexpr Size MaxCar{54, 74};

// The bytes are a picture of one of the four formats whose header claims no
// more than `max`.
bool fits(std::string_view bytes, Size max);

}  // namespace pictures
